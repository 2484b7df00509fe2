#pragma once

#include <QWidget>

#include "shell/kinds.h"

class ElidedLabel;

// The base of the contact rows' widgets: the id of the row it shows and, for
// rows that stand for a chat, the open-chat command of a left double click.
// Widgets are pooled: each fill sets the id and writes the name anew.
class ContactItemWidget : public QWidget
{
    Q_OBJECT

public:
    ~ContactItemWidget() override;

    uint getId() const { return m_uId; }
    virtual void setId(uint uId);
    virtual void clearName() = 0;
    virtual void writeName() = 0;

protected:
    // openType: the chat a left double click opens, ChatFrameNone for none.
    ContactItemWidget(ChatFrameType openType, QWidget *parent);

    void mouseDoubleClickEvent(QMouseEvent *event) override;

    // Names come from the kernel: shown and told as plain text.
    static void showName(ElidedLabel *pLabel, const QString &strName);
    static void clearLabel(ElidedLabel *pLabel);

private:
    Q_DISABLE_COPY(ContactItemWidget)

    uint m_uId = 0;
    ChatFrameType m_openType;
};
