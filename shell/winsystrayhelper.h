#pragma once

#include <QAbstractNativeEventFilter>
#include <QCache>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>

#include <list>

#include "shell/kinds.h"
#include "win32/notifyicon.h"

class FormTrayMessagebox;
class QLabel;
struct NotifyParam;

// One sender with unread messages, as the tray keeps it.
struct TrayUnreadEntry
{
    MessageType eType = MessageTypeBuddy;
    // Buddy, group or official-account id; kNotifyChatId for group notices.
    unsigned uId = 0;
    // For kind 6 only: the group has an unread message that mentions the user.
    bool bAtMe = false;
    // Group notices carry their group here, so that each group's notices
    // can be dropped with the group.
    unsigned uFirstExtraKey = 0;
    unsigned uSecondExtraKey = 0;
    unsigned uCount = 0;
};

// The notification-area icon: grey or normal by the sign-in state, the
// newest sender's round avatar flashing while messages wait, the pop-up list
// of unread senders on hover, the newest chat on a click and the main menu on
// a right click. It owns the icon through the shell's notify-icon calls and
// hears about clicks through the callback message its hidden message window
// receives.
class WinSystrayHelper : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
    Q_DISABLE_COPY(WinSystrayHelper)

public:
    // The icon's id and the callback message its window receives.
    static constexpr unsigned kIconId = 100;
    static constexpr unsigned kCallbackMessage = 3024;
    static constexpr int kFlashIntervalMs = 500;
    static constexpr int kHoverIntervalMs = 200;

    explicit WinSystrayHelper(QObject *parent = nullptr);
    ~WinSystrayHelper() override;

    // The tray object that exists now, if any; the pop-up list reads the
    // unread list through it.
    static WinSystrayHelper *instance() { return s_pInstance; }

    void showIcon();
    void hideIcon();
    void setLoggedIn(bool bLoggedIn);

    // firstExtraKey: the group of a group notice (kind 7), else 0. Entries
    // of one kind, id and key merge; a count above 1 replaces the stored
    // one, any other adds one.
    void addUnread(MessageType eType, unsigned uId, unsigned uCount, unsigned uFirstExtraKey = 0);
    // The first entry of that kind and id; for kind 7 an id may also name
    // the group whose notices go.
    void removeUnread(MessageType eType, unsigned uId);
    void removeUnreadEntry(
        MessageType eType, unsigned uFirstExtraKey, unsigned uId, unsigned uSecondExtraKey);
    void clearUnread();

    const std::list<TrayUnreadEntry> &unreadEntries() const { return m_lstUnread; }
    bool isLoggedIn() const { return m_bLoggedIn; }
    bool isIconAdded() const { return m_bIconAdded; }
    const win32::NotifyIconData &iconData() const { return m_iconData; }
    win32::IconHandle flashImage(int index) const { return m_hFlashImage[index & 1]; }
    int frameIndex() const { return m_nFrameIndex; }
    int flashTimerId() const { return m_nFlashTimerId; }
    int hoverTimerId() const { return m_nHoverTimerId; }
    QRect iconRect() const { return m_rcIcon; }
    QWidget *messageWindow() const;
    FormTrayMessagebox *popup() const;

    // The shell's major version, read once (4 when it cannot be read).
    int shellVersion();
    // The icon structure size a shell of that major version understands.
    static unsigned notifyIconDataSize(int shellVersion);
    // The tooltip: the client version and, while signed in, the user.
    QString toolTipText() const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

public slots:
    void onClickItem(MessageType eType, unsigned id);
    void onIgnore();
    void onBroadcastNotify(NotifyParam *param);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void addIcon(win32::IconHandle hIcon);
    void refreshIcon();
    void startFlash();
    void onFlashTick();
    void onMouseHover();
    void onHoverTick();
    void getIconRect();
    void openFirstUnread();
    void stopTimers();
    void stopTimer(int &nTimerId);
    void destroyFlashImages();
    void updateHoverPolling();
    double pixelRatio() const;
    QPixmap stateImage(bool bNormal);
    QPixmap avatarImage(MessageType eType, unsigned uId);
    std::list<TrayUnreadEntry>::iterator findEntry(MessageType eType, unsigned uId);

    static WinSystrayHelper *s_pInstance;

    int m_nShellVersion = 0;
    int m_nFlashTimerId = 0;
    int m_nHoverTimerId = 0;
    // Image 1 is never made: showing it empties the icon.
    win32::IconHandle m_hFlashImage[2] = {win32::kNoIcon, win32::kNoIcon};
    int m_nFrameIndex = 0;
    QLabel *m_pMessageWindow = nullptr;
    win32::NotifyIconData m_iconData;
    bool m_bLoggedIn = false;
    bool m_bIconAdded = false;
    std::list<TrayUnreadEntry> m_lstUnread;
    QRect m_rcIcon;
    QPointer<FormTrayMessagebox> m_pPopup;

    // The grey image the icon is added with, until flashing replaces it.
    win32::IconHandle m_hAddedIcon = win32::kNoIcon;
    // Flash image 0 is made anew at every refresh. Handles of destroyed icons
    // come back, so what the icon shows is told by a generation count, never
    // by comparing handles.
    quint64 m_uFlashGeneration = 0;
    quint64 m_uShownGeneration = 0;

    struct RoundAvatar
    {
        QString strPath;
        QPixmap pixmap;
    };
    // Round avatars by kind, id and pixel ratio, so that a sender's picture
    // is decoded once rather than for every message.
    QCache<quint64, RoundAvatar> m_avatarCache;
    QPixmap m_pixNormal;
    QPixmap m_pixGray;
};
