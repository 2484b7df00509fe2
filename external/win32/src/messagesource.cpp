#include "win32/messagesource.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace win32 {

namespace {
const char kSourceName[] = "win32_MessageSource";
}

MessageSource::MessageSource(QWidget *window)
    : QObject(window)
    , m_pWindow(window)
{
    setObjectName(QLatin1String(kSourceName));
    window->installEventFilter(this);
    watchWindowHandle();
}

MessageSource::~MessageSource()
{
    releaseCursor();
}

void MessageSource::releaseCursor()
{
    // The cursor is the application's: give back only what this window took.
    if (m_bCursorSet) {
        m_bCursorSet = false;
        restoreCursor();
    }
}

MessageSource *MessageSource::of(QWidget *window)
{
    if (!window)
        return nullptr;
    const auto found = window->findChildren<MessageSource *>(
        QLatin1String(kSourceName), Qt::FindDirectChildrenOnly);
    return found.isEmpty() ? new MessageSource(window) : found.first();
}

MessageSource *MessageSource::attach(QWidget *window, MessageHandler *handler)
{
    MessageSource *source = of(window);
    if (source)
        source->setHandler(handler);
    return source;
}

QPoint MessageSource::lastPointerPos() const
{
    return m_bPointerSeen ? m_ptLastPointer : QCursor::pos();
}

bool MessageSource::send(
    unsigned message, quintptr wParam, qintptr lParam, const QPoint &point, long *result)
{
    if (!m_pHandler)
        return false;
    Msg msg;
    msg.window = m_pWindow;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.point = point;
    long ignored = 0;
    return m_pHandler->handleMessage(msg, result ? result : &ignored);
}

void MessageSource::watchWindowHandle()
{
    QWindow *handle = m_pWindow->windowHandle();
    if (handle == m_pWatched)
        return;
    if (m_pWatched)
        m_pWatched->removeEventFilter(this);
    m_pWatched = handle;
    // The native window sees every pointer event before any child widget
    // does, tracked or not, as the window system's non-client area would.
    if (handle)
        handle->installEventFilter(this);
}

bool MessageSource::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pWatched)
        return windowMouseEvent(event);
    if (watched != m_pWindow)
        return false;

    const QPoint none;
    switch (event->type()) {
    case QEvent::Show:
        watchWindowHandle();
        send(MsgShowWindow, 1, 0, none);
        break;
    case QEvent::WinIdChange:
        watchWindowHandle();
        break;
    case QEvent::Hide:
        send(MsgShowWindow, 0, 0, none);
        break;
    case QEvent::Move:
        send(MsgMove, 0, 0, none);
        send(MsgWindowPosChanged, 0, 0, none);
        break;
    case QEvent::Resize:
        send(MsgWindowPosChanged, 0, 0, none);
        break;
    case QEvent::Paint:
        send(MsgPaint, 0, 0, none);
        break;
    case QEvent::WindowActivate: {
        const quintptr minimized = m_pWindow->isMinimized() ? 1 : 0;
        send(MsgActivate, 1 | (minimized << 16), 0, none);
        send(MsgSetFocus, 0, 0, none);
        break;
    }
    case QEvent::Leave:
        if (!m_bDragging)
            releaseCursor();
        break;
    default:
        break;
    }
    return false;
}

bool MessageSource::windowMouseEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint global = mouse->globalPos();
    m_ptLastPointer = global;
    m_bPointerSeen = true;

    if (m_bDragging) {
        // A release the window never saw (the grab went elsewhere) ends it too.
        if (type == QEvent::MouseMove && !(mouse->buttons() & Qt::LeftButton)) {
            endDrag();
            return false;
        }
        if (type == QEvent::MouseMove) {
            dragTo(global);
            return true;
        }
        // The release still reaches the widgets: one of them may hold the
        // press that started a move.
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            endDrag();
        return false;
    }

    if (type == QEvent::MouseButtonRelease)
        return false;
    if (type == QEvent::MouseMove && mouse->buttons() != Qt::NoButton)
        return false;
    if (type == QEvent::MouseButtonPress && mouse->button() != Qt::LeftButton)
        return false;

    long hit = HitClient;
    const qintptr where = makeLParam(global.x(), global.y());
    if (!send(MsgNcHitTest, 0, where, global, &hit))
        hit = HitClient;

    if (type == QEvent::MouseMove) {
        const qintptr cursorParam = makeLParam(int(hit), 0);
        if (hit != HitClient && send(MsgSetCursor, quintptr(m_pWindow), cursorParam, global))
            m_bCursorSet = true;
        else
            releaseCursor();
        return false;
    }

    if (hit == HitClient || hit == HitNowhere)
        return false;
    // A press on the border belongs to the frame, never to the widget below.
    send(MsgNcLButtonDown, quintptr(hit), where, global);
    return true;
}

void MessageSource::beginManualDrag(Qt::Edges edges, const QPoint &globalPos)
{
    m_bDragging = true;
    m_dragEdges = edges;
    m_ptDragStart = globalPos;
    m_rcDragStart = m_pWindow->geometry();
}

void MessageSource::dragTo(const QPoint &globalPos)
{
    const QPoint delta = globalPos - m_ptDragStart;
    if (!m_dragEdges) {
        m_pWindow->move(m_rcDragStart.topLeft() + delta);
        return;
    }
    m_pWindow->setGeometry(resizedGeometry(
        m_rcDragStart, m_dragEdges, delta, m_pWindow->minimumSize(), m_pWindow->maximumSize()));
}

void MessageSource::endDrag()
{
    m_bDragging = false;
    releaseCursor();
    send(MsgExitSizeMove, 0, 0, QPoint());
}

} // namespace win32
