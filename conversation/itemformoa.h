#pragma once

#include "conversation/conversationitemform.h"

// The row of a conversation with an official account.
class ItemFormOA : public ConversationItemForm
{
    Q_OBJECT

public:
    explicit ItemFormOA(QWidget *parent = nullptr);

    // "IconMsgForbid": the mute mark of an account without unread messages.
    QLabel *muteMark() const { return m_pMuteMark; }

private:
    QLabel *m_pMuteMark = nullptr;

    Q_DISABLE_COPY(ItemFormOA)
};
