/*
 * Draws the round avatar widgets for users, groups and accounts into images and checks single
 * pixels: the right face in the middle, nothing outside the circle. init() loads the sample store,
 * a test may then point the driver at its own avatar folder, and only after that calls
 * setAvatar(), which looks the face up. render() turns the widget into pixels and centreOf() gives
 * the colour to expect from a file. A face that is missing or cannot be read has to end in the
 * default picture.
 */
#include "features/urloaavatarwidget.h"
#include "features/urltgroupavatarwidget.h"
#include "features/urluseravatarwidget.h"
#include "kernel/kerneldriver.h"
#include "kernel/utildata.h"
#include "support/testimages.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using kz::KernelDriver;

namespace {

const int kSide = 40;

// What the widget shows, on a transparent ground so the clipping shows.
QImage render(QWidget &widget)
{
    // The size comes first, as the image below is made to match it.
    widget.resize(kSide, kSide);
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the alpha checks need a ground that is known to be
    // clear.
    image.fill(Qt::transparent);
    // Empty flags leave out DrawWindowBackground, which is on by default and would paint over the
    // transparent corners.
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The colour the centre of an image file has once scaled to the widget.
QColor centreOf(const QString &path)
{
    // Scaled to the widget's size first, so that both colours are taken at the same point of the
    // same sized picture.
    const QImage image
        = QImage(path).scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.pixelColor(kSide / 2, kSide / 2);
}

} // namespace

class tst_AvatarWidgets : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        KernelDriver::reset();
        QVERIFY(KernelDriver::loadJsonFile(KernelDriver::samplePath()));
    }

    void sampleUserFaceIsDrawn()
    {
        UrlUserAvatarWidget avatar;
        avatar.setAvatar(20001);
        const QString strFace = UtilAvatar::userFaceLocalPath(20001, 200);
        QVERIFY(!strFace.isEmpty());
        QCOMPARE(avatar.imagePath(), strFace);
        const QImage shown = render(avatar);
        QVERIFY(pixelIs(shown, kSide / 2, kSide / 2, centreOf(strFace)));
        // The default must differ at this point, or the check above would also pass when the face
        // was not drawn.
        QVERIFY(!pixelIs(shown, kSide / 2, kSide / 2, centreOf(avatar.defaultImagePath())));
    }

    // The shipped faces are round already; a square one shows the clip.
    void squareFaceIsClippedToTheCircle()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Set before setAvatar(), so the lookup finds the square picture written below.
        KernelDriver::setAvatarFolder(dir.path());
        // Red up to its edges, so only the clip can make a corner transparent.
        writeTestImage(dir.filePath(QStringLiteral("user_20001.png")), QSize(64, 64), Qt::red);
        UrlUserAvatarWidget avatar;
        avatar.setAvatar(20001);
        const QImage shown = render(avatar);
        // All outside a circle of radius 20 around the middle: the pixel at (3, 3) lies about 23
        // away, and so does the one at (36, 36).
        const QPoint corners[] = {QPoint(0, 0), QPoint(3, 3), QPoint(kSide - 1, 0),
            QPoint(0, kSide - 1), QPoint(kSide - 4, kSide - 4)};
        for (const QPoint &corner : corners)
            QCOMPARE(shown.pixelColor(corner).alpha(), 0);
        // The middle and three points near the rim, about 18.5 from the centre, which a circle
        // drawn too small would miss.
        const QPoint inside[] = {QPoint(kSide / 2, kSide / 2), QPoint(kSide / 2, 1),
            QPoint(1, kSide / 2), QPoint(kSide - 2, kSide / 2)};
        for (const QPoint &point : inside)
            QVERIFY(pixelIs(shown, point.x(), point.y(), Qt::red));
    }

    // The kind column picks the widget: 0 user, 1 group, anything else account. Id 0 stands for
    // nobody and must behave like an unknown id.
    void missingFaceShowsTheDefault_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<unsigned>("id");
        QTest::addColumn<QString>("fallback");
        const QString user = QStringLiteral(":/res/avatar/avatar_user_36.png");
        const QString group = QStringLiteral(":/res/avatar/avatar_group.png");
        const QString account = QStringLiteral(":/res/avatar/official_account.png");
        QTest::addRow("unknown user") << 0 << 424242u << user;
        QTest::addRow("no user") << 0 << 0u << user;
        QTest::addRow("unknown group") << 1 << 424242u << group;
        QTest::addRow("live group ended") << 1 << 0u << group;
        QTest::addRow("unknown account") << 2 << 424242u << account;
    }

    void missingFaceShowsTheDefault()
    {
        QFETCH(int, kind);
        QFETCH(unsigned, id);
        QFETCH(QString, fallback);
        UrlUserAvatarWidget user;
        UrlTgroupAvatarWidget group;
        UrlOAAvatarWidget account;
        QWidget *pShown = nullptr;
        switch (kind) {
        case 0:
            user.setAvatar(id);
            pShown = &user;
            break;
        case 1:
            group.setAvatar(id);
            pShown = &group;
            break;
        default:
            account.setAvatar(id);
            pShown = &account;
            break;
        }
        // The cast holds because all three widgets derive from CommonRoundHeader; pShown is a
        // plain QWidget only for render().
        QCOMPARE(static_cast<CommonRoundHeader *>(pShown)->imagePath(), fallback);
        const QImage shown = render(*pShown);
        QVERIFY(pixelIs(shown, kSide / 2, kSide / 2, centreOf(fallback)));
        // The default picture is clipped to the circle too.
        QCOMPARE(shown.pixelColor(0, 0).alpha(), 0);
    }

    // A face the kernel lists but that does not decode (cut short while it
    // came down) shows the default rather than an empty circle.
    void undecodableFaceShowsTheDefault()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Replaces the sample with a store that knows group 7, so the lookup has a group to find
        // the file for.
        QVERIFY(KernelDriver::loadJson("{\"self\": {\"id\": 1}, \"groups\": [{\"id\": 7}]}"));
        KernelDriver::setAvatarFolder(dir.path());
        QFile file(dir.filePath(QStringLiteral("group_7.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Six bytes, while the PNG signature alone has eight, so no decoder can read it.
        file.write("\x89PNG\r\n");
        // Closing writes the bytes out before the widget opens the file.
        file.close();

        UrlTgroupAvatarWidget group;
        group.setAvatar(7);
        // The path still names the broken file: the fallback happens when the picture is loaded or
        // drawn, not when the path is chosen.
        QCOMPARE(group.imagePath(), file.fileName());
        const QImage shown = render(group);
        QVERIFY(pixelIs(shown, kSide / 2, kSide / 2, centreOf(group.defaultImagePath())));
    }
};

QTEST_MAIN(tst_AvatarWidgets)
#include "tst_avatarwidgets.moc"
