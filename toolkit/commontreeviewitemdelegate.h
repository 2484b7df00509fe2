#pragma once

#include <QRect>

class CommonTreeSortDelegate;
class CommonTreeViewItem;
class QWidget;

// What an item may ask of the view that hosts it. The view implements it;
// items never see the view's own type.
class CommonTreeViewItemDelegate
{
public:
    // The view as a widget: the parent of row widgets and the key of the widget pools.
    virtual QWidget *widget() = 0;
    virtual bool isVertical() = 0;
    virtual int getScrollPos() = 0;
    virtual void requestRelayout(bool immediately) = 0;
    // A relayout of only what the items changed through their own operations
    // (inserted, removed, resized, expanded or collapsed rows), on the same
    // timer as requestRelayout. A delegate that lays every row out anyway
    // may take it for requestRelayout.
    virtual void requestIncrementalRelayout(bool immediately) { requestRelayout(immediately); }
    virtual QRect getViewRect() = 0;
    virtual void onItemDeleting(CommonTreeViewItem *item) = 0;
    virtual void onItemExpandChanged(CommonTreeViewItem *item, bool expanded) = 0;
    virtual void requestSort(
        CommonTreeViewItem *parent, CommonTreeSortDelegate *sorter, bool immediately)
        = 0;
    virtual void cancelSort(CommonTreeSortDelegate *sorter) = 0;

protected:
    // Never deleted through this interface: the view owns itself.
    ~CommonTreeViewItemDelegate() = default;
};
