/*
 * Lays caller-made widgets out in a row or column, shows those that overlap the viewport and
 * reports hover, selection and scrolling through signals. Changes to the list or the size go
 * through requestRelayout() to relayout(), which computes content rectangles and the bar's range.
 * Scrolling moves the bar's value; valueChanged() copies it to m_nScrollPos and places the widgets
 * again. Mouse events arrive through an event filter that is installed while the view is shown.
 * Signal receivers may delete item widgets, so an entry leaves the list before its deletion is
 * announced.
 */
#include "toolkit/commonscrollview.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTimerEvent>
#include <QTouchEvent>

#include <algorithm>

#include "toolkit/commonscrollbar.h"

namespace {

// How this view's scroll bar turns the wheel into scrolling (see
// CommonScrollBar::setScrollParams).
constexpr int kScrollDistanceScale = 200;
constexpr int kScrollSpeedLimit = 25;
constexpr int kScrollTailThreshold = 20;
constexpr int kScrollTailRepeat = 3;
constexpr int kScrollFlingDivisor = 2;
constexpr int kScrollTailDecay = 5;

// The longest stretch, in pixels, that an animated scroll travels; scrollToItem() jumps over the
// rest.
constexpr int kAnimationReach = 200;
enum CrossAlignment { AlignStart, AlignEnd, AlignCentre };
} // namespace

CommonScrollView::CommonScrollView(
    QWidget *parent, Qt::Orientation orientation, int animationDuration)
    : QWidget(parent)
    , m_eOrientation(orientation)
    , m_nCrossAlignment(orientation == Qt::Horizontal ? AlignCentre : AlignStart)
    , m_nAnimationDuration(animationDuration)
{
    m_pScrollBar = new CommonScrollBar(orientation, this);
    m_pScrollBar->hide();
    m_pScrollBar->setScrollParams(kScrollDistanceScale, kScrollSpeedLimit, kScrollTailThreshold,
        kScrollTailRepeat, kScrollFlingDivisor, kScrollTailDecay);
    connect(m_pScrollBar, &CommonScrollBar::onScrollWheelNagetived, this,
        &CommonScrollView::onScrollWheelNagetived);
    connect(m_pScrollBar, &CommonScrollBar::onScrollWheelBegin, this,
        &CommonScrollView::onScrollWheelBegin);
    connect(m_pScrollBar, &CommonScrollBar::onScrollWheelStoped, this,
        &CommonScrollView::onScrollWheelStoped);
    // Wheel, touch and animation all work on the bar, so this connection is what moves the
    // widgets.
    connect(m_pScrollBar, &QAbstractSlider::valueChanged, this, &CommonScrollView::valueChanged);
    setAttribute(Qt::WA_AcceptTouchEvents);
}

CommonScrollView::~CommonScrollView()
{
    // Set before clearItems(), whose closing requestRelayout() would otherwise start the timer of
    // a view that is going away.
    m_bDestroying = true;
    // The bar is a child and outlives this body, so its signals are cut before the items go.
    disconnect(m_pScrollBar, nullptr, this, nullptr);
    m_input.setFilterInstalled(false);
    if (m_pAnimation)
        m_pAnimation->stop();
    m_relayoutTimer.stop();
    clearItems(true);
}

// ---- items -----------------------------------------------------------------------

int CommonScrollView::indexOf(const QObject *widget) const
{
    // Compares addresses as QObject pointers and reads nothing from the widget, because
    // onItemDestroyed() asks with an object whose QWidget part is already gone.
    for (int i = 0; i < m_vecItems.size(); ++i) {
        if (static_cast<const QObject *>(m_vecItems.at(i).pWidget) == widget)
            return i;
    }
    return -1;
}

// The result is in content coordinates. It is a null QRect for a widget not in the list, and also
// for a new one until a relayout has run.
QRect CommonScrollView::itemRect(QWidget *widget) const
{
    const int index = indexOf(widget);
    return index < 0 ? QRect() : m_vecItems.at(index).rect;
}

// Null, an anchor handle or a widget already listed is refused with the widget left untouched.
// Otherwise the view becomes its parent, and it stays hidden until a relayout finds it in the
// shown part.
bool CommonScrollView::insertItem(
    QWidget *widget, int width, int height, QWidget *anchor, bool before)
{
    if (!widget || widget == kFirstHandle || widget == kLastHandle || indexOf(widget) >= 0)
        return false;
    widget->setParent(this);
    Item item;
    item.nWidth = width;
    item.nHeight = height;
    item.pWidget = widget;
    connect(widget, &QObject::destroyed, this, &CommonScrollView::onItemDestroyed);

    const int count = m_vecItems.size();
    int pos = count;
    // With three items, kFirstHandle gives position 0 before and 1 after, kLastHandle 2 before and
    // 3 after. In an empty list the anchor is ignored and the item goes to 0.
    if (anchor && count > 0) {
        if (anchor == kFirstHandle) {
            pos = before ? 0 : 1;
        } else if (anchor == kLastHandle) {
            pos = before ? count - 1 : count;
        } else {
            // An anchor that is not in the view appends.
            const int index = indexOf(anchor);
            if (index >= 0)
                pos = before ? index : index + 1;
        }
    }
    m_vecItems.insert(pos, item);
    widget->hide();
    requestRelayout(false);
    return true;
}

// Clears the pointers without a leave or unselect signal for the dropped item.
void CommonScrollView::forget(QWidget *widget)
{
    if (m_pHover == widget)
        m_pHover = nullptr;
    if (m_pSelected == widget)
        m_pSelected = nullptr;
}

// Without deleteWidget the widget just leaves the list: it is neither hidden nor given another
// parent here.
void CommonScrollView::removeItem(QWidget *widget, bool deleteWidget)
{
    const int index = indexOf(widget);
    if (index < 0)
        return;
    m_vecItems.remove(index);
    forget(widget);
    disconnect(widget, &QObject::destroyed, this, &CommonScrollView::onItemDestroyed);
    if (deleteWidget) {
        // The notice's receiver may delete the widget itself.
        const QPointer<QWidget> guard(widget);
        emit onScrollViewItemDeletingNotify(widget);
        if (guard) {
            guard->setParent(nullptr);
            // Deferred, so that a removal asked for by one of the widget's own handlers lets that
            // handler finish. clearItems() deletes at once instead.
            guard->deleteLater();
        }
    }
    requestRelayout(false);
}

void CommonScrollView::clearItems(bool deleteWidgets)
{
    if (m_vecItems.isEmpty())
        return;
    // Taken out and disconnected first: deleting a widget must not come back
    // through onItemDestroyed while the list is being walked.
    const QVector<Item> items = std::move(m_vecItems);
    m_vecItems.clear();
    for (const Item &item : items) {
        forget(item.pWidget);
        disconnect(item.pWidget, &QObject::destroyed, this, &CommonScrollView::onItemDestroyed);
    }
    if (deleteWidgets) {
        // A notice's receiver may delete its widget, or a later one, itself.
        QVector<QPointer<QWidget>> widgets;
        widgets.reserve(items.size());
        for (const Item &item : items)
            widgets.append(item.pWidget);
        for (const QPointer<QWidget> &widget : qAsConst(widgets)) {
            if (!widget)
                continue;
            emit onScrollViewItemDeletingNotify(widget);
            if (widget) {
                widget->setParent(nullptr);
                delete widget.data();
            }
        }
    }
    requestRelayout(false);
}

void CommonScrollView::onItemDestroyed(QObject *object)
{
    const int index = indexOf(object);
    if (index < 0)
        return;
    QWidget *widget = m_vecItems.at(index).pWidget;
    m_vecItems.remove(index);
    forget(widget);
    requestRelayout(false);
}

// ---- layout ------------------------------------------------------------------------

int CommonScrollView::viewLength() const
{
    return m_eOrientation == Qt::Horizontal ? width() : height();
}

int CommonScrollView::rangeMax() const
{
    // Content of 200 in a view of 300 gives 0 rather than -100, so the bar's range cannot be
    // inverted.
    return std::max(m_nContentLength - viewLength(), 0);
}

// Deferred requests are gathered by m_relayoutTimer, so a run of insertions need not lay out once
// for each. An immediate request runs the whole relayout, signals included, before it returns.
void CommonScrollView::requestRelayout(bool immediately)
{
    if (m_bDestroying)
        return;
    if (immediately) {
        m_relayoutTimer.stop();
        relayout();
    } else {
        m_relayoutTimer.request();
    }
}

void CommonScrollView::relayout()
{
    if (!m_pScrollBar)
        return;
    m_relayoutTimer.clearPending();
    const bool horizontal = m_eOrientation == Qt::Horizontal;
    const int length = viewLength();
    const int cross = horizontal ? height() : width();
    const int oldLength = m_nContentLength;
    const int oldPos = m_nScrollPos;
    const int oldMax = m_pScrollBar->maximum();

    int along = 0;
    // Three items of length -1 in a view 300 long span 0..300, 301..601 and 602..902. The content
    // is then 903 long and the range ends at 603.
    for (Item &item : m_vecItems) {
        const int size = (horizontal ? item.nWidth : item.nHeight);
        const int extent = size == -1 ? length : size;
        const int requested = horizontal ? item.nHeight : item.nWidth;
        const int thickness = requested == -1 ? cross : requested;
        int start = 0;
        if (requested != -1 && m_nCrossAlignment == AlignCentre)
            start = (cross - thickness) / 2;
        else if (requested != -1 && m_nCrossAlignment == AlignEnd)
            start = cross - thickness;
        // The far edge is start + extent, not start + extent - 1: each item
        // takes one pixel more than it asked for, which the pager relies on.
        const QPoint from = horizontal ? QPoint(along, start) : QPoint(start, along);
        const QPoint to = horizontal ? QPoint(along + extent, start + thickness)
                                     : QPoint(start + thickness, along + extent);
        item.rect = QRect(from, to);
        along += horizontal ? item.rect.width() : item.rect.height();
    }
    m_nContentLength = along;
    hideBar();

    const int newMax = rangeMax();
    const bool touchScrolling = m_pScrollBar->isTouchScrolling();
    // Set before setRange(): when the bar clamps its value to the new range, valueChanged() finds
    // the position already in place and returns.
    if (!touchScrolling)
        m_nScrollPos = std::clamp(oldPos, 0, newMax);
    m_pScrollBar->setPageStep(length);
    m_pScrollBar->setRange(0, newMax);
    if (touchScrolling) {
        // A touch that has dragged past the end keeps its overshoot: at 430 with an old maximum of
        // 400, a new maximum of 600 gives 630. Other positions stay as they were. This comes after
        // setRange(), whose clamping may have changed m_nScrollPos through valueChanged().
        m_nScrollPos = oldPos > oldMax ? newMax + (oldPos - oldMax) : oldPos;
    } else {
        m_pScrollBar->setValue(m_nScrollPos);
    }

    updateVisibility();
    if (m_nContentLength != oldLength) {
        const bool fits = m_nContentLength <= length;
        // The old limit is not floored: former content of 200 in a view of 300 is reported as
        // -100. Content that now fits is reported as position 0 and limit 0.
        emit onScrollViewScrollRangeChanged(oldPos, oldLength - length, fits ? 0 : m_nScrollPos,
            fits ? 0 : m_nContentLength - length);
    }
    emit onScrollViewRelayouted();
}

void CommonScrollView::updateVisibility()
{
    // The far edge must lie strictly beyond the scroll position. With pages at 0..300, 301..601
    // and 602..902 and a position of 301, the first fails 300 > 301 and the third fails 602 < 601,
    // so a resting pager shows exactly one page.
    const bool horizontal = m_eOrientation == Qt::Horizontal;
    for (const Item &item : qAsConst(m_vecItems)) {
        QWidget *widget = item.pWidget;
        const QRect &r = item.rect;
        const bool shown = horizontal
            ? (r.left() < width() + m_nScrollPos && r.right() > m_nScrollPos && r.top() < height()
                && r.bottom() > 0)
            : (r.top() < height() + m_nScrollPos && r.bottom() > m_nScrollPos && r.left() < width()
                && r.right() > 0);
        if (shown) {
            // Fixing the size first keeps the widget's former minimum and maximum from bending the
            // geometry set next.
            widget->setFixedSize(r.size());
            widget->setGeometry(
                r.translated(horizontal ? -m_nScrollPos : 0, horizontal ? 0 : -m_nScrollPos));
            // The signals mark a change of state; a widget that was shown before is moved
            // silently.
            if (widget->isHidden()) {
                widget->show();
                emit onScrollViewItemVisible(widget);
            }
        } else if (!widget->isHidden()) {
            widget->hide();
            emit onScrollViewItemInvisible(widget);
        }
    }
}

// ---- scrolling -----------------------------------------------------------------------

void CommonScrollView::valueChanged(int value)
{
    if (value == m_nScrollPos)
        return;
    m_nScrollPos = value;
    // Updates are held so that all moved, shown and hidden widgets reach the screen in one
    // repaint.
    setUpdatesEnabled(false);
    updateVisibility();
    // The items slide under a cursor that may be standing still, so the hover is looked up again.
    updateHover(QCursor::pos());
    if (m_nContentLength > viewLength() && m_bNotify)
        emit onScrollViewScrollPosChanged(m_nScrollPos, m_nContentLength - viewLength());
    setUpdatesEnabled(true);
    hideBar();
}

void CommonScrollView::scrollToItem(QWidget *widget, bool alignStart, bool animated, bool notify)
{
    if (!widget || !m_pScrollBar || indexOf(widget) < 0)
        return;
    // The target comes from rects that a pending relayout may still change.
    if (m_relayoutTimer.isPending() || m_relayoutTimer.isRunning())
        requestRelayout(true);
    if (m_nContentLength <= viewLength())
        return;
    const QRect rect = itemRect(widget);
    const bool horizontal = m_eOrientation == Qt::Horizontal;
    // For an item as long as the view both alignments agree: a page at 301..601 with a page step
    // of 300 gives 301 by its start and 601 - 300 = 301 by its end.
    int target = alignStart
        ? (horizontal ? rect.left() : rect.top())
        : (horizontal ? rect.right() : rect.bottom()) - m_pScrollBar->pageStep();
    target = std::clamp(target, 0, m_pScrollBar->maximum());

    // An animation stopped midway does not emit finished(), so its closing lambda reports no stop
    // and leaves m_bNotify to this call.
    if (m_pAnimation)
        m_pAnimation->stop();
    m_bNotify = notify;
    if (!animated) {
        m_pScrollBar->setValue(target);
        m_bNotify = true;
        return;
    }
    // Going from 0 to 1505, the bar jumps to 1305 and glides the last 200 pixels; from 1400 it
    // starts where it is.
    const int start
        = std::clamp(m_pScrollBar->value(), target - kAnimationReach, target + kAnimationReach);
    auto *animation = new QPropertyAnimation(m_pScrollBar, "value", this);
    animation->setDuration(m_nAnimationDuration);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(start);
    animation->setEndValue(target);
    connect(animation, &QAbstractAnimation::finished, this, [this, target] {
        if (m_nScrollPos != target)
            m_pScrollBar->setValue(target);
        // The end is reported through the same slot as a wheel scroll, as a range limit at either
        // end of the content. Position signals are allowed again after that.
        const int pos = m_nScrollPos;
        onScrollWheelStoped(pos == 0 || pos + viewLength() == m_nContentLength, pos == 0);
        m_bNotify = true;
    });
    m_pAnimation = animation;
    emit onScrollViewScrollWheelBegin();
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CommonScrollView::onScrollWheelNagetived(bool nagetiveTop)
{
    emit onScrollViewScrollWheelNagetived(nagetiveTop);
}

void CommonScrollView::onScrollWheelBegin()
{
    emit onScrollViewScrollWheelBegin();
}

void CommonScrollView::onScrollWheelStoped(bool byRangeLimit, bool arrivedTop)
{
    emit onScrollViewScrollWheelStoped(m_nScrollPos);
    if (byRangeLimit)
        emit onScrollViewScrollWheelStopedByRangeLimit(arrivedTop);
}

void CommonScrollView::hideBar()
{
    // The pager never shows its bar; it only scrolls through it.
    m_pScrollBar->setFadeVisible(false, false);
}

// ---- events ----------------------------------------------------------------------------

void CommonScrollView::timerEvent(QTimerEvent *event)
{
    bool relayoutDue = false;
    // onTimer() tells whether the timer is the relayout's own, and separately whether a relayout
    // is due. Other timers go to the base class.
    if (!m_relayoutTimer.onTimer(event->timerId(), &relayoutDue))
        QWidget::timerEvent(event);
    else if (relayoutDue)
        relayout();
}

void CommonScrollView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    hideBar();
    // The range follows the new size at once, still from the old content length; the items get
    // their new places in the deferred relayout.
    m_pScrollBar->setPageStep(viewLength());
    m_pScrollBar->setRange(0, rangeMax());
    requestRelayout(false);
}

void CommonScrollView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_input.setFilterInstalled(true);
}

void CommonScrollView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_input.setFilterInstalled(false);
}

bool CommonScrollView::event(QEvent *event)
{
    if (!ViewInput::isTouchEvent(event))
        return QWidget::event(event);
    // Switching the wheel off also refuses touch, without asking the base class.
    if (!m_bWheelEnabled)
        return false;
    if (m_input.offerTouch(m_pScrollBar, static_cast<QTouchEvent *>(event), now()))
        return true;
    return QWidget::event(event);
}

int CommonScrollView::itemAt(const QPoint &viewPos) const
{
    const bool horizontal = m_eOrientation == Qt::Horizontal;
    for (int i = 0; i < m_vecItems.size(); ++i) {
        const QRect rect = m_vecItems.at(i).rect.translated(
            horizontal ? -m_nScrollPos : 0, horizontal ? 0 : -m_nScrollPos);
        if (rect.contains(viewPos))
            return i;
    }
    return -1;
}

void CommonScrollView::updateHover(const QPoint &global)
{
    const QPoint pos = mapFromGlobal(global);
    if (!rect().contains(pos)) {
        if (QWidget *old = m_pHover) {
            m_pHover = nullptr;
            emit onScrollViewItemMouseLeave(old);
        }
        return;
    }
    const int index = itemAt(pos);
    // Over a spot without an item the last one stays hovered; reaching another item or leaving the
    // view ends it.
    if (index < 0 || m_vecItems.at(index).pWidget == m_pHover)
        return;
    QWidget *old = m_pHover;
    m_pHover = m_vecItems.at(index).pWidget;
    if (old)
        emit onScrollViewItemMouseLeave(old);
    emit onScrollViewItemMouseHover(m_pHover);
}

bool CommonScrollView::eventFilter(QObject *watched, QEvent *event)
{
    if (!isVisible())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        updateHover(static_cast<QMouseEvent *>(event)->globalPos());
        hideBar();
        return false;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A press selects only when it is a left press delivered to the view itself.
        if (watched != this || mouse->button() != Qt::LeftButton || !m_input.acceptsPress(now()))
            return false;
        const QWidget *under = nullptr;
        if (!m_input.isCursorInside(mouse->globalPos(), &under) || m_input.isOnControl(under))
            return false;
        const int index = itemAt(mapFromGlobal(mouse->globalPos()));
        // Pressing the selected item again neither unselects it nor emits a signal.
        if (index < 0 || m_vecItems.at(index).pWidget == m_pSelected)
            return false;
        QWidget *old = m_pSelected;
        m_pSelected = m_vecItems.at(index).pWidget;
        if (old)
            emit onScrollViewItemUnSelected(old);
        emit onScrollViewItemSelected(m_pSelected);
        return false;
    }
    case QEvent::Wheel:
        // The answer of takeWheel() decides whether the wheel event ends here.
        return m_bWheelEnabled
            && m_input.takeWheel(watched, static_cast<QWheelEvent *>(event), m_pScrollBar);
    default:
        return false;
    }
}
