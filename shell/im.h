#pragma once

#include <QObject>

#include "conversation/toolkitconversationshell.h"
#include "kernel/kernel.h"
#include "shell/kinds.h"

class CommonWndBase;
class QWidget;
struct NotifyParam;

// The one object the host application sees. It follows the user's sign-in
// state as a kernel login observer, reads the common library's broadcasts,
// and hands page operations to the content area and tray operations to the
// tray. The host constructs it once; getInstance returns it while it lives.
// While it lives it is also the shell through which the conversation page
// reaches the left bar, the content area and the main window.
class IM : public QObject,
           public CUnknownObject<IMessageLoginObserver>,
           public CUnknownObject<IMessageLoginNetObserver>,
           public ToolkitConversationShell
{
    Q_OBJECT
    Q_DISABLE_COPY(IM)

public:
    explicit IM(QObject *parent = nullptr);
    ~IM() override;

    static IM *getInstance();

    // Main window.
    // Stops the tray flashing and closes and deletes the main window.
    void destroyMainForm();
    // The main window's frame; null while there is no main window.
    QWidget *getMainForm() const;
    // Without a main window, whatever show says, asks the host for the
    // sign-in panel.
    void showMainForm(bool show);

    // Tray.
    void createSysTray();
    void destroySysTray();

    // Pages and chats, handed to the content area; nothing without one.
    void showChatForm(ChatFrameType type, unsigned id);
    void ignoreAllUnreadMessage();
    // Selects tab in the content area; reload restarts a page already in
    // front. The left bar's buttons are not changed.
    void switchToTab(FormMainTabType tab, bool reload);
    // The conversation page is in front of an active window of the client.
    bool isConversationFocus() const;

    // ConversationShell
    void closeChatForm(ChatFrameType type, unsigned id) override;
    QWidget *getMainForm() override;
    void openJumpUrl(
        const QString &url, bool withToken, FormMainTabType tab, bool external) override;
    int leftBarRememberedPage() override;
    int contentCurrentTab() override;
    bool hasLeftBar() override;
    void leftBarUpdateUnreadMsgNum(uint msgNum) override;
    void leftBarUserSwitchTab(FormMainTabType tab) override;
    void contentSwitchToTab(FormMainTabType tab, bool reloadIfCurrent) override;
    void trayUpdateUnreadMsgCount(uint msgNum) override;

    // IMessageLoginObserver
    void OnLoginResult(short sResult, bool bAutoLogin, unsigned uUserId, const char *lpUserName,
        unsigned uErrorCode, const char *lpErrorText) override;
    void OnLogoutRemote(unsigned char ucReason) override;
    void OnUpdateSelfInfo(unsigned uUserId, const char *lpUserName, const char *lpNickName,
        unsigned short usStatus) override;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // Emitted by the host application, never by the library.
    void notifyLoginSuccess();

private slots:
    void onBroadcastNotify(NotifyParam *param);

private:
    friend struct ImTestAccess;

    // Takes the hosted main window over: watches its activation and close,
    // and forgets (and deletes) it when its window goes.
    void adoptMainWindow(CommonWndBase *pWnd);
    QWidget *mainWindowFrame() const;

    static IM *m_pInstance;

    CommonWndBase *m_pMainWnd = nullptr;
};
