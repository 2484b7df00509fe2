/*
 * Drives a CommonTreeView with synthetic mouse, touch, key and wheel events and checks layout,
 * selection, sorting, scrolling, row widgets and painted pixels. Each test builds a Rig, which
 * holds the view, a clock the test can move and a text log of row signals. Rows are added without
 * a layout, so a test calls requestRelayout(true) before it reads a rectangle, unless the deferred
 * path is what it checks. The pixel tests flush pending updates and compare what the window shows
 * with a fresh paint from grab(). The counters of TestItem outlive a test, so they are reset or
 * compared with a value read beforehand.
 */
#include <QtTest>

#include <QPropertyAnimation>
#include <QScreen>
#include <QStackedWidget>

#include "toolkit/commonscrollbar.h"
#include "toolkit/commontreeview.h"
#include "toolkit/commontreeviewitemselect.h"
#include "treefixture.h"

namespace {

// The cast is unchecked, so the rows passed in must be TestItem objects. Null becomes "-", which
// the tests use to mean that no row is selected.
QString nameOf(CommonTreeViewItem *item)
{
    return item ? static_cast<TestItem *>(item)->m_strName : QStringLiteral("-");
}

// A shown, active 300 x 300 view with a log of its row signals.
struct Rig
{
    // Declared before the view: the view's destructor still reports deletions.
    QStringList log;
    // The view reads this through setClock(), so a test moves time forward by adding to it, with
    // no real waiting.
    qint64 now = 100000;
    CommonTreeView view;

    Rig()
    {
        view.setClock([this] { return now; });
        view.resize(300, 300);
        // Makes one slot per signal that differs in its tag alone, so a press can be checked as
        // one string: "U:E,S:A,C:A" means E unselected, A selected, A clicked, in that order. The
        // tag is kept as a pointer, so it has to be a string literal.
        const auto record = [this](const char *tag) {
            return [this, tag](CommonTreeViewItem *item) {
                log << QStringLiteral("%1:%2").arg(QLatin1String(tag), nameOf(item));
            };
        };
        QObject::connect(&view, &CommonTreeView::onTreeViewItemSelected, record("S"));
        QObject::connect(&view, &CommonTreeView::onTreeViewItemUnSelected, record("U"));
        QObject::connect(&view, &CommonTreeView::onTreeViewItemClicked, record("C"));
        QObject::connect(&view, &CommonTreeView::onTreeViewItemRClicked, record("R"));
        QObject::connect(&view, &CommonTreeView::onTreeViewItemDBClicked, record("D"));
        QObject::connect(&view, &CommonTreeView::onTreeViewItemDeletingNotify, record("X"));
        QObject::connect(&view, &CommonTreeView::onTreeViewItemExpandChangeNotify,
            [this](CommonTreeViewItem *item, bool expanded) {
                // The flag prints as 0 or 1, so "E:H1:0" is row H1 being collapsed.
                log << QStringLiteral("E:%1:%2").arg(nameOf(item)).arg(expanded);
            });
    }
    // Returns false when the window does not become active in time, so callers wrap it in QVERIFY.
    bool showActive()
    {
        view.show();
        QApplication::setActiveWindow(&view);
        return QTest::qWaitForWindowActive(&view);
    }
    // Appends a row under parent, or at the top level when parent is null. The row has no
    // rectangle until the next relayout.
    TestItem *add(const QString &name, int height = 30, CommonTreeViewItem *parent = nullptr)
    {
        auto *item = new TestItem(name, height);
        view.insertItem(parent ? parent : CommonTreeViewItem::kRootHandle, item,
            CommonTreeViewItem::kLastHandle, false);
        return item;
    }
    // Names the rows "0", "1" and so on and lays them out once at the end. With the default
    // height, ten rows fill the 300 pixel view exactly.
    void fill(int rows, int height = 30)
    {
        for (int i = 0; i < rows; ++i)
            add(QString::number(i), height);
        view.requestRelayout(true);
    }
    // Events sent straight to a widget skip the search for the child under the cursor, so this
    // does that search. A point on no child, or outside the view, gives the view itself.
    QWidget *targetAt(const QPoint &pos)
    {
        QWidget *child = view.childAt(pos);
        return child ? child : &view;
    }
    void press(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QPointer<QWidget> target = targetAt(pos);
        QTest::mousePress(target, button, {}, target->mapFrom(&view, pos));
        // A handler of the press may have deleted the row and its widget.
        if (!target || !view.isAncestorOf(target))
            target = &view;
        // mapFrom() needs the view to be an ancestor of the target, so a target taken out of the
        // view is replaced just like a deleted one.
        QTest::mouseRelease(target, button, {}, target->mapFrom(&view, pos));
    }
    // Sends the double click event alone, without the press and release that come with a real one,
    // so the log holds what the double click itself causes.
    void doubleClick(const QPoint &pos)
    {
        QWidget *target = targetAt(pos);
        const QPoint local = target->mapFrom(&view, pos);
        QMouseEvent event(QEvent::MouseButtonDblClick, local, target->mapToGlobal(local),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Puts the cursor at pos in the view and lets the view hear the move.
    void moveCursor(const QPoint &pos)
    {
        QCursor::setPos(view.mapToGlobal(pos));
        QMouseEvent move(QEvent::MouseMove, pos, view.mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
    }
    // Valid after a relayout; the point is in the view's coordinates and changes with the scroll
    // position.
    QPoint rowCentre(CommonTreeViewItem *item) const { return item->getItemRectInView().center(); }
};

// A row that fills its widget with a colour of its own, to tell rows apart
// in pixels.
class ColourRow : public TestItem
{
public:
    using TestItem::TestItem;
    // The key picks the hue, so neighbouring rows differ: key 1 gives 47, key 2 gives 94 and key 8
    // gives 376 % 360 = 16. Keys must not be negative, since the hue would be too. The colour is
    // set once here and does not follow a later change of the key.
    QWidget *createItemWidget() override
    {
        auto *widget = new QWidget(getViewWidget());
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QColor::fromHsv((m_nKey * 47) % 360, 160, 240));
        widget->setPalette(palette);
        return widget;
    }
    // The widget goes away with its use by this row. Handing it to another row would carry the
    // wrong colour along.
    void releaseItemWidget(QWidget *widget) override { delete widget; }
    // The empty hooks keep TestItem's own handling from running on these plain widgets.
    void onAttached() override { }
    void onDetached() override { }
};

// What the window shows equals what a full paint of the view gives, once the
// pending updates are painted.
bool shownIsAFullPaint(CommonTreeView &view)
{
    // Delivers the queued update at once, so the window is up to date before it is read.
    QCoreApplication::sendPostedEvents(&view, QEvent::UpdateRequest);
    // The window is read before grab() is called, because grab() paints the view and its children
    // again. Both images are converted to one format so that equality compares colours and not
    // pixel layouts.
    const QImage shown
        = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage painted = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return shown.size() == painted.size() && shown == painted;
}

// Counts the paints of the view's children.
class ChildPaints : public QObject
{
public:
    explicit ChildPaints(QWidget *view)
        : m_pView(view)
    {
        // A filter on the application sees the events of all widgets, including row widgets
        // created after this object.
        qApp->installEventFilter(this);
    }
    ~ChildPaints() override { qApp->removeEventFilter(this); }
    QHash<QWidget *, QRegion> painted;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Regions are in the child's own coordinates and add up over several paints. Deeper
        // descendants are left out, as their parent is not the view.
        if (event->type() == QEvent::Paint && widget && widget->parentWidget() == m_pView)
            painted[widget] += static_cast<QPaintEvent *>(event)->region();
        // Returning false lets the event go on to the widget; true would stop the paint.
        return false;
    }

private:
    QWidget *m_pView;
};

// One device is registered on first use and shared by all touch tests, so a test has to release
// its touch points before it ends.
QTouchDevice *touchScreen()
{
    static QTouchDevice *s_device = QTest::createTouchDevice(QTouchDevice::TouchScreen);
    return s_device;
}

} // namespace

class tst_CommonTreeView : public QObject
{
    Q_OBJECT

private slots:
    void deferredRelayoutsMerge();
    void relayoutLowersPositionAndReportsRange();
    void contentFittingHidesBar();
    void relayoutClampsOverscrolledPosition();
    void pressRules_data();
    void pressRules();
    void deletingSelectedRowUnselectsSilently();
    void keysWalkSelectableRows();
    void pressDuringTouchIsIgnored();
    void tapSelectsRow_data();
    void tapSelectsRow();
    void scrollToItemPlacesPendingRowsFirst();
    void animatedScrollStartsNearAndEnds();
    void sortsMergeAndLastSorterWins();
    void cancelledSortDoesNotRun();
    void deletionFromSignalHandlers_data();
    void deletionFromSignalHandlers();
    void scrollingKeepsWidgetCountConstant();
    void wheelGoesToTheBar();
    void hoverFollowsSelectableRows();
    void barShowsWhileCursorStrictlyInside_data();
    void barShowsWhileCursorStrictlyInside();
    void selectionLayerPaintsUnderSelectedRow();
    void hidingStopsTheBarCheck();
    void oneRowsSortAsksNoOtherRow();
    void oneRowsNewSizeMovesTheRowsBelow();
    void scrolledPixelsMatchAFullPaint();
    void scrollStepPaintsTheStripAndTheHandleAlone();
    void barPixelsAfterScrollsMatchAFullPaint_data();
    void barPixelsAfterScrollsMatchAFullPaint();
    void viewBehindAnotherPageMakesRowWidgetsWhenShown();

    // QtTest runs this after each test function and each data row. The test's local Rig is gone by
    // then, so the counter also covers what happened while the view was being destroyed.
    void cleanup() { QCOMPARE(deadCalls(), 0); }
};

void tst_CommonTreeView::deferredRelayoutsMerge()
{
    Rig rig;
    QSignalSpy relayouted(&rig.view, &CommonTreeView::onTreeViewRelayouted);
    for (int i = 0; i < 10; ++i)
        rig.view.requestRelayout(false);
    QCOMPARE(relayouted.count(), 0);
    QTRY_COMPARE(relayouted.count(), 1);
    // Waits until the timer has stopped, which gives a second relayout the chance to run before
    // the count is checked again.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.view.isRelayoutTimerRunning(), 3000);
    QCOMPARE(relayouted.count(), 1);
}

void tst_CommonTreeView::relayoutLowersPositionAndReportsRange()
{
    Rig rig;
    QVector<TestItem *> rows;
    for (int i = 0; i < 10; ++i)
        rows << rig.add(QString::number(i), 100);
    rig.view.requestRelayout(true);
    // Ten rows of 100 make 1000 pixels, so 1000 - 300 = 700 is the furthest position.
    rig.view.scrollBar()->setValue(700);
    QCOMPARE(rig.view.getScrollPos(), 700);

    QSignalSpy range(&rig.view, &CommonTreeView::onTreeViewScrollRangeChanged);
    // Without two of its rows the content is 800 high and the furthest position 500, so the view
    // has to come back from 700. The signal carries old and new position and range; they are equal
    // in pairs here because the view stands at the end both times.
    rows.at(0)->m_nHeight = rows.at(1)->m_nHeight = 0;
    rig.view.requestRelayout(true);
    QCOMPARE(range.count(), 1);
    QCOMPARE(range.first(), QList<QVariant>({700, 700, 500, 500}));
    QCOMPARE(rig.view.getScrollPos(), 500);
    QCOMPARE(rig.view.scrollBar()->maximum(), 500);
    QCOMPARE(rig.view.scrollBar()->pageStep(), 300);
}

void tst_CommonTreeView::contentFittingHidesBar()
{
    Rig rig;
    QVERIFY(rig.showActive());
    rig.fill(20);
    // The bar shows while the cursor is inside the view, so the cursor has to be there before the
    // scroll.
    QCursor::setPos(rig.view.mapToGlobal(QPoint(150, 150)));
    rig.view.scrollBar()->setValue(100);
    QVERIFY(!rig.view.scrollBar()->isHidden());

    rig.view.clear();
    rig.fill(10); // exactly the view's height
    // Content that fits exactly counts as nothing to scroll: the position left at 100 returns to 0
    // and the bar goes, although the cursor is still inside.
    QCOMPARE(rig.view.contentHeight(), 300);
    QCOMPARE(rig.view.getScrollPos(), 0);
    QVERIFY(rig.view.scrollBar()->isHidden());
}

void tst_CommonTreeView::relayoutClampsOverscrolledPosition()
{
    Rig rig;
    rig.fill(20);
    // The bar shows a pull past the top through values below 0.
    emit rig.view.scrollBar()->valueChanged(-40);
    // The signal is emitted by hand, so the view takes over a position below 0 without the bar's
    // setValue() being involved.
    QCOMPARE(rig.view.getScrollPos(), -40);
    rig.view.requestRelayout(true);
    QCOMPARE(rig.view.getScrollPos(), 0);
    QCOMPARE(rig.view.getVisibleItems().first(),
        rig.view.getFirstChildItem(CommonTreeViewItem::kRootHandle));
    QCOMPARE(rig.view.getVisibleItems().first()->getItemRectInView().top(), 0);
}

// The expected column is the log joined with commas and the selected column is the row selected
// afterwards. E starts out selected and expanded with child E1, N is not selectable, and A does
// not expand on a click. An empty row name stands for a point below the rows.
void tst_CommonTreeView::pressRules_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("selected");

    QTest::addRow("left on a row not selectable") << "N"
                                                  << "left"
                                                  << ""
                                                  << "E";
    QTest::addRow("right on a row not selectable") << "N"
                                                   << "right"
                                                   << "R:N"
                                                   << "E";
    QTest::addRow("left on the selected expand-on-click row") << "E"
                                                              << "left"
                                                              << "E:E:0,C:E"
                                                              << "E";
    QTest::addRow("left on another row") << "A"
                                         << "left"
                                         << "U:E,S:A,C:A"
                                         << "A";
    QTest::addRow("right keeps the selection") << "A"
                                               << "right"
                                               << "R:A"
                                               << "E";
    QTest::addRow("double click keeps the selection") << "A"
                                                      << "double"
                                                      << "D:A"
                                                      << "E";
    QTest::addRow("below the last row") << ""
                                        << "left"
                                        << ""
                                        << "E";
}

void tst_CommonTreeView::pressRules()
{
    QFETCH(QString, row);
    QFETCH(QString, action);
    QFETCH(QString, expected);
    QFETCH(QString, selected);

    Rig rig;
    QVERIFY(rig.showActive());
    TestItem *e = rig.add(QStringLiteral("E"));
    rig.add(QStringLiteral("E1"), 30, e);
    TestItem *n = rig.add(QStringLiteral("N"));
    n->m_bNotSelectable = true;
    TestItem *a = rig.add(QStringLiteral("A"));
    a->m_bExpandOnClick = false;
    rig.view.requestRelayout(true);
    rig.view.setSelectedItem(e, false);
    // Drops what the setup logged, so that the comparison sees the signals of the action alone.
    rig.log.clear();

    const QHash<QString, TestItem *> rows {{"E", e}, {"N", n}, {"A", a}};
    // Four rows of 30 pixels end at 120, so y = 250 lies on the empty area.
    const QPoint pos = row.isEmpty() ? QPoint(150, 250) : rig.rowCentre(rows.value(row));
    if (action == QLatin1String("double"))
        rig.doubleClick(pos);
    else
        rig.press(pos, action == QLatin1String("right") ? Qt::RightButton : Qt::LeftButton);

    QCOMPARE(rig.log.join(QLatin1Char(',')), expected);
    QCOMPARE(nameOf(rig.view.getSelectedItem()), selected);
}

void tst_CommonTreeView::deletingSelectedRowUnselectsSilently()
{
    Rig rig;
    rig.fill(5);
    CommonTreeViewItem *row = rig.view.getFirstChildItem(CommonTreeViewItem::kRootHandle);
    rig.view.setSelectedItem(row, true);
    QCOMPARE(rig.log, QStringList({"S:0"}));
    rig.view.deleteItem(row);
    // The deletion is reported with X:0 but no U:0 comes before it, so an owner that tracks the
    // selection by signals has to handle the deletion notice too.
    QCOMPARE(rig.log, QStringList({"S:0", "X:0"}));
    QCOMPARE(rig.view.getSelectedItem(), nullptr);
    rig.view.requestRelayout(true);
    // The pointer is compared by value and not followed, because the row is already deleted.
    QVERIFY(!rig.view.getVisibleItems().contains(row));
}

void tst_CommonTreeView::keysWalkSelectableRows()
{
    Rig rig;
    QVERIFY(rig.showActive());
    TestItem *h1 = rig.add(QStringLiteral("H1"));
    h1->m_bNotSelectable = true;
    rig.add(QStringLiteral("a"), 30, h1);
    TestItem *b = rig.add(QStringLiteral("b"), 30, h1);
    TestItem *h2 = rig.add(QStringLiteral("H2"));
    h2->m_bNotSelectable = true;
    TestItem *c = rig.add(QStringLiteral("c"), 30, h2);
    rig.view.requestRelayout(true);

    // Keys count only after a press inside the view.
    QTest::keyClick(&rig.view, Qt::Key_Down);
    QCOMPARE(rig.view.getSelectedItem(), nullptr);
    // The five rows end at 150, so this press lands on no row: it lets keys count without
    // selecting anything.
    rig.press(QPoint(150, 250));

    // Down goes from b straight to c, past the header H2 between them. At either end the key
    // leaves the selection where it is, so c and a appear twice.
    const QList<QPair<Qt::Key, QString>> steps {
        {Qt::Key_Down, "a"},
        {Qt::Key_Down, "b"},
        {Qt::Key_Down, "c"},
        {Qt::Key_Down, "c"},
        {Qt::Key_Up, "b"},
        {Qt::Key_Up, "a"},
        {Qt::Key_Up, "a"},
    };
    for (const auto &step : steps) {
        QTest::keyClick(&rig.view, step.first);
        QCOMPARE(nameOf(rig.view.getSelectedItem()), step.second);
    }
    Q_UNUSED(b);
    Q_UNUSED(c);
    // The second Down on c must not report the selection again.
    QCOMPARE(rig.log.count(QStringLiteral("S:c")), 1);

    // Left and Right fold the selected row.
    rig.view.setSelectedItem(h1, false);
    // setSelectedItem() accepts a header that presses and arrow keys pass over, which gives the
    // fold keys a row with children to act on.
    QTest::keyClick(&rig.view, Qt::Key_Left);
    QVERIFY(!h1->isExpanded());
    QTest::keyClick(&rig.view, Qt::Key_Right);
    QVERIFY(h1->isExpanded());
}

void tst_CommonTreeView::pressDuringTouchIsIgnored()
{
    Rig rig;
    QVERIFY(rig.showActive());
    rig.fill(5);
    CommonTreeViewItem *row = rig.view.getVisibleItems().at(2);
    // The finger goes down on row 0 and stays there, while the mouse presses below aim at row 2.
    QTest::touchEvent(&rig.view, touchScreen()).press(0, QPoint(150, 20), &rig.view);
    rig.log.clear();

    // A press 1000 after the touch is dropped, and one 2500 after it counts although the finger is
    // still down. It is the clock that ends the quiet time here, not the release.
    rig.now += 1000;
    rig.press(rig.rowCentre(row));
    QCOMPARE(rig.log, QStringList());
    rig.now += 1500;
    rig.press(rig.rowCentre(row));
    QCOMPARE(rig.log, QStringList({"S:2", "C:2"}));
    // Lifts the finger so that the shared touch device carries no pressed point into the next
    // test.
    QTest::touchEvent(&rig.view, touchScreen()).release(0, QPoint(150, 20), &rig.view);
}

// The centre of row 3 is at y = 104 and the row ends at 119, so a slide of 12 down to 116 is still
// on the same row. It is the vertical movement that stops the tap, while 20 pixels sideways do
// not.
void tst_CommonTreeView::tapSelectsRow_data()
{
    QTest::addColumn<QPoint>("slide");
    QTest::addColumn<QString>("selected");
    QTest::addRow("finger stays") << QPoint(0, 0) << "3";
    QTest::addRow("finger slides sideways") << QPoint(20, 0) << "3";
    QTest::addRow("finger slides down") << QPoint(0, 12) << "-";
}

void tst_CommonTreeView::tapSelectsRow()
{
    QFETCH(QPoint, slide);
    QFETCH(QString, selected);
    Rig rig;
    QVERIFY(rig.showActive());
    rig.fill(5);
    const QPoint pos = rig.rowCentre(rig.view.getVisibleItems().at(3));
    // Each statement makes a temporary that sends its event when it is destroyed at the semicolon,
    // so press, move and release arrive as three separate events.
    QTest::touchEvent(&rig.view, touchScreen()).press(0, pos, &rig.view);
    QTest::touchEvent(&rig.view, touchScreen()).move(0, pos + slide, &rig.view);
    QTest::touchEvent(&rig.view, touchScreen()).release(0, pos + slide, &rig.view);
    QCOMPARE(nameOf(rig.view.getSelectedItem()), selected);
    // The click is logged exactly when the row gets selected.
    QCOMPARE(rig.log.contains(QStringLiteral("C:3")), selected != QLatin1String("-"));
}

void tst_CommonTreeView::scrollToItemPlacesPendingRowsFirst()
{
    Rig rig;
    TestItem *target = nullptr;
    for (int i = 0; i < 50; ++i) {
        TestItem *row = rig.add(QString::number(i));
        if (i == 30)
            target = row;
    }
    // No relayout has run yet: the rows have no rects.
    rig.view.scrollToItem(target, true, false, false);
    // Row 30 starts at 30 * 30 = 900, below the furthest position of 50 * 30 - 300 = 1200, so it
    // can come all the way to the top.
    QCOMPARE(rig.view.getScrollPos(), 900);
    QVERIFY(rig.view.getVisibleItems().contains(target));

    // Already wholly shown: nothing moves.
    rig.view.scrollToItem(target, false, true, false);
    QCOMPARE(rig.view.getScrollPos(), 900);
    // Bottom alignment: the row's bottom edge ends the page.
    rig.view.scrollToItem(target, false, false, false);
    QCOMPARE(rig.view.getScrollPos(), 929 - 300);
}

void tst_CommonTreeView::animatedScrollStartsNearAndEnds()
{
    Rig rig;
    rig.fill(100);
    CommonTreeViewItem *target = rig.view.getVisibleItems().first();
    // Forty steps from row 0 lead to row 40, whose top is 1200.
    for (int i = 0; i < 40; ++i)
        target = rig.view.getNextItem(target, true, true);
    QSignalSpy stopped(&rig.view, &CommonTreeView::onTreeViewScrollWheelStoped);
    QSignalSpy atEnd(&rig.view, &CommonTreeView::onTreeViewScrollWheelStopedByRangeLimit);

    rig.view.scrollToItem(target, true, false, true);
    auto *animation = rig.view.findChild<QPropertyAnimation *>();
    QVERIFY(animation);
    QCOMPARE(animation->duration(), 300);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutQuad);
    // The animation does not run from the present position 0. It starts 200 pixels before the
    // target, so a far jump takes no longer than a near one.
    QCOMPARE(animation->startValue().toInt(), 1000);
    QCOMPARE(animation->endValue().toInt(), 1200);
    QTRY_COMPARE(stopped.count(), 1);
    QCOMPARE(stopped.first().at(0).toInt(), 1200);
    // 1200 is well short of the furthest position of 3000 - 300 = 2700, so the stop must not be
    // reported as one at the limit.
    QCOMPARE(atEnd.count(), 0);
}

void tst_CommonTreeView::sortsMergeAndLastSorterWins()
{
    Rig rig;
    QVector<TestItem *> rows;
    for (int i = 0; i < 4; ++i) {
        rows << rig.add(QString::number(i));
        rows.last()->m_nKey = i;
    }
    rig.view.requestRelayout(true);
    // The rows are added with rising keys, so this order would leave them as they are. The
    // reversed result below can therefore come from the second sorter alone.
    struct Ascending : CommonTreeSortDelegate
    {
        int compare(CommonTreeViewItem *a, CommonTreeViewItem *b) override
        {
            return static_cast<TestItem *>(a)->m_nKey < static_cast<TestItem *>(b)->m_nKey ? -1 : 1;
        }
    } ascending;
    // KeySorter puts the highest key first. Both sorters must stay alive until the deferred sort
    // has run, since it calls compare() after the requests have returned.
    KeySorter descending;
    QSignalSpy completed(&rig.view, &CommonTreeView::onTreeViewSortCompleted);
    rig.view.requestSort(CommonTreeViewItem::kRootHandle, &ascending, false);
    rig.view.requestSort(CommonTreeViewItem::kRootHandle, &descending, false);
    QCOMPARE(completed.count(), 0);
    QTRY_COMPARE(completed.count(), 1);
    QCOMPARE(childNames(rows.first()->getParent()), QStringLiteral("3,2,1,0"));
    // Sorted rows are laid out at once.
    QCOMPARE(rows.at(3)->getItemRect().top(), 0);
}

void tst_CommonTreeView::cancelledSortDoesNotRun()
{
    Rig rig;
    TestItem *h1 = rig.add(QStringLiteral("H1"));
    TestItem *h2 = rig.add(QStringLiteral("H2"));
    rig.add(QStringLiteral("a"), 30, h1);
    rig.add(QStringLiteral("b"), 30, h2);
    KeySorter first, second;
    QSignalSpy completed(&rig.view, &CommonTreeView::onTreeViewSortCompleted);
    rig.view.requestSort(h1, &first, false);
    // Takes back the queued request for h1 before it runs. The immediate sort of h2 is then the
    // single one reported, and the signal names it.
    rig.view.cancelSort(&first);
    rig.view.requestSort(h2, &second, true);
    QCOMPARE(completed.count(), 1);
    QCOMPARE(completed.first().at(0).value<CommonTreeViewItem *>(), h2);

    // Handle values and foreign parents are ignored.
    CommonTreeView other;
    auto *stranger = new TestItem(QStringLiteral("S"));
    other.insertItem(CommonTreeViewItem::kRootHandle, stranger, nullptr, false);
    rig.view.requestSort(stranger, &first, true);
    rig.view.requestSort(CommonTreeViewItem::kFirstHandle, &first, true);
    // A null sorter is ignored as well, even for a parent that belongs to this view.
    rig.view.requestSort(h1, nullptr, true);
    QCOMPARE(completed.count(), 1);
}

void tst_CommonTreeView::deletionFromSignalHandlers_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addRow("selected") << "selected";
    QTest::addRow("unselected") << "unselected";
    QTest::addRow("clicked") << "clicked";
    QTest::addRow("sort completed") << "sorted";
}

// Lets a handler delete all rows while the view is still in the middle of a press or a sort, and
// then checks that the view is empty and can still be used.
void tst_CommonTreeView::deletionFromSignalHandlers()
{
    QFETCH(QString, signal);
    Rig rig;
    QVERIFY(rig.showActive());
    TestItem *h1 = rig.add(QStringLiteral("H1"));
    TestItem *h2 = rig.add(QStringLiteral("H2"));
    TestItem *a = rig.add(QStringLiteral("a"), 30, h1);
    rig.add(QStringLiteral("b"), 30, h2);
    rig.view.requestRelayout(true);
    // With h2 selected, the press on a has a row to unselect first, so the "unselected" case gets
    // its signal.
    rig.view.setSelectedItem(h2, false);

    // A handler that empties the whole list, as a page reset does.
    const auto clearAll = [&rig](CommonTreeViewItem *) { rig.view.clear(); };
    if (signal == QLatin1String("selected"))
        connect(&rig.view, &CommonTreeView::onTreeViewItemSelected, &rig.view, clearAll);
    else if (signal == QLatin1String("unselected"))
        connect(&rig.view, &CommonTreeView::onTreeViewItemUnSelected, &rig.view, clearAll);
    else if (signal == QLatin1String("clicked"))
        connect(&rig.view, &CommonTreeView::onTreeViewItemClicked, &rig.view, clearAll);
    else
        connect(&rig.view, &CommonTreeView::onTreeViewSortCompleted, &rig.view, clearAll);

    if (signal == QLatin1String("sorted")) {
        KeySorter sorter;
        rig.view.requestSort(h1, &sorter, false);
        // The request for h1 is still queued when this call comes, so the handler's clear() also
        // has to cope with a request for a parent that it deletes.
        rig.view.requestSort(h2, &sorter, true);
    } else {
        rig.press(rig.rowCentre(a));
    }
    QCOMPARE(rig.view.getItemCount(), 0);
    QCOMPARE(rig.view.getSelectedItem(), nullptr);
    // Lays out once more, to show that nothing left behind still refers to a deleted row.
    rig.view.requestRelayout(true);
    QVERIFY(rig.view.getVisibleItems().isEmpty());
}

void tst_CommonTreeView::scrollingKeepsWidgetCountConstant()
{
    Rig rig;
    QVERIFY(rig.showActive());
    rig.fill(1000);
    const int createdBefore = TestItem::createdWidgets();
    int mostVisible = 0;
    // A step of 45 is one and a half rows, so the view stops both on row borders and in the middle
    // of rows.
    for (int pos = 0; pos <= rig.view.scrollBar()->maximum(); pos += 45) {
        rig.view.scrollBar()->setValue(pos);
        mostVisible = std::max(mostVisible, rig.view.getVisibleItems().size());
    }
    // 300 px shown plus 100 above and below: 500 px of 30 px rows.
    QVERIFY(mostVisible <= 18);
    const int created = TestItem::createdWidgets() - createdBefore;
    // 1000 rows pass by, yet about one page of widgets may be created, so rows scrolling in have
    // to take over widgets from rows scrolling out.
    QVERIFY2(created <= mostVisible + 1, qPrintable(QString::number(created)));
    int live = 0;
    for (QWidget *child : rig.view.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        live += child->isVisible() && child != rig.view.scrollBar() ? 1 : 0;
    QVERIFY(live <= mostVisible + 1);
}

void tst_CommonTreeView::wheelGoesToTheBar()
{
    Rig rig;
    QVERIFY(rig.showActive());
    rig.fill(100);
    const QPoint local(150, 150);
    QCursor::setPos(rig.view.mapToGlobal(local));
    QWidget *target = rig.targetAt(local);
    // An angle delta of -120 is one notch of a common wheel, turned to scroll down. The event goes
    // to the row under the cursor, as a real one would, and has to reach the bar from there.
    QWheelEvent event(target->mapFrom(&rig.view, local), rig.view.mapToGlobal(local), QPoint(),
        QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    QVERIFY(event.isAccepted());
    // The notch starts a movement and does not jump, so the final position is read after the stop
    // signal.
    QCOMPARE(rig.view.scrollBar()->scrollState(), CommonScrollBar::ScrollFlinging);
    QSignalSpy stopped(&rig.view, &CommonTreeView::onTreeViewScrollWheelStoped);
    QTRY_COMPARE(stopped.count(), 1);
    QCOMPARE(rig.view.getScrollPos(), 48);
}

void tst_CommonTreeView::hoverFollowsSelectableRows()
{
    Rig rig;
    QVERIFY(rig.showActive());
    TestItem *header = rig.add(QStringLiteral("H"));
    header->m_bNotSelectable = true;
    TestItem *row = rig.add(QStringLiteral("a"), 30, header);
    rig.view.requestRelayout(true);
    QStringList hover;
    connect(&rig.view, &CommonTreeView::onTreeViewItemMouseHover, &rig.view,
        [&hover](CommonTreeViewItem *item) { hover << "in:" + nameOf(item); });
    connect(&rig.view, &CommonTreeView::onTreeViewItemMouseLeave, &rig.view,
        [&hover](CommonTreeViewItem *item) { hover << "out:" + nameOf(item); });
    // Sends the move to the child under the point, unlike moveCursor(), which sends it to the view
    // and moves the real cursor too.
    const auto move = [&rig](const QPoint &pos) {
        QWidget *target = rig.targetAt(pos);
        const QPoint local = target->mapFrom(&rig.view, pos);
        QMouseEvent event(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    move(rig.rowCentre(row));
    move(rig.rowCentre(row) + QPoint(5, 0));
    move(rig.rowCentre(header));
    move(rig.rowCentre(row));
    // Below the view.
    rig.view.resize(300, 200);
    // The point is outside the shortened view, so targetAt() falls back to the view, which must
    // then end the hover.
    move(QPoint(150, 250));
    // The second move stays on the same row and adds nothing. The header ends the hover of the row
    // but starts none of its own.
    QCOMPARE(hover, QStringList({"in:a", "out:a", "in:a", "out:a"}));
}

// Position 0 counts as outside on the left and at the top, while 299, the last pixel of the 300,
// counts as inside.
void tst_CommonTreeView::barShowsWhileCursorStrictlyInside_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("shown");
    QTest::addRow("left edge") << QPoint(0, 150) << false;
    QTest::addRow("one in from the left") << QPoint(1, 150) << true;
    QTest::addRow("top edge") << QPoint(150, 0) << false;
    QTest::addRow("last column") << QPoint(299, 299) << true;
    QTest::addRow("outside") << QPoint(300, 150) << false;
}

void tst_CommonTreeView::barShowsWhileCursorStrictlyInside()
{
    QFETCH(QPoint, cursor);
    QFETCH(bool, shown);
    Rig rig;
    QVERIFY(rig.showActive());
    rig.fill(20);
    rig.moveCursor(cursor);

    CommonScrollBar *bar = rig.view.scrollBar();
    QCOMPARE(bar->fadeState() == CommonScrollBar::FadeIn, shown);
    // The bar spans the full height and leaves one free pixel column at its right.
    if (shown)
        QCOMPARE(bar->geometry(), QRect(300 - bar->width() - 1, 0, bar->width(), 300));
}

void tst_CommonTreeView::selectionLayerPaintsUnderSelectedRow()
{
    Rig rig;
    QVERIFY(rig.showActive());
    rig.fill(30);
    CommonTreeViewItem *row = rig.view.getVisibleItems().at(2);
    rig.view.setSelectedItem(row, false);
    auto *layer = rig.view.findChild<CommonTreeViewItemSelect *>();
    QVERIFY(layer && !layer->isHidden());
    QCOMPARE(layer->geometry(), QRect(0, 60, 300, 30));

    const QImage image = rig.view.grab().toImage();
    // Row 2 covers y = 60 to 89, so the first point is on the layer and shows its colour through
    // the row's widget. The second point is on row 1 and must not show it.
    QCOMPARE(QColor(image.pixel(150, 75)), QColor(214, 221, 229));
    QVERIFY(QColor(image.pixel(150, 45)) != QColor(214, 221, 229));

    // Scrolled away the row stays selected but its layer goes.
    rig.view.scrollBar()->setValue(400);
    // At 400 the row would be at 60 - 400 = -340, far above the view. At 50 it is back at 60 - 50
    // = 10, and the layer has to follow it there.
    QVERIFY(layer->isHidden());
    QCOMPARE(rig.view.getSelectedItem(), row);
    rig.view.scrollBar()->setValue(50);
    QCOMPARE(layer->geometry(), QRect(0, 10, 300, 30));
}

void tst_CommonTreeView::hidingStopsTheBarCheck()
{
    // A hidden list still has a geometry under the cursor (the page that took
    // its place): its bar check must not keep ticking there.
    Rig rig;
    QVERIFY(rig.showActive());
    rig.fill(20);
    rig.moveCursor(QPoint(150, 150));
    QVERIFY(rig.view.isBarCheckTimerRunning());

    // The cursor stays where it was, so the hiding itself has to stop the timer and the bar.
    rig.view.hide();
    QVERIFY(!rig.view.isBarCheckTimerRunning());
    QCOMPARE(rig.view.scrollBar()->fadeState(), CommonScrollBar::FadeHidden);
    // Nor may a scroll while hidden start it again.
    rig.view.scrollBar()->setValue(100);
    // The position still follows the bar while the view is hidden; just the timer stays off.
    QCOMPARE(rig.view.getScrollPos(), 100);
    QVERIFY(!rig.view.isBarCheckTimerRunning());
}

void tst_CommonTreeView::oneRowsSortAsksNoOtherRow()
{
    Rig rig;
    QVector<TestItem *> rows;
    for (int i = 0; i < 500; ++i) {
        rows << rig.add(QString::number(i));
        rows.last()->m_nKey = i;
    }
    KeySorter sorter;
    rig.view.requestSort(CommonTreeViewItem::kRootHandle, &sorter, true);
    QCOMPARE(rig.view.getFirstChildItem(CommonTreeViewItem::kRootHandle), rows.last());

    // A new message for a row far down: told of it, the view moves that row
    // alone and lays out without asking the others for their size.
    TestItem *row = rows.at(100);
    row->m_nKey = 1000;
    // Has to come after the key is changed and before the sort is requested, as this call tells
    // the view which row to move.
    row->sortKeyChanged();
    // heightAsks() returns a reference to the shared counter, so this sets it to zero.
    TestItem::heightAsks() = 0;
    sorter.m_nCalls = 0;
    QSignalSpy completed(&rig.view, &CommonTreeView::onTreeViewSortCompleted);
    rig.view.requestSort(CommonTreeViewItem::kRootHandle, &sorter, true);
    QCOMPARE(completed.count(), 1);
    QCOMPARE(rig.view.getFirstChildItem(CommonTreeViewItem::kRootHandle), row);
    QCOMPARE(row->getItemRect().top(), 0);
    QCOMPARE(rows.last()->getItemRect().top(), 30);
    // With the highest key first, row 101 was at index 499 - 101 = 398 and moves down by one to
    // 399, so its top is 11970. Row 99 was already below the moved row and keeps index 400, at
    // 12000.
    QCOMPARE(rows.at(101)->getItemRect().top(), (499 - 101 + 1) * 30);
    QCOMPARE(rows.at(99)->getItemRect().top(), (499 - 99) * 30);
    QCOMPARE(rig.view.getVisibleItems().first(), row);
    QCOMPARE(TestItem::heightAsks(), 0);
    // A binary search among 500 rows needs about 9 comparisons. The limit of 40 leaves room for
    // more, but not for a pass over the rows.
    QVERIFY2(sorter.m_nCalls <= 40, qPrintable(QString::number(sorter.m_nCalls)));
}

void tst_CommonTreeView::oneRowsNewSizeMovesTheRowsBelow()
{
    Rig rig;
    rig.fill(100);
    QVector<CommonTreeViewItem *> rows
        = rig.view.getFirstChildItem(CommonTreeViewItem::kRootHandle)->getParent()->getChildren();
    auto *row = static_cast<TestItem *>(rows.at(10));
    QSignalSpy relayouted(&rig.view, &CommonTreeView::onTreeViewRelayouted);
    QSignalSpy range(&rig.view, &CommonTreeView::onTreeViewScrollRangeChanged);
    TestItem::heightAsks() = 0;
    // The layout in fill() may already have counted a size change, so the check below uses the
    // difference.
    const int sizeChanges = row->m_nSizeChanges;

    row->m_nHeight = 90;
    row->updateGeometry();
    // On the coarse relayout timer, as any deferred relayout.
    QCOMPARE(relayouted.count(), 0);
    QTRY_COMPARE(relayouted.count(), 1);
    // The row grows by 60, so row 11 moves from 330 to 390 and the last row from 2970 to 3030.
    QCOMPARE(rows.at(11)->getItemRect().top(), 10 * 30 + 90);
    QCOMPARE(rows.at(99)->getItemRect().top(), 98 * 30 + 90);
    QCOMPARE(rig.view.contentHeight(), 99 * 30 + 90);
    QCOMPARE(range.count(), 1);
    QCOMPARE(row->m_nSizeChanges, sizeChanges + 1);
    // The row that changed is asked for its height; the rows below are shifted using the heights
    // already known.
    QCOMPARE(TestItem::heightAsks(), 1);

    // A relayout the view is asked for still asks every row.
    rig.view.requestRelayout(true);
    QCOMPARE(TestItem::heightAsks(), 1 + 100);
}

void tst_CommonTreeView::scrolledPixelsMatchAFullPaint()
{
    // A scroll, or a row coming to the top, moves the shown rows' pixels
    // instead of painting them again: what the window shows must be what a
    // full paint gives, with the bar and an owner's widgets where they were.
    Rig rig;
    QVERIFY(rig.showActive());
    QVector<ColourRow *> rows;
    for (int i = 0; i < 60; ++i) {
        // Heights go 30, 40, 50 in turn, so the scroll distances do not line up with the rows.
        // Keys fall from 1000, which is already the order KeySorter gives, so a later sort has the
        // changed row alone to move.
        auto *row = new ColourRow(QString::number(i), 30 + (i % 3) * 10, 1000 - i);
        rows << row;
        rig.view.insertItem(
            CommonTreeViewItem::kRootHandle, row, CommonTreeViewItem::kLastHandle, false);
    }
    rig.view.requestRelayout(true);
    QWidget overlay(&rig.view);
    overlay.setAutoFillBackground(true);
    overlay.setGeometry(20, 20, 60, 20);
    overlay.show();
    QWidget waiting(&rig.view);
    // A hidden child is never painted, so its geometry is what shows whether a scroll carried it
    // along.
    waiting.setGeometry(20, 60, 60, 20);
    waiting.hide();
    rig.moveCursor(QPoint(150, 150));

    KeySorter sorter;
    CommonScrollBar *bar = rig.view.scrollBar();
    // Values from 0 up are scroll positions, with short steps, steps back and jumps longer than
    // the view's 300 pixels. -1 and -2 are not positions: they select the two row moves below,
    // which run at position 0.
    for (int to : {45, 100, 30, 43, 700, 1200, bar->maximum(), 0, -1, -2}) {
        if (to >= 0) {
            bar->setValue(to);
        } else {
            // A row from further down moves to the top and pushes the
            // others down; then one already shown moves up.
            ColourRow *row = rows.at(to == -1 ? 50 : 5);
            // -1 gives key 2001 and -2 gives 2002, so the second row goes above the first one
            // moved.
            row->m_nKey = 2000 - to;
            row->sortKeyChanged();
            rig.view.requestSort(CommonTreeViewItem::kRootHandle, &sorter, true);
            QCOMPARE(rig.view.getFirstChildItem(CommonTreeViewItem::kRootHandle), row);
            to = 0;
        }
        QCOMPARE(rig.view.getScrollPos(), to);
        QVERIFY(!bar->isHidden());
        QCOMPARE(bar->geometry(),
            QRect(rig.view.width() - bar->width() - 1, 0, bar->width(), rig.view.height()));
        QCOMPARE(overlay.geometry(), QRect(20, 20, 60, 20));
        QCOMPARE(waiting.geometry(), QRect(20, 60, 60, 20));
        // Rows just outside the shown area are covered too. Their widgets have to be in place
        // although no pixel of them can be compared.
        for (CommonTreeViewItem *item : rig.view.getVisibleItems())
            QCOMPARE(item->getItemWidget()->geometry(), item->getItemRectInView());

        QCoreApplication::sendPostedEvents(&rig.view, QEvent::UpdateRequest);
        const QImage shown = rig.view.screen()
                                 ->grabWindow(rig.view.winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage painted = rig.view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), painted.size());
        QVERIFY2(shown == painted, qPrintable(QStringLiteral("at %1").arg(to)));
    }
}

void tst_CommonTreeView::scrollStepPaintsTheStripAndTheHandleAlone()
{
    // Rows that lie only under the bar's length are not painted again: only
    // the strip the scroll uncovers and the handle's old and new places are.
    Rig rig;
    QVERIFY(rig.showActive());
    for (int i = 0; i < 100; ++i) {
        rig.view.insertItem(CommonTreeViewItem::kRootHandle,
            new ColourRow(QString::number(i), 30, i), CommonTreeViewItem::kLastHandle, false);
    }
    rig.view.requestRelayout(true);
    rig.moveCursor(QPoint(150, 150));
    CommonScrollBar *bar = rig.view.scrollBar();
    bar->setValue(1000);
    // Paints what the jump to 1000 left pending, so that it is not counted for the step below.
    QCoreApplication::sendPostedEvents(&rig.view, QEvent::UpdateRequest);
    QVERIFY(!bar->isHidden());

    const QRect handleBefore = bar->paintedRect();
    // With a handle longer than this, the places it may repaint would cover much of the bar, and
    // the check on the rows would prove little.
    QVERIFY(handleBefore.height() < rig.view.height() / 2);
    QHash<QWidget *, QRegion> painted;
    {
        ChildPaints paints(&rig.view);
        bar->setValue(1010);
        // The paint has to happen inside this block, while the filter is installed; the result is
        // copied out before the filter goes.
        QCoreApplication::sendPostedEvents(&rig.view, QEvent::UpdateRequest);
        painted = paints.painted;
    }
    const QRect handleAfter = bar->paintedRect();
    // For a step of 10 the strip is y = 290 to 299. Moving the pixels also carries the old image
    // of the handle 10 up, so that place needs a repaint besides the handle's old and new ones.
    const QRegion expected = QRegion(0, rig.view.height() - 10, rig.view.width(), 10) + handleBefore
        + handleBefore.translated(0, -10) + handleAfter;
    int rowsUnderTheBar = 0;
    for (CommonTreeViewItem *item : rig.view.getVisibleItems()) {
        QWidget *widget = item->getItemWidget();
        // Rows kept ready above and below the view are not shown and do not count.
        if ((widget->geometry() & rig.view.rect()).isEmpty())
            continue;
        ++rowsUnderTheBar;
        // Moves the region from the row's coordinates to the view's. A row that was not painted
        // gives an empty region, which passes the check.
        const QRegion rowPainted = painted.value(widget).translated(widget->pos());
        // The intersection equals the painted region exactly when nothing was painted outside the
        // expected places.
        QVERIFY2(expected.intersected(rowPainted) == rowPainted,
            qPrintable(QStringLiteral("row at %1").arg(widget->y())));
    }
    // 300 pixels show at least ten rows of 30, so the loop above cannot pass by having checked
    // nothing.
    QVERIFY(rowsUnderTheBar >= 10);
    QVERIFY(shownIsAFullPaint(rig.view));
}

void tst_CommonTreeView::barPixelsAfterScrollsMatchAFullPaint_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("how");
    QTest::addRow("steps") << 100 << "steps";
    QTest::addRow("several steps before one paint") << 100 << "unpainted";
    QTest::addRow("a grab between a step and its paint") << 100 << "grab";
    QTest::addRow("while the bar fades in") << 100 << "fading";
    // Each step moves the handle of a short list a long way.
    QTest::addRow("short list") << 14 << "steps";
}

void tst_CommonTreeView::barPixelsAfterScrollsMatchAFullPaint()
{
    QFETCH(int, rows);
    QFETCH(QString, how);
    Rig rig;
    QVERIFY(rig.showActive());
    for (int i = 0; i < rows; ++i) {
        rig.view.insertItem(CommonTreeViewItem::kRootHandle,
            new ColourRow(QString::number(i), 30 + (i % 2) * 7, i), CommonTreeViewItem::kLastHandle,
            false);
    }
    rig.view.requestRelayout(true);
    rig.moveCursor(QPoint(150, 150));
    CommonScrollBar *bar = rig.view.scrollBar();
    // The scrolls start from a view whose rows are all painted.
    QCoreApplication::sendPostedEvents();
    QVERIFY(shownIsAFullPaint(rig.view));
    if (how == QLatin1String("fading")) {
        // Hides the bar first and then fades it in anew, so that the steps below start during the
        // fade.
        bar->setFadeVisible(false, false);
        bar->setFadeVisible(true, true);
        QCOMPARE(bar->fadeState(), CommonScrollBar::FadeIn);
    }
    // The positions are 17, 34, 74, 51, 111, 21 and 26. All lie inside the range of the short list
    // too, whose 14 rows are 469 high and leave 169 to scroll.
    for (int step : {17, 17, 40, -23, 60, -90, 5}) {
        bar->setValue(bar->value() + step);
        if (how == QLatin1String("grab"))
            rig.view.grab();
        // In the "unpainted" case the updates of all seven steps pile up, and the check after the
        // loop is the first to paint them.
        if (how != QLatin1String("unpainted"))
            QVERIFY2(shownIsAFullPaint(rig.view), qPrintable(QString::number(bar->value())));
        QVERIFY(!bar->isHidden());
        QCOMPARE(bar->geometry(),
            QRect(rig.view.width() - bar->width() - 1, 0, bar->width(), rig.view.height()));
    }
    QVERIFY(shownIsAFullPaint(rig.view));
}

void tst_CommonTreeView::viewBehindAnotherPageMakesRowWidgetsWhenShown()
{
    // Declared before the rig: the view leaves the stack before it goes.
    QStackedWidget pages;
    pages.resize(300, 300);
    auto *front = new QWidget;
    pages.addWidget(front);
    Rig rig;
    // The stack becomes the view's parent, and a parent deletes its children. The view is a member
    // of the rig, so it has to be destroyed with the rig, before the stack could delete it.
    pages.addWidget(&rig.view);

    // Not yet shown, but not put away either: the rows have their widgets.
    Rig alone;
    const int beforeAlone = TestItem::createdWidgets();
    alone.fill(50);
    // 300 pixels shown and 100 below make 400, and 400 / 30 touches 14 rows.
    QCOMPARE(TestItem::createdWidgets() - beforeAlone, 14);

    // Behind the front page: rows 0 to 13 (300 px shown and 100 below) are
    // known, and make their widgets when the page comes forward.
    const int createdBefore = TestItem::createdWidgets();
    rig.fill(50);
    QCOMPARE(rig.view.getVisibleItems().size(), 14);
    QCOMPARE(TestItem::createdWidgets(), createdBefore);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    QCOMPARE(TestItem::createdWidgets(), createdBefore);
    // The stack shows the view inside this call, so the widgets have to exist when it returns,
    // without the event loop running.
    pages.setCurrentWidget(&rig.view);
    QCOMPARE(TestItem::createdWidgets() - createdBefore, 14);
    CommonTreeViewItem *first = rig.view.getFirstChildItem(CommonTreeViewItem::kRootHandle);
    QVERIFY(first->getItemWidget() && first->getItemWidget()->isVisible());
    QCOMPARE(first->getItemWidget()->geometry(), QRect(0, 0, 300, 30));

    // Put away again: the rows keep their widgets, and what changes meanwhile
    // is placed when the view is back.
    pages.setCurrentWidget(front);
    auto *top = new TestItem(QStringLiteral("top"), 30);
    rig.view.insertItem(
        CommonTreeViewItem::kRootHandle, top, CommonTreeViewItem::kFirstHandle, true);
    rig.view.requestRelayout(true);
    QCOMPARE(TestItem::createdWidgets() - createdBefore, 14);
    // The new row is laid out but gets no widget while the view is behind the other page.
    QVERIFY(!top->getItemWidget());
    pages.setCurrentWidget(&rig.view);
    QVERIFY(top->getItemWidget() && top->getItemWidget()->isVisible());
    QCOMPARE(top->getItemWidget()->geometry(), QRect(0, 0, 300, 30));
    QCOMPARE(first->getItemWidget()->geometry(), QRect(0, 30, 300, 30));
    // The new row pushes the others down by 30. Row 13 now starts at 14 * 30 = 420, past the 400
    // pixels kept ready, so the count stays at 14.
    QCOMPARE(rig.view.getVisibleItems().size(), 14);
}

QTEST_MAIN(tst_CommonTreeView)
#include "tst_commontreeview.moc"
