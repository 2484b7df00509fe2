#pragma once

#include <QString>

#include <cstdint>
#include <iterator>
#include <set>

#include "conversation/conversationitemform.h"
#include "shell/kinds.h"
#include "toolkit/commontreeviewitem.h"
#include "toolkit/commontreeviewitemwidgetpool.h"

// One row of a conversation list: what the list sorts, filters and counts by
// (chat key, priority, sort time, unread ids and server count) and what the
// row shows (name, last-message summary, mute state, selected look). The row
// widget is filled only while the row is in the view's visible set; the rest
// of the time the item is plain data. Owned by the tree.
class ConversationItem : public CommonTreeViewItem
{
public:
    // Told of every change of a row's muted state, wherever it comes from (an
    // official account's row reads its mute anew as it fills its widget), so
    // that a list's unread total can leave muted rows out.
    class MuteListener
    {
    public:
        virtual void rowMutedChanged(ConversationItem *pItem) = 0;

    protected:
        ~MuteListener() = default;
    };

    // The parts of a row that ConversationItem::updateItemWidget refreshes.
    enum UpdatePart : int {
        PartBadge = 1,
        PartToolTip = 2,
        PartName = 4,
        PartLastMessage = 8,
        PartBackground = 16,
        PartMuteMark = 32,
        PartAll = 65535,
    };

    ConversationItem();
    ~ConversationItem() override;

    const QString &getName() const { return m_strName; }
    void setName(const QString &strName) { m_strName = strName; }
    uint getId() const { return m_uId; }
    void setId(uint uId) { m_uId = uId; }
    quint64 getChatKey() const { return m_uChatKey; }
    void setChatKey(quint64 uChatKey) { m_uChatKey = uChatKey; }
    // Priority and sort time are the list's order: a change is told to the
    // tree, whose next sort places this row alone.
    uint getPriority() const { return m_uPriority; }
    void setPriority(uint uPriority);
    // High half: the server time the row was last moved up; low half: the
    // chat object's time value.
    quint64 getSortTime() const { return m_uSortTime; }
    void setSortTime(quint64 uSortTime);
    bool isMuted() const { return m_bMuted; }
    // A change is told to the mute listener.
    void setMuted(bool bMuted);
    bool hasSelectedLook() const { return m_bSelectedLook; }
    // Stores the look and refreshes the whole row.
    void setSelectedLook(bool bSelected);
    ChatFrameType getType() const { return m_type; }
    void setType(ChatFrameType type) { m_type = type; }
    const QString &getLastText() const { return m_strLastText; }
    void setLastText(const QString &strText) { m_strLastText = strText; }
    eChatMsgType getLastKind() const { return m_lastKind; }
    bool isHidden() const { return m_bHidden; }
    // A hidden row takes no room and cannot be selected.
    void setHidden(bool bHidden);
    uint getNotifyReadCount() const { return m_uNotifyReadCount; }
    void setNotifyReadCount(uint uCount) { m_uNotifyReadCount = uCount; }
    uint getServerUnreadCount() const { return m_uServerUnreadCount; }
    void setServerUnreadCount(uint uCount) { m_uServerUnreadCount = uCount; }

    void addUnreadMsgId(quint64 uMsgId) { m_setUnreadIds.insert(uMsgId); }
    void removeUnreadMsgId(quint64 uMsgId) { m_setUnreadIds.erase(uMsgId); }
    const std::set<quint64> &unreadMsgIds() const { return m_setUnreadIds; }
    // Forgets every unread message; a hidden row keeps its count.
    void clearUnread();
    // Moves the row up at the next sort: the high half of the sort time
    // becomes the server time.
    void touch();
    // Whether the row has a last message worth showing without asking the
    // kernel for the conversation's state.
    bool hasLastMessage() const;

    // What the row's list last added to its unread total for this row: the
    // list keeps its total by the changes of each row instead of summing.
    uint listCount() const { return m_uListCount; }
    void setListCount(uint uCount) { m_uListCount = uCount; }
    void setMuteListener(MuteListener *pListener) { m_pMuteListener = pListener; }

    // CommonTreeViewItem
    int getItemWidth() override;

    virtual uint getUnreadMsgNum() const;
    // Refreshes the given parts of w, or of the bound row widget when w is
    // null; nothing without a widget.
    virtual void updateItemWidget(QWidget *w, int parts) = 0;
    // Takes a new last message: the kernel's own last message of the
    // conversation wins over the text given.
    virtual void updateLastMsg(uint uId, const char *lpText, const eChatMsgType &kind, bool isAtAll)
        = 0;
    virtual void showCloseButton() = 0;
    virtual void hideCloseButton() = 0;
    virtual void updateAvatar();
    virtual void updateUnreadBadge(QWidget *w) = 0;
    virtual void updateToolTip(QWidget *w) = 0;

    // The badge of an unread count: its text and width in pixels.
    static QString badgeText(uint uCount);
    static int badgeWidth(uint uCount);
    // A count as a uint, the largest one where it does not fit.
    static uint saturatedCount(quint64 uCount);

protected:
    // The row form to refresh: w, else the bound widget; null when neither is
    // a row form.
    ConversationItemForm *formFor(QWidget *w) const;
    // Runs the parts of the mask in the class's order, each through
    // updatePart; the order is the class's (see each item).
    void updateParts(QWidget *w, int parts, const int *pOrder, int nCount);
    virtual void updatePart(ConversationItemForm *pForm, int part);

    // PartName: the name label shows the name, or the id when it has none.
    void showName(ConversationItemForm *pForm);
    // PartLastMessage: asks for the last message again and shows it.
    void showLastMessage(ConversationItemForm *pForm);
    // PartBackground: the background colour; groups write the plain colour as rgb().
    void showBackground(ConversationItemForm *pForm, bool bGroupColours);
    // The red or grey count of friends and official accounts.
    void showCountBadge(ConversationItemForm *pForm);
    void setCloseButtonVisible(bool bVisible);
    // The name label's tool tip, as plain text.
    void showNameToolTip(ConversationItemForm *pForm, const QString &strText);
    // The kernel's avatar of the conversation on "ItemFormHead".
    void showAvatar(ConversationItemForm *pForm);
    // Sets the last kind, and the last text when lpText holds one.
    void takeLastMessage(const char *lpText, const eChatMsgType &kind);

    // A row form of class Form from the class's pool, reset and bound to this
    // item; a foreign widget in the pool is dropped.
    template<class Form> Form *takeForm(CommonTreeViewItemWidgetPool &pool);
    // Empties what a previous binding showed.
    static void resetForm(ConversationItemForm *pForm);
    void releaseForm(CommonTreeViewItemWidgetPool &pool, QWidget *widget);
    void attachPool(CommonTreeViewItemWidgetPool &pool);
    void detachPool(CommonTreeViewItemWidgetPool &pool);

    QString m_strLastText;

private:
    QString m_strName;
    uint m_uId = 0;
    quint64 m_uChatKey = 0;
    uint m_uPriority = 0;
    quint64 m_uSortTime = 0;
    bool m_bMuted = false;
    bool m_bSelectedLook = false;
    ChatFrameType m_type = ChatFrameNone;
    eChatMsgType m_lastKind = ChatMsgNoSummary;
    bool m_bHidden = false;
    uint m_uNotifyReadCount = 0;
    std::set<quint64> m_setUnreadIds;
    uint m_uServerUnreadCount = 0;
    uint m_uListCount = 0;
    MuteListener *m_pMuteListener = nullptr;
};

// A plain text as a tool tip: texts that Qt would read as rich text are
// escaped, so a name shows exactly as the kernel gave it.
QString plainToolTip(const QString &strText);

template<class Form> Form *ConversationItem::takeForm(CommonTreeViewItemWidgetPool &pool)
{
    QWidget *pView = getViewWidget();
    Form *pForm = nullptr;
    while (QWidget *pWidget = pool.takeWidget(pView)) {
        pForm = qobject_cast<Form *>(pWidget);
        if (pForm)
            break;
        pWidget->setParent(nullptr);
        delete pWidget;
    }
    if (!pForm)
        pForm = new Form(pView);
    resetForm(pForm);
    pForm->setTreeItem(this);
    return pForm;
}
