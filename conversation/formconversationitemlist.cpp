/*
 * Keeps a list of conversation rows in step with the kernel's chats, their unread counts and the
 * user's selection. Adding or changing a row goes through addTreeItem and updateTreeItem, which
 * reach the row by its chat's key, refresh it, correct the running unread total and may ask the
 * view for a sort. An incoming message is counted and summarised first and then takes the same
 * path. m_mapRows holds the rows of the list and m_mapShownRows those the filter lets through, so
 * both have to change together with the view. The lists share one hub object that brings them the
 * notifications, and the view's selection signals lead on to the conversation page that opens or
 * hides the chat.
 */
#include "conversation/formconversationitemlist.h"

#include <QApplication>
#include <QDateTime>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <vector>

#include "conversation/conversationitem.h"
#include "conversation/conversationmenu.h"
#include "conversation/conversationmessage.h"
#include "conversation/conversationpage.h"
#include "conversation/conversationshell.h"
#include "conversation/conversationutil.h"
#include "conversation/lastmessagetext.h"
#include "kernel/kernel.h"
#include "log/kzlog.h"
#include "settings/settings.h"
#include "toolkit/barerow.h"
#include "toolkit/commontreeview.h"

namespace {

// Shared by the lists: the first one creates the hub in init, and the destructor that brings
// g_nListCount to 0 deletes it.
QPointer<ConversationMessage> g_pHub;
int g_nListCount = 0;

constexpr int kSortTimerMs = 15000;
// One second below the timer's period. A coarse Qt timer may fire about 5 percent early, so a 15
// second tick can come after 14.25 seconds; a limit of 15 would drop that tick and put the sort
// off until the next one.
constexpr qint64 kMinSortPauseSecs = 14;
// The kind of a row that isn't a course with a known role. In passesFilter it is tested as a bit
// like the real kinds, so such a row passes only under a filter that contains 16.
constexpr int kCourseKindNone = 16;

// System hints of these sub-kinds tell of the group, not of a message to read.
bool isUncountedHint(IChatMsg *pMsg)
{
    if (pMsg->GetContentType() != ChatMsgSysHint)
        return false;
    const int iSubType = pMsg->GetSubType();
    return iSubType == 7 || iSubType == 8 || iSubType == 9 || iSubType == 11;
}

} // namespace

// Takes a copy of what the row shows, so that the state before a message can be compared with the
// state after it. The values are matched to the fields by position.
FormConversationItemList::RowLook FormConversationItemList::RowLook::of(
    const ConversationItem *pItem)
{
    return {pItem->getUnreadMsgNum(), pItem->isMuted(), pItem->getPriority(),
        pItem->hasSelectedLook(), pItem->getLastText()};
}

// Called on the earlier look with the later one as argument. A first unread message with a new
// text, for instance, takes uUnread from 0 to 1 and yields badge, mute mark and last message,
// while the background is left undrawn as priority and selection stayed the same.
int FormConversationItemList::RowLook::changedParts(const RowLook &after) const
{
    int parts = 0;
    // An account's mute mark shows only while it has no count.
    if (after.uUnread != uUnread || after.bMuted != bMuted)
        parts |= ConversationItem::PartBadge | ConversationItem::PartMuteMark;
    if (after.strLastText != strLastText)
        parts |= ConversationItem::PartLastMessage;
    if (after.uPriority != uPriority || after.bSelectedLook != bSelectedLook)
        parts |= ConversationItem::PartBackground;
    return parts;
}

FormConversationItemList::FormConversationItemList(QWidget *parent)
    : QWidget(parent)
    , m_fnClock([] { return QDateTime::currentSecsSinceEpoch(); })
{
    init();
    ++g_nListCount;
}

FormConversationItemList::~FormConversationItemList()
{
    // The view's signals are cut off first, so that nothing it emits while going down reaches
    // slots of a list that is half gone.
    if (m_pTreeView) {
        disconnect(m_pTreeView, nullptr, this, nullptr);
        // requestSortNow hands the view this list for the ordering, so a sort still waiting must
        // not outlive it.
        m_pTreeView->cancelSort(this);
    }
    if (g_pHub)
        g_pHub->disconnect(this);
    m_mapShownRows.clear();
    m_mapRows.clear();
    m_pRemembered = nullptr;
    // Deleted here and not left to the parent widget's destructor, which would delete it as a
    // child only after this class's members are gone.
    delete m_pTreeView.data();
    if (--g_nListCount == 0) {
        delete g_pHub.data();
        g_pHub = nullptr;
    }
}

// Out of line: the conversion from the guarded pointer needs the whole class.
CommonTreeView *FormConversationItemList::treeView() const
{
    return m_pTreeView;
}

ConversationMessage *FormConversationItemList::sharedHub()
{
    return g_pHub;
}

// Sets up the view and the hub before their signals are connected, and starts the sort timer last.
void FormConversationItemList::init()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FormConversationItemList"));
    resize(278, 496);
    setWindowTitle(QStringLiteral("Form"));
    m_pListLayout = bareColumn(this, "listLayout");

    m_pTreeView = new CommonTreeView(this);
    m_pListLayout->addWidget(m_pTreeView);
    m_pTreeView->show();

    if (!g_pHub)
        g_pHub = new ConversationMessage;
    connectHub();
    connectView();
    m_nTimerId = startTimer(kSortTimerMs, Qt::CoarseTimer);
}

void FormConversationItemList::connectHub()
{
    // The hub is shared, so a notification reaches the connected lists alike. Each one sorts out
    // what concerns it, by its type mask when adding and by looking for the row otherwise.
    ConversationMessage *pHub = g_pHub;
    using Hub = ConversationMessage;
    using List = FormConversationItemList;
    connect(pHub, &Hub::notifyAddTreeItem, this, &List::onNotifyAddTreeItem);
    connect(pHub, &Hub::notifyRemoveTreeItem, this, &List::onNotifyRemoveTreeItem);
    connect(pHub, &Hub::notifyUpdateTreeItem, this, &List::updateTreeItem);
    connect(pHub, &Hub::notifyUpdateLastMsg, this, &List::onNotifyUpdateLastMsg);
    connect(pHub, &Hub::notifyTgroupClearUnread, this, &List::clearTgroupUnreadMsg);
    connect(pHub, &Hub::notifyTgroupUnreadMsgNumRsp, this, &List::onTgroupServerCount);
    connect(pHub, &Hub::notifyTgroupOperationUnreadMsgNumRsp, this, &List::onFeedUnreadCount);
    connect(pHub, &Hub::notifyTgroupOperationSyn, this, &List::onFeedSync);
    connect(pHub, &Hub::notifyBuddyClearUnread, this, &List::clearBuddyUnreadMsg);
    connect(pHub, &Hub::notifyBuddyUnreadMsgNumRsp, this, &List::onBuddyServerCount);
}

void FormConversationItemList::connectView()
{
    using View = CommonTreeView;
    using List = FormConversationItemList;
    CommonTreeView *pView = m_pTreeView;
    // Connected ahead of the slot that opens the chat; Qt calls direct connections in the order
    // they were made, so the report goes out before the chat is opened.
    connect(
        pView, &View::onTreeViewItemSelected, this, &List::onNotifyTreeItemSelectedForDataReport);
    connect(pView, &View::onTreeViewItemSelected, this,
        [this](CommonTreeViewItem *pItem) { onNotifyTreeItemSelected(pItem, true); });
    connect(pView, &View::onTreeViewItemUnSelected, this, &List::onNotifyTreeItemUnselected);
    connect(pView, &View::onTreeViewItemMouseHover, this, &List::onNotifyTreeItemMouseHover);
    connect(pView, &View::onTreeViewItemMouseLeave, this, &List::onNotifyTreeItemMouseLeave);
    connect(pView, &View::onTreeViewItemRClicked, this, &List::onNotifyTreeItemRClicked);
    connect(pView, &View::onTreeViewItemClicked, this, &List::onNotifyTreeItemClicked);
}

// Offers each recent chat to each of the lists in a single pass over the kernel's data; the type
// mask in addTreeItem decides which list takes it. No sort is requested here.
void FormConversationItemList::loadRecentConversations(
    const QVector<FormConversationItemList *> &lists)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return;
    // While this flag is set, emitUnreadTotal adjusts the total without a signal. Otherwise the
    // heads would be told a new figure for each row loaded. It is raised after the early return
    // above, so it can't stay set by that way out.
    for (FormConversationItemList *pList : lists) {
        if (pList)
            pList->m_bLoading = true;
    }
    const int nCount = pDataCenter->GetRecentChatCount();
    if (nCount > 0) {
        std::vector<IRecentChat *> chats(size_t(nCount), nullptr);
        const int nWritten = pDataCenter->GetRecentChats(chats.data(), nCount);
        // Bounded by both numbers: nWritten may be below the size asked for, and the vector holds
        // no more than nCount entries.
        for (int i = 0; i < nWritten && i < nCount; ++i) {
            IRecentChat *pChat = chats[size_t(i)];
            if (!pChat)
                continue;
            const ChatFrameType type = chatObjectFrameType(pChat);
            const uint id = pChat->GetObjectID();
            for (FormConversationItemList *pList : lists) {
                if (pList)
                    pList->addTreeItem(type, id, SortTypeNone, false);
            }
        }
    }
    for (FormConversationItemList *pList : lists) {
        if (!pList)
            continue;
        // Lowered before the total goes out once. The signal is sent even when nothing was loaded,
        // so that receivers get a figure to start from.
        pList->m_bLoading = false;
        pList->announceTotal();
    }
    // Looks for the feed's chat before creating it, so the server is asked for the feed's count
    // only when the chat was missing and could be made. A later load that finds the chat sends no
    // request.
    if (!findChatObject(ChatFrameNotify, kNotifyChatId)
        && getOrCreateChatObject(ChatFrameNotify, kNotifyChatId)) {
        if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup())
            pTgroup->RequestTgroupOperationUnreadMsgNum();
    }
}

// ---- rows ----------------------------------------------------------------------

ConversationItem *FormConversationItemList::findItem(ChatFrameType type, uint id) const
{
    // The row is reached by way of the chat object, whose key is the key of m_mapRows. Once the
    // chat object has been closed its row can't be found here any more, which is why
    // removeTreeItem closes it last.
    IRecentChat *pChat = findChatObject(type, id);
    if (!pChat)
        return nullptr;
    const auto it = m_mapRows.find(pChat->GetChatKey());
    return it == m_mapRows.end() ? nullptr : it->second;
}

// The kind is worked out afresh from the role at each call and isn't stored in the row, so a
// changed role takes effect at the next refresh. Rows that aren't courses, and courses without
// info, get kCourseKindNone.
int FormConversationItemList::courseKindFlags(const ConversationItem *pItem)
{
    if (!pItem || pItem->getType() != ChatFrameTgroup)
        return kCourseKindNone;
    ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(pItem->getId());
    if (!pInfo)
        return kCourseKindNone;
    switch (pInfo->GetMyRole()) {
    case 0:
        return CourseFilterOrdered;
    case 2:
        return CourseFilterCreated;
    case 1:
    case 3:
    case 4:
        return CourseFilterManaged;
    default:
        return kCourseKindNone;
    }
}

bool FormConversationItemList::passesFilter(const ConversationItem *pItem) const
{
    const int nKind = courseKindFlags(pItem);
    // The filter must contain the whole kind, so a filter made of several kinds lets through a row
    // of one of them.
    return (m_nFilter & nKind) == nKind;
}

// The one place that sets the row's hidden flag and its entry in m_mapShownRows together. Hiding a
// row directly would leave the shown count, and with it the empty page, wrong.
void FormConversationItemList::setRowHidden(ConversationItem *pItem, bool bHidden)
{
    pItem->setHidden(bHidden);
    if (bHidden)
        m_mapShownRows.erase(pItem->getChatKey());
    else
        m_mapShownRows[pItem->getChatKey()] = pItem;
}

void FormConversationItemList::announceShownRows()
{
    // setFilter goes through the rows one by one, and the counts in between would be announced as
    // if they were final. It calls here again once the flag is down.
    if (m_bApplyingFilter)
        return;
    // Every change counts, down to none: the course pane shows its empty page
    // when the last shown row goes.
    if (m_mapShownRows.size() == m_nAnnouncedShown)
        return;
    m_nAnnouncedShown = m_mapShownRows.size();
    emit onItemsChanged(m_nAnnouncedShown);
}

// Keeps m_uUnreadTotal equal to the sum of the rows' listCount values by replacing this row's old
// share with its new one. At a total of 10, a row that was counted as 3 and now has 5 gives 12; if
// it becomes muted it gives 7. A change to a row's count or mute state therefore has to be
// followed by a recount.
void FormConversationItemList::recount(ConversationItem *pItem)
{
    const uint uCount = pItem->isMuted() ? 0 : pItem->getUnreadMsgNum();
    m_uUnreadTotal = m_uUnreadTotal - pItem->listCount() + uCount;
    pItem->setListCount(uCount);
}

uint FormConversationItemList::runningTotal() const
{
    return ConversationItem::saturatedCount(m_uUnreadTotal);
}

void FormConversationItemList::emitUnreadTotal(ConversationItem *pItem)
{
    recount(pItem);
    if (!m_bLoading)
        announceTotal();
}

// Emits even if the figure is unchanged, and remembers it so that rowMutedChanged can tell whether
// anything is new.
void FormConversationItemList::announceTotal()
{
    m_uAnnouncedTotal = runningTotal();
    emit notifyUpdateAllUnreadMsgNum(m_uAnnouncedTotal);
}

void FormConversationItemList::rowMutedChanged(ConversationItem *pItem)
{
    recount(pItem);
    if (m_bMuteAnnouncementPending)
        return;
    m_bMuteAnnouncementPending = true;
    // The row is recounted at once but the signal waits for the event loop, so many rows changing
    // together lead to one announcement at most, and to none if the total ends where it was. With
    // this list as the context object, Qt drops the call if the list is deleted first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bMuteAnnouncementPending = false;
            if (!m_bLoading && runningTotal() != m_uAnnouncedTotal)
                announceTotal();
        },
        Qt::QueuedConnection);
}

void FormConversationItemList::refreshRow(ConversationItem *pItem)
{
    // The row of a message being applied is refreshed once, at the end.
    if (pItem != m_pMessageRow)
        pItem->updateItemWidget(nullptr, ConversationItem::PartAll);
}

void FormConversationItemList::refreshTouched(ConversationItem *pItem)
{
    refreshRow(pItem);
    pItem->touch();
    emitUnreadTotal(pItem);
}

void FormConversationItemList::requestSortNow()
{
    if (m_pTreeView)
        m_pTreeView->requestSort(CommonTreeViewItem::kRootHandle, this, true);
}

// Takes a chat into the list or, when it has a row already, passes the request on as an update.
// The chat object must exist beforehand, as it is looked up here and not created.
void FormConversationItemList::addTreeItem(
    ChatFrameType type, uint id, SortType sort, bool bTopmost)
{
    // Types are used as bits: a list ignores a chat whose type its mask doesn't contain.
    if ((m_nTypeMask & type) != type)
        return;
    if (type == ChatFrameOA && Settings::forAppStore())
        return;
    if (!m_pTreeView || !kz::UtilKzBase::getDataCenter())
        return;
    IRecentChat *pChat = findChatObject(type, id);
    if (!pChat)
        return;
    const quint64 uKey = pChat->GetChatKey();
    const auto it = m_mapRows.find(uKey);
    if (it != m_mapRows.end()) {
        if (it->second)
            updateTreeItem(type, id, nullptr, sort, false, bTopmost);
        else
            kz::KzLog::Add(
                4, 7, 0, "%s : unexpected error.", "FormConversationItemList::addTreeItem");
        return;
    }

    ITgroupSimpleInfo *pInfo = nullptr;
    // A course gets a row only with info that is marked available; otherwise the request ends
    // without a row.
    if (type == ChatFrameTgroup) {
        pInfo = Util::Data::getTgroupSimpleInfo(id);
        if (!pInfo || !pInfo->IsAvailable())
            return;
    }
    ConversationItem *pItem = createConversationItem(type);
    if (!pItem)
        return;
    const uint uObjectId = pChat->GetObjectID();
    pItem->setId(uObjectId);
    pItem->setChatKey(uKey);
    pItem->setType(chatObjectFrameType(pChat));
    pItem->setSortTime(pInfo ? pInfo->GetSortValue() : 0);
    pItem->setPriority(type == ChatFrameOA ? uObjectId : pChat->GetStickyValue());
    pItem->setLastText(QString());
    pItem->setMuted(isConversationMuted(type, id));
    pItem->setMuteListener(this);
    m_pTreeView->insertItem(
        CommonTreeViewItem::kRootHandle, pItem, CommonTreeViewItem::kLastHandle, false);
    // Entered before updateTreeItem runs, since that finds the row through this map.
    m_mapRows[uKey] = pItem;
    if (type == ChatFrameTgroup) {
        setRowHidden(pItem, !passesFilter(pItem));
        pItem->updateAvatar();
    } else {
        m_mapShownRows[uKey] = pItem;
    }
    updateTreeItem(type, id, nullptr, sort, true, bTopmost);
    // updateTreeItem announces the shown rows for courses only, so the other types depend on this
    // call. For a course it finds the count already announced and does nothing.
    announceShownRows();
}

// Brings an existing row up to date with its chat and does nothing if there is no row. It
// announces the unread total each time outside loading, but sorts at once only for
// SortTypeImmediate.
void FormConversationItemList::updateTreeItem(ChatFrameType type, uint id, const char *lpText,
    SortType sort, bool bUpdateAvatar, bool bTopmost)
{
    if (!m_pTreeView)
        return;
    IRecentChat *pChat = findChatObject(type, id);
    if (!pChat)
        return;
    const auto it = m_mapRows.find(pChat->GetChatKey());
    ConversationItem *pItem = it == m_mapRows.end() ? nullptr : it->second;
    if (!pItem)
        return;

    // A null text means that the last message stays as it is, which is how most callers in this
    // class use the method.
    if (lpText) {
        const eChatMsgType kind = ChatMsgNoSummary;
        pItem->updateLastMsg(id, lpText, kind, false);
    }
    quint64 uSortTime = pItem->getSortTime();
    // The sort value has two halves. A topmost request puts the server time into the upper 32
    // bits, which outweigh the lower ones in a comparison, and keeps the lower half.
    if (bTopmost)
        uSortTime = (quint64(Util::Data::getCurServerTime()) << 32) | (uSortTime & 0xffffffffu);
    // The chat's own time goes into the lower 32 bits: with 5 above and 7 below, a chat time of 9
    // gives 5 above and 9 below. A time of 0 leaves the lower half unchanged.
    if (const quint32 uTime = pChat->GetTimeValue())
        uSortTime = (uSortTime & ~quint64(0xffffffffu)) | uTime;
    pItem->setSortTime(uSortTime);
    pItem->setPriority(type == ChatFrameOA ? id : pChat->GetStickyValue());

    switch (type) {
    case ChatFrameTgroup:
        setRowHidden(pItem, !passesFilter(pItem));
        announceShownRows();
        if (bUpdateAvatar)
            pItem->updateAvatar();
        pItem->setMuted(isConversationMuted(ChatFrameTgroup, id));
        break;
    case ChatFrameBuddy:
    case ChatFrameOA:
    case ChatFrameNotify:
        break;
    // An unknown type has its sort values stored by now, but gets no refresh, no announcement and
    // no sort.
    default:
        return;
    }
    refreshRow(pItem);
    if (bTopmost)
        pItem->touch();
    emitUnreadTotal(pItem);
    if (sort == SortTypeImmediate)
        requestSortNow();
}

// The key is read and the row's share taken off the total while the item still exists; after
// deleteItem it must not be touched. Announcing the new total is left to the caller.
void FormConversationItemList::eraseRow(ConversationItem *pItem)
{
    const quint64 uKey = pItem->getChatKey();
    m_uUnreadTotal -= pItem->listCount();
    pItem->setListCount(0);
    m_pTreeView->deleteItem(pItem);
    m_mapRows.erase(uKey);
    m_mapShownRows.erase(uKey);
}

void FormConversationItemList::removeTreeItem(ChatFrameType type, uint id, bool /*bSort*/)
{
    if (!m_pTreeView)
        return;
    IRecentChat *pChat = findChatObject(type, id);
    ConversationItem *pItem = findItem(type, id);
    if (!pChat || !pItem)
        return;
    // The search for the next unread row goes on from m_pRemembered, so it moves to the following
    // row before this one is deleted. Otherwise it would point at a deleted item.
    if (pItem == m_pRemembered) {
        m_pRemembered
            = static_cast<ConversationItem *>(m_pTreeView->getNextItem(pItem, true, false));
    }
    // An official account's priority is its id, not a sticky value: it is
    // never stuck to the top in the kernel.
    const bool bStuck = pItem->getPriority() != 0 && pItem->getType() != ChatFrameOA;
    // bStuck above has to be read before this call, as the row is gone afterwards; what follows
    // works with the chat object and the plain type and id.
    eraseRow(pItem);
    if (bStuck) {
        if (kz::scoped_refptr<IMessageUserInfo> pUserInfo = kz::UtilKzBase::getMessageUserInfo())
            pUserInfo->RequestDelStickySession(
                toKernelChatType(pChat->GetKind()), pChat->GetObjectID());
    }
    if (ConversationPage *pPage = ConversationPage::instance())
        pPage->requesetClose(type, id);
    announceTotal();
    announceShownRows();
    // Last, because the sticky request above still reads the chat's kind and id.
    closeChatObject(type, id);
}

// Brings a chat to the front of the user's attention: a row is added if needed, then moved,
// scrolled to, cleared and selected. If the list doesn't take the type or has no chat object for
// it, nothing happens.
void FormConversationItemList::showChat(ChatFrameType type, uint id)
{
    addTreeItem(type, id, SortTypeNone, false);
    ConversationItem *pItem = findItem(type, id);
    if (!pItem || !m_pTreeView)
        return;
    pItem->touch();
    requestSortNow();
    m_pTreeView->scrollToItem(pItem, true, false, true);
    // The count goes before the selection, so the slot that opens the chat reads the row after it
    // was cleared.
    pItem->clearUnread();
    updateTreeItem(type, id, nullptr, SortTypeNone, false, false);
    m_pTreeView->setSelectedItem(pItem, true);
    if (type == ChatFrameBuddy)
        ConversationMessage::queryBuddyUnreadNum(ChatFrameBuddy, id);
}

void FormConversationItemList::setFilter(int nFilter)
{
    if (nFilter == m_nFilter)
        return;
    m_nFilter = nFilter;
    if (nFilter != CourseFilterOrdered && nFilter != CourseFilterCreated
        && nFilter != CourseFilterManaged && nFilter != CourseFilterAll)
        return;
    // The slot called in the loop refreshes the row and would announce shown rows on the way, so
    // announcements are held back until the loop is through.
    m_bApplyingFilter = true;
    m_mapShownRows.clear();
    for (const auto &entry : m_mapRows) {
        ConversationItem *pItem = entry.second;
        // Hides the chat of the selected course while the selection itself stays. FormConversation
        // opens it again through refreshSelection if the new filter still shows its row.
        if (pItem == getSelectedItem())
            onNotifyTreeItemSelected(pItem, false);
        setRowHidden(pItem, !passesFilter(pItem));
    }
    m_bApplyingFilter = false;
    if (m_pTreeView)
        m_pTreeView->requestRelayout(false);
    announceShownRows();
}

// Counts over m_mapRows and not over the shown rows, so the figures in the filter menu don't
// depend on the filter in force. A muted course is included in the numbers but doesn't mark its
// kind as unread.
void FormConversationItemList::getCourseCounts(CourseCounts &counts) const
{
    counts = CourseCounts();
    for (const auto &entry : m_mapRows) {
        const ConversationItem *pItem = entry.second;
        const bool bUnread = pItem->getUnreadMsgNum() != 0 && !pItem->isMuted();
        switch (courseKindFlags(pItem)) {
        case CourseFilterOrdered:
            ++counts.nOrdered;
            counts.bOrderedUnread = counts.bOrderedUnread || bUnread;
            break;
        case CourseFilterCreated:
            ++counts.nCreated;
            counts.bCreatedUnread = counts.bCreatedUnread || bUnread;
            break;
        case CourseFilterManaged:
            ++counts.nManaged;
            counts.bManagedUnread = counts.bManagedUnread || bUnread;
            break;
        default:
            break;
        }
    }
}

// Adds up the rows afresh, independently of the running total, and leaves muted rows out as
// recount does.
uint FormConversationItemList::getUnreadTotal() const
{
    quint64 uTotal = 0;
    for (const auto &entry : m_mapRows) {
        if (!entry.second->isMuted())
            uTotal += entry.second->getUnreadMsgNum();
    }
    return ConversationItem::saturatedCount(uTotal);
}

uint FormConversationItemList::getUnreadMsgNum(ChatFrameType type, uint id) const
{
    ConversationItem *pItem = findItem(type, id);
    return pItem ? pItem->getUnreadMsgNum() : 0;
}

ConversationItem *FormConversationItemList::getSelectedItem() const
{
    return m_pTreeView ? static_cast<ConversationItem *>(m_pTreeView->getSelectedItem()) : nullptr;
}

// Clears, redraws and then announces. A group without a row in this list is passed over, which is
// normal as the hub notifies the other lists too.
void FormConversationItemList::clearTgroupUnreadMsg(uint id)
{
    if (ConversationItem *pItem = findItem(ChatFrameTgroup, id)) {
        pItem->clearUnread();
        pItem->updateItemWidget(nullptr, ConversationItem::PartAll);
        emitUnreadTotal(pItem);
    }
}

void FormConversationItemList::clearBuddyUnreadMsg(uint id)
{
    if (ConversationItem *pItem = findItem(ChatFrameBuddy, id)) {
        pItem->clearUnread();
        pItem->updateItemWidget(nullptr, ConversationItem::PartAll);
        emitUnreadTotal(pItem);
    }
}

void FormConversationItemList::clearSelectedUnreadMsg()
{
    if (ConversationItem *pItem = getSelectedItem()) {
        pItem->clearUnread();
        pItem->updateItemWidget(nullptr, ConversationItem::PartAll);
        emitUnreadTotal(pItem);
    }
}

// The total is announced after each row, so receivers see it fall step by step down to the final
// figure.
void FormConversationItemList::clearAllUnread()
{
    for (const auto &entry : m_mapRows) {
        entry.second->clearUnread();
        entry.second->updateItemWidget(nullptr, ConversationItem::PartAll);
        emitUnreadTotal(entry.second);
    }
}

// With bReopen the selected row goes through the selection slot as if it had just been chosen,
// which opens its chat again unless the filter hides the row.
void FormConversationItemList::refreshSelection(bool bReopen)
{
    if (!m_pTreeView)
        return;
    m_pTreeView->requestRelayout(true);
    if (ConversationItem *pItem = getSelectedItem(); pItem && bReopen)
        onNotifyTreeItemSelected(pItem, true);
}

// Calls the selection slot with activate off: the row keeps its selection and selected look, and
// the page is told to hide the chat.
void FormConversationItemList::reselectItem()
{
    if (ConversationItem *pItem = getSelectedItem())
        onNotifyTreeItemSelected(pItem, false);
}

// Moves on to the next unread row and scrolls there without selecting it. The place is kept in
// m_pRemembered, so repeated calls go round the unread rows; the first call starts from the
// selected row.
bool FormConversationItemList::scrollToNextUnread()
{
    if (!m_pTreeView)
        return false;
    CommonTreeView *pView = m_pTreeView;
    if (!m_pRemembered)
        m_pRemembered = getSelectedItem();
    const auto isUnread = [](CommonTreeViewItem *pRow) {
        auto *pItem = static_cast<ConversationItem *>(pRow);
        return pItem->getUnreadMsgNum() != 0 && !pItem->isMuted();
    };
    const auto skipRead = [&](CommonTreeViewItem *pRow) {
        while (pRow && !isUnread(pRow))
            pRow = pView->getNextItem(pRow, true, false);
        return pRow;
    };
    CommonTreeViewItem *pFirst = pView->getFirstChildItem(CommonTreeViewItem::kRootHandle);
    // Starts behind the remembered row. With rows A to D, of which B and D are unread, a search
    // from B finds D, and the one after runs off the end and starts again at A to find B. If no
    // row is unread the first row is taken, and in an empty list nothing is scrolled.
    CommonTreeViewItem *pRow
        = m_pRemembered ? pView->getNextItem(m_pRemembered, true, false) : pFirst;
    pRow = skipRead(pRow);
    if (!pRow)
        pRow = skipRead(pFirst);
    if (!pRow)
        pRow = pFirst;
    m_pRemembered = static_cast<ConversationItem *>(pRow);
    if (pRow)
        pView->scrollToItem(pRow, true, false, true);
    return true;
}

void FormConversationItemList::updateItemWidgets(int parts)
{
    if (!m_pTreeView)
        return;
    // Rows out of view have no widget to redraw, so the visible ones are enough here.
    const QVector<CommonTreeViewItem *> visible = m_pTreeView->getVisibleItems();
    for (CommonTreeViewItem *pRow : visible) {
        auto *pItem = static_cast<ConversationItem *>(pRow);
        pItem->updateItemWidget(nullptr, parts);
        // An account's refresh reads its mute state anew.
        recount(pItem);
    }
}

int FormConversationItemList::compare(CommonTreeViewItem *a, CommonTreeViewItem *b)
{
    if (!m_pTreeView || !a || !b)
        return -1;
    // Only conversation items are ever inserted into this view.
    const auto *pA = static_cast<const ConversationItem *>(a);
    const auto *pB = static_cast<const ConversationItem *>(b);
    // A higher priority stands first whatever the times say: a row with priority 3 is above one
    // with 0 even if that one has just received a message.
    if (pA->getPriority() != pB->getPriority())
        return pA->getPriority() > pB->getPriority() ? -1 : 1;
    // The larger value is the newer one and goes first. As the upper half holds the time of a
    // topmost request, that time decides before the chat's own.
    if (pA->getSortTime() != pB->getSortTime())
        return pA->getSortTime() > pB->getSortTime() ? -1 : 1;
    return 0;
}

void FormConversationItemList::periodicSort()
{
    const qint64 nNow = m_fnClock();
    // Only sorts made from here count for the pause; a sort requested for a new message neither
    // waits for it nor restarts it.
    if (nNow - m_nLastTimerSort < kMinSortPauseSecs)
        return;
    m_nLastTimerSort = nNow;
    requestSortNow();
}

void FormConversationItemList::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_nTimerId)
        periodicSort();
    else
        QWidget::timerEvent(event);
}

// ---- hub and view slots --------------------------------------------------------

void FormConversationItemList::onNotifyAddTreeItem(
    ChatFrameType type, uint uID, SortType sort_type, bool bTopmost)
{
    addTreeItem(type, uID, sort_type, bTopmost);
}

void FormConversationItemList::onNotifyRemoveTreeItem(
    ChatFrameType type, uint uID, bool bSort, bool closeCheck)
{
    ConversationPage *pPage = ConversationPage::instance();
    // The page is asked first and can refuse the closing, in which case the row stays. Without a
    // page the row isn't removed either.
    if (pPage && pPage->onCloseChatFrame(type, uID, closeCheck))
        removeTreeItem(type, uID, bSort);
}

void FormConversationItemList::onNotifyUpdateTreeItem(ChatFrameType type, uint uID,
    const char *lpLastMsg, SortType sort_type, bool bUpdateAvatar, bool bTopMost)
{
    updateTreeItem(type, uID, lpLastMsg, sort_type, bUpdateAvatar, bTopMost);
}

void FormConversationItemList::onNotifyUpdateLastMsg(ChatFrameType type, uint uID,
    const char *lpLastMsg, const eChatMsgType &uMsgContentType, bool isGroupNotice)
{
    // The total is put right after the refresh but not announced, and the row keeps its place in
    // the order.
    if (ConversationItem *pItem = findItem(type, uID)) {
        pItem->updateLastMsg(uID, lpLastMsg, uMsgContentType, isGroupNotice);
        pItem->updateItemWidget(nullptr, ConversationItem::PartAll);
        recount(pItem);
    }
}

void FormConversationItemList::onNotifyRemoteMessage(
    ChatFrameType chatType, uint id, IMessage *pMessage, bool isCurrentTabSelected)
{
    if (!pMessage)
        return;
    // A message for a chat without a row adds one first. The lookup after it can still fail, for
    // example when the type mask rejects the chat, and then the message is dropped here.
    if (!findItem(chatType, id))
        addTreeItem(chatType, id, SortTypeNone, false);
    ConversationItem *pItem = findItem(chatType, id);
    if (!pItem)
        return;
    // Counted, summarised and moved up first; then the row's widget is asked
    // once for what changed. A row the move brought into view had its widget
    // filled as it entered, and a row out of view has none to refresh.
    const RowLook before = RowLook::of(pItem);
    QWidget *pWidget = pItem->getItemWidget();
    // From here until it is reset, refreshRow skips this row, so the steps in between can't redraw
    // it several times for one message.
    m_pMessageRow = pItem;
    if (countIncoming(pItem, chatType, pMessage, isCurrentTabSelected))
        refreshTouched(pItem);
    auto *pMsg = dynamic_cast<IChatMsg *>(pMessage);
    const eChatMsgType kind = ChatMsgNoSummary;
    if (chatType == ChatFrameTgroup && pMsg && pMsg->GetRecallMark() != 0) {
        // The text is kept in a local array because updateLastMsg is given a bare pointer into it,
        // which has to stay valid during the call.
        const QByteArray text = groupRecallText(id, pMsg->GetText(), pMsg->GetSenderID(),
            pMsg->GetRecallerID(), pMsg->GetRecallerName(), pMsg->GetRecallMark())
                                    .toUtf8();
        pItem->updateLastMsg(id, text.constData(), kind, false);
    } else {
        pItem->updateLastMsg(id, nullptr, kind, false);
    }
    updateTreeItem(chatType, id, nullptr, SortTypeImmediate, false, false);
    // Reset before the return below, or later refreshes of this row would be skipped as well.
    m_pMessageRow = nullptr;

    // Looked up again, since the signals sent meanwhile may have led to the row's removal and the
    // old pointer can't be relied on.
    pItem = findItem(chatType, id);
    if (!pItem)
        return;
    if (pWidget && pItem->getItemWidget() == pWidget) {
        if (const int parts = before.changedParts(RowLook::of(pItem)))
            pItem->updateItemWidget(nullptr, parts);
    }
    recount(pItem);
}

// A row counts as being read only if the main window is in front, the row is selected and not
// hidden by the filter, its tab is the current one and the left bar is on the conversation page.
// If one of these fails, the message is counted as unread.
bool FormConversationItemList::isBeingRead(ConversationItem *pItem, bool isCurrentTabSelected) const
{
    ConversationShell *pShell = ConversationShell::instance();
    QWidget *pMainForm = pShell ? pShell->getMainForm() : nullptr;
    if (!pMainForm)
        return false;
    const bool bFront = QApplication::activeWindow() == pMainForm->window()
        || QApplication::focusWidget() == pMainForm;
    return bFront && pItem == getSelectedItem() && !pItem->isHidden() && isCurrentTabSelected
        && pShell->leftBarRememberedPage() == FormMainTabConversation;
}

bool FormConversationItemList::countsGroupMessage(uint uGroupId, IMessage *pMessage) const
{
    auto *pMsg = dynamic_cast<IChatMsg *>(pMessage);
    if (!pMsg)
        return false;
    // For a message in a known channel, having neither mark set while the channel has its state A
    // and isn't living keeps it out of the count. With one of the marks set it goes on to the next
    // tests.
    if (ITgroupChannel *pChannel = Util::Data::getTgroupChannel(pMsg->GetObjectID())) {
        if (!pMsg->GetMarkA() && !pMsg->GetMarkB() && pChannel->GetStateA()
            && !pChannel->IsLiving())
            return false;
    }
    // The live page first: finding the active channel is the costlier test.
    ConversationShell *pShell = ConversationShell::instance();
    if (pShell && pShell->contentCurrentTab() == FormMainTabLive) {
        ITgroupChannel *pActive = Util::Data::getFirstActivityTgroupChannel();
        if (pActive && pActive->GetTgroupID() == uGroupId)
            return false;
    }
    // The last condition is membership, so messages of a group the user isn't in don't raise the
    // badge.
    return Util::Data::isMyselfTgroupMember(uGroupId);
}

// The result tells the caller whether the row is to be touched and the total announced, not
// whether the count went up: a recalled message or an uncounted hint also returns true.
bool FormConversationItemList::countIncoming(
    ConversationItem *pItem, ChatFrameType type, IMessage *pMessage, bool isCurrentTabSelected)
{
    if (!ConversationShell::instance() || !kz::UtilKzBase::getDataCenter() || !m_pTreeView)
        return false;
    // What is being read leaves no count behind, earlier unread messages included. The total is
    // corrected here because false keeps the caller from doing so.
    if (isBeingRead(pItem, isCurrentTabSelected)) {
        pItem->clearUnread();
        recount(pItem);
        return false;
    }
    auto *pMsg = dynamic_cast<IChatMsg *>(pMessage);
    switch (type) {
    case ChatFrameBuddy:
        if (!pMsg)
            break;
        if (pMsg->GetRecallMark() != 0)
            pItem->removeUnreadMsgId(pMsg->GetMsgID());
        else
            pItem->addUnreadMsgId(pMsg->GetMsgID());
        break;
    case ChatFrameTgroup:
        if (!pMsg)
            break;
        // Handled ahead of the other tests, so that a recall takes back the message even if the
        // group's messages wouldn't be counted at this moment.
        if (pMsg->GetRecallMark() != 0) {
            pItem->removeUnreadMsgId(pMsg->GetMsgID());
            break;
        }
        if (isUncountedHint(pMsg))
            break;
        // Unlike the hint above this returns false, so the row isn't touched and no total goes out
        // from here.
        if (!countsGroupMessage(pItem->getId(), pMessage))
            return false;
        pItem->addUnreadMsgId(pMsg->GetMsgID());
        break;
    case ChatFrameOA:
        // One sender counts once, however many messages it sent.
        if (pMsg)
            pItem->addUnreadMsgId(quint64(pMsg->GetSenderID()));
        break;
    case ChatFrameNotify:
        // What the feed is handed is a verification notice; each one counts.
        if (auto *pNotice = dynamic_cast<ITgroupVerifyNotice *>(pMessage))
            pItem->addUnreadMsgId(pNotice->GetNoticeID());
        else if (pMsg)
            pItem->addUnreadMsgId(pMsg->GetMsgID());
        break;
    default:
        break;
    }
    return true;
}

void FormConversationItemList::onNotifyTreeItemUnselected(CommonTreeViewItem *itemSelected)
{
    if (auto *pItem = dynamic_cast<ConversationItem *>(itemSelected)) {
        // The row was open until now, so what came in for it is taken as read when the selection
        // moves on. The total is adjusted without an announcement.
        pItem->clearUnread();
        pItem->setSelectedLook(false);
        recount(pItem);
    }
}

void FormConversationItemList::onNotifyTreeItemSelected(
    CommonTreeViewItem *itemSelected, bool activate)
{
    auto *pItem = dynamic_cast<ConversationItem *>(itemSelected);
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pItem || !pDataCenter)
        return;
    // Read before the refresh below and handed to the page on opening, so the page learns how many
    // messages were unread when the row was chosen.
    const uint uUnread = pItem->getUnreadMsgNum();
    pItem->setSelectedLook(true);
    if (pItem->getType() == ChatFrameTgroup) {
        if (IRecentChat *pChat = pDataCenter->GetChatByKey(pItem->getChatKey())) {
            if (ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(pChat->GetObjectID()))
                pInfo->SetNew(false);
        }
    }
    const ChatFrameType type = pItem->getType();
    const uint id = pItem->getId();
    // The refresh recomputes a course's filter: a row it hides gets no chat.
    updateTreeItem(type, id, nullptr, SortTypeNone, false, false);
    ConversationPage *pPage = ConversationPage::instance();
    if (!pPage)
        return;
    // Checked after the refresh, which may just have hidden the row. Both a hidden row and a call
    // with activate off end in hiding the chat.
    if (activate && !pItem->isHidden())
        pPage->onOpenChatFrame(type, id, uUnread);
    else
        pPage->onHideChatFrame(type, id);
}

void FormConversationItemList::onNotifyTreeItemSelectedForDataReport(
    CommonTreeViewItem *itemSelected)
{
    auto *pItem = dynamic_cast<ConversationItem *>(itemSelected);
    // Only an official-account row reports the account's opening: a friend or
    // group may share its id with an account.
    if (!pItem || pItem->getType() != ChatFrameOA)
        return;
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return;
    IOfficialAccount *pAccount = pDataCenter->GetOfficialAccountInfo(pItem->getId());
    kz::scoped_refptr<IOfficialAccountDataReport> pReport = kz::UtilKzBase::getDataReportOfficial();
    if (!pAccount || !pReport)
        return;
    IOfficialAccountDetail *pDetail = pAccount->GetDetail();
    pReport->ReportOAOpen(pItem->getId(), pAccount->GetName(), pDetail ? pDetail->GetText() : "");
}

void FormConversationItemList::onNotifyTreeItemElementClicked(
    ConversationItem *pItemClicked, QString strElementName)
{
    // The close button is the only element acted on. It takes the same way as a removal through
    // the hub, with closeCheck set, so the page can still refuse.
    if (!pItemClicked || strElementName != QLatin1String("ItemButtonClose"))
        return;
    onNotifyRemoveTreeItem(pItemClicked->getType(), pItemClicked->getId(), false, true);
}

void FormConversationItemList::onNotifyTreeItemMouseHover(CommonTreeViewItem *itemHover)
{
    if (auto *pItem = dynamic_cast<ConversationItem *>(itemHover))
        pItem->showCloseButton();
}

void FormConversationItemList::onNotifyTreeItemMouseLeave(CommonTreeViewItem *itemLeave)
{
    if (auto *pItem = dynamic_cast<ConversationItem *>(itemLeave))
        pItem->hideCloseButton();
}

void FormConversationItemList::onNotifyTreeItemRClicked(CommonTreeViewItem *itemRClicked)
{
    if (auto *pItem = dynamic_cast<ConversationItem *>(itemRClicked)) {
        if (ConversationMenu *pMenu = ConversationMenu::getInstance())
            pMenu->showMenu(pItem);
    }
}

void FormConversationItemList::onNotifyTreeItemClicked(CommonTreeViewItem *itemClicked)
{
    if (auto *pItem = dynamic_cast<ConversationItem *>(itemClicked)) {
        pItem->clearUnread();
        // This refreshes the row and announces the cleared count, so neither is done separately.
        updateTreeItem(pItem->getType(), pItem->getId(), nullptr, SortTypeNone, false, false);
    }
}

// ---- server counts -------------------------------------------------------------

ConversationItem *FormConversationItemList::feedRow() const
{
    // The feed's chat is asked for directly, as its notifications bring a count but no id.
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    IRecentChat *pChat = pDataCenter ? pDataCenter->GetNotifyChat() : nullptr;
    if (!pChat)
        return nullptr;
    const auto it = m_mapRows.find(pChat->GetChatKey());
    return it == m_mapRows.end() ? nullptr : it->second;
}

// The server's figure takes the place of the ids gathered locally, which are cleared first. The
// selected row is left out, as its chat is the one the user has open.
void FormConversationItemList::onBuddyServerCount(uint uBuddyId, uint uCount)
{
    ConversationItem *pItem = findItem(ChatFrameBuddy, uBuddyId);
    if (!pItem || pItem == getSelectedItem())
        return;
    pItem->clearUnread();
    pItem->setServerUnreadCount(uCount);
    pItem->updateItemWidget(nullptr, ConversationItem::PartAll);
    emitUnreadTotal(pItem);
}

void FormConversationItemList::onTgroupServerCount(uint32_t uGroupId, uint32_t uCount)
{
    ConversationItem *pItem = findItem(ChatFrameTgroup, uGroupId);
    // The selected group keeps its own count, as in the other server count handlers.
    if (!pItem || pItem == getSelectedItem())
        return;
    pItem->setServerUnreadCount(uCount);
    pItem->updateItemWidget(nullptr, ConversationItem::PartAll);
    emitUnreadTotal(pItem);
}

void FormConversationItemList::onFeedUnreadCount(int iCount)
{
    ConversationItem *pItem = feedRow();
    // A count of 0 or below is ignored and doesn't clear the row.
    if (!pItem || pItem == getSelectedItem() || iCount <= 0)
        return;
    pItem->clearUnread();
    pItem->setServerUnreadCount(uint(iCount));
    refreshTouched(pItem);
}

void FormConversationItemList::onFeedSync(int iCount)
{
    ConversationItem *pItem = feedRow();
    if (!pItem || pItem == getSelectedItem())
        return;
    pItem->setNotifyReadCount(uint(iCount));
    // Besides the redraw this touches the row and announces the total, as for a new feed count,
    // though no sort is requested.
    refreshTouched(pItem);
}
