#include "shell/systrayhelper.h"

#include <QtTest>

#include <QCursor>
#include <QDir>
#include <QIcon>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

#include "common/commonnotify.h"
#include "common/utilmisc.h"
#include "kernel/kerneldriver.h"
#include "shell/formtraymessagebox.h"
#include "shell/im.h"
#include "shell/mainmenu.h"
#include "shell/winsystrayhelper.h"
#include "support/shellfixture.h"
#include "toolkit/arrowmenu.h"
#include "toolkit/arrowmenuitemwiget.h"
#include "toolkit/commontreeview.h"
#include "toolkit/platformlabel.h"

using kz::KernelDriver;

namespace {

// Sample user 10001 ("li.wei", "李伟"): buddies 20001.., groups 30001..
// (30006 has an unread @-me, 30012 is only visited), accounts 40001...
constexpr unsigned kBuddy = 20001;
constexpr unsigned kOtherBuddy = 20002;
constexpr unsigned kGroup = 30001;
constexpr unsigned kAtMeGroup = 30006;
constexpr unsigned kVisitedGroup = 30012;
constexpr unsigned kAccount = 40001;

struct Add
{
    int kind;
    unsigned id;
    unsigned count;
    unsigned key;
};

struct Entry
{
    int kind;
    unsigned id;
    unsigned count;
    bool atMe;
    unsigned key;
};

using Adds = QVector<Add>;
using Entries = QVector<Entry>;

QImage stateImage(const char *path)
{
    return QIcon(QLatin1String(path))
        .pixmap(16, 16)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QImage roundImage(const QString &path)
{
    return Util::Misc::makeRoundImage(QPixmap(path), QSize(16, 16), 1.0)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QVector<int> pushedTypes()
{
    QVector<int> types;
    for (const NotifyParam &param : CommonNotify::getInstance()->pushedNotifies())
        types.append(param.type);
    return types;
}

void flashTick(WinSystrayHelper *pTray)
{
    QTimerEvent tick(pTray->flashTimerId());
    QCoreApplication::sendEvent(pTray, &tick);
}

bool waitForTray()
{
    QElapsedTimer waited;
    waited.start();
    while (!QSystemTrayIcon::isSystemTrayAvailable() && waited.elapsed() < 10000)
        QTest::qWait(50);
    return QSystemTrayIcon::isSystemTrayAvailable();
}

// The icon's rectangle once the notification area has taken the icon in;
// until then Qt reports the icon's own window at the origin. Empty when the
// tray never places it.
QRect placedGeometry(QSystemTrayIcon *pIcon)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        const QRect rect = pIcon->geometry();
        if (!rect.isEmpty() && rect.topLeft() != QPoint(0, 0))
            return rect;
        QTest::qWait(20);
    }
    return QRect();
}

// What the notification area shows at the icon's place now. The area lays its
// icons out again as icons come and go, those of earlier tests too, and late
// under load: a place read once goes stale, so it is read at every look, and
// a look during which the icon moved does not count.
QImage shownAtIcon(QSystemTrayIcon *pIcon)
{
    for (int tries = 0; tries < 10; ++tries) {
        QCoreApplication::processEvents();
        const QRect rect = pIcon->geometry();
        const QImage grab = QGuiApplication::primaryScreen()
                                ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
                                .toImage();
        if (pIcon->geometry() == rect)
            return grab;
    }
    return QImage();
}

// How many pixels of the image lie near the colour.
int pixelsNear(const QImage &image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 200 && qAbs(pixel.red() - colour.red()) < 24
                && qAbs(pixel.green() - colour.green()) < 24
                && qAbs(pixel.blue() - colour.blue()) < 24)
                ++count;
        }
    }
    return count;
}

// The most frequent opaque colour of an image.
QColor dominantColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255)
                ++counts[pixel];
        }
    }
    QRgb best = 0;
    int bestCount = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor(best);
}

} // namespace

Q_DECLARE_METATYPE(Adds)
Q_DECLARE_METATYPE(Entries)

class tst_SysTray : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addUnread_data();
    void addUnread();
    void removal_data();
    void removal();
    void iconChoice_data();
    void iconChoice();
    void flashAlternatesAvatarAndEmpty();
    void newSenderFlashesThoughTheHandleIsReused();
    void avatarIsDecodedOncePerSender();
    void undecodableFaceShowsTheKindsPicture();
    void toolTip_data();
    void toolTip();
    void toolTipKeptWhileTheIconIsMissing();
    void structureSize_data();
    void structureSize();
    void iconClickOpensNewestAndClears();
    void clickWithoutFacadeStillClears();
    void hoverShowsThePopupOnlyWithEntries();
    void popupRowAndIgnore();
    void rightClickOpensTheMenu();
    void resetKeepsTheList();
    void signingOutClearsTheList();
    void mainWindowActivationStopsFlashing();
    void iconsAreNotLeaked();

    // On a real notification area (Xvfb with trayer, the xcb platform).
    void realTrayShowsTheStates();
    void realTrayHoverPlacesThePopupBesideTheIcon();
    void realTrayClickAndReset();

private:
    void addAll(const Adds &adds);
    bool needRealTray();

    IM *m_pIM = nullptr;
    WinSystrayHelper *m_pTray = nullptr;
};

void tst_SysTray::init()
{
    KernelDriver::reset();
    QString error;
    QVERIFY2(KernelDriver::loadJsonFile(KernelDriver::samplePath(), &error), qPrintable(error));
    CommonNotify::getInstance()->clearPushed();
    m_pIM = new IM;
    SysTrayHelper::getInstance()->createSysTray();
    m_pTray = SysTrayHelper::getInstance()->platformTray();
    QVERIFY(m_pTray);
    SysTrayHelper::getInstance()->setLoggedIn(true);
}

void tst_SysTray::cleanup()
{
    SysTrayHelper::getInstance()->destroySysTray();
    delete m_pIM;
    m_pIM = nullptr;
    m_pTray = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCursor::setPos(0, 0);
}

void tst_SysTray::addAll(const Adds &adds)
{
    for (const Add &add : adds)
        SysTrayHelper::getInstance()->addUnread(MessageType(add.kind), add.id, add.count, add.key);
}

bool tst_SysTray::needRealTray()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !waitForTray()) {
        if (qEnvironmentVariableIsSet("ZEMBRA_REQUIRE_TRAY"))
            qFatal("no notification area although the run asks for one");
        return false;
    }
    return true;
}

void tst_SysTray::addUnread_data()
{
    QTest::addColumn<Adds>("adds");
    QTest::addColumn<Entries>("expected");

    QTest::addRow("two messages from one buddy")
        << Adds {{0, kBuddy, 1, 0}, {0, kBuddy, 1, 0}} << Entries {{0, kBuddy, 2, false, 0}};
    QTest::addRow("a count above 1 replaces the count")
        << Adds {{0, kBuddy, 1, 0}, {0, kBuddy, 5, 0}} << Entries {{0, kBuddy, 5, false, 0}};
    QTest::addRow("a count of 1 adds one")
        << Adds {{0, kBuddy, 5, 0}, {0, kBuddy, 1, 0}} << Entries {{0, kBuddy, 6, false, 0}};
    QTest::addRow("a count of 0 adds one")
        << Adds {{0, kBuddy, 0, 0}} << Entries {{0, kBuddy, 1, false, 0}};
    QTest::addRow("the newest moves to the front")
        << Adds {{0, kBuddy, 1, 0}, {0, kOtherBuddy, 1, 0}, {0, kBuddy, 1, 0}}
        << Entries {{0, kBuddy, 2, false, 0}, {0, kOtherBuddy, 1, false, 0}};
    QTest::addRow("kinds keep apart") << Adds {{0, kGroup, 1, 0},
        {6, kGroup, 1, 0}} << Entries {{6, kGroup, 1, false, 0}, {0, kGroup, 1, false, 0}};
    QTest::addRow("a group's at-me mark") << Adds {{6, kAtMeGroup, 1, 0},
        {6, kGroup, 3, 0}} << Entries {{6, kGroup, 3, false, 0}, {6, kAtMeGroup, 1, true, 0}};
    QTest::addRow("a group the user only visits gets no entry")
        << Adds {{0, kBuddy, 1, 0}, {6, kVisitedGroup, 4, 0}} << Entries {{0, kBuddy, 1, false, 0}};
    QTest::addRow("an unknown group gets no entry") << Adds {{6, 39999, 1, 0}} << Entries {};
    QTest::addRow("group notices merge per group")
        << Adds {{7, kNotifyChatId, 1, kGroup}, {7, kNotifyChatId, 1, kAtMeGroup},
               {7, kNotifyChatId, 1, kGroup}}
        << Entries {{7, kNotifyChatId, 2, false, kGroup}, {7, kNotifyChatId, 1, false, kAtMeGroup}};
    QTest::addRow("a count at the top stays there") << Adds {{0, kBuddy, 4294967295u, 0},
        {0, kBuddy, 1, 0}} << Entries {{0, kBuddy, 4294967295u, false, 0}};
    QTest::addRow("other kinds carry no mark") << Adds {{4, 7, 2, 0},
        {8, kAccount, 1, 0}} << Entries {{8, kAccount, 1, false, 0}, {4, 7, 2, false, 0}};
}

void tst_SysTray::addUnread()
{
    QFETCH(Adds, adds);
    QFETCH(Entries, expected);

    addAll(adds);
    Entries actual;
    for (const TrayUnreadEntry &entry : m_pTray->unreadEntries())
        actual.append({entry.eType, entry.uId, entry.uCount, entry.bAtMe, entry.uFirstExtraKey});
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].kind, expected[i].kind);
        QCOMPARE(actual[i].id, expected[i].id);
        QCOMPARE(actual[i].count, expected[i].count);
        QCOMPARE(actual[i].atMe, expected[i].atMe);
        QCOMPARE(actual[i].key, expected[i].key);
    }
}

void tst_SysTray::removal_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QVector<unsigned>>("leftKeys");

    // Before each row, newest first: notices of kGroup and kAtMeGroup, group
    // kGroup and a buddy. leftKeys: the id, or for notices the group, of
    // what stays.
    QTest::addRow("removeUnread of a group")
        << "removeUnread 6 group" << QVector<unsigned> {kGroup, kAtMeGroup, kBuddy};
    QTest::addRow("removeUnread of the group's notices")
        << "removeUnread 7 group" << QVector<unsigned> {kAtMeGroup, kGroup, kBuddy};
    QTest::addRow("dropping the group takes both")
        << "drop group" << QVector<unsigned> {kAtMeGroup, kBuddy};
    QTest::addRow("a join answer drops the group's notices")
        << "removeUnreadEntry 7 group" << QVector<unsigned> {kAtMeGroup, kGroup, kBuddy};
    QTest::addRow("a join answer for another group")
        << "removeUnreadEntry 7 other" << QVector<unsigned> {kGroup, kAtMeGroup, kGroup, kBuddy};
    QTest::addRow("the fixed notice id drops the newest notice")
        << "removeUnread 7 9527" << QVector<unsigned> {kAtMeGroup, kGroup, kBuddy};
    QTest::addRow("removeUnread of a buddy")
        << "removeUnread 0 buddy" << QVector<unsigned> {kGroup, kAtMeGroup, kGroup};
    QTest::addRow("stopFlash") << "stopFlash" << QVector<unsigned> {};
}

void tst_SysTray::removal()
{
    QFETCH(QString, call);
    QFETCH(QVector<unsigned>, leftKeys);

    SysTrayHelper *pHelper = SysTrayHelper::getInstance();
    addAll({{0, kBuddy, 1, 0}, {6, kGroup, 1, 0}, {7, kNotifyChatId, 1, kAtMeGroup},
        {7, kNotifyChatId, 1, kGroup}});
    if (call == "removeUnread 6 group") {
        pHelper->removeUnread(MessageTypeTgroup, kGroup);
    } else if (call == "removeUnread 7 group") {
        pHelper->removeUnread(MessageTypeTgroupNotify, kGroup);
    } else if (call == "drop group") {
        // What the router does when a group goes.
        pHelper->removeUnread(MessageTypeTgroup, kGroup);
        pHelper->removeUnread(MessageTypeTgroupNotify, kGroup);
    } else if (call == "removeUnreadEntry 7 group") {
        pHelper->removeUnreadEntry(MessageTypeTgroupNotify, 1, kGroup, 77);
    } else if (call == "removeUnreadEntry 7 other") {
        pHelper->removeUnreadEntry(MessageTypeTgroupNotify, 1, 30002, 77);
    } else if (call == "removeUnread 7 9527") {
        pHelper->removeUnread(MessageTypeTgroupNotify, kNotifyChatId);
    } else if (call == "removeUnread 0 buddy") {
        pHelper->removeUnread(MessageTypeBuddy, kBuddy);
    } else if (call == "stopFlash") {
        pHelper->stopFlash();
    }
    QVector<unsigned> left;
    for (const TrayUnreadEntry &entry : m_pTray->unreadEntries())
        left.append(entry.eType == MessageTypeTgroupNotify ? entry.uFirstExtraKey : entry.uId);
    QCOMPARE(left, leftKeys);
}

void tst_SysTray::iconChoice_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<int>("selfStatus");
    QTest::addColumn<Adds>("adds");
    // "normal", "gray" or an avatar path ("user 20001", "fallback group", ...)
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("flashing");

    QTest::addRow("signed out") << false << 0 << Adds {} << "gray" << false;
    QTest::addRow("signed out ignores messages")
        << false << 0 << Adds {{0, kBuddy, 1, 0}} << "gray" << false;
    QTest::addRow("signed in, online") << true << 0 << Adds {} << "normal" << false;
    QTest::addRow("signed in, away") << true << 1 << Adds {} << "gray" << false;
    QTest::addRow("signed in, status 6") << true << 6 << Adds {} << "gray" << false;
    QTest::addRow("a buddy") << true << 0 << Adds {{0, kBuddy, 1, 0}} << "user" << true;
    QTest::addRow("a buddy while away") << true << 2 << Adds {{0, kBuddy, 1, 0}} << "user" << true;
    QTest::addRow("a group") << true << 0 << Adds {{6, kGroup, 1, 0}} << "group" << true;
    QTest::addRow("a group notice") << true << 0 << Adds {{7, kNotifyChatId, 1, kGroup}}
                                    << ":/res/avatar/tgroup_verify.png" << true;
    QTest::addRow("an official account") << true << 0 << Adds {{8, kAccount, 1, 0}} << "oa" << true;
    QTest::addRow("a buddy without a face")
        << true << 0 << Adds {{0, 20012, 1, 0}} << ":/res/avatar/avatar_user_36.png" << true;
    QTest::addRow("friend requests alone leave the idle icon")
        << true << 0 << Adds {{4, 1, 2, 0}} << "normal" << false;
    QTest::addRow("friend requests in front leave the avatar flashing")
        << true << 0 << Adds {{0, kBuddy, 1, 0}, {4, 1, 2, 0}} << "user" << true;
    QTest::addRow("kind 11 in front changes nothing")
        << true << 0 << Adds {{6, kGroup, 1, 0}, {11, 3, 1, 0}} << "group" << true;
}

void tst_SysTray::iconChoice()
{
    QFETCH(bool, signedIn);
    QFETCH(int, selfStatus);
    QFETCH(Adds, adds);
    QFETCH(QString, image);
    QFETCH(bool, flashing);

    KernelDriver::setSelfStatus(selfStatus);
    SysTrayHelper::getInstance()->setLoggedIn(signedIn);
    addAll(adds);

    QImage expected;
    if (image == "normal")
        expected = stateImage(":/app/Zembra.ico");
    else if (image == "gray")
        expected = stateImage(":/app/Zembra_gray.ico");
    else if (image == "user")
        expected = roundImage(UtilAvatar::userFaceLocalPath(kBuddy, 200));
    else if (image == "group")
        expected = roundImage(UtilAvatar::groupFaceLocalPath(kGroup, 110));
    else if (image == "oa")
        expected = roundImage(UtilAvatar::officialFaceLocalPath(kAccount, 165));
    else
        expected = roundImage(image);
    QVERIFY(!expected.isNull());
    QCOMPARE(m_pTray->iconData().hIcon, m_pTray->flashImage(0));
    QCOMPARE(iconImage(m_pTray->flashImage(0)), expected);
    QCOMPARE(m_pTray->flashTimerId() != 0, flashing);
}

void tst_SysTray::flashAlternatesAvatarAndEmpty()
{
    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kBuddy, 1);
    const win32::IconHandle hAvatar = m_pTray->flashImage(0);
    QVERIFY(hAvatar != win32::kNoIcon);
    QCOMPARE(m_pTray->flashImage(1), win32::kNoIcon);
    QCOMPARE(m_pTray->iconData().hIcon, hAvatar);
    QCOMPARE(m_pTray->frameIndex(), 1);

    QVector<win32::IconHandle> shown;
    for (int i = 0; i < 4; ++i) {
        flashTick(m_pTray);
        shown.append(m_pTray->iconData().hIcon);
    }
    QCOMPARE(
        shown, (QVector<win32::IconHandle> {win32::kNoIcon, hAvatar, win32::kNoIcon, hAvatar}));
    QVERIFY(m_pTray->flashTimerId() != 0);

    // Clearing the list leaves the normal image, still.
    SysTrayHelper::getInstance()->stopFlash();
    QCOMPARE(m_pTray->flashTimerId(), 0);
    QCOMPARE(iconImage(m_pTray->iconData().hIcon), stateImage(":/app/Zembra.ico"));
}

void tst_SysTray::newSenderFlashesThoughTheHandleIsReused()
{
    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kBuddy, 1);
    const win32::IconHandle hFirst = m_pTray->iconData().hIcon;
    flashTick(m_pTray);
    flashTick(m_pTray);
    QCOMPARE(m_pTray->iconData().hIcon, hFirst);

    // The first avatar's handle is destroyed before the second is made, and
    // the same value comes back for it.
    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kOtherBuddy, 1);
    QCOMPARE(m_pTray->flashImage(0), hFirst);
    QCOMPARE(iconImage(m_pTray->iconData().hIcon),
        roundImage(UtilAvatar::userFaceLocalPath(kOtherBuddy, 200)));
    QCOMPARE(m_pTray->frameIndex(), 1);
    QVERIFY(m_pTray->flashTimerId() != 0);
    flashTick(m_pTray);
    QCOMPARE(m_pTray->iconData().hIcon, win32::kNoIcon);
}

void tst_SysTray::avatarIsDecodedOncePerSender()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString face = folder.filePath(QStringLiteral("user_%1.png").arg(kBuddy));
    QVERIFY(QFile::copy(QDir(KernelDriver::samplePath() + "/../avatars").absolutePath()
            + QStringLiteral("/user_%1.png").arg(kBuddy),
        face));
    KernelDriver::setAvatarFolder(folder.path());
    QCOMPARE(UtilAvatar::userFaceLocalPath(kBuddy, 200), face);

    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kBuddy, 1);
    const QImage first = iconImage(m_pTray->iconData().hIcon);
    QCOMPARE(first, roundImage(face));

    // The same file now holds another picture: a sender's avatar is made
    // once, not read again for each message.
    QImage other(32, 32, QImage::Format_ARGB32);
    other.fill(Qt::red);
    QFile::remove(face);
    QVERIFY(other.save(face));
    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kOtherBuddy, 1);
    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kBuddy, 1);
    QCOMPARE(iconImage(m_pTray->iconData().hIcon), first);
}

void tst_SysTray::undecodableFaceShowsTheKindsPicture()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile face(folder.filePath(QStringLiteral("user_%1.png").arg(kBuddy)));
    QVERIFY(face.open(QIODevice::WriteOnly));
    face.write("\x89PNG, cut short");
    face.close();
    KernelDriver::setAvatarFolder(folder.path());
    QCOMPARE(UtilAvatar::userFaceLocalPath(kBuddy, 200), face.fileName());

    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kBuddy, 1);
    QCOMPARE(iconImage(m_pTray->iconData().hIcon), roundImage(":/res/avatar/avatar_user_36.png"));
}

void tst_SysTray::toolTip_data()
{
    QTest::addColumn<QString>("nick");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("expected");

    const QString version = QStringLiteral("DERedazi 1.0.7.3");
    QTest::addRow("signed out") << QString() << false << version;
    QTest::addRow("signed in") << QString() << true
                               << version
            + QStringLiteral("\r\nuser name: li.wei\r\nuser nick: 李伟");
    const QString longNick(120, QLatin1Char('n'));
    QTest::addRow("cut to 127")
        << longNick << true
        << (version + QStringLiteral("\r\nuser name: li.wei\r\nuser nick: ") + longNick).left(127);
    // A character outside the basic plane, its two units across the cut.
    const QString prefix = version + QStringLiteral("\r\nuser name: li.wei\r\nuser nick: ");
    const QString pad(127 - prefix.size() - 1, QLatin1Char('x'));
    QTest::addRow("never half a pair")
        << pad + QStringLiteral("\U0001F600") << true << prefix + pad;
}

void tst_SysTray::toolTip()
{
    QFETCH(QString, nick);
    QFETCH(bool, signedIn);
    QFETCH(QString, expected);

    if (!nick.isEmpty()) {
        QFile file(KernelDriver::samplePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray json = file.readAll();
        json.replace("\"nick\": \"李伟\"", "\"nick\": \"" + nick.toUtf8() + '"');
        QString error;
        QVERIFY2(KernelDriver::loadJson(json, &error), qPrintable(error));
    }
    SysTrayHelper::getInstance()->setLoggedIn(signedIn);
    const QString tip = win32::textOfField(m_pTray->iconData().szTip, win32::kNotifyTipLength);
    QCOMPARE(tip, expected);
    QVERIFY(tip.size() <= 127);
    if (QSystemTrayIcon *pIcon = win32::notifyIconOf(m_pTray->messageWindow(), 100))
        QCOMPARE(pIcon->toolTip(), expected);
}

void tst_SysTray::toolTipKeptWhileTheIconIsMissing()
{
    if (m_pTray->isIconAdded())
        QSKIP("a notification area is there");
    // No tray: every add fails; the text a later add carries is still current.
    SysTrayHelper::getInstance()->setLoggedIn(false);
    SysTrayHelper::getInstance()->setLoggedIn(true);
    QVERIFY(!m_pTray->isIconAdded());
    QVERIFY(win32::textOfField(m_pTray->iconData().szTip, win32::kNotifyTipLength)
                .contains(QStringLiteral("user nick: 李伟")));
    SysTrayHelper::getInstance()->setLoggedIn(false);
    QCOMPARE(win32::textOfField(m_pTray->iconData().szTip, win32::kNotifyTipLength),
        QStringLiteral("DERedazi 1.0.7.3"));
}

void tst_SysTray::structureSize_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<unsigned>("size");
    QTest::addRow("no DllGetVersion") << 4 << 152u;
    QTest::addRow("version 5") << 5 << 936u;
    QTest::addRow("version 6") << 6 << 936u;
    QTest::addRow("version 7") << 7 << 956u;
    QTest::addRow("version 10") << 10 << 956u;
}

void tst_SysTray::structureSize()
{
    QFETCH(int, version);
    QFETCH(unsigned, size);
    QCOMPARE(WinSystrayHelper::notifyIconDataSize(version), size);
    // This layer's shell is a current one.
    QCOMPARE(m_pTray->shellVersion(), 10);
    QCOMPARE(m_pTray->iconData().cbSize, 956u);
}

void tst_SysTray::iconClickOpensNewestAndClears()
{
    SysTrayHelper *pHelper = SysTrayHelper::getInstance();
    pHelper->addUnread(MessageTypeFriendRequest, 1, 2);
    pHelper->addUnread(MessageTypeBuddy, kBuddy, 1);
    sendTrayMessage(m_pTray, win32::MsgLButtonDown);
    QVERIFY(pushedTypes().isEmpty());
    sendTrayMessage(m_pTray, win32::MsgLButtonUp);
    QVERIFY(m_pTray->unreadEntries().empty());
    QCOMPARE(m_pTray->flashTimerId(), 0);
    QCOMPARE(iconImage(m_pTray->iconData().hIcon), stateImage(":/app/Zembra.ico"));
    // Without a main window, bringing it forward asks the host for sign-in.
    QCOMPARE(pushedTypes(), QVector<int> {NotifyParam::NotifyShowLoginPanel});

    // With one it comes forward; a double click with an empty list too.
    CommonWnd<TestMainForm> *pWnd = adoptTestMainWindow(*m_pIM);
    pWnd->window()->hide();
    pHelper->addUnread(MessageTypeFriendRequest, 1, 2);
    sendTrayMessage(m_pTray, win32::MsgLButtonDblClk);
    QVERIFY(pWnd->window()->isVisible());
    QVERIFY(m_pTray->unreadEntries().empty());
    pWnd->window()->hide();
    sendTrayMessage(m_pTray, win32::MsgLButtonUp);
    QVERIFY(pWnd->window()->isVisible());
    QCOMPARE(pushedTypes().size(), 1);
    m_pIM->destroyMainForm();
}

void tst_SysTray::clickWithoutFacadeStillClears()
{
    delete m_pIM;
    m_pIM = nullptr;
    QVERIFY(!IM::getInstance());
    SysTrayHelper *pHelper = SysTrayHelper::getInstance();
    pHelper->addUnread(MessageTypeBuddy, kBuddy, 1);
    sendTrayMessage(m_pTray, win32::MsgLButtonUp);
    QVERIFY(m_pTray->unreadEntries().empty());
    QCOMPARE(m_pTray->flashTimerId(), 0);

    pHelper->addUnread(MessageTypeBuddy, kBuddy, 1);
    m_pTray->onClickItem(MessageTypeBuddy, kBuddy);
    QVERIFY(m_pTray->unreadEntries().empty());
    pHelper->addUnread(MessageTypeBuddy, kBuddy, 1);
    m_pTray->onIgnore();
    QVERIFY(m_pTray->unreadEntries().empty());
    sendTrayMessage(m_pTray, win32::MsgRButtonUp);
    QVERIFY(pushedTypes().isEmpty());
}

void tst_SysTray::hoverShowsThePopupOnlyWithEntries()
{
    FormTrayMessagebox *pPopup = m_pTray->popup();
    QVERIFY(pPopup);
    sendTrayMessage(m_pTray, win32::MsgMouseMove);
    QVERIFY(!pPopup->isVisible());
    QCOMPARE(m_pTray->hoverTimerId(), 0);

    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kBuddy, 3);
    sendTrayMessage(m_pTray, win32::MsgMouseMove);
    QVERIFY(pPopup->isVisible());
    QCOMPARE(pPopup->treeView()->getItemCount(), 1);
    const int nHoverTimer = m_pTray->hoverTimerId();
    QVERIFY(nHoverTimer != 0);
    sendTrayMessage(m_pTray, win32::MsgMouseMove);
    QCOMPARE(m_pTray->hoverTimerId(), nHoverTimer);

    // The cursor off the icon: the pop-up hides once it is off the list too.
    QCursor::setPos(pPopup->geometry().center());
    QTimerEvent hoverTick(nHoverTimer);
    QCoreApplication::sendEvent(m_pTray, &hoverTick);
    if (!m_pTray->iconRect().contains(QCursor::pos())) {
        QCOMPARE(m_pTray->hoverTimerId(), 0);
        QVERIFY(pPopup->hideCheckTimerId() != 0);
    }
    QTimerEvent check(pPopup->hideCheckTimerId());
    QCoreApplication::sendEvent(pPopup, &check);
    QVERIFY(pPopup->isVisible());
    QCursor::setPos(pPopup->geometry().bottomRight() + QPoint(40, 40));
    QCoreApplication::sendEvent(pPopup, &check);
    QVERIFY(!pPopup->isVisible());
    QCOMPARE(pPopup->hideCheckTimerId(), 0);
}

void tst_SysTray::popupRowAndIgnore()
{
    SysTrayHelper *pHelper = SysTrayHelper::getInstance();
    pHelper->addUnread(MessageTypeBuddy, kBuddy, 3);
    pHelper->addUnread(MessageTypeTgroup, kGroup, 2);
    FormTrayMessagebox *pPopup = m_pTray->popup();
    pPopup->showPopup();
    QCOMPARE(pPopup->treeView()->getItemCount(), 2);

    // Choosing a row: the list goes at once, the main form comes first.
    CommonTreeViewItem *pRow
        = pPopup->treeView()->getFirstChildItem(CommonTreeViewItem::kRootHandle);
    pPopup->treeView()->setSelectedItem(pRow, true);
    QVERIFY(m_pTray->unreadEntries().empty());
    QVERIFY(!pPopup->isVisible());
    QCOMPARE(m_pTray->flashTimerId(), 0);
    QCOMPARE(pushedTypes(), QVector<int> {NotifyParam::NotifyShowLoginPanel});

    pHelper->addUnread(MessageTypeBuddy, kBuddy, 3);
    pPopup->showPopup();
    emit pPopup->ignoreLabel()->clicked();
    QVERIFY(m_pTray->unreadEntries().empty());
    QVERIFY(!pPopup->isVisible());
    QCOMPARE(pushedTypes().size(), 1);
}

void tst_SysTray::rightClickOpensTheMenu()
{
    MainMenu *pMenu = MainMenu::getInstance();
    QCursor::setPos(300, 200);
    sendTrayMessage(m_pTray, win32::MsgRButtonUp);
    ArrowMenu *pSignedOut = ArrowMenu::findMenu(pMenu->signedOutMenuId());
    QVERIFY(pSignedOut);
    QTRY_VERIFY(pSignedOut->isVisible());
    QVERIFY(pSignedOut->itemWidget(MainMenu::EntryShowLoginPanel));

    adoptTestMainWindow(*m_pIM);
    sendTrayMessage(m_pTray, win32::MsgRButtonUp);
    ArrowMenu *pSignedIn = ArrowMenu::findMenu(pMenu->signedInMenuId());
    QVERIFY(pSignedIn);
    QTRY_VERIFY(pSignedIn->isVisible());
    QVERIFY(pSignedIn->isWindow());
    QVERIFY(pSignedIn->itemWidget(MainMenu::EntryOpenMainPanel));
    QVERIFY(pSignedIn->itemWidget(MainMenu::EntryCheckAssist)
                ->textLabel()
                ->palette()
                .color(QPalette::WindowText)
        != QColor(187, 187, 187));
    ArrowMenu::destroyMenu(pMenu->signedInMenuId());
    ArrowMenu::destroyMenu(pMenu->signedOutMenuId());
    m_pIM->destroyMainForm();
}

void tst_SysTray::resetKeepsTheList()
{
    SysTrayHelper::getInstance()->addUnread(MessageTypeTgroup, kGroup, 2);
    const QImage avatar = iconImage(m_pTray->iconData().hIcon);
    QVERIFY(m_pTray->messageWindow());

    CommonNotify::getInstance()->broadcastNotify(NotifyParam::NotifyRecreateTrayIcon);
    QVERIFY(m_pTray->messageWindow());
    QCOMPARE(m_pTray->unreadEntries().size(), size_t(1));
    QCOMPARE(iconImage(m_pTray->iconData().hIcon), avatar);
    QVERIFY(m_pTray->flashTimerId() != 0);
    flashTick(m_pTray);
    QCOMPARE(m_pTray->iconData().hIcon, win32::kNoIcon);
    flashTick(m_pTray);
    QCOMPARE(iconImage(m_pTray->iconData().hIcon), avatar);

    // Other broadcasts leave the icon alone.
    const QWidget *pWindow = m_pTray->messageWindow();
    CommonNotify::getInstance()->broadcastNotify(NotifyParam::NotifyShowChat, {4, kGroup});
    QCOMPARE(m_pTray->messageWindow(), pWindow);
}

void tst_SysTray::signingOutClearsTheList()
{
    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kBuddy, 2);
    KernelDriver::logoutRemote();
    QVERIFY(m_pTray->unreadEntries().empty());
    QVERIFY(!m_pTray->isLoggedIn());
    QCOMPARE(iconImage(m_pTray->iconData().hIcon), stateImage(":/app/Zembra_gray.ico"));
    QCOMPARE(m_pTray->flashTimerId(), 0);
    KernelDriver::updateSelfInfo();
    QVERIFY(m_pTray->isLoggedIn());
    QCOMPARE(iconImage(m_pTray->iconData().hIcon), stateImage(":/app/Zembra.ico"));
}

void tst_SysTray::mainWindowActivationStopsFlashing()
{
    CommonWnd<TestMainForm> *pWnd = adoptTestMainWindow(*m_pIM);
    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kBuddy, 2);
    QVERIFY(m_pTray->flashTimerId() != 0);
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(pWnd->window(), &activation);
    QVERIFY(m_pTray->unreadEntries().empty());
    QCOMPARE(m_pTray->flashTimerId(), 0);

    // Tearing the main window down stops it too.
    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kBuddy, 2);
    m_pIM->destroyMainForm();
    QVERIFY(m_pTray->unreadEntries().empty());
    QVERIFY(!m_pIM->getMainForm());
}

void tst_SysTray::iconsAreNotLeaked()
{
    const int nBefore = win32::liveIconCount();
    SysTrayHelper *pHelper = SysTrayHelper::getInstance();
    for (int i = 0; i < 5; ++i) {
        pHelper->addUnread(MessageTypeBuddy, kBuddy + unsigned(i), 1);
        CommonNotify::getInstance()->broadcastNotify(NotifyParam::NotifyRecreateTrayIcon);
        pHelper->setLoggedIn(i % 2 == 0);
    }
    // Flash image 0 is all the tray holds.
    QCOMPARE(win32::liveIconCount(), nBefore);
    pHelper->destroySysTray();
    QCOMPARE(win32::liveIconCount(), nBefore - 1);
    pHelper->createSysTray();
    m_pTray = pHelper->platformTray();
}

// ---- a real notification area --------------------------------------------------

void tst_SysTray::realTrayShowsTheStates()
{
    if (!needRealTray())
        QSKIP("no notification area (run shell.systray_tray for one)");
    // The tray appeared after the icon was first tried: the retry adds it.
    SysTrayHelper::getInstance()->setLoggedIn(false);
    QVERIFY(m_pTray->isIconAdded());
    QSystemTrayIcon *pIcon = win32::notifyIconOf(m_pTray->messageWindow(), 100);
    QVERIFY(pIcon);
    QVERIFY(pIcon->isVisible());
    const QRect rect = placedGeometry(pIcon);
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(rect));
    QCOMPARE(pIcon->toolTip(), QStringLiteral("DERedazi 1.0.7.3"));

    auto shown = [&](QColor colour) { return pixelsNear(shownAtIcon(pIcon), colour) > 4; };
    const QColor gray(0x95, 0xA1, 0xAF);
    const QColor blue(0x2F, 0x5A, 0xFF);
    QTRY_VERIFY(shown(gray));
    QVERIFY(!shown(blue));

    SysTrayHelper::getInstance()->setLoggedIn(true);
    QTRY_VERIFY(shown(blue));
    QCOMPARE(pIcon->toolTip(),
        QStringLiteral("DERedazi 1.0.7.3\r\nuser name: li.wei\r\nuser nick: 李伟"));

    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kBuddy, 1);
    const QColor face = dominantColour(roundImage(UtilAvatar::userFaceLocalPath(kBuddy, 200)));
    QTRY_VERIFY(shown(face));
    QVERIFY(!shown(blue));
    flashTick(m_pTray);
    const QImage empty = pIcon->icon().pixmap(16, 16).toImage();
    QCOMPARE(empty.size(), QSize(16, 16));
    QCOMPARE(empty.pixelColor(8, 8).alpha(), 0);
    QTRY_VERIFY(!shown(face));
    flashTick(m_pTray);
    QTRY_VERIFY(shown(face));
    QVERIFY(win32::isNotifyIconHoverPolling(m_pTray->messageWindow(), 100));
    SysTrayHelper::getInstance()->stopFlash();
    QVERIFY(!win32::isNotifyIconHoverPolling(m_pTray->messageWindow(), 100));
}

void tst_SysTray::realTrayHoverPlacesThePopupBesideTheIcon()
{
    if (!needRealTray())
        QSKIP("no notification area (run shell.systray_tray for one)");
    SysTrayHelper *pHelper = SysTrayHelper::getInstance();
    for (unsigned i = 0; i < 3; ++i)
        pHelper->addUnread(MessageTypeBuddy, kBuddy + i, i + 1);
    pHelper->addUnread(MessageTypeTgroup, kAtMeGroup, 12);
    pHelper->addUnread(MessageTypeTgroupNotify, kNotifyChatId, 1, kGroup);
    QSystemTrayIcon *pIcon = win32::notifyIconOf(m_pTray->messageWindow(), 100);
    QVERIFY(pIcon);
    QVERIFY(!placedGeometry(pIcon).isEmpty());

    // Resting the pointer on the icon: the layer notices it, the tray shows
    // the list beside the cursor. Aimed at the icon's place at every try, as
    // the notification area may still move it (see shownAtIcon).
    FormTrayMessagebox *pPopup = m_pTray->popup();
    QTRY_VERIFY((QCursor::setPos(pIcon->geometry().center()), pPopup->isVisible()));
    const QRect rect = pIcon->geometry();
    const QPoint cursor = QCursor::pos();
    QCOMPARE(m_pTray->iconRect(), rect);
    QCOMPARE(pPopup->treeView()->getItemCount(), 5);
    QCOMPARE(pPopup->height(), 5 * 36 + 83);
    const QRect screen = QGuiApplication::screenAt(cursor)->geometry();
    QCOMPARE(
        pPopup->pos(), FormTrayMessagebox::popupPosition(cursor, 279, pPopup->height(), screen));
    QVERIFY(screen.contains(pPopup->geometry()));
    // The visible panel, inside the 20-pixel shadow, lies beside the cursor.
    QVERIFY(!pPopup->geometry().adjusted(20, 20, -20, -20).contains(cursor));
    QTest::qWait(300);
    QCoreApplication::processEvents();
    const QString shot = QDir(qEnvironmentVariable("ZEMBRA_SHOT_DIR", QDir::tempPath()))
                             .filePath(QStringLiteral("tray_popup.png"));
    QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
    qInfo("screenshot: %s", qPrintable(shot));

    // Into the list and it stays; away from both and it goes.
    QCursor::setPos(pPopup->geometry().center());
    QTest::qWait(700);
    QVERIFY(pPopup->isVisible());
    QCursor::setPos(screen.topLeft() + QPoint(10, 10));
    QTRY_VERIFY_WITH_TIMEOUT(!pPopup->isVisible(), 2000);
    QCOMPARE(m_pTray->hoverTimerId(), 0);
}

void tst_SysTray::realTrayClickAndReset()
{
    if (!needRealTray())
        QSKIP("no notification area (run shell.systray_tray for one)");
    CommonWnd<TestMainForm> *pWnd = adoptTestMainWindow(*m_pIM);
    pWnd->window()->hide();
    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kBuddy, 1);
    QSystemTrayIcon *pIcon = win32::notifyIconOf(m_pTray->messageWindow(), 100);
    QVERIFY(pIcon);
    QVERIFY(!placedGeometry(pIcon).isEmpty());

    // A click on the tray's own widget, as the notification area passes it on.
    QWidget *pTrayWidget = nullptr;
    for (QWidget *pWidget : QApplication::topLevelWidgets()) {
        if (qstrcmp(pWidget->metaObject()->className(), "QSystemTrayIconSys") == 0
            && pWidget->isVisible())
            pTrayWidget = pWidget;
    }
    QVERIFY(pTrayWidget);
    QTest::mouseClick(pTrayWidget, Qt::LeftButton, {}, pTrayWidget->rect().center());
    QTRY_VERIFY(pWnd->window()->isVisible());
    QVERIFY(m_pTray->unreadEntries().empty());

    QTest::mouseClick(pTrayWidget, Qt::RightButton, {}, pTrayWidget->rect().center());
    ArrowMenu *pMenu = ArrowMenu::findMenu(MainMenu::getInstance()->signedInMenuId());
    QVERIFY(pMenu);
    QTRY_VERIFY(pMenu->isVisible());
    ArrowMenu::destroyMenu(MainMenu::getInstance()->signedInMenuId());

    // The shell restarted: the icon comes back and flashes the same sender.
    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, kBuddy, 1);
    CommonNotify::getInstance()->broadcastNotify(NotifyParam::NotifyRecreateTrayIcon);
    QVERIFY(m_pTray->isIconAdded());
    QSystemTrayIcon *pNewIcon = win32::notifyIconOf(m_pTray->messageWindow(), 100);
    QVERIFY(pNewIcon);
    QVERIFY(pNewIcon->isVisible());
    QVERIFY(!placedGeometry(pNewIcon).isEmpty());
    QCOMPARE(m_pTray->unreadEntries().size(), size_t(1));
    QVERIFY(m_pTray->flashTimerId() != 0);
    m_pIM->destroyMainForm();
}

QTEST_MAIN(tst_SysTray)
#include "tst_systray.moc"
