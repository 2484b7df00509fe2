#include "toolkit/viewinput.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QTouchEvent>
#include <QWheelEvent>

#include "toolkit/commonscrollbar.h"

namespace {
constexpr int kMaxParentSteps = 19;
constexpr int kTouchHoldMs = 2000;
} // namespace

ViewInput::~ViewInput()
{
    setFilterInstalled(false);
}

void ViewInput::setFilterInstalled(bool installed)
{
    if (installed == m_bFilterInstalled || !qApp)
        return;
    if (installed)
        qApp->installEventFilter(m_pView);
    else
        qApp->removeEventFilter(m_pView);
    m_bFilterInstalled = installed;
}

bool ViewInput::isWithinView(const QWidget *widget) const
{
    for (int step = 0; widget && step <= kMaxParentSteps; ++step) {
        if (widget == m_pView)
            return true;
        widget = widget->parentWidget();
    }
    return false;
}

bool ViewInput::isCursorInside(const QPoint &global, const QWidget **under) const
{
    if (!m_pView->rect().contains(m_pView->mapFromGlobal(global)))
        return false;
    const QWidget *widget = QApplication::widgetAt(global);
    if (under)
        *under = widget;
    return isWithinView(widget);
}

bool ViewInput::isOnControl(const QWidget *under) const
{
    for (const QWidget *w = under; w && w != m_pView; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSlider *>(w))
            return true;
    }
    return false;
}

bool ViewInput::takeWheel(QObject *watched, QWheelEvent *event, CommonScrollBar *bar) const
{
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || target->window() != m_pView->window()
        || !isCursorInside(event->globalPosition().toPoint()))
        return false;
    bar->handleWheel(event);
    event->accept();
    return true;
}

bool ViewInput::acceptsPress(qint64 now) const
{
    return m_pView->window() == QApplication::activeWindow() && !isPressHeldByTouch(now);
}

bool ViewInput::isTouchEvent(const QEvent *event)
{
    const QEvent::Type type = event->type();
    return type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd
        || type == QEvent::TouchCancel;
}

bool ViewInput::offerTouch(CommonScrollBar *bar, QTouchEvent *event, qint64 now)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::TouchEnd || type == QEvent::TouchCancel)
        m_bTouchInProgress = false;
    if (!bar->handleTouch(event))
        return false;
    if (type == QEvent::TouchBegin) {
        m_bTouchInProgress = true;
        m_nTouchStart = now;
    }
    return true;
}

bool ViewInput::isPressHeldByTouch(qint64 now) const
{
    return m_bTouchInProgress && now - m_nTouchStart < kTouchHoldMs;
}
