// The conversation page from kernel data: messages handed in the way the
// content area does, the chat panels of the chat-frame stand-in, the tab
// heads, the course filter and its menu, and the cover page.

#include "conversation/formconversation.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtTest>

#include <limits>
#include <memory>

#include "chatframe/chatframemanager.h"
#include "conversation/conversationitem.h"
#include "conversation/conversationlistshadow.h"
#include "conversation/conversationwebcontainer.h"
#include "conversation/formconversationitemlist.h"
#include "conversation/formcourselist.h"
#include "conversation/formmessagelist.h"
#include "features/convenienttoast.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "support/conversationfixture.h"
#include "support/webtestmain.h"
#include "toolkit/arrowmenu.h"
#include "toolkit/arrowmenuitemwiget.h"
#include "toolkit/commonscrollview.h"
#include "toolkit/commontreeview.h"
#include "toolkit/platformbuttonwidget.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

using kz::KernelDriver;

namespace {

// The message is given to the kernel first, and the returned pointer is then handed to the page by
// the test, as two separate steps. A buddy chat is identified by its sender, so no object id is
// set.
IChatMsg *buddyMessage(uint uSender)
{
    kz::KernelMessageSpec spec;
    spec.uSenderId = uSender;
    spec.strText = QStringLiteral("hello");
    return KernelDriver::receiveBuddyMessage(spec);
}

// The group is the object; the sender is always buddy 20002, who plays no part in choosing the
// row.
IChatMsg *groupMessage(uint uGroupId)
{
    kz::KernelMessageSpec spec;
    spec.uSenderId = 20002;
    spec.uObjectId = uGroupId;
    spec.strText = QStringLiteral("homework");
    return KernelDriver::receiveTgroupMessage(spec);
}

// An official account's message carries the account's id both as sender and as object.
IChatMsg *accountMessage(uint uAccountId)
{
    kz::KernelMessageSpec spec;
    spec.uSenderId = uAccountId;
    spec.uObjectId = uAccountId;
    spec.strText = QStringLiteral("news");
    return KernelDriver::receiveOAMessage(spec);
}

// A type other than buddy or group ends up as an account message, so new chat types need a case of
// their own here.
IChatMsg *messageFor(ChatFrameType type, uint id)
{
    switch (type) {
    case ChatFrameBuddy:
        return buddyMessage(id);
    case ChatFrameTgroup:
        return groupMessage(id);
    default:
        return accountMessage(id);
    }
}

// The first row of the list among those of the same priority as (type, id):
// official accounts sort by their id, stuck rows by their sticky value, and
// time orders only within one priority.
uint topRow(FormConversationItemList *pList, ChatFrameType type, uint id)
{
    // Without a row for (type, id) the result is 0, an id no fixture entry uses, so a comparison
    // with a real id fails. Hidden rows are not skipped, unlike in shownRows().
    ConversationItem *pItem = pList->findItem(type, id);
    if (!pItem)
        return 0;
    CommonTreeView *pView = pList->treeView();
    for (CommonTreeViewItem *pRow = pView->getFirstChildItem(CommonTreeViewItem::kRootHandle); pRow;
         pRow = pView->getNextItem(pRow, true, false)) {
        auto *pConversation = static_cast<ConversationItem *>(pRow);
        if (pConversation->getPriority() == pItem->getPriority())
            return pConversation->getId();
    }
    return 0;
}

// The course filter hides rows instead of removing them, hence the isHidden() check: the course
// list can have seven rows and show six. The result is sorted by id, so expected lists must be
// written in ascending order and say nothing about the order on screen.
QList<uint> shownRows(FormConversationItemList *pList)
{
    QList<uint> ids;
    CommonTreeView *pView = pList->treeView();
    for (CommonTreeViewItem *pRow = pView->getFirstChildItem(CommonTreeViewItem::kRootHandle); pRow;
         pRow = pView->getNextItem(pRow, true, false)) {
        if (!static_cast<ConversationItem *>(pRow)->isHidden())
            ids.append(static_cast<ConversationItem *>(pRow)->getId());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Gives one string per call, in the order of the calls, with the arguments joined by a comma and a
// space. Opening buddy 20001 with 3 reads "4, 2, 20001, 3, true". No call of that name gives an
// empty list, so last() needs at least one call before it.
QStringList callsNamed(const ChatFrameManager &manager, const QString &name)
{
    QStringList calls;
    for (const ChatFrameCall &call : manager.calls()) {
        if (call.name != name)
            continue;
        QStringList args;
        for (const QVariant &arg : call.args)
            args << arg.toString();
        calls << args.join(QLatin1String(", "));
    }
    return calls;
}

// Counts log entries equal to the whole text, so "RequestCloseSession(1, 2)" would not match an
// entry for 20001.
int requestsNamed(const QString &text)
{
    return KernelDriver::requestLog().count(text);
}

// The real cursor is moved along with the click, so code that asks for the cursor position gets
// the same answer as from the event.
void clickAt(QWidget *widget)
{
    const QPoint pos = widget->rect().center();
    QCursor::setPos(widget->mapToGlobal(pos));
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
}

// The menu's item texts in the order they were added.
QStringList menuTexts(ArrowMenu *pMenu)
{
    // findChildren() lists children in the order they were added to the parent, which is what lets
    // the tests compare the texts as an ordered list.
    QStringList texts;
    for (ArrowMenuItemWiget *pItem : pMenu->findChildren<ArrowMenuItemWiget *>())
        texts << pItem->textLabel()->text();
    return texts;
}

} // namespace

// init() prepares only the kernel data and the shell. Each test calls makePage() itself, because
// some need to change the shell or leave out the manager before the page is built.
class TestFormConversation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsFromKernelData();
    void withoutTheManagerNothingIsBuilt();
    void withoutTheLeftBarNothingIsLoaded();
    void messagesReachTheListOfTheirKind_data();
    void messagesReachTheListOfTheirKind();
    void unavailableGroupsAreDropped();
    void unreadCountsComeFromTheListOfTheKind();
    void badgeGetsTheSumOfBothLists();
    void ignoreAllClearsBothLists();
    void clearUnreadByKind_data();
    void clearUnreadByKind();
    void openingSwitchesTabsAndAddsThePanelOnce();
    void selectionOpensAndTabsHideTheOtherChat();
    void closingAtOnce();
    void closingThatWaitsForTheUser();
    void closeRequestKinds_data();
    void closeRequestKinds();
    void headStylesFollowTheTab_data();
    void headStylesFollowTheTab();
    void messageTabSlidesCourseTabJumps();
    void courseHeadClicks();
    void filterMenuCountsAndChoices_data();
    void filterMenuCountsAndChoices();
    void filterMenuIsMadeAnewEachTime();
    void menuShownFlagFollowsTheClosingPress();
    void showChatFitsTheFilter_data();
    void showChatFitsTheFilter();
    void nextUnreadWalk_data();
    void nextUnreadWalk();
    void coverPageTakesThePlaceOfTheContent();
    void geometryOnShowAndResize();

private:
    // With false the page gets a null manager, but m_pManager is created all the same, so that a
    // test can show that it received no calls.
    void makePage(bool bWithManager = true);
    FormCourseList *courses() const { return m_pPage->courseList(); }
    FormMessageList *messages() const { return m_pPage->messageList(); }
    // Finds a widget of the page by its object name and type; the result is null if either does
    // not match. The names used in the tests are therefore part of what the page must keep.
    template<class T> T *child(const char *name) const
    {
        return m_pPage->findChild<T *>(QLatin1String(name));
    }
    // Opens the course filter menu and returns it once visible, or null if no menu was made or it
    // did not appear within two seconds. Callers must check the result.
    ArrowMenu *openMenu();

    // Declared in the order of need: members are destroyed in reverse, so the page goes before the
    // manager it was given and before the shell that points to it. cleanup() keeps the same order.
    std::unique_ptr<FakeConversationShell> m_pShell;
    std::unique_ptr<ChatFrameManager> m_pManager;
    std::unique_ptr<FormConversation> m_pPage;
};

void TestFormConversation::init()
{
    // A signal argument type has to be known by name before it can be carried by a queued
    // connection.
    qRegisterMetaType<std::size_t>("std::size_t");
    KernelDriver::reset();
    Settings::instance()->resetToDefaults();
    // The number after a group's name decides its place in the filters: 0 is ordered, 2 created, 1
    // and 3 managed, and 5 counts in none of them. Buddy 20003 and group 30009 have no recent
    // entry, so they have no row until a message comes. 30008 is unavailable and gets no row at
    // all. Many expected counts and ids below rest on this table, so a change here reaches far.
    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann")
                .buddy(20002, "Bob")
                .buddy(20003, "Cy")
                .group(30001, "Algebra", 0)
                .group(30002, "Physics", 0)
                .group(30003, "Chemistry", 0)
                .group(30004, "Biology", 2)
                .group(30005, "History", 1)
                .group(30006, "Art", 3)
                .group(30007, "Visited", 5)
                .group(30008, "Gone", 0, QJsonObject {{"available", false}})
                .group(30009, "Music", 0)
                .account(40001, "News")
                .recent("buddy", 20001, 900)
                .recent("buddy", 20002, 800)
                .recent("group", 30001, 700)
                .recent("group", 30002, 600)
                .recent("group", 30003, 500)
                .recent("group", 30004, 400)
                .recent("group", 30005, 300)
                .recent("group", 30006, 200)
                .recent("group", 30007, 100)
                .recent("oa", 40001, 50)
                .load());
    // Must exist before makePage(), which stores the page in it; tests also set its flags before
    // the page is built.
    m_pShell = std::make_unique<FakeConversationShell>();
}

void TestFormConversation::cleanup()
{
    // The page goes first, while the manager and the shell it works with are still alive.
    m_pPage.reset();
    m_pManager.reset();
    m_pShell.reset();
    // Menus and web spaces that went with the page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFormConversation::makePage(bool bWithManager)
{
    m_pManager = std::make_unique<ChatFrameManager>(nullptr);
    m_pPage = std::make_unique<FormConversation>(bWithManager ? m_pManager.get() : nullptr);
    m_pShell->m_pMainForm = m_pPage.get();
    // geometryOnShowAndResize() starts from this width when it checks how the splitter shares the
    // space.
    m_pPage->resize(900, 600);
    m_pPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pPage.get()));
}

ArrowMenu *TestFormConversation::openMenu()
{
    // The menu is looked up by the id the page keeps, not by searching for widgets, because a
    // closed menu may still exist beside the new one.
    m_pPage->showCourseFilterMenu();
    ArrowMenu *pMenu = ArrowMenu::findMenu(m_pPage->filterMenuId());
    // Menus are placed and shown a moment after they pop up.
    if (pMenu && !QTest::qWaitFor([pMenu] { return pMenu->isVisible(); }, 2000))
        return nullptr;
    return pMenu;
}

void TestFormConversation::buildsFromKernelData()
{
    makePage();
    QCOMPARE(FormConversation::getInstance(), m_pPage.get());
    // The cast is needed because QCOMPARE wants both sides to have the same type.
    QCOMPARE(ConversationPage::instance(), static_cast<ConversationPage *>(m_pPage.get()));
    QVERIFY(courses() && messages() && m_pPage->scrollView() && m_pPage->listShadow());
    QCOMPARE(callsNamed(*m_pManager, "initNotifyPanel").size(), 1);
    // Toasts are placed by area number: 3 is the whole page, 4 the list pane and 5 the chat area.
    QCOMPARE(ConvenientToast::areaWidget(3, 0), m_pPage.get());
    QCOMPARE(ConvenientToast::areaWidget(4, 0), child<QWidget>("conversationList"));
    QCOMPARE(ConvenientToast::areaWidget(5, 0), child<QWidget>("chatForm"));

    // Groups to the courses (the unavailable one not at all), the rest to the
    // messages; the group notifications asked for once.
    QCOMPARE(courses()->list()->rowCount(), std::size_t(7));
    QCOMPARE(
        shownRows(courses()->list()), (QList<uint> {30001, 30002, 30003, 30004, 30005, 30006}));
    QCOMPARE(shownRows(messages()->list()), (QList<uint> {20001, 20002, 40001}));
    // In the lists' order at once: the account (its priority is its id) above
    // the friends the kernel gave first.
    QCOMPARE(topRow(messages()->list(), ChatFrameOA, 40001), 40001u);
    // topRow() compares within one priority only, so it cannot show that the account stands above
    // the buddies. Taking the very first row of the tree does.
    QCOMPARE(static_cast<ConversationItem *>(
                 messages()->list()->treeView()->getFirstChildItem(CommonTreeViewItem::kRootHandle))
                 ->getId(),
        40001u);
    QCOMPARE(requestsNamed(QStringLiteral("RequestTgroupOperationUnreadMsgNum()")), 1);
    QVERIFY(!courses()->shownEmptyPage());

    // Both heads start without red points; the courses are in front.
    QVERIFY(child<QLabel>("redpoint_course")->isHidden());
    QVERIFY(child<QLabel>("redpoint_msg")->isHidden());
    // Inner tab 1 is the course list and 2 the message list; scroll position 0 is where the
    // courses are in view.
    QCOMPARE(m_pPage->innerTab(), 1);
    QCOMPARE(m_pPage->scrollView()->getScrollPos(), 0);
    QCOMPARE(child<QPushButton>("course_type")->text(), QStringLiteral("Courses"));
    QCOMPARE(child<QLabel>("btnMsg")->text(), QStringLiteral("Message"));

    // The kernel's answer brings the notification row through the hub.
    KernelDriver::setTgroupOperationUnread(3);
    // The row is polled for because the kernel's answer arrives through the event loop. It belongs
    // to the message list, although it is about groups.
    QTRY_VERIFY(messages()->list()->findItem(ChatFrameNotify, kNotifyChatId));
}

void TestFormConversation::withoutTheManagerNothingIsBuilt()
{
    // Built without a manager, the page still registers as the instance but makes no lists, no
    // scroll view and no shadow. Each public call below must cope with those null pointers.
    makePage(false);
    QCOMPARE(FormConversation::getInstance(), m_pPage.get());
    QVERIFY(!courses() && !messages() && !m_pPage->scrollView() && !m_pPage->listShadow());
    QVERIFY(m_pManager->calls().isEmpty());

    // Every use of the missing lists is skipped.
    m_pPage->onNotifyRemoteMessage(ChatFrameBuddy, 20001, buddyMessage(20001));
    m_pPage->onNotifyRemoteMessage(ChatFrameTgroup, 30001, groupMessage(30001));
    m_pPage->onSendMessage(ChatFrameBuddy, 0, 20001, 1);
    // Without lists the queries fall back to 0 and false, which callers read as nothing unread and
    // nothing closed or hidden.
    QCOMPARE(m_pPage->getUnreadMsgNum(ChatFrameBuddy, 20001), 0u);
    QVERIFY(!m_pPage->onCloseChatFrame(ChatFrameBuddy, 20001, true));
    QVERIFY(!m_pPage->onHideChatFrame(ChatFrameBuddy, 20001));
    m_pPage->onOpenChatFrame(ChatFrameBuddy, 20001, 0);
    m_pPage->ignoreAllUnreadMessage();
    m_pPage->clearConversationUnreadMsg(ChatFrameTgroup, 30001);
    m_pPage->closeChatForm(ChatFrameBuddy, 20001);
    m_pPage->showChatForm(ChatFrameTgroup, 30005);
    m_pPage->onMsgBtnClicked();
    m_pPage->onCourseClicked();
    m_pPage->selectCourseFilter(2, true);
    m_pPage->showCourseFilterMenu();
    // Called twice on purpose: the second call finds the conversation tab current already, the
    // situation in which the page looks for the next unread chat in its lists.
    m_pPage->onTabSelectChanged(FormMainTabConversation, true);
    m_pPage->onTabSelectChanged(FormMainTabConversation, true);
    // The manager object exists but was never given to the page; a call recorded here would mean
    // that the page had found it some other way.
    QVERIFY(m_pManager->calls().isEmpty());

    // The destructor has to clear both instance pointers, or later callers would reach a deleted
    // page.
    m_pPage.reset();
    QVERIFY(!FormConversation::getInstance());
    QVERIFY(!ConversationPage::instance());
}

void TestFormConversation::withoutTheLeftBarNothingIsLoaded()
{
    // Must be set before makePage(), since the page decides while it is being set up whether to
    // load the conversations.
    m_pShell->m_bLeftBar = false;
    makePage();
    QVERIFY(courses() && messages());
    QCOMPARE(courses()->list()->rowCount(), std::size_t(0));
    QCOMPARE(messages()->list()->rowCount(), std::size_t(0));
    QCOMPARE(requestsNamed(QStringLiteral("RequestTgroupOperationUnreadMsgNum()")), 0);
    // Nor are the totals connected.
    m_pPage->onNotifyRemoteMessage(ChatFrameBuddy, 20001, buddyMessage(20001));
    // The message is still handed in, but no total may reach the shell: the badge list stays
    // empty, without even a 0.
    QVERIFY(m_pShell->m_lstBadge.isEmpty());
}

// The chat type travels as a uint and is cast back in the test. The two rows "without a row" use
// 20003 and 30009, for which the arriving message must create the list entry.
void TestFormConversation::messagesReachTheListOfTheirKind_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<uint>("id");
    QTest::addColumn<bool>("course");

    QTest::addRow("buddy with a row") << uint(ChatFrameBuddy) << 20002u << false;
    QTest::addRow("buddy without a row") << uint(ChatFrameBuddy) << 20003u << false;
    QTest::addRow("group") << uint(ChatFrameTgroup) << 30003u << true;
    QTest::addRow("group without a row") << uint(ChatFrameTgroup) << 30009u << true;
    QTest::addRow("official account") << uint(ChatFrameOA) << 40001u << false;
}

void TestFormConversation::messagesReachTheListOfTheirKind()
{
    QFETCH(uint, type);
    QFETCH(uint, id);
    QFETCH(bool, course);

    makePage();
    const auto chatType = ChatFrameType(type);
    FormConversationItemList *pList = course ? courses()->list() : messages()->list();
    // The list that must stay as it was. Its row count is taken before the message, so a row
    // landing in the wrong list shows up as a difference.
    FormConversationItemList *pOther = course ? messages()->list() : courses()->list();
    const std::size_t nOtherRows = pOther->rowCount();
    // Later than every time in the fixture, the highest of which is 900, so the chat with the new
    // message should lead the rows of its priority. It has to be set before messageFor() creates
    // the message.
    KernelDriver::setServerTime(5000);

    m_pPage->onNotifyRemoteMessage(chatType, id, messageFor(chatType, id));
    QCOMPARE(topRow(pList, chatType, id), id);
    QCOMPARE(pList->getUnreadMsgNum(chatType, id), 1u);
    QCOMPARE(pOther->rowCount(), nOtherRows);
    // Just one of the two red points may show, the one on the head of the list that took the
    // message.
    QCOMPARE(child<QLabel>("redpoint_course")->isVisible(), course);
    QCOMPARE(child<QLabel>("redpoint_msg")->isVisible(), !course);
    // Badge and tray each get the total over both lists, which is 1 here whichever list took the
    // message.
    QCOMPARE(m_pShell->m_lstBadge.last(), 1u);
    QCOMPARE(m_pShell->m_lstTray.last(), 1u);
    QCOMPARE(m_pPage->courseUnread() + m_pPage->messageUnread(), 1u);
}

void TestFormConversation::unavailableGroupsAreDropped()
{
    makePage();
    // Building the page may already have sent totals, so the number so far is the base. A dropped
    // message must send no further one, not even an unchanged total.
    const int nBadges = m_pShell->m_lstBadge.size();
    m_pPage->onNotifyRemoteMessage(ChatFrameTgroup, 30008, groupMessage(30008));
    QVERIFY(!courses()->list()->findItem(ChatFrameTgroup, 30008));
    QCOMPARE(m_pShell->m_lstBadge.size(), nBadges);
    QVERIFY(child<QLabel>("redpoint_course")->isHidden());
}

void TestFormConversation::unreadCountsComeFromTheListOfTheKind()
{
    makePage();
    // The course tab is in front: the buddy's count still comes from the
    // message list.
    QCOMPARE(m_pPage->innerTab(), 1);
    m_pPage->onNotifyRemoteMessage(ChatFrameBuddy, 20001, buddyMessage(20001));
    m_pPage->onNotifyRemoteMessage(ChatFrameOA, 40001, accountMessage(40001));
    QCOMPARE(m_pPage->getUnreadMsgNum(ChatFrameBuddy, 20001), 1u);
    QCOMPARE(m_pPage->getUnreadMsgNum(ChatFrameOA, 40001), 1u);

    // The same check the other way round: with the message tab in front, a group's count has to
    // come from the course list. 30002 got no message and stays 0, so counts are not mixed between
    // rows either.
    m_pPage->onMsgBtnClicked();
    m_pPage->onNotifyRemoteMessage(ChatFrameTgroup, 30001, groupMessage(30001));
    QCOMPARE(m_pPage->getUnreadMsgNum(ChatFrameTgroup, 30001), 1u);
    QCOMPARE(m_pPage->getUnreadMsgNum(ChatFrameTgroup, 30002), 0u);
}

void TestFormConversation::badgeGetsTheSumOfBothLists()
{
    makePage();
    // Drops what was sent while the page was built, so the recorded values below start with the
    // first emit.
    m_pShell->m_lstBadge.clear();
    m_pShell->m_lstTray.clear();
    // The lists' signals are emitted by hand, so totals can be tried without real messages. The
    // page must remember the last total of each list: 3 + 0 gives 3, 3 + 2 gives 5, and 0 + 2
    // gives 2.
    emit courses()->notifyUpdateAllUnreadMsgNum(3);
    QVERIFY(child<QLabel>("redpoint_course")->isVisible());
    emit messages()->notifyUpdateAllUnreadMsgNum(2);
    emit courses()->notifyUpdateAllUnreadMsgNum(0);
    QVERIFY(child<QLabel>("redpoint_course")->isHidden());
    QVERIFY(child<QLabel>("redpoint_msg")->isVisible());
    QCOMPARE(m_pShell->m_lstBadge, (QList<uint> {3, 5, 2}));
    QCOMPARE(m_pShell->m_lstTray, m_pShell->m_lstBadge);

    // Two saturated lists do not wrap the badge around to a small number.
    const uint uMax = std::numeric_limits<uint>::max();
    // The message list still stands at 2, so a plain uint sum would already wrap to 1 here. After
    // the next line it would be uMax - 1. The expected value is exactly uMax, so the sum has to
    // stop at the limit.
    emit courses()->notifyUpdateAllUnreadMsgNum(uMax);
    emit messages()->notifyUpdateAllUnreadMsgNum(uMax);
    QCOMPARE(m_pShell->m_lstBadge.last(), uMax);
}

void TestFormConversation::ignoreAllClearsBothLists()
{
    makePage();
    m_pPage->onNotifyRemoteMessage(ChatFrameBuddy, 20001, buddyMessage(20001));
    m_pPage->onNotifyRemoteMessage(ChatFrameTgroup, 30001, groupMessage(30001));
    m_pPage->onNotifyRemoteMessage(ChatFrameOA, 40001, accountMessage(40001));
    // One unread message each for a buddy, a group and an account, so both lists have something to
    // clear: two in the messages and one in the courses.
    QCOMPARE(m_pShell->m_lstBadge.last(), 3u);

    // The tray drops all its entries at once, on either tab.
    m_pPage->onMsgBtnClicked();
    m_pPage->ignoreAllUnreadMessage();
    QCOMPARE(m_pPage->getUnreadMsgNum(ChatFrameBuddy, 20001), 0u);
    QCOMPARE(m_pPage->getUnreadMsgNum(ChatFrameTgroup, 30001), 0u);
    QCOMPARE(m_pPage->getUnreadMsgNum(ChatFrameOA, 40001), 0u);
    QCOMPARE(m_pShell->m_lstBadge.last(), 0u);
    QVERIFY(child<QLabel>("redpoint_course")->isHidden());
    QVERIFY(child<QLabel>("redpoint_msg")->isHidden());
}

// The left column lists the counts in the order buddy, group, account. Clearing works for buddies
// and groups: asking for the account or for the group notifications leaves all three counts at 1.
void TestFormConversation::clearUnreadByKind_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QList<uint>>("left");

    // What stays unread of buddy 20001, group 30001 and account 40001.
    QTest::addRow("buddy") << uint(ChatFrameBuddy) << QList<uint> {0, 1, 1};
    QTest::addRow("group") << uint(ChatFrameTgroup) << QList<uint> {1, 0, 1};
    QTest::addRow("official account") << uint(ChatFrameOA) << QList<uint> {1, 1, 1};
    QTest::addRow("group notifications") << uint(ChatFrameNotify) << QList<uint> {1, 1, 1};
}

void TestFormConversation::clearUnreadByKind()
{
    QFETCH(uint, type);
    QFETCH(QList<uint>, left);

    makePage();
    m_pPage->onNotifyRemoteMessage(ChatFrameBuddy, 20001, buddyMessage(20001));
    m_pPage->onNotifyRemoteMessage(ChatFrameTgroup, 30001, groupMessage(30001));
    m_pPage->onNotifyRemoteMessage(ChatFrameOA, 40001, accountMessage(40001));
    // For the group notifications the account's id is used on purpose: the type must decide, and a
    // call with a matching id but another type may not clear the account.
    const uint id = type == ChatFrameBuddy ? 20001 : type == ChatFrameTgroup ? 30001 : 40001;
    m_pPage->clearConversationUnreadMsg(ChatFrameType(type), id);
    QCOMPARE((QList<uint> {m_pPage->getUnreadMsgNum(ChatFrameBuddy, 20001),
                 m_pPage->getUnreadMsgNum(ChatFrameTgroup, 30001),
                 m_pPage->getUnreadMsgNum(ChatFrameOA, 40001)}),
        left);
}

void TestFormConversation::openingSwitchesTabsAndAddsThePanelOnce()
{
    makePage();
    auto *pChatForm = child<QWidget>("chatForm");
    // Counts the panels for one chat in the chat area's layout. Layout items without a widget, and
    // widgets that are no chat panels, give a null cast and are skipped.
    const auto panelsInChatArea = [pChatForm](ChatFrameType type, uint id) {
        int n = 0;
        for (int i = 0; i < pChatForm->layout()->count(); ++i) {
            auto *pPanel
                = qobject_cast<ChatPanelBaseWidget *>(pChatForm->layout()->itemAt(i)->widget());
            if (pPanel && pPanel->chatType() == type && pPanel->chatId() == id)
                ++n;
        }
        return n;
    };

    m_pPage->onOpenChatFrame(ChatFrameBuddy, 20001, 3);
    // The 2 is the buddy type (a group shows as 4 and an account as 8 further down), followed by
    // the id and the 3 passed in just before.
    QCOMPARE(callsNamed(*m_pManager, "openChatFramePanel").last(),
        QStringLiteral("4, 2, 20001, 3, true"));
    QCOMPARE(m_pPage->innerTab(), 2);
    // Opening the same chat again must reuse its panel; the count of 1 below would be 2 if the
    // page added it to the layout a second time.
    m_pPage->onOpenChatFrame(ChatFrameBuddy, 20001, 0);
    QVERIFY(child<QWidget>("widgetNoChat")->isHidden());
    QCOMPARE(panelsInChatArea(ChatFrameBuddy, 20001), 1);
    QVERIFY(m_pManager->panelVisible(ChatFrameBuddy, 20001));

    m_pPage->onOpenChatFrame(ChatFrameTgroup, 30001, 0);
    QCOMPARE(m_pPage->innerTab(), 1);
    QCOMPARE(panelsInChatArea(ChatFrameTgroup, 30001), 1);
    // Group notifications belong to the message list, so this must leave the course tab that the
    // group chat has just brought up.
    m_pPage->onOpenChatFrame(ChatFrameNotify, kNotifyChatId, 0);
    QCOMPARE(m_pPage->innerTab(), 2);
    m_pPage->onOpenChatFrame(ChatFrameOA, 40001, 0);
    QCOMPARE(m_pPage->innerTab(), 2);

    // A kind without panels opens nothing and switches nothing.
    m_pPage->onOpenChatFrame(ChatFrameNone, 1, 0);
    QCOMPARE(m_pPage->innerTab(), 2);

    // True means that the hide was carried out; without a manager the same call returns false.
    QVERIFY(m_pPage->onHideChatFrame(ChatFrameOA, 40001));
    QCOMPARE(callsNamed(*m_pManager, "hideChatFramePanel").last(), QStringLiteral("4, 8, 40001"));
    // Nothing is selected on the message tab: the placeholder is back.
    QVERIFY(!child<QWidget>("widgetNoChat")->isHidden());
}

void TestFormConversation::selectionOpensAndTabsHideTheOtherChat()
{
    makePage();
    FormConversationItemList *pMessages = messages()->list();
    // Selecting a buddy row from the course tab opens its chat beside the
    // list and brings the message tab.
    pMessages->treeView()->setSelectedItem(pMessages->findItem(ChatFrameBuddy, 20001), true);
    QCOMPARE(m_pPage->innerTab(), 2);
    QVERIFY(m_pManager->panelVisible(ChatFrameBuddy, 20001));
    QVERIFY(child<QWidget>("widgetNoChat")->isHidden());

    // Back to the courses: the buddy's chat makes room, its row stays
    // selected, and with no course selected the placeholder shows.
    m_pPage->onCourseClicked();
    // Switching tabs hides the chat but leaves the selection in the other list alone. That kept
    // selection is what lets the message tab bring the same chat back below.
    QVERIFY(!m_pManager->panelVisible(ChatFrameBuddy, 20001));
    QCOMPARE(pMessages->getSelectedItem(), pMessages->findItem(ChatFrameBuddy, 20001));
    QVERIFY(!child<QWidget>("widgetNoChat")->isHidden());

    // And back again: the selected buddy's chat reopens.
    m_pPage->onMsgBtnClicked();
    QVERIFY(m_pManager->panelVisible(ChatFrameBuddy, 20001));
    QVERIFY(child<QWidget>("widgetNoChat")->isHidden());
}

void TestFormConversation::closingAtOnce()
{
    makePage();
    m_pPage->showChatForm(ChatFrameBuddy, 20001);
    QVERIFY(m_pManager->panelVisible(ChatFrameBuddy, 20001));
    // Closing has three effects, checked in turn: the panel is closed through the manager, the row
    // leaves the list, and the kernel is asked once to close the session. With the chat gone, the
    // placeholder returns.
    m_pPage->closeChatForm(ChatFrameBuddy, 20001);
    QCOMPARE(
        callsNamed(*m_pManager, "closeChatFramePanel").last(), QStringLiteral("4, 2, 20001, true"));
    QVERIFY(!messages()->list()->findItem(ChatFrameBuddy, 20001));
    QCOMPARE(requestsNamed(QStringLiteral("RequestCloseSession(1, 20001)")), 1);
    QVERIFY(!child<QWidget>("widgetNoChat")->isHidden());
}

void TestFormConversation::closingThatWaitsForTheUser()
{
    makePage();
    // From here on the manager does not close a panel at once but keeps it pending until
    // confirmPendingClose() is called, as if the user were being asked.
    m_pManager->setCloseDeferred(true);
    m_pPage->showChatForm(ChatFrameTgroup, 30002);
    // The panel is hidden first, so that its being visible after the close button can only come
    // from the page bringing it forward. Clearing the calls next leaves just those made by the
    // closing.
    m_pPage->onHideChatFrame(ChatFrameTgroup, 30002);
    m_pManager->clearCalls();

    // The row's close button: the panel asks first, so the row stays and the
    // panel comes to the front.
    ConversationItem *pRow = courses()->list()->findItem(ChatFrameTgroup, 30002);
    QVERIFY(pRow);
    // "ItemButtonClose" is the element name that closes a chat; the row passed along tells which
    // one.
    m_pPage->onNotifyTreeItemElementClicked(pRow, QStringLiteral("ItemButtonClose"));
    QCOMPARE(callsNamed(*m_pManager, "openChatFramePanel"), QStringList {"4, 4, 30002, 0, true"});
    QVERIFY(m_pManager->panelVisible(ChatFrameTgroup, 30002));
    QVERIFY(courses()->list()->findItem(ChatFrameTgroup, 30002));
    // Asked again before the answer: still one row removal to come.
    m_pPage->closeChatForm(ChatFrameTgroup, 30002);
    QVERIFY(courses()->list()->findItem(ChatFrameTgroup, 30002));
    QCOMPARE(requestsNamed(QStringLiteral("RequestCloseSession(2, 30002)")), 0);

    // Other element names close nothing.
    m_pPage->onNotifyTreeItemElementClicked(pRow, QStringLiteral("ItemFormHead"));
    m_pPage->onNotifyTreeItemElementClicked(nullptr, QStringLiteral("ItemButtonClose"));
    // Two calls come from the two real close requests. The head element and the null row, tried
    // just above, must add none.
    QCOMPARE(callsNamed(*m_pManager, "closeChatFramePanel").size(), 2);

    // The user's yes: now the row goes and the session is closed, exactly once in spite of the two
    // requests.
    QVERIFY(m_pManager->confirmPendingClose(FormMainTabConversation, ChatFrameTgroup, 30002));
    QVERIFY(!courses()->list()->findItem(ChatFrameTgroup, 30002));
    QCOMPARE(requestsNamed(QStringLiteral("RequestCloseSession(2, 30002)")), 1);

    // A page that is gone hears no late answer.
    m_pPage->showChatForm(ChatFrameBuddy, 20002);
    m_pPage->closeChatForm(ChatFrameBuddy, 20002);
    QVERIFY(messages()->list()->findItem(ChatFrameBuddy, 20002));
    ChatFrameManager *pManager = m_pManager.get();
    ChatPanelBaseWidget *pPanel = nullptr;
    // Looks for the panel whose closing is still pending; the id alone would not show that it is
    // waiting.
    for (ChatPanelBaseWidget *pChild : m_pPage->findChildren<ChatPanelBaseWidget *>()) {
        if (pChild->chatId() == 20002 && pChild->isClosePending())
            pPanel = pChild;
    }
    QVERIFY(pPanel);
    // Taken out of the page, or the page's destructor would delete the panel and leave nothing to
    // confirm.
    pPanel->setParent(nullptr);
    m_pPage.reset();
    // The confirmation still succeeds in the manager, but it must not call into the page that was
    // deleted one line earlier.
    QVERIFY(pManager->confirmPendingClose(FormMainTabConversation, ChatFrameBuddy, 20002));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The first number of a request is the session kind: 1 for buddies, 2 for groups, 3 for accounts.
// Group notifications and no type at all have no session, so nothing is sent.
void TestFormConversation::closeRequestKinds_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<uint>("id");
    QTest::addColumn<QStringList>("requests");

    QTest::addRow("buddy") << uint(ChatFrameBuddy) << 7u
                           << QStringList {"RequestCloseSession(1, 7)"};
    QTest::addRow("group") << uint(ChatFrameTgroup) << 9u
                           << QStringList {"RequestCloseSession(2, 9)"};
    QTest::addRow("official account")
        << uint(ChatFrameOA) << 3u << QStringList {"RequestCloseSession(3, 3)"};
    QTest::addRow("group notifications") << uint(ChatFrameNotify) << 9527u << QStringList();
    QTest::addRow("none") << uint(ChatFrameNone) << 1u << QStringList();
}

void TestFormConversation::closeRequestKinds()
{
    QFETCH(uint, type);
    QFETCH(uint, id);
    QFETCH(QStringList, requests);

    makePage();
    // The whole log is compared below, so requests made while the page was built have to go first.
    KernelDriver::clearRequests();
    m_pPage->requesetClose(ChatFrameType(type), id);
    QCOMPARE(KernelDriver::requestLog(), requests);
    // No user-information service: nothing to ask.
    KernelDriver::setServiceEnabled(kz::KernelService::UserInfo, false);
    m_pPage->requesetClose(ChatFrameType(type), id);
    QCOMPARE(KernelDriver::requestLog(), requests);
}

// The styles are listed in the order of the names in the test: course mark, message mark, course
// text, message text, arrow. They are compared as exact strings, so even a changed space in a
// style sheet shows here.
void TestFormConversation::headStylesFollowTheTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("styles");

    const QString strBlue = QStringLiteral("background-color: #2F5AFF; margin-right: 9px;");
    const QString strClear = QStringLiteral("background-color: rgba(0,0,0,0); margin-right: 9px;");
    const QString strArrow = QStringLiteral(
        "border: none; image: url(:/res/content_bottom/conversation/triangle_%1.png)");
    QTest::addRow("courses") << 1
                             << QStringList {strBlue, strClear, "border: none; color: #2F5AFF",
                                    "color: #687583", strArrow.arg("down_hover")};
    QTest::addRow("messages") << 2
                              << QStringList {strClear, strBlue, "border: none; color: #687583",
                                     "color: #2F5AFF", strArrow.arg("normal")};
}

void TestFormConversation::headStylesFollowTheTab()
{
    QFETCH(int, tab);
    QFETCH(QStringList, styles);

    makePage();
    // The courses are in front from the start, so the test leaves the tab and comes back. That way
    // the switch sets the styles, not the initial set-up.
    if (tab == 1) {
        m_pPage->onMsgBtnClicked();
        m_pPage->onCourseClicked();
    } else {
        m_pPage->onMsgBtnClicked();
    }
    QCOMPARE(m_pPage->innerTab(), tab);
    const QStringList names {"mark_course", "mark_msg", "course_type", "btnMsg", "dropdown_icon"};
    QStringList actual;
    for (const QString &name : names)
        actual << child<QWidget>(qPrintable(name))->styleSheet();
    QCOMPARE(actual, styles);

    // Another value restyles nothing.
    m_pPage->setInnerTab(3, false);
    m_pPage->updateTabHeads();
    QCOMPARE(child<QWidget>("mark_msg")->styleSheet(), styles.at(1));
}

void TestFormConversation::messageTabSlidesCourseTabJumps()
{
    makePage();
    CommonScrollView *pView = m_pPage->scrollView();
    // The message list's x inside the scroll view is also the scroll position that brings it into
    // view. It must be above 0, or the two tabs could not be told apart by position.
    const int nMessageX = pView->itemRect(messages()).x();
    QVERIFY(nMessageX > 0);

    m_pPage->onMsgBtnClicked();
    // Read directly after the click, when the slide has not arrived yet; the next line then polls
    // until it has.
    QVERIFY(pView->getScrollPos() < nMessageX);
    QTRY_COMPARE(pView->getScrollPos(), nMessageX);

    m_pPage->onCourseClicked();
    // Compared at once, without polling: going back to the courses must not be animated.
    QCOMPARE(pView->getScrollPos(), 0);
}

void TestFormConversation::courseHeadClicks()
{
    makePage();
    auto *pHeadText = child<QPushButton>("course_type");
    // Starts on the message tab, where a click on the course head has a different meaning than on
    // the course tab.
    m_pPage->onMsgBtnClicked();

    // On the message tab the head only brings the courses.
    clickAt(pHeadText);
    QCOMPARE(m_pPage->innerTab(), 1);
    // 0 means that no menu has been made yet, so the first click cannot have opened one, not even
    // for a moment.
    QCOMPARE(m_pPage->filterMenuId(), 0);
    QVERIFY(!m_pPage->isFilterMenuShown());

    // On the course tab it opens the filter menu.
    clickAt(pHeadText);
    QVERIFY(m_pPage->isFilterMenuShown());
    ArrowMenu *pMenu = ArrowMenu::findMenu(m_pPage->filterMenuId());
    QVERIFY(pMenu);
    // The arrow has its own image while the menu is open. Closing the menu must give it back the
    // image of the course tab in front.
    QCOMPARE(child<QPushButton>("dropdown_icon")->styleSheet(),
        QStringLiteral(
            "border: none; image: url(:/res/content_bottom/conversation/triangle_hover.png)"));
    ArrowMenu::destroyMenu(m_pPage->filterMenuId());
    QVERIFY(!m_pPage->isFilterMenuShown());
    QCOMPARE(child<QPushButton>("dropdown_icon")->styleSheet(),
        QStringLiteral(
            "border: none; image: url(:/res/content_bottom/conversation/triangle_down_hover.png)"));

    // The arrow opens it on either tab, and the tab stays.
    m_pPage->onMsgBtnClicked();
    // Each menu gets a new id, and the page keeps the last one even after closing. A changed id is
    // therefore the sign that a new menu was opened.
    const int nBefore = m_pPage->filterMenuId();
    clickAt(child<QPushButton>("dropdown_icon"));
    QVERIFY(m_pPage->isFilterMenuShown());
    QVERIFY(m_pPage->filterMenuId() != nBefore);
    QCOMPARE(m_pPage->innerTab(), 2);
}

// The item number is also the filter value the page takes over: 1 ordered, 2 created, 4 managed,
// and 7, their sum, for all. The head text follows the choice, with "Courses" standing for all.
void TestFormConversation::filterMenuCountsAndChoices_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QList<uint>>("shown");

    QTest::addRow("all") << 7 << "Courses"
                         << QList<uint> {30001, 30002, 30003, 30004, 30005, 30006};
    QTest::addRow("my ordered") << 1 << "My Ordered" << QList<uint> {30001, 30002, 30003};
    QTest::addRow("my created") << 2 << "My Created" << QList<uint> {30004};
    QTest::addRow("my managed") << 4 << "My Managed" << QList<uint> {30005, 30006};
}

void TestFormConversation::filterMenuCountsAndChoices()
{
    QFETCH(int, item);
    QFETCH(QString, head);
    QFETCH(QList<uint>, shown);

    makePage();
    // From another filter and the other tab, so that every choice changes
    // something.
    m_pPage->selectCourseFilter(item == 2 ? 4 : 2, true);
    m_pPage->onMsgBtnClicked();
    m_pPage->onCourseClicked();

    ArrowMenu *pMenu = openMenu();
    QVERIFY(pMenu);
    // Three ordered, one created, two managed; the group without a course
    // role counts nowhere, not even in All.
    QCOMPARE(menuTexts(pMenu),
        (QStringList {"All  (6)", "My Ordered  (3)", "My Created  (1)", "My Managed  (2)"}));
    QVERIFY(pMenu->width() >= 158);

    // The menu stays open while the tab changes, so choosing an item also has to bring the course
    // tab back.
    m_pPage->onMsgBtnClicked();
    clickAt(pMenu->itemWidget(item));
    // Polled because the choice may arrive only after the click has returned. The filter is kept
    // in three places (page, course list and the item list inside it), and all of them must agree.
    QTRY_COMPARE(m_pPage->courseFilter(), item);
    QCOMPARE(courses()->filter(), item);
    QCOMPARE(courses()->list()->filter(), item);
    QCOMPARE(m_pPage->innerTab(), 1);
    QCOMPARE(child<QPushButton>("course_type")->text(), head);
    QCOMPARE(shownRows(courses()->list()), shown);
    // The menu stays registered until it is really deleted, so its disappearance is waited for.
    QTRY_VERIFY(!ArrowMenu::findMenu(m_pPage->filterMenuId()));
    QVERIFY(!m_pPage->isFilterMenuShown());
}

void TestFormConversation::filterMenuIsMadeAnewEachTime()
{
    makePage();
    ArrowMenu *pFirst = openMenu();
    QVERIFY(pFirst);
    const int nFirst = m_pPage->filterMenuId();
    QCOMPARE(menuTexts(pFirst).first(), QStringLiteral("All  (6)"));

    // Closed, but not deleted before the event loop turns: it is still
    // registered under its id.
    QPointer<ArrowMenu> pClosing(pFirst);
    ArrowMenu::destroyMenu(nFirst);
    QCOMPARE(ArrowMenu::findMenu(nFirst), pFirst);

    // A new ordered course meanwhile.
    m_pPage->onNotifyRemoteMessage(ChatFrameTgroup, 30009, groupMessage(30009));
    ArrowMenu *pSecond = openMenu();
    QVERIFY(pSecond && pSecond != pFirst);
    // The old menu may still be registered under the first id, so the new one needs an id of its
    // own, or a lookup could return the menu that is closing.
    QVERIFY(m_pPage->filterMenuId() != nFirst);
    QCOMPARE(menuTexts(pSecond),
        (QStringList {"All  (7)", "My Ordered  (4)", "My Created  (1)", "My Managed  (2)"}));

    // The old menu's last signals change nothing any more.
    if (pClosing) {
        // The signals are emitted by hand, as if the old menu were answering late: choosing item 2
        // must leave the filter at 7, and its end must not mark the new menu as closed. The check
        // for null is needed because openMenu() runs the event loop, in which the old menu may
        // already have been deleted.
        emit pClosing->onMenuItemClicked(nFirst, 2);
        emit pClosing->onMenuDestroy();
    }
    QCOMPARE(m_pPage->courseFilter(), 7);
    QVERIFY(m_pPage->isFilterMenuShown());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pClosing);
    // Deleting the old menu must not take the new one's registration with it.
    QCOMPARE(ArrowMenu::findMenu(m_pPage->filterMenuId()), pSecond);
}

void TestFormConversation::menuShownFlagFollowsTheClosingPress()
{
    makePage();
    auto *pHead = child<PlatformButtonWidget>("course_top_area");
    auto *pHeadText = child<QPushButton>("course_type");
    // Events sent to the window pass through Qt's own handling, open popups included, as a real
    // press does. QTest on a widget hands the event straight to that widget, and the open menu
    // would not notice it.
    QWindow *pWindow = m_pPage->windowHandle();
    // The page is a top-level window, so coordinates in the page are also coordinates in its
    // window handle.
    const QPoint inWindow = pHeadText->mapTo(m_pPage.get(), pHeadText->rect().center());

    // Closed while the cursor rests on the head, but by no press there (the
    // window lost focus): the next click opens the menu again.
    QVERIFY(openMenu());
    QCursor::setPos(pHead->mapToGlobal(pHead->rect().center()));
    // Closes the menu without any mouse press. The resting cursor alone must not make the page
    // believe that the head closed it, or the next click would be swallowed.
    ArrowMenu::destroyMenu(m_pPage->filterMenuId());
    QVERIFY(!m_pPage->isFilterMenuShown());
    int nId = m_pPage->filterMenuId();
    clickAt(pHeadText);
    QVERIFY(m_pPage->filterMenuId() != nId);
    QVERIFY(m_pPage->isFilterMenuShown());
    QPointer<ArrowMenu> pMenu = ArrowMenu::findMenu(m_pPage->filterMenuId());
    // The menu is shown a moment after it is made, and a press can close it only once it is
    // visible.
    QTRY_VERIFY(pMenu && pMenu->isVisible());

    // Closed by a press on the head: that click only closes. (The closed
    // menu may be gone once the press has been delivered.)
    nId = m_pPage->filterMenuId();
    QCursor::setPos(pWindow->mapToGlobal(inWindow));
    QTest::mousePress(pWindow, Qt::LeftButton, {}, inWindow);
    QVERIFY(!pMenu || !pMenu->isVisible());
    // The flag stays set between press and release although the menu is already hidden. That is
    // how the click completed by the release can be told from a fresh one.
    QVERIFY(m_pPage->isFilterMenuShown());
    QTest::mouseRelease(pWindow, Qt::LeftButton, {}, inWindow);
    // The id is unchanged, so the release opened no new menu; the flag is cleared now, which makes
    // the next click open one again.
    QCOMPARE(m_pPage->filterMenuId(), nId);
    QVERIFY(!m_pPage->isFilterMenuShown());

    // And the next one opens it.
    QTest::mouseClick(pWindow, Qt::LeftButton, {}, inWindow);
    QVERIFY(m_pPage->filterMenuId() != nId);
    QVERIFY(m_pPage->isFilterMenuShown());
}

// A chat shown under a filter that would hide its row widens the filter to 7: 30005 is managed, so
// My Ordered (1) cannot show it. If the filter already fits it stays. 30007 has no course role, so
// no wider filter would show it, and 2 is kept.
void TestFormConversation::showChatFitsTheFilter_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<uint>("group");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("head");

    QTest::addRow("managed group under My Ordered") << 1 << 30005u << 7 << "Courses";
    QTest::addRow("teacher's group under My Ordered") << 1 << 30006u << 7 << "Courses";
    QTest::addRow("ordered group under My Ordered") << 1 << 30001u << 1 << "My Ordered";
    QTest::addRow("created group under My Created") << 2 << 30004u << 2 << "My Created";
    QTest::addRow("managed group under My Managed") << 4 << 30006u << 4 << "My Managed";
    QTest::addRow("any group under All") << 7 << 30004u << 7 << "Courses";
    QTest::addRow("no course role: filter kept") << 2 << 30007u << 2 << "My Created";
}

void TestFormConversation::showChatFitsTheFilter()
{
    QFETCH(int, filter);
    QFETCH(uint, group);
    QFETCH(int, expected);
    QFETCH(QString, head);

    makePage();
    m_pPage->selectCourseFilter(filter, true);
    m_pPage->onMsgBtnClicked();
    m_pPage->showChatForm(ChatFrameTgroup, group);
    QCOMPARE(m_pPage->courseFilter(), expected);
    QCOMPARE(courses()->list()->filter(), expected);
    QCOMPARE(child<QPushButton>("course_type")->text(), head);
    QCOMPARE(m_pPage->innerTab(), 1);
    // The row must be selected in any case, even that of 30007, which is not shown under All
    // either.
    QCOMPARE(courses()->getSelectedItem(), courses()->list()->findItem(ChatFrameTgroup, group));
}

// Describes one press on the conversation button. 30004 is a created group, hidden under filter 1:
// standing on the course tab with only that unread, the filter opens to 7. With 30002 unread as
// well, which filter 1 shows, it stays 1. Coming from the message tab, the walk changes to the
// course tab but leaves the filter, although 30004 remains hidden.
void TestFormConversation::nextUnreadWalk_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QList<uint>>("unread"); // groups and buddies with a message
    QTest::addColumn<bool>("arrived"); // the page was in front already
    QTest::addColumn<int>("expectedTab");
    QTest::addColumn<int>("expectedFilter");

    const QList<uint> none;
    QTest::addRow("unread only where the filter hides it")
        << 1 << 1 << QList<uint> {30004} << true << 1 << 7;
    QTest::addRow("unread the filter shows")
        << 1 << 1 << QList<uint> {30002, 30004} << true << 1 << 1;
    QTest::addRow("course tab, only messages unread")
        << 1 << 7 << QList<uint> {20002} << true << 2 << 7;
    QTest::addRow("message tab, only courses unread: filter not consulted")
        << 2 << 1 << QList<uint> {30004} << true << 1 << 1;
    QTest::addRow("nothing unread") << 2 << 1 << none << true << 2 << 1;
    QTest::addRow("just arrived at the page") << 1 << 1 << QList<uint> {30004} << false << 1 << 1;
}

void TestFormConversation::nextUnreadWalk()
{
    QFETCH(int, tab);
    QFETCH(int, filter);
    QFETCH(QList<uint>, unread);
    QFETCH(bool, arrived);
    QFETCH(int, expectedTab);
    QFETCH(int, expectedFilter);

    makePage();
    for (uint id : unread) {
        // Tells the kinds apart by the fixture's number ranges: 20001 and up are buddies, 30001
        // and up groups. An account id such as 40001 would wrongly count as a group, so the rows
        // must not use one.
        const ChatFrameType type = id >= 30000 ? ChatFrameTgroup : ChatFrameBuddy;
        m_pPage->onNotifyRemoteMessage(type, id, messageFor(type, id));
    }
    m_pPage->selectCourseFilter(filter, true);
    if (tab == 2)
        m_pPage->onMsgBtnClicked();
    // Leaves for another main tab and returns, so the page starts from a real arrival. These calls
    // pass false and may move neither the inner tab nor the filter; the inner tab is checked
    // before the call under test.
    m_pPage->onTabSelectChanged(FormMainTabFoundpage, true);
    m_pPage->onTabSelectChanged(FormMainTabConversation, false);
    if (arrived)
        m_pPage->onTabSelectChanged(FormMainTabConversation, false);
    QCOMPARE(m_pPage->innerTab(), tab);

    // The second argument is what differs in the last row: with false, the page stays on its tab
    // and keeps the filter, although 30004 is unread.
    m_pPage->onTabSelectChanged(FormMainTabConversation, arrived);
    QCOMPARE(m_pPage->currentMainTab(), int(FormMainTabConversation));
    QCOMPARE(m_pPage->innerTab(), expectedTab);
    QCOMPARE(m_pPage->courseFilter(), expectedFilter);
    QCOMPARE(courses()->list()->filter(), expectedFilter);
    // The rows expect only the filters 7 and 1, so two head texts are enough; a row ending on
    // another filter would need this line extended.
    QCOMPARE(child<QPushButton>("course_type")->text(),
        QString(expectedFilter == 7 ? "Courses" : "My Ordered"));
}

void TestFormConversation::coverPageTakesThePlaceOfTheContent()
{
    makePage();
    auto *pContent = child<QWidget>("widgetContent");
    // The same situation as in nextUnreadWalk(), where an unread group hidden by filter 1 widens
    // the filter to 7. With the cover in front this must not happen, which makes the later check
    // for 1 meaningful.
    m_pPage->onNotifyRemoteMessage(ChatFrameTgroup, 30004, groupMessage(30004));
    m_pPage->selectCourseFilter(1, true);
    m_pPage->onTabSelectChanged(FormMainTabConversation, false);

    m_pPage->jumpToCoverPage(QStringLiteral("about:blank"));
    // Held in a QPointer, so the test can see when the web space is really deleted and not merely
    // let go by the page.
    QPointer<ConversationWebcontainer> pCover = m_pPage->coverPage();
    QVERIFY(pCover);
    QCOMPARE(pCover->url(), QStringLiteral("about:blank"));
    QVERIFY(pContent->isHidden());
    QVERIFY(pCover->isVisible());
    // A second jump must load into the web space that is already there: same pointer, and still
    // just one such child of the page.
    m_pPage->jumpToCoverPage(QStringLiteral("about:blank#2"));
    QCOMPARE(m_pPage->coverPage(), pCover.data());
    QCOMPARE(m_pPage->findChildren<ConversationWebcontainer *>().size(), 1);
    m_pPage->reloadCoverPage();

    // Covered, the red point is not seen: the conversation button moves
    // nothing.
    m_pPage->onTabSelectChanged(FormMainTabConversation, true);
    QCOMPARE(m_pPage->courseFilter(), 1);

    // A chat the data centre cannot give leaves the cover in place.
    KernelDriver::setServiceEnabled(kz::KernelService::DataCenter, false);
    m_pPage->showChatForm(ChatFrameBuddy, 20001);
    KernelDriver::setServiceEnabled(kz::KernelService::DataCenter, true);
    QCOMPARE(m_pPage->coverPage(), pCover.data());
    QVERIFY(pContent->isHidden());

    // A chat shown brings the conversations back; the web space goes.
    m_pPage->showChatForm(ChatFrameBuddy, 20001);
    // The page lets go of the web space at once, but the object itself lives until the deferred
    // deletion is processed below.
    QVERIFY(!m_pPage->coverPage());
    QVERIFY(!pContent->isHidden());
    QCOMPARE(messages()->getSelectedItem(), messages()->list()->findItem(ChatFrameBuddy, 20001));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pCover);

    // The web space's own way back, and the content area's refresh.
    m_pPage->jumpToCoverPage(QStringLiteral("about:blank"));
    pCover = m_pPage->coverPage();
    // The signal the web space sends when back is clicked without a history, or home is clicked;
    // it is emitted directly here, so no page has to be loaded.
    emit pCover->notifyGoMainPage();
    QVERIFY(!m_pPage->coverPage());
    QVERIFY(!pContent->isHidden());
    m_pPage->jumpToCoverPage(QStringLiteral("about:blank"));
    m_pPage->reloadMainPage();
    QVERIFY(!m_pPage->coverPage());
    // Once more without a cover: there is nothing to remove, and the conversations must stay
    // visible.
    m_pPage->reloadMainPage();
    QVERIFY(!pContent->isHidden());
}

void TestFormConversation::geometryOnShowAndResize()
{
    makePage();
    auto *pSplitter = child<QSplitter>("splitter");
    auto *pListPane = child<QWidget>("formConversationList");
    QCOMPARE(pSplitter->sizes().first(), 240);
    ConversationListShadow *pShadow = m_pPage->listShadow();
    // The shadow is 14 wide and lies along the inner right edge of the list pane, so with a pane
    // of 240 it starts at x = 226 and is as high as the pane.
    QCOMPARE(pShadow->geometry(), QRect(240 - 14, 0, 14, pListPane->height()));

    // The chat area takes the growth.
    m_pPage->resize(1100, 600);
    // The list pane keeps its 240 and the chat area gets the rest of the 1100, less the splitter
    // handle. Polled because the layout may follow the resize with a delay.
    QTRY_COMPARE(pSplitter->sizes().last(), 1100 - 240 - pSplitter->handleWidth());
    QCOMPARE(pSplitter->sizes().first(), 240);

    // A wider list pane: the message list is put back in view at once.
    m_pPage->onMsgBtnClicked();
    CommonScrollView *pView = m_pPage->scrollView();
    // Waits for the slide to end, so that the position checked after the split does not come from
    // a running animation.
    QTRY_COMPARE(pView->getScrollPos(), pView->itemRect(messages()).x());
    const int nOldX = pView->itemRect(messages()).x();
    pSplitter->setSizes({320, 1100 - 320});
    QCOMPARE(pListPane->width(), 320);
    // The message list lies behind the course list, so a pane that grows from 240 to 320 moves it
    // 80 to the right. The scroll position has to follow at once, or part of the course list would
    // show on the message tab.
    QCOMPARE(pView->itemRect(messages()).x(), nOldX + 80);
    QCOMPARE(pView->getScrollPos(), pView->itemRect(messages()).x());
    // The shadow moves with the pane's edge and now starts at x = 306.
    QCOMPARE(pShadow->geometry(), QRect(320 - 14, 0, 14, pListPane->height()));

    // A later show keeps the user's split.
    m_pPage->hide();
    m_pPage->show();
    // The width of 240 is set for the first show only; applied on each show, it would throw away
    // the 320 chosen since.
    QCOMPARE(pSplitter->sizes().first(), 320);

    // Where asked, keep a picture of the page with a chat open and the course
    // filter menu shown.
    const QString strDir = qEnvironmentVariable("ZEMBRA_GRAB_DIR");
    // Runs only when the variable names a directory; otherwise the test ends here. The split goes
    // back to 240 first, so the pictures show the page's usual proportions.
    if (!strDir.isEmpty()) {
        pSplitter->setSizes({240, 1100 - 240});
        m_pPage->onNotifyRemoteMessage(ChatFrameTgroup, 30003, groupMessage(30003));
        m_pPage->onNotifyRemoteMessage(ChatFrameBuddy, 20002, buddyMessage(20002));
        m_pPage->showChatForm(ChatFrameTgroup, 30001);
        m_pPage->grab().save(strDir + QStringLiteral("/conversation_page_chat.png"));
        QVERIFY(openMenu());
        QTest::qWait(300);
        m_pPage->grab().save(strDir + QStringLiteral("/conversation_page.png"));
    }
}

ZEMBRA_WEB_TEST_MAIN(TestFormConversation)
#include "tst_formconversation.moc"
