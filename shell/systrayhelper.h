#pragma once

#include <QObject>
#include <QPointer>

#include "shell/kinds.h"

class WinSystrayHelper;

// The tray as the rest of the library calls it: one process-wide object in
// front of the platform tray, which exists between createSysTray and
// destroySysTray. Every other operation does nothing while it does not.
class SysTrayHelper : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SysTrayHelper)

public:
    static SysTrayHelper *getInstance();

    void createSysTray();
    void destroySysTray();
    void setLoggedIn(bool bLoggedIn);
    // Drops every unread entry; the icon stops flashing.
    void stopFlash();
    // firstExtraKey: for a group notice (kind 7, id 9527) the notice's
    // group, so that the group's notices can be dropped with the group.
    void addUnread(MessageType eType, unsigned uId, unsigned uCount, unsigned uFirstExtraKey = 0);
    void removeUnread(MessageType eType, unsigned uId);
    void removeUnreadEntry(
        MessageType eType, unsigned uFirstExtraKey, unsigned uId, unsigned uSecondExtraKey);

    // The platform tray while it exists.
    WinSystrayHelper *platformTray() const;

public slots:
    void updateUnreadMsgCount(int count);

private:
    SysTrayHelper();
    ~SysTrayHelper() override;

    static SysTrayHelper *s_pInstance;

    QPointer<WinSystrayHelper> m_pTray;
};
