/*
 * Drives a CommonScrollView through its public calls and checks page rectangles, visibility,
 * signals and widget deletion. The tests share no state: each builds its own Pager, whose
 * constructor inserts two pages without placing them yet. A test therefore either forces a layout
 * with requestRelayout(true) before it reads positions, or checks that the call under test does
 * the placing itself. QSignalSpy objects count what the view reports from the moment they are
 * created, so where they stand among the calls matters.
 */
#include <QtTest>

#include <QPropertyAnimation>

#include "toolkit/commonscrollview.h"

namespace {

// The conversation page's pager: two full-size pages side by side.
struct Pager
{
    // The 200 matches the animation duration that animatedScrollEndsOnTarget reads back.
    CommonScrollView view {nullptr, Qt::Horizontal, 200};
    // The QPointers turn null when a page is destroyed by anyone, which is how the tests see a
    // deletion without touching freed memory.
    QPointer<QWidget> first = new QWidget;
    QPointer<QWidget> second = new QWidget;

    Pager()
    {
        view.resize(300, 200);
        view.setScrollWheelEnabled(false);
        // With -1 for width and height a page takes its size from the view, so the expected
        // numbers below all depend on the 300 x 200 set above.
        view.insertItem(first, -1, -1, CommonScrollView::kLastHandle, false);
        view.insertItem(second, -1, -1, CommonScrollView::kLastHandle, false);
    }
};

} // namespace

class tst_CommonScrollView : public QObject
{
    Q_OBJECT

private slots:
    void pagesTakeOnePixelMore();
    void scrollToSecondPageRightAfterInsert();
    void animatedScrollEndsOnTarget();
    void insertRejectsDuplicatesAndNull();
    void clearDeletesEachWidgetOnce();
    void widgetDeletedElsewhereLeaves();
    void deletingNoticeMayDeleteTheWidget_data();
    void deletingNoticeMayDeleteTheWidget();
};

void tst_CommonScrollView::pagesTakeOnePixelMore()
{
    Pager pager;
    pager.view.requestRelayout(true);
    // QRect built from two points includes both, so 0 to 300 is 301 pixels wide. The second page
    // starts at 301 and ends at 601, which makes the content 602 long.
    QCOMPARE(pager.view.itemRect(pager.first), QRect(QPoint(0, 0), QPoint(300, 200)));
    QCOMPARE(pager.view.itemRect(pager.second), QRect(QPoint(301, 0), QPoint(601, 200)));
    QCOMPARE(pager.view.contentLength(), 602);
    QVERIFY(!pager.first->isHidden());
    QVERIFY(pager.second->isHidden());
    QCOMPARE(pager.first->size(), QSize(301, 201));
}

void tst_CommonScrollView::scrollToSecondPageRightAfterInsert()
{
    Pager pager;
    QSignalSpy pos(&pager.view, &CommonScrollView::onScrollViewScrollPosChanged);
    QSignalSpy shown(&pager.view, &CommonScrollView::onScrollViewItemVisible);
    QSignalSpy hidden(&pager.view, &CommonScrollView::onScrollViewItemInvisible);
    // No relayout has run yet: the call must place the pages first.
    pager.view.scrollToItem(pager.second, false, false, true);
    QCOMPARE(pager.view.getScrollPos(), 301);
    QCOMPARE(pos.count(), 1);
    // 302 is the content length of 602 less the 300 pixels shown.
    QCOMPARE(pos.first(), QList<QVariant>({301, 302}));
    QVERIFY(pager.first->isHidden());
    QVERIFY(!pager.second->isHidden());
    // The page's content position 301 less the scroll position 301 leaves it at the view's left
    // edge.
    QCOMPARE(pager.second->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(hidden.first().at(0).value<QWidget *>(), pager.first.data());
    // The last entry is read because the first page may have been reported as visible before the
    // scroll.
    QCOMPARE(shown.last().at(0).value<QWidget *>(), pager.second.data());

    pager.view.scrollToItem(pager.first, true, false, true);
    QCOMPARE(pager.view.getScrollPos(), 0);
}

void tst_CommonScrollView::animatedScrollEndsOnTarget()
{
    Pager pager;
    pager.view.requestRelayout(true);
    QSignalSpy pos(&pager.view, &CommonScrollView::onScrollViewScrollPosChanged);
    QSignalSpy begin(&pager.view, &CommonScrollView::onScrollViewScrollWheelBegin);
    QSignalSpy stopped(&pager.view, &CommonScrollView::onScrollViewScrollWheelStoped);
    QSignalSpy atEnd(&pager.view, &CommonScrollView::onScrollViewScrollWheelStopedByRangeLimit);

    pager.view.scrollToItem(pager.second, false, true, false);
    auto *animation = pager.view.findChild<QPropertyAnimation *>();
    QVERIFY(animation);
    QCOMPARE(animation->duration(), 200);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutCubic);
    QCOMPARE(animation->endValue().toInt(), 301);
    QCOMPARE(begin.count(), 1);

    QTRY_COMPARE(stopped.count(), 1);
    QCOMPARE(stopped.first().at(0).toInt(), 301);
    QCOMPARE(atEnd.count(), 0); // 301 + 300 is not the content length 602
    // The scroll was asked for with false as its last argument, so the moves of the animation send
    // no position signal.
    QCOMPARE(pos.count(), 0);
    QVERIFY(!pager.second->isHidden());

    // Notification is back on once the animation is over.
    pager.view.scrollToItem(pager.first, true, false, true);
    QCOMPARE(pos.count(), 1);
}

void tst_CommonScrollView::insertRejectsDuplicatesAndNull()
{
    Pager pager;
    QVERIFY(!pager.view.insertItem(pager.first, -1, -1, nullptr, false));
    QVERIFY(!pager.view.insertItem(nullptr, -1, -1, nullptr, false));
    auto *middle = new QWidget;
    // The new widget goes in front of the page given as handle. Its top is (200 - 40) / 2 = 80,
    // and its 51 pixels from 301 to 351 push the second page to 352.
    QVERIFY(pager.view.insertItem(middle, 50, 40, pager.second, true));
    pager.view.requestRelayout(true);
    // Between the pages, centred across the view.
    QCOMPARE(pager.view.itemRect(middle), QRect(QPoint(301, 80), QPoint(351, 120)));
    QCOMPARE(pager.view.itemRect(pager.second).left(), 352);
}

void tst_CommonScrollView::clearDeletesEachWidgetOnce()
{
    Pager pager;
    pager.view.requestRelayout(true);
    QSignalSpy deleting(&pager.view, &CommonScrollView::onScrollViewItemDeletingNotify);
    pager.view.clearItems(true);
    QCOMPARE(deleting.count(), 2);
    QVERIFY(!pager.first);
    QVERIFY(!pager.second);
    QCOMPARE(pager.view.itemCount(), 0);
    // An empty view must still lay out and drop its old length of 602.
    pager.view.requestRelayout(true);
    QCOMPARE(pager.view.contentLength(), 0);
}

void tst_CommonScrollView::widgetDeletedElsewhereLeaves()
{
    Pager pager;
    pager.view.requestRelayout(true);
    QSignalSpy relayouted(&pager.view, &CommonScrollView::onScrollViewRelayouted);
    delete pager.first;
    QCOMPARE(pager.view.itemCount(), 1);
    // The item leaves the count at once, but the remaining page moves up in a later relayout, so
    // the signal has to be waited for.
    QTRY_COMPARE(relayouted.count(), 1);
    QCOMPARE(pager.view.itemRect(pager.second).left(), 0);
    QCOMPARE(pager.view.contentLength(), 301);
}

void tst_CommonScrollView::deletingNoticeMayDeleteTheWidget_data()
{
    QTest::addColumn<bool>("clear");
    QTest::addRow("removeItem") << false;
    QTest::addRow("clearItems") << true;
}

void tst_CommonScrollView::deletingNoticeMayDeleteTheWidget()
{
    // An owner that hears the notice first deletes the page itself; the view
    // must not delete it a second time.
    QFETCH(bool, clear);
    Pager pager;
    pager.view.requestRelayout(true);
    connect(&pager.view, &CommonScrollView::onScrollViewItemDeletingNotify, this,
        [](QWidget *widget) { delete widget; });
    if (clear)
        pager.view.clearItems(true);
    else
        pager.view.removeItem(pager.first, true);
    // Runs deletions queued with deleteLater() now, so that a second delete of the same widget
    // would show inside this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pager.first);
    QCOMPARE(pager.view.itemCount(), clear ? 0 : 1);
}

QTEST_MAIN(tst_CommonScrollView)
#include "tst_commonscrollview.moc"
