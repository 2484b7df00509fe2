/*
 * Declares a scrolling strip whose callers hand in widgets and hear through signals which of them
 * appear, disappear, are hovered or are selected. Each item keeps its requested size and, after a
 * relayout, a rectangle in content coordinates; its place in the view follows by subtracting the
 * scroll position. Inserting and removing just ask for a relayout, while scrolling reuses the
 * rectangles as they are. Widgets become children of the view on insertion, and those still listed
 * are deleted with it.
 */
#pragma once

#include <QPointer>
#include <QVector>
#include <QWidget>

#include <cstdint>

#include "toolkit/commonscrollviewdelegate.h"
#include "toolkit/relayouttimer.h"
#include "toolkit/scrolltimer.h"
#include "toolkit/viewinput.h"

class CommonScrollBar;
class QPropertyAnimation;

// A strip of caller-made widgets laid out one after another along one
// orientation and scrolled through a CommonScrollBar that is never shown.
// Unlike the tree view it keeps every widget alive and only shows the ones in
// the shown part. The conversation page uses a horizontal one as a pager.
class CommonScrollView : public QWidget, public CommonScrollViewDelegate
{
    Q_OBJECT

public:
    // Anchor values for insertItem; never dereferenced.
    static inline QWidget *const kFirstHandle = reinterpret_cast<QWidget *>(std::intptr_t(-2));
    static inline QWidget *const kLastHandle = reinterpret_cast<QWidget *>(std::intptr_t(-3));

    CommonScrollView(QWidget *parent, Qt::Orientation orientation, int animationDuration);
    ~CommonScrollView() override;

    // A width or height of -1 takes the view's.
    bool insertItem(QWidget *widget, int width, int height, QWidget *anchor, bool before);
    void removeItem(QWidget *widget, bool deleteWidget);
    void clearItems(bool deleteWidgets);
    void requestRelayout(bool immediately) override;
    // With notify false, onScrollViewScrollPosChanged is held back for this scroll; the item
    // signals still go out.
    void scrollToItem(QWidget *widget, bool alignStart, bool animated, bool notify);
    // Governs touch scrolling as well as the wheel.
    void setScrollWheelEnabled(bool enabled) { m_bWheelEnabled = enabled; }

    int getScrollPos() const { return m_nScrollPos; }
    int contentLength() const { return m_nContentLength; }
    QRect itemRect(QWidget *widget) const;
    int itemCount() const { return m_vecItems.size(); }
    CommonScrollBar *scrollBar() const { return m_pScrollBar; }

signals:
    void onScrollViewItemMouseHover(QWidget *itemHover);
    void onScrollViewItemMouseLeave(QWidget *itemLeave);
    void onScrollViewItemSelected(QWidget *itemSelected);
    void onScrollViewItemUnSelected(QWidget *itemUnSelected);
    void onScrollViewItemVisible(QWidget *item);
    void onScrollViewItemInvisible(QWidget *item);
    void onScrollViewRelayouted();
    void onScrollViewSorted();
    void onScrollViewItemDeletingNotify(QWidget *item);
    void onScrollViewScrollPosChanged(int scrollPos, int scrollRageMax);
    void onScrollViewScrollRangeChanged(
        int oldScrollPos, int oldScrollRangeMax, int scrollPos, int scrollRangeMax);
    void onScrollViewScrollWheelNagetived(bool nagetiveTop);
    void onScrollViewScrollWheelStopedByRangeLimit(bool arrivedTop);
    void onScrollViewScrollWheelBegin();
    void onScrollViewScrollWheelStoped(int scrollPos);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    // Named apart from QObject::destroyed so that signal stays reachable.
    void onItemDestroyed(QObject *object);
    void valueChanged(int value);
    void onScrollWheelNagetived(bool nagetiveTop);
    void onScrollWheelBegin();
    void onScrollWheelStoped(bool byRangeLimit, bool arrivedTop);

private:
    Q_DISABLE_COPY(CommonScrollView)

    struct Item
    {
        int nWidth = -1;
        int nHeight = -1;
        // In content coordinates, null until a relayout has run, and not changed by scrolling.
        QRect rect;
        QWidget *pWidget = nullptr;
    };

    int indexOf(const QObject *widget) const;
    void forget(QWidget *widget);
    void relayout();
    void updateVisibility();
    void updateHover(const QPoint &global);
    void hideBar();
    int viewLength() const;
    int rangeMax() const;
    int itemAt(const QPoint &viewPos) const;
    qint64 now() const { return ScrollTimer::monotonicNow(); }

    QVector<Item> m_vecItems;
    Qt::Orientation m_eOrientation;
    // Applies across the orientation, to items that ask for a thickness of their own; an item with
    // -1 fills the view.
    int m_nCrossAlignment;
    // Hover and selection are plain pointers to listed widgets; forget() clears them when an item
    // leaves the list.
    QWidget *m_pHover = nullptr;
    QWidget *m_pSelected = nullptr;
    RelayoutTimer m_relayoutTimer {this};
    // The sum of the item lengths along the orientation, including the one extra pixel of each.
    int m_nContentLength = 0;
    // Follows the bar's value, but may lie beyond its maximum while a touch drags past the end.
    int m_nScrollPos = 0;
    CommonScrollBar *m_pScrollBar = nullptr;
    bool m_bNotify = true;
    bool m_bWheelEnabled = true;
    ViewInput m_input {this};
    int m_nAnimationDuration;
    bool m_bDestroying = false;
    // The running animation deletes itself when it stops, which empties this pointer.
    QPointer<QPropertyAnimation> m_pAnimation;
};
