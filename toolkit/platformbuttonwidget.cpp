/*
 * Turns a container into a button by filtering its own events before the normal handlers see them.
 * At the outer container, eventFilter copies mouse and hover events to the direct child widgets as
 * ParentEvents, then lets the handlers run. A nested container ignores mouse events so that they
 * travel on to the outer one, and takes its hover and click from the ParentEvent that comes back.
 * Pressed and hovered flags are shared by both routes and drive the painting.
 */
#include "toolkit/platformbuttonwidget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QVector>

#include "toolkit/parentevent.h"

using PlatformControl::withinClosedRect;

PlatformButtonWidget::PlatformButtonWidget(QWidget *parent)
    : QWidget(parent)
{
    installEventFilter(this);
    // Needed here because the filter was not installed yet when the base constructor set the
    // parent.
    onParentChanged();
    m_strSavedStyleSheet = styleSheet();
    setFocusPolicy(Qt::TabFocus);
}

// Without the filter nothing is forwarded and nested handling ends; a nested container then clicks
// from its own mouseReleaseEvent. Installing the filter twice is harmless, as Qt keeps one entry
// per filter object.
void PlatformButtonWidget::setParentEventEnabled(bool enabled)
{
    m_bParentEventMode = enabled;
    if (enabled)
        installEventFilter(this);
    else
        removeEventFilter(this);
    for (QObject *child : children()) {
        if (!child->isWidgetType())
            continue;
        if (auto *control = dynamic_cast<AbstractPlatformControl *>(child))
            control->setParentEventEnabled(enabled);
    }
}

void PlatformButtonWidget::setSavedStyleSheet(const QString &styleSheet)
{
    m_strSavedStyleSheet = styleSheet;
}

void PlatformButtonWidget::dispatchParentEvent(QEvent *event)
{
    // A child's click handler may delete the children after it.
    QVector<QPointer<QObject>> kids;
    for (QObject *child : children()) {
        if (child->isWidgetType())
            kids.append(child);
    }
    const int type = event->type();
    for (const QPointer<QObject> &child : qAsConst(kids)) {
        if (!child)
            continue;
        ParentEvent parentEvent(type);
        QCoreApplication::sendEvent(child, &parentEvent);
    }
}

void PlatformButtonWidget::onParentChanged()
{
    // Looks at the direct parent alone; inherits also accepts subclasses.
    m_bNested = parent() && parent()->inherits("PlatformButtonWidget");
}

bool PlatformButtonWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this)
        return QWidget::eventFilter(watched, event);

    switch (static_cast<int>(event->type())) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (m_bNested)
            event->ignore();
        else
            dispatchParentEvent(event);
        return false;
    case QEvent::Enter:
    case QEvent::Leave:
        // Returning true keeps enterEvent and leaveEvent from running.
        if (m_bNested)
            return true;
        dispatchParentEvent(event);
        return false;
    case QEvent::ParentChange:
        onParentChanged();
        return false;
    case ParentEvent::EventType:
        return handleParentEvent(static_cast<ParentEvent *>(event)->sourceType());
    default:
        return false;
    }
}

bool PlatformButtonWidget::handleParentEvent(int sourceType)
{
    switch (sourceType) {
    case QEvent::MouseButtonPress:
        m_bPressed = true;
        update();
        break;
    case QEvent::MouseButtonRelease:
        m_bPressed = false;
        update();
        // A ParentEvent carries no position, so the cursor is asked. A release elsewhere in the
        // outer container clears the pressed look here without a click.
        if (withinClosedRect(mapFromGlobal(QCursor::pos()), size()))
            emit clicked();
        break;
    // An outer container's hover is this one's too: its own enter and leave
    // are swallowed while nested.
    case QEvent::Enter:
        hoverEntered();
        break;
    case QEvent::Leave:
        hoverLeft();
        break;
    default:
        break;
    }
    return true;
}

void PlatformButtonWidget::mousePressEvent(QMouseEvent *event)
{
    // The event keeps the acceptance the filter gave it: ignored when nested,
    // so the outer container sees the press as well.
    m_bPressed = true;
    update();
    Q_UNUSED(event)
}

void PlatformButtonWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    update();
    // A nested container hears its release again from the outer one, as a
    // ParentEvent, and clicks there; clicking here too would double the click.
    if (m_bNested && m_bParentEventMode)
        return;
    // A press dragged off the widget before the release gives no click.
    if (withinClosedRect(event->pos(), size()))
        emit clicked();
}

void PlatformButtonWidget::enterEvent(QEvent *event)
{
    Q_UNUSED(event)
    hoverEntered();
}

void PlatformButtonWidget::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
    hoverLeft();
}

void PlatformButtonWidget::hoverEntered()
{
    setHovered(true);
    emit enter();
}

void PlatformButtonWidget::hoverLeft()
{
    setHovered(false);
    emit leave();
}

void PlatformButtonWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    PlatformControl::paintFlatButton(this, m_bPressed, m_bHovered, QString());
}

void PlatformButtonWidget::setHovered(bool hovered)
{
    m_bHovered = hovered;
    update();
}
