#pragma once

#include "conversation/conversationitemform.h"

// The row of the group-notification feed: a fixed name and image, a red
// count and no last-message line.
class ItemFormNotify : public ConversationItemForm
{
    Q_OBJECT

public:
    explicit ItemFormNotify(QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(ItemFormNotify)
};
