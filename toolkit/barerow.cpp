#include "toolkit/barerow.h"

#include <QHBoxLayout>

QHBoxLayout *bareRow(QWidget *parent, const char *name)
{
    auto *row = new QHBoxLayout(parent);
    row->setObjectName(QLatin1String(name));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}
