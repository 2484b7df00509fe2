// The contact page in the real web engine, on pages served on loopback: the
// sections and their first expansion, what a selection shows beside the list
// (a contact's page with its side flag, or one official account's chat panel
// at a time), the app-store edition, the full-page view and back, the page
// commands of both views (from the client's own pages only) and the features
// library's notifications for each view.

#include "contact/formcontact.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "chatframe/chatframemanager.h"
#include "common/commonnotify.h"
#include "contact/contactgroup.h"
#include "contact/contactofficial.h"
#include "contact/contacttoptreeitem.h"
#include "contact/grouptreeitem.h"
#include "contact/officialtreeitem.h"
#include "features/convenienttoast.h"
#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "support/contactfixture.h"
#include "support/customeventcatcher.h"
#include "support/testhttpserver.h"
#include "support/webtestmain.h"
#include "support/webtestutil.h"
#include "toolkit/commontreeview.h"
#include "webview/webviewpc.h"
#include "webview/zbwebcombinationwidget.h"

using kz::KernelDriver;

namespace {

constexpr uint kAlgebra = 30001;
constexpr uint kChemistry = 30003;
constexpr uint kNews = 40001;
constexpr uint kDaily = 40002;
// The friend has no row in this tree, so the tests pass this id straight to treeViewSelectChange
// instead of selecting an item.
constexpr uint kFriend = 20001;

// The page commands take their group as a JSON number: 30001 becomes {"groupId":30001}.
QString groupParam(uint id)
{
    return QStringLiteral("{\"groupId\":%1}").arg(id);
}

// Flattens each recorded call of that name into one string, oldest first, so whole histories can
// be compared. Closing the panel of account 40001 reads "2, 8, 40001, true": the tab, the kind of
// chat, the account and a flag.
QStringList calls(ChatFrameManager *pManager, const QString &name)
{
    QStringList out;
    for (const ChatFrameCall &call : pManager->calls()) {
        if (call.name != name)
            continue;
        QStringList args;
        for (const QVariant &arg : call.args)
            args << arg.toString();
        out << args.join(QLatin1String(", "));
    }
    return out;
}

// Some pixel of the rectangle is mostly blue: the page's heading is drawn.
bool hasBlueInk(const QImage &image, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The heading's #2F5AFF has red 47 and blue 255 and passes. White also has blue 255,
            // but its red of 255 rules it out, so an unpainted white page does not count.
            if (c.blue() > 200 && c.red() < 140)
                return true;
        }
    }
    return false;
}

// Keeps just the usage reports from the kernel's log, in the order they were sent; other requests
// would make the comparisons depend on unrelated traffic.
QStringList reports()
{
    QStringList out;
    for (const QString &request : KernelDriver::requestLog()) {
        if (request.startsWith(QLatin1String("Report")))
            out << request;
    }
    return out;
}

} // namespace

class TestFormContact : public QObject
{
    Q_OBJECT

public:
    // Set in the constructor, ahead of the first test function, because refusals() later reads
    // this file. The directory exists by then, as members are built before the body runs.
    TestFormContact() { qputenv("KZLOG_FILE", QFile::encodeName(m_dir.filePath("log.txt"))); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void childTreeToastsAndShadow();
    void firstLoadOpensTheGroups();
    void noOfficialAccountsInTheAppStoreEdition();
    void selectionShowsTheContactsPage_data();
    void selectionShowsTheContactsPage();
    void sideFlagJoinsTheAddressQuery_data();
    void sideFlagJoinsTheAddressQuery();
    void oneOfficialAccountPanelAtATime();
    void aPanelWaitingToCloseLeavesTheChatArea();
    void leavingClosesTheOpenPanel();
    void appStoreEditionOnlyAsksForTheChat();
    void fullPageViewAndBack();
    void groupCommandsFromBothViews();
    void foreignPagesReachNothing();
    void notificationsForEachView();
    void lookAtTheSideView();

private:
    void makePage();
    ContactBaseItem *row(ContactTopTreeItem *pHeader, uint id) const;
    void select(CommonTreeViewItem *pItem);
    QWebEnginePage *pageOf(ZBWebCombinationWidget *pView) const;
    bool waitLoaded(ZBWebCombinationWidget *pView);
    int refusals() const;
    // The paths with their queries of the pages asked for, in order; the
    // engine's own asks for an icon are left out.
    QStringList pageRequests() const;
    // Uses the host name that init declares as the client's own. A page under another host name
    // counts as foreign, even from the same server.
    QString path(const QString &p) const { return m_server.url(p, QStringLiteral("localhost")); }

    QTemporaryDir m_dir;
    TestHttpServer m_server;
    std::unique_ptr<Uifeatures> m_pFeatures;
    std::unique_ptr<ChatFrameManager> m_pManager;
    std::unique_ptr<QWidget> m_pWindow;
    // Not owned here: the page is a child of m_pWindow and dies with it, so whoever resets the
    // window must null this too.
    FormContact *m_pPage = nullptr;
};

// Runs once; the pages stay on the server for the whole run, while init clears the record of
// requests before each test.
void TestFormContact::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.listen());
    // A contact's page as the client's web pages write it, with the address's
    // query shown.
    const auto contactPage = [](const QString &title, const QString &line) {
        // The page writes its own query into a paragraph, which makes the side flag visible in the
        // picture. The two-string form of arg fills both places in one pass, so a percent sign in
        // the title is not mistaken for a place.
        return WebTest::recordingPage(
            QStringLiteral("<div style=\"font: 20px sans-serif; padding: 24px\">"
                           "<h2 style=\"color: #2F5AFF\">%1</h2><p>%2</p><p id=\"flag\"></p>"
                           "</div><script>document.getElementById('flag').textContent = "
                           "location.search;</script>")
                .arg(title, line)
                .toUtf8());
    };
    m_server.setPage("/user/20001", contactPage("王老师的主页", "高等数学 · 线性代数"));
    m_server.setPage("/group/30001", contactPage("代数班", "每周二、四 19:00 · 32 位同学"));
    // Addresses that merely have to load. The server finds a page by its path, so "/u" also
    // answers requests that carry a query.
    for (const char *p : {"/group/30003", "/u", "/full", "/next"})
        m_server.setPage(p, contactPage("Page", QString::fromLatin1(p)));
}

// Everything set here is read when the page is built or a contact is selected, so a test that
// needs other settings changes them before makePage.
void TestFormContact::init()
{
    KernelDriver::reset();
    Settings::instance()->resetToDefaults();
    // The last list makes pages from localhost count as the client's own; without it their
    // commands would be refused.
    WebTest::setOwnDomains({".zembra.com"}, {".zembra.com"}, {"localhost"});
    // Both addresses must go in with a single arg call, because they contain a %1 of their own for
    // the contact's id. Chained calls would put the second address into the first one's %1; in one
    // pass "/user/%1" survives as it is.
    const QString urls = QStringLiteral(R"({"urls": {"userHome": "%1", "groupHome": "%2"}})")
                             .arg(path("/user/%1"), path("/group/%1"));
    QVERIFY(Settings::instance()->loadJson(urls.toUtf8()));
    QVERIFY(ContactKernel()
                .group(kAlgebra, "Algebra", 0)
                .group(kChemistry, "Chemistry", 2)
                .account(kNews, "News", true, "World news")
                .account(kDaily, "Daily")
                .load());
    // The pushed notifications and the toasts' areas are kept in process-wide objects and would
    // carry over from the test before.
    CommonNotify::getInstance()->clearPushed();
    ConvenientToast::clearRecord();
    // The features library and the chat frame manager are created before the page and outlive it,
    // as cleanup destroys the window first.
    m_pFeatures = std::make_unique<Uifeatures>(nullptr);
    m_pManager = std::make_unique<ChatFrameManager>(nullptr);
    m_server.clearRequests();
}

// The window goes first: the page closes its open panel through the manager while it is destroyed,
// so the manager must still exist.
void TestFormContact::cleanup()
{
    m_pWindow.reset();
    m_pPage = nullptr;
    m_pManager.reset();
    m_pFeatures.reset();
    // Objects released with deleteLater wait for an event loop. Sending the events by hand
    // destroys them now, so they do not reach into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows the page in a window of its own and loads the contacts. A QVERIFY that fails in here marks
// the test as failed but returns to the caller, which goes on.
void TestFormContact::makePage()
{
    m_pWindow = std::make_unique<QWidget>();
    auto *pLayout = new QVBoxLayout(m_pWindow.get());
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pPage = new FormContact(m_pWindow.get());
    pLayout->addWidget(m_pPage);
    m_pWindow->resize(900, 600);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    m_pPage->loadContacts();
    // Whatever building and loading left in the two records is dropped, so the tests can compare
    // complete lists with what they caused themselves.
    m_pManager->clearCalls();
    KernelDriver::clearRequests();
}

// Searches the direct children of one section. Returns null for an id without a row, so callers
// pass ids that init or the test has loaded.
ContactBaseItem *TestFormContact::row(ContactTopTreeItem *pHeader, uint id) const
{
    for (CommonTreeViewItem *pItem : pHeader->getChildren()) {
        // The cast is unchecked: it relies on a section holding nothing but contact rows.
        auto *pRow = static_cast<ContactBaseItem *>(pItem);
        if (pRow->getId() == id)
            return pRow;
    }
    return nullptr;
}

// Goes through the tree's selection, so the page reacts along the same path as for the user's
// choice.
void TestFormContact::select(CommonTreeViewItem *pItem)
{
    m_pPage->treeView()->setSelectedItem(pItem, true);
}

// Accepts a null view and returns null for it, as for a view that holds no web widget.
QWebEnginePage *TestFormContact::pageOf(ZBWebCombinationWidget *pView) const
{
    WebviewPC *pWeb = pView ? pView->findChild<WebviewPC *>() : nullptr;
    return pWeb ? pWeb->page() : nullptr;
}

// Call right after the load was asked for: it finishes on the event loop.
bool TestFormContact::waitLoaded(ZBWebCombinationWidget *pView)
{
    QSignalSpy finished(pView, &ZBWebCombinationWidget::loadFinished);
    // True when a load ended within 20 seconds and reported success; a page that fails to load
    // gives false just as a timeout does.
    return finished.wait(20000) && finished.first().first().toBool();
}

QStringList TestFormContact::pageRequests() const
{
    QStringList paths;
    for (const TestHttpServer::Request &request : m_server.requests()) {
        if (request.path != "/favicon.ico")
            paths << QString::fromUtf8(request.path);
    }
    return paths;
}

// Counts over the whole log, which grows from test to test, so a caller compares the number before
// and after. A file that cannot be opened counts as no refusals.
int TestFormContact::refusals() const
{
    QFile file(m_dir.filePath("log.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(file.readAll()).count(QStringLiteral(" refused"));
}

void TestFormContact::childTreeToastsAndShadow()
{
    makePage();
    // The page offers three areas for toasts: the whole page, the list and the chat area. The
    // library must know each under its own number.
    QCOMPARE(ConvenientToast::areaWidget(6, 0), m_pPage);
    QCOMPARE(ConvenientToast::areaWidget(7, 0), m_pPage->contactList());
    QCOMPARE(ConvenientToast::areaWidget(8, 0), m_pPage->chatForm());
    auto *pNoChat = m_pPage->findChild<QWidget *>(QStringLiteral("widgetNoChat"));
    QVERIFY(pNoChat && pNoChat->isVisible());
    // Before the first selection the placeholder fills the space beside the list, and the side
    // view is kept hidden.
    QVERIFY(!m_pPage->sideView()->isVisible());
    QCOMPARE(m_pPage->findChild<QLabel *>(QStringLiteral("label"))->size(), QSize(188, 122));

    // The list's maximum of 240 lies below its minimum of 270: the minimum
    // wins.
    QWidget *pList = m_pPage->contactList();
    QCOMPARE(pList->width(), 270);
    QCOMPARE(m_pPage->treeView()->parentWidget(), pList);

    // The shadow lies along the list's right edge, beneath the tree.
    const auto placed = [&] {
        // The shadow's place is worked out from the list's size: with a list 270 wide and a shadow
        // 14 wide it starts at x = 256 and spans the full height. Among siblings the later child
        // is drawn on top, so the shadow must come before the tree.
        ContactListShadow *pShadow = m_pPage->shadow();
        const int nWidth = pShadow->minimumWidth();
        return pShadow->geometry() == QRect(pList->width() - nWidth, 0, nWidth, pList->height())
            && pList->children().indexOf(pShadow) < pList->children().indexOf(m_pPage->treeView());
    };
    QVERIFY(placed());
    m_pWindow->resize(700, 420);
    // The layout reacts to the new size through the event loop, hence the polling. Without margins
    // the list is as high as the window.
    QTRY_COMPARE(pList->height(), 420);
    QVERIFY(placed());
}

void TestFormContact::firstLoadOpensTheGroups()
{
    makePage();
    ContactGroup *pGroups = m_pPage->groups();
    ContactOfficial *pOfficials = m_pPage->officials();
    QVERIFY(pGroups && pOfficials);
    // As children of the tree the sources are deleted with it, which also removes their observers.
    QCOMPARE(pGroups->parent(), m_pPage->treeView());
    QCOMPARE(pOfficials->parent(), m_pPage->treeView());
    // The headers in order under the root; groups open, accounts closed.
    CommonTreeView *pTree = m_pPage->treeView();
    QCOMPARE(pTree->getFirstChildItem(CommonTreeViewItem::kRootHandle), pGroups->header());
    QCOMPARE(pGroups->header()->getKind(), int(ContactKindGroupHeader));
    QCOMPARE(pOfficials->header()->getKind(), int(ContactKindOfficialHeader));
    // Expansion on the first load applies to the groups alone; the accounts start closed.
    QVERIFY(pGroups->header()->isExpanded());
    QVERIFY(!pOfficials->header()->isExpanded());
    QCOMPARE(pGroups->rowCount(), 2);
    QCOMPARE(pOfficials->rowCount(), 2);

    // Loading again adds only what is new and leaves the sections as the
    // user set them.
    pGroups->setExpanded(false);
    pOfficials->setExpanded(true);
    QVERIFY(ContactKernel()
                .group(kAlgebra, "Algebra", 0)
                .group(kChemistry, "Chemistry", 2)
                .group(30005, "Physics", 0)
                .account(kNews, "News")
                .account(kDaily, "Daily")
                .load());
    m_pPage->loadContacts();
    // The second load must reuse the source. A new one would register its observers twice and list
    // each group again.
    QCOMPARE(m_pPage->groups(), pGroups);
    QCOMPARE(pGroups->rowCount(), 3);
    QCOMPARE(pOfficials->rowCount(), 2);
    QVERIFY(!pGroups->header()->isExpanded());
    QVERIFY(pOfficials->header()->isExpanded());
}

void TestFormContact::noOfficialAccountsInTheAppStoreEdition()
{
    // Has to be set before the page loads its contacts, because that is when the sections are
    // created.
    QVERIFY(Settings::instance()->loadJson(R"({"appStore": true})"));
    makePage();
    QVERIFY(m_pPage->groups());
    QVERIFY(!m_pPage->officials());
    CommonTreeView *pTree = m_pPage->treeView();
    CommonTreeViewItem *pFirst = pTree->getFirstChildItem(CommonTreeViewItem::kRootHandle);
    QCOMPARE(pFirst, m_pPage->groups()->header());
    // The groups' header has no successor, so not even an empty section for the accounts remains.
    QCOMPARE(pTree->getNextItem(pFirst, false, false), nullptr);
    // Without a source nobody listens for accounts, so later events cannot bring them in.
    QCOMPARE(KernelDriver::observerCount("IMessageOARecentObserver"), 0);
}

void TestFormContact::selectionShowsTheContactsPage_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("loaded"); // the side view's request, "" for none
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<bool>("panel");

    // The last number of the click report tells the kind: 3 for a group, 2 for a friend, 1 for an
    // official account.
    QTest::addRow("a group row") << "group"
                                 << "/group/30001?sideWebview=true"
                                 << QStringList {"ReportContactClick(30001, 0, 3)"} << false;
    QTest::addRow("a friend") << "friend"
                              << "/user/20001?sideWebview=true"
                              << QStringList {"ReportContactClick(20001, 0, 2)"} << false;
    // An account sends two reports, first that it was opened, then the click. It opens a chat
    // panel and loads no page.
    QTest::addRow("an official account")
        << "official"
        << ""
        << QStringList {"ReportOAOpen(40001, \"News\", \"World news\")",
               "ReportContactClick(40001, 0, 1)"}
        << true;
    QTest::addRow("an account without description")
        << "official without detail"
        << ""
        << QStringList {"ReportOAOpen(40002, \"Daily\", \"\")", "ReportContactClick(40002, 0, 1)"}
        << true;
    // Nothing is known about this id, so there is no report and no panel, and the placeholder
    // stays.
    QTest::addRow("an account the kernel does not know") << "unknown official"
                                                         << "" << QStringList() << false;
    QTest::addRow("the groups header") << "header"
                                       << "" << QStringList() << false;
    QTest::addRow("another chat kind") << "notifications"
                                       << "" << QStringList() << false;
    // In this row and the next one a group is selected while one report service is missing. Then
    // no page loads at all, so the selection needs both services even for a group, which has no
    // account report to send.
    QTest::addRow("without the panel report") << "no panel report"
                                              << "" << QStringList() << false;
    QTest::addRow("without the account report") << "no account report"
                                                << "" << QStringList() << false;
}

void TestFormContact::selectionShowsTheContactsPage()
{
    QFETCH(QString, what);
    QFETCH(QString, loaded);
    QFETCH(QStringList, reports);
    QFETCH(bool, panel);
    makePage();
    // Switched off after the page was made: the services are looked up at each selection, not once
    // at the start.
    if (what == QLatin1String("no panel report"))
        KernelDriver::setServiceEnabled(kz::KernelService::DataReportPanel, false);
    if (what == QLatin1String("no account report"))
        KernelDriver::setServiceEnabled(kz::KernelService::DataReportOfficial, false);

    ContactTopTreeItem *pGroups = m_pPage->groups()->header();
    ContactTopTreeItem *pOfficials = m_pPage->officials()->header();
    // The trailing space matters: "no panel report" and "no account report" match and select the
    // group, while "notifications" does not and has its own branch below.
    if (what == QLatin1String("group") || what.startsWith(QLatin1String("no ")))
        select(row(pGroups, kAlgebra));
    else if (what == QLatin1String("friend"))
        m_pPage->treeViewSelectChange(ChatFrameBuddy, kFriend);
    else if (what == QLatin1String("official"))
        select(row(pOfficials, kNews));
    else if (what == QLatin1String("official without detail"))
        select(row(pOfficials, kDaily));
    else if (what == QLatin1String("unknown official"))
        m_pPage->treeViewSelectChange(ChatFrameOA, 49999);
    else if (what == QLatin1String("header"))
        select(pGroups);
    else if (what == QLatin1String("notifications"))
        m_pPage->treeViewSelectChange(ChatFrameNotify, kNotifyChatId);

    // The fetched variable of the same name hides the function, so the call has to be qualified.
    QCOMPARE(::reports(), reports);
    auto *pNoChat = m_pPage->findChild<QWidget *>(QStringLiteral("widgetNoChat"));
    // Rows with a page end inside this branch. The close recorded there carries the id 0, because
    // no account was open; the page asks for it all the same.
    if (!loaded.isEmpty()) {
        QTRY_COMPARE(pageRequests(), QStringList {loaded});
        QVERIFY(m_pPage->sideView()->isVisible());
        QVERIFY(!pNoChat->isVisible());
        // A page beside the list closes the last account's panel.
        QCOMPARE(calls(m_pManager.get(), "closeChatFramePanel"), QStringList {"2, 8, 0, true"});
        return;
    }
    QCOMPARE(!calls(m_pManager.get(), "openChatFramePanel").isEmpty(), panel);
    QVERIFY(calls(m_pManager.get(), "closeChatFramePanel").isEmpty());
    QVERIFY(!m_pPage->sideView()->isVisible());
    const auto panels = m_pPage->chatForm()->findChildren<ChatPanelBaseWidget *>();
    // At most one panel lives in the chat area, and the placeholder shows exactly when there is
    // none.
    QCOMPARE(panels.size(), panel ? 1 : 0);
    QCOMPARE(pNoChat->isVisible(), !panel);
    if (panel) {
        // The panel may become visible a little after it was opened, so this waits.
        QTRY_VERIFY(panels.first()->isVisible());
        QCOMPARE(calls(m_pManager.get(), "openChatFramePanel"),
            QStringList {QStringLiteral("2, 8, %1, 0, true").arg(m_pPage->officialId())});
    }
    QCOMPARE(pageRequests(), QStringList());
}

// The flag has to become part of the query wherever the address already has one, or ends in a
// fragment.
void TestFormContact::sideFlagJoinsTheAddressQuery_data()
{
    QTest::addColumn<QString>("templ");
    QTest::addColumn<QString>("requested");
    QTest::addRow("a plain address") << "/user/%1"
                                     << "/user/20001?sideWebview=true";
    // A query is already there, so the flag is joined with an ampersand instead of a question
    // mark.
    QTest::addRow("an address with a query") << "/u?id=%1&tab=all"
                                             << "/u?id=20001&tab=all&sideWebview=true";
    // The flag must stand before the '#': behind it, it would belong to the fragment, which a
    // browser does not send to the server.
    QTest::addRow("an address with a fragment") << "/u?id=%1#top"
                                                << "/u?id=20001&sideWebview=true";
}

void TestFormContact::sideFlagJoinsTheAddressQuery()
{
    QFETCH(QString, templ);
    QFETCH(QString, requested);
    // The template keeps its %1, since a single arg call does not look into the text it inserts.
    const QString urls = QStringLiteral(R"({"urls": {"userHome": "%1"}})").arg(path(templ));
    QVERIFY(Settings::instance()->loadJson(urls.toUtf8()));
    makePage();
    m_pPage->treeViewSelectChange(ChatFrameBuddy, kFriend);
    QVERIFY(waitLoaded(m_pPage->sideView()));
    // One request in all: the flag is put into the first address and not added by a second load.
    QCOMPARE(pageRequests(), QStringList {requested});
    // The page itself sees its flag.
    QTRY_VERIFY(WebTest::evalJs(pageOf(m_pPage->sideView()), "location.search")
                    .toString()
                    .endsWith("sideWebview=true"));
}

void TestFormContact::oneOfficialAccountPanelAtATime()
{
    makePage();
    ContactTopTreeItem *pOfficials = m_pPage->officials()->header();
    select(row(pOfficials, kNews));
    // The manager's own view is asked, so a panel that is merely shown but not registered as open
    // would fail.
    QVERIFY(m_pManager->isOpenPanel(FormMainTabSelfcenter, ChatFrameOA, kNews));

    // Another account: the first one's panel closes before the next opens.
    select(row(pOfficials, kDaily));
    QCOMPARE(calls(m_pManager.get(), "closeChatFramePanel"), QStringList {"2, 8, 40001, true"});
    QVERIFY(!m_pManager->isOpenPanel(FormMainTabSelfcenter, ChatFrameOA, kNews));
    QVERIFY(m_pManager->isOpenPanel(FormMainTabSelfcenter, ChatFrameOA, kDaily));
    // The closed panel is deleted later; without this it would still be found among the children
    // and counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<ChatPanelBaseWidget *> panels
        = m_pPage->chatForm()->findChildren<ChatPanelBaseWidget *>();
    QCOMPARE(panels.size(), 1);
    QCOMPARE(panels.first()->chatId(), kDaily);

    // The same account again keeps its one panel in the chat area.
    m_pPage->treeViewSelectChange(ChatFrameOA, kDaily);
    // Counted in the layout and not among the children, because selecting the same account again
    // could insert its panel twice without a new child appearing.
    auto *pLayout = m_pPage->chatForm()->layout();
    int nPanels = 0;
    // Spacer items have no widget; the cast gives null for them and they add nothing.
    for (int i = 0; i < pLayout->count(); ++i)
        nPanels += qobject_cast<ChatPanelBaseWidget *>(pLayout->itemAt(i)->widget()) ? 1 : 0;
    QCOMPARE(nPanels, 1);
    // Still the one close from the change of accounts: choosing the open account again does not
    // close it first.
    QCOMPARE(calls(m_pManager.get(), "closeChatFramePanel").size(), 1);

    // A group beside the list closes the account's chat.
    select(row(m_pPage->groups()->header(), kAlgebra));
    QCOMPARE(
        calls(m_pManager.get(), "closeChatFramePanel").last(), QStringLiteral("2, 8, 40002, true"));
    QVERIFY(!m_pManager->isOpenPanel(FormMainTabSelfcenter, ChatFrameOA, kDaily));
    QVERIFY(m_pPage->sideView()->isVisible());
}

void TestFormContact::aPanelWaitingToCloseLeavesTheChatArea()
{
    makePage();
    // Makes the manager hold back a close until it is confirmed, as when the user is asked
    // something first.
    m_pManager->setCloseDeferred(true);
    select(row(m_pPage->officials()->header(), kNews));
    auto *pPanel = m_pPage->chatForm()->findChild<ChatPanelBaseWidget *>();
    QVERIFY(pPanel);
    select(row(m_pPage->groups()->header(), kAlgebra));
    // The library asks the user first; meanwhile the panel is out of the
    // chat area and hidden behind nothing.
    QVERIFY(pPanel->isClosePending());
    // An index of -1 means that the layout no longer holds the panel, so the side view has the
    // space although the close is still undecided.
    QCOMPARE(m_pPage->chatForm()->layout()->indexOf(pPanel), -1);
    QVERIFY(!pPanel->isVisible());
    QVERIFY(m_pPage->sideView()->isVisible());
    // The close must still be waiting under the same tab, kind and id after the panel left the
    // chat area, so that a later answer can finish it.
    QVERIFY(m_pManager->confirmPendingClose(FormMainTabSelfcenter, ChatFrameOA, kNews));
}

void TestFormContact::leavingClosesTheOpenPanel()
{
    makePage();
    select(row(m_pPage->officials()->header(), kNews));
    QVERIFY(m_pManager->isOpenPanel(FormMainTabSelfcenter, ChatFrameOA, kNews));
    // Makes the zero at the end meaningful: observers were registered while the page lived.
    QVERIFY(KernelDriver::observerCount("IMessageTgroupListObserver") > 0);
    // Destroys the page with its panel open. The recorded close ends in false here, where a change
    // of selection gives true.
    m_pWindow.reset();
    m_pPage = nullptr;
    // The library holds no panel for a page that is gone.
    QCOMPARE(calls(m_pManager.get(), "closeChatFramePanel"), QStringList {"2, 8, 40001, false"});
    QVERIFY(!m_pManager->isOpenPanel(FormMainTabSelfcenter, ChatFrameOA, kNews));
    // The sources went with the tree and took their observers along.
    QCOMPARE(KernelDriver::observerCount("IMessageTgroupListObserver"), 0);
    QCOMPARE(KernelDriver::observerCount("IMessageOARecentObserver"), 0);
}

// In this edition the contact page shows neither pages nor panels: a selection merely posts an
// event that asks for the chat to be opened elsewhere.
void TestFormContact::appStoreEditionOnlyAsksForTheChat()
{
    QVERIFY(Settings::instance()->loadJson(R"({"appStore": true})"));
    makePage();
    CustomEventCatcher catcher;
    select(row(m_pPage->groups()->header(), kChemistry));
    // There is no accounts section to select from, so the handler is called directly.
    m_pPage->treeViewSelectChange(ChatFrameOA, kNews);
    // The second number is the kind of chat, 4 for a group and 8 for an official account, followed
    // by its id.
    QCOMPARE(catcher.delivered(),
        (QStringList {
            "CustomEvent(5, 4, 30003, false, \"\")", "CustomEvent(5, 8, 40001, false, \"\")"}));
    QVERIFY(reports().isEmpty());
    QVERIFY(m_pManager->calls().isEmpty());
    QVERIFY(!m_pPage->sideView()->isVisible());
    QCOMPARE(pageRequests(), QStringList());
}

void TestFormContact::fullPageViewAndBack()
{
    makePage();
    auto *pContent = m_pPage->findChild<QWidget *>(QStringLiteral("widgetContent"));
    // The full-page view is made on demand; before the first loadUrl there is none.
    QVERIFY(!m_pPage->hasWebView());
    // Back without a full-page view only shows the contacts.
    m_pPage->goBack();
    QVERIFY(pContent->isVisible());

    m_pPage->loadUrl(path("/full"));
    QVERIFY(m_pPage->hasWebView());
    // Guarded, so the end of the test can tell whether the view was really destroyed and not just
    // hidden.
    QPointer<ZBWebCombinationWidget> pView = m_pPage->pageView();
    // The contacts give way at once, before the page has arrived.
    QVERIFY(!pContent->isVisible());
    QVERIFY(waitLoaded(pView));
    QVERIFY(pView->isVisible());
    QCOMPARE(m_server.requestsFor("/full").size(), 1);

    // Reload goes to the full-page view while it is there.
    QSignalSpy finished(pView.data(), &ZBWebCombinationWidget::loadFinished);
    m_pPage->reload();
    QVERIFY(finished.wait(20000));
    // The second request shows that reload goes to the server again.
    QCOMPARE(m_server.requestsFor("/full").size(), 2);

    // With history back stays in the view.
    m_pPage->loadUrl(path("/next"));
    // The same spy serves for several loads: wait() returns on the next signal, not on those
    // already recorded.
    QVERIFY(finished.wait(20000));
    // The history may be updated a little after the load is reported, so this polls.
    QTRY_VERIFY(pView->canGoBack());
    finished.clear();
    m_pPage->goBack();
    QVERIFY(finished.wait(20000));
    QVERIFY(m_pPage->hasWebView());
    QTRY_VERIFY(!pView->canGoBack());

    // Without, the view goes at once and the contacts show again.
    m_pPage->goBack();
    // The page drops the view immediately, though the widget itself lives until its deferred
    // deletion runs below.
    QVERIFY(!m_pPage->hasWebView());
    QVERIFY(pContent->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pView);

    // Then reload reaches the side view, once it shows a contact.
    m_server.clearRequests();
    // The side view has shown nothing yet, so there is nothing to load again and no request goes
    // out.
    m_pPage->reload();
    QCOMPARE(pageRequests(), QStringList());
    m_pPage->treeViewSelectChange(ChatFrameBuddy, kFriend);
    QVERIFY(waitLoaded(m_pPage->sideView()));
    // Set up before the reload so that its end cannot be missed.
    QSignalSpy sideFinished(m_pPage->sideView(), &ZBWebCombinationWidget::loadFinished);
    m_pPage->reload();
    QVERIFY(sideFinished.wait(20000));
    // One request from the selection and one from the reload; the record was cleared before both.
    QCOMPARE(m_server.requestsFor("/user/20001").size(), 2);
}

// Keeps both views loaded at the same time. The side view is covered by the full page, but its
// commands must still be carried out.
void TestFormContact::groupCommandsFromBothViews()
{
    makePage();
    m_pPage->treeViewSelectChange(ChatFrameBuddy, kFriend);
    QVERIFY(waitLoaded(m_pPage->sideView()));
    m_pPage->loadUrl(path("/full"));
    QVERIFY(waitLoaded(m_pPage->pageView()));
    CustomEventCatcher catcher;

    // Opening a group's space does two things: it posts the event for the chat and pushes one
    // notification with the group's id.
    QVERIFY(WebTest::invokeAndSync(
        pageOf(m_pPage->sideView()), "openGroupSpace", groupParam(kAlgebra), "a"));
    // Sent at once, before the application hears of the space.
    QCOMPARE(catcher.seen(), QStringList {"CustomEvent(5, 4, 30001, false, \"\")"});
    QCOMPARE(CommonNotify::getInstance()->pushedNotifies().size(), 1);
    const NotifyParam pushed = CommonNotify::getInstance()->pushedNotifies().first();
    QCOMPARE(pushed.type, 24);
    QCOMPARE(pushed.param1, QVariant(int(kAlgebra)));
    QCOMPARE(pushed.param2, QVariant(2u));

    // The name is written in capitals on purpose: commands are recognised whatever their case.
    QVERIFY(WebTest::invokeAndSync(
        pageOf(m_pPage->pageView()), "ADDGROUPPROGRAM", groupParam(kChemistry), "b"));
    // Parameters that are no JSON or name no group do nothing.
    QVERIFY(
        WebTest::invokeAndSync(pageOf(m_pPage->pageView()), "openGroupSpace", "groupId=1", "c"));
    QVERIFY(WebTest::invokeAndSync(pageOf(m_pPage->sideView()), "addGroupProgram", "{}", "d"));
    // This command does not belong to the page, so even well-formed parameters lead to nothing.
    QVERIFY(
        WebTest::invokeAndSync(pageOf(m_pPage->sideView()), "leaveGroupSpace", groupParam(1), "e"));
    // Two events for five commands, one from each view. The three calls with unusable input or an
    // unknown name add none.
    QCOMPARE(catcher.delivered(),
        (QStringList {
            "CustomEvent(5, 4, 30001, false, \"\")", "CustomEvent(5, 4, 30003, false, \"\")"}));
    // Still one notification: adding a group program posts the event but pushes nothing.
    QCOMPARE(CommonNotify::getInstance()->pushedNotifies().size(), 1);
}

void TestFormContact::foreignPagesReachNothing()
{
    // The same server under a host name that is not on the own list, so the pages load normally
    // and differ in their origin alone.
    const QString urls = QStringLiteral(R"({"urls": {"userHome": "%1"}})")
                             .arg(m_server.url("/user/%1", "foreign.localhost"));
    QVERIFY(Settings::instance()->loadJson(urls.toUtf8()));
    makePage();
    m_pPage->treeViewSelectChange(ChatFrameBuddy, kFriend);
    QVERIFY(waitLoaded(m_pPage->sideView()));
    m_pPage->loadUrl(m_server.url("/full", "foreign.localhost"));
    QVERIFY(waitLoaded(m_pPage->pageView()));
    CustomEventCatcher catcher;
    // Earlier tests may have left refusals in the log, so the count is taken relative to this one.
    const int nBefore = refusals();
    // The parameter is JSON inside a script, so it is quoted as a script string first. Both places
    // marked %1 receive it. The closing 1 gives the evaluation a plain value to return.
    const QString script = QStringLiteral(
        "invokeQT('openGroupSpace', %1, 'a'); invokeQT('addGroupProgram', %1, 'b'); 1")
                               .arg(WebTest::jsString(groupParam(kAlgebra)));
    WebTest::evalJs(pageOf(m_pPage->sideView()), script);
    WebTest::evalJs(pageOf(m_pPage->pageView()), script);
    // Two commands from each of two views make four refusals. Waiting for all four also gives the
    // calls time to arrive, so the empty lists below mean refused and not merely late.
    QTRY_COMPARE_WITH_TIMEOUT(refusals(), nBefore + 4, 10000);
    QCOMPARE(catcher.delivered(), QStringList());
    QVERIFY(CommonNotify::getInstance()->pushedNotifies().isEmpty());
}

void TestFormContact::notificationsForEachView()
{
    makePage();
    m_pPage->treeViewSelectChange(ChatFrameBuddy, kFriend);
    QVERIFY(waitLoaded(m_pPage->sideView()));
    m_pPage->loadUrl(path("/full"));
    QVERIFY(waitLoaded(m_pPage->pageView()));
    QWebEnginePage *pSide = pageOf(m_pPage->sideView());
    QWebEnginePage *pFull = pageOf(m_pPage->pageView());
    // Each page asks something the client answers later, through the
    // features library.
    QVERIFY(WebTest::invokeAndSync(pSide, "askLater", "", "s1"));
    QVERIFY(WebTest::invokeAndSync(pFull, "askLater", "", "f1"));

    // Each notification carries the instance id of the view it is meant for; the library sends it
    // out once and the page has to find the right view.
    const auto notify = [this](int type, uint id, const QString &text, const QVariant &value) {
        uifeatures::WebNotifyData data;
        data.uInstanceId = id;
        data.strText = text;
        data.value = value;
        m_pFeatures->sendWebNotify(uifeatures::NotifyDataType(type), data);
    };
    const uint uSide = m_pPage->sideView()->getInstanceId();
    const uint uFull = m_pPage->pageView()->getInstanceId();
    // Kind 6 reaches the page as an event with the text as its content. The apostrophe checks that
    // the text is quoted properly on its way into the script.
    notify(6, uSide, QStringLiteral("it's beside"), QVariant());
    // Kind 7 answers an earlier call: the text names the call, here f1, and the value is handed
    // over as its result.
    notify(7, uFull, QStringLiteral("f1"), QStringLiteral("{\"ok\":1}"));
    // Another widget's, and another kind: nobody here answers.
    notify(6, uFull + 1000, QStringLiteral("other"), QVariant());
    // Right view and right call, but a kind this page does not handle, so s1 stays unanswered.
    notify(5, uSide, QStringLiteral("s1"), QStringLiteral("x"));
    QTRY_COMPARE(WebTest::evalJs(pSide, "JSON.stringify(events)").toString(),
        QStringLiteral("[[\"ChildWindowNofity\",\"it's beside\"]]"));
    QTRY_COMPARE(WebTest::evalJs(pFull, "JSON.stringify(replies)").toString(),
        QStringLiteral("[[\"f1\",\"{\\\"ok\\\":1}\",0]]"));
    // Each view got its own message and nothing of the other's: the full page has no event, the
    // side page no reply.
    QCOMPARE(WebTest::evalJs(pFull, "events.length").toInt(), 0);
    QCOMPARE(WebTest::evalJs(pSide, "replies.length").toInt(), 0);
}

void TestFormContact::lookAtTheSideView()
{
    makePage();
    m_pWindow->resize(900, 560);
    select(row(m_pPage->groups()->header(), kAlgebra));
    QVERIFY(waitLoaded(m_pPage->sideView()));
    // The page's own paint comes a little after its load.
    QTRY_VERIFY_WITH_TIMEOUT(
        hasBlueInk(m_pPage->sideView()->grab().toImage(), QRect(20, 20, 300, 80)), 10000);
    // Taken after the heading has been drawn; an earlier grab could show an empty side view.
    const QImage shot = m_pWindow->grab().toImage();
    // The picture is for looking at, so a failed save does not fail the test; the colour check
    // that follows decides.
    shot.save(QDir(qEnvironmentVariable("ZEMBRA_SHOT_DIR", QDir::tempPath()))
                  .filePath(QStringLiteral("contact_page_side_view.png")));
    // The list is the light strip on the left, the contact's page beside it.
    QCOMPARE(shot.pixelColor(250, 500), QColor("#F2F6FC"));
}

ZEMBRA_WEB_TEST_MAIN(TestFormContact)
#include "tst_formcontact.moc"
