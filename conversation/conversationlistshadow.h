#pragma once

#include <QWidget>

// The narrow shadow strip along the edge of the conversation list area.
// Clicks pass through it to what lies below.
class ConversationListShadow : public QWidget
{
    Q_OBJECT

public:
    explicit ConversationListShadow(QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(ConversationListShadow)
};
