#include "toolkit/clipedwindowshadowforwin.h"

#include "toolkit/barerow.h"
#include "toolkit/dpiborderimagewidget.h"
#include "win32/win32.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QTimerEvent>
#include <QWindow>

namespace {

// -1: as the window system can show them.
int s_shadowsSwitch = -1;

constexpr int kFollowDelayMs = 50;
constexpr int kShowDelayMs = 50;
// A window manager may keep a window off where it is asked to be (some keep
// windows on the screen): after this many re-follows for one and the same
// target rectangle the shadow stops answering its moves until the target
// moves again, rather than fight it every 50 ms for ever.
constexpr int kMaxRefollows = 10;

QString shadowStyleSheet(int shadowType)
{
    const QLatin1String image = shadowType == 0 ? QLatin1String("main_window_cliped_shadow.png")
                                                : QLatin1String("common_window_cliped_shadow.png");
    return QStringLiteral("#shadow{ border-top: 30; border-right: 30; border-bottom: 30; "
                          "border-left: 30; border-image: url(:/res/wnd_shadow_win/%1) "
                          "30 30 30 30 stretch; }")
        .arg(image);
}

bool minimizedOrMaximized(Qt::WindowStates state)
{
    return state & (Qt::WindowMinimized | Qt::WindowMaximized);
}

} // namespace

ClipedWindowShadowForWin::ClipedWindowShadowForWin(QWidget *parent, int shadowType)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ClipedWindowShadowForWin"));
    resize(415, 285);
    setWindowTitle(tr("Form"));

    auto *layout = bareRow(this, "horizontalLayout");
    m_pShadowImage = new DpiBorderImageWidget(this);
    m_pShadowImage->setObjectName(QStringLiteral("shadow"));
    m_pShadowImage->setStyleSheet(shadowStyleSheet(shadowType));
    layout->addWidget(m_pShadowImage);

    m_nMargin = shadowType == 0 ? 16 : 12;

    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A tool window stays out of the taskbar; the band around the target must
    // let the pointer through to whatever lies below it.
    const Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
        | Qt::WindowTransparentForInput;
    setWindowFlags(windowFlags() | flags);

    m_pMessageSource = win32::MessageSource::attach(this, this);
}

ClipedWindowShadowForWin::~ClipedWindowShadowForWin()
{
    // Qt still delivers events while the base class tears down.
    if (m_pMessageSource)
        m_pMessageSource->setHandler(nullptr);
    stopTimer(&m_nFollowTimerId);
    stopTimer(&m_nShowTimerId);
}

void ClipedWindowShadowForWin::setShadowsEnabled(bool enabled)
{
    s_shadowsSwitch = enabled ? 1 : 0;
}

bool ClipedWindowShadowForWin::shadowsEnabled()
{
    return s_shadowsSwitch < 0 ? win32::isCompositionEnabled() : s_shadowsSwitch == 1;
}

void ClipedWindowShadowForWin::setTarget(QWidget *target)
{
    if (!target)
        return;
    m_pTarget = target;
    target->installEventFilter(this);
    connect(target, &QObject::destroyed, this, &ClipedWindowShadowForWin::destroyed);
    if (QWindow *handle = target->windowHandle()) {
        connect(handle, &QWindow::windowStateChanged, this,
            &ClipedWindowShadowForWin::windowStateChanged);
        connect(handle, &QWindow::visibleChanged, this, &ClipedWindowShadowForWin::visibleChanged);
    }
    setVisible(false);
    tryShow(true);
}

QRect ClipedWindowShadowForWin::followedGeometry() const
{
    if (!m_pTarget)
        return geometry();
    const QRect t = m_pTarget->geometry();
    return QRect(t.x() - m_nMargin, t.y() - m_nMargin, t.width() + 2 * m_nMargin,
        t.height() + 2 * m_nMargin);
}

bool ClipedWindowShadowForWin::targetShowable() const
{
    if (!m_pTarget)
        return false;
    const win32::WindowHandle handle = win32::nativeHandle(m_pTarget);
    return handle && !win32::isZoomed(handle) && !win32::isIconic(handle) && m_pTarget->isVisible();
}

void ClipedWindowShadowForWin::follow()
{
    if (m_pTarget)
        setGeometry(followedGeometry());
}

void ClipedWindowShadowForWin::placeBelow()
{
    const win32::WindowHandle self = win32::nativeHandle(this);
    const win32::WindowHandle target = win32::nativeHandle(m_pTarget);
    if (self && target)
        win32::placeBelow(self, target);
}

void ClipedWindowShadowForWin::showNow()
{
    if (!shadowsEnabled())
        return;
    show();
    placeBelow();
    follow();
}

void ClipedWindowShadowForWin::hideShadow()
{
    m_bTargetPainted = false;
    hide();
}

void ClipedWindowShadowForWin::tryShow(bool hideOtherwise)
{
    if (targetShowable()) {
        if (m_bTargetPainted)
            showNow();
        else if (!m_nShowTimerId)
            m_nShowTimerId = startTimer(kShowDelayMs, Qt::CoarseTimer);
    } else if (hideOtherwise && win32::nativeHandle(m_pTarget)) {
        hideShadow();
    }
}

void ClipedWindowShadowForWin::stopTimer(int *timerId)
{
    if (*timerId) {
        killTimer(*timerId);
        *timerId = 0;
    }
}

bool ClipedWindowShadowForWin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_pTarget || !m_pTarget)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        m_bTargetPainted = true;
        if (m_nShowTimerId) {
            delayedShow();
        } else if (isHidden() && targetShowable()) {
            showNow();
        } else if (isVisible() && geometry() != followedGeometry()) {
            follow();
        }
        break;
    case QEvent::Move:
        if (isVisible() && m_pTarget->isVisible())
            follow();
        break;
    case QEvent::Resize:
        if (isVisible() && m_pTarget->isVisible() && m_pTarget->windowHandle()) {
            if (minimizedOrMaximized(m_pTarget->windowHandle()->windowStates()))
                hideShadow();
            else
                follow();
        }
        break;
    case QEvent::Show:
        if (!m_pTarget->windowHandle()
            || !minimizedOrMaximized(m_pTarget->windowHandle()->windowStates())) {
            follow();
            tryShow(false);
        }
        break;
    case QEvent::Hide:
        hideShadow();
        break;
    default:
        break;
    }
    return false;
}

void ClipedWindowShadowForWin::destroyed(QObject *obj)
{
    if (obj && obj == m_pTarget) {
        m_pTarget = nullptr;
        hideShadow();
    }
}

void ClipedWindowShadowForWin::windowStateChanged(Qt::WindowState windowState)
{
    if (windowState == Qt::WindowMinimized || windowState == Qt::WindowMaximized)
        hideShadow();
    else if (windowState == Qt::WindowNoState)
        tryShow(true);
}

void ClipedWindowShadowForWin::visibleChanged(bool arg)
{
    if (!arg) {
        hideShadow();
        return;
    }
    if (m_pTarget && m_pTarget->windowHandle()
        && !minimizedOrMaximized(m_pTarget->windowHandle()->windowStates())) {
        follow();
        tryShow(false);
    }
}

void ClipedWindowShadowForWin::onTargetNativeEvent(unsigned message, const win32::Msg &msg)
{
    const bool bothVisible = isVisible() && m_pTarget && m_pTarget->isVisible();
    switch (message) {
    case win32::MsgSetFocus:
        placeBelow();
        break;
    case win32::MsgShowWindow:
        if (msg.wParam == 0)
            hideShadow();
        else
            tryShow(true);
        break;
    // The window system reports placements once they are made, so only the
    // second of these two arrives.
    case win32::MsgWindowPosChanging:
    case win32::MsgWindowPosChanged:
        if (bothVisible) {
            follow();
            placeBelow();
        }
        break;
    case win32::MsgExitSizeMove:
        if (bothVisible)
            follow();
        break;
    // Never sent here: whether a compositor runs is asked instead when the
    // shadow is made and at each show (shadowsEnabled).
    case win32::MsgCompositionChanged:
        tryShow(false);
        break;
    default:
        break;
    }
}

bool ClipedWindowShadowForWin::handleMessage(const win32::Msg &msg, long *result)
{
    Q_UNUSED(result)
    // No message here tells of a restacking before it happens, so the shadow
    // cannot hold its place in a placement that is about to change; placeBelow
    // after every placement change of the target stands in for that.
    switch (msg.message) {
    case win32::MsgMove:
    case win32::MsgExitSizeMove:
        if (m_pTarget && geometry() != followedGeometry()) {
            const bool givenUp
                = m_pTarget->geometry() == m_rcRefollowedTarget && m_nRefollows >= kMaxRefollows;
            if (!givenUp) {
                stopTimer(&m_nFollowTimerId);
                m_nFollowTimerId = startTimer(kFollowDelayMs, Qt::CoarseTimer);
            }
        }
        break;
    case win32::MsgSetFocus:
        if (isHidden()) {
            tryShow(false);
            qDebug("*******check to show window shadow in parent setFocus");
        }
        placeBelow();
        break;
    default:
        break;
    }
    return false;
}

void ClipedWindowShadowForWin::delayedShow()
{
    stopTimer(&m_nShowTimerId);
    if (targetShowable()) {
        showNow();
        qDebug("**********delay show window shadow");
    }
}

void ClipedWindowShadowForWin::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_nShowTimerId) {
        delayedShow();
    } else if (event->timerId() == m_nFollowTimerId) {
        stopTimer(&m_nFollowTimerId);
        if (m_pTarget) {
            if (m_pTarget->geometry() == m_rcRefollowedTarget) {
                ++m_nRefollows;
            } else {
                m_rcRefollowedTarget = m_pTarget->geometry();
                m_nRefollows = 1;
            }
        }
        follow();
    } else {
        QWidget::timerEvent(event);
    }
}
