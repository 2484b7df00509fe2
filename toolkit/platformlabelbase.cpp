#include "toolkit/platformlabelbase.h"

#include <QCursor>
#include <QMouseEvent>

#include "toolkit/parentevent.h"

using PlatformControl::withinClosedRect;

PlatformLabelBase::PlatformLabelBase(QWidget *parent)
    : QLabel(parent)
{
    m_strSavedStyleSheet = styleSheet();
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
}

void PlatformLabelBase::setParentEventEnabled(bool enabled)
{
    m_bParentEventMode = enabled;
    if (enabled)
        installEventFilter(this);
    else
        removeEventFilter(this);
}

void PlatformLabelBase::setSavedStyleSheet(const QString &styleSheet)
{
    m_strSavedStyleSheet = styleSheet;
}

bool PlatformLabelBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this || !m_bParentEventMode)
        return QLabel::eventFilter(watched, event);

    switch (static_cast<int>(event->type())) {
    case QEvent::Enter:
    case QEvent::Leave:
        // Hover follows the container, not the label's own rectangle.
        return true;
    case ParentEvent::EventType:
        switch (static_cast<ParentEvent *>(event)->sourceType()) {
        case QEvent::MouseButtonPress:
            m_bPressed = m_bParentEventMode;
            update();
            break;
        case QEvent::MouseButtonRelease:
            m_bPressed = false;
            update();
            if (containsCursor())
                emit clicked();
            break;
        case QEvent::Enter:
            setHovered(true);
            break;
        case QEvent::Leave:
            setHovered(false);
            break;
        default:
            break;
        }
        return true;
    default:
        return false;
    }
}

void PlatformLabelBase::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    m_bPressed = m_bParentEventMode;
    update();
}

void PlatformLabelBase::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    m_bPressed = false;
    update();
    // In parent-event mode the container's release reaches this label as a
    // ParentEvent and clicks it there; clicking here too would report the
    // same click twice.
    if (!m_bParentEventMode && withinClosedRect(event->pos(), size()))
        emit clicked();
}

void PlatformLabelBase::enterEvent(QEvent *event)
{
    QLabel::enterEvent(event);
    setHovered(true);
}

void PlatformLabelBase::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    setHovered(false);
}

void PlatformLabelBase::paintEvent(QPaintEvent *event)
{
    if (!m_bParentEventMode) {
        QLabel::paintEvent(event);
        return;
    }
    PlatformControl::paintFlatButton(this, m_bPressed, m_bHovered, text());
}

bool PlatformLabelBase::containsCursor() const
{
    return withinClosedRect(mapFromGlobal(QCursor::pos()), size());
}

void PlatformLabelBase::setHovered(bool hovered)
{
    m_bHovered = hovered;
    update();
}
