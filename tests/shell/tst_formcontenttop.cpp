// The tool bar over the web-backed pages: its buttons and their states, the
// hidden search bar, dragging and the double click on the window.

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "features/formsearchbar.h"
#include "shell/formcontenttop.h"

// Where only the buttons or sizes matter the bar stands alone; where the mouse should act on a
// window it is the child of a plain QWidget, which also deletes it.
class tst_FormContentTop : public QObject
{
    Q_OBJECT

private slots:
    void buttonsAndTheirStates()
    {
        FormContentTop bar;
        QSignalSpy back(&bar, &FormContentTop::onClickedBack);
        QSignalSpy refresh(&bar, &FormContentTop::onClickedRefresh);
        QSignalSpy home(&bar, &FormContentTop::onClickedHome);
        bar.backButton()->click();
        bar.refreshButton()->click();
        // Clicked twice so that refresh has a count of its own: a signal wired to the wrong button
        // would break the 1, 2, 1 pattern.
        bar.refreshButton()->click();
        bar.homeButton()->click();
        QCOMPARE(back.count(), 1);
        QCOMPARE(refresh.count(), 2);
        QCOMPARE(home.count(), 1);

        // The page argument is not read: only the three flags count.
        bar.toolBarState(FormMainTabFoundpage, false, true, true);
        QVERIFY(!bar.backButton()->isEnabled());
        QVERIFY(bar.refreshButton()->isEnabled());
        QVERIFY(bar.homeButton()->isEnabled());
        // Turns every flag of the call before round, so each button is seen both enabled and
        // disabled whatever state it started in.
        bar.toolBarState(FormMainTabLive, true, false, false);
        QVERIFY(bar.backButton()->isEnabled());
        QVERIFY(!bar.refreshButton()->isEnabled());
        QVERIFY(!bar.homeButton()->isEnabled());
        // The disabled back image carries the name the resource tree has.
        QVERIFY(bar.backButton()->styleSheet().contains(
            QStringLiteral(":/res/content_top/arrow_lef_disable.png")));
    }

    void searchBarHiddenAndSized()
    {
        FormContentTop bar;
        bar.show();
        // isHidden() tells the widget's own flag, so showing the bar must not have shown the
        // search bar with it.
        QVERIFY(bar.searchBar()->isHidden());
        QCOMPARE(bar.searchBar()->minimumWidth(), 165);
        QCOMPARE(bar.searchBar()->maximumWidth(), 260);
        QCOMPARE(bar.searchBar()->height(), 26);
        QCOMPARE(bar.minimumSize(), QSize(100, 32));
    }

    void doubleClickMaximisesAndRestores_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addRow("normal to maximised") << int(Qt::WindowNoState) << int(Qt::WindowMaximized);
        QTest::addRow("maximised to normal") << int(Qt::WindowMaximized) << int(Qt::WindowNoState);
        QTest::addRow("full screen stays")
            << int(Qt::WindowFullScreen) << int(Qt::WindowFullScreen);
        // The whole state value is compared, so the minimised flag has to be gone and not merely
        // joined by the maximised one.
        QTest::addRow("minimised to maximised")
            << int(Qt::WindowMinimized) << int(Qt::WindowMaximized);
    }

    void doubleClickMaximisesAndRestores()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QWidget window;
        auto *pBar = new FormContentTop(&window);
        pBar->setGeometry(0, 0, 400, 32);
        window.resize(600, 400);
        window.setWindowState(Qt::WindowStates(before));
        window.show();
        QTest::mouseDClick(pBar, Qt::LeftButton, {}, QPoint(300, 16));
        QCOMPARE(int(window.windowState()), after);
    }

    void dragMovesOnlyAWindowThatIsNotMaximised()
    {
        QWidget window;
        auto *pBar = new FormContentTop(&window);
        pBar->setGeometry(0, 0, 400, 32);
        window.setGeometry(100, 100, 600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Presses, moves and releases on the bar and returns how far the window went, so one
        // gesture serves both window states.
        auto dragBy = [&](const QPoint &offset) {
            const QPoint start = window.pos();
            const QPoint at(300, 16);
            QCursor::setPos(pBar->mapToGlobal(at));
            QTest::mousePress(pBar, Qt::LeftButton, {}, at);
            QCursor::setPos(pBar->mapToGlobal(at) + offset);
            // This constructor takes the global position from QCursor::pos(), so the cursor has to
            // be at the target before the event is built. A move has no button of its own; the
            // held left button is in the second button argument.
            QMouseEvent move(QEvent::MouseMove, at + offset, Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(pBar, &move);
            // Read before the release, so only the move itself is measured.
            const QPoint moved = window.pos() - start;
            QTest::mouseRelease(pBar, Qt::LeftButton, {}, at + offset);
            return moved;
        };
        // The window starts at (100, 100) and has to follow the cursor pixel for pixel, to (130,
        // 120).
        QCOMPARE(dragBy(QPoint(30, 20)), QPoint(30, 20));
        window.setWindowState(Qt::WindowMaximized);
        QCOMPARE(dragBy(QPoint(30, 20)), QPoint(0, 0));
    }
};

QTEST_MAIN(tst_FormContentTop)
#include "tst_formcontenttop.moc"
