// Image files: scaled loading within a pixel budget, format from content,
// circular copies and the round avatar widget.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "support/testimages.h"
#include "toolkit/commonroundheader.h"
#include "toolkit/imagefile.h"
#include "toolkit/pixmapfactory.h"

namespace {

// Counts the calls to the virtual loadImage(), which tells a repaint from a fresh read of the
// file.
class CountingHeader : public CommonRoundHeader
{
public:
    int loads = 0;

protected:
    QPixmap loadImage(const QString &path) override
    {
        ++loads;
        return CommonRoundHeader::loadImage(path);
    }
};

} // namespace

class TestImageLoading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void factoryLoad_data();
    void factoryLoad();
    void unreadableFiles();
    void fileWrittenAnewIsReadAnew();
    void fitImageSize_data();
    void fitImageSize();
    void pixelBudget_data();
    void pixelBudget();
    void roundPixmap();
    void roundHeaderPaints();
    void roundHeaderLoadsOnce();

private:
    // Shared by the tests and removed with the object. Each test writes under names of its own, so
    // none finds files left by another.
    QTemporaryDir m_dir;
};

// Qt Test runs this before the other tests and skips them if it fails, so they can rely on the
// directory.
void TestImageLoading::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestImageLoading::factoryLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("fileSize");
    QTest::addColumn<QSize>("loaded");
    // 12,000,000 pixels are over the limit of 1024 x 1024 = 1,048,576, so the image is fitted into
    // that square with its proportions kept.
    QTest::addRow("photo") << "photo.png" << QSize(4000, 3000) << QSize(1024, 768);
    // Only just over the limit, yet scaled to the full extent: 600 * 1024 / 2000 = 307.2, which
    // becomes 307.
    QTest::addRow("1200000 px") << "wide.png" << QSize(2000, 600) << QSize(1024, 307);
    // The number of pixels decides and not the longer side: 2000 is wider than 1024, but 1,000,000
    // pixels are within the limit.
    QTest::addRow("1000000 px") << "under.png" << QSize(2000, 500) << QSize(2000, 500);
    // The file holds PNG data under a .jpg name, so the format and size have to come from the
    // content.
    QTest::addRow("png named jpg") << "renamed.jpg" << QSize(50, 40) << QSize(50, 40);
}

void TestImageLoading::factoryLoad()
{
    QFETCH(QString, name);
    QFETCH(QSize, fileSize);
    QFETCH(QSize, loaded);
    const QString path = writeTestImage(m_dir.filePath(name), fileSize, Qt::red, "PNG");
    QCOMPARE(imageFormatOfFile(path), QStringLiteral("png"));
    QCOMPARE(imageSizeOfFile(path), fileSize);
    const QPixmap pixmap = PixmapFactory::instance()->loadPixmap(path);
    QCOMPARE(pixmap.size(), loaded);
}

void TestImageLoading::unreadableFiles()
{
    QFile garbage(m_dir.filePath("garbage.png"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // Starts like a PNG and then breaks off into text, so a look at the first bytes alone would
    // accept it. The length is passed explicitly: one byte for the escape plus 27 characters.
    garbage.write("\x89PNG but not really an image", 28);
    // Closed before it is read, so the bytes are in the file and not in a buffer.
    garbage.close();
    for (const QString &path : {garbage.fileName(), m_dir.filePath("missing.png")}) {
        // Damaged and missing files give the same answers: an invalid size and a null pixmap.
        QCOMPARE(imageSizeOfFile(path), QSize(-1, -1));
        QVERIFY(PixmapFactory::instance()->loadPixmap(path).isNull());
    }
}

void TestImageLoading::fileWrittenAnewIsReadAnew()
{
    const QString path = writeTestImage(m_dir.filePath("state.png"), {20, 20}, Qt::red);
    const QPixmap first = PixmapFactory::instance()->loadPixmap(path);
    // Equal cache keys mean that both calls returned the same pixmap data, so the second one did
    // not decode the file again. Round copies are shared in the same way.
    QCOMPARE(PixmapFactory::instance()->loadPixmap(path).cacheKey(), first.cacheKey());
    QCOMPARE(PixmapFactory::makeRoundPixmap(first, QSize(16, 16), 1.0).cacheKey(),
        PixmapFactory::makeRoundPixmap(first, QSize(16, 16), 1.0).cacheKey());

    // The same file written anew is read anew. (Qt's own pixmap cache, under
    // the direct load, tells files apart by size and modification second.)
    writeTestImage(path, {21, 21}, Qt::blue);
    const QPixmap second = PixmapFactory::instance()->loadPixmap(path);
    QVERIFY(pixelIs(second.toImage(), 10, 10, Qt::blue));
    QVERIFY(pixelIs(
        PixmapFactory::makeRoundPixmap(second, QSize(16, 16), 1.0).toImage(), 8, 8, Qt::blue));
}

void TestImageLoading::fitImageSize_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("limit");
    QTest::addColumn<QSize>("fitted");
    // 1400 * 1024 / 1500 is 955.7, cut to 955. Dividing the sides as integers first would give a
    // ratio of 1 and a height of 1024.
    QTest::addRow("ratio needs reals")
        << QSize(1500, 1400) << QSize(1024, 1024) << QSize(1024, 955);
    QTest::addRow("landscape") << QSize(4000, 3000) << QSize(1024, 1024) << QSize(1024, 768);
    QTest::addRow("portrait") << QSize(600, 2000) << QSize(1024, 1024) << QSize(307, 1024);
    QTest::addRow("grows to limit") << QSize(100, 50) << QSize(400, 400) << QSize(400, 200);
    // A source without extent comes back unchanged, which also keeps a division by zero out of the
    // ratio.
    QTest::addRow("empty source") << QSize(0, 0) << QSize(1024, 1024) << QSize(0, 0);
    // Without a usable limit 3840 x 2160 takes its place, so 1920 x 1080 is doubled.
    QTest::addRow("empty limit") << QSize(1920, 1080) << QSize() << QSize(3840, 2160);
}

void TestImageLoading::fitImageSize()
{
    QFETCH(QSize, source);
    QFETCH(QSize, limit);
    QFETCH(QSize, fitted);
    // The leading :: is needed, because inside the class the plain name means the test function.
    QCOMPARE(::fitImageSize(source, limit), fitted);
}

void TestImageLoading::pixelBudget_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("limit");
    QTest::addColumn<bool>("exceeds");
    // The limit is inclusive: exactly 1024 x 1024 pixels still fit, and one more column does not.
    QTest::addRow("at the limit") << QSize(1024, 1024) << QSize(1024, 1024) << false;
    QTest::addRow("one column over") << QSize(1025, 1024) << QSize(1024, 1024) << true;
    // However large the limit passed in, it is capped at 3840 x 2160 = 8,294,400 pixels. One more
    // column gives 8,296,560 and exceeds it.
    QTest::addRow("a 4K screen") << QSize(3840, 2160) << QSize(9999, 9999) << false;
    QTest::addRow("past 4K") << QSize(3841, 2160) << QSize(9999, 9999) << true;
    // 65536 x 65537 wraps to 65536 in 32 bits.
    QTest::addRow("wraps 32 bits") << QSize(65536, 65537) << QSize(1024, 1024) << true;
}

void TestImageLoading::pixelBudget()
{
    QFETCH(QSize, size);
    QFETCH(QSize, limit);
    QFETCH(bool, exceeds);
    QCOMPARE(exceedsPixelBudget(size, limit), exceeds);
}

void TestImageLoading::roundPixmap()
{
    QPixmap source(10, 10);
    source.fill(Qt::red);
    // The size is in logical pixels, so 40 x 40 at ratio 2.0 needs 80 x 80 device pixels, whatever
    // the size of the source.
    const QPixmap round = PixmapFactory::makeRoundPixmap(source, QSize(40, 40), 2.0);
    QCOMPARE(round.size(), QSize(80, 80));
    QCOMPARE(round.devicePixelRatioF(), 2.0);
    const QImage image = round.toImage();
    QVERIFY(pixelIs(image, 40, 40, Qt::red));
    QVERIFY(pixelIs(image, 40, 1, Qt::red));
    // The circle has radius 40 around the middle. Pixel (2, 2) lies about 53 away from it and must
    // be fully transparent, while (40, 1) above is just inside the top.
    QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
    QCOMPARE(qAlpha(image.pixel(77, 77)), 0);
    // Nothing to draw, or nothing to draw it on, gives a null pixmap.
    QVERIFY(PixmapFactory::makeRoundPixmap(QPixmap(), QSize(40, 40), 1.0).isNull());
    QVERIFY(PixmapFactory::makeRoundPixmap(source, QSize(0, 0), 1.0).isNull());
}

void TestImageLoading::roundHeaderPaints()
{
    CommonRoundHeader header;
    header.resize(40, 40);
    header.setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 255);"));

    // A missing file shows only the style-sheet background.
    header.setImagePath(m_dir.filePath("nobody.png"));
    QImage image = header.grab().toImage();
    QVERIFY(pixelIs(image, 20, 20, Qt::blue));
    QVERIFY(pixelIs(image, 0, 0, Qt::blue));

    header.setImagePath(writeTestImage(m_dir.filePath("face.png"), {100, 100}, Qt::red));
    image = header.grab().toImage();
    QVERIFY(pixelIs(image, 20, 20, Qt::red));
    QVERIFY(pixelIs(image, 20, 1, Qt::red));
    // The image is cut to a circle of radius 20; (1, 1) is about 26 from the centre, so the square
    // image must not show there.
    QVERIFY(!pixelIs(image, 1, 1, Qt::red));
    QVERIFY(!pixelIs(image, 38, 38, Qt::red));

    QSignalSpy clicked(&header, &CommonRoundHeader::clicked);
    // A release counts as a click without a press before it and even at (100, 100), outside the 40
    // x 40 widget.
    QTest::mouseRelease(&header, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(clicked.count(), 1);
}

void TestImageLoading::roundHeaderLoadsOnce()
{
    const QString path = writeTestImage(m_dir.filePath("once.png"), {20, 20}, Qt::green);
    CountingHeader header;
    header.resize(30, 30);
    header.setImagePath(path);
    header.grab();
    // A new size needs a new round copy but not a new read of the file.
    header.resize(50, 50);
    header.grab();
    QCOMPARE(header.loads, 1);

    header.setImagePath(path);
    header.grab();
    QCOMPARE(header.loads, 1);

    // The second argument forces a reload although the path is the same, for a file whose content
    // has changed.
    header.setImagePath(path, true);
    header.grab();
    QCOMPARE(header.loads, 2);
}

QTEST_MAIN(TestImageLoading)
#include "tst_imageloading.moc"
