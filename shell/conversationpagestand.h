#pragma once

#include <QPointer>
#include <cstdint>

#include "shell/kinds.h"
#include "shell/standinpage.h"

class FormConversationItemList;
class IMessage;

// The conversation page until it is built: the course list and the message
// list side by side, each call of the content area handed to the list that
// holds its chat type, and the two lists' unread totals summed on the left
// bar's badge.
class ConversationPageStand : public StandInPage
{
    Q_OBJECT
    Q_DISABLE_COPY(ConversationPageStand)

public:
    explicit ConversationPageStand(QWidget *parent = nullptr);

    FormConversationItemList *courseList() const;
    FormConversationItemList *messageList() const;

    void showChatForm(ChatFrameType type, uint id);
    void closeChatForm(ChatFrameType type, uint id);
    uint getUnreadMsgNum(ChatFrameType type, uint id) const;
    void ignoreAllUnreadMessage();
    void jumpToCoverPage(const QString &url);
    void reloadCoverPage();
    void reloadMainPage();

public slots:
    void onTabSelectChanged(FormMainTabType tabType, bool byClicked);
    void onNotifyRemoteMessage(ChatFrameType chatType, uint id, IMessage *pMessage);
    void onSendMessage(ChatFrameType chatType, uint msgType, uint32_t objectID, uint64_t uMsgID);

private:
    FormConversationItemList *listFor(ChatFrameType type) const;
    void announceTotal();

    QPointer<FormConversationItemList> m_pCourseList;
    QPointer<FormConversationItemList> m_pMessageList;
    // 1 the courses, 2 the messages.
    int m_nInnerTab = 1;
    uint m_uCourseUnread = 0;
    uint m_uMessageUnread = 0;
};
