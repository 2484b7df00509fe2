#pragma once

#include <QHash>
#include <QPointer>
#include <QVector>
#include <QWidget>

// Row widgets recycled between the items of one class in one view. Each item
// class that pools keeps one static instance; the count of a view's entry
// follows the attached items, and the cached widgets go with the last one.
class CommonTreeViewItemWidgetPool
{
public:
    CommonTreeViewItemWidgetPool() = default;
    ~CommonTreeViewItemWidgetPool();

    void addRef(QWidget *view);
    void release(QWidget *view);
    QWidget *takeWidget(QWidget *view);
    void putWidget(QWidget *view, QWidget *widget);

    int refCount(QWidget *view) const;
    int cachedCount(QWidget *view) const;
    bool hasEntry(QWidget *view) const { return m_mapEntries.contains(view); }

private:
    Q_DISABLE_COPY(CommonTreeViewItemWidgetPool)

    struct Entry
    {
        int nRefCount = 0;
        // Guarded: a cached widget may still be deleted with its parent.
        QVector<QPointer<QWidget>> vecWidgets;
    };
    static void dispose(Entry &entry);

    QHash<QWidget *, Entry> m_mapEntries;
};
