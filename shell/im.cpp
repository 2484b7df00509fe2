#include "shell/im.h"

#include <QEvent>
#include <QWidget>

#include "common/commonnotify.h"
#include "settings/urlentries.h"
#include "shell/systrayhelper.h"
#include "toolkit/clipedwindowforwin.h"
#include "toolkit/commonwndbase.h"

IM *IM::m_pInstance = nullptr;

namespace {

// The device report's version field, as the server expects it.
constexpr char kReportDeviceVersion[] = "7.0.0.1";

} // namespace

IM::IM(QObject *parent)
    : QObject(parent)
{
    m_pInstance = this;
    kz::scoped_refptr<IMessageLogin> pLogin = kz::UtilKzBase::getMessageLogin();
    if (!pLogin)
        return;
    pLogin->AddLoginObserver(static_cast<CUnknownObject<IMessageLoginObserver> *>(this));
    pLogin->AddLoginNetObserver(static_cast<CUnknownObject<IMessageLoginNetObserver> *>(this));
    connect(CommonNotify::getInstance(), &CommonNotify::onBroadcastNotify, this,
        &IM::onBroadcastNotify);
}

IM::~IM()
{
    disconnect(CommonNotify::getInstance(), &CommonNotify::onBroadcastNotify, this,
        &IM::onBroadcastNotify);
    // A second facade may have taken the pointer over; it stays its own.
    if (m_pInstance == this)
        m_pInstance = nullptr;
    if (kz::scoped_refptr<IMessageLogin> pLogin = kz::UtilKzBase::getMessageLogin()) {
        pLogin->RemoveLoginObserver(static_cast<CUnknownObject<IMessageLoginObserver> *>(this));
        pLogin->RemoveLoginNetObserver(
            static_cast<CUnknownObject<IMessageLoginNetObserver> *>(this));
    }
    destroyMainForm();
}

IM *IM::getInstance()
{
    return m_pInstance;
}

// ---- main window ---------------------------------------------------------------

QWidget *IM::mainWindowFrame() const
{
    return m_pMainWnd ? m_pMainWnd->window() : nullptr;
}

QWidget *IM::getMainForm() const
{
    return mainWindowFrame();
}

void IM::adoptMainWindow(CommonWndBase *pWnd)
{
    if (!pWnd || pWnd == m_pMainWnd)
        return;
    destroyMainForm();
    m_pMainWnd = pWnd;
    QWidget *pFrame = mainWindowFrame();
    if (!pFrame)
        return;
    pFrame->window()->installEventFilter(this);
    // The container outlives its window otherwise: it goes with it.
    connect(pFrame, &QObject::destroyed, this, [this, pWnd] {
        if (m_pMainWnd != pWnd)
            return;
        m_pMainWnd = nullptr;
        delete pWnd;
    });
}

void IM::destroyMainForm()
{
    SysTrayHelper::getInstance()->stopFlash();
    SysTrayHelper::getInstance()->updateUnreadMsgCount(0);
    CommonWndBase *pWnd = m_pMainWnd;
    if (!pWnd)
        return;
    m_pMainWnd = nullptr;
    if (QWidget *pFrame = pWnd->window()) {
        disconnect(pFrame, &QObject::destroyed, this, nullptr);
        pFrame->window()->removeEventFilter(this);
        pFrame->window()->close();
    }
    delete pWnd;
}

void IM::showMainForm(bool show)
{
    if (!m_pMainWnd || !mainWindowFrame()) {
        NotifyParam param(NotifyParam::NotifyShowLoginPanel);
        CommonNotify::getInstance()->pushNotify(&param, true);
        return;
    }
    if (show)
        m_pMainWnd->show();
    else
        m_pMainWnd->hide();
}

bool IM::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *pFrame = mainWindowFrame();
    if (!event || !pFrame || watched != pFrame->window())
        return false;
    switch (event->type()) {
    case QEvent::ActivationChange:
        SysTrayHelper::getInstance()->stopFlash();
        break;
    case QEvent::Close:
        // Closing the main window only hides it.
        if (!pFrame->window()->isHidden()) {
            pFrame->window()->hide();
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---- tray ----------------------------------------------------------------------

void IM::createSysTray()
{
    SysTrayHelper::getInstance()->createSysTray();
}

void IM::destroySysTray()
{
    SysTrayHelper::getInstance()->destroySysTray();
}

// ---- pages and chats -----------------------------------------------------------

void IM::showChatForm(ChatFrameType, unsigned)
{
    // Handed to the content area, which this build does not have yet.
}

void IM::ignoreAllUnreadMessage()
{
    // Handed to the content area, which this build does not have yet.
}

// ---- the kernel and the host ---------------------------------------------------

void IM::OnLoginResult(short sResult, bool, unsigned, const char *, unsigned, const char *)
{
    if (sResult != LoginResultSucceeded)
        return;
    kz::scoped_refptr<IMessageHttp> pHttp = kz::UtilKzBase::getMessageHttp();
    if (!pHttp)
        return;
    pHttp->RequestReportDevice(
        Util::SystemInfo::getDeviceID().toUtf8().constData(), kReportDeviceVersion);
    pHttp->RequestInterestList(UrlEntries::interestListUrl().toUtf8().constData());
}

void IM::OnLogoutRemote(unsigned char)
{
    SysTrayHelper::getInstance()->setLoggedIn(false);
}

void IM::OnUpdateSelfInfo(unsigned, const char *, const char *, unsigned short)
{
    // The tray rewrites its tooltip with the current user.
    SysTrayHelper::getInstance()->setLoggedIn(true);
}

void IM::onBroadcastNotify(NotifyParam *param)
{
    if (!param)
        return;
    // Searches and chats (12, 13) go to the content area, which this build
    // does not have yet.
    if (param->type == NotifyParam::NotifyShowMainWindow)
        showMainForm(true);
}
