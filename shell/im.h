#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "conversation/toolkitconversationshell.h"
#include "kernel/kernel.h"
#include "shell/kinds.h"

class CommonWndBase;
class QWidget;
class ZBWebCombinationWidget;
struct NotifyParam;

// The one object the host application sees. The host constructs it once;
// getInstance returns it while it lives. Through it the host creates and
// destroys the main window and the notification-area icon, shows the window,
// switches its pages, opens chats and addresses and asks for the customer
// service page. IM follows the user's sign-in state as a kernel login
// observer and reads the common library's broadcasts; it owns nothing of the
// pages, handing page operations to the content area and tray operations to
// the tray. While it lives it is also the shell through which the
// conversation page reaches the left bar, the content area and the main
// window.
//
// The main window goes by deferred deletion (destroyMainForm, and the
// destructor when a window is left): a host that stops its event loop for
// good deletes what is pending with
// QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete).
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
    // Builds the main window and shows it, unless there is one already.
    void createAndShowMainForm();
    // Stops the tray flashing and closes the main window. The window, with
    // every page, and its container are deleted at the next turn of the event
    // loop, never inside the caller's stack: the caller may be running inside
    // that window (a message box answered in it).
    void destroyMainForm();
    // The main window's frame; null while there is no main window.
    QWidget *getMainForm() const;
    // The form inside that frame; null while there is no main window.
    QWidget *getClientForm() const;
    // Restores and raises (true) or hides (false) the main window. Without
    // one, whatever show says, asks the host for the sign-in panel.
    void showMainForm(bool show);
    // Shows the main window with the conversation page selected.
    void showMainChangeToConversation();
    bool getCoverIsVisible() const { return false; }

    // Tray.
    void createSysTray();
    void destroySysTray();

    // Pages and chats, handed to the content area; nothing without one.
    void showChatForm(ChatFrameType type, unsigned id);
    void ignoreAllUnreadMessage();
    // Selects tab in the content area; reload restarts a page already in
    // front. The left bar's buttons are not changed.
    void switchToTab(FormMainTabType tab, bool reload);
    // Selects tab as the left bar does: its button is checked too.
    void switchToTab2(FormMainTabType tab);
    // Loads url into the web view of the page in front.
    void jumpToCoverPage(const QString &url);
    void reloadCoverPage(FormMainTabType tab);
    void searchByNetwork(const QString &keyword, const QString &pathPart, const QString &extraQuery,
        const QString &url);
    // The conversation page is in front of an active window of the client.
    bool isConversationFocus() const;

    // A client page shows in the main window (tab first); any other address,
    // and every address when external, opens in the system browser. With
    // withToken an own web page is reached signed in.
    void openJumpUrl(
        const QString &url, bool withToken, FormMainTabType tab, bool external) override;
    // The customer-service page for the signed-in user, in a dialog of its
    // own (the open one, reloaded, when there is one).
    void openCustomService(QString &groupId);

    // ConversationShell
    void closeChatForm(ChatFrameType type, unsigned id) override;
    QWidget *getMainForm() override;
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
    // and forgets (and deletes) its container when the window goes.
    void adoptMainWindow(CommonWndBase *pWnd);
    QWidget *mainWindowFrame() const;
    void startScreenInfoProgram(QWidget *pFrame);

    static IM *m_pInstance;

    CommonWndBase *m_pMainWnd = nullptr;
    QPointer<ZBWebCombinationWidget> m_pCustomService;
};
