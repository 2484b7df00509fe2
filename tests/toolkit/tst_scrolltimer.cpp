/*
 * Checks the shared scroll timer: subscribe() hands out rising ids, the timer runs exactly while
 * somebody is subscribed, and its tick signal reaches listeners.
 */
#include <QtTest>

#include "toolkit/scrolltimer.h"

class tst_ScrollTimer : public QObject
{
    Q_OBJECT

private slots:
    void idsCountUpAndTimerRunsWhileSubscribed();
    void ticksReachSubscribers();
};

void tst_ScrollTimer::idsCountUpAndTimerRunsWhileSubscribed()
{
    ScrollTimer *timer = ScrollTimer::instance();
    QVERIFY(!timer->isRunning());
    const int a = timer->subscribe();
    const int b = timer->subscribe();
    const int c = timer->subscribe();
    // Ids 1, 2, 3 hold only while nobody has subscribed to the shared instance earlier in the
    // process, so this test has to run first.
    QCOMPARE(QVector<int>({a, b, c}), QVector<int>({1, 2, 3}));
    QVERIFY(timer->isRunning());
    timer->unsubscribe(b);
    timer->unsubscribe(a);
    QVERIFY(timer->isRunning());
    timer->unsubscribe(c);
    QVERIFY(!timer->isRunning());
    // Numbers are not reused: all three subscribers are gone, and the next id is still 4.
    QCOMPARE(timer->subscribe(), 4);
    QVERIFY(timer->isRunning());
    timer->unsubscribe(4);
    QVERIFY(!timer->isRunning());
}

void tst_ScrollTimer::ticksReachSubscribers()
{
    ScrollTimer *timer = ScrollTimer::instance();
    QSignalSpy ticks(timer, &ScrollTimer::scrollTimerEvent);
    const int id = timer->subscribe();
    QTRY_VERIFY(ticks.count() >= 2);
    timer->unsubscribe(id);
}

QTEST_MAIN(tst_ScrollTimer)
#include "tst_scrolltimer.moc"
