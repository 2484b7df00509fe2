// The two panes of the conversation page and the course list's tool bar.

#include <QLabel>
#include <QSignalSpy>
#include <QSize>
#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

#include "conversation/conversationitem.h"
#include "conversation/conversationutil.h"
#include "conversation/formconversationitemlist.h"
#include "conversation/formconversationtoolbar.h"
#include "conversation/formcourselist.h"
#include "conversation/formmessagelist.h"
#include "features/formsearchbar.h"
#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "support/conversationfixture.h"
#include "toolkit/commontreeview.h"
#include "toolkit/platformelidedlabel.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

using kz::KernelDriver;

namespace {

// The spec fills in only the sender and the text and leaves the other fields at their defaults.
// The returned pointer is passed straight to onNotifyRemoteMessage.
IChatMsg *buddyMessage(uint uSender)
{
    kz::KernelMessageSpec spec;
    spec.uSenderId = uSender;
    spec.strText = QStringLiteral("hi");
    return KernelDriver::receiveBuddyMessage(spec);
}

// Reads the title from whichever empty page the pane reports as shown. The result is an empty
// string both when no page is shown and when the page has no label whose object name starts with
// title_, so a test that must tell these apart has to check shownEmptyPage() itself.
QString emptyTitle(FormCourseList &pane)
{
    QWidget *pPage = pane.shownEmptyPage();
    if (!pPage)
        return QString();
    const auto titles = pPage->findChildren<PlatformLabelNormal *>(QRegularExpression("^title_"));
    return titles.isEmpty() ? QString() : titles.first()->text();
}

// Anything clickable on the empty pages that shows: buttons and links.
int visibleActions(FormCourseList &pane)
{
    // isVisibleTo(&pane) checks the hidden flags between the widget and the pane, so a button on a
    // hidden page does not count, and the result does not depend on the pane itself being on
    // screen. btnCreateTgroup is left out by name even when it shows.
    int n = 0;
    for (auto *pButton : pane.findChildren<PlatformPushButtonNormal *>()) {
        if (pButton->objectName().startsWith(QLatin1String("btn")) && pButton->isVisibleTo(&pane)
            && pButton->objectName() != QLatin1String("btnCreateTgroup"))
            ++n;
    }
    for (auto *pLabel : pane.findChildren<PlatformLabelNormal *>(QRegularExpression("^label_"))) {
        if (pLabel->isVisibleTo(&pane))
            ++n;
    }
    return n;
}

} // namespace

// Qt Test runs init() before each test and cleanup() after it, even when the test fails, and for a
// data-driven test it does so around each row. A slot ending in _data supplies the rows for the
// slot of the same name. Kernel and settings are process-wide state, so each test loads its own
// chats and relies on init() for a clean start.
class TestConversationPanes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void toolbarFromKernel_data();
    void toolbarFromKernel();
    void createGroupWindow();
    void emptyPageOfTheFilter_data();
    void emptyPageOfTheFilter();
    void firstShownRowHidesTheEmptyPage();
    void oneEmptyFilterForAnother();
    void findMoreGoesToDiscovery();
    void sendAcknowledgements();

private:
    // Lives for exactly one test. findMoreGoesToDiscovery() reads the calls recorded in it.
    std::unique_ptr<FakeConversationShell> m_pShell;
};

void TestConversationPanes::init()
{
    // The meta-type system has to know std::size_t by this name before a signal carrying one can
    // be recorded by QSignalSpy or queued.
    qRegisterMetaType<std::size_t>("std::size_t");
    KernelDriver::reset();
    Settings::instance()->resetToDefaults();
    m_pShell = std::make_unique<FakeConversationShell>();
}

void TestConversationPanes::cleanup()
{
    m_pShell.reset();
    Settings::instance()->resetToDefaults();
}

// Each row pairs an organisation name, a settings document and the data centre's state with what
// the toolbar must then show.
void TestConversationPanes::toolbarFromKernel_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("dataCenter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("searchVisible");
    QTest::addColumn<bool>("createVisible");

    // The name contains markup on purpose: the toolbar must show the tags as typed instead of
    // rendering them in bold.
    QTest::addRow("organisation named")
        << "ACME <b>school</b>" << QByteArray() << true << "ACME <b>school</b>" << false << true;
    QTest::addRow("no organisation")
        << QString() << QByteArray() << true << QString() << false << true;
    QTest::addRow("app-store edition")
        << "ACME" << QByteArray(R"({"appStore": true})") << true << "ACME" << false << false;
    // 17 is 16 + 1. The next row sets 1 alone and keeps the create button, so it is the 16 bit
    // that hides it here.
    QTest::addRow("application type 16")
        << "ACME" << QByteArray(R"({"appType": 17})") << true << "ACME" << false << false;
    QTest::addRow("application type 1 only")
        << "ACME" << QByteArray(R"({"appType": 1})") << true << "ACME" << false << true;
    // With the service off, the organisation name stays empty and even appStore does not hide the
    // create button: the toolbar keeps its initial state, search bar included.
    QTest::addRow("no data centre: as built")
        << "ACME" << QByteArray(R"({"appStore": true})") << false << QString() << true << true;
}

void TestConversationPanes::toolbarFromKernel()
{
    QFETCH(QString, company);
    QFETCH(QByteArray, settings);
    QFETCH(bool, dataCenter);
    QFETCH(QString, name);
    QFETCH(bool, searchVisible);
    QFETCH(bool, createVisible);

    ConversationKernel kernel;
    // An empty company column means no organisation is registered at all, rather than one with an
    // empty name.
    if (!company.isEmpty())
        kernel.company(3, company);
    QVERIFY(kernel.load());
    if (!settings.isEmpty())
        QVERIFY(Settings::instance()->loadJson(settings));
    // Kernel, settings and service state must all be in place before the toolbar is built, because
    // the test checks it straight after construction and triggers no refresh.
    KernelDriver::setServiceEnabled(kz::KernelService::DataCenter, dataCenter);

    FormConversationToolbar bar;
    QCOMPARE(bar.companyName()->text(), name);
    QVERIFY(bar.companyName()->isVisibleTo(&bar));
    QCOMPARE(bar.companyName()->textFormat(), Qt::PlainText);
    // The tool tip is parsed as HTML and must give back the literal name. An unescaped "ACME
    // <b>school</b>" would come back as "ACME school" and fail.
    if (!name.isEmpty())
        QCOMPARE(QTextDocumentFragment::fromHtml(bar.companyName()->toolTip()).toPlainText(), name);
    QCOMPARE(bar.searchBar()->isVisibleTo(&bar), searchVisible);
    QCOMPARE(bar.createButton()->isVisibleTo(&bar), createVisible);
}

void TestConversationPanes::createGroupWindow()
{
    QVERIFY(ConversationKernel().load());
    // The arguments of openWebpageWindow in call order. The fourth, at index 3, is the parent; it
    // is compared separately below, so its place holds an empty QVariant.
    const QVariantList expected {UrlEntries::createGroup(), QSize(510, 580),
        QStringLiteral("Create a new group"), QVariant(), true, QVariant(), true, false};
    // Keeps only the openWebpageWindow calls, so other calls recorded by the features object do
    // not affect the count.
    const auto opened = [](Uifeatures &features) {
        QList<QVariantList> windows;
        for (const FeaturesCall &call : features.calls()) {
            if (call.name == QLatin1String("openWebpageWindow"))
                windows.append(call.args);
        }
        return windows;
    };
    {
        // Without the features library nothing opens and nothing breaks.
        FormCourseList pane;
        pane.toolbar()->createButton()->click();
        pane.findChild<QPushButton *>("btnCreate")->click();
    }
    // Created only after the first pane has been clicked and destroyed, so that part really runs
    // without a features object. The second pane's clicks are recorded here.
    Uifeatures features(nullptr);
    FormCourseList pane;
    pane.toolbar()->createButton()->click();
    pane.findChild<QPushButton *>("btnCreate")->click();
    // The link signal is emitted directly, which avoids having to hit the link text with a mouse
    // event. Toolbar button, page button and link must give three identical calls.
    emit pane.findChild<QLabel *>("label_create_course")->linkActivated("create-course");
    const QList<QVariantList> windows = opened(features);
    QCOMPARE(windows.size(), 3);
    // Iterates by value because index 3 is overwritten before the comparison.
    for (QVariantList args : windows) {
        // The parent is recorded as an object pointer: none.
        QVERIFY(args.value(3).isNull() || args.value(3).value<QObject *>() == nullptr);
        args[3] = QVariant();
        QCOMPARE(args, expected);
    }
}

// The filter values 1, 2 and 4 each have their own title, and 7, their sum, has the general one. 3
// combines two of them and matches no title.
void TestConversationPanes::emptyPageOfTheFilter_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("title");

    QTest::addRow("all") << 7 << "No Courses";
    QTest::addRow("my ordered") << 1 << "oops! no courses yet - join";
    QTest::addRow("my created") << 2 << "oops! no courses yet--created";
    QTest::addRow("my managed") << 4 << "oops! no courses yet--managed";
    QTest::addRow("no such filter") << 3 << QString();
}

void TestConversationPanes::emptyPageOfTheFilter()
{
    QFETCH(int, filter);
    QFETCH(QString, title);

    // A group in which the user has no course role (5): no filter shows it.
    QVERIFY(ConversationKernel()
                .group(30001, "Visited", 5)
                .recent("group", 30001, 100)
                .buddy(20001, "Ann")
                .recent("buddy", 20001, 50)
                .load());
    FormCourseList pane;
    pane.resize(300, 600);
    pane.show();
    FormConversationItemList::loadRecentConversations({pane.list()});
    pane.setFilter(filter);
    QCOMPARE(pane.filter(), filter);
    // The list holds the group although the filter hides it, and the buddy is not added: one row
    // in total, none shown. This separates an empty filter result from an empty list.
    QCOMPARE(pane.list()->rowCount(), std::size_t(1));
    QCOMPARE(emptyTitle(pane), title);
    QCOMPARE(pane.list()->isVisible(), false);
    // With filter 3 the list stays hidden as well, even though there is no title to show.
    QCOMPARE(visibleActions(pane), 0);
}

void TestConversationPanes::firstShownRowHidesTheEmptyPage()
{
    QVERIFY(ConversationKernel()
                .group(30001, "Algebra", 0)
                .group(30002, "Physics", 2)
                .recent("group", 30002, 100)
                .load());
    FormCourseList pane;
    pane.resize(300, 600);
    pane.show();
    // The filter is set before the chats are loaded, the reverse of emptyPageOfTheFilter(), so
    // rows arriving later must be filtered too. Only 30002 has a recent entry, so 30001 is not in
    // the list yet.
    pane.setFilter(CourseFilterOrdered);
    FormConversationItemList::loadRecentConversations({pane.list()});
    QCOMPARE(emptyTitle(pane), QStringLiteral("oops! no courses yet - join"));

    // A created group does not pass My Ordered; an ordered one does.
    pane.addTreeItem(ChatFrameTgroup, 30002, SortTypeNone, false);
    QVERIFY(pane.shownEmptyPage());
    // The chat object is created first, then showChat() brings its row into the pane. That row is
    // the first to pass the filter, so the page must give way to the list.
    QVERIFY(getOrCreateChatObject(ChatFrameTgroup, 30001));
    pane.showChat(ChatFrameTgroup, 30001);
    QVERIFY(!pane.shownEmptyPage());
    QVERIFY(pane.list()->isVisible());
}

void TestConversationPanes::oneEmptyFilterForAnother()
{
    // No row passes either filter, so the list's count of shown rows does
    // not change between them; the page must still be the new filter's.
    QVERIFY(ConversationKernel().group(30001, "Algebra", 4).recent("group", 30001, 100).load());
    FormCourseList pane;
    pane.resize(300, 600);
    pane.show();
    FormConversationItemList::loadRecentConversations({pane.list()});
    pane.setFilter(CourseFilterOrdered);
    QCOMPARE(emptyTitle(pane), QStringLiteral("oops! no courses yet - join"));
    pane.setFilter(CourseFilterCreated);
    QCOMPARE(emptyTitle(pane), QStringLiteral("oops! no courses yet--created"));
    // Role 4 passes the managed filter, so the single row appears and the list replaces the page.
    pane.setFilter(CourseFilterManaged);
    QCOMPARE(emptyTitle(pane), QString());
    QVERIFY(pane.list()->isVisible());
}

void TestConversationPanes::findMoreGoesToDiscovery()
{
    QVERIFY(ConversationKernel().load());
    FormCourseList pane;
    emit pane.findChild<QLabel *>("label_foundpage")->linkActivated("go-to-foundpage");
    pane.findChild<QPushButton *>("btnGoFoundpage")->click();
    // Both ways in must make the same two calls in the same order, so the link followed by the
    // button leaves four entries in the shell's log.
    const QStringList once {
        QStringLiteral("leftBarUserSwitchTab(3)"), QStringLiteral("contentSwitchToTab(3, true)")};
    QCOMPARE(m_pShell->m_lstCalls, once + once);
}

void TestConversationPanes::sendAcknowledgements()
{
    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann")
                .buddy(20002, "Bob")
                .group(30001, "Algebra", 0)
                .group(30002, "Physics", 0)
                .recent("buddy", 20001, 300)
                .recent("buddy", 20002, 200)
                .recent("group", 30001, 100)
                .recent("group", 30002, 90)
                .load());
    FormCourseList courses;
    FormMessageList messages;
    FormConversationItemList::loadRecentConversations({courses.list(), messages.list()});
    // After these two messages each buddy has one unread message.
    messages.onNotifyRemoteMessage(ChatFrameBuddy, 20001, buddyMessage(20001), false);
    messages.onNotifyRemoteMessage(ChatFrameBuddy, 20002, buddyMessage(20002), false);
    courses.list()->findItem(ChatFrameTgroup, 30001)->setServerUnreadCount(4);
    courses.list()->findItem(ChatFrameTgroup, 30002)->setServerUnreadCount(5);
    messages.list()->treeView()->setSelectedItem(
        messages.list()->findItem(ChatFrameBuddy, 20002), false);
    // Added after the selection, so the selected row has an unread message whatever selecting it
    // did to the count.
    messages.list()->findItem(ChatFrameBuddy, 20002)->addUnreadMsgId(99);

    // The message pane clears its selected row, whichever chat is named.
    QSignalSpy totals(&messages, &FormMessageList::notifyUpdateAllUnreadMsgNum);
    messages.onSendMessage(ChatFrameBuddy, 20001, 1);
    QCOMPARE(messages.getUnreadMsgNum(ChatFrameBuddy, 20002), 0u);
    QCOMPARE(messages.getUnreadMsgNum(ChatFrameBuddy, 20001), 1u);
    QCOMPARE(totals.last().at(0).toUInt(), 1u);

    // The course pane clears the group it names.
    courses.onSendMessage(ChatFrameTgroup, 30002, 1);
    QCOMPARE(courses.getUnreadMsgNum(ChatFrameTgroup, 30002), 0u);
    QCOMPARE(courses.getUnreadMsgNum(ChatFrameTgroup, 30001), 4u);
}

// The Q_OBJECT class is defined in a .cpp file, so the moc output included after this line is
// needed for its meta-object to link.
QTEST_MAIN(TestConversationPanes)
#include "tst_conversationpanes.moc"
