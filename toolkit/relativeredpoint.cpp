#include "toolkit/relativeredpoint.h"

#include <QEvent>

RelativeRedPoint::RelativeRedPoint(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("RelativeRedPoint"));
    setStyleSheet(QStringLiteral("#RelativeRedPoint {image: url(:/res/chat_panel/space/"
                                 "redpoint.png); background-color: transparent;}"));
}

void RelativeRedPoint::setTarget(
    QWidget *target, int xOffset, int yOffset, bool deleteOnPress, int mode)
{
    if (!target)
        return;
    if (m_pTarget)
        m_pTarget->removeEventFilter(this);
    m_pTarget = target;
    m_nXOffset = xOffset;
    m_nYOffset = yOffset;
    m_bDeleteOnPress = deleteOnPress;
    m_nMode = mode;
    if (!parentWidget())
        setParent(target->parentWidget());
    target->installEventFilter(this);
    reposition();
}

bool RelativeRedPoint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pTarget) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            reposition();
            break;
        case QEvent::Hide:
            hide();
            break;
        case QEvent::MouseButtonPress:
            if (m_bDeleteOnPress) {
                emit mouseClicked();
                deleteLater();
            }
            break;
        default:
            break;
        }
    }
    return QLabel::eventFilter(watched, event);
}

void RelativeRedPoint::reposition()
{
    if (!m_pTarget)
        return;
    if (m_pTarget->testAttribute(Qt::WA_WState_Hidden))
        hide();
    else if (m_bShowWithTarget)
        show();

    QPoint anchor(m_nXOffset, m_nYOffset);
    if (m_nMode == FromTopRight)
        anchor.setX(m_pTarget->width() + m_nXOffset - maximumWidth());
    const QPoint global = m_pTarget->mapToGlobal(anchor);
    move(parentWidget() ? parentWidget()->mapFromGlobal(global) : global);
}
