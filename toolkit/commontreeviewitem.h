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
//
// The children of an item are kept in a balanced tree ordered by position,
// which also sums the height each subtree of rows takes. A row is found by
// its position or by a height from the top, inserted, removed or moved, and
// its top computed, in O(log n) of its siblings, so one row's change costs
// the same in a list of a hundred rows as in one of a hundred thousand.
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
    // The children in display order, copied out: a walk of the whole list.
    QVector<CommonTreeViewItem *> getChildren() const;
    CommonTreeViewItem *getChildAt(int index) const;
    // The child's place among this item's children, -1 for any other item.
    int indexOfChild(const CommonTreeViewItem *child) const;
    CommonTreeViewItem *getNextChild(CommonTreeViewItem *item, bool recursive, bool expandedOnly);
    CommonTreeViewItem *getPrevChild(CommonTreeViewItem *item, bool recursive, bool expandedOnly);

    bool isExpanded() const { return m_bExpanded; }
    bool isExpandOnClick() const { return m_bExpandOnClick; }
    void setExpanded(bool expanded, bool relayoutNow);

    void setDelegate(CommonTreeViewItemDelegate *delegate) { m_pDelegate = delegate; }
    CommonTreeViewItemDelegate *getDelegate() const { return m_pDelegate; }
    QWidget *getViewWidget() const;
    QWidget *getItemWidget() const { return m_pItemWidget; }

    // The rect of the last layout, placed where the rows above it are now.
    QRect getItemRect() const;
    QRect getItemRectInView();

    // This item's width or height changed: the next relayout asks this item
    // again instead of every row. A view asked for a relayout of its own
    // (requestRelayout) asks every row, as always.
    void updateGeometry();
    // What the sorter of this item's parent reads of this item changed: the
    // next sort of the parent places this item by a binary search among its
    // siblings. Once an owner says so for one child, the parent trusts that
    // it is told of every change, and a sort by the same sorter moves only
    // the children it was told of.
    void sortKeyChanged();

    // Called by the view only.
    void setItemVisible(bool visible, const QRect *rectInView = nullptr);
    // Every row asked again for its size, from the item without parent down.
    void layout(int &x, int &y, int &height, int viewWidth, int viewHeight);
    // Only what changed since the last layout (inserted rows, updateGeometry,
    // expanded or collapsed rows); gives the height of the whole tree.
    int layoutChanges(int viewWidth, int viewHeight);
    // With ordered the children are searched by their tops instead of
    // visited one by one.
    void collectVisibleItems(int viewWidth, int viewHeight, QVector<CommonTreeViewItem *> &items,
        int margin, bool ordered = false);
    void sortChildren(CommonTreeSortDelegate *sorter);

    // Plain flags that derived items and the view read and write directly.
    bool m_bInVisibleSet = false;
    bool m_bExpandOnClick = true;
    bool m_bExpanded = true;
    bool m_bNotSelectable = false;

private:
    Q_DISABLE_COPY(CommonTreeViewItem)

    // The balanced tree of an item's children and its operations.
    struct Sequence;
    friend struct Sequence;

    enum Dirt : quint8 {
        DirtySize = 1, // the size is to be asked again
        DirtyTree = 2, // the whole subtree is to be laid out (a row just inserted)
    };

    bool isChild(const CommonTreeViewItem *item) const;
    void unlinkChild(CommonTreeViewItem *child);
    void destroyChild(CommonTreeViewItem *child);
    int top() const;
    bool measure(int viewWidth);
    void layoutChildren(
        CommonTreeViewItem *node, int x, int &y, int &height, int viewWidth, int viewHeight);
    void applyChanges(int viewWidth, int viewHeight);
    void markDirty(quint8 dirt);
    void noteKeyChanged(CommonTreeViewItem *child);
    template<typename Less> void placeChangedChildren(const Less &less);
    template<typename Less> void sortAllChildren(const Less &less);
    void collectRange(int viewWidth, int low, int high, QVector<CommonTreeViewItem *> &items,
        bool ordered, int itemTop);
    bool isCollectable(int viewWidth, int low, int high, int itemTop) const;

    // This item as a node of its parent's sequence of children.
    struct Node
    {
        CommonTreeViewItem *pLeft = nullptr;
        CommonTreeViewItem *pRight = nullptr;
        CommonTreeViewItem *pUp = nullptr;
        quint32 nPriority = 0;
        int nCount = 1;
        // The height the rows of this node's subtree take, with their children.
        int nExtent = 0;
    };

    CommonTreeViewItem *m_pParent = nullptr;
    QWidget *m_pItemWidget = nullptr;
    Node m_node;
    CommonTreeViewItem *m_pChildRoot = nullptr;
    CommonTreeViewItemDelegate *m_pDelegate = nullptr;

    // The last layout: left edge, size, and the height this row takes with
    // its children (only its own height while collapsed).
    int m_nLeft = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nExtent = 0;
    // The top as last computed, valid while m_nTopEpoch is the current one;
    // for an item without parent, the top its layout began at.
    mutable int m_nTop = 0;
    mutable quint64 m_nTopEpoch = 0;

    // What the next relayout must do for this item and below it: its own
    // Dirt, and the children with Dirt of their own or below them (each
    // child knows its slot there).
    quint8 m_nDirt = 0;
    int m_nDirtySlot = -1;
    QVector<CommonTreeViewItem *> m_vecDirtyChildren;

    // The sorter the children are in order by, if any, and the children the
    // owner said moved since (each knows its slot there).
    CommonTreeSortDelegate *m_pOrderedBy = nullptr;
    bool m_bKeysAnnounced = false;
    int m_nKeySlot = -1;
    QVector<CommonTreeViewItem *> m_vecKeyChanged;

    // Breaks ties of the sorter: fixed for the item's life, so equal items
    // come out of every sort in the same order.
    quint64 m_nSequence;
};
