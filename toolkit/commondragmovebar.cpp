#include "toolkit/commondragmovebar.h"

#include <QCursor>
#include <QMouseEvent>

CommonDragMoveBar::CommonDragMoveBar(QWidget *parent)
    : QFrame(parent)
{
}

void CommonDragMoveBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bDragging = true;
    m_pressPos = mapFromGlobal(QCursor::pos());
    QFrame::mousePressEvent(event);
}

void CommonDragMoveBar::mouseMoveEvent(QMouseEvent *event)
{
    QWidget *top = window();
    // A window activated through its state (brought back from the taskbar)
    // carries the active flag beside the maximised one: it is still maximised.
    if (m_bDragging && top && (top->windowState() & ~Qt::WindowActive) != Qt::WindowMaximized)
        top->move(top->pos() + (mapFromGlobal(QCursor::pos()) - m_pressPos));
    Q_UNUSED(event)
}

void CommonDragMoveBar::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDragging = false;
    m_pressPos = QPoint(0, 0);
    QFrame::mouseReleaseEvent(event);
}
