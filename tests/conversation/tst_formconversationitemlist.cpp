/*
 * Drives the conversation list widget against a simulated kernel and checks its rows, unread
 * counts, sorting, filtering and calls to the conversation page. A test describes friends, groups
 * and accounts with a fixture builder, loads them into the kernel driver, then has
 * loadRecentConversations fill one or more lists. Events reach a list either directly, through its
 * onNotify slots, or through the hub object that the lists share. Results are read back from the
 * tree's rows, from signal spies, from the fake page's call log and from the driver's request log.
 * The kernel driver, the settings and the fakes are set up anew before each test, so a list must
 * be made after that setup.
 */
#include "conversation/formconversationitemlist.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include <limits>
#include <memory>

#include "conversation/conversationitem.h"
#include "conversation/conversationitemform.h"
#include "conversation/conversationmessage.h"
#include "conversation/conversationutil.h"
#include "conversation/itemformtgroup.h"
#include "conversation/lastmessagetext.h"
#include "kernel/kernel.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "support/conversationfixture.h"
#include "toolkit/commontreeview.h"
#include "toolkit/elidedlabel.h"

using kz::KernelDriver;

namespace {

// Row ids from the top of the list down.
QList<uint> rowOrder(FormConversationItemList &list)
{
    QList<uint> ids;
    CommonTreeView *pView = list.treeView();
    // The walk starts below the root handle and ends when getNextItem returns null. The cast is
    // unchecked, so it holds only while the tree's rows are ConversationItem objects. No isHidden
    // test is made here, unlike in shownRows.
    for (CommonTreeViewItem *pRow = pView->getFirstChildItem(CommonTreeViewItem::kRootHandle); pRow;
         pRow = pView->getNextItem(pRow, true, false))
        ids.append(static_cast<ConversationItem *>(pRow)->getId());
    return ids;
}

// Ids of the rows that are not hidden, in ascending order rather than in list order, so a test can
// compare them without caring how the list is sorted.
QList<uint> shownRows(FormConversationItemList &list)
{
    QList<uint> ids;
    CommonTreeView *pView = list.treeView();
    for (CommonTreeViewItem *pRow = pView->getFirstChildItem(CommonTreeViewItem::kRootHandle); pRow;
         pRow = pView->getNextItem(pRow, true, false)) {
        if (!static_cast<ConversationItem *>(pRow)->isHidden())
            ids.append(static_cast<ConversationItem *>(pRow)->getId());
    }
    // Expected lists in the filter tests are written by rising id, while the rows carry different
    // times and may stand in another order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Counts the events of one type its watched object receives.
class EventCounter : public QObject
{
public:
    // The counter does not install itself: the caller passes it to installEventFilter. The parent
    // owns it, and the integer behind pCount stays the caller's.
    EventCounter(QObject *parent, QEvent::Type type, int *pCount)
        : QObject(parent)
        , m_type(type)
        , m_pCount(pCount)
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++*m_pCount;
        // False lets the event go on to the watched object, so counting does not change how the
        // widget behaves.
        return false;
    }

private:
    QEvent::Type m_type;
    // Borrowed from the test, which reads the count directly after the action it measures.
    int *m_pCount;
};

// Has the driver receive a friend's message and returns the kernel's message object. The list's
// own handling is a separate step, since the tests pass the result to onNotifyRemoteMessage
// themselves. Set the server time before calling this when the test depends on it. The text names
// the sender, so 20002 gives "hello from 20002", which a row's last-message label can be checked
// against.
IChatMsg *buddyMessage(uint uSender, quint64 uMsgId = 0, int iRecallMark = 0)
{
    kz::KernelMessageSpec spec;
    spec.uSenderId = uSender;
    spec.uMsgId = uMsgId;
    spec.strText = QStringLiteral("hello from %1").arg(uSender);
    spec.iRecallMark = iRecallMark;
    return KernelDriver::receiveBuddyMessage(spec);
}

} // namespace

// Qt Test runs init and cleanup around each test function, and around each data row of those that
// have a _data partner. The fakes held here therefore last for one run only, and no test may rely
// on what another left behind.
class TestFormConversationItemList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Private slots are run in the order of declaration. A slot ending in _data is not a test of
    // its own: it fills the table for the slot of the same name without the suffix, so the two
    // names must stay in step.
    void buddyMessageAddsCountsAndMovesUp();
    void messageForTheRowBeingRead_data();
    void messageForTheRowBeingRead();
    void messageAsksItsRowOnceForWhatChanged_data();
    void messageAsksItsRowOnceForWhatChanged();
    void recallRemovesItsId();
    void stickyOrdersAboveTime();
    void groupMessagesThatDoNotCount_data();
    void groupMessagesThatDoNotCount();
    void courseFilterByRole_data();
    void courseFilterByRole();
    void shownRowsAreAnnouncedDownToNone();
    void closeButtonClosesTheConversation_data();
    void closeButtonClosesTheConversation();
    void refusedCloseKeepsTheRow();
    void periodicSortWaitsFourteenSeconds();
    void listsRefuseTypesOutsideTheirMask();
    void serverCountsSkipTheSelectedRow();
    void hugeServerCountsSaturate();
    void openReportOnlyForOfficialAccounts();
    void selectionOpensAndClickClears();
    void selectionOfARowItsRefreshHidesOpensNoChat();
    void showChatAddsSelectsAndAsksTheServer();
    void hubLivesWithTheLists();
    void namesShowAsPlainText();
    void sampleUserRenders();
    void groupTitleStaysOnOneLineBesideTheAtMeMark();
    void feedCountsEachVerificationNotice();
    void accountMutedAsItComesIntoViewLeavesTheTotal();
    void filterAnnouncesTheShownRowsOnce();
    void longTextsReachTheRowBounded();

private:
    // Stands in for the surrounding window: tests set its left bar page and content tab to say
    // what the user has in front.
    std::unique_ptr<FakeConversationShell> m_pShell;
    // Logs the calls a list makes to the page as text in m_lstCalls, for example "open(4, 30001,
    // 3)", and answers a close with m_bCloseResult.
    std::unique_ptr<FakeConversationPage> m_pPage;
    // The shell holds a plain pointer to this widget, so it has to outlive the shell.
    std::unique_ptr<QWidget> m_pMainForm;
};

void TestFormConversationItemList::init()
{
    // The spies on onItemsChanged keep the signal's argument in a QVariant and read it back as
    // std::size_t, which needs the type to be known to the meta-type system under that name.
    qRegisterMetaType<std::size_t>("std::size_t");
    // Kernel and settings are shared by the whole process. Without both resets, the app-store
    // setting loaded by one test, for instance, would still hide official accounts in the next.
    KernelDriver::reset();
    Settings::instance()->resetToDefaults();
    m_pMainForm = std::make_unique<QWidget>();
    m_pShell = std::make_unique<FakeConversationShell>();
    m_pShell->m_pMainForm = m_pMainForm.get();
    m_pPage = std::make_unique<FakeConversationPage>();
}

void TestFormConversationItemList::cleanup()
{
    // Reverse of the order in init: the main form goes last because the shell points to it. Lists
    // that a test parented to the form are deleted with it here, which also lets go of their share
    // of the hub.
    m_pPage.reset();
    m_pShell.reset();
    m_pMainForm.reset();
}

void TestFormConversationItemList::buddyMessageAddsCountsAndMovesUp()
{
    // Friend 20003 is known to the kernel but has no recent conversation, so it has no row until
    // its message comes in.
    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann")
                .buddy(20002, "Bob")
                .buddy(20003, "Cy")
                .recent("buddy", 20001, 300)
                .recent("buddy", 20002, 200)
                .load());
    FormConversationItemList list;
    // 26 is 16 + 8 + 2. It contains the values of ChatFrameBuddy (2) and ChatFrameOA (8) but not
    // that of ChatFrameTgroup (4), so this list takes friends and accounts and refuses courses.
    list.setTypeMask(26);
    FormConversationItemList::loadRecentConversations({&list});
    // Sorts at once, so that the starting order follows the conversation times (300 before 200)
    // and the later moves can be told from it.
    list.treeView()->requestSort(CommonTreeViewItem::kRootHandle, &list, true);
    QCOMPARE(rowOrder(list), (QList<uint> {20001, 20002}));

    QSignalSpy totals(&list, &FormConversationItemList::notifyUpdateAllUnreadMsgNum);
    // The time is set before the message is made. 5000 is later than both loaded times, which is
    // what takes the new row to the top.
    KernelDriver::setServerTime(5000);
    IChatMsg *pMsg = buddyMessage(20003);
    list.onNotifyRemoteMessage(ChatFrameBuddy, 20003, pMsg, true);

    QCOMPARE(rowOrder(list), (QList<uint> {20003, 20001, 20002}));
    QCOMPARE(list.getUnreadMsgNum(ChatFrameBuddy, 20003), 1u);
    QVERIFY(!totals.isEmpty());
    QCOMPARE(totals.last().at(0).toUInt(), 1u);

    // A second message to a row further down moves it up again.
    KernelDriver::setServerTime(5001);
    list.onNotifyRemoteMessage(ChatFrameBuddy, 20002, buddyMessage(20002), true);
    QCOMPARE(rowOrder(list).first(), 20002u);
    QCOMPARE(totals.last().at(0).toUInt(), 2u);
    // The server time sits in the upper 32 bits of the sort time, so shifting right by 32 gives
    // back 5001. The lower half is left out of the comparison.
    QCOMPARE(list.findItem(ChatFrameBuddy, 20002)->getSortTime() >> 32, quint64(5001));
    QCOMPARE(list.getUnreadTotal(), 2u);

    // Unselecting a row clears it silently; the next total already leaves it out.
    list.treeView()->setSelectedItem(list.findItem(ChatFrameBuddy, 20003), false);
    list.treeView()->setSelectedItem(nullptr, false);
    QCOMPARE(list.getUnreadTotal(), 1u);
    list.onNotifyRemoteMessage(ChatFrameBuddy, 20001, buddyMessage(20001), true);
    // One for 20002 and one for 20001. A total that still carried the cleared row 20003 would be 3
    // here.
    QCOMPARE(totals.last().at(0).toUInt(), 2u);
    QCOMPARE(list.getUnreadTotal(), 2u);
}

void TestFormConversationItemList::messageForTheRowBeingRead_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("tabSelected");
    QTest::addColumn<int>("leftBarPage");
    QTest::addColumn<uint>("unread");

    // The first row meets all four conditions and the message counts as read. Each later row
    // breaks exactly one of them, which is enough to leave the message unread.
    QTest::addRow("read in front") << true << true << true << 4 << 0u;
    QTest::addRow("window not active") << false << true << true << 4 << 1u;
    QTest::addRow("another row selected") << true << false << true << 4 << 1u;
    QTest::addRow("other inner tab") << true << true << false << 4 << 1u;
    QTest::addRow("other page in front") << true << true << true << 3 << 1u;
}

void TestFormConversationItemList::messageForTheRowBeingRead()
{
    QFETCH(bool, active);
    QFETCH(bool, selected);
    QFETCH(bool, tabSelected);
    QFETCH(int, leftBarPage);
    QFETCH(uint, unread);

    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann")
                .buddy(20002, "Bob")
                .recent("buddy", 20001, 300)
                .recent("buddy", 20002, 200)
                .load());
    // Parented to the main form so that the list belongs to the window whose active state is
    // tested. The form owns it, hence the plain new.
    auto *pList = new FormConversationItemList(m_pMainForm.get());
    pList->setTypeMask(26);
    FormConversationItemList::loadRecentConversations({pList});
    m_pMainForm->resize(300, 400);
    m_pMainForm->show();
    if (active) {
        QApplication::setActiveWindow(m_pMainForm.get());
        // Activation may arrive through the event loop, so the check is retried instead of being
        // made once.
        QTRY_COMPARE(QApplication::activeWindow(), m_pMainForm.get());
    }
    m_pShell->m_nLeftBarPage = leftBarPage;
    // Some row is selected in every case. With "another row selected" it is 20002, so the message
    // for 20001 meets a live selection that is not its own.
    pList->treeView()->setSelectedItem(
        pList->findItem(ChatFrameBuddy, selected ? 20001 : 20002), true);

    QSignalSpy totals(pList, &FormConversationItemList::notifyUpdateAllUnreadMsgNum);
    pList->onNotifyRemoteMessage(ChatFrameBuddy, 20001, buddyMessage(20001), tabSelected);
    QCOMPARE(pList->getUnreadMsgNum(ChatFrameBuddy, 20001), unread);
    // The read row still moves up with the immediate sort; its total stays
    // what it was before.
    QCOMPARE(totals.last().at(0).toUInt(), unread);
    m_pMainForm->hide();
}

void TestFormConversationItemList::messageAsksItsRowOnceForWhatChanged_data()
{
    QTest::addColumn<uint>("sender");
    QTest::addColumn<bool>("inView");
    // Thirty friends do not fit into a list 300 pixels high: 20002 near the top has a widget from
    // the start, while 20030 at the bottom has none.
    QTest::addRow("row in view") << 20002u << true;
    QTest::addRow("row out of view") << 20030u << false;
}

void TestFormConversationItemList::messageAsksItsRowOnceForWhatChanged()
{
    QFETCH(uint, sender);
    QFETCH(bool, inView);

    ConversationKernel kernel;
    for (uint id = 20001; id <= 20030; ++id)
        kernel.buddy(id, QStringLiteral("Friend %1").arg(id)).recent("buddy", id, 1000 - id);
    QVERIFY(kernel.load());
    QWidget host;
    host.resize(300, 300);
    auto *pList = new FormConversationItemList(&host);
    pList->setTypeMask(26);
    pList->resize(300, 300);
    FormConversationItemList::loadRecentConversations({pList});
    host.show();
    pList->treeView()->requestSort(CommonTreeViewItem::kRootHandle, pList, true);
    ConversationItem *pRow = pList->findItem(ChatFrameBuddy, sender);
    // Null while the row is out of view, because a row gets a widget only when it is laid out in
    // the visible part. The pointer is kept to see later whether the same widget was reused.
    QWidget *pBefore = pRow->getItemWidget();
    QCOMPARE(pBefore != nullptr, inView);

    // The kernel's own note of the changed conversation comes first and
    // refreshes the row as the hub asks; the list's handling of the message
    // then refreshes it once, for what the message changed.
    KernelDriver::setServerTime(5000);
    // Received before the counter goes in, so a refresh that the kernel's own note causes is not
    // counted. From the installation on, only the list's handling of the message is measured.
    IChatMsg *pMsg = buddyMessage(sender, 9001);
    int nameRefreshes = 0;
    if (pBefore) {
        ElidedLabel *pName = qobject_cast<ConversationItemForm *>(pBefore)->nameLabel();
        // The name label owns the counter. Changing a widget's tool tip sends it a ToolTipChange
        // event, which makes a needless refresh of the name visible as a count above 0.
        pName->installEventFilter(new EventCounter(pName, QEvent::ToolTipChange, &nameRefreshes));
    }
    pList->onNotifyRemoteMessage(ChatFrameBuddy, sender, pMsg, false);

    QCOMPARE(rowOrder(*pList).first(), sender);
    auto *pForm = qobject_cast<ConversationItemForm *>(pRow->getItemWidget());
    QVERIFY(pForm);
    // A row that was in view must keep its widget while moving to the top. One that was out of
    // view had a null pBefore and now gets its first widget, so the two differ.
    QCOMPARE(pForm == pBefore, inView);
    // Neither the name nor its tool tip changed: they were not asked again.
    QCOMPARE(nameRefreshes, 0);
    QCOMPARE(pForm->nameLabel()->text(), QStringLiteral("Friend %1").arg(sender));
    QCOMPARE(pForm->redNumber()->text(), QStringLiteral("1"));
    QVERIFY(pForm->msgNum()->isVisibleTo(pForm));
    QCOMPARE(pForm->lastMessageLabel()->text(), QStringLiteral("hello from %1").arg(sender));
}

void TestFormConversationItemList::recallRemovesItsId()
{
    QVERIFY(ConversationKernel().buddy(20001, "Ann").recent("buddy", 20001, 300).load());
    FormConversationItemList list;
    list.setTypeMask(26);
    FormConversationItemList::loadRecentConversations({&list});
    // The two messages need distinct ids of their own, because a recall takes out the unread entry
    // with the matching id.
    list.onNotifyRemoteMessage(ChatFrameBuddy, 20001, buddyMessage(20001, 7001), false);
    list.onNotifyRemoteMessage(ChatFrameBuddy, 20001, buddyMessage(20001, 7002), false);
    QCOMPARE(list.getUnreadMsgNum(ChatFrameBuddy, 20001), 2u);

    QSignalSpy totals(&list, &FormConversationItemList::notifyUpdateAllUnreadMsgNum);
    // Same id as the first message, now with a recall mark of 1: it must not be added as a third
    // message but remove 7001, leaving 7002 as the only unread one.
    list.onNotifyRemoteMessage(ChatFrameBuddy, 20001, buddyMessage(20001, 7001, 1), false);
    QCOMPARE(list.getUnreadMsgNum(ChatFrameBuddy, 20001), 1u);
    QCOMPARE(totals.last().at(0).toUInt(), 1u);
}

void TestFormConversationItemList::stickyOrdersAboveTime()
{
    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann")
                .buddy(20002, "Bob")
                .buddy(20003, "Cy")
                .recent("buddy", 20001, 300)
                .recent("buddy", 20002, 200)
                .recent("buddy", 20003, 100)
                .load());
    FormConversationItemList list;
    list.setTypeMask(26);
    FormConversationItemList::loadRecentConversations({&list});
    list.treeView()->requestSort(CommonTreeViewItem::kRootHandle, &list, true);
    QCOMPARE(rowOrder(list), (QList<uint> {20001, 20002, 20003}));

    // Through the hub, as the kernel announces it.
    KernelDriver::stickySession(KernelChatBuddy, 20003, false);
    // 20003 has the oldest time, 100, and still stands first: being sticky outranks time. The
    // other two keep their order of 300 before 200.
    QCOMPARE(rowOrder(list), (QList<uint> {20003, 20001, 20002}));

    // A new message moves a row up among the unstuck ones only.
    KernelDriver::setServerTime(9000);
    list.onNotifyRemoteMessage(ChatFrameBuddy, 20002, buddyMessage(20002), false);
    // The time 9000 takes 20002 past 20001 with its 300, but not past the sticky row.
    QCOMPARE(rowOrder(list), (QList<uint> {20003, 20002, 20001}));

    KernelDriver::unstickySession(KernelChatBuddy, 20003);
    // Once unstuck, 20003 is placed by its time again and falls to the end: 9000, 300, 100.
    QCOMPARE(rowOrder(list), (QList<uint> {20002, 20001, 20003}));
}

void TestFormConversationItemList::groupMessagesThatDoNotCount_data()
{
    // Counting and moving up are separate results: a message may do both, neither, or move its row
    // without counting. That is why the table has a column for each.
    QTest::addColumn<QJsonObject>("group");
    QTest::addColumn<unsigned>("contentType");
    QTest::addColumn<int>("subType");
    QTest::addColumn<uint>("unread");
    QTest::addColumn<bool>("movedUp");
    QTest::addColumn<int>("contentTab");

    const QJsonObject plain;
    const QJsonObject quietChannel {{"channel", QJsonObject {{"stateA", true}}}};
    const QJsonObject livingChannel {{"channel", QJsonObject {{"stateA", true}, {"living", true}}}};
    QTest::addRow("text") << plain << 0u << 0 << 1u << true << 4;
    // For content type 101 the sub type decides: 9 and 7 move the row but add nothing to its
    // count, while 3 is counted like a text.
    QTest::addRow("hint 9") << plain << 101u << 9 << 0u << true << 4;
    QTest::addRow("hint 7") << plain << 101u << 7 << 0u << true << 4;
    QTest::addRow("hint 3") << plain << 101u << 3 << 1u << true << 4;
    // With stateA set and no living flag, a message neither counts nor moves the row. Adding the
    // living flag in the next case restores both.
    QTest::addRow("quiet channel") << quietChannel << 0u << 0 << 0u << false << 4;
    QTest::addRow("living channel") << livingChannel << 0u << 0 << 1u << true << 4;
    // The class the user is in, while its live page is in front.
    const QJsonObject activeChannel {{"channel", QJsonObject {{"active", true}}}};
    // The same group data appears in two cases that differ only in the content tab: with tab 6 in
    // front the message is passed over, with tab 4 it counts and moves the row.
    QTest::addRow("in its live page") << activeChannel << 0u << 0 << 0u << false << 6;
    QTest::addRow("in the conversations") << activeChannel << 0u << 0 << 1u << true << 4;
}

void TestFormConversationItemList::groupMessagesThatDoNotCount()
{
    QFETCH(QJsonObject, group);
    QFETCH(unsigned, contentType);
    QFETCH(int, subType);
    QFETCH(uint, unread);
    QFETCH(bool, movedUp);
    QFETCH(int, contentTab);
    m_pShell->m_nContentTab = contentTab;

    QVERIFY(ConversationKernel()
                .group(30001, "Physics", 0, group)
                .group(30002, "Maths", 0)
                .recent("group", 30001, 100)
                .recent("group", 30002, 200)
                .load());
    FormConversationItemList list;
    FormConversationItemList::loadRecentConversations({&list});
    KernelDriver::setServerTime(5000);
    // Gives 30002 the time 5000 and sorts at once, so 30001 starts in second place. Otherwise a
    // row already on top could not show whether the message moved it.
    list.updateTreeItem(ChatFrameTgroup, 30002, nullptr, SortTypeImmediate, false, true);
    QCOMPARE(rowOrder(list), (QList<uint> {30002, 30001}));

    // Later than the 5000 of the other row: if the message's time is taken over, 30001 must come
    // first, and if not it stays second.
    KernelDriver::setServerTime(9000);
    kz::KernelMessageSpec spec;
    spec.uSenderId = 20001;
    spec.uObjectId = 30001;
    spec.uContentType = contentType;
    spec.iSubType = subType;
    spec.strText = QStringLiteral("class starts");
    IChatMsg *pMsg = KernelDriver::receiveTgroupMessage(spec);
    list.onNotifyRemoteMessage(ChatFrameTgroup, 30001, pMsg, false);

    QCOMPARE(list.getUnreadMsgNum(ChatFrameTgroup, 30001), unread);
    QCOMPARE(rowOrder(list).first() == 30001u, movedUp);
}

void TestFormConversationItemList::courseFilterByRole_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QList<uint>>("shown");

    // The single filters are the bits 1, 2 and 4, and 7 is all of them together. Each id ends in
    // its role, so role 0 is ordered, 2 is created, and 1, 3 and 4 are managed.
    QTest::addRow("all") << 7 << QList<uint> {30000, 30001, 30002, 30003, 30004};
    QTest::addRow("ordered") << 1 << QList<uint> {30000};
    QTest::addRow("created") << 2 << QList<uint> {30002};
    QTest::addRow("managed") << 4 << QList<uint> {30001, 30003, 30004};
    // Any other value is stored but leaves the rows as they are.
    QTest::addRow("three") << 3 << QList<uint> {30000, 30001, 30002, 30003, 30004};
}

void TestFormConversationItemList::courseFilterByRole()
{
    QFETCH(int, filter);
    QFETCH(QList<uint>, shown);

    ConversationKernel kernel;
    // Role 5, a visitor, is no course kind: hidden under every filter.
    for (int iRole = 0; iRole <= 5; ++iRole)
        kernel.group(30000 + iRole, QStringLiteral("G%1").arg(iRole), iRole)
            .recent("group", 30000 + iRole, 100 + iRole);
    QVERIFY(kernel.load());
    FormConversationItemList list;
    FormConversationItemList::loadRecentConversations({&list});
    // All six have rows, including the visitor's group: hiding a row does not remove it from the
    // tree.
    QCOMPARE(list.rowCount(), std::size_t(6));

    list.setFilter(filter);
    QCOMPARE(list.filter(), filter);
    QCOMPARE(shownRows(list), shown);
    // shownCount is the list's own record of shown rows, checked here against a fresh walk over
    // the tree so the two cannot drift apart.
    QCOMPARE(list.shownCount(), std::size_t(shown.size()));
    ConversationItem *pVisitor = list.findItem(ChatFrameTgroup, 30005);
    QVERIFY(pVisitor->isHidden());
    // A hidden row stays in the tree, so it must take up no height or it would leave a gap.
    QCOMPARE(pVisitor->getItemHeight(), 0);

    CourseCounts counts;
    // The counts cover all rows whatever the filter is: 1 + 1 + 3 makes 5, and the sixth row, the
    // visitor's, belongs to none of them.
    list.getCourseCounts(counts);
    QCOMPARE(counts.nOrdered, 1);
    QCOMPARE(counts.nCreated, 1);
    QCOMPARE(counts.nManaged, 3);
}

void TestFormConversationItemList::shownRowsAreAnnouncedDownToNone()
{
    QVERIFY(ConversationKernel()
                .group(30001, "Physics", 0)
                .group(30002, "Maths", 2)
                .recent("group", 30001, 100)
                .recent("group", 30002, 200)
                .load());
    FormConversationItemList list;
    // Attached before loading, so that the announcements made while the rows are added are caught
    // too: one for each of the two rows, ending at 2.
    QSignalSpy changes(&list, &FormConversationItemList::onItemsChanged);
    FormConversationItemList::loadRecentConversations({&list});
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.last().at(0).value<std::size_t>(), std::size_t(2));

    // Keeps 30001, whose role is 0, and hides 30002, whose role is 2.
    list.setFilter(CourseFilterOrdered);
    QCOMPARE(changes.last().at(0).value<std::size_t>(), std::size_t(1));
    // The last shown course goes: the empty page must be told.
    list.removeTreeItem(ChatFrameTgroup, 30001);
    QCOMPARE(changes.last().at(0).value<std::size_t>(), std::size_t(0));
    QCOMPARE(list.shownCount(), std::size_t(0));
    // The hidden course still counts as a row, not as a shown one.
    QCOMPARE(list.rowCount(), std::size_t(1));
    // Changing the filter brings the remaining row back without adding a row, which shows that the
    // hidden row was kept and only its visibility changed.
    list.setFilter(CourseFilterCreated);
    QCOMPARE(changes.last().at(0).value<std::size_t>(), std::size_t(1));

    // A refresh that changes a row's role keeps the shown rows in step.
    QVERIFY(ConversationKernel().group(30002, "Maths", 0).recent("group", 30002, 200).load());
    // Has the row take up its new role, 0. Under the filter for created courses it no longer fits,
    // so the refresh hides it and the shown count drops from 1 to 0.
    list.updateTreeItem(ChatFrameTgroup, 30002);
    QVERIFY(list.findItem(ChatFrameTgroup, 30002)->isHidden());
    QCOMPARE(list.shownCount(), std::size_t(0));
    QCOMPARE(changes.last().at(0).value<std::size_t>(), std::size_t(0));
}

void TestFormConversationItemList::closeButtonClosesTheConversation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<uint>("id");
    QTest::addColumn<uint>("sticky");
    QTest::addColumn<QStringList>("kernel");

    // The kernel's request names the friend's chat type as 1, while the list and the page use 2
    // for the same kind. Only the stuck conversation may lead to this request.
    QTest::addRow("stuck friend") << "buddy" << 20001u << 3u
                                  << QStringList {"RequestDelStickySession(1, 20001)"};
    QTest::addRow("friend") << "buddy" << 20001u << 0u << QStringList();
    // An account's priority is its id, yet it is never stuck in the kernel.
    QTest::addRow("official account") << "oa" << 40001u << 0u << QStringList();
}

void TestFormConversationItemList::closeButtonClosesTheConversation()
{
    QFETCH(QString, kind);
    QFETCH(uint, id);
    QFETCH(uint, sticky);
    QFETCH(QStringList, kernel);

    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann")
                .account(40001, "News")
                .recent(kind, id, 100, sticky)
                .load());
    FormConversationItemList list;
    list.setTypeMask(26);
    FormConversationItemList::loadRecentConversations({&list});
    ConversationItem *pItem
        = list.rowCount() ? list.findItem(ChatFrameType(kind == "oa" ? 8 : 2), id) : nullptr;
    QVERIFY(pItem);
    // Copied before the click, because closing removes the row and pItem must not be used after
    // that.
    const ChatFrameType type = pItem->getType();
    // Drops what loading asked for, so that the log read below holds only the requests made by
    // closing.
    KernelDriver::clearRequests();
    QSignalSpy totals(&list, &FormConversationItemList::notifyUpdateAllUnreadMsgNum);

    list.onNotifyTreeItemElementClicked(pItem, QStringLiteral("ItemButtonClose"));
    QVERIFY(!list.findItem(type, id));
    QCOMPARE(list.rowCount(), std::size_t(0));
    // The page is asked to close first, and its answer decides whether the row goes. The second
    // call follows only after a yes, as refusedCloseKeepsTheRow shows with a no.
    QCOMPARE(m_pPage->m_lstCalls,
        (QStringList {QStringLiteral("close(%1, %2, true)").arg(type).arg(id),
            QStringLiteral("requesetClose(%1, %2)").arg(type).arg(id)}));
    QStringList sticky_requests;
    for (const QString &line : KernelDriver::requestLog()) {
        // Closing may send requests of other kinds. Only those about stickiness are compared, so
        // an unrelated request does not fail the test.
        if (line.contains(QLatin1String("StickySession")))
            sticky_requests.append(line);
    }
    QCOMPARE(sticky_requests, kernel);
    // The total is announced exactly once, although the closed conversation had no unread
    // messages.
    QCOMPARE(totals.size(), 1);
}

void TestFormConversationItemList::refusedCloseKeepsTheRow()
{
    QVERIFY(ConversationKernel().buddy(20001, "Ann").recent("buddy", 20001, 100).load());
    FormConversationItemList list;
    list.setTypeMask(26);
    FormConversationItemList::loadRecentConversations({&list});
    // The page now refuses. The log must end with this one close call: no requesetClose follows
    // it, and the click on another element adds nothing.
    m_pPage->m_bCloseResult = false;
    list.onNotifyTreeItemElementClicked(
        list.findItem(ChatFrameBuddy, 20001), QStringLiteral("ItemButtonClose"));
    QVERIFY(list.findItem(ChatFrameBuddy, 20001));
    list.onNotifyTreeItemElementClicked(
        list.findItem(ChatFrameBuddy, 20001), QStringLiteral("ItemButtonOther"));
    QCOMPARE(m_pPage->m_lstCalls, QStringList {"close(2, 20001, true)"});
}

void TestFormConversationItemList::periodicSortWaitsFourteenSeconds()
{
    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann")
                .buddy(20002, "Bob")
                .recent("buddy", 20001, 300)
                .recent("buddy", 20002, 200)
                .load());
    FormConversationItemList list;
    list.setTypeMask(26);
    qint64 nNow = 1000;
    // The lambda reads nNow by reference, so raising the variable moves the list's clock. The test
    // calls periodicSort itself and never has to wait for the real timer.
    list.setClock([&nNow] { return nNow; });
    QVERIFY(list.sortTimerId() != 0);
    FormConversationItemList::loadRecentConversations({&list});
    // The first call sorts and starts the interval at 1000, so the next sort is due at 1014.
    list.periodicSort();
    QCOMPARE(rowOrder(list), (QList<uint> {20001, 20002}));

    // Moved up without a sort of its own: it waits for the timer.
    KernelDriver::setServerTime(5000);
    // The row takes the new time 5000 but keeps its place, since neither SortTypeDelayed nor
    // SortTypeNone, used further down, sorts at once.
    list.updateTreeItem(ChatFrameBuddy, 20002, nullptr, SortTypeDelayed, false, true);
    QCOMPARE(rowOrder(list), (QList<uint> {20001, 20002}));
    // 1013 is one second short of the interval. The next step reaches 1014, where the difference
    // is exactly 14 and the sort runs, so the limit itself is included.
    nNow += 13;
    list.periodicSort();
    QCOMPARE(rowOrder(list), (QList<uint> {20001, 20002}));
    nNow += 1;
    list.periodicSort();
    QCOMPARE(rowOrder(list), (QList<uint> {20002, 20001}));

    KernelDriver::setServerTime(6000);
    list.updateTreeItem(ChatFrameBuddy, 20001, nullptr, SortTypeNone, false, true);
    // The interval now runs from the sort at 1014: 1024 is 10 seconds later and too early, 1028 is
    // 14 seconds later and sorts.
    nNow += 10;
    list.periodicSort();
    QCOMPARE(rowOrder(list), (QList<uint> {20002, 20001}));
    nNow += 4;
    list.periodicSort();
    QCOMPARE(rowOrder(list), (QList<uint> {20001, 20002}));
}

void TestFormConversationItemList::listsRefuseTypesOutsideTheirMask()
{
    // Covers each kind a list may meet. Group 30002 is marked as not available and must get no
    // row, even in the list that takes courses.
    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann")
                .group(30001, "Physics", 0)
                .group(30002, "Left", 0, {{"available", false}})
                .account(40001, "News")
                .recent("buddy", 20001, 100)
                .recent("group", 30001, 100)
                .recent("group", 30002, 100)
                .recent("oa", 40001, 100)
                .load());
    FormConversationItemList courses;
    FormConversationItemList messages;
    messages.setTypeMask(26);
    // Both lists are filled by one call from the same recent conversations, and each keeps what
    // its own mask allows.
    FormConversationItemList::loadRecentConversations({&courses, &messages});
    QCOMPARE(rowOrder(courses), QList<uint> {30001});
    // Friend and account; the feed's conversation is made, and its row waits
    // for the kernel's unread answer.
    QCOMPARE(messages.rowCount(), std::size_t(2));
    QVERIFY(findChatObject(ChatFrameNotify, kNotifyChatId));
    // Adding a row by hand goes through the same check as loading: a type outside the list's mask
    // leaves the row count as it was.
    courses.addTreeItem(ChatFrameNone, 20001);
    messages.addTreeItem(ChatFrameTgroup, 30001);
    QCOMPARE(courses.rowCount(), std::size_t(1));
    QCOMPARE(messages.rowCount(), std::size_t(2));
    QVERIFY(KernelDriver::requestNames().contains("RequestTgroupOperationUnreadMsgNum"));

    // The app-store edition shows no official accounts.
    QVERIFY(Settings::instance()->loadJson("{\"appStore\": true}"));
    FormConversationItemList store;
    store.setTypeMask(26);
    FormConversationItemList::loadRecentConversations({&store});
    QVERIFY(!store.findItem(ChatFrameOA, 40001));
    QVERIFY(store.findItem(ChatFrameBuddy, 20001));
}

void TestFormConversationItemList::serverCountsSkipTheSelectedRow()
{
    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann")
                .buddy(20002, "Bob")
                .recent("buddy", 20001, 100)
                .recent("buddy", 20002, 100)
                .recent("notify", 0, 100)
                .load());
    FormConversationItemList list;
    list.setTypeMask(26);
    FormConversationItemList::loadRecentConversations({&list});
    // The selected row counts as being read, so the 5 that the server reports for it below must
    // not show up, while the 4 for the other friend does.
    list.treeView()->setSelectedItem(list.findItem(ChatFrameBuddy, 20001), false);
    ConversationMessage *pHub = FormConversationItemList::sharedHub();
    QSignalSpy totals(&list, &FormConversationItemList::notifyUpdateAllUnreadMsgNum);

    // The hub's signals are emitted by hand in place of the kernel's answers, which gives the test
    // exact numbers to work with.
    emit pHub->notifyBuddyUnreadMsgNumRsp(20001, 5);
    emit pHub->notifyBuddyUnreadMsgNumRsp(20002, 4);
    QCOMPARE(list.getUnreadMsgNum(ChatFrameBuddy, 20001), 0u);
    QCOMPARE(list.getUnreadMsgNum(ChatFrameBuddy, 20002), 4u);

    emit pHub->notifyTgroupOperationUnreadMsgNumRsp(0);
    QCOMPARE(list.getUnreadMsgNum(ChatFrameNotify, kNotifyChatId), 0u);
    emit pHub->notifyTgroupOperationUnreadMsgNumRsp(6);
    emit pHub->notifyTgroupOperationSyn(2);
    // The read count is taken off the feed's total: 6 - 2 leaves 4.
    QCOMPARE(list.getUnreadMsgNum(ChatFrameNotify, kNotifyChatId), 4u);
    // A read count above the feed's total never takes it below zero.
    emit pHub->notifyTgroupOperationSyn(9);
    // The total of 6 is kept apart from the read count. Since 9 is more than 6, nothing is taken
    // off and the row shows 6 again, not the 4 from before.
    QCOMPARE(list.getUnreadMsgNum(ChatFrameNotify, kNotifyChatId), 6u);
    // 4 for friend 20002 and 6 for the feed. The selected row adds nothing.
    QCOMPARE(totals.last().at(0).toUInt(), 10u);
    QCOMPARE(list.getUnreadTotal(), 10u);

    emit pHub->notifyBuddyClearUnread(20002);
    // Clearing the friend takes its 4 out of the total of 10.
    QCOMPARE(list.getUnreadTotal(), 6u);
}

// Counts from the server are taken as they come; a row or the total may
// saturate but never wrap round to a small number.
void TestFormConversationItemList::hugeServerCountsSaturate()
{
    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann")
                .buddy(20002, "Bob")
                .recent("buddy", 20001, 100)
                .recent("buddy", 20002, 100)
                .load());
    FormConversationItemList list;
    list.setTypeMask(26);
    FormConversationItemList::loadRecentConversations({&list});
    ConversationMessage *pHub = FormConversationItemList::sharedHub();
    QSignalSpy totals(&list, &FormConversationItemList::notifyUpdateAllUnreadMsgNum);
    const uint uMax = std::numeric_limits<uint>::max();

    emit pHub->notifyBuddyUnreadMsgNumRsp(20001, uMax);
    // One message on top of the largest uint: plain addition would wrap to 0 and make the badge
    // vanish.
    list.onNotifyRemoteMessage(ChatFrameBuddy, 20001, buddyMessage(20001, 71), false);
    QCOMPARE(list.getUnreadMsgNum(ChatFrameBuddy, 20001), uMax);
    QCOMPARE(ConversationItem::badgeText(list.getUnreadMsgNum(ChatFrameBuddy, 20001)),
        QStringLiteral("99+"));

    // Here the sum over the rows is at stake: the largest uint plus 2 would wrap to 1, so the
    // total has to stop at the maximum.
    emit pHub->notifyBuddyUnreadMsgNumRsp(20002, 2);
    QCOMPARE(totals.last().at(0).toUInt(), uMax);
    QCOMPARE(list.getUnreadTotal(), uMax);

    // Once the huge count is read, the total is exact again.
    emit pHub->notifyBuddyClearUnread(20001);
    QCOMPARE(totals.last().at(0).toUInt(), 2u);
    QCOMPARE(list.getUnreadTotal(), 2u);
}

void TestFormConversationItemList::openReportOnlyForOfficialAccounts()
{
    // A group that shares its id with an account.
    QVERIFY(ConversationKernel()
                .group(40001, "Physics", 0)
                .account(40001, "News")
                .recent("group", 40001, 100)
                .recent("oa", 40001, 100)
                .load());
    FormConversationItemList courses;
    FormConversationItemList messages;
    messages.setTypeMask(26);
    // Each list has a row with id 40001, one a group and the other an account, so the id alone
    // cannot tell whether a report is due.
    FormConversationItemList::loadRecentConversations({&courses, &messages});
    KernelDriver::clearRequests();

    courses.onNotifyTreeItemSelectedForDataReport(courses.findItem(ChatFrameTgroup, 40001));
    QVERIFY(!KernelDriver::requestNames().contains("ReportOAOpen"));
    messages.onNotifyTreeItemSelectedForDataReport(messages.findItem(ChatFrameOA, 40001));
    // Compares the whole log, so the account's row must cause exactly one request and the group's
    // row before it none.
    QCOMPARE(KernelDriver::requestNames(), QStringList {"ReportOAOpen"});
}

void TestFormConversationItemList::selectionOpensAndClickClears()
{
    QVERIFY(ConversationKernel()
                .group(30001, "Physics", 0, {{"new", true}})
                .recent("group", 30001, 100)
                .load());
    FormConversationItemList list;
    FormConversationItemList::loadRecentConversations({&list});
    // Gives the row a count for the selection to pass on: the third value in the page's open call
    // is this 3.
    emit FormConversationItemList::sharedHub()->notifyTgroupUnreadMsgNumRsp(30001, 3);
    ConversationItem *pItem = list.findItem(ChatFrameTgroup, 30001);

    list.treeView()->setSelectedItem(pItem, true);
    QCOMPARE(m_pPage->m_lstCalls, QStringList {"open(4, 30001, 3)"});
    QVERIFY(pItem->hasSelectedLook());
    // The kernel had the group marked as new. Opening it by selection has to clear that mark in
    // the group's data as well.
    QVERIFY(!Util::Data::getTgroupSimpleInfo(30001)->IsNew());

    // A click on the selected row marks its messages as read. It is a step of its own after the
    // selection, which opened the chat with the count still at 3.
    list.onNotifyTreeItemClicked(pItem);
    QCOMPARE(pItem->getUnreadMsgNum(), 0u);
    list.reselectItem();
    QCOMPARE(m_pPage->m_lstCalls.last(), QStringLiteral("hide(4, 30001)"));
    list.treeView()->setSelectedItem(nullptr, true);
    QVERIFY(!pItem->hasSelectedLook());
}

// The user's role in the selected course changed to one the filter leaves
// out: running the selection again refreshes the row first, which hides it,
// so its chat is hidden rather than opened.
void TestFormConversationItemList::selectionOfARowItsRefreshHidesOpensNoChat()
{
    QVERIFY(ConversationKernel().group(30001, "Physics", 0).recent("group", 30001, 100).load());
    FormConversationItemList list;
    FormConversationItemList::loadRecentConversations({&list});
    // The group's role is 0, so it passes this filter and can be selected and opened first.
    list.setFilter(CourseFilterOrdered);
    ConversationItem *pItem = list.findItem(ChatFrameTgroup, 30001);
    list.treeView()->setSelectedItem(pItem, true);
    QCOMPARE(m_pPage->m_lstCalls, QStringList {"open(4, 30001, 0)"});

    KernelDriver::changeTgroupRole(30001, 2);
    // The change in the kernel alone does not touch the row yet. This check makes sure that the
    // hiding seen below comes from running the selection again.
    QVERIFY(!pItem->isHidden());
    list.refreshSelection(true);
    QVERIFY(pItem->isHidden());
    QCOMPARE(m_pPage->m_lstCalls.last(), QStringLiteral("hide(4, 30001)"));
}

void TestFormConversationItemList::showChatAddsSelectsAndAsksTheServer()
{
    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann")
                .buddy(20002, "Bob")
                .recent("buddy", 20001, 300)
                .load());
    FormConversationItemList list;
    list.setTypeMask(26);
    FormConversationItemList::loadRecentConversations({&list});
    // Requests are logged but not answered, so no reply can change the row's count while the test
    // looks at it.
    KernelDriver::setAutoRespond(false);
    KernelDriver::clearRequests();

    // A friend without a conversation yet: the kernel's chat object is made by
    // the open that the page asks for; here the kernel has it already.
    QVERIFY(getOrCreateChatObject(ChatFrameBuddy, 20002));
    KernelDriver::setServerTime(7000);
    // One call has to do the whole job: add the missing row, select it, sort it to the top by the
    // time 7000 against 300, open the page and ask the server for the unread count.
    list.showChat(ChatFrameBuddy, 20002);
    ConversationItem *pItem = list.findItem(ChatFrameBuddy, 20002);
    QVERIFY(pItem);
    QCOMPARE(list.getSelectedItem(), pItem);
    QCOMPARE(rowOrder(list).first(), 20002u);
    QCOMPARE(m_pPage->m_lstCalls, QStringList {"open(2, 20002, 0)"});
    const QStringList asked
        = KernelDriver::requestLog().filter(QStringLiteral("RequestBuddyUnreadMsgNum"));
    // Exactly one request, and for the chat being shown: the list must not ask again for the same
    // row on its way through adding and selecting.
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().contains(QLatin1String("20002")));
}

void TestFormConversationItemList::hubLivesWithTheLists()
{
    // Holds only if no list from an earlier test is still alive, which is why cleanup deletes the
    // main form and its children.
    QVERIFY(!FormConversationItemList::sharedHub());
    auto pFirst = std::make_unique<FormConversationItemList>();
    // A QPointer turns null when its object is deleted, so it can tell whether the hub is gone. A
    // plain pointer would keep its old value.
    QPointer<ConversationMessage> pHub = FormConversationItemList::sharedHub();
    QVERIFY(pHub);
    auto pSecond = std::make_unique<FormConversationItemList>();
    QCOMPARE(FormConversationItemList::sharedHub(), pHub.data());
    // The second list still uses the hub, so deleting the list that was there when it was made
    // must not end it.
    pFirst.reset();
    QVERIFY(pHub);
    pSecond.reset();
    QVERIFY(!pHub);
    QVERIFY(!FormConversationItemList::sharedHub());
    // The hub can be made again after it was deleted with the last list.
    FormConversationItemList again;
    QVERIFY(FormConversationItemList::sharedHub());
}

void TestFormConversationItemList::namesShowAsPlainText()
{
    // Markup and an ampersand together: shown as rich text, the name would lose its tags and
    // appear as "Physics & Co".
    const QString strName = QStringLiteral("<b>Physics</b> & <i>Co</i>");
    QVERIFY(ConversationKernel().group(30001, strName, 0).recent("group", 30001, 100).load());
    QWidget host;
    host.resize(320, 400);
    auto *pList = new FormConversationItemList(&host);
    pList->resize(320, 400);
    FormConversationItemList::loadRecentConversations({pList});
    host.show();
    // A row has no widget until it is laid out in the visible part, so the layout is forced before
    // the widget is asked for.
    pList->treeView()->requestRelayout(true);
    QWidget *pForm = pList->findItem(ChatFrameTgroup, 30001)->getItemWidget();
    QVERIFY(pForm);
    auto *pLabel = pForm->findChild<QLabel *>(QStringLiteral("TgroupNameLabel"));
    QCOMPARE(pLabel->text(), strName);
    QCOMPARE(pLabel->textFormat(), Qt::PlainText);
    QTextDocument tip;
    // Reads the tool tip as HTML, as a rich text tip would be. The exact name comes back only if
    // its special characters were escaped.
    tip.setHtml(pLabel->toolTip());
    QCOMPARE(tip.toPlainText(), strName);
}

void TestFormConversationItemList::sampleUserRenders()
{
    QVERIFY(KernelDriver::loadJsonFile(KernelDriver::samplePath()));
    QWidget host;
    host.resize(640, 1400);
    auto *pLayout = new QHBoxLayout(&host);
    auto *pCourses = new FormConversationItemList(&host);
    auto *pMessages = new FormConversationItemList(&host);
    pMessages->setTypeMask(26);
    pLayout->addWidget(pCourses);
    pLayout->addWidget(pMessages);
    FormConversationItemList::loadRecentConversations({pCourses, pMessages});
    for (FormConversationItemList *pList : {pCourses, pMessages})
        pList->treeView()->requestSort(CommonTreeViewItem::kRootHandle, pList, true);
    // Counts of every badge width, red and grey.
    ConversationMessage *pHub = FormConversationItemList::sharedHub();
    // One digit, two digits and a number above 99, which is shown as "99+", give the three widths
    // of badge text.
    emit pHub->notifyBuddyUnreadMsgNumRsp(20002, 3);
    emit pHub->notifyBuddyUnreadMsgNumRsp(20003, 42);
    emit pHub->notifyBuddyUnreadMsgNumRsp(20004, 130);
    emit pHub->notifyTgroupUnreadMsgNumRsp(30001, 7);
    emit pHub->notifyTgroupUnreadMsgNumRsp(30004, 15);
    host.show();
    QVERIFY(pCourses->rowCount() > 0);
    QVERIFY(pMessages->rowCount() > 0);

    for (FormConversationItemList *pList : {pCourses, pMessages}) {
        pList->treeView()->requestRelayout(true);
        // Only the visible rows are checked, since rows outside the view need not have a widget.
        const QVector<CommonTreeViewItem *> visible = pList->treeView()->getVisibleItems();
        QVERIFY(!visible.isEmpty());
        for (CommonTreeViewItem *pRow : visible) {
            auto *pForm = qobject_cast<ConversationItemForm *>(pRow->getItemWidget());
            QVERIFY(pForm);
            QVERIFY(!pForm->nameLabel()->text().isEmpty());
        }
    }
    const QImage image = host.grab().toImage();
    QVERIFY(!image.isNull());
    // Where asked, keep the picture for a look.
    const QString strDir = qEnvironmentVariable("ZEMBRA_GRAB_DIR");
    if (!strDir.isEmpty())
        image.save(strDir + QStringLiteral("/conversation_lists.png"));
}

// A message that mentions the user brings the group's count badge, which
// narrows the title, and its @-me mark: the title is cut on its one line.
void TestFormConversationItemList::groupTitleStaysOnOneLineBesideTheAtMeMark()
{
    QVERIFY(KernelDriver::loadJsonFile(KernelDriver::samplePath()));
    constexpr uint kTeachingTeam = 30006;
    // The mark tested below depends on the sample data. Checking it first makes a change in the
    // sample fail here rather than in the drawing checks.
    QVERIFY(Util::Data::getTgroupSimpleInfo(kTeachingTeam)->HasUnreadAtMe());
    QWidget host;
    // Narrow on purpose: with the count badge beside it, the title no longer fits and has to be
    // cut.
    host.resize(278, 600);
    auto *pList = new FormConversationItemList(&host);
    pList->setGeometry(0, 0, 278, 600);
    FormConversationItemList::loadRecentConversations({pList});
    host.show();

    KernelDriver::setServerTime(1766740000);
    kz::KernelMessageSpec spec;
    spec.uSenderId = 20001;
    spec.uObjectId = kTeachingTeam;
    spec.strText = QStringLiteral("@李伟 明天的教研会改到下午三点");
    IChatMsg *pMsg = KernelDriver::receiveTgroupMessage(spec);
    pList->onNotifyRemoteMessage(ChatFrameTgroup, kTeachingTeam, pMsg, false);
    pList->treeView()->requestRelayout(true);

    auto *pForm = qobject_cast<ItemFormTGroup *>(
        pList->findItem(ChatFrameTgroup, kTeachingTeam)->getItemWidget());
    QVERIFY(pForm);
    QVERIFY(pForm->atMeMark()->isVisible());
    QVERIFY(pForm->msgNum()->isVisible());
    const QImage row = pForm->grab().toImage();
    const QString strDir = qEnvironmentVariable("ZEMBRA_GRAB_DIR");
    if (!strDir.isEmpty())
        row.save(strDir + QStringLiteral("/tgroup_row_at_me.png"));

    ElidedLabel *pName = pForm->nameLabel();
    QCOMPARE(pName->text(), QStringLiteral("教研组 Teaching Team"));
    // What the label shows at its present width, while text() still gives the whole name, as the
    // line before checks.
    const QString strCut = pName->elidedText();
    QVERIFY(strCut.endsWith(QChar(0x2026)));
    QVERIFY(pName->fontMetrics().horizontalAdvance(strCut) <= pName->width());
    // The ellipsis is painted at the end of the line, not wrapped below it.
    const QImage title = pName->grab().toImage();
    // The pixel in the top right corner is taken as the background colour. Anything of another
    // colour counts as ink.
    const QColor background = title.pixelColor(title.width() - 1, 0);
    // Stays -1 if nothing was painted, which makes the check below fail.
    int nInkRight = -1;
    for (int x = 0; x < title.width(); ++x) {
        for (int y = 0; y < title.height(); ++y) {
            if (title.pixelColor(x, y) != background)
                nInkRight = x;
        }
    }
    // chopped(1) drops the ellipsis, which leaves the width at which it starts. Ink must reach at
    // least that far. Had the ellipsis wrapped below, the first line would end before it.
    QVERIFY2(nInkRight >= pName->fontMetrics().horizontalAdvance(strCut.chopped(1)),
        qPrintable(QStringLiteral("ink ends at %1").arg(nInkRight)));
}

// The router hands the feed a verification notice, not a chat message.
void TestFormConversationItemList::feedCountsEachVerificationNotice()
{
    // The feed's conversation alone is enough for its row: the row appears once the kernel has
    // answered the request for its unread count.
    QVERIFY(ConversationKernel().recent("notify", 0, 100).load());
    FormConversationItemList list;
    list.setTypeMask(26);
    FormConversationItemList::loadRecentConversations({&list});
    QVERIFY(list.findItem(ChatFrameNotify, kNotifyChatId));
    QSignalSpy totals(&list, &FormConversationItemList::notifyUpdateAllUnreadMsgNum);

    const auto deliver = [&list](quint64 uNoticeId) {
        ITgroupVerifyNotice *pNotice
            = KernelDriver::receiveVerifyNotice(23, 20001, 0, 10001, uNoticeId, 30001);
        // The notice goes through the same slot as chat messages. The chat type ChatFrameNotify is
        // what tells the list how to read the object it is given.
        list.onNotifyRemoteMessage(ChatFrameNotify, kNotifyChatId, pNotice, false);
    };
    deliver(501);
    QCOMPARE(list.getUnreadMsgNum(ChatFrameNotify, kNotifyChatId), 1u);
    QCOMPARE(totals.last().at(0).toUInt(), 1u);
    deliver(502);
    // The same notice told again is still one.
    deliver(501);
    // Three deliveries but two distinct notice ids, 501 and 502. Counting calls instead of ids
    // would give 3.
    QCOMPARE(list.getUnreadMsgNum(ChatFrameNotify, kNotifyChatId), 2u);
    QCOMPARE(totals.last().at(0).toUInt(), 2u);
    QCOMPARE(list.getUnreadTotal(), 2u);
}

// An official account's row reads its mute anew as it fills its widget; the
// list's running total must follow, or the next announcement counts a muted
// row.
void TestFormConversationItemList::accountMutedAsItComesIntoViewLeavesTheTotal()
{
    // Builds the same conversations each time, apart from the account's notify flag. Loading it
    // again with false mutes the account and changes nothing else.
    const auto kernel = [](bool bNotify) {
        return ConversationKernel()
            .buddy(20001, "Ann")
            .account(40001, "News", bNotify)
            .recent("buddy", 20001, 100)
            .recent("oa", 40001, 200);
    };
    QVERIFY(kernel(true).load());
    // No room for a row yet: no row widget is made.
    auto pList = std::make_unique<FormConversationItemList>();
    pList->setTypeMask(26);
    // A tree of no height has no visible rows, so the message below is counted while the account's
    // row still has no widget.
    pList->treeView()->resize(300, 0);
    FormConversationItemList::loadRecentConversations({pList.get()});
    kz::KernelMessageSpec spec;
    spec.uSenderId = 40001;
    spec.uObjectId = 40001;
    spec.strText = QStringLiteral("news");
    pList->onNotifyRemoteMessage(ChatFrameOA, 40001, KernelDriver::receiveOAMessage(spec), false);
    QCOMPARE(pList->getUnreadTotal(), 1u);
    ConversationItem *pAccount = pList->findItem(ChatFrameOA, 40001);
    QVERIFY(!pAccount->getItemWidget());

    // Muted while the row has no widget: nothing reads it yet.
    QVERIFY(kernel(false).load());
    QVERIFY(!pAccount->isMuted());
    QSignalSpy totals(pList.get(), &FormConversationItemList::notifyUpdateAllUnreadMsgNum);
    pList->resize(300, 400);
    pList->show();
    // The layout gives the row its widget, and filling that widget reads the mute. The total then
    // has to drop from 1 to 0 without any new message.
    pList->treeView()->requestRelayout(true);
    QVERIFY(pAccount->getItemWidget());
    QVERIFY(pAccount->isMuted());
    QCOMPARE(pList->getUnreadTotal(), 0u);
    // Told once the layout is over.
    QTRY_COMPARE(totals.size(), 1);
    QCOMPARE(totals.last().at(0).toUInt(), 0u);

    pList->onNotifyRemoteMessage(ChatFrameBuddy, 20001, buddyMessage(20001), false);
    // Only the friend's message counts. A running total that still held the muted account would
    // come to 2.
    QCOMPARE(totals.last().at(0).toUInt(), 1u);
    QCOMPARE(pList->getUnreadTotal(), 1u);

    // A refresh that mutes nothing new announces nothing more.
    QCoreApplication::processEvents();
    const int nAnnounced = totals.size();
    pList->updateItemWidgets(ConversationItem::PartAll);
    QCoreApplication::processEvents();
    QCOMPARE(totals.size(), nAnnounced);
}

// The selected row is run again while the filter is applied; that refresh
// must not announce the half-filled record of shown rows.
void TestFormConversationItemList::filterAnnouncesTheShownRowsOnce()
{
    QVERIFY(ConversationKernel()
                .group(30001, "Physics", 0)
                .group(30002, "Maths", 2)
                .group(30003, "Art", 2)
                .recent("group", 30001, 100)
                .recent("group", 30002, 200)
                .recent("group", 30003, 300)
                .load());
    FormConversationItemList list;
    FormConversationItemList::loadRecentConversations({&list});
    // Selected without a call to the page, as the log at the end shows. This row, with role 0, is
    // the one the filter is about to hide.
    list.treeView()->setSelectedItem(list.findItem(ChatFrameTgroup, 30001), false);
    QSignalSpy changes(&list, &FormConversationItemList::onItemsChanged);

    list.setFilter(CourseFilterCreated);
    // The filter touches three rows and runs the selection again, yet listeners hear of it once,
    // with the final number: 30002 and 30003 have role 2 and stay.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0).value<std::size_t>(), std::size_t(2));
    // The selected course is hidden by the filter, so its chat is hidden too. There is no open
    // call, neither from the selection before nor from running it again.
    QCOMPARE(m_pPage->m_lstCalls, QStringList {"hide(4, 30001)"});
}

// A peer decides how long a message is, and a remark can be as long: the row
// keeps the whole name for its tool tip but lays out only what it shows.
void TestFormConversationItemList::longTextsReachTheRowBounded()
{
    // Both texts are four times their limit, so they are cut by the character limit before the
    // width of the row comes into it.
    const QString strLong = QString(ElidedLabel::kShownChars * 4, QLatin1Char('n'));
    const QString strLongText = QString(kSummaryChars * 4, QLatin1Char('m'));
    QVERIFY(ConversationKernel()
                .buddy(20001, strLong)
                .recent("buddy", 20001, 100, 0, strLongText)
                .load());
    QWidget host;
    host.resize(300, 400);
    auto *pLayout = new QHBoxLayout(&host);
    auto *pList = new FormConversationItemList(&host);
    pList->setTypeMask(26);
    pLayout->addWidget(pList);
    FormConversationItemList::loadRecentConversations({pList});
    host.show();
    pList->treeView()->requestRelayout(true);
    auto *pForm = qobject_cast<ConversationItemForm *>(
        pList->findItem(ChatFrameBuddy, 20001)->getItemWidget());
    QVERIFY(pForm);

    ElidedLabel *pName = pForm->nameLabel();
    QCOMPARE(pName->text(), strLong);
    QCOMPARE(pName->toolTip(), strLong);
    // QLabel's text() is not virtual, so the cast reaches the string the base label really holds.
    // ElidedLabel's own text() gives the full name instead, as checked above.
    const QString strLaidOut = static_cast<QLabel *>(pName)->text();
    // The limit in characters plus one for the ellipsis.
    QCOMPARE(strLaidOut.size(), ElidedLabel::kShownChars + 1);
    QVERIFY(strLaidOut.endsWith(QChar(0x2026)));

    const QString strSummary = pForm->lastMessageLabel()->text();
    // Unlike the name, the message is already shortened when it reaches the label, so the label's
    // full text and the base label's text are the same.
    QCOMPARE(strSummary, strLongText.left(kSummaryChars) + QChar(0x2026));
    QCOMPARE(static_cast<QLabel *>(pForm->lastMessageLabel())->text(), strSummary);

    // Painting the row brings its layout up to date, so the cut to the label's width is checked
    // against the size it really has.
    pForm->grab();
    QVERIFY(pName->elidedText().endsWith(QChar(0x2026)));
    // The second limit: the string of bounded length is cut again to fit the width, and the
    // ellipsis has to fit as well.
    QVERIFY(pName->fontMetrics().horizontalAdvance(pName->elidedText()) <= pName->width());
}

// Makes the main function with an application object, which the widgets need. The moc output
// included below belongs here because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(TestFormConversationItemList)
#include "tst_formconversationitemlist.moc"
