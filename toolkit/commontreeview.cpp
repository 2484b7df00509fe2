/*
 * Shows a tree of rows below an invisible root, giving widgets to the rows in view and turning
 * mouse, touch and key input into selection, expansion and scrolling. Changes to the tree ask for
 * a full or incremental relayout, which sets the content height and the bar's range and then calls
 * updateVisibleItems(). A scroll takes the shorter way from the bar through valueChanged() to that
 * same method. Row callbacks and signals may delete rows or the view itself, so code that goes on
 * after one holds an ItemGuard for the row and a QPointer for the view. Sort requests wait in a
 * list of their own and are run together.
 */
#include "toolkit/commontreeview.h"

#include <QApplication>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QSet>
#include <QTimerEvent>
#include <QTouchEvent>

#include <algorithm>
#include <memory>

#include "toolkit/commonscrollbar.h"
#include "toolkit/commontreesortdelegate.h"
#include "toolkit/commontreeviewitem.h"
#include "toolkit/commontreeviewitemselect.h"

namespace {

// How this view's scroll bar turns the wheel into scrolling (see
// CommonScrollBar::setScrollParams).
constexpr int kScrollDistanceScale = 200;
constexpr int kScrollSpeedLimit = 25;
constexpr int kScrollTailThreshold = 20;
constexpr int kScrollTailRepeat = 3;
constexpr int kScrollFlingDivisor = 2;
constexpr int kScrollTailDecay = 3;

// How often the view looks whether the cursor is still inside while the bar is up.
constexpr int kBarCheckMs = 100;
// How long sort requests are gathered before they run together.
constexpr int kSortDelayMs = 300;
constexpr int kBarKeepMs = 1000;
constexpr int kAnimationMs = 300;
constexpr int kAnimationReach = 200;
} // namespace

// Keeps a pointer to an item that a signal handler may delete: the view nulls
// it in onItemDeleting, so code after an emission can tell.
class CommonTreeView::ItemGuard
{
public:
    // Registers the address of the caller's own variable, not a copy of the pointer. The variable
    // must therefore outlive the guard and stay where it is in memory.
    ItemGuard(CommonTreeView *view, CommonTreeViewItem *&item)
        : m_pView(view)
        , m_ppItem(&item)
    {
        view->m_vecGuards.append(m_ppItem);
    }
    ~ItemGuard()
    {
        // The view may be deleted while the guard lives; its list is then gone and there is
        // nothing to take back.
        if (m_pView)
            m_pView->m_vecGuards.removeOne(m_ppItem);
    }

private:
    Q_DISABLE_COPY(ItemGuard)
    QPointer<CommonTreeView> m_pView;
    CommonTreeViewItem **m_ppItem;
};

CommonTreeView::CommonTreeView(QWidget *parent)
    : QWidget(parent)
{
    // Rows travel in signals that owners may queue or spy on.
    qRegisterMetaType<CommonTreeViewItem *>();
    // The root stands for the tree as a whole. It counts as visible so that its children can show,
    // and it cannot be selected; callers name it by kRootHandle, which resolveParent() translates.
    m_pRoot = new CommonTreeViewItem;
    m_pRoot->setDelegate(this);
    m_pRoot->setItemVisible(true);
    m_pRoot->m_bNotSelectable = true;

    m_pScrollBar = new CommonScrollBar(Qt::Vertical, this);
    m_pScrollBar->hide();
    m_pScrollBar->setScrollParams(kScrollDistanceScale, kScrollSpeedLimit, kScrollTailThreshold,
        kScrollTailRepeat, kScrollFlingDivisor, kScrollTailDecay);
    m_pScrollBar->resize(m_pScrollBar->sizeHint().width(), height());
    connect(m_pScrollBar, &CommonScrollBar::onScrollWheelNagetived, this,
        &CommonTreeView::onScrollWheelNagetived);
    connect(m_pScrollBar, &CommonScrollBar::onScrollWheelBegin, this,
        &CommonTreeView::onScrollWheelBegin);
    connect(m_pScrollBar, &CommonScrollBar::onScrollWheelStoped, this,
        &CommonTreeView::onScrollWheelStoped);
    connect(m_pScrollBar, &QAbstractSlider::valueChanged, this, &CommonTreeView::valueChanged);

    m_pSelectLayer = new CommonTreeViewItemSelect(this);
    m_pSelectLayer->hide();

    setAttribute(Qt::WA_AcceptTouchEvents);
}

// The rows are deleted first, while the lists and the selection layer that onItemDeleting() works
// on still exist. The timers are stopped after that, so a relayout or sort requested meanwhile is
// dropped too. The root loses its delegate before its own deletion, so that it does not report to
// a view that is half gone.
CommonTreeView::~CommonTreeView()
{
    disconnect(m_pScrollBar, nullptr, this, nullptr);
    m_input.setFilterInstalled(false);
    if (m_pScrollAnimation)
        m_pScrollAnimation->stop();
    m_pRoot->clearChildren();
    m_relayoutTimer.stop();
    stopTimer(m_nBarCheckTimer);
    stopTimer(m_nSortTimer);
    m_pRoot->setDelegate(nullptr);
    delete m_pRoot;
    m_pRoot = nullptr;
    m_vecPendingSorts.clear();
    m_vecVisible.clear();
}

// Replaces the time source for presses, touches and scrolling; an empty function brings the
// monotonic clock back.
void CommonTreeView::setClock(ScrollTimer::Clock clock)
{
    m_fnClock = std::move(clock);
}

qint64 CommonTreeView::now() const
{
    return m_fnClock ? m_fnClock() : ScrollTimer::monotonicNow();
}

// Turns kRootHandle into the root item. The other handles name no parent and give null, as null
// itself does, so callers need a single check afterwards.
CommonTreeViewItem *CommonTreeView::resolveParent(CommonTreeViewItem *item) const
{
    if (item == CommonTreeViewItem::kRootHandle)
        return m_pRoot;
    return CommonTreeViewItem::isHandle(item) ? nullptr : item;
}

// ---- operations --------------------------------------------------------------

bool CommonTreeView::insertItem(
    CommonTreeViewItem *parent, CommonTreeViewItem *item, CommonTreeViewItem *anchor, bool before)
{
    parent = resolveParent(parent);
    if (!parent || !item || CommonTreeViewItem::isHandle(item))
        return false;
    return parent->insertChild(item, anchor, before);
}

// The deletion goes through the parent, so an item that has none is left alone.
void CommonTreeView::deleteItem(CommonTreeViewItem *item)
{
    if (!item || CommonTreeViewItem::isHandle(item))
        return;
    if (CommonTreeViewItem *parent = item->getParent())
        parent->deleteChild(item);
}

void CommonTreeView::clear()
{
    m_pRoot->clearChildren();
    requestRelayout(false);
}

void CommonTreeView::setItemExpanded(CommonTreeViewItem *item, bool expanded)
{
    if ((item = resolveParent(item)))
        item->setExpanded(expanded, false);
}

int CommonTreeView::getItemCount() const
{
    return m_pRoot ? m_pRoot->getChildCount(true) : 0;
}

CommonTreeViewItem *CommonTreeView::getFirstChildItem(CommonTreeViewItem *parent) const
{
    parent = resolveParent(parent);
    return parent ? parent->getFirstChild() : nullptr;
}

// Null and the root handle have no successor. The other handles are resolved among the root's
// children, while a real item continues from its own parent and gives null if it has none.
CommonTreeViewItem *CommonTreeView::getNextItem(
    CommonTreeViewItem *item, bool recursive, bool expandedOnly)
{
    if (!item || item == CommonTreeViewItem::kRootHandle)
        return nullptr;
    if (CommonTreeViewItem::isHandle(item))
        return m_pRoot->getNextChild(item, recursive, expandedOnly);
    CommonTreeViewItem *parent = item->getParent();
    return parent ? parent->getNextChild(item, recursive, expandedOnly) : nullptr;
}

// Null clears the selection. Without notify just onTreeViewItemSelected is left out: the old row
// is still announced as unselected, and onSelected() still runs.
void CommonTreeView::setSelectedItem(CommonTreeViewItem *item, bool notify)
{
    if (item == m_pSelected || CommonTreeViewItem::isHandle(item))
        return;
    const QPointer<CommonTreeView> self(this);
    // The handlers for the old row may delete the new one. The guard then makes item null and the
    // selection ends up empty.
    ItemGuard guard(this, item);
    if (CommonTreeViewItem *old = m_pSelected) {
        // Cleared before the callbacks, so that a handler asking for the selection does not find
        // the row that is just losing it.
        m_pSelected = nullptr;
        old->onUnSelected();
        emit onTreeViewItemUnSelected(old);
        if (!self)
            return;
    }
    m_pSelected = item;
    if (item) {
        item->onSelected();
        if (notify) {
            emit onTreeViewItemSelected(item);
            if (!self)
                return;
        }
    }
    // Works from m_pSelected rather than item, since a handler may have selected something else in
    // the meantime.
    placeSelectionLayer();
}

void CommonTreeView::scrollToItem(
    CommonTreeViewItem *item, bool alignTop, bool onlyIfNotVisible, bool animated)
{
    if (!item || CommonTreeViewItem::isHandle(item) || !m_pScrollBar)
        return;
    // Rows inserted or resized just before the call must be placed before
    // their rect can serve as the target.
    ItemGuard guard(this, item);
    // A relayout emits signals whose handlers may delete the row, which is why item is tested
    // again right after it.
    if (m_relayoutTimer.isPending())
        relayoutNow();
    else
        m_relayoutTimer.stop();
    if (!item || m_nContentHeight <= height())
        return;

    const QRect rect = item->getItemRect();
    // A row wholly in view is left where it is, so that walking with the keys does not move the
    // list at each step.
    if (onlyIfNotVisible && rect.top() >= m_nScrollPos && rect.bottom() <= m_nScrollPos + height())
        return;

    int target = alignTop ? rect.top() : rect.bottom() - m_pScrollBar->pageStep();
    // Near the end a row cannot reach the top: with its top at 900 and a maximum of 700 the list
    // stops at 700.
    target = std::clamp(target, 0, m_pScrollBar->maximum());

    if (m_pScrollAnimation)
        m_pScrollAnimation->stop();
    if (!animated) {
        m_pScrollBar->setValue(target);
        return;
    }
    // From 2000 up to a target of 500 the bar jumps to 700 and animates the last 200 pixels.
    const int start
        = std::clamp(m_pScrollBar->value(), target - kAnimationReach, target + kAnimationReach);
    auto *animation = new QPropertyAnimation(m_pScrollBar, "value", this);
    animation->setDuration(kAnimationMs);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    animation->setStartValue(start);
    animation->setEndValue(target);
    // This runs when the animation reaches its end; one stopped by a newer scroll does not emit
    // finished() and reports nothing.
    connect(animation, &QAbstractAnimation::finished, this, [this] {
        const int pos = m_nScrollPos;
        emit onTreeViewScrollWheelStoped(pos);
        if (pos == 0 || pos == m_nContentHeight - height())
            emit onTreeViewScrollWheelStopedByRangeLimit(pos == 0);
    });
    m_pScrollAnimation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// ---- delegate ------------------------------------------------------------------

void CommonTreeView::requestRelayout(bool immediately)
{
    // The flag stays set until relayout() has used it, so an incremental request that follows
    // cannot turn a waiting full relayout into a partial one.
    m_bFullRelayout = true;
    requestIncrementalRelayout(immediately);
}

void CommonTreeView::requestIncrementalRelayout(bool immediately)
{
    if (immediately)
        relayoutNow();
    else
        m_relayoutTimer.request();
}

void CommonTreeView::relayoutNow()
{
    // Stopping the timer first keeps a waiting request from repeating the work done here.
    m_relayoutTimer.stop();
    relayout();
}

// Drops each pointer the view holds to the row before the notice goes out, so that a receiver
// calling back into the view does not get the dying row from it. No unselect or leave signal is
// emitted for it.
void CommonTreeView::onItemDeleting(CommonTreeViewItem *item)
{
    if (m_pSelected == item) {
        m_pSelected = nullptr;
        m_pSelectLayer->hide();
    }
    if (m_pHover == item)
        m_pHover = nullptr;
    m_vecVisible.removeOne(item);
    m_vecPendingSorts.erase(std::remove_if(m_vecPendingSorts.begin(), m_vecPendingSorts.end(),
                                [item](const auto &e) { return e.first == item; }),
        m_vecPendingSorts.end());
    // This is how code further up the call stack learns that its row is gone: its own variable
    // becomes null.
    for (CommonTreeViewItem **guarded : qAsConst(m_vecGuards)) {
        if (*guarded == item)
            *guarded = nullptr;
    }
    emit onTreeViewItemDeletingNotify(item);
}

void CommonTreeView::onItemExpandChanged(CommonTreeViewItem *item, bool expanded)
{
    emit onTreeViewItemExpandChangeNotify(item, expanded);
}

// There is one entry for each parent, and the latest sorter wins. An immediate request runs the
// whole pending list, not just its own entry. The sorter is kept as a plain pointer and must live
// until the run, or be withdrawn with cancelSort().
void CommonTreeView::requestSort(
    CommonTreeViewItem *parent, CommonTreeSortDelegate *sorter, bool immediately)
{
    parent = resolveParent(parent);
    // Refuses an item that belongs to another view or to none, as its deletion would not be
    // reported here and the entry would dangle.
    if (!parent || !sorter || parent->getViewWidget() != this)
        return;
    auto it = std::find_if(m_vecPendingSorts.begin(), m_vecPendingSorts.end(),
        [parent](const auto &e) { return e.first == parent; });
    if (it != m_vecPendingSorts.end())
        it->second = sorter;
    else
        m_vecPendingSorts.emplace_back(parent, sorter);
    if (immediately)
        runPendingSorts();
    else
        startTimerIfStopped(m_nSortTimer, kSortDelayMs);
}

void CommonTreeView::cancelSort(CommonTreeSortDelegate *sorter)
{
    m_vecPendingSorts.erase(std::remove_if(m_vecPendingSorts.begin(), m_vecPendingSorts.end(),
                                [sorter](const auto &e) { return e.second == sorter; }),
        m_vecPendingSorts.end());
    if (m_vecPendingSorts.empty())
        stopTimer(m_nSortTimer);
}

void CommonTreeView::runPendingSorts()
{
    // The timer repeats by nature; stopping it here makes it fire once for each batch.
    stopTimer(m_nSortTimer);
    if (m_vecPendingSorts.empty())
        return;
    // Handlers of the completion signal may request or cancel sorts and delete
    // rows; they work on the (now empty) pending list, never on this run.
    auto running = std::move(m_vecPendingSorts);
    m_vecPendingSorts.clear();
    // All parents are sorted before the one relayout, so the completion signals find the rows at
    // their final places.
    for (const auto &entry : running)
        entry.first->sortChildren(entry.second);
    relayoutNow();

    const QPointer<CommonTreeView> self(this);
    // Each guard points into an element of running, so that vector must not grow or shrink from
    // here on. It is declared before the guards and thus destroyed after them.
    std::vector<std::unique_ptr<ItemGuard>> guards;
    guards.reserve(running.size());
    for (auto &entry : running)
        guards.push_back(std::make_unique<ItemGuard>(this, entry.first));
    for (const auto &entry : running) {
        // Nulled by its guard when an earlier handler deleted this parent.
        if (!entry.first)
            continue;
        entry.first->onChildrenSorted();
        emit onTreeViewSortCompleted(entry.first);
        if (!self)
            return;
    }
}

// ---- layout --------------------------------------------------------------------

int CommonTreeView::scrollRangeMax() const
{
    return std::max(m_nContentHeight - height(), 0);
}

void CommonTreeView::relayout()
{
    if (!m_pRoot || !m_pScrollBar)
        return;
    // Cleared at the start, so that a request made by a handler during this run still counts for
    // the next one.
    m_relayoutTimer.clearPending();
    const int oldHeight = m_nContentHeight;
    const int oldPos = m_nScrollPos;
    const int oldMax = m_pScrollBar->maximum();
    const int viewHeight = height();

    int contentHeight = 0;
    // A full relayout places the whole tree anew from the root. Otherwise layoutChanges() does the
    // work; both give the content height.
    if (m_bFullRelayout) {
        m_bFullRelayout = false;
        int x = 0, y = 0;
        m_pRoot->layout(x, y, contentHeight, width(), viewHeight);
    } else {
        contentHeight = m_pRoot->layoutChanges(width(), viewHeight);
    }
    m_nContentHeight = contentHeight;
    const int newMax = scrollRangeMax();
    const bool touchScrolling = m_pScrollBar->isTouchScrolling();
    // Clamped at both ends: a position left below 0 by an overscroll must not
    // survive the relayout.
    const int newPos = contentHeight <= viewHeight ? 0 : std::clamp(oldPos, 0, newMax);

    m_bBarRequired = contentHeight > viewHeight;
    updateBarByCursor(false);

    // Assigned before setRange(), because the bar may clamp its value there and report it;
    // valueChanged() then sees no difference and does not place the rows halfway through the
    // relayout.
    if (!touchScrolling)
        m_nScrollPos = newPos;
    m_pScrollBar->setPageStep(viewHeight);
    m_pScrollBar->setRange(0, newMax);
    if (touchScrolling) {
        // During a touch the overshoot past the end is carried over: at 530 with an old maximum of
        // 500, a new maximum of 800 gives 830. Any other position is put back as it was, undoing
        // what the clamping in setRange() may have done.
        m_nScrollPos = oldPos > oldMax ? newMax + (oldPos - oldMax) : oldPos;
    } else {
        m_nScrollPos = newPos;
        m_pScrollBar->setValue(newPos);
    }

    updateVisibleItems();
    if (contentHeight != oldHeight) {
        const bool fits = contentHeight <= viewHeight;
        // When content grows from 900 to 1200 in a view of 500 scrolled to 100, the values are
        // 100, 400, 100 and 700.
        emit onTreeViewScrollRangeChanged(oldPos, oldHeight - viewHeight, fits ? 0 : m_nScrollPos,
            fits ? 0 : contentHeight - viewHeight);
    }
    emit onTreeViewRelayouted();
}

// Compares the rows now in view with the former ones, takes the widgets from those that left,
// moves the ones that stay and brings in the new ones. Both relayout and scrolling end here, and
// so does the first show after the view was put away.
void CommonTreeView::updateVisibleItems()
{
    if (!m_pRoot)
        return;
    const QVector<CommonTreeViewItem *> previous = std::move(m_vecVisible);
    m_vecVisible.clear();
    m_vecVisible.reserve(previous.size() + 8);
    // The tops always follow the rows' order, so the visible rows are found
    // by a search even while a relayout waits.
    m_pRoot->collectVisibleItems(width(), height(), m_vecVisible, height() / 3, true);

    // Leavers first, so pooled widgets are free for the rows that enter.
    if (previous.size() * m_vecVisible.size() <= 4096) {
        for (CommonTreeViewItem *item : previous) {
            if (!m_vecVisible.contains(item))
                item->setItemVisible(false);
        }
    } else {
        // The plain search compares each old row with the new ones. Beyond 4096 pairs, for
        // instance 64 rows against 65, a hash set is built instead.
        const QSet<CommonTreeViewItem *> current(m_vecVisible.cbegin(), m_vecVisible.cend());
        for (CommonTreeViewItem *item : previous) {
            if (!current.contains(item))
                item->setItemVisible(false);
        }
    }
    // A view put away inside its window (on a page behind another, or
    // hidden itself) knows its visible rows but makes them no widgets: making
    // and polishing row widgets is most of what a list costs, and a list
    // loaded behind another page would pay it at the client's start for rows
    // nobody sees. The rows get their widgets, at the places of that moment,
    // when the view is shown.
    m_bWidgetsPending = isPutAway();
    if (m_bWidgetsPending) {
        // Reset so that valueChanged() does not rely on a shift from an earlier call and skip its
        // repaint.
        m_bShifted = false;
        placeSelectionLayer();
        return;
    }
    QVector<QRect> rects;
    rects.reserve(m_vecVisible.size());
    for (CommonTreeViewItem *item : qAsConst(m_vecVisible))
        rects.append(item->getItemRectInView());
    // When every row that stays moves by the same height (a scroll, or rows
    // pushed down by one that came from further down), they move with their
    // pixels at once.
    int shift = 0;
    bool seen = false;
    bool common = true;
    for (int i = 0; i < m_vecVisible.size() && common; ++i) {
        const QWidget *widget = m_vecVisible.at(i)->getItemWidget();
        // Rows that are just entering, or have no widget yet, have no earlier place and say
        // nothing about the shift.
        if (!m_vecVisible.at(i)->m_bInVisibleSet || !widget)
            continue;
        // Scrolling from 100 to 130 takes a row at 200 in the content from 100 to 70 in the view,
        // a move of -30 shared by all rows. If one row has grown, the rows above it move by 0 and
        // those below by another amount; common turns false and each row is placed singly.
        const int moved = rects.at(i).top() - widget->y();
        common = !seen || moved == shift;
        shift = moved;
        seen = true;
    }
    // Taken before the shift, because it says where the bar's pixels were when they are carried
    // along.
    const QRect barPixels = m_pScrollBar->isVisible() ? m_pScrollBar->paintedRect() : QRect();
    FixedWidgets fixed;
    // fixed is filled only when the shift is really made, so putBackFixed() depends on m_bShifted.
    m_bShifted = common && shift != 0 && shiftRows(shift, &fixed);
    for (int i = 0; i < m_vecVisible.size(); ++i)
        m_vecVisible.at(i)->setItemVisible(true, &rects.at(i));
    if (m_bShifted)
        putBackFixed(fixed, shift, barPixels);
    placeSelectionLayer();
}

// Puts the highlight behind the selected row, or hides it when there is no selection or the row
// lies outside the view. It is lowered so that row widgets stay above it.
void CommonTreeView::placeSelectionLayer()
{
    if (!m_pSelected) {
        m_pSelectLayer->hide();
        return;
    }
    const QRect rect = m_pSelected->getItemRectInView();
    if (rect.left() <= width() && rect.right() >= 0 && rect.top() <= height()
        && rect.bottom() >= 0) {
        m_pSelectLayer->setGeometry(rect);
        m_pSelectLayer->lower();
        m_pSelectLayer->show();
    } else {
        m_pSelectLayer->hide();
    }
}

// ---- scrolling -----------------------------------------------------------------

void CommonTreeView::valueChanged(int value)
{
    // relayout() stores the position before it sets the bar, and this test ends that echo.
    if (value == m_nScrollPos)
        return;
    m_nScrollPos = value;
    updateVisibleItems();
    // After a shift the exposed strips are already marked for painting, so the full repaint is
    // needed just when the rows were placed singly.
    if (!m_bShifted)
        update();
    // The rows have moved under a cursor that may be standing still.
    updateHover(QCursor::pos());
    if (m_nContentHeight > height())
        emit onTreeViewScrollPosChanged(value, m_nContentHeight - height());
    m_nLastScroll = now();
    updateBarAfterScroll();
}

bool CommonTreeView::shiftRows(int delta, FixedWidgets *fixed)
{
    // The shown rows move together with their pixels, so that only what they
    // uncover is painted anew, as an item view scrolls its viewport (the
    // whole view where the pixels cannot be moved). The bar, the widgets
    // waiting in pools and any widget an owner put on the view keep their
    // places (putBackFixed); the visible-set update places the rows that
    // enter.
    if (!isVisible())
        return false;
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // Windows are not carried along by scroll(), and the selection layer should travel with
        // its row, so neither is recorded.
        if (!widget || widget->isWindow() || widget == m_pSelectLayer)
            continue;
        // A hidden widget counts as fixed even if a row holds it; just the shown widgets of
        // visible rows belong to the moving pixels.
        const bool row = !widget->isHidden()
            && std::any_of(m_vecVisible.cbegin(), m_vecVisible.cend(),
                [widget](CommonTreeViewItem *item) { return item->getItemWidget() == widget; });
        if (!row)
            fixed->append({widget, widget->geometry()});
    }
    // QWidget::scroll() moves the child widgets along with the pixels, hence the list of those
    // that have to go back.
    scroll(0, delta);
    return true;
}

void CommonTreeView::putBackFixed(const FixedWidgets &fixed, int delta, const QRect &barPixels)
{
    // After the entering rows are shown: a widget moved back before them
    // would be thought uncovered and painted over a row shown above it.
    for (const auto &entry : fixed) {
        // A widget recorded at y 10 stands at -20 after a shift of -30. If it is found anywhere
        // else, someone has placed it since, and that place is kept.
        QWidget *widget = entry.first;
        // Gone, taken from a pool by an entering row, or placed anew.
        if (!widget || widget->geometry() != entry.second.translated(0, delta)
            || (!widget->isHidden()
                && std::any_of(
                    m_vecVisible.cbegin(), m_vecVisible.cend(), [widget](CommonTreeViewItem *item) {
                        return item->getItemWidget() == widget;
                    })))
            continue;
        if (widget == m_pScrollBar && !barPixels.isNull())
            placeBarQuietly(entry.second);
        else
            widget->setGeometry(entry.second);
    }
    // The bar's pixels went with the rows': the rows are painted again where
    // they went, and the bar where it stays.
    if (!barPixels.isNull())
        m_pScrollBar->update(
            (QRegion(barPixels) + barPixels.translated(0, delta)).translated(-m_pScrollBar->pos()));
}

void CommonTreeView::placeBarQuietly(const QRect &geometry)
{
    // Put back the usual way, the bar would have everything under its whole
    // length painted again, rows and all, though only its own pixels moved
    // (shiftRows paints those). Its updates are held while it goes back;
    // where they are held already, by the view or above, nothing is painted
    // anyway.
    if (!m_pScrollBar->updatesEnabled()) {
        m_pScrollBar->setGeometry(geometry);
        return;
    }
    // The attribute is set directly because setUpdatesEnabled(true) would request the very repaint
    // this avoids. The early return above matters here: clearing the attribute would also lift a
    // hold that was set on the bar by someone else.
    m_pScrollBar->setAttribute(Qt::WA_UpdatesDisabled, true);
    m_pScrollBar->setGeometry(geometry);
    m_pScrollBar->setAttribute(Qt::WA_UpdatesDisabled, false);
}

// Puts the bar on the nearer end: 0 at the top or when everything fits, otherwise the last
// position. The signal carries the flag as it came in.
void CommonTreeView::onScrollWheelNagetived(bool nagetiveTop)
{
    const bool top = nagetiveTop || m_nContentHeight <= height();
    m_pScrollBar->setValue(top ? 0 : m_nContentHeight - height());
    emit onTreeViewScrollWheelNagetived(nagetiveTop);
}

void CommonTreeView::onScrollWheelBegin() { }

void CommonTreeView::onScrollWheelStoped(bool byRangeLimit, bool arrivedTop)
{
    emit onTreeViewScrollWheelStoped(m_nScrollPos);
    if (byRangeLimit)
        emit onTreeViewScrollWheelStopedByRangeLimit(arrivedTop);
}

void CommonTreeView::showBar(bool animated)
{
    // A bar that is shown or already fading in is not told again, so repeated mouse moves do not
    // restart the fade.
    const CommonScrollBar::FadeState state = m_pScrollBar->fadeState();
    if (state != CommonScrollBar::FadeShown && state != CommonScrollBar::FadeIn)
        m_pScrollBar->setFadeVisible(true, animated);
    m_pScrollBar->raise();
    const int barWidth = m_pScrollBar->width();
    // One column stays free at the right edge: in a view 300 wide a bar of 8 starts at 291 and
    // covers 291 to 298.
    m_pScrollBar->setGeometry(width() - barWidth - 1, 0, barWidth, height());
    startTimerIfStopped(m_nBarCheckTimer, kBarCheckMs);
}

void CommonTreeView::hideBar(bool animated)
{
    m_pScrollBar->setFadeVisible(false, animated);
    stopTimer(m_nBarCheckTimer);
}

void CommonTreeView::updateBarByCursor(bool animated)
{
    // The outermost column at the left and row at the top count as outside. The check timer calls
    // this as well, which catches a cursor that left without a further move being seen.
    const QPoint pos = mapFromGlobal(QCursor::pos());
    if (isVisible() && m_bBarRequired && pos.x() >= 1 && pos.x() < width() && pos.y() >= 1
        && pos.y() < height())
        showBar(animated);
    else
        hideBar(animated);
}

// Shows the bar wherever the cursor is, without a fade; the check timer started by showBar() then
// goes by the cursor again.
void CommonTreeView::updateBarAfterScroll()
{
    if (isVisible() && m_bBarRequired && now() - m_nLastScroll < kBarKeepMs)
        showBar(false);
    else
        hideBar(false);
}

// Zero means no timer. A running timer is not restarted, so sort requests at 0 and 200 ms both run
// at about 300 ms instead of putting each other off.
void CommonTreeView::startTimerIfStopped(int &timer, int interval)
{
    if (!timer)
        timer = startTimer(interval, Qt::CoarseTimer);
}

void CommonTreeView::stopTimer(int &timer)
{
    if (timer) {
        killTimer(timer);
        timer = 0;
    }
}

// ---- events --------------------------------------------------------------------

void CommonTreeView::timerEvent(QTimerEvent *event)
{
    const int id = event->timerId();
    bool relayoutDue = false;
    if (m_relayoutTimer.onTimer(id, &relayoutDue)) {
        if (relayoutDue)
            relayout();
    } else if (id == m_nBarCheckTimer && id) {
        updateBarByCursor(true);
    } else if (id == m_nSortTimer && id) {
        runPendingSorts();
    } else {
        QWidget::timerEvent(event);
    }
}

void CommonTreeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_bBarRequired = m_nContentHeight > height();
    updateBarByCursor(false);
    // The bar gets the new range at once from the height known so far; the deferred relayout
    // corrects it.
    m_pScrollBar->setPageStep(height());
    m_pScrollBar->setRange(0, scrollRangeMax());
    // Full-width rows take the new width; a new height moves no row.
    if (event->size().width() != event->oldSize().width())
        requestRelayout(false);
    else
        requestIncrementalRelayout(false);
}

// Looks at the view and its parents up to the window, leaving the window itself out. Qt also calls
// a child hidden when it simply has not been shown yet; the explicit flag tells that apart from a
// real hide(), so a view in a window still to be opened gets its widgets.
bool CommonTreeView::isPutAway() const
{
    for (const QWidget *widget = this; widget && !widget->isWindow();
         widget = widget->parentWidget()) {
        if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return true;
    }
    return false;
}

void CommonTreeView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_input.setFilterInstalled(true);
    // Catches up on the widgets that updateVisibleItems() held back while the view was put away.
    if (m_bWidgetsPending)
        updateVisibleItems();
}

void CommonTreeView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_input.setFilterInstalled(false);
    // Hidden, the view still lies under the cursor wherever another page took
    // its place; a bar check left running would find it inside for ever.
    hideBar(false);
}

bool CommonTreeView::event(QEvent *event)
{
    if (!ViewInput::isTouchEvent(event))
        return QWidget::event(event);

    auto *touch = static_cast<QTouchEvent *>(event);
    if (event->type() == QEvent::TouchEnd && touch->touchPoints().size() == 1 && window()) {
        const QTouchEvent::TouchPoint &point = touch->touchPoints().first();
        // The distance is cut to whole pixels and just the vertical part counts: from 100.2 to
        // 100.9 is a tap, from 100 to 98.5 is not.
        if (int(point.pos().y() - point.startPos().y()) == 0) {
            // A tap: the press a finger makes, without the filter's rules.
            const QPointer<CommonTreeView> self(this);
            const QPoint local = point.pos().toPoint();
            QMouseEvent press(QEvent::MouseButtonPress, local, mapToGlobal(local), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
            handlePress(&press, false);
            // The press may have led a handler to delete the view; nothing of it may be touched
            // then.
            if (!self)
                return true;
        }
    }
    // A tap comes here too, so that the scrolling side sees the touch end that belongs to its
    // begin.
    if (m_input.offerTouch(m_pScrollBar, touch, now()))
        return true;
    return QWidget::event(event);
}

// Searches the rows collected by the last visible-set update and gives null where none of them
// lies.
CommonTreeViewItem *CommonTreeView::itemAt(const QPoint &viewPos) const
{
    for (CommonTreeViewItem *item : m_vecVisible) {
        if (item->getItemRectInView().contains(viewPos))
            return item;
    }
    return nullptr;
}

bool CommonTreeView::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    switch (type) {
    case QEvent::MouseMove:
        if (isVisible()) {
            updateHover(static_cast<QMouseEvent *>(event)->globalPos());
            updateBarByCursor(true);
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!isVisible() || !m_input.acceptsPress(now()))
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched != this) {
            // A press that goes to another widget can take the keyboard from the view but not give
            // it: the flag stays if the cursor is inside and is dropped otherwise.
            if (m_bInputFlag)
                m_bInputFlag = m_input.isCursorInside(mouse->globalPos());
            return false;
        }
        handlePress(mouse, type == QEvent::MouseButtonDblClick);
        return false;
    }
    case QEvent::Wheel:
        return isVisible()
            && m_input.takeWheel(watched, static_cast<QWheelEvent *>(event), m_pScrollBar);
    case QEvent::KeyPress:
        if (!isVisible() || !m_bInputFlag)
            return false;
        // Keys are handled without the view having focus, provided the last press was in it; a
        // handled key does not travel on.
        return handleKey(static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}

void CommonTreeView::handlePress(QMouseEvent *event, bool doubleClick)
{
    // Cleared first, so that a press outside the view or on a control in it leaves the keys to
    // others.
    m_bInputFlag = false;
    const QWidget *under = nullptr;
    if (!m_input.isCursorInside(event->globalPos(), &under) || m_input.isOnControl(under))
        return;
    m_bInputFlag = true;
    const QPoint pos = mapFromGlobal(event->globalPos());
    // A double click skips selection and expansion, since the press before it has already done
    // them.
    if (!doubleClick && event->button() == Qt::LeftButton) {
        leftPress(pos);
        return;
    }
    CommonTreeViewItem *row = itemAt(pos);
    if (!row)
        return;
    if (doubleClick) {
        row->onDBClicked();
        emit onTreeViewItemDBClicked(row);
    } else if (event->button() == Qt::RightButton) {
        row->onRClicked();
        emit onTreeViewItemRClicked(row);
    }
}

void CommonTreeView::leftPress(const QPoint &viewPos)
{
    CommonTreeViewItem *row = itemAt(viewPos);
    if (!row)
        return;
    const QPointer<CommonTreeView> self(this);
    ItemGuard guard(this, row);
    if (row != m_pSelected) {
        // A row that cannot be selected ignores the press altogether: it neither expands nor
        // reports a click.
        if (row->m_bNotSelectable)
            return;
        setSelectedItem(row, true);
        // Selecting and expanding both call out to handlers, so view and row are checked again
        // after each before the next step uses them.
        if (!self || !row)
            return;
    }
    if (row->isExpandOnClick()) {
        row->setExpanded(!row->isExpanded(), true);
        if (!self || !row)
            return;
    }
    row->onClicked();
    emit onTreeViewItemClicked(row);
}

void CommonTreeView::updateHover(const QPoint &global)
{
    if (!rect().contains(mapFromGlobal(global))) {
        if (CommonTreeViewItem *old = m_pHover) {
            // Cleared before the callbacks, so that a handler reaching this method again does not
            // announce the same leave twice.
            m_pHover = nullptr;
            old->onMouseLeave();
            emit onTreeViewItemMouseLeave(old);
        }
        return;
    }
    // Something lying over the view, such as a popup, hides the rows from the cursor; the hover
    // then stays as it was.
    if (!m_input.isWithinView(QApplication::widgetAt(global)))
        return;
    CommonTreeViewItem *row = itemAt(mapFromGlobal(global));
    if (row == m_pHover)
        return;
    // A row that cannot be selected counts as no row: the old one is left and no new one is
    // announced.
    CommonTreeViewItem *hover = row && !row->m_bNotSelectable ? row : nullptr;
    const QPointer<CommonTreeView> self(this);
    // The leave handlers may delete the row about to be entered; hover is then null and its
    // callbacks are skipped.
    ItemGuard guard(this, hover);
    CommonTreeViewItem *old = m_pHover;
    m_pHover = hover;
    if (old) {
        old->onMouseLeave();
        emit onTreeViewItemMouseLeave(old);
        if (!self)
            return;
    }
    if (hover) {
        hover->onMouseHover();
        emit onTreeViewItemMouseHover(hover);
    }
}

// Finds the next or previous selectable row without entering collapsed branches. With nothing
// selected it begins at the first row: that row itself if it can be selected, otherwise the walk
// goes on from there. Null means an empty tree or no further row in that direction.
CommonTreeViewItem *CommonTreeView::walkSelectable(bool down) const
{
    CommonTreeViewItem *current = m_pSelected;
    if (!current) {
        current = m_pRoot->getFirstChild();
        if (!current || !current->m_bNotSelectable)
            return current;
    }
    while (current) {
        // An item without a parent is looked up among the root's children.
        CommonTreeViewItem *parent = current->getParent() ? current->getParent() : m_pRoot;
        current = down ? parent->getNextChild(current, true, true)
                       : parent->getPrevChild(current, true, true);
        if (current && !current->m_bNotSelectable)
            return current;
    }
    return nullptr;
}

bool CommonTreeView::handleKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const bool down = event->key() == Qt::Key_Down;
        CommonTreeViewItem *next = walkSelectable(down);
        if (next) {
            const QPointer<CommonTreeView> self(this);
            ItemGuard guard(this, next);
            setSelectedItem(next, true);
            // Aligned at the edge the walk moves towards: the bottom for Down, the top for Up. The
            // scroll is immediate, so that held keys do not queue up animations.
            if (self && next)
                scrollToItem(next, !down, true, false);
        }
        // Consumed even when there is no further row, so the key does not act elsewhere once the
        // end is reached.
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!m_pSelected)
            return false;
        if (event->key() == Qt::Key_Left && m_pSelected->isExpanded())
            m_pSelected->setExpanded(false, true);
        else if (event->key() == Qt::Key_Right && !m_pSelected->isExpanded())
            m_pSelected->setExpanded(true, true);
        // With a selection the key ends here whether or not anything changed; without one it is
        // passed on.
        return true;
    default:
        return false;
    }
}
