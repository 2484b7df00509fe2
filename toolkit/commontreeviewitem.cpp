#include "toolkit/commontreeviewitem.h"

#include <QWidget>

#include <algorithm>
#include <vector>

#include "toolkit/commontreesortdelegate.h"
#include "toolkit/commontreeviewitemdelegate.h"

namespace {
quint64 s_nNextSequence = 0;

// Moves with every change that can move a row: a cached top is good while
// it was computed in the current epoch.
quint64 s_nLayoutEpoch = 1;

// Told of fewer changed children than one in this many, a sort places them
// one by one; more, and it sorts the whole list.
constexpr int kPlaceLimit = 16;

// Rows live wherever the heap put them, in no relation to their order in the
// list, so a pass over a long list waits on memory at every row. Asking for a
// row a few places ahead lets those waits overlap.
constexpr int kPrefetchAhead = 8;
inline void prefetchItem(const CommonTreeViewItem *item)
{
#if defined(__GNUC__)
    __builtin_prefetch(item);
    __builtin_prefetch(reinterpret_cast<const char *>(item) + 64);
#else
    Q_UNUSED(item);
#endif
}

// The balanced tree keeps its shape by a random priority per node; drawn
// from the creation number, the shapes are the same in every run.
quint32 priorityOf(quint64 sequence)
{
    quint64 z = sequence + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return quint32((z ^ (z >> 31)) >> 32);
}
} // namespace

// The children of an item as a treap ordered by position: each node holds
// its subtree's count of rows and the height they take, so that a row is
// found by place or by height, and moved, in O(log n). Every operation keeps
// those sums, so a parent's total is always the sum of its rows' heights as
// the last layout measured them.
struct CommonTreeViewItem::Sequence
{
    using Item = CommonTreeViewItem;

    static int count(const Item *t) { return t ? t->m_node.nCount : 0; }
    static int extent(const Item *t) { return t ? t->m_node.nExtent : 0; }
    static Item *left(const Item *t) { return t->m_node.pLeft; }
    static Item *right(const Item *t) { return t->m_node.pRight; }
    static Item *up(const Item *t) { return t->m_node.pUp; }

    static void pull(Item *t)
    {
        Node &node = t->m_node;
        node.nCount = 1 + count(node.pLeft) + count(node.pRight);
        node.nExtent = t->m_nExtent + extent(node.pLeft) + extent(node.pRight);
    }
    static void pullAll(Item *t)
    {
        if (!t)
            return;
        pullAll(left(t));
        pullAll(right(t));
        pull(t);
    }
    // Adds to the sums of t and of every node above it: the nodes on the
    // way up are touched alone, never their other children.
    static void addUp(Item *t, int rows, int height)
    {
        for (; t; t = up(t)) {
            t->m_node.nCount += rows;
            t->m_node.nExtent += height;
        }
        ++s_nLayoutEpoch;
    }
    // The height t takes itself changed by delta.
    static void grow(Item *t, int delta) { addUp(t, 0, delta); }
    static void setLeft(Item *t, Item *child)
    {
        t->m_node.pLeft = child;
        if (child)
            child->m_node.pUp = t;
    }
    static void setRight(Item *t, Item *child)
    {
        t->m_node.pRight = child;
        if (child)
            child->m_node.pUp = t;
    }
    static void reset(Item *t)
    {
        Node &node = t->m_node;
        node.pLeft = node.pRight = node.pUp = nullptr;
        node.nCount = 1;
        node.nExtent = t->m_nExtent;
    }

    // All of a before all of b.
    static Item *merge(Item *a, Item *b)
    {
        if (!a)
            return b;
        if (!b)
            return a;
        if (a->m_node.nPriority >= b->m_node.nPriority) {
            setRight(a, merge(right(a), b));
            pull(a);
            return a;
        }
        setLeft(b, merge(a, left(b)));
        pull(b);
        return b;
    }
    // The first k rows of t into *first, the others into *rest; the two
    // tops' upward links are left for the caller to set.
    static void split(Item *t, int k, Item **first, Item **rest)
    {
        if (!t) {
            *first = *rest = nullptr;
            return;
        }
        Item *a = nullptr;
        Item *b = nullptr;
        const int before = count(left(t));
        if (k <= before) {
            split(left(t), k, &a, &b);
            setLeft(t, b);
            pull(t);
            *first = a;
            *rest = t;
        } else {
            split(right(t), k - before - 1, &a, &b);
            setRight(t, a);
            pull(t);
            *first = t;
            *rest = b;
        }
    }

    static void insertAt(Item *&root, Item *item, int pos)
    {
        reset(item);
        // Down to where the new node's priority puts it, then the subtree
        // there is cut at the position and hung below it.
        Item *above = nullptr;
        bool asLeft = false;
        Item *t = root;
        while (t && t->m_node.nPriority >= item->m_node.nPriority) {
            // Every node passed on the way down holds the new one after.
            t->m_node.nCount += 1;
            t->m_node.nExtent += item->m_nExtent;
            above = t;
            const int before = count(left(t));
            asLeft = pos <= before;
            if (asLeft) {
                t = left(t);
            } else {
                pos -= before + 1;
                t = right(t);
            }
        }
        Item *a = nullptr;
        Item *b = nullptr;
        split(t, pos, &a, &b);
        setLeft(item, a);
        setRight(item, b);
        pull(item);
        if (!above) {
            root = item;
            item->m_node.pUp = nullptr;
        } else if (asLeft) {
            setLeft(above, item);
        } else {
            setRight(above, item);
        }
        ++s_nLayoutEpoch;
    }

    static void erase(Item *&root, Item *item)
    {
        Item *above = up(item);
        Item *joined = merge(left(item), right(item));
        if (!above) {
            root = joined;
            if (joined)
                joined->m_node.pUp = nullptr;
        } else if (left(above) == item) {
            setLeft(above, joined);
        } else {
            setRight(above, joined);
        }
        addUp(above, -1, -item->m_nExtent);
        reset(item);
    }

    // A tree of the rows in the order given, in linear time: the nodes are
    // hung along the right edge of the tree by their priorities.
    static Item *build(const std::vector<Item *> &items)
    {
        std::vector<Item *> edge;
        for (Item *item : items) {
            item->m_node.pLeft = item->m_node.pRight = item->m_node.pUp = nullptr;
            Item *below = nullptr;
            while (!edge.empty() && edge.back()->m_node.nPriority < item->m_node.nPriority) {
                below = edge.back();
                edge.pop_back();
            }
            setLeft(item, below);
            if (!edge.empty())
                setRight(edge.back(), item);
            edge.push_back(item);
        }
        ++s_nLayoutEpoch;
        if (edge.empty())
            return nullptr;
        Item *root = edge.front();
        root->m_node.pUp = nullptr;
        pullAll(root);
        return root;
    }

    static Item *first(Item *t)
    {
        if (!t)
            return nullptr;
        while (left(t))
            t = left(t);
        return t;
    }
    static Item *last(Item *t)
    {
        if (!t)
            return nullptr;
        while (right(t))
            t = right(t);
        return t;
    }
    static Item *next(const Item *t)
    {
        if (right(t))
            return first(right(t));
        while (up(t) && right(up(t)) == t)
            t = up(t);
        return up(t);
    }
    static Item *prev(const Item *t)
    {
        if (left(t))
            return last(left(t));
        while (up(t) && left(up(t)) == t)
            t = up(t);
        return up(t);
    }
    static Item *at(Item *t, int index)
    {
        while (t) {
            const int before = count(left(t));
            if (index < before) {
                t = left(t);
            } else if (index == before) {
                return t;
            } else {
                index -= before + 1;
                t = right(t);
            }
        }
        return nullptr;
    }
    static int indexOf(const Item *t)
    {
        int index = count(left(t));
        for (; up(t); t = up(t)) {
            if (right(up(t)) == t)
                index += count(left(up(t))) + 1;
        }
        return index;
    }
    // The height the rows before t take.
    static int offsetOf(const Item *t)
    {
        int offset = extent(left(t));
        for (; up(t); t = up(t)) {
            if (right(up(t)) == t)
                offset += extent(left(up(t))) + up(t)->m_nExtent;
        }
        return offset;
    }
    // The last row that starts at or before offset, with where it starts.
    static Item *lastStartingBy(Item *t, int offset, int *start)
    {
        Item *found = nullptr;
        int base = 0;
        while (t) {
            const int begins = base + extent(left(t));
            if (begins <= offset) {
                found = t;
                *start = begins;
                base = begins + t->m_nExtent;
                t = right(t);
            } else {
                t = left(t);
            }
        }
        return found;
    }
    // Where item goes among the rows of t: after every row it does not come before.
    template<typename Less> static int placeFor(Item *t, Item *item, const Less &less)
    {
        int pos = 0;
        while (t) {
            if (less(item, t)) {
                t = left(t);
            } else {
                pos += count(left(t)) + 1;
                t = right(t);
            }
        }
        return pos;
    }
    static void collect(Item *root, std::vector<Item *> &items)
    {
        items.reserve(size_t(count(root)));
        for (Item *t = first(root); t; t = next(t))
            items.push_back(t);
    }
    // Children left behind by a parent destroyed other than by its own
    // parent forget it, so that one inserted elsewhere finds no freed list.
    static void forget(Item *t)
    {
        if (!t)
            return;
        forget(left(t));
        forget(right(t));
        t->m_pParent = nullptr;
        reset(t);
    }

    // Takes item out of a list of items that each know their slot in it.
    static void drop(QVector<Item *> &list, Item *item, int Item::*slot)
    {
        const int at = item->*slot;
        if (at < 0)
            return;
        Item *moved = list.last();
        list[at] = moved;
        moved->*slot = at;
        list.removeLast();
        item->*slot = -1;
    }

    // The parent's height with its rows followed a change of the rows below
    // it: so do the sums above, up to the root.
    static void propagate(Item *item)
    {
        for (; item; item = item->m_pParent) {
            const int total
                = item->m_nHeight + (item->m_bExpanded ? extent(item->m_pChildRoot) : 0);
            if (total == item->m_nExtent)
                return;
            const int delta = total - item->m_nExtent;
            item->m_nExtent = total;
            if (!item->m_pParent || !item->m_pParent->isChild(item))
                return;
            grow(item, delta);
        }
    }
};

CommonTreeViewItem::CommonTreeViewItem()
    : m_nSequence(++s_nNextSequence)
{
    m_node.nPriority = priorityOf(m_nSequence);
}

CommonTreeViewItem::~CommonTreeViewItem()
{
    // Deleted other than by its parent, the item still leaves the parent's
    // list rather than stay there as a dangling row.
    if (m_pParent && m_pParent->isChild(this))
        m_pParent->unlinkChild(this);
    Sequence::forget(m_pChildRoot);
    m_pChildRoot = nullptr;
}

int CommonTreeViewItem::getItemWidth()
{
    return -1;
}
int CommonTreeViewItem::getItemHeight()
{
    return 0;
}
QWidget *CommonTreeViewItem::createItemWidget()
{
    return nullptr;
}
void CommonTreeViewItem::releaseItemWidget(QWidget *) { }
void CommonTreeViewItem::onAttached() { }
void CommonTreeViewItem::onDetached() { }
void CommonTreeViewItem::onMouseHover() { }
void CommonTreeViewItem::onMouseLeave() { }
void CommonTreeViewItem::onSelected() { }
void CommonTreeViewItem::onUnSelected() { }
void CommonTreeViewItem::onItemSizeChanged() { }
void CommonTreeViewItem::onItemWidgetResized() { }
void CommonTreeViewItem::onClicked() { }
void CommonTreeViewItem::onRClicked() { }
void CommonTreeViewItem::onDBClicked() { }
void CommonTreeViewItem::onExpandChanged(bool) { }
void CommonTreeViewItem::onChildrenSorted() { }

bool CommonTreeViewItem::isChild(const CommonTreeViewItem *item) const
{
    return item && !isHandle(item) && item->m_pParent == this
        && (item->m_node.pUp || m_pChildRoot == item);
}

bool CommonTreeViewItem::insertChild(
    CommonTreeViewItem *child, CommonTreeViewItem *anchor, bool before)
{
    if (!child || isHandle(child))
        return false;
    // A row lives in one list: kept in two, it was deleted twice.
    if (child->m_pParent && child->m_pParent->isChild(child))
        child->m_pParent->unlinkChild(child);
    child->m_pDelegate = m_pDelegate;
    child->onAttached();

    const int count = Sequence::count(m_pChildRoot);
    int pos = 0;
    if (count == 0) {
        pos = 0;
    } else if (anchor == kFirstHandle) {
        pos = before ? 0 : 1;
    } else if (anchor == kLastHandle) {
        pos = before ? count - 1 : count;
    } else {
        const int index = indexOfChild(anchor);
        pos = index < 0 ? 0 : (before ? index : index + 1);
    }
    Sequence::insertAt(m_pChildRoot, child, pos);
    child->m_pParent = this;
    Sequence::propagate(this);
    child->markDirty(DirtyTree);
    // Placed by its anchor, not by the order its siblings are sorted in.
    if (m_pOrderedBy)
        noteKeyChanged(child);
    if (m_pDelegate)
        m_pDelegate->requestIncrementalRelayout(false);
    return true;
}

void CommonTreeViewItem::unlinkChild(CommonTreeViewItem *child)
{
    Sequence::erase(m_pChildRoot, child);
    Sequence::drop(m_vecDirtyChildren, child, &CommonTreeViewItem::m_nDirtySlot);
    Sequence::drop(m_vecKeyChanged, child, &CommonTreeViewItem::m_nKeySlot);
    Sequence::propagate(this);
}

void CommonTreeViewItem::deleteChild(CommonTreeViewItem *child)
{
    // Only a child of this item is destroyed: deleting an item that another
    // parent still lists would leave that parent with a dangling pointer.
    if (isChild(child)) {
        unlinkChild(child);
        destroyChild(child);
    }
    if (m_pDelegate)
        m_pDelegate->requestIncrementalRelayout(false);
}

void CommonTreeViewItem::clearChildren()
{
    if (!m_pChildRoot)
        return;
    // One child at a time from the front, the others still listed, so a
    // notice handler that deletes one of them through deleteChild finds it
    // there and the loop never sees it again.
    while (CommonTreeViewItem *child = Sequence::first(m_pChildRoot)) {
        unlinkChild(child);
        destroyChild(child);
    }
    if (m_pDelegate)
        m_pDelegate->requestIncrementalRelayout(false);
}

void CommonTreeViewItem::destroyChild(CommonTreeViewItem *child)
{
    if (m_pDelegate)
        m_pDelegate->onItemDeleting(child);
    child->clearChildren();
    if (QWidget *widget = child->m_pItemWidget) {
        child->m_pItemWidget = nullptr;
        widget->hide();
        child->releaseItemWidget(widget);
    }
    child->onDetached();
    delete child;
}

int CommonTreeViewItem::getChildCount(bool recursive) const
{
    int count = Sequence::count(m_pChildRoot);
    if (recursive) {
        for (const CommonTreeViewItem *child = Sequence::first(m_pChildRoot); child;
             child = Sequence::next(child))
            count += child->getChildCount(true);
    }
    return count;
}

CommonTreeViewItem *CommonTreeViewItem::getFirstChild() const
{
    return Sequence::first(m_pChildRoot);
}

QVector<CommonTreeViewItem *> CommonTreeViewItem::getChildren() const
{
    QVector<CommonTreeViewItem *> children;
    children.reserve(Sequence::count(m_pChildRoot));
    for (CommonTreeViewItem *child = Sequence::first(m_pChildRoot); child;
         child = Sequence::next(child))
        children.append(child);
    return children;
}

CommonTreeViewItem *CommonTreeViewItem::getChildAt(int index) const
{
    return Sequence::at(m_pChildRoot, index);
}

int CommonTreeViewItem::indexOfChild(const CommonTreeViewItem *child) const
{
    return isChild(child) ? Sequence::indexOf(child) : -1;
}

CommonTreeViewItem *CommonTreeViewItem::getNextChild(
    CommonTreeViewItem *item, bool recursive, bool expandedOnly)
{
    if (item == kFirstHandle || item == kLastHandle) {
        if (!m_pChildRoot || (expandedOnly && !m_bExpanded))
            return nullptr;
        return item == kFirstHandle ? Sequence::first(m_pChildRoot) : Sequence::last(m_pChildRoot);
    }
    if (!item || item == kRootHandle)
        return nullptr;

    if (recursive && item->m_pChildRoot && (item->m_bExpanded || !expandedOnly))
        return Sequence::first(item->m_pChildRoot);

    CommonTreeViewItem *level = this;
    const CommonTreeViewItem *current = item;
    while (level) {
        if ((!expandedOnly || level->m_bExpanded) && level->isChild(current)) {
            if (CommonTreeViewItem *next = Sequence::next(current))
                return next;
        }
        if (!recursive)
            break;
        current = level;
        level = level->m_pParent;
    }
    return nullptr;
}

CommonTreeViewItem *CommonTreeViewItem::getPrevChild(
    CommonTreeViewItem *item, bool recursive, bool expandedOnly)
{
    if (item == kFirstHandle || item == kLastHandle)
        return getNextChild(item, recursive, expandedOnly);
    if (!item || item == kRootHandle)
        return nullptr;

    CommonTreeViewItem *level = this;
    const CommonTreeViewItem *current = item;
    while (level) {
        CommonTreeViewItem *prev = level->isChild(current) ? Sequence::prev(current) : nullptr;
        if (prev) {
            if (recursive && prev->m_pChildRoot && (!expandedOnly || prev->m_bExpanded))
                return Sequence::last(prev->m_pChildRoot);
            return prev;
        }
        if (!recursive)
            return nullptr;
        if (!level->m_bNotSelectable)
            return level;
        current = level;
        level = level->m_pParent;
    }
    return nullptr;
}

void CommonTreeViewItem::setExpanded(bool expanded, bool relayoutNow)
{
    if (m_bExpanded == expanded)
        return;
    m_bExpanded = expanded;
    if (m_pChildRoot)
        markDirty(DirtySize);
    if (m_pDelegate && m_pChildRoot) {
        m_pDelegate->requestIncrementalRelayout(relayoutNow);
        m_pDelegate->onItemExpandChanged(this, expanded);
    }
    onExpandChanged(expanded);
}

QWidget *CommonTreeViewItem::getViewWidget() const
{
    return m_pDelegate ? m_pDelegate->widget() : nullptr;
}

int CommonTreeViewItem::top() const
{
    const CommonTreeViewItem *parent = m_pParent;
    if (!parent || !parent->isChild(this) || m_nTopEpoch == s_nLayoutEpoch)
        return m_nTop;
    m_nTop = parent->top() + parent->m_nHeight + Sequence::offsetOf(this);
    m_nTopEpoch = s_nLayoutEpoch;
    return m_nTop;
}

QRect CommonTreeViewItem::getItemRect() const
{
    return QRect(m_nLeft, top(), m_nWidth, m_nHeight);
}

QRect CommonTreeViewItem::getItemRectInView()
{
    const QRect item = getItemRect();
    if (!m_pDelegate)
        return item;
    QRect rect = item.translated(0, -m_pDelegate->getScrollPos());
    const int viewWidth = m_pDelegate->getViewRect().width();
    if (getItemWidth() == -1 && rect.right() > viewWidth)
        rect.setRight(viewWidth - 1);
    return rect;
}

void CommonTreeViewItem::updateGeometry()
{
    markDirty(DirtySize);
    if (m_pDelegate)
        m_pDelegate->requestIncrementalRelayout(false);
}

void CommonTreeViewItem::sortKeyChanged()
{
    if (m_pParent && m_pParent->isChild(this)) {
        m_pParent->m_bKeysAnnounced = true;
        m_pParent->noteKeyChanged(this);
    }
}

void CommonTreeViewItem::noteKeyChanged(CommonTreeViewItem *child)
{
    if (child->m_nKeySlot >= 0)
        return;
    child->m_nKeySlot = m_vecKeyChanged.size();
    m_vecKeyChanged.append(child);
}

void CommonTreeViewItem::markDirty(quint8 dirt)
{
    m_nDirt |= dirt;
    // Listed with the parent, and the parent with its own, so that the next
    // relayout walks down to this item alone.
    for (CommonTreeViewItem *item = this; item->m_nDirtySlot < 0; item = item->m_pParent) {
        CommonTreeViewItem *parent = item->m_pParent;
        if (!parent || !parent->isChild(item))
            return;
        item->m_nDirtySlot = parent->m_vecDirtyChildren.size();
        parent->m_vecDirtyChildren.append(item);
    }
}

void CommonTreeViewItem::setItemVisible(bool visible, const QRect *rectInView)
{
    if (!visible) {
        m_bInVisibleSet = false;
        if (QWidget *widget = m_pItemWidget) {
            m_pItemWidget = nullptr;
            widget->setUpdatesEnabled(true);
            widget->hide();
            releaseItemWidget(widget);
        }
        return;
    }
    if (!m_bInVisibleSet) {
        m_bInVisibleSet = true;
        m_pItemWidget = createItemWidget();
    } else if (!m_pDelegate) {
        return;
    }
    if (!m_pItemWidget || !rectInView)
        return;
    const QSize before = m_pItemWidget->size();
    if (m_pItemWidget->geometry() != *rectInView)
        m_pItemWidget->setGeometry(*rectInView);
    if (!m_pItemWidget->isVisible())
        m_pItemWidget->show();
    if (before != rectInView->size())
        onItemWidgetResized();
}

bool CommonTreeViewItem::measure(int viewWidth)
{
    int width = getItemWidth();
    if (width == -1)
        width = viewWidth;
    const int height = getItemHeight();
    if (width == m_nWidth && height == m_nHeight)
        return false;
    m_nWidth = width;
    m_nHeight = height;
    ++s_nLayoutEpoch;
    onItemSizeChanged();
    return true;
}

void CommonTreeViewItem::layout(int &x, int &y, int &height, int viewWidth, int viewHeight)
{
    if (!m_pDelegate)
        return;
    // A parent laid out by the same view has asked already.
    const bool askedByParent = m_pParent && m_pParent->m_pDelegate == m_pDelegate;
    if (!askedByParent && !m_pDelegate->isVertical())
        return;
    if (!m_pParent || !m_pParent->isChild(this))
        m_nTop = y;
    m_nLeft = x;
    measure(viewWidth);
    y += m_nHeight;
    height += m_nHeight;
    m_nDirt = 0;
    if (m_bExpanded) {
        // Every child is walked now; what stays to do below a collapsed one
        // is listed again on the way.
        for (CommonTreeViewItem *child : qAsConst(m_vecDirtyChildren))
            child->m_nDirtySlot = -1;
        m_vecDirtyChildren.clear();
        layoutChildren(m_pChildRoot, x, y, height, viewWidth, viewHeight);
    }
    m_nExtent = m_nHeight + (m_bExpanded ? Sequence::extent(m_pChildRoot) : 0);
    ++s_nLayoutEpoch;
}

void CommonTreeViewItem::layoutChildren(
    CommonTreeViewItem *node, int x, int &y, int &height, int viewWidth, int viewHeight)
{
    // In order through the sequence, its sums taken on the way back up.
    if (!node)
        return;
    layoutChildren(node->m_node.pLeft, x, y, height, viewWidth, viewHeight);
    node->layout(x, y, height, viewWidth, viewHeight);
    if (!node->m_vecDirtyChildren.isEmpty() && node->m_nDirtySlot < 0) {
        node->m_nDirtySlot = m_vecDirtyChildren.size();
        m_vecDirtyChildren.append(node);
    }
    layoutChildren(node->m_node.pRight, x, y, height, viewWidth, viewHeight);
    Sequence::pull(node);
}

int CommonTreeViewItem::layoutChanges(int viewWidth, int viewHeight)
{
    if (!m_pDelegate || !m_pDelegate->isVertical())
        return m_nExtent;
    applyChanges(viewWidth, viewHeight);
    ++s_nLayoutEpoch;
    return m_nExtent;
}

void CommonTreeViewItem::applyChanges(int viewWidth, int viewHeight)
{
    if (m_nDirt & DirtyTree) {
        int x = m_pParent ? m_pParent->m_nLeft : m_nLeft;
        int y = top();
        int height = 0;
        layout(x, y, height, viewWidth, viewHeight);
        return;
    }
    if (m_nDirt & DirtySize)
        measure(viewWidth);
    m_nDirt = 0;
    if (m_bExpanded && !m_vecDirtyChildren.isEmpty()) {
        const QVector<CommonTreeViewItem *> dirty = std::move(m_vecDirtyChildren);
        m_vecDirtyChildren = QVector<CommonTreeViewItem *>();
        for (CommonTreeViewItem *child : dirty)
            child->m_nDirtySlot = -1;
        for (CommonTreeViewItem *child : dirty) {
            const int before = child->m_nExtent;
            child->applyChanges(viewWidth, viewHeight);
            if (child->m_nExtent != before)
                Sequence::grow(child, child->m_nExtent - before);
            if (!child->m_vecDirtyChildren.isEmpty() && child->m_nDirtySlot < 0) {
                child->m_nDirtySlot = m_vecDirtyChildren.size();
                m_vecDirtyChildren.append(child);
            }
        }
    }
    m_nExtent = m_nHeight + (m_bExpanded ? Sequence::extent(m_pChildRoot) : 0);
}

bool CommonTreeViewItem::isCollectable(int viewWidth, int low, int high, int itemTop) const
{
    return m_pParent && m_nLeft < viewWidth && m_nLeft + m_nWidth - 1 > 0 && itemTop < high
        && itemTop + m_nHeight - 1 > low;
}

void CommonTreeViewItem::collectVisibleItems(
    int viewWidth, int viewHeight, QVector<CommonTreeViewItem *> &items, int margin, bool ordered)
{
    const int scroll = m_pDelegate ? m_pDelegate->getScrollPos() : 0;
    collectRange(viewWidth, scroll - margin, scroll + viewHeight + margin, items, ordered, top());
}

void CommonTreeViewItem::collectRange(int viewWidth, int low, int high,
    QVector<CommonTreeViewItem *> &items, bool ordered, int itemTop)
{
    if (m_pParent && m_pParent->isChild(this)) {
        m_nTop = itemTop;
        m_nTopEpoch = s_nLayoutEpoch;
    }
    if (isCollectable(viewWidth, low, high, itemTop))
        items.append(this);
    if (!m_bExpanded || !m_pChildRoot)
        return;

    const int base = itemTop + m_nHeight;
    CommonTreeViewItem *child = nullptr;
    int start = 0;
    if (ordered) {
        // Each subtree ends where the next sibling starts, so the subtrees
        // lying wholly above the range are skipped by a search on the tops.
        child = Sequence::lastStartingBy(m_pChildRoot, low + 1 - base, &start);
    }
    if (!child) {
        child = Sequence::first(m_pChildRoot);
        start = 0;
    }
    for (int childTop = base + start; child; child = Sequence::next(child)) {
        if (ordered && childTop >= high)
            break;
        child->collectRange(viewWidth, low, high, items, ordered, childTop);
        childTop += child->m_nExtent;
    }
}

void CommonTreeViewItem::sortChildren(CommonTreeSortDelegate *sorter)
{
    if (!sorter)
        return;
    const int count = Sequence::count(m_pChildRoot);
    if (count >= 2) {
        const auto less = [sorter](CommonTreeViewItem *a, CommonTreeViewItem *b) {
            const int order = sorter->compare(a, b);
            return order == -1 || (order == 0 && a->m_nSequence < b->m_nSequence);
        };
        // The order is total (ties go by creation), so the children the owner
        // said moved can be taken out and each put back by a binary search.
        if (m_pOrderedBy == sorter && m_bKeysAnnounced
            && m_vecKeyChanged.size() * kPlaceLimit <= count)
            placeChangedChildren(less);
        else
            sortAllChildren(less);
    }
    m_pOrderedBy = sorter;
    for (CommonTreeViewItem *child : qAsConst(m_vecKeyChanged))
        child->m_nKeySlot = -1;
    m_vecKeyChanged.clear();
}

template<typename Less> void CommonTreeViewItem::placeChangedChildren(const Less &less)
{
    for (CommonTreeViewItem *child : qAsConst(m_vecKeyChanged))
        Sequence::erase(m_pChildRoot, child);
    for (CommonTreeViewItem *child : qAsConst(m_vecKeyChanged))
        Sequence::insertAt(m_pChildRoot, child, Sequence::placeFor(m_pChildRoot, child, less));
}

template<typename Less> void CommonTreeViewItem::sortAllChildren(const Less &less)
{
    std::vector<CommonTreeViewItem *> from;
    Sequence::collect(m_pChildRoot, from);
    const int count = int(from.size());

    // A natural merge sort: the list is cut into its ascending runs and the
    // runs are merged pairwise. A list that was sorted before one row changed
    // has two or three runs, so the common re-sort costs one linear pass
    // instead of n log n comparisons.
    std::vector<int> runs;
    runs.push_back(0);
    for (int i = 1; i < count; ++i) {
        if (i + kPrefetchAhead < count)
            prefetchItem(from[size_t(i + kPrefetchAhead)]);
        if (less(from[size_t(i)], from[size_t(i - 1)]))
            runs.push_back(i);
    }
    if (runs.size() == 1)
        return;
    if (runs.size() == 2) {
        // One descent: usually a single row whose key changed sits there,
        // and moving it alone restores the order.
        const auto items = from.begin();
        const int k = runs[1];
        int row = -1;
        int to = -1;
        if (k + 1 >= count || less(items[k - 1], items[k + 1])) {
            row = k; // belongs earlier
            to = int(std::upper_bound(items, items + k, items[k], less) - items);
        } else if (k < 2 || less(items[k - 2], items[k])) {
            row = k - 1; // belongs later
            to = int(std::upper_bound(items + k, items + count, items[k - 1], less) - items) - 1;
        }
        if (row >= 0) {
            Sequence::erase(m_pChildRoot, items[row]);
            Sequence::insertAt(m_pChildRoot, items[row], to);
            return;
        }
    }
    runs.push_back(count);

    std::vector<CommonTreeViewItem *> to(from.size());
    while (runs.size() > 2) {
        std::vector<int> merged;
        merged.reserve(runs.size() / 2 + 2);
        size_t r = 0;
        for (; r + 2 < runs.size(); r += 2) {
            const auto a = from.begin() + runs[r];
            const auto b = from.begin() + runs[r + 1];
            const auto c = from.begin() + runs[r + 2];
            std::merge(a, b, b, c, to.begin() + runs[r], less);
            merged.push_back(runs[r]);
        }
        if (r + 1 < runs.size()) {
            std::copy(from.begin() + runs[r], from.begin() + runs[r + 1], to.begin() + runs[r]);
            merged.push_back(runs[r]);
        }
        merged.push_back(count);
        runs.swap(merged);
        from.swap(to);
    }
    m_pChildRoot = Sequence::build(from);
}
