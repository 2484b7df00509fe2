#include "toolkit/clipedwindowforwin.h"

#include "common/kistabletsupportwin.h"
#include "toolkit/clipedwindowcontentevent.h"
#include "toolkit/clipedwindowshadowforwin.h"
#include "toolkit/customtitlebarwin.h"

#include <QAbstractSlider>
#include <QDebug>
#include <QHBoxLayout>
#include <QRegion>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

namespace {

constexpr int kBorder = 6;
constexpr int kSliderBorder = 2;

} // namespace

ClipedWindowForWin::ClipedWindowForWin(
    QWidget *parent, int shadowType, int titleBarStyle, bool translucent)
    : QWidget(parent)
    , m_nShadowType(shadowType)
    , m_bTranslucent(translucent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ClipedWindowForWin"));
    resize(253, 169);
    setStyleSheet(QString());
    setWindowTitle(tr("DERedazi"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    applyCornerMask();
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    if (m_bTranslucent)
        setAttribute(Qt::WA_TranslucentBackground);

    m_pTitleBar = createCustomTitleBar(this, titleBarStyle);
    if (m_pTitleBar && m_pTitleBar->widget()) {
        m_pTitleBar->widget()->show();
        if (!m_nShadowTimerId)
            m_nShadowTimerId = startTimer(100, Qt::CoarseTimer);
    }

    m_pMessageSource = win32::MessageSource::attach(this, this);
}

ClipedWindowForWin::~ClipedWindowForWin()
{
    // Qt still delivers events while the base class tears down; they must not
    // reach this half-destroyed handler.
    if (m_pMessageSource)
        m_pMessageSource->setHandler(nullptr);
    stopShadowTimer();
    if (m_pShadow)
        m_pShadow->close();
    if (QWindow *handle = windowHandle())
        disconnect(handle, nullptr, this, nullptr);
}

void ClipedWindowForWin::setClientWidget(QWidget *client)
{
    if (!layout())
        return;
    m_pClient = client;
    layout()->addWidget(client);
    if (m_pTitleBar && m_pTitleBar->widget())
        m_pTitleBar->widget()->raise();
}

void ClipedWindowForWin::relayoutTitleBar()
{
    if (m_pTitleBar && m_pTitleBar->widget() && windowHandle()) {
        QWidget *bar = m_pTitleBar->widget();
        bar->setGeometry(width() - bar->width(), 1, bar->width(), bar->height());
        bar->raise();
    }
    if (m_pContentHost)
        m_pContentHost->setGeometry(0, 0, width(), height());
}

bool ClipedWindowForWin::exactlyMaximized() const
{
    return (windowState() & ~Qt::WindowActive) == Qt::WindowMaximized;
}

void ClipedWindowForWin::applyCornerMask()
{
    if (m_bTranslucent || m_bContentMode)
        return;
    const int w = width();
    const int h = height();
    QRegion mask(0, 1, 1, h - 2);
    mask += QRegion(1, 0, w - 2, h);
    mask += QRegion(w - 1, 1, 1, h - 2);
    setMask(mask);
}

void ClipedWindowForWin::createShadow()
{
    if (m_bTranslucent || m_pShadow || !ClipedWindowShadowForWin::shadowsEnabled())
        return;
    m_pShadow = new ClipedWindowShadowForWin(parentWidget(), m_nShadowType);
    m_pShadow->setTarget(this);
    stopShadowTimer();
}

void ClipedWindowForWin::stopShadowTimer()
{
    if (m_nShadowTimerId) {
        killTimer(m_nShadowTimerId);
        m_nShadowTimerId = 0;
    }
}

void ClipedWindowForWin::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_nShadowTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    if (!isVisible())
        return;
    stopShadowTimer();
    createShadow();
    qDebug("*********onDelayCreateShadowTimerProc");
}

bool ClipedWindowForWin::event(QEvent *event)
{
    switch (int(event->type())) {
    case QEvent::Resize:
        applyCornerMask();
        relayoutTitleBar();
        break;
    case QEvent::Show:
        if (!m_bStateSignalConnected && windowHandle()) {
            connect(windowHandle(), &QWindow::windowStateChanged, this,
                &ClipedWindowForWin::windowStateChanged);
            m_bStateSignalConnected = true;
            relayoutTitleBar();
        }
        if (!windowHandle() || !(windowHandle()->windowStates() & Qt::WindowMaximized)) {
            applyCornerMask();
            relayoutTitleBar();
        }
        break;
    case QEvent::WindowBlocked:
        m_bBlocked = true;
        break;
    case QEvent::WindowUnblocked:
        m_bBlocked = false;
        break;
    case ClipedWindowContentEvent::kType: {
        auto *content = static_cast<ClipedWindowContentEvent *>(event);
        if (content->leave)
            leaveContentMode(content->content, content->home);
        else
            enterContentMode(content->content, content->home);
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void ClipedWindowForWin::showEvent(QShowEvent *event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}

void ClipedWindowForWin::windowStateChanged(Qt::WindowState windowState)
{
    if (windowState == Qt::WindowMaximized) {
        clearMask();
    } else if (windowState == Qt::WindowNoState) {
        applyCornerMask();
    } else {
        return;
    }
    if (m_pTitleBar)
        m_pTitleBar->onWindowStateChanged(windowState);
    relayoutTitleBar();
}

bool ClipedWindowForWin::handleMessage(const win32::Msg &msg, long *result)
{
    const bool framing = m_bResizable && !m_bBlocked;
    switch (msg.message) {
    case win32::MsgActivate:
        if (win32::loWord(msg.wParam) != 0 && win32::hiWord(msg.wParam) == 0)
            QTimer::singleShot(20, this, [] { KisTabletSupportWin::notifyActivate(); });
        return false;
    case win32::MsgPaint:
        createShadow();
        return false;
    case win32::MsgSetCursor:
        return framing && setCursorForHit(msg);
    case win32::MsgInputLangChangeRequest:
    case win32::MsgInputLangChange:
        if (!windowHandle())
            return false;
        *result = 1;
        win32::activateKeyboardLayout(msg.lParam, 0x10);
        return true;
    case win32::MsgNcHitTest:
        return framing && hitTest(msg, result);
    case win32::MsgNcLButtonDown:
        if (framing)
            startEdgeDrag(msg);
        return false;
    case win32::MsgSetFocus:
    case win32::MsgShowWindow:
    case win32::MsgWindowPosChanging:
    case win32::MsgWindowPosChanged:
    case win32::MsgExitSizeMove:
    case win32::MsgCompositionChanged:
        if (m_pShadow)
            m_pShadow->onTargetNativeEvent(msg.message, msg);
        return false;
    default:
        return false;
    }
}

bool ClipedWindowForWin::hitTest(const win32::Msg &msg, long *result) const
{
    *result = win32::HitClient;
    if (exactlyMaximized() || isFullScreen() || m_bContentMode)
        return false;
    const QPoint local = msg.point - geometry().topLeft();
    const QWidget *under = childAt(local);
    const int border = under && under->inherits("QAbstractSlider") ? kSliderBorder : kBorder;
    *result = win32::borderHitTest(local, size(), m_margins, border);
    return true;
}

bool ClipedWindowForWin::setCursorForHit(const win32::Msg &msg)
{
    if (exactlyMaximized())
        return false;
    const win32::WindowHandle self = this;
    if (!win32::isWindowVisible(self) || msg.wParam != quintptr(self)
        || !win32::isWindowEnabled(self))
        return true;
    const unsigned id = win32::cursorIdForHit(int(win32::loWord(quintptr(msg.lParam))));
    if (!id)
        return false;
    const win32::CursorHandle cursor = win32::loadCursor(id);
    if (cursor == win32::kNoCursor)
        return false;
    win32::setCursor(cursor);
    return true;
}

void ClipedWindowForWin::startEdgeDrag(const win32::Msg &msg)
{
    if (exactlyMaximized())
        return;
    const unsigned command = win32::sysCommandForHit(int(msg.wParam));
    if (!command)
        return;
    const qintptr where = command == win32::SysCommandMoveByCaption ? 0 : msg.lParam;
    win32::postMessage(this, win32::MsgSysCommand, command, where);
}

void ClipedWindowForWin::placeInto(QWidget *content, QWidget *home)
{
    content->setParent(home);
    content->setGeometry(0, 0, home->width(), home->height());
    if (QLayout *homeLayout = home->layout()) {
        homeLayout->addWidget(content);
        const QMargins m = homeLayout->contentsMargins();
        content->setGeometry(m.left(), m.top(), home->width() - m.left() - m.right(),
            home->height() - m.top() - m.bottom());
    }
}

void ClipedWindowForWin::enterContentMode(QWidget *content, QWidget *home)
{
    // Without a widget, or without a home to give it back to, there is
    // nothing to show.
    if (!window() || !content || !home)
        return;
    if (m_bContentMode && content == m_pContent)
        return;

    if (m_pContent && m_pContent != content) {
        if (m_pContentHome) {
            placeInto(m_pContent, m_pContentHome);
            m_pContent->show();
        } else {
            m_pContent->close();
        }
    }

    if (!m_pContentHost) {
        m_pContentHost = new QWidget(this);
        m_pContentHost->setGeometry(0, 0, width(), height());
        m_pContentHost->setAttribute(Qt::WA_DeleteOnClose);
        m_pContentHost->show();
        auto *hostLayout = new QHBoxLayout(m_pContentHost);
        hostLayout->setContentsMargins(0, 0, 0, 0);
    }

    const bool wasContentMode = m_bContentMode;
    m_pContent = content;
    m_pContentHome = home;
    m_bContentMode = true;

    content->setParent(m_pContentHost);
    content->setGeometry(0, 0, width(), height());
    m_pContentHost->layout()->addWidget(content);
    m_pContentHost->raise();
    content->show();

    if (m_pClient)
        m_pClient->hide();
    if (m_pTitleBar && m_pTitleBar->widget())
        m_pTitleBar->widget()->hide();

    // Switching to another widget while one is shown must keep the window's
    // own rectangle, not the screen it covers now.
    if (!wasContentMode)
        win32::getWindowRect(this, &m_rcSaved);
    clearMask();

    win32::MonitorInfo info;
    if (win32::getMonitorInfo(win32::monitorFromRect(m_rcSaved), &info))
        win32::setWindowPos(
            this, win32::ZOrder::Top, info.monitor, win32::PosShowWindow | win32::PosNoActivate);
    else
        showFullScreen();
}

void ClipedWindowForWin::leaveContentMode(QWidget *content, QWidget *target)
{
    if (!m_bContentMode || content != m_pContent || !window())
        return;
    m_bContentMode = false;

    if (m_pContent) {
        if (target)
            placeInto(m_pContent, target);
        else if (m_pContentHome)
            placeInto(m_pContent, m_pContentHome);
        else
            m_pContent->close();
    }

    if (m_pContent)
        m_pContent->show();
    if (m_pClient)
        m_pClient->show();
    if (m_pTitleBar && m_pTitleBar->widget())
        m_pTitleBar->widget()->show();

    if (m_pContentHost)
        m_pContentHost->close();
    m_pContentHost = nullptr;
    // Given back, the widget belongs where it went: a later content event
    // must not send it "home" from there.
    m_pContent = nullptr;
    m_pContentHome = nullptr;

    if (isFullScreen())
        showNormal();
    win32::setWindowPos(
        this, win32::ZOrder::NoTopmost, m_rcSaved, win32::PosShowWindow | win32::PosNoActivate);
    applyCornerMask();
}
