#include "toolkit/abstractplatformcontrol.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QWidget>

namespace PlatformControl {

bool withinClosedRect(const QPoint &pos, const QSize &size)
{
    return pos.x() >= 0 && pos.x() <= size.width() && pos.y() >= 0 && pos.y() <= size.height();
}

void paintFlatButton(QWidget *widget, bool pressed, bool hovered, const QString &text)
{
    QStyleOptionButton option;
    option.initFrom(widget);
    option.features = QStyleOptionButton::Flat;
    if (pressed)
        option.state |= QStyle::State_Sunken;
    if (hovered)
        option.state |= QStyle::State_MouseOver;
    else
        option.state &= ~QStyle::State_MouseOver;
    option.text = text;
    QPainter painter(widget);
    widget->style()->drawControl(QStyle::CE_PushButton, &option, &painter, widget);
}

} // namespace PlatformControl
