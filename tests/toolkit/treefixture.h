/*
 * Supplies tree rows that count what the view asks of them and share one pool of widgets, along
 * with two sorters and a printer of child order. The counters and the pool are static, so they
 * carry over from one test to the next, and a test compares against a value taken beforehand or
 * resets them.
 */
#pragma once

// Rows and sorters shared by the tree tests.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "toolkit/commontreesortdelegate.h"
#include "toolkit/commontreeviewitem.h"
#include "toolkit/commontreeviewitemwidgetpool.h"

// Every live TestItem; a call on a deleted one is recorded, not just undefined.
inline QSet<const void *> &liveItems()
{
    // A static local of an inline function is one object for the whole program, so every source
    // file sees the same set.
    static QSet<const void *> s_live;
    return s_live;
}
inline int &deadCalls()
{
    static int s_count = 0;
    return s_count;
}

class TestItem : public CommonTreeViewItem
{
public:
    // The key matters only to KeySorter; rows made without one all compare equal there.
    explicit TestItem(const QString &name, int height = 30, int key = 0)
        : m_strName(name)
        , m_nHeight(height)
        , m_nKey(key)
    {
        liveItems().insert(this);
    }
    ~TestItem() override { liveItems().remove(this); }

    int getItemWidth() override { return m_nWidth; }
    int getItemHeight() override
    {
        ++heightAsks();
        return m_nHeight;
    }
    QWidget *createItemWidget() override
    {
        // A call on a deleted row finds its address missing from the live set and adds to
        // deadCalls().
        check();
        QWidget *view = getViewWidget();
        if (!view)
            return nullptr;
        // A pooled widget is reused first; createdWidgets() grows only when the pool had none,
        // which lets a test see whether widgets are recycled.
        QWidget *widget = pool().takeWidget(view);
        if (!widget) {
            widget = new QWidget(view);
            ++createdWidgets();
        }
        return widget;
    }
    void releaseItemWidget(QWidget *widget) override { pool().putWidget(getViewWidget(), widget); }
    // Attaching and detaching must stay paired, as each takes or gives back one pool reference for
    // the view.
    void onAttached() override { pool().addRef(getViewWidget()); }
    void onDetached() override { pool().release(getViewWidget()); }
    void onItemSizeChanged() override { ++m_nSizeChanges; }
    void onClicked() override { check(); }
    void onSelected() override { check(); }
    void onUnSelected() override { check(); }
    void onChildrenSorted() override { check(); }
    void onExpandChanged(bool) override { ++m_nExpandChanges; }

    static CommonTreeViewItemWidgetPool &pool()
    {
        static CommonTreeViewItemWidgetPool s_pool;
        return s_pool;
    }
    static int &createdWidgets()
    {
        static int s_count = 0;
        return s_count;
    }
    // How often any row was asked for its height: a relayout of what changed
    // asks only the rows that did.
    static int &heightAsks()
    {
        static int s_count = 0;
        return s_count;
    }

    QString m_strName;
    int m_nWidth = -1;
    int m_nHeight;
    int m_nKey;
    int m_nSizeChanges = 0;
    int m_nExpandChanges = 0;

private:
    void check() const
    {
        if (!liveItems().contains(this))
            ++deadCalls();
    }
};

// Orders by key, larger first; equal keys are left to the view's tie-break.
class KeySorter : public CommonTreeSortDelegate
{
public:
    int compare(CommonTreeViewItem *a, CommonTreeViewItem *b) override
    {
        ++m_nCalls;
        const int ka = static_cast<TestItem *>(a)->m_nKey;
        const int kb = static_cast<TestItem *>(b)->m_nKey;
        // A negative result puts a first: keys 5 and 3 give -1, 3 and 5 give 1. The casts require
        // that every row sorted is a TestItem.
        return ka > kb ? -1 : (ka == kb ? 0 : 1);
    }
    int m_nCalls = 0;
};

// Calls all rows equal, which leaves their order wholly to the view's tie-break.
class EqualSorter : public CommonTreeSortDelegate
{
public:
    int compare(CommonTreeViewItem *, CommonTreeViewItem *) override { return 0; }
};

inline QString childNames(const CommonTreeViewItem *parent)
{
    // Three children in order give "a,b,c", so a test can compare the whole order as one string;
    // no children give an empty one.
    QStringList names;
    for (const CommonTreeViewItem *child : parent->getChildren())
        names << static_cast<const TestItem *>(child)->m_strName;
    return names.join(QLatin1Char(','));
}
