#pragma once

#include "conversation/conversationlistshadow.h"

// The shadow strip along the right edge of the contact list is the very strip
// of the conversation list; only its form carries the contact page's name.
class ContactListShadow : public ConversationListShadow
{
    Q_OBJECT

public:
    explicit ContactListShadow(QWidget *parent = nullptr)
        : ConversationListShadow(parent)
    {
        setObjectName(QStringLiteral("ContactListShadow"));
    }

private:
    Q_DISABLE_COPY(ContactListShadow)
};
