// The content area: the chat-frame manager made before the pages, the pages
// in their stack, tab switching with its reloads, the cover-page jumps, chat
// showing with group entry, the outside jump with its card, and the
// incoming-message order (chat-frame library first, conversation page
// second). What the web pages load is read from their web views and from the
// loopback server that serves their start pages.

#include <QSignalSpy>
#include <QStackedLayout>
#include <QtTest>

#include "chatframe/chatframemanager.h"
#include "common/utilurl.h"
#include "conversation/conversationitem.h"
#include "conversation/conversationwebcontainer.h"
#include "conversation/formconversation.h"
#include "conversation/formconversationitemlist.h"
#include "conversation/formcourselist.h"
#include "conversation/formmessagelist.h"
#include "features/autologin.h"
#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "shell/entertgrouplogic.h"
#include "shell/formclasscharts.h"
#include "shell/formcontentbottom.h"
#include "shell/formfoundpage.h"
#include "shell/formjumpbrowser.h"
#include "shell/formliveboardcast.h"
#include "shell/formselfcenter.h"
#include "support/testhttpserver.h"
#include "support/webtestmain.h"
#include "toolkit/commontreeview.h"
#include "webview/webviewpc.h"
#include "webview/zbwebcombinationwidget.h"

using kz::KernelDriver;

// Each test builds a Content, which holds a window with a real content area, then selects tabs,
// asks for jumps or feeds in kernel messages. The outcome is read from the page in front, the
// addresses the web views were asked for, the chat-frame manager's call log and the server's
// request log. These logs add up over time, so tests clear them just before the step they measure.
// init() sets up the kernel data and settings first, because the pages read them once a Content
// exists.
Q_DECLARE_METATYPE(FormMainTabType)

namespace {

// loadKernel() repeats these three ids as plain numbers in its JSON, so a change here has to be
// made there too.
constexpr unsigned kBuddy = 20001;
constexpr unsigned kMember = 30001; // a group the user belongs to
constexpr unsigned kVisitor = 30002; // a group entered through its channel
const FormMainTabType kAllTabs[] = {FormMainTabSelfcenter, FormMainTabFoundpage,
    FormMainTabConversation, FormMainTabClasscharts, FormMainTabLive};
// The pages whose web view fills the page.
const FormMainTabType kWebTabs[] = {FormMainTabFoundpage, FormMainTabClasscharts};
// A cover page that loads nothing from the network.
const char kCoverUrl[] = "about:blank";
// The own-centre page's start page, on the test's server.
const char kStartPath[] = "/me/0";
// The discovery and class-charts pages' homes, on the test's server.
const char kDiscoverPath[] = "/discover";
const char kSchedulePath[] = "/schedule";

// The visited group differs from the user's own group only by its "available": false. On failure
// the driver's error text goes to the log, since the caller's QVERIFY would only show that the
// result was false.
bool loadKernel(const QString &strClientPages)
{
    const QString json = QStringLiteral(R"({"self": {"id": 10001, "name": "me"},
        "buddies": [{"id": 20001, "nick": "Wang"}],
        "groups": [{"id": 30001, "name": "Maths"},
                   {"id": 30002, "name": "Physics", "available": false}],
        "clientPages": ["%1"]})")
                             .arg(strClientPages);
    QString strError;
    if (KernelDriver::loadJson(json.toUtf8(), &strError))
        return true;
    qWarning() << strError;
    return false;
}

// The content area as the main window holds it; its page switches come back
// to it as the left bar would send them.
struct Content
{
    Content()
    {
        window.resize(800, 600);
        // The window is the parent and deletes the content area, so the raw pointer is valid for
        // as long as the Content lives.
        pContent = new FormContentBottom(&window);
        pContent->resize(800, 600);
        // The content area is also the connection's context, so the connection ends with it. The
        // lambda keeps this, so a Content must not be copied or moved after it is built.
        QObject::connect(pContent, &FormContentBottom::userSwitchTab, pContent,
            [this](FormMainTabType tab) { pContent->tabSelectChanged(tab, false); });
        // Calls logged while the pages were being built are dropped, so a test starts from an
        // empty log.
        clearCalls();
    }

    // Gives null for FormMainTabNone, which has no page; tabSelection() therefore names the page
    // it expects in a column of its own.
    QWidget *page(FormMainTabType tab) const
    {
        switch (tab) {
        case FormMainTabConversation:
            return pContent->conversationPage();
        case FormMainTabSelfcenter:
            return pContent->selfcenterPage();
        case FormMainTabFoundpage:
            return pContent->foundPage();
        case FormMainTabClasscharts:
            return pContent->classchartsPage();
        case FormMainTabLive:
            return pContent->livePage();
        default:
            return nullptr;
        }
    }

    void clearCalls() { pContent->chatFrameManager()->clearCalls(); }

    // The web view of the discovery or class-charts page.
    ZBWebCombinationWidget *web(FormMainTabType tab) const
    {
        if (tab == FormMainTabFoundpage)
            return pContent->foundPage()->webView();
        if (tab == FormMainTabClasscharts)
            return pContent->classchartsPage()->webView();
        return nullptr;
    }

    // The address the web view of that page was last asked to load; empty
    // while it has loaded nothing.
    QUrl requested(FormMainTabType tab) const
    {
        // A tab without such a web view and a widget without a WebviewPC child both end as an
        // empty QUrl, so loops over several tabs can compare the result without a check of their
        // own. Tests compare this address at once, whereas selfcenterUrl() is polled when a load
        // is expected.
        ZBWebCombinationWidget *pWeb = web(tab);
        WebviewPC *pView = pWeb ? pWeb->findChild<WebviewPC *>() : nullptr;
        return pView ? pView->page()->requestedUrl() : QUrl();
    }

    // The address the own-centre page's web view shows or loads; empty while
    // it has loaded nothing.
    QString selfcenterUrl() const
    {
        auto *pView = pContent->selfcenterPage()->webView()->findChild<WebviewPC *>();
        return pView ? pView->url().toString() : QString();
    }

    FormConversation *conversations() const { return pContent->conversationPage(); }
    FormConversationItemList *messages() const { return conversations()->messageList()->list(); }
    FormConversationItemList *courses() const { return conversations()->courseList()->list(); }

    QWidget window;
    FormContentBottom *pContent = nullptr;
};

// Keeps the names in call order and drops the arguments, which is enough to test both what was
// called and what came first.
QStringList chatFrameCalls(ChatFrameManager *pManager)
{
    QStringList names;
    for (const ChatFrameCall &call : pManager->calls())
        names << call.name;
    return names;
}

// Gives 0 when nothing is selected; none of the ids used here is 0, so the two cases cannot be
// confused.
unsigned selectedId(FormConversationItemList *pList)
{
    ConversationItem *pItem = pList->getSelectedItem();
    return pItem ? pItem->getId() : 0;
}

} // namespace

class tst_FormContentBottom : public QObject
{
    Q_OBJECT

    // The start page of the own-centre page, and the addresses that may load
    // in a web view, stay on loopback.
    TestHttpServer m_server;

    QString local(const QString &path) const { return m_server.url(path); }
    // Counts since the last clearRequests(), so a test that wants to see a reload has to clear the
    // log after the first load.
    int startPageLoads() const { return m_server.requestsFor(kStartPath).size(); }
    // Meant for the two tabs in kWebTabs only: whatever is not the discovery tab gets the schedule
    // address.
    QString home(FormMainTabType tab) const
    {
        return local(QLatin1String(tab == FormMainTabFoundpage ? kDiscoverPath : kSchedulePath));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_server.setPage(kStartPath, "<html><body>me</body></html>");
        m_server.setPage(kDiscoverPath, "<html><body>discover</body></html>");
        m_server.setPage(kSchedulePath, "<html><body>schedule</body></html>");
    }

    void init()
    {
        KernelDriver::reset();
        KernelDriver::setAutoRespond(false);
        Settings::instance()->resetToDefaults();
        // The four values go in with a single arg() call, which fills all places in one pass. That
        // keeps the %1 inside "/me/%1" and "/group/%1" intact for the id that is filled in later,
        // as in "/group/30002". With chained arg() calls, the second value would land in the %1
        // brought in by the first.
        const QString urls = QStringLiteral(R"({"urls": {"selfCenter": "%1", "groupHome": "%2",
            "centerHome": "%3", "scheduleWin": "%4"}})")
                                 .arg(local("/me/%1"), local("/group/%1"),
                                     home(FormMainTabFoundpage), home(FormMainTabClasscharts));
        QVERIFY(Settings::instance()->loadJson(urls.toUtf8()));
        Util::URL::clearRecord();
        AutoLogin::clearRecord();
        // The prefix given here is what makes "/course/7" a client page in
        // outsideJumpShowsTheCard().
        QVERIFY(loadKernel(local("/course/")));
        // Requests from the pages of the test before are dropped, because the server is shared by
        // all tests.
        m_server.clearRequests();
    }

    void pagesInTheirStack()
    {
        QCOMPARE(FormContentBottom::getInstance(), nullptr);
        QCOMPARE(ChatFrameManager::getInstance(), nullptr);
        {
            // The inner block ends the Content's life before the last two checks, which expect
            // both getInstance() functions to give null again.
            Content content;
            FormContentBottom *pContent = content.pContent;
            QCOMPARE(FormContentBottom::getInstance(), pContent);
            QCOMPARE(ChatFrameManager::getInstance(), pContent->chatFrameManager());
            QCOMPARE(pContent->chatFrameManager()->parent(), pContent);
            // The discovery tab is current from the start, before anything has been selected.
            QCOMPARE(pContent->getCurrentTab(), FormMainTabFoundpage);
            QVERIFY(pContent->enterTgroupLogic());
            QCOMPARE(pContent->enterTgroupLogic()->parent(), pContent);

            auto *pStack = qobject_cast<QStackedLayout *>(
                pContent->findChild<QWidget *>(QStringLiteral("contentArea"))->layout());
            QVERIFY(pStack);
            QCOMPARE(pStack->count(), 5);
            const FormMainTabType order[] = {FormMainTabConversation, FormMainTabFoundpage,
                FormMainTabSelfcenter, FormMainTabLive, FormMainTabClasscharts};
            // The position in the stack is fixed and differs from the order in kAllTabs:
            // conversations are at 0 and class charts at 4.
            for (int i = 0; i < 5; ++i)
                QCOMPARE(pStack->widget(i), content.page(order[i]));
            // The conversation page had the manager when it was made: it built
            // its lists.
            QVERIFY(content.conversations()->courseList());
            QVERIFY(content.conversations()->messageList());
        }
        QCOMPARE(FormContentBottom::getInstance(), nullptr);
        QCOMPARE(ChatFrameManager::getInstance(), nullptr);
    }

    void noClassChartsInTheAppStoreEdition()
    {
        // Has to come before the Content, since whether there is a class-charts page is settled by
        // the time the content area is built.
        QVERIFY(Settings::instance()->loadJson(R"({"appStore": true})"));
        Content content;
        QVERIFY(!content.pContent->classchartsPage());
        content.pContent->tabSelectChanged(FormMainTabConversation, true);
        content.pContent->tabSelectChanged(FormMainTabClasscharts, true);
        // Nothing is raised for it: the page before stays in front.
        QCOMPARE(content.pContent->currentPage(), content.pContent->conversationPage());
        // The selected tab and the page in front can differ: the tab is recorded even though no
        // page was raised for it.
        QCOMPARE(content.pContent->getCurrentTab(), FormMainTabClasscharts);
    }

    // The two columns differ in the last row alone, where FormMainTabNone leaves the conversation
    // page, selected beforehand, in front.
    void tabSelection_data()
    {
        QTest::addColumn<FormMainTabType>("tab");
        QTest::addColumn<FormMainTabType>("shown");
        QTest::addRow("own centre") << FormMainTabSelfcenter << FormMainTabSelfcenter;
        QTest::addRow("discovery") << FormMainTabFoundpage << FormMainTabFoundpage;
        QTest::addRow("conversations") << FormMainTabConversation << FormMainTabConversation;
        QTest::addRow("class charts") << FormMainTabClasscharts << FormMainTabClasscharts;
        QTest::addRow("live") << FormMainTabLive << FormMainTabLive;
        QTest::addRow("no page") << FormMainTabNone << FormMainTabConversation;
    }

    void tabSelection()
    {
        QFETCH(FormMainTabType, tab);
        QFETCH(FormMainTabType, shown);
        Content content;
        // Gives every row the same page to start from, which is also the page the row without a
        // page of its own must keep.
        content.pContent->tabSelectChanged(FormMainTabConversation, true);
        content.clearCalls();
        content.pContent->tabSelectChanged(tab, true);
        QCOMPARE(content.pContent->getCurrentTab(), tab);
        QCOMPARE(content.pContent->currentPage(), content.page(shown));
        // Every page hears every selection: the web pages load their homes
        // when selected, the class charts keep their top bar current only
        // while they are.
        QCOMPARE(content.conversations()->currentMainTab(), int(tab));
        // The start page is fetched through the server, so its request is waited for. For the
        // other tabs the own-centre page must not have loaded anything yet.
        if (tab == FormMainTabSelfcenter)
            QTRY_COMPARE(startPageLoads(), 1);
        else
            QCOMPARE(content.selfcenterUrl(), QString());
        // For the discovery row, for example, the discovery view was asked for its home and the
        // class-charts view still has an empty address; for the live row both are empty.
        for (FormMainTabType each : kWebTabs)
            QCOMPARE(content.requested(each), each == tab ? QUrl(home(each)) : QUrl());
        QCOMPARE(content.pContent->classchartsPage()->refreshTimer()->isActive(),
            tab == FormMainTabClasscharts);
        // Only the live page asks for the live panel.
        QCOMPARE(chatFrameCalls(content.pContent->chatFrameManager()),
            tab == FormMainTabLive ? QStringList {QStringLiteral("livePanel")} : QStringList());
    }

    // A restart needs three things: the tab is already in front, reload is true, and the page has
    // something to restart. The live page lacks the third, so its row has reload true and restarts
    // false.
    void switchingReloadsThePageInFront_data()
    {
        QTest::addColumn<FormMainTabType>("before");
        QTest::addColumn<FormMainTabType>("tab");
        QTest::addColumn<bool>("reload");
        QTest::addColumn<bool>("restarts");
        QTest::addRow("own centre again")
            << FormMainTabSelfcenter << FormMainTabSelfcenter << true << true;
        QTest::addRow("discovery again")
            << FormMainTabFoundpage << FormMainTabFoundpage << true << true;
        QTest::addRow("conversations again")
            << FormMainTabConversation << FormMainTabConversation << true << true;
        QTest::addRow("class charts again")
            << FormMainTabClasscharts << FormMainTabClasscharts << true << true;
        QTest::addRow("live again") << FormMainTabLive << FormMainTabLive << true << false;
        QTest::addRow("discovery again, no reload")
            << FormMainTabFoundpage << FormMainTabFoundpage << false << false;
        QTest::addRow("conversations again, no reload")
            << FormMainTabConversation << FormMainTabConversation << false << false;
        // The tab changes here, so even with reload true the discovery page keeps the address it
        // was given before.
        QTest::addRow("another page")
            << FormMainTabConversation << FormMainTabFoundpage << true << false;
    }

    void switchingReloadsThePageInFront()
    {
        QFETCH(FormMainTabType, before);
        QFETCH(FormMainTabType, tab);
        QFETCH(bool, reload);
        QFETCH(bool, restarts);
        Content content;
        // The conversation page shows a group's web space, the discovery and
        // class-charts pages another address; a restart takes them away.
        content.conversations()->jumpToCoverPage(QLatin1String(kCoverUrl));
        // The spy has to be in place before switchToTab(), which may start the load it waits for.
        QSignalSpy selfcenterLoaded(
            content.pContent->selfcenterPage()->webView(), &ZBWebCombinationWidget::loadFinished);
        content.pContent->switchToTab(before, false);
        if (before == FormMainTabSelfcenter) {
            // The first selection loads the start page; the restart waits for it.
            QVERIFY(selfcenterLoaded.wait(20000));
            QCOMPARE(startPageLoads(), 1);
            // Leaves the count at 0, so that the 1 expected further down can only come from the
            // restart.
            m_server.clearRequests();
        }
        // Comes after the first switch, because selecting a web page loads its home. In the row
        // "discovery again" the view goes from its home to the blank page here and back to its
        // home by the restart; without reload it stays blank.
        content.pContent->foundPage()->loadUrl(QLatin1String(kCoverUrl));
        content.pContent->classchartsPage()->loadUrl(QLatin1String(kCoverUrl));
        content.clearCalls();
        content.pContent->switchToTab(tab, reload);
        QCOMPARE(content.pContent->currentPage(), content.page(tab));
        if (tab == FormMainTabSelfcenter && restarts)
            QTRY_COMPARE(startPageLoads(), 1);
        // All pages are checked, not just the selected one, so a restart that reached a page in
        // the background would show up.
        for (FormMainTabType each : kAllTabs) {
            const bool bRestarted = restarts && each == tab;
            if (content.web(each)) {
                QCOMPARE(content.requested(each),
                    QUrl(bRestarted ? home(each) : QLatin1String(kCoverUrl)));
            } else if (each != FormMainTabConversation) {
                // Above: the own-centre page loads its start page again; the
                // live page has nothing to restart.
            } else if (bRestarted) {
                // The cover may go a little after the switch returns, so this is polled; where no
                // restart is due, the cover must simply still be there.
                QTRY_VERIFY(!content.conversations()->coverPage());
            } else {
                QVERIFY(content.conversations()->coverPage());
            }
        }
    }

    // The live page has no web view to take the address, so its row expects the jump to end on the
    // conversation page.
    void coverPageGoesToThePageInFront_data()
    {
        QTest::addColumn<FormMainTabType>("front");
        QTest::addColumn<FormMainTabType>("target");
        QTest::addRow("own centre") << FormMainTabSelfcenter << FormMainTabSelfcenter;
        QTest::addRow("discovery") << FormMainTabFoundpage << FormMainTabFoundpage;
        QTest::addRow("conversations") << FormMainTabConversation << FormMainTabConversation;
        QTest::addRow("class charts") << FormMainTabClasscharts << FormMainTabClasscharts;
        QTest::addRow("live, through the conversations")
            << FormMainTabLive << FormMainTabConversation;
    }

    void coverPageGoesToThePageInFront()
    {
        QFETCH(FormMainTabType, front);
        QFETCH(FormMainTabType, target);
        Content content;
        content.pContent->tabSelectChanged(front, true);
        // The spy is made after the first selection, so it counts only the switch caused by the
        // jump: none when the page in front takes the address, one when the live page hands it on.
        content.clearCalls();
        QSignalSpy switches(content.pContent, &FormContentBottom::userSwitchTab);
        content.pContent->jumpToCoverPage(QLatin1String(kCoverUrl));
        QCOMPARE(content.pContent->currentPage(), content.page(target));
        QCOMPARE(switches.count(), front == target ? 0 : 1);
        // Compares two truth values, so each pass checks both that the target took the blank page
        // and that the other page did not. A page that was selected but is not the target may
        // still hold its home address.
        for (FormMainTabType each : kWebTabs)
            QCOMPARE(content.requested(each) == QUrl(kCoverUrl), each == target);
        QCOMPARE(
            content.conversations()->coverPage() != nullptr, target == FormMainTabConversation);
        if (target == FormMainTabSelfcenter)
            QTRY_COMPARE(content.selfcenterUrl(), QString::fromLatin1(kCoverUrl));
        else
            QCOMPARE(content.selfcenterUrl(), QString());
    }

    void reloadCoverPage_data()
    {
        QTest::addColumn<FormMainTabType>("tab");
        QTest::addRow("own centre") << FormMainTabSelfcenter;
        QTest::addRow("discovery") << FormMainTabFoundpage;
        QTest::addRow("conversations") << FormMainTabConversation;
        QTest::addRow("class charts") << FormMainTabClasscharts;
        QTest::addRow("live") << FormMainTabLive;
    }

    // Brings all four web views to a finished load, reloads the cover page of one tab, and checks
    // that this one alone started loading again.
    void reloadCoverPage()
    {
        QFETCH(FormMainTabType, tab);
        Content content;
        // The own-centre page has its start page loaded.
        ZBWebCombinationWidget *pSelfcenter = content.pContent->selfcenterPage()->webView();
        QSignalSpy selfcenterLoaded(pSelfcenter, &ZBWebCombinationWidget::loadFinished);
        // The selection goes straight to the page, not through the content area, whose current tab
        // stays as it was. The tab to reload is handed over as an argument below.
        content.pContent->selfcenterPage()->tabSelectChanged(FormMainTabSelfcenter, false);
        QVERIFY(selfcenterLoaded.wait(20000));
        m_server.clearRequests();
        // Must come before the list of views, because the conversation page has no cover, and so
        // no web view for it, until this jump.
        content.conversations()->jumpToCoverPage(QLatin1String(kCoverUrl));
        // The other web views of the area: the conversation page's cover, the
        // discovery page's, the class charts'.
        const QList<QPair<FormMainTabType, ZBWebCombinationWidget *>> views {
            {FormMainTabConversation, content.conversations()->coverPage()->webView()},
            {FormMainTabFoundpage, content.web(FormMainTabFoundpage)},
            {FormMainTabClasscharts, content.web(FormMainTabClasscharts)}};
        // A QSignalSpy is a QObject and can be neither copied nor moved, so the vectors hold
        // pointers. These spies are attached before the event loop runs again, so the ends of the
        // first loads are not missed.
        std::vector<std::unique_ptr<QSignalSpy>> loaded;
        for (const auto &view : views)
            loaded.push_back(
                std::make_unique<QSignalSpy>(view.second, &ZBWebCombinationWidget::loadFinished));
        content.pContent->foundPage()->loadHome();
        content.pContent->classchartsPage()->loadHome();
        // Reloaded only once the first load is through.
        std::vector<std::unique_ptr<QSignalSpy>> loads;
        for (int i = 0; i < views.size(); ++i) {
            // The loadStarted spy is attached only after the view's first load has ended, so
            // whatever it records belongs to the reload.
            QTRY_VERIFY_WITH_TIMEOUT(!loaded.at(i)->isEmpty(), 20000);
            loads.push_back(std::make_unique<QSignalSpy>(
                views.at(i).second, &ZBWebCombinationWidget::loadStarted));
        }
        // The window is never shown in this test, so isVisible() would be false throughout;
        // isVisibleTo() asks whether the cover would be seen if the conversation page were.
        QTRY_VERIFY(content.conversations()->coverPage()->isVisibleTo(content.conversations()));
        content.pContent->reloadCoverPage(tab);
        // Waiting for the expected load first gives the event loop time to run before the next
        // loop checks all views, including those that must have stayed still. For the own-centre
        // and live rows this loop waits for nothing.
        for (int i = 0; i < views.size(); ++i) {
            if (views.at(i).first == tab)
                QTRY_VERIFY(!loads.at(i)->isEmpty());
        }
        for (int i = 0; i < views.size(); ++i)
            QCOMPARE(loads.at(i)->isEmpty(), views.at(i).first != tab);
        // The own-centre page is not in the list of views, so its reload is read from the server's
        // log, which was cleared after its first load.
        if (tab == FormMainTabSelfcenter)
            QTRY_COMPARE(startPageLoads(), 1);
        else
            QCOMPARE(startPageLoads(), 0);
    }

    // The type travels as an int and is cast back in the test, as only the tab type is declared as
    // a metatype here. A filled "loaded" column means that the group's home page takes the place
    // of the chat.
    void showChat_data()
    {
        QTest::addColumn<FormMainTabType>("front");
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("id");
        QTest::addColumn<bool>("livePanel");
        QTest::addColumn<FormMainTabType>("after");
        QTest::addColumn<QString>("loaded"); // the group home in front; empty: the chat

        // Built from the same "/group/%1" pattern as the settings, which gives "/group/30002" for
        // the visited group.
        const QString home = local(QStringLiteral("/group/%1").arg(kVisitor));
        QTest::addRow("a buddy's chat") << FormMainTabFoundpage << int(ChatFrameBuddy) << kBuddy
                                        << false << FormMainTabConversation << QString();
        QTest::addRow("a member's group") << FormMainTabFoundpage << int(ChatFrameTgroup) << kMember
                                          << false << FormMainTabConversation << QString();
        QTest::addRow("a visited group on the discovery page")
            << FormMainTabFoundpage << int(ChatFrameTgroup) << kVisitor << false
            << FormMainTabFoundpage << home;
        QTest::addRow("a visited group with its live panel")
            << FormMainTabFoundpage << int(ChatFrameTgroup) << kVisitor << true << FormMainTabLive
            << home;
        QTest::addRow("a visited group on the own-centre page")
            << FormMainTabSelfcenter << int(ChatFrameTgroup) << kVisitor << false
            << FormMainTabSelfcenter << home;
    }

    void showChat()
    {
        QFETCH(FormMainTabType, front);
        QFETCH(int, type);
        QFETCH(uint, id);
        QFETCH(bool, livePanel);
        QFETCH(FormMainTabType, after);
        QFETCH(QString, loaded);
        Content content;
        // The panel is opened ahead of the selection, so that the group already has one when
        // showChatForm() looks at it. The log is cleared afterwards, so this call does not count.
        if (livePanel)
            content.pContent->chatFrameManager()->openLivePanel(content.pContent->livePage(), id);
        content.pContent->tabSelectChanged(front, true);
        content.clearCalls();
        // Forgets what the selection asked of the kernel, so a join request found at the end was
        // sent by showChatForm().
        KernelDriver::clearRequests();

        content.pContent->showChatForm(ChatFrameType(type), id);
        // In the live panel row this is the live tab, although the group's home is still loaded by
        // the page that was in front before, which is why the address is read with front and not
        // with after.
        QCOMPARE(content.pContent->getCurrentTab(), after);
        const bool bTakenOver = !loaded.isEmpty();
        if (bTakenOver && front == FormMainTabSelfcenter) {
            QTRY_COMPARE(content.selfcenterUrl(), loaded);
        } else if (bTakenOver) {
            QCOMPARE(content.requested(front), QUrl(loaded));
        } else {
            // Groups are listed with the courses and buddies with the messages, so the type
            // decides which list must have the chat selected.
            FormConversationItemList *pList
                = type == ChatFrameTgroup ? content.courses() : content.messages();
            QCOMPARE(selectedId(pList), id);
        }
        // Only the visited group is joined through its channel; the user's own group and a buddy's
        // chat must send no such request.
        QCOMPARE(KernelDriver::requestNames().contains(QStringLiteral("RequestJoinTgroupChannel")),
            bTakenOver);
    }

    void visitedGroupOnTheConversationSideShowsItsHome()
    {
        // From the conversation page, or from the live page that has no web
        // view, the group's home page covers the conversation page.
        for (FormMainTabType front : {FormMainTabConversation, FormMainTabLive}) {
            // A new Content for each round, so a cover page left by the first round cannot satisfy
            // the check of the second.
            Content content;
            content.pContent->tabSelectChanged(front, true);
            content.pContent->showChatForm(ChatFrameTgroup, kVisitor);
            QCOMPARE(content.pContent->getCurrentTab(), FormMainTabConversation);
            QVERIFY(content.conversations()->coverPage());
        }
    }

    void outsideJumpShowsTheCard()
    {
        Content content;
        // The window has to be shown here, because the card's isVisible() is true only if all its
        // parents are visible too.
        content.window.show();
        KernelDriver::setAccessToken(QByteArrayLiteral("tok"));
        QSignalSpy switches(content.pContent, &FormContentBottom::userSwitchTab);

        // A client page loads in the page the jump selects, without the card.
        const QString client = local("/course/7");
        content.pContent->openJumpUrl(client, true, FormMainTabSelfcenter);
        // The discovery tab is current at the start, so a jump to the own-centre tab takes exactly
        // one switch.
        QCOMPARE(switches.count(), 1);
        QCOMPARE(content.pContent->getCurrentTab(), FormMainTabSelfcenter);
        QTRY_COMPARE(content.selfcenterUrl(), client);
        QVERIFY(!content.pContent->jumpBrowser());
        QVERIFY(Util::URL::openedUrls().isEmpty());

        // Any other address goes outside while the card shows, centred.
        const QString own = QStringLiteral("https://www.zembra.com/help");
        content.pContent->openJumpUrl(own, true, FormMainTabFoundpage);
        FormJumpBrowser *pCard = content.pContent->jumpBrowser();
        QVERIFY(pCard);
        QVERIFY(pCard->isVisible());
        QCOMPARE(pCard->parentWidget(), content.pContent->findChild<QWidget *>("contentArea"));
        // For an area of 800 by 600 and a card of 170 by 170 this is (315, 215). After the resize
        // to 600 by 400 below it is (215, 115).
        QCOMPARE(pCard->pos(), QPoint((800 - 170) / 2, (600 - 170) / 2));
        // Comparing the whole list also shows that the address was opened just once.
        // Percent-encoding turns each ':' into %3A and each '/' into %2F, so the address travels
        // as a single query value.
        QCOMPARE(Util::URL::openedUrls(),
            QStringList {QStringLiteral("https://passport.zembra.com/web/verify?token=tok&url=")
                + QString::fromLatin1(QUrl::toPercentEncoding(own))});

        // A foreign address never gets the token; the same card shows again.
        content.pContent->openJumpUrl(
            QStringLiteral("https://example.org/"), true, FormMainTabFoundpage);
        QCOMPARE(content.pContent->jumpBrowser(), pCard);
        QCOMPARE(Util::URL::openedUrls().last(), QStringLiteral("https://example.org/"));

        // The card stays in the middle when the area is resized.
        content.pContent->resize(600, 400);
        QCOMPARE(pCard->pos(), QPoint((600 - 170) / 2, (400 - 170) / 2));
    }

    void searchEndsOnTheDiscoveryPage()
    {
        Content content;
        content.pContent->tabSelectChanged(FormMainTabConversation, true);
        content.pContent->searchByNetwork(
            QStringLiteral("abc"), QStringLiteral("course"), QStringLiteral("x=1"), QString());
        QCOMPARE(content.pContent->getCurrentTab(), FormMainTabFoundpage);
        // The second argument becomes part of the path, the first the keyword, and the third is
        // appended to the query as it is.
        QCOMPARE(content.requested(FormMainTabFoundpage),
            QUrl(home(FormMainTabFoundpage) + QStringLiteral("/search/course/?keyword=abc&x=1")));
    }

    void messagesReachTheChatFrameLibraryFirst()
    {
        Content content;
        ChatFrameManager *pManager = content.pContent->chatFrameManager();
        QStringList seenByTheList;
        // The list's signal comes while the page is handling the message, and the lambda copies
        // the call log at that moment. The copy already holds onRemoteMessage only if the library
        // was told first; the other way round it would be empty.
        connect(content.messages(), &FormConversationItemList::notifyUpdateAllUnreadMsgNum, this,
            [&](uint) { seenByTheList = chatFrameCalls(pManager); });

        kz::KernelMessageSpec spec;
        spec.uSenderId = kBuddy;
        spec.strText = QStringLiteral("hello");
        IChatMsg *pMsg = KernelDriver::receiveBuddyMessage(spec);
        emit content.pContent->onRemoteMessage(ChatFrameBuddy, kBuddy, pMsg);
        QCOMPARE(seenByTheList, QStringList {QStringLiteral("onRemoteMessage")});
        // The log keeps the message as a number made from its address, so this checks that the
        // very same message object was passed on.
        QCOMPARE(pManager->calls().first().args,
            QVariantList({unsigned(ChatFrameBuddy), kBuddy, qulonglong(quintptr(pMsg))}));
        QCOMPARE(content.pContent->getUnreadMsgNum(ChatFrameBuddy, kBuddy), 1u);
    }

    void sendAcknowledgementReachesThePage()
    {
        Content content;
        kz::KernelMessageSpec spec;
        spec.uSenderId = kBuddy;
        spec.uObjectId = kMember;
        IChatMsg *pMsg = KernelDriver::receiveTgroupMessage(spec);
        emit content.pContent->onRemoteMessage(ChatFrameTgroup, kMember, pMsg);
        // Makes sure there is something to acknowledge; without it, the 0 at the end would prove
        // nothing.
        QCOMPARE(content.pContent->getUnreadMsgNum(ChatFrameTgroup, kMember), 1u);
        // The signal's int arrives as the page's uint; the course list takes
        // the group's acknowledgement as read.
        emit content.pContent->onSendMessage(ChatFrameTgroup, 0, kMember, 77);
        QCOMPARE(content.pContent->getUnreadMsgNum(ChatFrameTgroup, kMember), 0u);
    }

    void liveEndsAndFeatureNotificationsArePassedOn()
    {
        QWidget form;
        // Made before the Content and therefore destroyed after it, so the content area never
        // outlives the object whose notifications it passes on.
        Uifeatures features(&form);
        Content content;
        ChatFrameManager *pManager = content.pContent->chatFrameManager();
        FormLiveBoardcast *pLive = content.pContent->livePage();
        KernelDriver::startTgroupSession(kVisitor);
        QCOMPARE(pLive->liveGroup(), kVisitor);
        // Starting the session may have logged calls of its own; clearing them lets the check
        // below expect closeLivePanel and nothing else.
        content.clearCalls();
        // The user ends the session in the live panel: the page lets it go.
        pManager->requestCloseLive(kVisitor);
        QCOMPARE(pLive->liveGroup(), 0u);
        QCOMPARE(chatFrameCalls(pManager), QStringList {QStringLiteral("closeLivePanel")});

        features.sendWebNotify(uifeatures::NotifyDataType(6), uifeatures::WebNotifyData());
        QCOMPARE(chatFrameCalls(pManager).last(), QStringLiteral("onNotifyUifeaturesData"));

        content.pContent->onLoginSuccess();
        QCOMPARE(chatFrameCalls(pManager).last(), QStringLiteral("loginSuccess"));
    }

    void closingAndIgnoringGoToTheConversationPage()
    {
        Content content;
        // Two senders, 20001 and 20002, so that closing the first chat can be seen to leave the
        // other's unread count at 1. The second is not among the kernel's buddies.
        for (unsigned uSender : {kBuddy, kBuddy + 1}) {
            kz::KernelMessageSpec spec;
            spec.uSenderId = uSender;
            emit content.pContent->onRemoteMessage(
                ChatFrameBuddy, uSender, KernelDriver::receiveBuddyMessage(spec));
        }
        // Shows that the item was there, so its absence after closeChatForm() is really the work
        // of that call.
        QVERIFY(content.messages()->findItem(ChatFrameBuddy, kBuddy));
        content.pContent->closeChatForm(ChatFrameBuddy, kBuddy);
        QVERIFY(!content.messages()->findItem(ChatFrameBuddy, kBuddy));
        QCOMPARE(content.pContent->getUnreadMsgNum(ChatFrameBuddy, kBuddy + 1), 1u);
        content.pContent->ignoreAllUnreadMessage();
        QCOMPARE(content.pContent->getUnreadMsgNum(ChatFrameBuddy, kBuddy + 1), 0u);
    }

    void theLivePageClearsTheLiveGroupsUnread()
    {
        Content content;
        kz::KernelMessageSpec spec;
        spec.uSenderId = kBuddy;
        spec.uObjectId = kMember;
        emit content.pContent->onRemoteMessage(
            ChatFrameTgroup, kMember, KernelDriver::receiveTgroupMessage(spec));
        QCOMPARE(content.pContent->getUnreadMsgNum(ChatFrameTgroup, kMember), 1u);
        // Without a live session there is no group to clear.
        content.pContent->tabSelectChanged(FormMainTabLive, true);
        QCOMPARE(content.pContent->getUnreadMsgNum(ChatFrameTgroup, kMember), 1u);

        // Leaves the live page, so that selecting it again below is a real change of tab.
        content.pContent->tabSelectChanged(FormMainTabFoundpage, true);
        KernelDriver::startTgroupSession(kMember);
        // The session alone does not clear the count: it is still 1 here and falls to 0 only when
        // the live page is selected while the session runs.
        QCOMPARE(content.pContent->getUnreadMsgNum(ChatFrameTgroup, kMember), 1u);
        content.pContent->tabSelectChanged(FormMainTabLive, true);
        QCOMPARE(content.pContent->getUnreadMsgNum(ChatFrameTgroup, kMember), 0u);
    }
};

ZEMBRA_WEB_TEST_MAIN(tst_FormContentBottom)
#include "tst_formcontentbottom.moc"
