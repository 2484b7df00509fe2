#include "toolkit/commontreeviewitemselect.h"

#include <QPainter>
#include <QStyleOption>

CommonTreeViewItemSelect::CommonTreeViewItemSelect(QWidget *parent)
    : QWidget(parent)
{
    const QColor colour(214, 221, 229);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, colour);
    setPalette(pal);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QWidget{background-color: rgba(214, 221, 229, 100%)}"));
}

void CommonTreeViewItemSelect::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
