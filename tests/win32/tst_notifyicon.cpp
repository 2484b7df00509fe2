// The notification-area calls without a notification area: text fields, icon
// handles, version probing and the refusals. The icon on a real tray is tested
// through the tray itself (shell.systray_tray).

#include "win32/notifyicon.h"

#include <QtTest>

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>

using namespace win32;

class tst_NotifyIcon : public QObject
{
    Q_OBJECT

private slots:
    void textField_data();
    void textField();
    void handlesAreReused();
    void noTrayRefusesTheAdd();
    void versionProbe();
    void handlesOutliveStaticObjects();
};

void tst_NotifyIcon::textField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("kept");

    const QString a127(127, QLatin1Char('a'));
    const QString face = QStringLiteral("\U0001F600");
    QTest::addRow("short") << QStringLiteral("DERedazi 1.0.7.3") << 128
                           << QStringLiteral("DERedazi 1.0.7.3");
    QTest::addRow("exactly full") << a127 << 128 << a127;
    QTest::addRow("one too long") << a127 + "b" << 128 << a127;
    QTest::addRow("a pair across the cut") << a127.left(126) + face << 128 << a127.left(126);
    QTest::addRow("a pair just inside")
        << a127.left(125) + face + "c" << 128 << a127.left(125) + face;
    QTest::addRow("a lone high surrogate at the end stays")
        << a127.left(126) + QChar(0xD83D) << 128 << a127.left(126) + QChar(0xD83D);
    QTest::addRow("empty") << QString() << 128 << QString();
    QTest::addRow("room for the zero only") << QStringLiteral("x") << 1 << QString();
    QTest::addRow("a pair in a field of two") << face << 2 << QString();
}

void tst_NotifyIcon::textField()
{
    QFETCH(QString, text);
    QFETCH(int, capacity);
    QFETCH(QString, kept);

    char16_t buffer[kNotifyTipLength];
    std::fill(std::begin(buffer), std::end(buffer), char16_t(0xFFFF));
    QCOMPARE(copyToTextField(buffer, capacity, text), kept.size());
    QCOMPARE(buffer[kept.size()], char16_t(0));
    QCOMPARE(textOfField(buffer, capacity), kept);
    QCOMPARE(copyToTextField(nullptr, capacity, text), 0);
}

void tst_NotifyIcon::handlesAreReused()
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    const int nLive = liveIconCount();
    const IconHandle hRed = createIcon(red);
    const IconHandle hBlue = createIcon(blue);
    QVERIFY(hRed != kNoIcon && hBlue != kNoIcon && hRed != hBlue);
    QCOMPARE(liveIconCount(), nLive + 2);
    QCOMPARE(iconOf(hRed).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));

    // A destroyed handle's value comes back for the next icon.
    QVERIFY(destroyIcon(hRed));
    QVERIFY(!destroyIcon(hRed));
    QVERIFY(iconOf(hRed).isNull());
    QCOMPARE(createIcon(blue), hRed);
    QCOMPARE(iconOf(hRed).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));

    QCOMPARE(createIcon(QPixmap()), kNoIcon);
    QVERIFY(!destroyIcon(kNoIcon));
    QVERIFY(!destroyIcon(IconHandle(100000)));
    QVERIFY(destroyIcon(hRed));
    QVERIFY(destroyIcon(hBlue));
    QCOMPARE(liveIconCount(), nLive);
}

void tst_NotifyIcon::noTrayRefusesTheAdd()
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("a notification area is there");
    QLabel window;
    NotifyIconData data;
    data.cbSize = NotifyIconDataSizeFull;
    data.hWnd = &window;
    data.uID = 100;
    data.uFlags = NifMessage | NifIcon | NifTip;
    data.uCallbackMessage = 3024;
    QVERIFY(!shellNotifyIcon(NimAdd, &data));
    QVERIFY(!shellNotifyIcon(NimModify, &data));
    QVERIFY(!shellNotifyIcon(NimDelete, &data));
    QVERIFY(!notifyIconOf(&window, 100));
    QVERIFY(!shellNotifyIcon(NimAdd, nullptr));

    NotifyIconIdentifier identifier;
    identifier.hWnd = &window;
    identifier.uID = 100;
    QRect rect(1, 2, 3, 4);
    QVERIFY(shellNotifyIconGetRect(&identifier, &rect) < 0);
    QCOMPARE(rect, QRect(1, 2, 3, 4));
    setNotifyIconHoverPolling(&window, 100, true);
    QVERIFY(!isNotifyIconHoverPolling(&window, 100));
}

void tst_NotifyIcon::versionProbe()
{
    DllVersionInfo info;
    QCOMPARE(dllGetVersion("shell32.dll", &info), 0L);
    QCOMPARE(info.dwMajorVersion, 10u);
    QVERIFY(dllGetVersion("comctl32.dll", &info) < 0);
    info.cbSize = 16;
    QVERIFY(dllGetVersion("shell32.dll", &info) < 0);
    QVERIFY(dllGetVersion("shell32.dll", nullptr) < 0);
}

namespace {

// A static object of the caller's, made before the first icon, that gives its
// icon back at the end of the process: a tray helper does this.
struct IconKeeper
{
    IconHandle icon = kNoIcon;
    WindowHandle window = nullptr;
    ~IconKeeper()
    {
        destroyIcon(icon);
        NotifyIconData data;
        data.cbSize = NotifyIconDataSizeFull;
        data.hWnd = window;
        data.uID = 1;
        shellNotifyIcon(NimDelete, &data);
    }
};

// The child of handlesOutliveStaticObjects: icons in use when the process
// exits with the application object still standing, as a host's exit() does.
[[noreturn]] void exitHoldingIcons(int argc, char **argv)
{
    static IconKeeper keeper;
    // Left standing, as exit() leaves it.
    static QApplication *const app = new QApplication(argc, argv);
    Q_UNUSED(app)
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    keeper.icon = createIcon(pixmap);
    keeper.window = new QLabel;
    NotifyIconData data;
    data.cbSize = NotifyIconDataSizeFull;
    data.hWnd = keeper.window;
    data.uID = 1;
    data.hIcon = keeper.icon;
    shellNotifyIcon(NimAdd, &data);
    std::exit(keeper.icon == kNoIcon ? 2 : 0);
}

} // namespace

void tst_NotifyIcon::handlesOutliveStaticObjects()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZEMBRA_EXIT_HOLDING_ICONS"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("ZEMBRA_EXIT_HOLDING_ICONS"))
        exitHoldingIcons(argc, argv);
    QApplication app(argc, argv);
    tst_NotifyIcon test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_notifyicon.moc"
