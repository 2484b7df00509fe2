#include "toolkit/platformlabelbase.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "toolkit/parentevent.h"

namespace {

// Edges count as inside: a release exactly on the right or bottom edge clicks.
bool withinClosedRect(const QPoint &pos, const QSize &size)
{
    return pos.x() >= 0 && pos.x() <= size.width() && pos.y() >= 0 && pos.y() <= size.height();
}

} // namespace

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
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::Flat;
    if (m_bPressed)
        option.state |= QStyle::State_Sunken;
    if (m_bHovered)
        option.state |= QStyle::State_MouseOver;
    else
        option.state &= ~QStyle::State_MouseOver;
    option.text = text();
    QPainter painter(this);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

bool PlatformLabelBase::containsCursor() const
{
    return withinClosedRect(mapFromGlobal(QCursor::pos()), size());
}

void PlatformLabelBase::setHovered(bool hovered)
{
    m_bHovered = hovered;
    m_bNotHovered = !hovered;
    update();
}
