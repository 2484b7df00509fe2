#pragma once

#include <QRect>
#include <QVector>

#include <cstdint>

class CommonTreeSortDelegate;
class CommonTreeViewItemDelegate;
class QWidget;

// The base of every row a CommonTreeView shows. A plain object: the view
// reaches it through virtual calls, and it reaches the view only through
// CommonTreeViewItemDelegate. An item is destroyed by its parent
// (deleteChild / clearChildren); its destructor deletes no child.
class CommonTreeViewItem
{
public:
    // Special pointer values accepted where an anchor or item is expected;
    // they are never dereferenced.
    static inline CommonTreeViewItem *const kRootHandle
        = reinterpret_cast<CommonTreeViewItem *>(std::intptr_t(-1));
    static inline CommonTreeViewItem *const kFirstHandle
        = reinterpret_cast<CommonTreeViewItem *>(std::intptr_t(-2));
    static inline CommonTreeViewItem *const kLastHandle
        = reinterpret_cast<CommonTreeViewItem *>(std::intptr_t(-3));
    static bool isHandle(const CommonTreeViewItem *item)
    {
        return item == kRootHandle || item == kFirstHandle || item == kLastHandle;
    }

    CommonTreeViewItem();
    virtual ~CommonTreeViewItem();

    // -1 stands for the full width of the view.
    virtual int getItemWidth();
    virtual int getItemHeight();
    virtual QWidget *createItemWidget();
    virtual void releaseItemWidget(QWidget *widget);
    virtual void onAttached();
    virtual void onDetached();
    virtual void onMouseHover();
    virtual void onMouseLeave();
    virtual void onSelected();
    virtual void onUnSelected();
    virtual void onItemSizeChanged();
    virtual void onItemWidgetResized();
    virtual void onClicked();
    virtual void onRClicked();
    virtual void onDBClicked();
    virtual void onExpandChanged(bool expanded);
    virtual void onChildrenSorted();

    bool insertChild(CommonTreeViewItem *child, CommonTreeViewItem *anchor, bool before);
    void deleteChild(CommonTreeViewItem *child);
    void clearChildren();

    int getChildCount(bool recursive = false) const;
    CommonTreeViewItem *getFirstChild() const;
    CommonTreeViewItem *getParent() const { return m_pParent; }
    const QVector<CommonTreeViewItem *> &getChildren() const { return m_vecChildren; }
    CommonTreeViewItem *getNextChild(CommonTreeViewItem *item, bool recursive, bool expandedOnly);
    CommonTreeViewItem *getPrevChild(CommonTreeViewItem *item, bool recursive, bool expandedOnly);

    bool isExpanded() const { return m_bExpanded; }
    bool isExpandOnClick() const { return m_bExpandOnClick; }
    void setExpanded(bool expanded, bool relayoutNow);

    void setDelegate(CommonTreeViewItemDelegate *delegate) { m_pDelegate = delegate; }
    CommonTreeViewItemDelegate *getDelegate() const { return m_pDelegate; }
    QWidget *getViewWidget() const;
    QWidget *getItemWidget() const { return m_pItemWidget; }

    QRect getItemRect() const { return m_rcItem; }
    QRect getItemRectInView();

    // Called by the view only.
    void setItemVisible(bool visible, const QRect *rectInView = nullptr);
    void layout(int &x, int &y, int &height, int viewWidth, int viewHeight);
    // With layoutCurrent the rects are known to come from one layout pass, so
    // children can be searched by their tops instead of visited one by one.
    void collectVisibleItems(int viewWidth, int viewHeight, QVector<CommonTreeViewItem *> &items,
        int margin, bool layoutCurrent = false);
    void sortChildren(CommonTreeSortDelegate *sorter);

    // Plain flags that derived items and the view read and write directly.
    bool m_bInVisibleSet = false;
    bool m_bExpandOnClick = true;
    bool m_bExpanded = true;
    bool m_bNotSelectable = false;

private:
    Q_DISABLE_COPY(CommonTreeViewItem)

    int indexOfChild(const CommonTreeViewItem *child);
    void reindexChildren();
    template<typename Less> bool moveOneOutOfPlace(int descent, const Less &less);
    void destroyChild(CommonTreeViewItem *child);
    void collectRange(
        int viewWidth, int low, int high, QVector<CommonTreeViewItem *> &items, bool layoutCurrent);
    bool isCollectable(int viewWidth, int low, int high) const;

    CommonTreeViewItem *m_pParent = nullptr;
    QWidget *m_pItemWidget = nullptr;
    QVector<CommonTreeViewItem *> m_vecChildren;
    QRect m_rcItem;
    CommonTreeViewItemDelegate *m_pDelegate = nullptr;
    // Breaks ties of the sorter: fixed for the item's life, so equal items
    // come out of every sort in the same order.
    quint64 m_nSequence;
    // Where this item last sat among its parent's children; checked before use.
    int m_nIndexHint = -1;
};
