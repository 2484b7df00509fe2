#pragma once

#include "conversation/conversationitemform.h"

// The row of a conversation with a friend.
class ItemFormFriend : public ConversationItemForm
{
    Q_OBJECT

public:
    explicit ItemFormFriend(QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(ItemFormFriend)
};
