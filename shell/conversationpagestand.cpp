/*
 * Divides conversation traffic between two lists: ChatFrameTgroup chats go to the course list and
 * other types to the message list. listFor makes that choice for opening, closing, unread lookups
 * and incoming messages. Each list signals its own unread total; the page keeps the latest value
 * from both and passes their sum to the left bar. The cover page, main page and send calls touch
 * neither list and are only passed to record.
 */
#include "shell/conversationpagestand.h"

#include <QHBoxLayout>

#include "conversation/formconversationitemlist.h"
#include "shell/formleftbar.h"
#include "toolkit/commontreeview.h"

ConversationPageStand::ConversationPageStand(QWidget *parent)
    : StandInPage("FormConversation", parent)
{
    auto *pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    m_pCourseList = new FormConversationItemList(this);
    m_pCourseList->setTypeMask(ChatFrameTgroup);
    m_pMessageList = new FormConversationItemList(this);
    m_pMessageList->setTypeMask(ChatFrameBuddy | ChatFrameOA | ChatFrameNotify);
    pLayout->addWidget(m_pCourseList);
    pLayout->addWidget(m_pMessageList);

    connect(m_pCourseList, &FormConversationItemList::notifyUpdateAllUnreadMsgNum, this,
        [this](uint uTotal) {
            // A report replaces the stored total and is not added to it. With 5 unread messages
            // stored, a course report of 3 sends 8 to the left bar, and a later course report of 1
            // sends 6.
            m_uCourseUnread = uTotal;
            announceTotal();
        });
    connect(m_pMessageList, &FormConversationItemList::notifyUpdateAllUnreadMsgNum, this,
        [this](uint uTotal) {
            m_uMessageUnread = uTotal;
            announceTotal();
        });
    // Loading comes after both connects, so a total that a list emits while it is being filled
    // already reaches the lambdas above.
    FormConversationItemList::loadRecentConversations({m_pCourseList, m_pMessageList});
}

FormConversationItemList *ConversationPageStand::courseList() const
{
    return m_pCourseList;
}

FormConversationItemList *ConversationPageStand::messageList() const
{
    return m_pMessageList;
}

FormConversationItemList *ConversationPageStand::listFor(ChatFrameType type) const
{
    // Both members are QPointers and read null once their list is destroyed, which is why callers
    // test the result before using it.
    return type == ChatFrameTgroup ? m_pCourseList : m_pMessageList;
}

void ConversationPageStand::announceTotal()
{
    if (FormLeftBar *pLeftBar = FormLeftBar::getInstance())
        pLeftBar->onNotifyUpdateAllUnreadMsgNum(m_uCourseUnread + m_uMessageUnread);
}

void ConversationPageStand::showChatForm(ChatFrameType type, uint id)
{
    record(QStringLiteral("showChatForm(%1, %2)").arg(type).arg(id));
    // Remembers which list was last asked to show a chat. onNotifyRemoteMessage compares against
    // this number, so the mapping of 1 and 2 must be the same in both places.
    m_nInnerTab = type == ChatFrameTgroup ? 1 : 2;
    if (FormConversationItemList *pList = listFor(type))
        pList->showChat(type, id);
}

void ConversationPageStand::closeChatForm(ChatFrameType type, uint id)
{
    record(QStringLiteral("closeChatForm(%1, %2)").arg(type).arg(id));
    if (FormConversationItemList *pList = listFor(type))
        pList->removeTreeItem(type, id, false);
}

uint ConversationPageStand::getUnreadMsgNum(ChatFrameType type, uint id) const
{
    FormConversationItemList *pList = listFor(type);
    return pList ? pList->getUnreadMsgNum(type, id) : 0;
}

void ConversationPageStand::ignoreAllUnreadMessage()
{
    record(QStringLiteral("ignoreAllUnreadMessage"));
    for (FormConversationItemList *pList : {m_pCourseList.data(), m_pMessageList.data()}) {
        if (pList)
            pList->clearAllUnread();
    }
}

void ConversationPageStand::jumpToCoverPage(const QString &url)
{
    record(QStringLiteral("jumpToCoverPage(%1)").arg(url));
}

void ConversationPageStand::reloadCoverPage()
{
    record(QStringLiteral("reloadCoverPage"));
}

void ConversationPageStand::reloadMainPage()
{
    record(QStringLiteral("reloadMainPage"));
}

void ConversationPageStand::onTabSelectChanged(FormMainTabType tabType, bool byClicked)
{
    recordTabSelect(tabType, byClicked);
}

void ConversationPageStand::onNotifyRemoteMessage(
    ChatFrameType chatType, uint id, IMessage *pMessage)
{
    // The last argument is true when the message belongs to the list last used. After a group chat
    // was shown m_nInnerTab is 1: a group message gives 1 == 1, a buddy message 1 == 2.
    if (FormConversationItemList *pList = listFor(chatType))
        pList->onNotifyRemoteMessage(
            chatType, id, pMessage, m_nInnerTab == (chatType == ChatFrameTgroup ? 1 : 2));
}

void ConversationPageStand::onSendMessage(
    ChatFrameType chatType, uint msgType, uint32_t objectID, uint64_t uMsgID)
{
    record(QStringLiteral("onSendMessage(%1, %2, %3, %4)")
               .arg(chatType)
               .arg(msgType)
               .arg(objectID)
               .arg(uMsgID));
}
