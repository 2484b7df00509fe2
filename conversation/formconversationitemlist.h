#pragma once

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <map>

#include "conversation/conversationitem.h"
#include "shell/kinds.h"
#include "toolkit/commontreesortdelegate.h"

class CommonTreeView;
class CommonTreeViewItem;
class ConversationMessage;
class IMessage;
class QVBoxLayout;

// The course filter of the course list, by the user's role in the group.
enum CourseFilter : int {
    CourseFilterOrdered = 1, // role 0
    CourseFilterCreated = 2, // role 2
    CourseFilterManaged = 4, // roles 1, 3 and 4
    CourseFilterAll = 7,
};

// Rows per course kind, hidden rows included; a flag is set when a row of
// the kind has unread messages and is not muted.
struct CourseCounts
{
    int nOrdered = 0;
    int nCreated = 0;
    int nManaged = 0;
    bool bOrderedUnread = false;
    bool bCreatedUnread = false;
    bool bManagedUnread = false;
};

// One list of the conversation page: the rows of the chat types its mask
// accepts, indexed by the kernel's chat key, filtered by course role, ordered
// by priority and then sort time, with the unread bookkeeping of incoming
// messages. It applies what the shared conversation hub reports; the first
// list makes the hub and the last one deletes it.
class FormConversationItemList : public QWidget,
                                 public CommonTreeSortDelegate,
                                 private ConversationItem::MuteListener
{
    Q_OBJECT

public:
    // Seconds on the wall clock; the periodic sort measures its pause by it.
    using Clock = std::function<qint64()>;

    explicit FormConversationItemList(QWidget *parent = nullptr);
    ~FormConversationItemList() override;

    // Which chat types the list keeps: a type t is accepted when
    // (mask & t) == t.
    void setTypeMask(int nMask) { m_nTypeMask = nMask; }
    int typeMask() const { return m_nTypeMask; }
    int filter() const { return m_nFilter; }
    CommonTreeView *treeView() const;
    // The rows that pass the course filter.
    std::size_t shownCount() const { return m_mapShownRows.size(); }
    std::size_t rowCount() const { return m_mapRows.size(); }
    // The hub every list listens to; null while no list exists.
    static ConversationMessage *sharedHub();

    // The kernel's recent conversations, each offered to every list in turn
    // (each keeps the types of its mask); then, when the kernel has no
    // group-notification conversation yet, it is made and its unread count
    // asked for.
    static void loadRecentConversations(const QVector<FormConversationItemList *> &lists);

    void addTreeItem(
        ChatFrameType type, uint id, SortType sort = SortTypeNone, bool bTopmost = false);
    void removeTreeItem(ChatFrameType type, uint id, bool bSort = false);
    void updateTreeItem(ChatFrameType type, uint id, const char *lpText = nullptr,
        SortType sort = SortTypeNone, bool bUpdateAvatar = false, bool bTopmost = false);
    ConversationItem *findItem(ChatFrameType type, uint id) const;
    void showChat(ChatFrameType type, uint id);
    void setFilter(int nFilter);
    void getCourseCounts(CourseCounts &counts) const;
    // The sum over every row that is not muted, hidden rows included.
    uint getUnreadTotal() const;
    uint getUnreadMsgNum(ChatFrameType type, uint id) const;
    ConversationItem *getSelectedItem() const;
    void clearTgroupUnreadMsg(uint id);
    void clearBuddyUnreadMsg(uint id);
    void clearSelectedUnreadMsg();
    void clearAllUnread();
    void refreshSelection(bool bReopen);
    void reselectItem();
    bool scrollToNextUnread();
    void updateItemWidgets(int parts);

    // CommonTreeSortDelegate
    int compare(CommonTreeViewItem *a, CommonTreeViewItem *b) override;

    // The periodic sort: acts when 14 s have passed since it last sorted.
    void periodicSort();
    void setClock(Clock clock) { m_fnClock = std::move(clock); }
    int sortTimerId() const { return m_nTimerId; }

signals:
    void notifyUpdateAllUnreadMsgNum(uint msgNum);
    void onItemsChanged(std::size_t count);

public slots:
    void onNotifyAddTreeItem(
        ChatFrameType type, uint uID, SortType sort_type = SortTypeNone, bool bTopmost = false);
    void onNotifyRemoveTreeItem(
        ChatFrameType type, uint uID, bool bSort = false, bool closeCheck = true);
    void onNotifyUpdateTreeItem(ChatFrameType type, uint uID, const char *lpLastMsg = nullptr,
        SortType sort_type = SortTypeNone, bool bUpdateAvatar = false, bool bTopMost = false);
    void onNotifyUpdateLastMsg(ChatFrameType type, uint uID, const char *lpLastMsg,
        const eChatMsgType &uMsgContentType, bool isGroupNotice = false);
    void onNotifyRemoteMessage(
        ChatFrameType chatType, uint id, IMessage *pMessage, bool isCurrentTabSelected);
    void onNotifyTreeItemUnselected(CommonTreeViewItem *itemSelected);
    void onNotifyTreeItemSelected(CommonTreeViewItem *itemSelected, bool activate);
    void onNotifyTreeItemSelectedForDataReport(CommonTreeViewItem *itemSelected);
    void onNotifyTreeItemElementClicked(ConversationItem *pItemClicked, QString strElementName);
    void onNotifyTreeItemMouseHover(CommonTreeViewItem *itemHover);
    void onNotifyTreeItemMouseLeave(CommonTreeViewItem *itemLeave);
    void onNotifyTreeItemRClicked(CommonTreeViewItem *itemRClicked);
    void onNotifyTreeItemClicked(CommonTreeViewItem *itemClicked);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void init();
    void connectHub();
    void connectView();

    // The course kind of a row: 1 ordered, 2 created, 4 managed, 16 none.
    static int courseKindFlags(const ConversationItem *pItem);
    bool passesFilter(const ConversationItem *pItem) const;
    // Enters or drops a group row in the shown rows as its hidden flag says.
    void setRowHidden(ConversationItem *pItem, bool bHidden);
    // Announces a change of the number of shown rows.
    void announceShownRows();
    // Takes the row's new unread count into the running total.
    void recount(ConversationItem *pItem);
    uint runningTotal() const;
    // Recounts the row and announces the total.
    void emitUnreadTotal(ConversationItem *pItem);
    void announceTotal();
    // ConversationItem::MuteListener: the row is recounted at once; the total
    // is announced after the layout or refresh the change came from, when it
    // differs from the one announced last.
    void rowMutedChanged(ConversationItem *pItem) override;
    // The row's full refresh, unless it is the row of the message being applied.
    void refreshRow(ConversationItem *pItem);
    // The row's full refresh, moved up and the total announced.
    void refreshTouched(ConversationItem *pItem);
    void requestSortNow();

    // The unread bookkeeping of one incoming message; false when the row is
    // to stay as it is.
    bool countIncoming(
        ConversationItem *pItem, ChatFrameType type, IMessage *pMessage, bool isCurrentTabSelected);
    bool isBeingRead(ConversationItem *pItem, bool isCurrentTabSelected) const;
    bool countsGroupMessage(uint uGroupId, IMessage *pMessage) const;

    void onBuddyServerCount(uint uBuddyId, uint uCount);
    void onTgroupServerCount(uint32_t uGroupId, uint32_t uCount);
    void onFeedUnreadCount(int iCount);
    void onFeedSync(int iCount);
    ConversationItem *feedRow() const;
    void eraseRow(ConversationItem *pItem);

    // What a row shows that one message can change.
    struct RowLook
    {
        uint uUnread;
        bool bMuted;
        uint uPriority;
        bool bSelectedLook;
        QString strLastText;
        static RowLook of(const ConversationItem *pItem);
        // The update parts that show what differs in after.
        int changedParts(const RowLook &after) const;
    };

    QVBoxLayout *m_pListLayout = nullptr;
    QPointer<CommonTreeView> m_pTreeView;
    std::map<quint64, ConversationItem *> m_mapRows;
    std::map<quint64, ConversationItem *> m_mapShownRows;
    ConversationItem *m_pRemembered = nullptr;
    // The row an incoming message is being applied to.
    ConversationItem *m_pMessageRow = nullptr;
    int m_nTypeMask = ChatFrameTgroup;
    int m_nFilter = CourseFilterAll;
    int m_nTimerId = 0;
    qint64 m_nLastTimerSort = 0;
    std::size_t m_nAnnouncedShown = 0;
    // The unread total of the rows as last counted, kept by recount.
    // 64 bits, so that no sum of row counts wraps; announced saturated.
    quint64 m_uUnreadTotal = 0;
    // While the recent conversations load, the total is announced once at
    // the end instead of once per row.
    bool m_bLoading = false;
    uint m_uAnnouncedTotal = 0;
    bool m_bMuteAnnouncementPending = false;
    // While the filter is applied the shown rows are half counted: they are
    // announced once, at the end.
    bool m_bApplyingFilter = false;
    Clock m_fnClock;

    Q_DISABLE_COPY(FormConversationItemList)
};
