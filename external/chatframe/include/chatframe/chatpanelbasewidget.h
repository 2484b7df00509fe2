#pragma once

#include <QWidget>

#include "shell/kinds.h"

class QLabel;

// One chat panel. The system lays it into its chat area; what it shows is the
// library's business (here: its page, kind and id).
class ChatPanelBaseWidget : public QWidget
{
    Q_OBJECT

public:
    ChatPanelBaseWidget(FormMainTabType page, ChatFrameType type, unsigned id, QWidget *parent);

    FormMainTabType page() const { return m_ePage; }
    ChatFrameType chatType() const { return m_eType; }
    unsigned chatId() const { return m_uId; }
    // The 64-bit key closeSignal carries: kind in the high half, id in the low.
    quint64 key() const { return (quint64(m_eType) << 32) | m_uId; }

    // A close that waits for the user's answer.
    bool isClosePending() const { return m_bClosePending; }

signals:
    // The user agreed to a pending close; the panel goes away after this.
    void closeSignal(quint64 key);

private:
    friend class ChatFrameManager;
    Q_DISABLE_COPY(ChatPanelBaseWidget)

    FormMainTabType m_ePage;
    ChatFrameType m_eType;
    unsigned m_uId;
    bool m_bClosePending = false;
    QLabel *m_pLabel = nullptr;
};
