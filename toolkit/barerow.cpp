#include "toolkit/barerow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

template<class Layout> Layout *bare(QWidget *parent, const char *name, int spacing)
{
    auto *layout = new Layout(parent);
    layout->setObjectName(QLatin1String(name));
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

QHBoxLayout *bareRow(QWidget *parent, const char *name, int spacing)
{
    return bare<QHBoxLayout>(parent, name, spacing);
}

QVBoxLayout *bareColumn(QWidget *parent, const char *name, int spacing)
{
    return bare<QVBoxLayout>(parent, name, spacing);
}
