#include "shell/im.h"

#include <QApplication>
#include <QEvent>
#include <QSize>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <limits>
#include <utility>

#include "common/commonnotify.h"
#include "common/sharedmemorymgr.h"
#include "common/utilurl.h"
#include "common/winsystemmonitor.h"
#include "kernel/utildata.h"
#include "log/kzlog.h"
#include "settings/urlentries.h"
#include "shell/formcontentbottom.h"
#include "shell/formleftbar.h"
#include "shell/formmain.h"
#include "shell/jumpurl.h"
#include "shell/systrayhelper.h"
#include "toolkit/clipedwindowforwin.h"
#include "toolkit/commonwnd.h"
#include "toolkit/customtitlebarwin.h"
#include "toolkit/formcommondialog.h"
#include "webview/clientversion.h"
#include "webview/zbwebcombinationwidget.h"
#include "win32/process.h"

IM *IM::m_pInstance = nullptr;

namespace {

// The device report's version field, as the server expects it.
constexpr char kReportDeviceVersion[] = "7.0.0.1";

// The main window's title bar and buttons: close (2), minimise (4) and
// maximise (8), which also makes it resizable.
constexpr int kTitleHeight = 40;
constexpr int kTitleRightMargin = 5;
constexpr int kTitleButtonSpacing = 5;
constexpr unsigned kMainWindowButtons = CustomTitleBarWin::ButtonClose
    | CustomTitleBarWin::ButtonMinimize | CustomTitleBarWin::ButtonMaximize;

// Beside the host's program; it follows the main window's screen.
constexpr char kScreenInfoProgram[] = "/sync_scinfo.exe";
constexpr char kScreenInfoArgument[] = "/shareMemID";

// The name the customer service knows the client by, held as UTF-8 whatever
// the machine's own code page.
constexpr char kAppName[] = "Dravelo网校桌面客户端";
constexpr int kCustomServiceButtons
    = CustomTitleBarWin::ButtonClose | CustomTitleBarWin::ButtonMinimize;
constexpr QSize kCustomServiceSize(1000, 700);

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
    // The customer-service page, if still open, stays with its dialog.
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

QWidget *IM::getClientForm() const
{
    return m_pMainWnd ? m_pMainWnd->form() : nullptr;
}

void IM::createAndShowMainForm()
{
    if (m_pMainWnd)
        return;
    auto *pWnd = new CommonWnd<FormMain>(0, 0, false);
    ClipedWindowForWin *pFrame = pWnd->window();
    if (CustomTitleBarWin *pTitleBar = pFrame ? pFrame->getTitleBar() : nullptr) {
        pTitleBar->setTitleHeight(kTitleHeight);
        pTitleBar->setRightMargin(kTitleRightMargin);
        pTitleBar->setButtonSpacing(kTitleButtonSpacing);
    }
    pWnd->setButtonFlags(kMainWindowButtons, true, false);
    pWnd->applyTitleBar();
    adoptMainWindow(pWnd);
    if (pFrame)
        startScreenInfoProgram(pFrame);
    // The container has shown, fitted and centred the window already; this
    // brings it forward without moving it.
    pWnd->show();
    if (pFrame)
        pFrame->window()->setAttribute(Qt::WA_DeleteOnClose);
    // Reaches the tray only when it was created first.
    SysTrayHelper::getInstance()->setLoggedIn(true);
}

void IM::startScreenInfoProgram(QWidget *pFrame)
{
    SharedMemoryMgr *pMemory = SharedMemoryMgr::instance();
    if (!pMemory)
        pMemory = new SharedMemoryMgr(QUuid::createUuid().toString(), this);
    sync_scinfo::ScreenInfo info;
    info.processId = QCoreApplication::applicationPid();
    info.windowId = quint64(pFrame->winId());
    info.scale = 1.0;
    info.reserved = 0;
    pMemory->writeScreenInfo(info);
    // Not checked: without the program the main window works all the same.
    win32::startDetachedProcess(
        QCoreApplication::applicationDirPath() + QLatin1String(kScreenInfoProgram),
        {QLatin1String(kScreenInfoArgument), pMemory->getScreenMemID()});
}

void IM::adoptMainWindow(CommonWndBase *pWnd)
{
    if (!pWnd || pWnd == m_pMainWnd)
        return;
    destroyMainForm();
    QWidget *pFrame = pWnd->window();
    if (!pFrame) {
        delete pWnd;
        return;
    }
    m_pMainWnd = pWnd;
    pFrame->window()->installEventFilter(this);
    // Whoever deletes the window, getMainForm never returns it afterwards,
    // and its container goes with it. The container hears of the window's
    // going first, so that it does not delete the window a second time.
    connect(pFrame, &QObject::destroyed, this, [this, pWnd] {
        if (m_pMainWnd == pWnd)
            m_pMainWnd = nullptr;
    });
    QObject::connect(pFrame, &QObject::destroyed, [pWnd] {
        pWnd->onWindowDestroyed();
        delete pWnd;
    });
}

void IM::destroyMainForm()
{
    SysTrayHelper::getInstance()->stopFlash();
    SysTrayHelper::getInstance()->updateUnreadMsgCount(0);
    CommonWndBase *pWnd = std::exchange(m_pMainWnd, nullptr);
    if (!pWnd)
        return;
    QWidget *pFrame = pWnd->window();
    if (!pFrame) {
        delete pWnd;
        return;
    }
    disconnect(pFrame, &QObject::destroyed, this, nullptr);
    QWidget *pTop = pFrame->window();
    pTop->removeEventFilter(this);
    // Closing hides the window at once. It and its container (see
    // adoptMainWindow) are deleted when the event loop next turns, so that a
    // caller inside the window, such as its own message box, returns into
    // living objects.
    pTop->close();
    pTop->deleteLater();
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

void IM::showMainChangeToConversation()
{
    showMainForm(true);
    if (FormLeftBar *pLeftBar = FormLeftBar::getInstance())
        pLeftBar->userSwitchTab(FormMainTabConversation);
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

void IM::switchToTab2(FormMainTabType tab)
{
    // The main form connects this signal to the left bar, which checks the
    // page's button and announces it; the content area follows.
    if (FormContentBottom *pContent = FormContentBottom::getInstance())
        emit pContent->userSwitchTab(tab);
}

void IM::jumpToCoverPage(const QString &url)
{
    if (FormContentBottom *pContent = FormContentBottom::getInstance())
        pContent->jumpToCoverPage(url);
}

void IM::reloadCoverPage(FormMainTabType tab)
{
    if (FormContentBottom *pContent = FormContentBottom::getInstance())
        pContent->reloadCoverPage(tab);
}

void IM::searchByNetwork(
    const QString &keyword, const QString &pathPart, const QString &extraQuery, const QString &url)
{
    if (FormContentBottom *pContent = FormContentBottom::getInstance())
        pContent->searchByNetwork(keyword, pathPart, extraQuery, url);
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
    // The one builder the content area uses too: the token only ever goes
    // with the client's own pages.
    Util::URL::openJumpUrl(JumpUrl::build(url, withToken).strAddress, false);
}

void IM::openCustomService(QString &groupId)
{
    IMyselfUser *pMyself = Util::Data::getMySelfUser();
    if (!pMyself)
        return;
    // Every value percent-encoded, so that none can add a field or cut the
    // address short.
    QString strAddress = UrlEntries::customService();
    const auto append = [&strAddress](char separator, const char *lpKey, const QString &value) {
        strAddress += QLatin1Char(separator) + QLatin1String(lpKey) + QLatin1Char('=')
            + QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    append('?', "accountType", QStringLiteral("0"));
    append('&', "userId", QString::number(pMyself->GetUserID()));
    append('&', "os", WINSystemMonitor::getVersion());
    append('&', "appName", QString::fromUtf8(kAppName));
    append('&', "appVersion", QLatin1String(kClientVersion));
    append('&', "groupId", groupId);
    kz::KzLog::Add(kz::TraceLevelFailure, kz::TraceModuleIm, 0, "IM::openCustomService %s",
        strAddress.toUtf8().constData());

    if (m_pCustomService) {
        m_pCustomService->loadUrl(strAddress, true);
        QWidget *pWindow = m_pCustomService->window();
        if (pWindow->isMinimized())
            pWindow->showNormal();
        pWindow->raise();
        pWindow->activateWindow();
        return;
    }
    m_pCustomService = new ZBWebCombinationWidget;
    auto *pDialog = new FormCommonDialog(getMainForm(), true);
    pDialog->setTopBarVisible(true);
    pDialog->setClientWidget(m_pCustomService);
    pDialog->setDialogSize(kCustomServiceSize);
    pDialog->setTitle(tr("Custom Service"));
    pDialog->showNoModal(kCustomServiceButtons, false);
    m_pCustomService->loadUrl(strAddress, true);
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
    if (FormContentBottom *pContent = FormContentBottom::getInstance())
        pContent->onLoginSuccess();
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
    switch (param->type) {
    case NotifyParam::NotifySearchNetwork:
        searchByNetwork(param->param1.toString(), param->param2.toString(),
            param->param3.toString(), param->param4.toString());
        break;
    case NotifyParam::NotifyShowChat:
        showChatForm(ChatFrameType(param->param1.toUInt()), param->param2.toUInt());
        break;
    case NotifyParam::NotifyShowMainWindow:
        showMainForm(true);
        break;
    default:
        break;
    }
}
