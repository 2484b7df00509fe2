#include "toolkit/commontreeviewitemwidgetpool.h"

#include <QCoreApplication>

CommonTreeViewItemWidgetPool::~CommonTreeViewItemWidgetPool()
{
    // At process exit the application may be gone; its widgets went with it.
    if (!QCoreApplication::instance())
        return;
    for (Entry &entry : m_mapEntries)
        dispose(entry);
}

void CommonTreeViewItemWidgetPool::dispose(Entry &entry)
{
    for (const QPointer<QWidget> &widget : qAsConst(entry.vecWidgets)) {
        if (widget) {
            widget->setParent(nullptr);
            widget->deleteLater();
        }
    }
    entry.vecWidgets.clear();
}

void CommonTreeViewItemWidgetPool::addRef(QWidget *view)
{
    ++m_mapEntries[view].nRefCount;
}

void CommonTreeViewItemWidgetPool::release(QWidget *view)
{
    auto it = m_mapEntries.find(view);
    if (it == m_mapEntries.end())
        return;
    if (it->nRefCount > 1) {
        --it->nRefCount;
        return;
    }
    dispose(*it);
    m_mapEntries.erase(it);
}

QWidget *CommonTreeViewItemWidgetPool::takeWidget(QWidget *view)
{
    auto it = m_mapEntries.find(view);
    if (it == m_mapEntries.end())
        return nullptr;
    while (!it->vecWidgets.isEmpty()) {
        if (QWidget *widget = it->vecWidgets.takeLast().data())
            return widget;
    }
    return nullptr;
}

void CommonTreeViewItemWidgetPool::putWidget(QWidget *view, QWidget *widget)
{
    auto it = m_mapEntries.find(view);
    if (it == m_mapEntries.end() || !widget)
        return;
    it->vecWidgets.append(widget);
}

int CommonTreeViewItemWidgetPool::refCount(QWidget *view) const
{
    return m_mapEntries.value(view).nRefCount;
}

int CommonTreeViewItemWidgetPool::cachedCount(QWidget *view) const
{
    const auto it = m_mapEntries.constFind(view);
    if (it == m_mapEntries.cend())
        return 0;
    int count = 0;
    for (const QPointer<QWidget> &widget : it->vecWidgets)
        count += widget ? 1 : 0;
    return count;
}
