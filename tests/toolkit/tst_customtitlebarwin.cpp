#include "toolkit/customtitlebarwin.h"
#include "toolkit/customtitlebarwinblack.h"
#include "toolkit/customtitlebarwinlight.h"
#include "toolkit/platformpushbutton.h"

#include <QtTest>

#include <memory>

class tst_CustomTitleBarWin : public QObject
{
    Q_OBJECT

private slots:
    void factory_data();
    void factory();
    void layoutPerFlags_data();
    void layoutPerFlags();
    void settingsAfterApply();
    void maximiseAndRestoreSwap();
    void buttonsDriveTheWindow();
};

namespace {

PlatformPushButtonNormal *button(QWidget *bar, const char *name)
{
    return bar->findChild<PlatformPushButtonNormal *>(QLatin1String(name));
}

} // namespace

void tst_CustomTitleBarWin::factory_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("closeImage");

    QTest::addRow("dark") << 0 << "CustomTitleBarWinBlack"
                          << "close_normal.png";
    QTest::addRow("light") << 1 << "CustomTitleBarWinLight"
                           << "close_disable.png";
    QTest::addRow("none") << 2 << QString() << QString();
}

void tst_CustomTitleBarWin::factory()
{
    QFETCH(int, style);
    QFETCH(QString, name);
    QFETCH(QString, closeImage);

    QWidget window;
    CustomTitleBarWin *bar = createCustomTitleBar(&window, style);
    if (name.isEmpty()) {
        QVERIFY(!bar);
        return;
    }
    QVERIFY(bar);
    QCOMPARE(bar->widget()->objectName(), name);
    QCOMPARE(bar->widget()->parentWidget(), &window);
    const QString sheet = button(bar->widget(), "closeButton")->styleSheet();
    QVERIFY2(sheet.startsWith(QStringLiteral("QPushButton {\n\tborder:none;\n\timage: "
                                             "url(:/res/title_button_win/")
                 + closeImage),
        qPrintable(sheet));
}

void tst_CustomTitleBarWin::layoutPerFlags_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("visible");

    QTest::addRow("close only") << 2u << 15 << 10 << 42 << "close";
    QTest::addRow("all three") << 14u << 15 << 10 << 136 << "close,max,min";
    QTest::addRow("close and minimise") << 6u << 15 << 10 << 89 << "close,min";
    QTest::addRow("none") << 0u << 15 << 10 << 10 << "";
    QTest::addRow("maximise alone, no spacing") << 8u << 15 << 10 << 42 << "max";
    QTest::addRow("main window") << 14u << 5 << 5 << 111 << "close,max,min";
}

void tst_CustomTitleBarWin::layoutPerFlags()
{
    QFETCH(uint, flags);
    QFETCH(int, spacing);
    QFETCH(int, margin);
    QFETCH(int, width);
    QFETCH(QString, visible);

    QWidget window;
    std::unique_ptr<CustomTitleBarWinBlack> owned(new CustomTitleBarWinBlack(&window));
    CustomTitleBarWin *bar = owned.get();
    bar->setButtonFlags(flags);
    bar->setButtonSpacing(spacing);
    bar->setRightMargin(margin);
    bar->setTitleHeight(40);
    bar->apply();
    window.show();

    QCOMPARE(owned->size(), QSize(width, 40));
    QStringList shown;
    const struct
    {
        const char *object;
        const char *label;
    } buttons[] = {{"closeButton", "close"}, {"restoreButton", "restore"}, {"maxButton", "max"},
        {"minButton", "min"}};
    for (const auto &b : buttons) {
        if (button(owned.get(), b.object)->isVisible())
            shown << QLatin1String(b.label);
    }
    QCOMPARE(shown.join(QLatin1Char(',')), visible);

    // Right to left: close lies right of maximise, maximise right of minimise.
    if (flags == 14u) {
        QTest::qWait(0);
        const int close = button(owned.get(), "closeButton")->x();
        const int max = button(owned.get(), "maxButton")->x();
        const int min = button(owned.get(), "minButton")->x();
        QVERIFY(close > max && max > min);
        QCOMPARE(owned->width() - (close + 32), margin);
    }
}

void tst_CustomTitleBarWin::settingsAfterApply()
{
    QWidget window;
    CustomTitleBarWinLight bar(&window);
    bar.setButtonFlags(2);
    QCOMPARE(bar.width(), 200); // nothing applies before apply()
    bar.apply();
    QCOMPARE(bar.size(), QSize(42, 30));

    bar.setRightMargin(20);
    QCOMPARE(bar.width(), 52);
    bar.setButtonFlags(6);
    QCOMPARE(bar.width(), 20 + 32 + 15 + 32);
    bar.setButtonSpacing(4);
    QCOMPARE(bar.width(), 20 + 32 + 4 + 32);

    bar.setTitleHeight(40);
    QCOMPARE(bar.height(), 30);
    bar.apply();
    QCOMPARE(bar.height(), 40);
}

void tst_CustomTitleBarWin::maximiseAndRestoreSwap()
{
    QWidget window;
    CustomTitleBarWinBlack bar(&window);
    bar.apply();
    window.show();
    PlatformPushButtonNormal *max = button(&bar, "maxButton");
    PlatformPushButtonNormal *restore = button(&bar, "restoreButton");

    bar.onWindowStateChanged(Qt::WindowMaximized);
    QVERIFY(!max->isVisible() && restore->isVisible());
    bar.onWindowStateChanged(Qt::WindowMinimized);
    QVERIFY(!max->isVisible() && restore->isVisible());
    bar.onWindowStateChanged(Qt::WindowNoState);
    QVERIFY(max->isVisible() && !restore->isVisible());

    bar.setButtonFlags(6);
    bar.onWindowStateChanged(Qt::WindowMaximized);
    QVERIFY(!max->isVisible() && !restore->isVisible());
}

void tst_CustomTitleBarWin::buttonsDriveTheWindow()
{
    QWidget window;
    CustomTitleBarWinBlack bar(&window);
    bar.apply();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    button(&bar, "maxButton")->click();
    QTRY_VERIFY(window.isMaximized());
    button(&bar, "restoreButton")->click();
    QTRY_VERIFY(!window.isMaximized());
    button(&bar, "minButton")->click();
    QTRY_VERIFY(window.isMinimized());
    window.showNormal();
    button(&bar, "closeButton")->click();
    QTRY_VERIFY(!window.isVisible());
    for (const char *name : {"closeButton", "maxButton", "minButton", "restoreButton"})
        QCOMPARE(button(&bar, name)->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(tst_CustomTitleBarWin)
#include "tst_customtitlebarwin.moc"
