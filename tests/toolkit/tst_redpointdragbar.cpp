// The red dot following its target, and the drag bar moving its window.

#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "support/testimages.h"
#include "toolkit/commondragmovebar.h"
#include "toolkit/relativeredpoint.h"

namespace {

// Moves the real cursor as well as sending the event, so a handler sees the same position whether
// it reads QCursor::pos() or the event. Held buttons go in "buttons", while the button that caused
// the event is NoButton, as Qt does for moves.
void moveMouse(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons)
{
    QCursor::setPos(widget->mapToGlobal(pos));
    QMouseEvent event(
        QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class TestRedPointDragBar : public QObject
{
    Q_OBJECT

private slots:
    void dotFollowsTarget();
    void dotLeavesOnPress();
    void dragMovesWindow_data();
    void dragMovesWindow();
};

void TestRedPointDragBar::dotFollowsTarget()
{
    QWidget window;
    window.resize(200, 100);
    window.setStyleSheet(QStringLiteral("background: white;"));
    auto *label = new QLabel(&window);
    label->setGeometry(20, 30, 60, 20);
    auto *dot = new RelativeRedPoint;
    dot->setFixedSize(10, 10);
    // The dot was created without a parent; setting the target must place it in the label's
    // parent, so that both share one coordinate system.
    dot->setTarget(label, 0, -2, true, RelativeRedPoint::FromTopRight);
    QCOMPARE(dot->parentWidget(), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The dot's right edge lines up with the label's: 20 + 60 - 10 = 70. Vertically the offset
    // applies to the label's top: 30 - 2 = 28.
    QCOMPARE(dot->pos(), QPoint(70, 28));
    QVERIFY(dot->isVisible());
    QVERIFY(pixelIs(window.grab().toImage(), 75, 33, QColor(0xF5453D)));

    label->move(25, 35);
    QCOMPARE(dot->pos(), QPoint(75, 33));
    label->resize(80, 20);
    QCOMPARE(dot->pos(), QPoint(95, 33));

    label->hide();
    QVERIFY(!dot->isVisible());
    // Moving a hidden target must not bring the dot back, but the new position has to be right
    // once it is shown: 10 + 80 - 10 = 80 and 10 - 2 = 8.
    label->move(10, 10);
    QVERIFY(!dot->isVisible());
    label->show();
    QVERIFY(dot->isVisible());
    QCOMPARE(dot->pos(), QPoint(80, 8));

    // Measured from the top-left corner in mode 0.
    dot->setTarget(label, 4, 6, false, RelativeRedPoint::FromTopLeft);
    QCOMPARE(dot->pos(), QPoint(14, 16));
}

void TestRedPointDragBar::dotLeavesOnPress()
{
    QWidget window;
    auto *label = new QLabel(&window);
    label->setGeometry(0, 0, 60, 20);
    // QPointer turns null when the dot is deleted, which lets the test observe a deletion it does
    // not perform itself.
    QPointer<RelativeRedPoint> dot = new RelativeRedPoint(&window);
    dot->setFixedSize(10, 10);
    dot->setTarget(label, 0, 0, true, RelativeRedPoint::FromTopRight);
    QSignalSpy clicked(dot.data(), &RelativeRedPoint::mouseClicked);
    // The press goes to the label, not to the dot, so the dot has to notice events of its target.
    QTest::mousePress(label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // Retries while running the event loop, so the deletion may happen after the press has been
    // handled.
    QTRY_VERIFY(dot.isNull());

    // Without delete-on-press the dot stays and stays quiet.
    QPointer<RelativeRedPoint> kept = new RelativeRedPoint(&window);
    kept->setTarget(label, 0, 0, false, RelativeRedPoint::FromTopLeft);
    QSignalSpy keptClicked(kept.data(), &RelativeRedPoint::mouseClicked);
    QTest::mousePress(label, Qt::LeftButton);
    // Flushes pending deferred deletions first; otherwise a dot wrongly scheduled for deletion
    // would still look alive in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!kept.isNull());
    QCOMPARE(keptClicked.count(), 0);
}

void TestRedPointDragBar::dragMovesWindow_data()
{
    // Button and window state travel as plain ints and are cast back in the test; a state may
    // combine several flags.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("state");
    QTest::addColumn<QPoint>("moved");
    QTest::addRow("left drag") << int(Qt::LeftButton) << int(Qt::WindowNoState) << QPoint(30, 20);
    QTest::addRow("right drag") << int(Qt::RightButton) << int(Qt::WindowNoState) << QPoint(0, 0);
    QTest::addRow("maximised") << int(Qt::LeftButton) << int(Qt::WindowMaximized) << QPoint(0, 0);
    // A window brought back from the taskbar keeps the active flag in its state.
    QTest::addRow("maximised and active")
        << int(Qt::LeftButton) << int(Qt::WindowMaximized | Qt::WindowActive) << QPoint(0, 0);
}

void TestRedPointDragBar::dragMovesWindow()
{
    QFETCH(int, button);
    QFETCH(int, state);
    QFETCH(QPoint, moved);

    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    auto *bar = new CommonDragMoveBar(&window);
    bar->setGeometry(0, 0, 300, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (state != Qt::WindowNoState) {
        window.setWindowState(Qt::WindowStates(state));
        QCoreApplication::processEvents();
    }
    // Taken after the state change has been processed, so a move caused by maximising is not
    // counted as dragging.
    const QPoint start = window.pos();

    const QPoint grip(50, 20);
    QCursor::setPos(bar->mapToGlobal(grip));
    QTest::mousePress(bar, Qt::MouseButton(button), {}, grip);
    moveMouse(bar, grip + QPoint(30, 20), Qt::MouseButton(button));
    QCOMPARE(window.pos() - start, moved);

    QTest::mouseRelease(bar, Qt::MouseButton(button), {}, grip + QPoint(30, 20));
    QVERIFY(!bar->isDragging());
    const QPoint after = window.pos();
    // With the button released, further mouse movement must leave the window where the drag put
    // it.
    moveMouse(bar, grip + QPoint(15, 15), Qt::NoButton);
    QCOMPARE(window.pos(), after);
}

QTEST_MAIN(TestRedPointDragBar)
#include "tst_redpointdragbar.moc"
