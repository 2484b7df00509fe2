#pragma once

#include "win32/win32.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class QWindow;

namespace win32 {

// What a window that answers messages implements. Returns whether the message
// was handled; *result is the answer (a hit code for hit-testing).
class MessageHandler
{
public:
    virtual ~MessageHandler() = default;
    virtual bool handleMessage(const Msg &msg, long *result) = 0;
};

// Turns a top-level widget's Qt events into the messages its handler answers:
// mouse moves into hit-testing and cursor requests, presses on the border into
// non-client presses, activation, first paint, show and hide, moves and other
// placement changes. It also carries the manual move or resize that a system command
// falls back to. One per window, a child of it.
class MessageSource : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(MessageSource)

public:
    // The window's source, created on first use; handler may be null.
    static MessageSource *of(QWidget *window);
    static MessageSource *attach(QWidget *window, MessageHandler *handler);

    void setHandler(MessageHandler *handler) { m_pHandler = handler; }

    // Starts a manual move (no edges) or resize from the pointer position.
    void beginManualDrag(Qt::Edges edges, const QPoint &globalPos);
    bool isDragging() const { return m_bDragging; }
    // Where the pointer was last seen over the window, in screen coordinates.
    QPoint lastPointerPos() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MessageSource(QWidget *window);
    ~MessageSource() override;

    bool send(unsigned message, quintptr wParam, qintptr lParam, const QPoint &point,
        long *result = nullptr);
    void watchWindowHandle();
    bool windowMouseEvent(QEvent *event);
    void dragTo(const QPoint &globalPos);
    void endDrag();
    void releaseCursor();

    QWidget *m_pWindow;
    MessageHandler *m_pHandler = nullptr;
    QPointer<QWindow> m_pWatched;
    bool m_bCursorSet = false;
    bool m_bDragging = false;
    Qt::Edges m_dragEdges;
    QPoint m_ptDragStart;
    QRect m_rcDragStart;
    QPoint m_ptLastPointer;
    bool m_bPointerSeen = false;
};

} // namespace win32
