#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include "chatframe/chatframetypes.h"
#include "chatframe/chatpanelbasewidget.h"
#include "features/webnotifydata.h"
#include "shell/kinds.h"

class IMessage;

// A call the system made into the library, kept for tests to assert on.
struct ChatFrameCall
{
    QString name;
    QVariantList args;
};

// The chat-frame library: owns the chat panels and the live panels. The
// content area creates the one manager; getInstance returns it while it lives,
// null before and after.
class ChatFrameManager : public QObject
{
    Q_OBJECT

public:
    explicit ChatFrameManager(QObject *parent);
    ~ChatFrameManager() override;

    static ChatFrameManager *getInstance();

    // The panel of (page, type, id) as a child of parent, shown, with the
    // page's other panels hidden; null for a kind without panels (none, or not
    // one of buddy, group, official account, notifications) or a null parent.
    ChatPanelBaseWidget *openChatFramePanel(QWidget *parent, FormMainTabType page,
        ChatFrameType type, unsigned id, int newMsgNum, bool bActivate);
    ChatPanelBaseWidget *hideChatFramePanel(FormMainTabType page, ChatFrameType type, unsigned id);
    // Null: closed at once. A panel: the close waits for the user, and the panel
    // emits closeSignal when it is done (see setCloseDeferred).
    ChatPanelBaseWidget *closeChatFramePanel(
        FormMainTabType page, ChatFrameType type, unsigned id, bool bCloseCheck);
    bool isOpenPanel(FormMainTabType page, ChatFrameType type, unsigned id) const;
    // A panel of that chat on any page that is not hidden.
    bool panelVisible(ChatFrameType type, unsigned id) const;

    QWidget *openLivePanel(QWidget *parent, unsigned groupId);
    bool closeLivePanel(unsigned groupId);
    bool isLivePanel(unsigned groupId) const;
    void livePanel(bool bShown);

    void initNotifyPanel(QWidget *page);
    void loginSuccess();
    void onSendMessageSyn(unsigned id, quint64 msgId);
    void tgroupCourseIllegalNotify(
        unsigned groupId, unsigned value, const char *text1, const char *text2, const char *text3);

    // Driving the library as its user would, for tests and the demo host.
    // While deferred, a close with bCloseCheck asks the user first.
    void setCloseDeferred(bool bDeferred) { m_bCloseDeferred = bDeferred; }
    // The user agrees to a pending close: the panel emits closeSignal and goes.
    bool confirmPendingClose(FormMainTabType page, ChatFrameType type, unsigned id);
    // The user ends the live session in its panel: notifyCloseLive is emitted;
    // the panel stays until the system calls closeLivePanel.
    void requestCloseLive(unsigned groupId);
    // While set, openLivePanel makes no panel and returns null, as the library
    // does when it cannot show one.
    void setLivePanelsRefused(bool bRefused) { m_bLivePanelsRefused = bRefused; }

    QList<ChatFrameCall> calls() const { return m_lstCalls; }
    void clearCalls() { m_lstCalls.clear(); }

public slots:
    void onRemoteMessage(ChatFrameType type, unsigned id, IMessage *pMessage);
    void onNotifyUifeaturesData(uifeatures::NotifyDataType type, const QVariant &value);

signals:
    void notifyData(uichatframe::NotifyDataType type, const QVariant &value);
    void notifyCloseLive(unsigned groupId);

private:
    Q_DISABLE_COPY(ChatFrameManager)

    static quint64 panelKey(FormMainTabType page, ChatFrameType type, unsigned id);
    ChatPanelBaseWidget *panel(FormMainTabType page, ChatFrameType type, unsigned id) const;
    void record(const char *name, const QVariantList &args = QVariantList());
    void announce(uichatframe::NotifyDataType kind, const ChatPanelBaseWidget *panel);
    void dropPanel(ChatPanelBaseWidget *panel);

    static ChatFrameManager *s_pInstance;

    // Panels are owned by the widgets they were laid into; the guards forget
    // the ones a caller deleted with its page.
    QHash<quint64, QPointer<ChatPanelBaseWidget>> m_panels;
    QHash<unsigned, QPointer<QWidget>> m_livePanels;
    QPointer<QWidget> m_pNotifyPage;
    bool m_bCloseDeferred = false;
    bool m_bLivePanelsRefused = false;
    QList<ChatFrameCall> m_lstCalls;
};
