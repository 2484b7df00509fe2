#include "toolkit/commontreeviewitem.h"

#include <QWidget>

#include <algorithm>
#include <vector>

#include "toolkit/commontreesortdelegate.h"
#include "toolkit/commontreeviewitemdelegate.h"

namespace {
quint64 s_nNextSequence = 0;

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
} // namespace

CommonTreeViewItem::CommonTreeViewItem()
    : m_nSequence(++s_nNextSequence)
{
}

CommonTreeViewItem::~CommonTreeViewItem() = default;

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

bool CommonTreeViewItem::insertChild(
    CommonTreeViewItem *child, CommonTreeViewItem *anchor, bool before)
{
    if (!child || isHandle(child))
        return false;
    child->m_pDelegate = m_pDelegate;
    child->onAttached();

    const int count = m_vecChildren.size();
    int pos = 0;
    if (count == 0) {
        pos = 0;
    } else if (anchor == kFirstHandle) {
        pos = before ? 0 : 1;
    } else if (anchor == kLastHandle) {
        pos = before ? count - 1 : count;
    } else {
        const int index = (anchor && !isHandle(anchor)) ? indexOfChild(anchor) : -1;
        pos = index < 0 ? 0 : (before ? index : index + 1);
    }
    m_vecChildren.insert(pos, child);
    child->m_nIndexHint = pos;
    child->m_pParent = this;
    if (m_pDelegate)
        m_pDelegate->requestRelayout(false);
    return true;
}

void CommonTreeViewItem::deleteChild(CommonTreeViewItem *child)
{
    // Only a child of this item is destroyed: deleting an item that another
    // parent still lists would leave that parent with a dangling pointer.
    const int removed = child ? m_vecChildren.removeAll(child) : 0;
    if (removed > 0)
        destroyChild(child);
    if (m_pDelegate)
        m_pDelegate->requestRelayout(false);
}

void CommonTreeViewItem::clearChildren()
{
    if (m_vecChildren.isEmpty())
        return;
    // The children still waiting are kept in the list, last first, so a notice
    // handler that deletes one of them through deleteChild finds it there and
    // the loop never sees it again; popping from the back keeps this linear.
    std::reverse(m_vecChildren.begin(), m_vecChildren.end());
    while (!m_vecChildren.isEmpty())
        destroyChild(m_vecChildren.takeLast());
    if (m_pDelegate)
        m_pDelegate->requestRelayout(false);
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
    int count = m_vecChildren.size();
    if (recursive) {
        for (const CommonTreeViewItem *child : m_vecChildren)
            count += child->getChildCount(true);
    }
    return count;
}

CommonTreeViewItem *CommonTreeViewItem::getFirstChild() const
{
    return m_vecChildren.isEmpty() ? nullptr : m_vecChildren.first();
}

int CommonTreeViewItem::indexOfChild(const CommonTreeViewItem *child)
{
    const int hint = child->m_nIndexHint;
    if (hint >= 0 && hint < m_vecChildren.size() && m_vecChildren.at(hint) == child)
        return hint;
    // One miss usually means the list moved (an insert or a sort): refresh
    // every hint at once so a walk over the siblings stays linear.
    reindexChildren();
    const int index = child->m_nIndexHint;
    if (index >= 0 && index < m_vecChildren.size() && m_vecChildren.at(index) == child)
        return index;
    return -1;
}

void CommonTreeViewItem::reindexChildren()
{
    for (int i = 0; i < m_vecChildren.size(); ++i)
        m_vecChildren.at(i)->m_nIndexHint = i;
}

CommonTreeViewItem *CommonTreeViewItem::getNextChild(
    CommonTreeViewItem *item, bool recursive, bool expandedOnly)
{
    if (item == kFirstHandle || item == kLastHandle) {
        if (m_vecChildren.isEmpty() || (expandedOnly && !m_bExpanded))
            return nullptr;
        return item == kFirstHandle ? m_vecChildren.first() : m_vecChildren.last();
    }
    if (!item || item == kRootHandle)
        return nullptr;

    if (recursive && !item->m_vecChildren.isEmpty() && (item->m_bExpanded || !expandedOnly))
        return item->m_vecChildren.first();

    CommonTreeViewItem *level = this;
    const CommonTreeViewItem *current = item;
    while (level) {
        if (!expandedOnly || level->m_bExpanded) {
            const int index = level->indexOfChild(current);
            if (index >= 0 && index + 1 < level->m_vecChildren.size())
                return level->m_vecChildren.at(index + 1);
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
        const int index = level->indexOfChild(current);
        if (index > 0) {
            CommonTreeViewItem *prev = level->m_vecChildren.at(index - 1);
            if (recursive && !prev->m_vecChildren.isEmpty() && (!expandedOnly || prev->m_bExpanded))
                return prev->m_vecChildren.last();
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
    if (m_pDelegate && !m_vecChildren.isEmpty()) {
        m_pDelegate->requestRelayout(relayoutNow);
        m_pDelegate->onItemExpandChanged(this, expanded);
    }
    onExpandChanged(expanded);
}

QWidget *CommonTreeViewItem::getViewWidget() const
{
    return m_pDelegate ? m_pDelegate->widget() : nullptr;
}

QRect CommonTreeViewItem::getItemRectInView()
{
    if (!m_pDelegate)
        return m_rcItem;
    QRect rect = m_rcItem.translated(0, -m_pDelegate->getScrollPos());
    const int viewWidth = m_pDelegate->getViewRect().width();
    if (getItemWidth() == -1 && rect.right() > viewWidth)
        rect.setRight(viewWidth - 1);
    return rect;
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

void CommonTreeViewItem::layout(int &x, int &y, int &height, int viewWidth, int viewHeight)
{
    if (!m_pDelegate)
        return;
    // A parent laid out by the same view has asked already.
    const bool askedByParent = m_pParent && m_pParent->m_pDelegate == m_pDelegate;
    if (!askedByParent && !m_pDelegate->isVertical())
        return;
    int width = getItemWidth();
    if (width == -1)
        width = viewWidth;
    const int itemHeight = getItemHeight();
    const QRect rect(x, y, width, itemHeight);
    y += itemHeight;
    height += itemHeight;
    const bool sizeChanged = rect.width() != m_rcItem.width() || rect.height() != m_rcItem.height();
    m_rcItem = rect;
    if (sizeChanged)
        onItemSizeChanged();
    if (!m_bExpanded)
        return;
    CommonTreeViewItem *const *children = m_vecChildren.constData();
    const int count = m_vecChildren.size();
    for (int i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count)
            prefetchItem(children[i + kPrefetchAhead]);
        children[i]->layout(x, y, height, viewWidth, viewHeight);
    }
}

bool CommonTreeViewItem::isCollectable(int viewWidth, int low, int high) const
{
    return m_pParent && m_rcItem.left() < viewWidth && m_rcItem.right() > 0 && m_rcItem.top() < high
        && m_rcItem.bottom() > low;
}

void CommonTreeViewItem::collectVisibleItems(int viewWidth, int viewHeight,
    QVector<CommonTreeViewItem *> &items, int margin, bool layoutCurrent)
{
    const int scroll = m_pDelegate ? m_pDelegate->getScrollPos() : 0;
    collectRange(viewWidth, scroll - margin, scroll + viewHeight + margin, items, layoutCurrent);
}

void CommonTreeViewItem::collectRange(
    int viewWidth, int low, int high, QVector<CommonTreeViewItem *> &items, bool layoutCurrent)
{
    if (isCollectable(viewWidth, low, high))
        items.append(this);
    if (!m_bExpanded || m_vecChildren.isEmpty())
        return;

    auto first = m_vecChildren.cbegin();
    const auto end = m_vecChildren.cend();
    if (layoutCurrent) {
        // One layout pass places the children in order and each subtree ends
        // where the next sibling starts, so the subtrees lying wholly above
        // the range are skipped by a binary search on the siblings' tops.
        const auto reaching = std::partition_point(
            first + 1, end, [low](auto *child) { return child->m_rcItem.top() - 1 <= low; });
        first = reaching - 1;
    }
    for (auto it = first; it != end; ++it) {
        if (layoutCurrent && (*it)->m_rcItem.top() >= high)
            break;
        (*it)->collectRange(viewWidth, low, high, items, layoutCurrent);
    }
}

void CommonTreeViewItem::sortChildren(CommonTreeSortDelegate *sorter)
{
    const int count = m_vecChildren.size();
    if (!sorter || count < 2)
        return;
    const auto less = [sorter](CommonTreeViewItem *a, CommonTreeViewItem *b) {
        const int order = sorter->compare(a, b);
        return order == -1 || (order == 0 && a->m_nSequence < b->m_nSequence);
    };

    // A natural merge sort: the list is cut into its ascending runs and the
    // runs are merged pairwise. A list that was sorted before one row changed
    // has two or three runs, so the common re-sort costs one linear pass
    // instead of n log n comparisons.
    std::vector<int> runs;
    runs.push_back(0);
    CommonTreeViewItem *const *children = m_vecChildren.constData();
    for (int i = 1; i < count; ++i) {
        if (i + kPrefetchAhead < count)
            prefetchItem(children[i + kPrefetchAhead]);
        if (less(children[i], children[i - 1]))
            runs.push_back(i);
    }
    if (runs.size() == 1)
        return;
    if (runs.size() == 2 && moveOneOutOfPlace(runs[1], less))
        return;
    runs.push_back(count);

    std::vector<CommonTreeViewItem *> from(m_vecChildren.cbegin(), m_vecChildren.cend());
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
    std::copy(from.cbegin(), from.cend(), m_vecChildren.begin());
}

template<typename Less> bool CommonTreeViewItem::moveOneOutOfPlace(int descent, const Less &less)
{
    // One descent at `descent`: usually a single row whose key changed sits
    // there, and moving it alone restores the order without a merge.
    CommonTreeViewItem **items = m_vecChildren.data();
    const int count = m_vecChildren.size();
    const int k = descent;
    if (k + 1 >= count || less(items[k - 1], items[k + 1])) {
        // items[k] belongs earlier.
        CommonTreeViewItem **to = std::upper_bound(items, items + k, items[k], less);
        std::rotate(to, items + k, items + k + 1);
        return true;
    }
    if (k < 2 || less(items[k - 2], items[k])) {
        // items[k - 1] belongs later.
        CommonTreeViewItem **to = std::upper_bound(items + k, items + count, items[k - 1], less);
        std::rotate(items + k - 1, items + k, to);
        return true;
    }
    return false;
}
