/*
 * Tests a scroll bar that turns wheel, touchpad and touch input into animated scrolling, with
 * flings that run out in a tail, damped pulling past the ends and a bounce back. The scrolling
 * tests use a Rig, which replaces the clock and calls the timer slot by hand; they never run the
 * event loop, so results depend on the numbers sent and not on real time. Input sets a pending
 * distance or drags directly, and ticks then carry the motion until the state is idle. The bar can
 * emit values outside its range while value() stays inside, so tests compare both. The last tests
 * cover fading and repainting.
 */
#include <QtTest>

#include <QTouchEvent>
#include <QWheelEvent>

#include "toolkit/commonscrollbar.h"

namespace {

// The angle delta is always set, the pixel delta just for synthesized events, so that a plain
// wheel looks like a notched mouse and a synthesized one like a touchpad. Negative deltas scroll
// towards higher values.
QWheelEvent wheel(int delta, Qt::ScrollPhase phase = Qt::NoScrollPhase,
    Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
{
    const bool synthesized = source != Qt::MouseEventNotSynthesized;
    return QWheelEvent(QPointF(4, 4), QPointF(4, 4), synthesized ? QPoint(0, delta) : QPoint(),
        QPoint(0, delta), Qt::NoButton, Qt::NoModifier, phase, false, source);
}

QWheelEvent gesture(int delta, Qt::ScrollPhase phase)
{
    return wheel(delta, phase, Qt::MouseEventSynthesizedBySystem);
}

// A vertical bar on a test clock, ticked by hand, recording what its owner sees.
struct Rig
{
    // Declared before the bar, whose clock reads it; the spies come after the bar because they
    // connect to it.
    qint64 now = 100000;
    CommonScrollBar bar {Qt::Vertical};
    // Also records the values emitted past an end: pulled 80 px beyond the top, the bar emits -80
    // while value() is still 0.
    QSignalSpy values {&bar, &QAbstractSlider::valueChanged};
    QSignalSpy stopped {&bar, &CommonScrollBar::onScrollWheelStoped};
    QSignalSpy negatived {&bar, &CommonScrollBar::onScrollWheelNagetived};

    Rig(int maximum, int value, bool treeParams = true)
    {
        // The clock captures this, so a Rig has to stay where it was constructed.
        bar.setClock([this] { return now; });
        if (treeParams)
            bar.setScrollParams(200, 25, 20, 3, 2, 3);
        // The range comes first, since setValue() clamps to it. The signals of this setup are then
        // cleared and the clock moved on 5 s, so that a test starts with no recent activity.
        bar.setRange(0, maximum);
        bar.setValue(value);
        values.clear();
        now += 5000;
    }
    // Invoked by name, so renaming the slot still compiles; the call then fails at run time with a
    // warning and nothing moves.
    void tick() { QMetaObject::invokeMethod(&bar, "onScrollTimerEvent", Qt::DirectConnection); }
    void send(QWheelEvent event) { bar.handleWheel(&event); }
    // What the owner of the bar was last told.
    int shown() const { return values.isEmpty() ? bar.value() : values.last().at(0).toInt(); }
    QList<int> emitted() const
    {
        QList<int> list;
        for (const QList<QVariant> &args : values)
            list << args.at(0).toInt();
        return list;
    }
    // The limit keeps a motion that never settles from hanging the test. Reaching it is not
    // reported here, so callers check the state or the values afterwards.
    int runToIdle(int limit = 500)
    {
        int ticks = 0;
        while (bar.scrollState() != CommonScrollBar::ScrollIdle && ticks < limit) {
            tick();
            ++ticks;
        }
        return ticks;
    }
};

QTouchDevice *touchScreen()
{
    // Created once and reused, so that all touch events come from the same device.
    static QTouchDevice *s_device = QTest::createTouchDevice(QTouchDevice::TouchScreen);
    return s_device;
}

// Builds a one-finger event; the point's state has to match the event type. A finger moving down
// (y above lastY) pulls the content towards lower values.
bool touch(CommonScrollBar &bar, QEvent::Type type, qreal y, qreal lastY, qreal startY)
{
    QTouchEvent::TouchPoint point(1);
    point.setStartPos(QPointF(10, startY));
    point.setLastPos(QPointF(10, lastY));
    point.setPos(QPointF(10, y));
    const Qt::TouchPointState state = type == QEvent::TouchBegin ? Qt::TouchPointPressed
        : type == QEvent::TouchEnd                               ? Qt::TouchPointReleased
                                                                 : Qt::TouchPointMoved;
    point.setState(state);
    QTouchEvent event(type, touchScreen(), Qt::NoModifier, state, {point});
    return bar.handleTouch(&event);
}

} // namespace

class tst_CommonScrollBar : public QObject
{
    Q_OBJECT

private slots:
    void oneNotchEndsInTail();
    void fastNotchesDoubleTheStepWithinBounds();
    void manyNotchesInOneEventLeaveNoStep();
    void oppositeNotchReverses();
    void smallDeltasMakeNotches();
    void fourthParamIsTailRepeatFifthIsDivisor();
    void dragPastTopIsDampedAndBounces();
    void pushBackFollowsTheFinger();
    void flingIntoBottomOvershootsAndBouncesBack();
    void wheelUpAfterBounceIsDroppedOnce();
    void touchEndOutOfRange_data();
    void touchEndOutOfRange();
    void touchFlingScrolls();
    void fadeHoldsThenFades();
    void fadeInTakesTenTicks();
    void ignoresOtherOrientationAndNull();
    void newValueRepaintsTheHandleAlone();
};

void tst_CommonScrollBar::oneNotchEndsInTail()
{
    Rig rig(2000, 500);
    rig.send(wheel(-120));
    QCOMPARE(rig.bar.scrollState(), CommonScrollBar::ScrollFlinging);
    QCOMPARE(rig.bar.pendingDistance(), -8);
    for (int i = 0; i < 12; ++i)
        rig.tick();
    // The 8 px of the notch go first, followed by a shrinking tail of 8, 6, 6, 4, 4, 3, 3, 2, 2,
    // 1, 1, which adds up to 48 px.
    QCOMPARE(
        rig.emitted(), QList<int>({508, 516, 522, 528, 532, 536, 539, 542, 544, 546, 547, 548}));
    QCOMPARE(rig.stopped.count(), 0);
    // The twelfth tick makes the last step; it takes one more to find nothing left, go idle and
    // report the stop.
    rig.tick();
    QCOMPARE(rig.bar.scrollState(), CommonScrollBar::ScrollIdle);
    QCOMPARE(rig.stopped.count(), 1);
    QCOMPARE(rig.stopped.first(), QList<QVariant>({false, false}));
}

void tst_CommonScrollBar::fastNotchesDoubleTheStepWithinBounds()
{
    Rig rig(100000, 50000);
    QList<int> pending;
    for (int i = 0; i < 3; ++i) {
        rig.send(wheel(-120));
        pending << rig.bar.pendingDistance();
        rig.now += 50;
    }
    // Notches 50 ms apart add 8, 16 and 32 px, and without ticks in between the distances pile up:
    // 8 + 16 = 24, 24 + 32 = 56.
    QCOMPARE(pending, QList<int>({-8, -24, -56}));

    // Without a bound the step would double past int's range and flip sign.
    for (int i = 0; i < 60; ++i) {
        // Three notches in one event, 10 ms apart, make the step grow as fast as possible; step
        // and pending distance must both stop at 2000.
        rig.send(wheel(-360));
        rig.now += 10;
        QVERIFY(rig.bar.wheelStep() > 0);
        QVERIFY(rig.bar.wheelStep() <= 2000);
        QVERIFY(rig.bar.pendingDistance() < 0);
        QVERIFY(rig.bar.pendingDistance() >= -2000);
    }
}

void tst_CommonScrollBar::manyNotchesInOneEventLeaveNoStep()
{
    // The base step is 16 px shared among the notches of one event: more than
    // 16 notches leave a step of 0, so the next notch starts again from 8 px.
    Rig rig(100000, 50000);
    rig.send(wheel(-17 * 120));
    // 16 / 17 is 0 in integer division, yet the first event itself still adds its 8 px.
    QCOMPARE(rig.bar.pendingDistance(), -8);
    QCOMPARE(rig.bar.wheelStep(), 0);
    rig.now += 300;
    rig.send(wheel(-120));
    // No tick ran in between, so the 8 px of the first event are still pending and the new notch
    // adds another 8.
    QCOMPARE(rig.bar.pendingDistance(), -16);
}

void tst_CommonScrollBar::oppositeNotchReverses()
{
    Rig rig(2000, 1000);
    for (int i = 0; i < 3; ++i) {
        rig.send(wheel(-120));
        rig.now += 50;
    }
    rig.tick();
    QVERIFY(rig.bar.pendingDistance() < 0);
    rig.send(wheel(120));
    // The rest of the downward distance is dropped and not offset against the new notch; otherwise
    // the bar would keep moving down after the wheel was turned back.
    QCOMPARE(rig.bar.pendingDistance(), 8);
    rig.runToIdle();
    // The single tick had moved the bar down from 1000, so ending below 1000 proves that the
    // upward motion outweighs it.
    QVERIFY(rig.bar.value() < 1000);
}

void tst_CommonScrollBar::smallDeltasMakeNotches()
{
    Rig rig(2000, 500);
    // Fine-grained wheels send parts of a notch. Seven times 15 makes 105, short of 120, so
    // nothing may start; the eighth completes the notch.
    for (int i = 0; i < 7; ++i) {
        rig.send(wheel(-15));
        rig.now += 10;
        QCOMPARE(rig.bar.scrollState(), CommonScrollBar::ScrollIdle);
    }
    rig.send(wheel(-15));
    QCOMPARE(rig.bar.pendingDistance(), -8);
    rig.runToIdle();
    // The same end as one whole notch from 500: the parts are summed without loss.
    QCOMPARE(rig.bar.value(), 548);
}

void tst_CommonScrollBar::fourthParamIsTailRepeatFifthIsDivisor()
{
    // Defaults 200, 20, 10, 5, 2, 10: a 40 px gesture flings at 40 / 2 per tick.
    Rig rig(2000, 500, false);
    rig.send(gesture(-40, Qt::ScrollEnd));
    QCOMPARE(rig.bar.pendingDistance(), -40);
    rig.tick();
    QCOMPARE(rig.bar.value(), 520);

    // The fourth value bounds how often a tail step repeats.
    Rig tree(100000, 500);
    for (int i = 0; i < 6; ++i) {
        tree.send(wheel(-120));
        tree.now += 50;
    }
    // Six quick notches are needed for a long tail; with a step that keeps doubling they add 8 +
    // 16 + 32 + 64 + 128 + 256 = 504 px.
    QVERIFY(tree.bar.pendingDistance() < -400);
    // The tail steps are read once the state has left the fling.
    while (tree.bar.scrollState() == CommonScrollBar::ScrollFlinging)
        tree.tick();
    const QVector<int> tail = tree.bar.tailSteps();
    QVERIFY(!tail.isEmpty());
    // Finds the longest run of equal neighbouring steps; starting at 1 counts the first step of a
    // run itself.
    int run = 1, longest = 1;
    for (int i = 1; i < tail.size(); ++i) {
        run = tail.at(i) == tail.at(i - 1) ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    // The parameter counts repeats, so a value of 3 allows a step to appear four times in a row.
    QCOMPARE(longest, 3 + 1);
}

void tst_CommonScrollBar::dragPastTopIsDampedAndBounces()
{
    Rig rig(1000, 0);
    rig.send(gesture(100, Qt::ScrollBegin));
    QCOMPARE(rig.bar.scrollState(), CommonScrollBar::ScrollDraggingPastEnd);
    // The pull of 100 px is cut to the limit of 80. The owner is told -80 so that it can shift its
    // content, while value() stays at the end of the range.
    QCOMPARE(rig.bar.overscroll(), 80);
    QCOMPARE(rig.shown(), -80);
    QCOMPARE(rig.bar.value(), 0);
    for (int i = 0; i < 10; ++i) {
        rig.send(gesture(60, Qt::ScrollUpdate));
        QVERIFY(rig.bar.overscroll() <= 80);
    }
    QVERIFY(rig.bar.isTouchScrolling());

    rig.values.clear();
    rig.send(gesture(0, Qt::ScrollEnd));
    QCOMPARE(rig.bar.scrollState(), CommonScrollBar::ScrollBouncing);
    rig.runToIdle();
    const QList<int> bounce = rig.emitted();
    // Each tick takes back a fifth of the distance, rounded down: 80 - 16 = 64, 64 - 12 = 52, 52 -
    // 10 = 42. Near the end a fifth rounds to 0, so at least 1 px is taken, which gives 20 ticks
    // in all.
    QCOMPARE(bounce.mid(0, 7), QList<int>({-64, -52, -42, -34, -28, -23, -19}));
    QCOMPARE(bounce.size(), 20);
    QCOMPARE(bounce.last(), 0);
    QCOMPARE(rig.negatived.count(), 1);
    // The argument tells the end: true for the top, as here, and false for the bottom.
    QCOMPARE(rig.negatived.first().at(0).toBool(), true);
    QCOMPARE(rig.stopped.last(), QList<QVariant>({false, false}));
}

void tst_CommonScrollBar::pushBackFollowsTheFinger()
{
    Rig rig(1000, 0);
    rig.send(gesture(30, Qt::ScrollBegin));
    // The first 30 px from the end count in full; damping shows in the pulls that follow.
    QCOMPARE(rig.bar.overscroll(), 30);
    // Pulling on grows ever more slowly.
    QList<int> growth;
    int last = rig.bar.overscroll();
    for (int i = 0; i < 4; ++i) {
        rig.send(gesture(12, Qt::ScrollUpdate));
        growth << rig.bar.overscroll() - last;
        last = rig.bar.overscroll();
    }
    QVERIFY2(growth.first() > growth.last(), qPrintable(QString::number(growth.last())));

    // At the full 80 px a push back must move the content back, not further out.
    rig.send(gesture(200, Qt::ScrollUpdate));
    // Damping makes each further pull count for less, so many small ones are sent to be sure of
    // reaching the limit.
    for (int i = 0; i < 100; ++i)
        rig.send(gesture(10, Qt::ScrollUpdate));
    QCOMPARE(rig.bar.overscroll(), 80);
    rig.send(gesture(-10, Qt::ScrollUpdate));
    // Pushing back is not damped: 80 - 10 = 70.
    QCOMPARE(rig.bar.overscroll(), 70);
    rig.send(gesture(-100, Qt::ScrollUpdate));
    QCOMPARE(rig.bar.scrollState(), CommonScrollBar::ScrollDragging);
    QCOMPARE(rig.bar.overscroll(), 0);
    // Of the 100 px, 70 use up the rest of the overscroll and the remaining 30 scroll the content,
    // so no movement of the finger is lost at the edge.
    QCOMPARE(rig.bar.value(), 30);
    QCOMPARE(rig.shown(), 30);
}

void tst_CommonScrollBar::flingIntoBottomOvershootsAndBouncesBack()
{
    // Only 40 px are left before the end, less than the four quick notches cover, so the fling has
    // to run past it.
    Rig rig(1000, 960);
    for (int i = 0; i < 4; ++i) {
        rig.send(wheel(-120));
        rig.now += 30;
    }
    int maxShown = 0;
    for (int i = 0; i < 300 && rig.bar.scrollState() != CommonScrollBar::ScrollIdle; ++i) {
        rig.tick();
        maxShown = std::max(maxShown, rig.shown());
    }
    QCOMPARE(rig.bar.scrollState(), CommonScrollBar::ScrollIdle);
    // The shown value must pass 1000, but by no more than the 80 px that also limit a drag.
    QVERIFY2(maxShown > 1000 && maxShown <= 1080, qPrintable(QString::number(maxShown)));
    QCOMPARE(rig.shown(), 1000);
    QCOMPARE(rig.bar.value(), 1000);
    QCOMPARE(rig.negatived.count(), 1);
    QCOMPARE(rig.negatived.first().at(0).toBool(), false);
}

void tst_CommonScrollBar::wheelUpAfterBounceIsDroppedOnce()
{
    Rig rig(1000, 0);
    rig.send(gesture(50, Qt::ScrollBegin));
    rig.send(gesture(0, Qt::ScrollEnd));
    rig.runToIdle();
    rig.now += 50;
    // A wheel turn towards the end that has just bounced is swallowed, so it does not set off
    // another bounce. The second one shows that this happens once and does not block the wheel.
    rig.send(wheel(120));
    QCOMPARE(rig.bar.scrollState(), CommonScrollBar::ScrollIdle);
    rig.now += 50;
    rig.send(wheel(120));
    QCOMPARE(rig.bar.scrollState(), CommonScrollBar::ScrollFlinging);
}

void tst_CommonScrollBar::touchEndOutOfRange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("endMovement");
    QTest::addColumn<int>("expectedValue");
    // Moving down by 4 from value 2 would give -2, which snaps to the end at 0. From 10, moving by
    // 40 would give -30, and the bar returns to 10; the bottom row mirrors this with 990 + 40 =
    // 1030.
    QTest::addRow("slow release past the top snaps") << 2 << 4 << 0;
    QTest::addRow("stale release past the top resyncs") << 10 << 40 << 10;
    QTest::addRow("stale release past the bottom resyncs") << 990 << -40 << 990;
}

void tst_CommonScrollBar::touchEndOutOfRange()
{
    QFETCH(int, start);
    QFETCH(int, endMovement);
    QFETCH(int, expectedValue);

    Rig rig(1000, start);
    QVERIFY(touch(rig.bar, QEvent::TouchBegin, 300, 300, 300));
    rig.now += 10;
    // An update without movement starts the drag but leaves the value alone, so the release is the
    // first event that would change it.
    QVERIFY(touch(rig.bar, QEvent::TouchUpdate, 300, 300, 300));
    QCOMPARE(rig.bar.scrollState(), CommonScrollBar::ScrollDragging);
    // A long pause before the release: the finger has come to rest, so the release must not start
    // a fling that hides the out-of-range case.
    rig.now += 200;
    QVERIFY(touch(rig.bar, QEvent::TouchEnd, 300 + endMovement, 300, 300));
    rig.runToIdle();
    QCOMPARE(rig.bar.scrollState(), CommonScrollBar::ScrollIdle);
    QCOMPARE(rig.bar.value(), expectedValue);
    // The owner is never left showing the out-of-range value.
    QCOMPARE(rig.shown(), rig.bar.value());
}

void tst_CommonScrollBar::touchFlingScrolls()
{
    Rig rig(5000, 2000);
    QVERIFY(touch(rig.bar, QEvent::TouchBegin, 400, 400, 400));
    qreal y = 400;
    for (int i = 0; i < 5; ++i) {
        rig.now += 10;
        QVERIFY(touch(rig.bar, QEvent::TouchUpdate, y - 30, y, 400));
        y -= 30;
    }
    // Five moves of 30 px are followed exactly: 2000 + 150.
    QCOMPARE(rig.bar.value(), 2150);
    rig.now += 10;
    QVERIFY(touch(rig.bar, QEvent::TouchEnd, y - 30, y, 400));
    QCOMPARE(rig.bar.scrollState(), CommonScrollBar::ScrollFlinging);
    rig.runToIdle();
    // The release comes 10 ms after the last move, so the speed is kept; even with its own 30 px
    // the drag alone would reach 2180, and anything above 2200 comes from the fling.
    QVERIFY2(rig.bar.value() > 2200, qPrintable(QString::number(rig.bar.value())));
    QCOMPARE(rig.stopped.count(), 1);
}

void tst_CommonScrollBar::fadeHoldsThenFades()
{
    CommonScrollBar bar(Qt::Vertical);
    // Calls the fade slot directly, so holding and fading advance without waiting for a timer.
    const auto fadeTick
        = [&bar] { QMetaObject::invokeMethod(&bar, "onFadeTimerEvent", Qt::DirectConnection); };
    bar.setFadeVisible(true, false);
    QCOMPARE(bar.fadeState(), CommonScrollBar::FadeShown);
    QVERIFY(bar.isVisibleTo(nullptr) || !bar.isHidden());

    bar.setFadeVisible(false, true);
    QCOMPARE(bar.fadeState(), CommonScrollBar::FadeHolding);
    // While holding, the bar is still fully opaque; showing it again therefore needs no fade-in.
    QCOMPARE(bar.fadeOpacity(), 1.0);
    // Shown again while holding: at once.
    bar.setFadeVisible(true, true);
    QCOMPARE(bar.fadeState(), CommonScrollBar::FadeShown);

    bar.setFadeVisible(false, true);
    fadeTick(); // the hold ends
    QCOMPARE(bar.fadeState(), CommonScrollBar::FadeOut);
    int ticks = 0;
    while (bar.fadeState() != CommonScrollBar::FadeHidden && ticks < 50) {
        fadeTick();
        ++ticks;
    }
    // The tick that ended the hold is not counted: the fade-out itself takes ten.
    QCOMPARE(ticks, 10);
    QVERIFY(bar.isHidden());
    QCOMPARE(bar.fadeOpacity(), 0.0);
}

void tst_CommonScrollBar::fadeInTakesTenTicks()
{
    CommonScrollBar bar(Qt::Vertical);
    bar.setFadeVisible(true, true);
    QCOMPARE(bar.fadeState(), CommonScrollBar::FadeIn);
    QVERIFY(!bar.isHidden());
    int ticks = 0;
    while (bar.fadeState() != CommonScrollBar::FadeShown && ticks < 50) {
        QMetaObject::invokeMethod(&bar, "onFadeTimerEvent", Qt::DirectConnection);
        ++ticks;
    }
    QCOMPARE(ticks, 10);
    QCOMPARE(bar.fadeOpacity(), 1.0);
    // Hiding while fading in goes straight to the fade-out.
    bar.setFadeVisible(false, false);
    bar.setFadeVisible(true, true);
    bar.setFadeVisible(false, true);
    // The hold applies to a bar that was fully shown. One that is still fading in turns around
    // without it.
    QCOMPARE(bar.fadeState(), CommonScrollBar::FadeOut);
}

void tst_CommonScrollBar::ignoresOtherOrientationAndNull()
{
    Rig rig(1000, 500);
    rig.bar.handleWheel(nullptr);
    QVERIFY(!rig.bar.handleTouch(nullptr));
    // This phase and source would start a fling with a vertical delta; with a horizontal one the
    // vertical bar must leave its state untouched.
    QWheelEvent sideways(QPointF(4, 4), QPointF(4, 4), QPoint(-40, 0), QPoint(-40, 0), Qt::NoButton,
        Qt::NoModifier, Qt::ScrollEnd, false, Qt::MouseEventSynthesizedBySystem);
    rig.bar.handleWheel(&sideways);
    QCOMPARE(rig.bar.pendingDistance(), 0);
    QCOMPARE(rig.bar.value(), 500);
}

namespace {
// Gathers what a widget is asked to paint.
class PaintSpy : public QObject
{
public:
    QRegion painted;
    // Collects the regions and returns false, so the bar still paints normally.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};
} // namespace

void tst_CommonScrollBar::newValueRepaintsTheHandleAlone()
{
    // Over a list, all that the bar repaints is also repainted under it: on
    // its own style sheet only the handle shows, and only the handle's old
    // and new places are painted again.
    QWidget window;
    window.resize(100, 300);
    auto *bar = new CommonScrollBar(Qt::Vertical, &window);
    bar->setGeometry(91, 0, 8, 300);
    bar->setRange(0, 3000);
    bar->setPageStep(300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Delivers the pending repaint immediately, so the test controls when painting happens and can
    // look at the state before it.
    const auto flush
        = [&window] { QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest); };
    flush();
    // Installed after the first flush, so the initial full paint is not counted.
    PaintSpy spy;
    bar->installEventFilter(&spy);

    const QRect before = bar->paintedRect();
    QVERIFY(before.height() > 0 && before.height() < 100);
    QCOMPARE(before.top(), 0);
    bar->setValue(1500);
    flush();
    const QRect after = bar->paintedRect();
    QVERIFY(after.top() > before.bottom());
    // The two places, or the span from one to the other.
    const QRect span = before.united(after).translated(-bar->pos());
    QVERIFY(spy.painted.contains(before.translated(-bar->pos())));
    QVERIFY(spy.painted.contains(after.translated(-bar->pos())));
    // Nothing outside the span may be painted. At 1500 of 3000 the handle sits around the middle
    // of the 300 px, so the lower 100 px have to stay untouched.
    QCOMPARE(spy.painted.intersected(span), spy.painted);
    QVERIFY(span.bottom() < bar->height() - 100);

    // A grab paints elsewhere: where the handle shows stays known.
    bar->setValue(2000);
    bar->grab();
    // setValue() has only requested a repaint, and grab() renders into a pixmap. Taking that for
    // the screen would lose the old place, and the next update would leave a stale handle there.
    QCOMPARE(bar->paintedRect(), after);
    flush();
    QVERIFY(bar->paintedRect().top() > after.bottom());

    // On a sheet of an owner's the whole bar may change.
    bar->setStyleSheet(QStringLiteral("QScrollBar:vertical { background: #ddd; width: 8px; }"));
    flush();
    QCOMPARE(bar->paintedRect(), bar->geometry());
    // Drops what the grab and the change of sheet painted, so that the last check sees the effect
    // of setValue() alone.
    spy.painted = QRegion();
    bar->setValue(100);
    flush();
    QCOMPARE(spy.painted, QRegion(bar->rect()));
}

QTEST_MAIN(tst_CommonScrollBar)
#include "tst_commonscrollbar.moc"
