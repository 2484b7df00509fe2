#include "shell/im.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <limits>

#include "common/commonnotify.h"
#include "common/utilurl.h"
#include "settings/urlentries.h"
#include "shell/formcontentbottom.h"
#include "shell/formleftbar.h"
#include "shell/jumpurl.h"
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
    ConversationShell::install(this);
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

QWidget *IM::getMainForm()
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

void IM::showChatForm(ChatFrameType type, unsigned id)
{
    if (FormContentBottom *pContent = FormContentBottom::getInstance())
        pContent->showChatForm(type, id);
}

void IM::ignoreAllUnreadMessage()
{
    if (FormContentBottom *pContent = FormContentBottom::getInstance())
        pContent->ignoreAllUnreadMessage();
}

void IM::closeChatForm(ChatFrameType type, unsigned id)
{
    if (FormContentBottom *pContent = FormContentBottom::getInstance())
        pContent->closeChatForm(type, id);
}

void IM::switchToTab(FormMainTabType tab, bool reload)
{
    if (FormContentBottom *pContent = FormContentBottom::getInstance())
        pContent->switchToTab(tab, reload);
}

bool IM::isConversationFocus() const
{
    FormContentBottom *pContent = FormContentBottom::getInstance();
    return pContent && QApplication::activeWindow()
        && pContent->getCurrentTab() == FormMainTabConversation;
}

void IM::openJumpUrl(const QString &url, bool withToken, FormMainTabType tab, bool external)
{
    if (!external)
        showMainForm(true);
    FormContentBottom *pContent = FormContentBottom::getInstance();
    if (!external && pContent) {
        pContent->openJumpUrl(url, withToken, tab);
        return;
    }
    const JumpUrl::Address address = JumpUrl::build(url, withToken);
    Util::URL::openJumpUrl(address.strAddress, false);
}

// ---- the shell as the conversation page sees it ---------------------------------

int IM::leftBarRememberedPage()
{
    FormLeftBar *pLeftBar = FormLeftBar::getInstance();
    return pLeftBar ? pLeftBar->rememberedPage() : -1;
}

int IM::contentCurrentTab()
{
    FormContentBottom *pContent = FormContentBottom::getInstance();
    return pContent ? pContent->getCurrentTab() : -1;
}

bool IM::hasLeftBar()
{
    return FormLeftBar::getInstance() != nullptr;
}

void IM::leftBarUpdateUnreadMsgNum(uint msgNum)
{
    if (FormLeftBar *pLeftBar = FormLeftBar::getInstance())
        pLeftBar->onNotifyUpdateAllUnreadMsgNum(msgNum);
}

void IM::leftBarUserSwitchTab(FormMainTabType tab)
{
    if (FormLeftBar *pLeftBar = FormLeftBar::getInstance())
        pLeftBar->userSwitchTab(tab);
}

void IM::contentSwitchToTab(FormMainTabType tab, bool reloadIfCurrent)
{
    switchToTab(tab, reloadIfCurrent);
}

void IM::trayUpdateUnreadMsgCount(uint msgNum)
{
    SysTrayHelper::getInstance()->updateUnreadMsgCount(
        int(qMin<uint>(msgNum, uint(std::numeric_limits<int>::max()))));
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
    FormContentBottom *pContent = FormContentBottom::getInstance();
    switch (param->type) {
    case NotifyParam::NotifySearchNetwork:
        if (pContent)
            pContent->searchByNetwork(param->param1.toString(), param->param2.toString(),
                param->param3.toString(), param->param4.toString());
        break;
    case NotifyParam::NotifyShowChat:
        if (pContent)
            pContent->showChatForm(ChatFrameType(param->param1.toUInt()), param->param2.toUInt());
        break;
    case NotifyParam::NotifyShowMainWindow:
        showMainForm(true);
        break;
    default:
        break;
    }
}
