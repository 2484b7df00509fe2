// The left bar: which page each button, the badge and the programmatic
// switch select, the pending conversation click and the double clicks, the
// unread badge, the hot-spot dots, the live entry and the remembered page,
// and the main menu's check-assistant flag.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "chatframe/chatframemanager.h"
#include "common/commonnotify.h"
#include "common/utilurl.h"
#include "conversation/conversationwebcontainer.h"
#include "conversation/formconversation.h"
#include "features/urltgroupavatarwidget.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "shell/formclasscharts.h"
#include "shell/formfoundpage.h"
#include "shell/formleftbar.h"
#include "shell/formliveboardcast.h"
#include "shell/mainmenu.h"
#include "shell/systrayhelper.h"
#include "support/mainformfixture.h"
#include "support/webtestmain.h"
#include "toolkit/arrowmenu.h"
#include "toolkit/arrowmenuitemwiget.h"
#include "toolkit/platformlabel.h"
#include "webview/webviewpc.h"
#include "webview/zbwebcombinationwidget.h"

using kz::KernelDriver;

// QVariant can only carry this enum once it is declared as a metatype. The test tables store it in
// columns, and emitted() reads it back from the arguments recorded by the signal spy.
Q_DECLARE_METATYPE(FormMainTabType)

namespace {

// The same number is written out in the JSON of loadKernel(), so the two must change together.
constexpr unsigned kGroup = 30002;

// Loads one signed-in user with one group into the kernel and returns false if the JSON is
// refused. Other tests rely on these values: id 10001 and platform "pc" come back in the reported
// bar event, kzId 777 ends the address of the user's own centre, and both hot spots are on so that
// the two dots can appear.
bool loadKernel(bool bActiveChannel = false)
{
    // The text is cut right after "active": so that true or false can be put in. The tail then
    // closes the channel, the group, the group list and the root object, in that order.
    const QByteArray json = QByteArrayLiteral(R"({"self": {"id": 10001, "name": "me", "kzId": 777},
        "platform": "pc",
        "hotSpots": {"avatar": true, "classChart": true},
        "groups": [{"id": 30002, "name": "Physics", "channel": {"active": )")
        + (bActiveChannel ? "true" : "false") + "}}]}";
    QString strError;
    if (KernelDriver::loadJson(json, &strError))
        return true;
    // The caller only sees a failed QVERIFY, so the parser's message is printed here.
    qWarning() << strError;
    return false;
}

QPushButton *button(FormLeftBar *pBar, const char *lpName)
{
    // Gives null when no push button has this object name. Callers use the result without
    // checking, so a renamed button crashes the test instead of failing a comparison.
    return pBar->findChild<QPushButton *>(QLatin1String(lpName));
}

QWidget *part(FormLeftBar *pBar, const char *lpName)
{
    return pBar->findChild<QWidget *>(QLatin1String(lpName));
}

// The names of the page buttons that are checked.
QStringList checkedButtons(FormLeftBar *pBar)
{
    // Comparing the whole list also proves that the other page buttons are unchecked. The names
    // come out in the order of the loop, whatever order the buttons were clicked in.
    QStringList names;
    for (const char *lpName : {"foundPage", "conversation", "classCharts"})
        if (button(pBar, lpName)->isChecked())
            names << QLatin1String(lpName);
    return names;
}

// Turns each recorded tabSelectChanged into the tab's number and its second argument in words: tab
// 4 with false becomes "4 set", tab 6 with true becomes "6 clicked". The spy is emptied as well,
// so the next call sees only what was emitted in between.
QStringList emitted(QSignalSpy &spy)
{
    QStringList calls;
    for (const QList<QVariant> &args : spy)
        calls << QStringLiteral("%1 %2")
                     .arg(args.at(0).value<FormMainTabType>())
                     .arg(args.at(1).toBool() ? QStringLiteral("clicked") : QStringLiteral("set"));
    spy.clear();
    return calls;
}

// Pixels of the live highlight (a pale blue) in the widget's grab.
int highlightPixels(QWidget *pWidget)
{
    // grab() paints the widget with its children into a pixmap, so the count also covers what
    // child widgets draw.
    const QImage image = pWidget->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Blue has to lead red by more than 20 and be bright itself. A pixel of 200, 220, 250
            // counts, since 250 - 200 = 50 and 250 > 180; a light grey of 230, 230, 230 does not,
            // as its difference is 0.
            if (c.alpha() > 0 && c.blue() - c.red() > 20 && c.blue() > 180)
                ++n;
        }
    return n;
}

} // namespace

// The kernel driver, the settings and the record of opened addresses are shared by the whole
// process, while each test builds its own bar or main form. A slot ending in _data fills the table
// of rows for the slot with the same name.
class tst_FormLeftBar : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and again before each data row. The kernel is loaded last because the
    // reset would otherwise wipe it; if loading fails, the test itself is not run.
    void init()
    {
        KernelDriver::reset();
        Settings::instance()->resetToDefaults();
        Util::URL::clearRecord();
        QVERIFY(loadKernel());
    }

    void observersAndInstance()
    {
        // Drops what was logged earlier, so that the list below holds only the bar's own
        // registrations.
        KernelDriver::clearObserverEvents();
        {
            // The inner scope destroys the bar before the last two checks, which need its
            // destructor to have run.
            FormLeftBar bar;
            QCOMPARE(FormLeftBar::getInstance(), &bar);
            QCOMPARE(KernelDriver::observerLog(),
                QStringList({"add IMessageAvatarShowHotSpotObserver",
                    "add IMessageClassChartShowHotSpotObserver",
                    "add IMessageTgroupSessionObserver", "add IMessageWatchingOrWatchedObserver"}));
            // A new bar already remembers the discovery page, before anything has been selected.
            // Later tests start from this.
            QCOMPARE(bar.rememberedPage(), FormMainTabFoundpage);
            QVERIFY(part(&bar, "FormMsgNum")->isHidden());
            QVERIFY(part(&bar, "LiveBoardcast")->isHidden());
            QVERIFY(part(&bar, "iconHotDot")->isHidden());
            QCOMPARE(bar.width(), 68);
            // The hidden page lies under the settings button's backing.
            auto *pWebView = bar.findChild<ZBWebCombinationWidget *>();
            QVERIFY(pWebView);
            QCOMPARE(pWebView->parentWidget(), part(&bar, "widgetOpenGL"));
            // Qt keeps child widgets in stacking order, the lowest first, so a smaller index means
            // further down. If the backing were missing, indexOf() would give -1 and the check
            // would fail too.
            const QObjectList stacking = part(&bar, "widgetOpenGL")->children();
            QVERIFY(stacking.indexOf(pWebView) < stacking.indexOf(part(&bar, "widgetOpenGLBack")));
        }
        // The destructor has to clear the instance pointer and take back all four registrations,
        // or the kernel would go on calling a dead object.
        QCOMPARE(FormLeftBar::getInstance(), nullptr);
        QCOMPARE(KernelDriver::observerCount(), 0);
    }

    void selection_data()
    {
        // Either a name that selection() maps to a widget, or "switch N" for userSwitchTab(). For
        // "switch 4" the first seven characters are dropped and the remaining 4 is cast to the tab
        // type.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("appType");
        // "clicked" or "set" is the signal's second argument, not the kind of input: a click on
        // the badge gives "4 set", while a programmatic switch to discovery gives "3 clicked".
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<FormMainTabType>("remembered");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<bool>("liveSelected");
        QTest::addColumn<QStringList>("opened");

        const QStringList none;
        // Every row starts on the conversation page with the live entry shown.
        QTest::addRow("discovery button")
            << "foundPage" << 0 << QStringList {"3 clicked"} << FormMainTabFoundpage
            << QStringList {"foundPage"} << false << none;
        QTest::addRow("class-chart button")
            << "classCharts" << 0 << QStringList {"5 clicked"} << FormMainTabClasscharts
            << QStringList {"classCharts"} << false << none;
        QTest::addRow("badge") << "badge" << 0 << QStringList {"4 set"} << FormMainTabConversation
                               << QStringList {"conversation"} << false << none;
        // The live page is selected without being remembered. The conversation page stays
        // remembered, so that there is a page to go back to when the session ends.
        QTest::addRow("live entry") << "live" << 0 << QStringList {"6 clicked"}
                                    << FormMainTabConversation << none << true << none;
        QTest::addRow("avatar") << "myHead" << 0 << QStringList {"2 clicked"}
                                << FormMainTabSelfcenter << none << false << none;
        // With this appType the own centre opens in the browser and no signal is sent. The
        // remembered page stays, yet the conversation button loses its check.
        QTest::addRow("avatar, own centre outside")
            << "myHead" << 32 << none << FormMainTabConversation << none << false
            << QStringList {"https://www.zembra.com/me/777"};
        QTest::addRow("switch to own centre") << "switch 2" << 0 << QStringList {"2 clicked"}
                                              << FormMainTabSelfcenter << none << false << none;
        // Unlike the avatar's click in the same setting, the programmatic switch does change the
        // remembered page to the own centre, although it opens outside as well.
        QTest::addRow("switch to own centre outside")
            << "switch 2" << 32 << none << FormMainTabSelfcenter << none << false
            << QStringList {"https://www.zembra.com/me/777"};
        QTest::addRow("switch to discovery")
            << "switch 3" << 0 << QStringList {"3 clicked"} << FormMainTabFoundpage
            << QStringList {"foundPage"} << false << none;
        QTest::addRow("switch to conversations")
            << "switch 4" << 0 << QStringList {"4 set"} << FormMainTabConversation
            << QStringList {"conversation"} << false << none;
        QTest::addRow("switch to class charts")
            << "switch 5" << 0 << QStringList {"5 clicked"} << FormMainTabClasscharts
            << QStringList {"classCharts"} << false << none;
        QTest::addRow("switch to live") << "switch 6" << 0 << QStringList {"6 clicked"}
                                        << FormMainTabConversation << none << true << none;
        // Only the remembered page changes, to none: no signal is sent and the conversation button
        // stays checked. liveEntry() uses this state as its starting point.
        QTest::addRow("switch to no page") << "switch 1" << 0 << none << FormMainTabNone
                                           << QStringList {"conversation"} << false << none;
    }

    void selection()
    {
        QFETCH(QString, action);
        QFETCH(int, appType);
        QFETCH(QStringList, emitted);
        QFETCH(FormMainTabType, remembered);
        QFETCH(QStringList, checked);
        QFETCH(bool, liveSelected);
        QFETCH(QStringList, opened);
        QVERIFY(Settings::instance()->loadJson(
            QStringLiteral("{\"appType\": %1}").arg(appType).toUtf8()));

        // The bar is never shown here. QAbstractButton::click() works on a hidden button, and the
        // signals of the badge and the avatar are emitted directly in place of real mouse input.
        FormLeftBar bar;
        // Done before the spy exists, so the signal of this first switch is not counted in the
        // row's result.
        bar.userSwitchTab(FormMainTabConversation);
        QSignalSpy spy(&bar, &FormLeftBar::tabSelectChanged);
        if (action == QLatin1String("foundPage"))
            button(&bar, "foundPage")->click();
        else if (action == QLatin1String("classCharts"))
            button(&bar, "classCharts")->click();
        else if (action == QLatin1String("badge"))
            emit bar.findChild<PlatformLabelNormal *>("labelMsgNum")->clicked();
        else if (action == QLatin1String("live"))
            QTest::mouseClick(part(&bar, "FormLive"), Qt::LeftButton);
        else if (action == QLatin1String("myHead"))
            emit bar.findChild<CommonRoundHeader *>("myHead")->clicked();
        else if (action.startsWith(QLatin1String("switch ")))
            bar.userSwitchTab(FormMainTabType(action.mid(7).toInt()));

        // The leading :: is needed because the fetched local variable of the same name hides the
        // helper function.
        QCOMPARE(::emitted(spy), emitted);
        QCOMPARE(bar.rememberedPage(), remembered);
        QCOMPARE(checkedButtons(&bar), checked);
        QCOMPARE(bar.isLiveSelected(), liveSelected);
        QCOMPARE(Util::URL::openedUrls(), opened);
    }

    void conversationClickWaitsForADoubleClick()
    {
        FormLeftBar bar;
        QSignalSpy spy(&bar, &FormLeftBar::tabSelectChanged);
        // A single click checks the button at once but holds the signal and the remembered page
        // back, as a second click may still follow and turn it into a double click.
        button(&bar, "conversation")->click();
        QCOMPARE(checkedButtons(&bar), QStringList {"conversation"});
        QVERIFY(bar.isClickPending());
        QVERIFY(spy.isEmpty());
        QCOMPARE(bar.rememberedPage(), FormMainTabFoundpage);
        // Runs the event loop until the held signal arrives. The checks before it must not let
        // events run, or the click might no longer be pending.
        QTRY_COMPARE(spy.count(), 1);
        // The button reports "4 clicked" here, whereas the badge and the programmatic switch
        // report "4 set" for the same page.
        QCOMPARE(emitted(spy), QStringList {"4 clicked"});
        QVERIFY(!bar.isClickPending());
        QCOMPARE(bar.rememberedPage(), FormMainTabConversation);
    }

    void doubleClicksReloadThePage_data()
    {
        // The object name of the widget that gets the double click; the second column is the page
        // in front at that moment. The badge is a second way to reload the conversation page.
        QTest::addColumn<QString>("target");
        QTest::addColumn<FormMainTabType>("tab");
        QTest::addRow("discovery") << "foundPage" << FormMainTabFoundpage;
        QTest::addRow("conversations") << "conversation" << FormMainTabConversation;
        QTest::addRow("badge") << "labelMsgNum" << FormMainTabConversation;
        QTest::addRow("class charts") << "classCharts" << FormMainTabClasscharts;
    }

    void doubleClicksReloadThePage()
    {
        QFETCH(QString, target);
        QFETCH(FormMainTabType, tab);
        MainFormFixture main;
        main.pContent->switchToTab(tab, false);
        FormConversation *pConversations = main.pContent->conversationPage();
        // On the conversation page a group's web space shows, on the web
        // pages another address; the restart takes them away.
        pConversations->jumpToCoverPage(QStringLiteral("about:blank"));
        if (tab != FormMainTabConversation)
            main.pContent->jumpToCoverPage(QStringLiteral("about:blank"));
        // In the conversation rows this and the address below fall through to the class-chart
        // values, which are not used there.
        ZBWebCombinationWidget *pWeb = tab == FormMainTabFoundpage
            ? main.pContent->foundPage()->webView()
            : main.pContent->classchartsPage()->webView();
        const QString home
            = tab == FormMainTabFoundpage ? UrlEntries::centerHome() : UrlEntries::scheduleWin();
        QWidget *pTarget = main.pLeftBar->findChild<QWidget *>(target);
        // Only the double-click event is sent, without the press and release that come before it
        // when a user does it.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(pTarget, &dbl);
        if (tab == FormMainTabConversation) {
            // The cover may go only after further events have run, so this check waits for it.
            QTRY_VERIFY(!pConversations->coverPage());
        } else {
            // The requested address is compared, so the test does not depend on the page having
            // finished loading.
            QCOMPARE(pWeb->findChild<WebviewPC *>()->page()->requestedUrl(), QUrl(home));
            // Reloading a web page must leave the conversation page alone, so the cover put there
            // at the start is still in place.
            QVERIFY(pConversations->coverPage());
        }
        QVERIFY(!main.pLeftBar->isClickPending());
        QCOMPARE(main.pContent->getCurrentTab(), tab);
    }

    void badge_data()
    {
        // The values below need the u suffix: QTest checks that each value has exactly the type of
        // its column.
        QTest::addColumn<uint>("count");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        // At zero the badge is hidden but still gets its text and its smallest width. The other
        // rows sit on both sides of each step: 9 and 10 for 15 to 25 pixels, 99 and 100 for 25 to
        // 30 pixels and the switch to "99+".
        QTest::addRow("none") << 0u << false << 15 << "0";
        QTest::addRow("one digit") << 9u << true << 15 << "9";
        QTest::addRow("two digits") << 10u << true << 25 << "10";
        QTest::addRow("99") << 99u << true << 25 << "99";
        QTest::addRow("100") << 100u << true << 30 << "99+";
        QTest::addRow("many") << 123456u << true << 30 << "99+";
    }

    void badge()
    {
        QFETCH(uint, count);
        QFETCH(bool, shown);
        QFETCH(int, width);
        QFETCH(QString, text);
        FormLeftBar bar;
        // isVisible() is true only when the parents are visible too, so without this the rows that
        // expect a badge would fail.
        bar.show();
        bar.onNotifyUpdateAllUnreadMsgNum(count);
        QWidget *pBadge = part(&bar, "FormMsgNum");
        auto *pLabel = bar.findChild<QLabel *>("labelMsgNum");
        QCOMPARE(pBadge->isVisible(), shown);
        // The badge's frame and the label inside it have to be resized together, so both widths
        // are checked.
        QCOMPARE(pBadge->width(), width);
        QCOMPARE(pLabel->width(), width);
        QCOMPARE(pLabel->text(), text);
    }

    void hotDots()
    {
        // The sender of the sign-in signal that the bar listens to. Being declared first, it is
        // destroyed after the bar.
        IM im;
        FormLeftBar bar;
        bar.show();
        QWidget *pAvatarDot = part(&bar, "iconHotDot");
        QWidget *pChartDot = part(&bar, "classChartHotDot");

        // Signed in, the bar asks for its two hot spots; the kernel shows both.
        KernelDriver::clearRequests();
        emit im.notifyLoginSuccess();
        // The avatar's request has to come first, as the lists are compared in order.
        QCOMPARE(KernelDriver::requestLog(),
            QStringList({QStringLiteral("RequestAvatarHotSpotShowInfo(\"%1\")")
                             .arg(UrlEntries::avatarHotSpotShowInfoUrl()),
                QStringLiteral("RequestClassChartHotSpotShow(\"%1\")")
                    .arg(UrlEntries::classChartHotSpotShow())}));
        // The dots appear only once the kernel has answered the two requests, so this waits. Both
        // hot spots are on in the data from loadKernel().
        QTRY_VERIFY(pAvatarDot->isVisible() && pChartDot->isVisible());

        // A clear applies only to a dot that shows.
        KernelDriver::fire<IMessageAvatarShowHotSpotObserver>(
            [](IMessageAvatarShowHotSpotObserver *p) { p->OnAvatarHotSpotClear(true); });
        QVERIFY(!pAvatarDot->isVisible());
        KernelDriver::fire<IMessageAvatarShowHotSpotObserver>(
            [](IMessageAvatarShowHotSpotObserver *p) { p->OnAvatarHotSpotClear(false); });
        QVERIFY(!pAvatarDot->isVisible());

        // A change of followers shows the avatar's dot; a report of no
        // change does not.
        KernelDriver::watchedChange(false);
        QVERIFY(!pAvatarDot->isVisible());
        // This also puts the dot back for the click that follows, which needs one to take away.
        KernelDriver::watchedChange(true);
        QVERIFY(pAvatarDot->isVisible());

        // The avatar's click takes its dot away and tells the kernel.
        KernelDriver::clearRequests();
        emit bar.findChild<CommonRoundHeader *>("myHead")->clicked();
        // The avatar's dot goes at once, without waiting for the kernel; the class-chart dot
        // further down goes only after the kernel's answer.
        QVERIFY(!pAvatarDot->isVisible());
        // Only the first request is compared, so the click may make others after it.
        QCOMPARE(KernelDriver::requestLog().first(),
            QStringLiteral("RequestAvatarHotSpotRemove(\"%1\")")
                .arg(UrlEntries::avatarHotSpotRemoveInfoUrl()));

        // The class-chart button asks the kernel to remove its dot, which it
        // does, and reports the click.
        KernelDriver::clearRequests();
        button(&bar, "classCharts")->click();
        QCOMPARE(KernelDriver::requestLog(),
            QStringList({QStringLiteral("RequestClassChartHotSpotRemove(\"%1\")")
                             .arg(UrlEntries::classChartHotSpotRemove()),
                QStringLiteral("ReportLeftBarEvent(10001, \"pc\")")}));
        QTRY_VERIFY(!pChartDot->isVisible());
        // Without its dot, the button only reports.
        KernelDriver::clearRequests();
        button(&bar, "classCharts")->click();
        QCOMPARE(KernelDriver::requestLog(),
            QStringList {QStringLiteral("ReportLeftBarEvent(10001, \"pc\")")});
    }

    void liveEntry()
    {
        FormLeftBar bar;
        bar.show();
        QSignalSpy spy(&bar, &FormLeftBar::tabSelectChanged);
        // Sets the remembered page to none, which the end of the session further down has to
        // replace with a real page.
        bar.userSwitchTab(FormMainTabNone);
        spy.clear();

        KernelDriver::startTgroupSession(kGroup);
        QCOMPARE(bar.liveGroup(), kGroup);
        QVERIFY(part(&bar, "LiveBoardcast")->isVisible());
        QVERIFY(bar.isLiveSelected());
        QCOMPARE(bar.findChild<UrlTgroupAvatarWidget *>("ItemFormHead")->avatarId(), kGroup);
        // The start of a session selects the live entry by itself and reports it just as a click
        // on the entry does.
        QCOMPARE(emitted(spy), QStringList {"6 clicked"});

        // The end of another group's session changes nothing.
        KernelDriver::endTgroupSession(kGroup + 1);
        bar.notifyCloseLive(kGroup + 1);
        QCOMPARE(bar.liveGroup(), kGroup);
        QVERIFY(spy.isEmpty());

        // Ending while selected returns to the remembered page, 4 for 1.
        bar.notifyCloseLive(kGroup);
        QCOMPARE(bar.liveGroup(), 0u);
        QVERIFY(part(&bar, "LiveBoardcast")->isHidden());
        QCOMPARE(bar.findChild<UrlTgroupAvatarWidget *>("ItemFormHead")->avatarId(), 0u);
        // The remembered page was 1, no page, so the bar falls back to 4, the conversation page,
        // and remembers that from now on.
        QCOMPARE(emitted(spy), QStringList {"4 set"});
        QCOMPARE(bar.rememberedPage(), FormMainTabConversation);

        // A session that ends while the discovery page is in front leaves it.
        KernelDriver::startTgroupSession(kGroup);
        // The new session had selected the live entry again. This click leaves it, so ending the
        // session only hides the entry and there is no page to return to.
        button(&bar, "foundPage")->click();
        spy.clear();
        KernelDriver::endTgroupSession(kGroup);
        QVERIFY(part(&bar, "LiveBoardcast")->isHidden());
        QVERIFY(spy.isEmpty());
        QCOMPARE(checkedButtons(&bar), QStringList {"foundPage"});
    }

    void theLivePanelsEndReachesTheBarAndThePage()
    {
        MainFormFixture main;
        ChatFrameManager *pManager = main.pContent->chatFrameManager();
        KernelDriver::startTgroupSession(kGroup);
        QCOMPARE(main.pContent->getCurrentTab(), FormMainTabLive);
        QStringList calls;
        // Only the names of the recorded calls matter here: the manager must have been asked for a
        // live panel, whatever other calls came with it.
        for (const ChatFrameCall &call : pManager->calls())
            calls << call.name;
        QVERIFY(calls.contains(QStringLiteral("livePanel")));
        FormLiveBoardcast *pLive = main.pContent->livePage();
        QCOMPARE(pLive->liveGroup(), kGroup);
        QVERIFY(pLive->livePanel());
        QCOMPARE(main.pContent->currentPage(), pLive);
        // The live page in the window, for a look at it.
        if (qEnvironmentVariableIsSet("ZEMBRA_GRAB_DIR")) {
            main.frame()->window()->resize(1180, 728);
            main.frame()->window()->show();
            QVERIFY(QTest::qWaitForWindowExposed(main.frame()->window()));
            // The panel gets its final size from layout events after the window is shown; grabbing
            // earlier could catch it at its old size.
            QTRY_COMPARE(pLive->livePanel()->size(), pLive->size());
            main.pWnd->client()->grab().save(
                qEnvironmentVariable("ZEMBRA_GRAB_DIR") + QStringLiteral("/livepage.png"));
        }

        // The user ends the session in the live panel.
        pManager->requestCloseLive(kGroup);
        QCOMPARE(pLive->liveGroup(), 0u);
        QVERIFY(!pLive->livePanel());
        QVERIFY(!pManager->isLivePanel(kGroup));
        QCOMPARE(main.pLeftBar->liveGroup(), 0u);
        QCOMPARE(main.pContent->getCurrentTab(), FormMainTabFoundpage);
    }

    void conversationSelectionStopsTheTray_data()
    {
        QTest::addColumn<QString>("action");
        // True where the action must empty the tray. Only a move to the conversation page does so;
        // the last two rows leave the unread entry in place.
        QTest::addColumn<bool>("stopped");
        QTest::addRow("conversation button") << "click" << true;
        QTest::addRow("badge") << "badge" << true;
        QTest::addRow("switch to conversations") << "switch 4" << true;
        QTest::addRow("switch to discovery") << "switch 3" << false;
        QTest::addRow("class-chart button") << "classCharts" << false;
    }

    void conversationSelectionStopsTheTray()
    {
        QFETCH(QString, action);
        QFETCH(bool, stopped);
        MainFormFixture main;
        SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, 20001, 1);
        // Makes sure that there is an entry to remove, or the rows that expect an empty tray would
        // pass without proving anything.
        QCOMPARE(MainFormFixture::trayEntries().size(), 1);
        if (action == QLatin1String("click"))
            button(main.pLeftBar, "conversation")->click();
        else if (action == QLatin1String("badge"))
            emit main.pLeftBar->findChild<PlatformLabelNormal *>("labelMsgNum")->clicked();
        else if (action == QLatin1String("classCharts"))
            button(main.pLeftBar, "classCharts")->click();
        else
            main.pLeftBar->userSwitchTab(FormMainTabType(action.mid(7).toInt()));
        // Checked without running the event loop, so a click on the conversation button has to
        // empty the tray at once, even while its tab signal is still held back for a double click.
        QCOMPARE(MainFormFixture::trayEntries().isEmpty(), stopped);
    }

    void settingsOpenTheMainMenu()
    {
        MainFormFixture main;
        // Opens the menu afresh on each call and reads the state from the entry's text colour. It
        // returns a string so that a wrong menu shows up in the failure message as a third result.
        auto checkAssistShown = [&]() {
            button(main.pLeftBar, "setting")->click();
            ArrowMenu *pMenu = ArrowMenu::findMenu(MainMenu::getInstance()->signedInMenuId());
            // Opened from the bar, the menu has no "open main panel".
            if (!pMenu || pMenu->itemWidget(MainMenu::EntryOpenMainPanel))
                return QStringLiteral("wrong menu");
            const QColor text = pMenu->itemWidget(MainMenu::EntryCheckAssist)
                                    ->textLabel()
                                    ->palette()
                                    .color(QPalette::WindowText);
            return text == QColor(187, 187, 187) ? QStringLiteral("disabled")
                                                 : QStringLiteral("enabled");
        };
        QCOMPARE(checkAssistShown(), QStringLiteral("enabled"));
        CommonNotify::getInstance()->broadcastNotify(
            NotifyParam::NotifyCheckAssistDisabled, {true});
        QCOMPARE(checkAssistShown(), QStringLiteral("disabled"));
        CommonNotify::getInstance()->broadcastNotify(
            NotifyParam::NotifyCheckAssistDisabled, {false});
        QCOMPARE(checkAssistShown(), QStringLiteral("enabled"));
        // In a group's live channel.
        kz::KernelChannelState channel;
        channel.bActive = true;
        // No broadcast is sent this time: the last one enabled the entry, so only the active
        // channel can disable it.
        KernelDriver::setTgroupChannel(kGroup, channel);
        QCOMPARE(checkAssistShown(), QStringLiteral("disabled"));
        // The menu does not belong to the fixture's scope, so it is removed here by its id.
        ArrowMenu::destroyMenu(MainMenu::getInstance()->signedInMenuId());
    }

    void liveEntryShowsItsSelection()
    {
        FormLeftBar bar;
        bar.show();
        KernelDriver::startTgroupSession(kGroup);
        QWidget *pLive = part(&bar, "LiveBoardcast");
        // The start of the session has already selected the entry, so this is the count for the
        // selected state.
        const int selected = highlightPixels(pLive);
        // The session goes on and the entry stays in the bar; only its selection ends, so the
        // second count must fall to 0.
        bar.userSwitchTab(FormMainTabFoundpage);
        const int deselected = highlightPixels(pLive);
        QVERIFY2(selected > 200, qPrintable(QString::number(selected)));
        QCOMPARE(deselected, 0);
    }

    void checkAssistFlag()
    {
        FormLeftBar bar;
        QVERIFY(bar.checkAssistEnabled());
        CommonNotify::getInstance()->broadcastNotify(
            NotifyParam::NotifyCheckAssistDisabled, {true});
        QVERIFY(!bar.checkAssistEnabled());
        CommonNotify::getInstance()->broadcastNotify(
            NotifyParam::NotifyCheckAssistDisabled, {false});
        QVERIFY(bar.checkAssistEnabled());
        // Other broadcasts leave it.
        CommonNotify::getInstance()->broadcastNotify(NotifyParam::NotifyShowMainWindow, {true});
        QVERIFY(bar.checkAssistEnabled());
        // In a group's live channel the entry is disabled too.
        QVERIFY(loadKernel(true));
        QVERIFY(!bar.checkAssistEnabled());
    }

    void appStoreEdition()
    {
        // Loaded before the bar is built, since the bar is expected to come up without the
        // discovery and class-chart buttons.
        QVERIFY(Settings::instance()->loadJson(R"({"appStore": true})"));
        FormLeftBar bar;
        bar.show();
        QVERIFY(part(&bar, "foundPage")->isHidden());
        QVERIFY(part(&bar, "classChartwidget")->isHidden());
        QSignalSpy spy(&bar, &FormLeftBar::tabSelectChanged);
        emit bar.findChild<CommonRoundHeader *>("myHead")->clicked();
        bar.userSwitchTab(FormMainTabSelfcenter);
        // Covers both attempts above: neither the avatar's click nor the programmatic switch may
        // select the own centre in this edition.
        QVERIFY(spy.isEmpty());
        // The avatar does nothing here, so it must not show a cursor that suggests a click.
        QCOMPARE(bar.findChild<QWidget *>("myHead")->cursor().shape(), Qt::ArrowCursor);
    }

    void grabWithBadgeAndDots()
    {
        FormLeftBar bar;
        bar.resize(68, 658);
        bar.show();
        bar.userSwitchTab(FormMainTabConversation);
        bar.onNotifyUpdateAllUnreadMsgNum(12);
        KernelDriver::fire<IMessageAvatarShowHotSpotObserver>(
            [](IMessageAvatarShowHotSpotObserver *p) { p->OnAvatarHotSpotShow(true); });
        KernelDriver::fire<IMessageClassChartShowHotSpotObserver>(
            [](IMessageClassChartShowHotSpotObserver *p) { p->OnClassChartHotSpotShow(true); });
        KernelDriver::startTgroupSession(kGroup);
        // The session start had selected the live entry. Switching back gives a picture with the
        // conversation button checked and the live entry present but not selected.
        bar.userSwitchTab(FormMainTabConversation);
        const QImage image = bar.grab().toImage();
        if (qEnvironmentVariableIsSet("ZEMBRA_GRAB_DIR"))
            image.save(qEnvironmentVariable("ZEMBRA_GRAB_DIR") + QStringLiteral("/leftbar.png"));
        // The badge's red lies over the conversation button's top right.
        const QRect badge(
            part(&bar, "FormMsgNum")->mapTo(&bar, QPoint()), part(&bar, "FormMsgNum")->size());
        // The badge's rectangle was mapped to the bar's coordinates, so only that part of the
        // picture is searched. QRect's right() and bottom() are the last pixels inside, hence the
        // <= in the loops: a badge 25 wide covers left to left + 24.
        int red = 0;
        for (int y = badge.top(); y <= badge.bottom(); ++y)
            for (int x = badge.left(); x <= badge.right(); ++x)
                if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 120)
                    ++red;
        // White digits do not count as red, since their green is far above 120, so the limit is
        // well below the area of the badge. The count is printed when the check fails.
        QVERIFY2(red > 60, qPrintable(QString::number(red)));
    }
};

ZEMBRA_WEB_TEST_MAIN(tst_FormLeftBar)
#include "tst_formleftbar.moc"
