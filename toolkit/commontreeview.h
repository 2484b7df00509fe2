#pragma once

#include <QPointer>
#include <QVector>
#include <QWidget>

#include <utility>
#include <vector>

#include "toolkit/commontreeviewitem.h"
#include "toolkit/commontreeviewitemdelegate.h"
#include "toolkit/relayouttimer.h"
#include "toolkit/scrolltimer.h"
#include "toolkit/viewinput.h"

class CommonScrollBar;
class CommonTreeSortDelegate;
class CommonTreeViewItemSelect;
class QPropertyAnimation;

// The scrolling list and tree of the library. It owns an invisible root,
// lays the expanded rows out as one vertical list and gives row widgets only
// to the rows near the shown part (a third of a page above and below).
// Relayouts and sorts are coalesced on coarse timers.
class CommonTreeView : public QWidget, public CommonTreeViewItemDelegate
{
    Q_OBJECT

public:
    explicit CommonTreeView(QWidget *parent = nullptr);
    ~CommonTreeView() override;

    bool insertItem(CommonTreeViewItem *parent, CommonTreeViewItem *item,
        CommonTreeViewItem *anchor, bool before);
    void deleteItem(CommonTreeViewItem *item);
    void clear();
    void setItemExpanded(CommonTreeViewItem *item, bool expanded);
    int getItemCount() const;
    CommonTreeViewItem *getFirstChildItem(CommonTreeViewItem *parent) const;
    CommonTreeViewItem *getNextItem(CommonTreeViewItem *item, bool recursive, bool expandedOnly);
    CommonTreeViewItem *getSelectedItem() const { return m_pSelected; }
    void setSelectedItem(CommonTreeViewItem *item, bool notify);
    const QVector<CommonTreeViewItem *> &getVisibleItems() const { return m_vecVisible; }
    void scrollToItem(
        CommonTreeViewItem *item, bool alignTop, bool onlyIfNotVisible, bool animated);

    // CommonTreeViewItemDelegate
    QWidget *widget() override { return this; }
    bool isVertical() override { return true; }
    int getScrollPos() override { return m_nScrollPos; }
    // Every row is asked for its size again.
    void requestRelayout(bool immediately) override;
    void requestIncrementalRelayout(bool immediately) override;
    QRect getViewRect() override { return geometry(); }
    void onItemDeleting(CommonTreeViewItem *item) override;
    void onItemExpandChanged(CommonTreeViewItem *item, bool expanded) override;
    void requestSort(
        CommonTreeViewItem *parent, CommonTreeSortDelegate *sorter, bool immediately) override;
    void cancelSort(CommonTreeSortDelegate *sorter) override;

    CommonScrollBar *scrollBar() const { return m_pScrollBar; }
    int contentHeight() const { return m_nContentHeight; }
    bool isRelayoutTimerRunning() const { return m_relayoutTimer.isRunning(); }
    bool isBarCheckTimerRunning() const { return m_nBarCheckTimer != 0; }
    void setClock(ScrollTimer::Clock clock);

signals:
    void onTreeViewItemMouseHover(CommonTreeViewItem *itemHover);
    void onTreeViewItemMouseLeave(CommonTreeViewItem *itemLeave);
    void onTreeViewItemSelected(CommonTreeViewItem *itemSelected);
    void onTreeViewItemClicked(CommonTreeViewItem *itemClicked);
    void onTreeViewItemRClicked(CommonTreeViewItem *itemClicked);
    void onTreeViewItemDBClicked(CommonTreeViewItem *itemClicked);
    void onTreeViewItemUnSelected(CommonTreeViewItem *itemUnSelected);
    void onTreeViewItemExpand(CommonTreeViewItem *itemExpand, bool expand);
    void onTreeViewRelayouted();
    void onTreeViewSorted();
    void onTreeViewItemDeletingNotify(CommonTreeViewItem *item);
    void onTreeViewItemExpandChangeNotify(CommonTreeViewItem *item, bool expand);
    void onTreeViewSortCompleted(CommonTreeViewItem *parent);
    void onTreeViewScrollPosChanged(int scrollPos, int scrollRageMax);
    void onTreeViewScrollRangeChanged(
        int oldScrollPos, int oldScrollRangeMax, int scrollPos, int scrollRangeMax);
    void onTreeViewScrollWheelNagetived(bool nagetiveTop);
    void onTreeViewScrollWheelStopedByRangeLimit(bool arrivedTop);
    void onTreeViewScrollWheelStoped(int scrollPos);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void valueChanged(int value);
    void onScrollWheelNagetived(bool nagetiveTop);
    void onScrollWheelBegin();
    void onScrollWheelStoped(bool byRangeLimit, bool arrivedTop);

private:
    Q_DISABLE_COPY(CommonTreeView)

    class ItemGuard;
    friend class ItemGuard;

    qint64 now() const;
    CommonTreeViewItem *resolveParent(CommonTreeViewItem *item) const;
    // Lays out what is pending: every row after requestRelayout or a change
    // of width, else only the rows that changed.
    void relayout();
    void relayoutNow();
    void updateVisibleItems();
    // Hidden on purpose below its window: itself or a widget between it and
    // the window was hidden (a page behind another in a stack).
    bool isPutAway() const;
    void placeSelectionLayer();
    int scrollRangeMax() const;
    using FixedWidgets = QVector<QPair<QPointer<QWidget>, QRect>>;
    // Moves the shown rows and their pixels by delta, the other children
    // too, noted in fixed with their places; false when the view cannot (it
    // is not shown).
    bool shiftRows(int delta, FixedWidgets *fixed);
    // Puts the other children back where shiftRows found them; barPixels is
    // the bar's paintedRect before the shift.
    void putBackFixed(const FixedWidgets &fixed, int delta, const QRect &barPixels);
    // Moves the bar back to its place after a scroll carried it along, without
    // the repaint of everything under it that a move asks for.
    void placeBarQuietly(const QRect &geometry);
    void updateBarByCursor(bool animated);
    void updateBarAfterScroll();
    void showBar(bool animated);
    void hideBar(bool animated);
    void startTimerIfStopped(int &timer, int interval);
    void stopTimer(int &timer);
    void runPendingSorts();

    CommonTreeViewItem *itemAt(const QPoint &viewPos) const;
    void updateHover(const QPoint &global);
    void handlePress(QMouseEvent *event, bool doubleClick);
    void leftPress(const QPoint &viewPos);
    bool handleKey(QKeyEvent *event);
    CommonTreeViewItem *walkSelectable(bool down) const;

    CommonTreeViewItem *m_pRoot = nullptr;
    QVector<CommonTreeViewItem *> m_vecVisible;
    bool m_bInputFlag = false;
    ViewInput m_input {this};
    CommonTreeViewItem *m_pHover = nullptr;
    CommonTreeViewItem *m_pSelected = nullptr;
    CommonTreeViewItemSelect *m_pSelectLayer = nullptr;
    RelayoutTimer m_relayoutTimer {this};
    bool m_bFullRelayout = true;
    // The last visible-set update moved the rows with their pixels.
    bool m_bShifted = false;
    // Rows entered the visible set while the view was not shown and wait
    // for their widgets.
    bool m_bWidgetsPending = false;
    int m_nContentHeight = 0;
    int m_nScrollPos = 0;
    bool m_bBarRequired = false;
    qint64 m_nLastScroll = 0;
    int m_nBarCheckTimer = 0;
    CommonScrollBar *m_pScrollBar = nullptr;
    // In request order; a parent appears once and its last sorter wins.
    std::vector<std::pair<CommonTreeViewItem *, CommonTreeSortDelegate *>> m_vecPendingSorts;
    std::vector<std::pair<CommonTreeViewItem *, CommonTreeSortDelegate *>> m_vecRunningSorts;
    int m_nSortTimer = 0;
    QPointer<QPropertyAnimation> m_pScrollAnimation;
    // Items a running emission still needs; a deleted one is nulled here.
    QVector<CommonTreeViewItem **> m_vecGuards;
    ScrollTimer::Clock m_fnClock;
};

Q_DECLARE_METATYPE(CommonTreeViewItem *)
