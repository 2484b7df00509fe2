/*
 * Forwards tray calls to a platform tray that is a heap object held through a guarded pointer. The
 * pointer turns null when the tray is deleted, so a call before creation or after destruction
 * falls through its test. The front object is a static that can outlive the application object, so
 * a post routine deletes the tray earlier.
 */
#include "shell/systrayhelper.h"

#include <QCoreApplication>

#include "shell/winsystrayhelper.h"

SysTrayHelper *SysTrayHelper::s_pInstance = nullptr;

SysTrayHelper *SysTrayHelper::getInstance()
{
    static SysTrayHelper helper;
    return &helper;
}

SysTrayHelper::SysTrayHelper()
{
    s_pInstance = this;
    // The icon and its pop-up are widgets: they must go while the application
    // object stands, not with this object at the end of the process.
    qAddPostRoutine([] {
        // Null once the static object has been destroyed, in which case its destructor has already
        // deleted the tray.
        if (s_pInstance)
            s_pInstance->destroySysTray();
    });
}

SysTrayHelper::~SysTrayHelper()
{
    delete m_pTray;
    s_pInstance = nullptr;
}

WinSystrayHelper *SysTrayHelper::platformTray() const
{
    return m_pTray;
}

void SysTrayHelper::createSysTray()
{
    // A repeated call keeps the existing tray, whose showIcon returns at once if the icon is
    // added.
    if (!m_pTray)
        m_pTray = new WinSystrayHelper(this);
    m_pTray->showIcon();
}

void SysTrayHelper::destroySysTray()
{
    delete m_pTray;
}

void SysTrayHelper::setLoggedIn(bool bLoggedIn)
{
    if (m_pTray)
        m_pTray->setLoggedIn(bLoggedIn);
}

void SysTrayHelper::stopFlash()
{
    if (m_pTray)
        m_pTray->clearUnread();
}

void SysTrayHelper::addUnread(
    MessageType eType, unsigned uId, unsigned uCount, unsigned uFirstExtraKey)
{
    if (m_pTray)
        m_pTray->addUnread(eType, uId, uCount, uFirstExtraKey);
}

void SysTrayHelper::removeUnread(MessageType eType, unsigned uId)
{
    if (m_pTray)
        m_pTray->removeUnread(eType, uId);
}

void SysTrayHelper::removeUnreadEntry(
    MessageType eType, unsigned uFirstExtraKey, unsigned uId, unsigned uSecondExtraKey)
{
    if (m_pTray)
        m_pTray->removeUnreadEntry(eType, uFirstExtraKey, uId, uSecondExtraKey);
}

void SysTrayHelper::updateUnreadMsgCount(int) { }
