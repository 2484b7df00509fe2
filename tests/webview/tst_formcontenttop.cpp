/*
 * Tests the bar above the page content: its initial look, its three navigation buttons, and its
 * second role as a handle for the window that holds it. Button states are set through
 * toolBarState(), and clicks are counted on the bar's own signals. For dragging and double clicks
 * the bar is put into a plain top-level window, whose position or state is compared before and
 * after. Those two tests wait until the window is exposed, since position and state are only
 * settled by then.
 */
#include "webview/formcontenttop.h"

#include <QCursor>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "features/formsearchbar.h"
#include "toolkit/platformpushbutton.h"

class TestFormContentTop : public QObject
{
    Q_OBJECT

private slots:
    void builtState();
    void buttonsAndState_data();
    void buttonsAndState();
    void dragMovesUnlessMaximised_data();
    void dragMovesUnlessMaximised();
    void doubleClickMaximisesAndRestores_data();
    void doubleClickMaximisesAndRestores();
};

void TestFormContentTop::builtState()
{
    FormContentTop top;
    QCOMPARE(top.objectName(), QStringLiteral("FormContentTop"));
    // The minimum height of 32 is just what the 32 by 32 buttons below need.
    QCOMPARE(top.minimumSize(), QSize(100, 32));
    QVERIFY(top.searchBar()->isHidden());
    QCOMPARE(top.searchBar()->minimumWidth(), 165);
    QCOMPARE(top.searchBar()->maximumWidth(), 260);
    QCOMPARE(top.searchBar()->height(), 26);
    // The casts give the braced list a single element type, which the loop needs to deduce what it
    // runs over.
    for (QPushButton *pButton : {static_cast<QPushButton *>(top.backButton()),
             static_cast<QPushButton *>(top.refreshButton()),
             static_cast<QPushButton *>(top.homeButton())}) {
        QCOMPARE(pButton->size(), QSize(32, 32));
        QVERIFY(pButton->text().isEmpty());
        QVERIFY(pButton->isEnabled());
    }
    // The disabled back image keeps its file's own spelling.
    QVERIFY(top.backButton()->styleSheet().contains(
        QLatin1String("QPushButton:disabled {\nborder:none;\nimage: "
                      "url(:/res/content_top/arrow_lef_disable.png);\n}")));
    QVERIFY(top.homeButton()->styleSheet().contains(QLatin1String("home_hover.png")));
}

void TestFormContentTop::buttonsAndState_data()
{
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<bool>("home");

    // The rows mix the three flags so that a swapped pair or a flag applied to the wrong button
    // shows up.
    QTest::addRow("only back disabled") << false << true << true;
    QTest::addRow("all enabled") << true << true << true;
    QTest::addRow("only home enabled") << false << false << true;
}

void TestFormContentTop::buttonsAndState()
{
    QFETCH(bool, back);
    QFETCH(bool, refresh);
    QFETCH(bool, home);

    FormContentTop top;
    QSignalSpy backs(&top, &FormContentTop::onClickedBack);
    QSignalSpy refreshes(&top, &FormContentTop::onClickedRefresh);
    QSignalSpy homes(&top, &FormContentTop::onClickedHome);
    // Any page: the bar serves whichever holds it.
    top.toolBarState(FormMainTabClasscharts, back, refresh, home);
    QCOMPARE(top.backButton()->isEnabled(), back);
    QCOMPARE(top.refreshButton()->isEnabled(), refresh);
    QCOMPARE(top.homeButton()->isEnabled(), home);
    // click() does nothing on a disabled button, so each spy must count 1 for an enabled button
    // and 0 for a disabled one. That is why the flags can serve as the expected counts.
    top.backButton()->click();
    top.refreshButton()->click();
    top.homeButton()->click();
    QCOMPARE(backs.size(), int(back));
    QCOMPARE(refreshes.size(), int(refresh));
    QCOMPARE(homes.size(), int(home));
    // Selecting another tab must not touch the states set before; back keeps the row's value.
    top.tabSelectChanged(FormMainTabConversation, true);
    QCOMPARE(top.backButton()->isEnabled(), back);
}

void TestFormContentTop::dragMovesUnlessMaximised_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addRow("normal window") << false;
    QTest::addRow("maximised window") << true;
}

void TestFormContentTop::dragMovesUnlessMaximised()
{
    QFETCH(bool, maximised);

    QWidget window;
    auto *pLayout = new QVBoxLayout(&window);
    auto *pTop = new FormContentTop(&window);
    pLayout->addWidget(pTop);
    // The stretch takes up the remaining height, so the bar stays at the top of the window.
    pLayout->addStretch();
    window.setGeometry(100, 100, 500, 300);
    if (maximised)
        window.setWindowState(Qt::WindowMaximized);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Read only after the window is exposed, because the window system may have moved or maximised
    // it while showing it.
    const QPoint before = window.pos();

    // Press on the bar's empty part, move the cursor by (40, 25), release.
    const QPoint press(pTop->width() - 20, pTop->height() / 2);
    // Cursor and events are kept in step, so the drag works out the same whether the bar reads
    // QCursor::pos() or the event.
    QCursor::setPos(pTop->mapToGlobal(press));
    QTest::mousePress(pTop, Qt::LeftButton, {}, press);
    QCursor::setPos(pTop->mapToGlobal(press) + QPoint(40, 25));
    // A move event has no button of its own, so the first button field is empty and the held left
    // button stands in the second. Local and global position are both shifted by the same (40,
    // 25).
    QMouseEvent move(QEvent::MouseMove, press + QPoint(40, 25),
        pTop->mapToGlobal(press) + QPoint(40, 25), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pTop, &move);
    QTest::mouseRelease(pTop, Qt::LeftButton, {}, press + QPoint(40, 25));
    // A normal window at (100, 80) must end at (140, 105); a maximised one has to stay where it
    // was.
    QCOMPARE(window.pos(), maximised ? before : before + QPoint(40, 25));
}

void TestFormContentTop::doubleClickMaximisesAndRestores_data()
{
    // The states travel as int because a row may combine several flags, which a single
    // Qt::WindowState cannot express.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("expected");

    // A double click switches between normal and maximised; full screen is the one state it leaves
    // alone.
    QTest::addRow("normal to maximised") << int(Qt::WindowNoState) << int(Qt::WindowMaximized);
    QTest::addRow("maximised to normal") << int(Qt::WindowMaximized) << int(Qt::WindowNoState);
    QTest::addRow("full screen stays") << int(Qt::WindowFullScreen) << int(Qt::WindowFullScreen);
    // The state is a set of flags: a window brought back from the taskbar is
    // maximised and active at once, and must still restore.
    QTest::addRow("maximised and active to normal")
        << int(Qt::WindowMaximized | Qt::WindowActive) << int(Qt::WindowNoState);
    // Both flags are set here, so full screen has to be tested ahead of maximised, or the bar
    // would restore the window.
    QTest::addRow("full screen and maximised stays")
        << int(Qt::WindowFullScreen | Qt::WindowMaximized)
        << int(Qt::WindowFullScreen | Qt::WindowMaximized);
}

void TestFormContentTop::doubleClickMaximisesAndRestores()
{
    QFETCH(int, state);
    QFETCH(int, expected);

    QWidget window;
    auto *pLayout = new QVBoxLayout(&window);
    auto *pTop = new FormContentTop(&window);
    pLayout->addWidget(pTop);
    window.resize(500, 300);
    window.setWindowState(Qt::WindowStates(state));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Makes sure the window system really granted the starting state; otherwise the row would pass
    // or fail for another reason.
    QCOMPARE(int(window.windowState()), state);
    // The click lands 20 pixels from the right end, away from the buttons. The new state may
    // arrive later from the window system, so the check after it retries.
    QTest::mouseDClick(pTop, Qt::LeftButton, {}, QPoint(pTop->width() - 20, 10));
    // Whether the window is active is the window system's business, not the bar's.
    QTRY_COMPARE(int(window.windowState() & ~Qt::WindowActive), expected);
}

QTEST_MAIN(TestFormContentTop)
#include "tst_formcontenttop.moc"
