/*
 * Wraps one conversation list that is limited to buddy, OA and notify chats and passes calls on to
 * it. Each forwarding call tests the guarded pointer first, so after the list is destroyed actions
 * do nothing and queries return null, 0 or false. The list's unread total is passed on as the
 * pane's own signal. There is no filter and no empty page here, so nothing has to be refreshed
 * after a call.
 */
#include "conversation/formmessagelist.h"

#include <QVBoxLayout>

#include "conversation/conversationitem.h"
#include "conversation/formconversationitemlist.h"
#include "toolkit/barerow.h"
#include "toolkit/commontreeview.h"

FormMessageList::FormMessageList(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormMessageList"));
    resize(346, 530);
    setWindowTitle(QStringLiteral("Form"));
    auto *pLayout = bareColumn(this, "msgLayout");
    m_pList = new FormConversationItemList(this);
    m_pList->setObjectName(QStringLiteral("msgList"));
    pLayout->addWidget(m_pList);

    // The types are bit flags joined into one mask. ChatFrameTgroup is left out, as FormCourseList
    // sets its own list to that type.
    m_pList->setTypeMask(ChatFrameBuddy | ChatFrameOA | ChatFrameNotify);
    connect(m_pList, &FormConversationItemList::notifyUpdateAllUnreadMsgNum, this,
        &FormMessageList::notifyUpdateAllUnreadMsgNum);
}

// The list is a child, deleted by the QWidget destructor after this class's part is gone. Cutting
// the connection here keeps its last signals from reaching a half-destroyed pane.
FormMessageList::~FormMessageList()
{
    if (m_pList)
        disconnect(m_pList, nullptr, this, nullptr);
}

FormConversationItemList *FormMessageList::list() const
{
    return m_pList;
}

void FormMessageList::addTreeItem(ChatFrameType type, uint id, SortType sortType, bool bTopmost)
{
    if (m_pList)
        m_pList->addTreeItem(type, id, sortType, bTopmost);
}

// The id is taken as a buddy id; the course pane's method of the same name clears a tgroup
// instead.
void FormMessageList::clearConversationUnreadMsg(uint id)
{
    if (m_pList)
        m_pList->clearBuddyUnreadMsg(id);
}

void FormMessageList::refreshSelection(bool bReopen)
{
    if (m_pList)
        m_pList->refreshSelection(bReopen);
}

ConversationItem *FormMessageList::getSelectedItem() const
{
    return m_pList ? m_pList->getSelectedItem() : nullptr;
}

uint FormMessageList::getUnreadMsgNum(ChatFrameType type, uint id) const
{
    return m_pList ? m_pList->getUnreadMsgNum(type, id) : 0;
}

void FormMessageList::reselectItem()
{
    if (m_pList)
        m_pList->reselectItem();
}

void FormMessageList::clearAllUnread()
{
    if (m_pList)
        m_pList->clearAllUnread();
}

bool FormMessageList::scrollToNextUnread()
{
    return m_pList && m_pList->scrollToNextUnread();
}

// Only asks the list to drop the row, while closeConversation() takes the list's
// onNotifyRemoveTreeItem() path.
void FormMessageList::removeConversation(ChatFrameType type, uint id)
{
    if (m_pList)
        m_pList->removeTreeItem(type, id);
}

void FormMessageList::closeConversation(ChatFrameType type, uint id, bool bSort)
{
    if (m_pList)
        m_pList->onNotifyRemoveTreeItem(type, id, bSort, true);
}

void FormMessageList::showChat(ChatFrameType type, uint id)
{
    if (m_pList)
        m_pList->showChat(type, id);
}

void FormMessageList::updateItemWidgets(int parts)
{
    Q_UNUSED(parts)
    if (m_pList)
        m_pList->updateItemWidgets(ConversationItem::PartAll);
}

void FormMessageList::onNotifyRemoteMessage(
    ChatFrameType chatType, uint id, IMessage *pMessage, bool isCurrentTabSelected)
{
    if (m_pList)
        m_pList->onNotifyRemoteMessage(chatType, id, pMessage, isCurrentTabSelected);
}

// Differs from the course pane, which clears the chat named by objectID.
void FormMessageList::onSendMessage(ChatFrameType chatType, uint objectID, qulonglong msgID)
{
    Q_UNUSED(chatType)
    Q_UNUSED(objectID)
    Q_UNUSED(msgID)
    if (m_pList)
        m_pList->clearSelectedUnreadMsg();
}

void FormMessageList::onNotifyTreeItemElementClicked(
    ConversationItem *pItemClicked, QString strElementName)
{
    if (m_pList)
        m_pList->onNotifyTreeItemElementClicked(pItemClicked, strElementName);
}
