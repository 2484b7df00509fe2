#include "toolkit/arrowmenuitemmouseover.h"

#include <QPainter>
#include <QStyleOption>

ArrowMenuItemMouseover::ArrowMenuItemMouseover(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("QWidget{background-color: rgba(230, 238, 255, 100%);}"));
}

void ArrowMenuItemMouseover::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
