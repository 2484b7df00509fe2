/*
 * Drives a shadow window against real top-level widgets and checks its geometry, visibility and
 * window flags. Most tests build a target with shownTarget(), attach a shadow with setTarget() and
 * then act on the target alone. The shadow reacts through the event loop, so results are mostly
 * awaited with QTRY_ macros, and a plain QVERIFY or QCOMPARE marks what must already hold at that
 * moment. The shadow type, 0 or 1, selects both the margin around the target and the border image.
 * The on/off switch is static and shared by all shadows, so the test that uses it has to restore
 * it.
 */
#include "toolkit/clipedwindowshadowforwin.h"
#include "toolkit/dpiborderimagewidget.h"

#include <QtTest>

#include <memory>

class tst_ClipedWindowShadowForWin : public QObject
{
    Q_OBJECT

private slots:
    void followsItsTarget_data();
    void followsItsTarget();
    void hidesWithItsTarget();
    void refollowsAfterItsOwnMove();
    void givesUpOnAWindowManagerThatMovesItBack();
    void staysOutOfTheWay();
    void drawsTheNineSliceImage_data();
    void drawsTheNineSliceImage();
    void canBeSwitchedOff();
};

namespace {

// Returns null when the window is not exposed in time, so a caller checks the result with QVERIFY
// before using it.
std::unique_ptr<QWidget> shownTarget()
{
    // Without a window-manager frame, geometry and position refer to the same rectangle, which the
    // exact coordinates in the tests rely on.
    auto target = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    target->setGeometry(100, 100, 800, 600);
    target->show();
    if (!QTest::qWaitForWindowExposed(target.get()))
        return nullptr;
    return target;
}

} // namespace

void tst_ClipedWindowShadowForWin::followsItsTarget_data()
{
    QTest::addColumn<int>("shadowType");
    QTest::addColumn<QRect>("expected");

    // The margin is 16 px on each side for type 0: 100 - 16 = 84 and 800 + 2 * 16 = 832. Type 1
    // uses 12 px, giving 88 and 824.
    QTest::addRow("main window") << 0 << QRect(84, 84, 832, 632);
    QTest::addRow("dialog") << 1 << QRect(88, 88, 824, 624);
}

void tst_ClipedWindowShadowForWin::followsItsTarget()
{
    QFETCH(int, shadowType);
    QFETCH(QRect, expected);

    auto target = shownTarget();
    QVERIFY(target);
    ClipedWindowShadowForWin shadow(nullptr, shadowType);
    // The shadow lives on the stack; deletion on close would free an object that the scope also
    // destroys.
    shadow.setAttribute(Qt::WA_DeleteOnClose, false);
    shadow.setTarget(target.get());
    target->update();
    QTRY_VERIFY(shadow.isVisible());
    QCOMPARE(shadow.geometry(), expected);

    target->move(150, 100);
    QTRY_COMPARE(shadow.geometry(), expected.translated(50, 0));
    target->resize(700, 600);
    // The margins stay constant when the target is resized: for type 0 this expects 700 + 832 -
    // 800 = 732.
    QTRY_COMPARE(shadow.geometry().width(), 700 + expected.width() - 800);
}

void tst_ClipedWindowShadowForWin::hidesWithItsTarget()
{
    auto target = shownTarget();
    QVERIFY(target);
    ClipedWindowShadowForWin shadow(nullptr, 0);
    shadow.setAttribute(Qt::WA_DeleteOnClose, false);
    shadow.setTarget(target.get());
    QTRY_VERIFY(shadow.isVisible());

    target->showMaximized();
    QTRY_VERIFY(!shadow.isVisible());
    target->showNormal();
    QTRY_VERIFY(shadow.isVisible());
    // Maximizing must not leave a trace: the shadow returns to the place it had around the normal
    // geometry.
    QCOMPARE(shadow.geometry(), QRect(84, 84, 832, 632));

    target->showMinimized();
    QTRY_VERIFY(!shadow.isVisible());
    target->showNormal();
    QTRY_VERIFY(shadow.isVisible());

    target->hide();
    // No waiting here: hiding the target has to hide the shadow within the same call, or it would
    // be left alone on the screen for a moment.
    QVERIFY(!shadow.isVisible());
    target->show();
    QTRY_VERIFY(shadow.isVisible());

    // Destroying the target must clear the shadow's pointer to it and hide the shadow at once,
    // since the shadow outlives the target here.
    target.reset();
    QVERIFY(!shadow.target());
    QVERIFY(!shadow.isVisible());
}

void tst_ClipedWindowShadowForWin::refollowsAfterItsOwnMove()
{
    auto target = shownTarget();
    QVERIFY(target);
    ClipedWindowShadowForWin shadow(nullptr, 1);
    shadow.setAttribute(Qt::WA_DeleteOnClose, false);
    shadow.setTarget(target.get());
    target->update();
    QTRY_VERIFY(shadow.isVisible());
    const QRect followed(88, 88, 824, 624);
    QTRY_COMPARE(shadow.geometry(), followed);

    // Moved by the window system rather than by following (a drag, a
    // placement): it goes back around its target shortly after the last move.
    shadow.move(300, 20);
    shadow.move(320, 40);
    // Following is delayed, so right after the moves the shadow is still where it was put.
    QCOMPARE(shadow.pos(), QPoint(320, 40));
    QTRY_COMPARE(shadow.geometry(), followed);
    shadow.move(10, 10);
    QTRY_COMPARE(shadow.geometry(), followed);
}

void tst_ClipedWindowShadowForWin::givesUpOnAWindowManagerThatMovesItBack()
{
    auto target = shownTarget();
    QVERIFY(target);
    ClipedWindowShadowForWin shadow(nullptr, 1);
    shadow.setAttribute(Qt::WA_DeleteOnClose, false);
    shadow.setTarget(target.get());
    target->update();
    const QRect followed(88, 88, 824, 624);
    QTRY_COMPARE(shadow.geometry(), followed);

    // Stands in for a window manager that puts the shadow back elsewhere
    // whenever it is placed around its target.
    int pushedBack = 0;
    struct PushBack : QObject
    {
        std::function<void()> onFollowed;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Move)
                onFollowed();
            return false;
        }
    } windowManager;
    // Counts the placements around the target. The move away is posted, not made inside the move
    // event, so it does not recurse; with the shadow as context it is dropped if the shadow dies
    // first.
    windowManager.onFollowed = [&] {
        if (shadow.geometry() == followed) {
            ++pushedBack;
            QTimer::singleShot(0, &shadow, [&] { shadow.move(0, 0); });
        }
    };
    shadow.installEventFilter(&windowManager);
    shadow.move(0, 0);
    // Ten placements are the limit. Without one, the shadow and the window manager would move the
    // window back and forth forever.
    QTRY_COMPARE(pushedBack, 10);
    QTest::qWait(200); // four follow delays: no further attempt
    QCOMPARE(pushedBack, 10);
    QCOMPARE(shadow.pos(), QPoint(0, 0));

    // Once the target moves, the shadow follows again.
    shadow.removeEventFilter(&windowManager);
    target->move(120, 100);
    QTRY_COMPARE(shadow.geometry(), followed.translated(20, 0));
}

void tst_ClipedWindowShadowForWin::staysOutOfTheWay()
{
    ClipedWindowShadowForWin shadow(nullptr, 1);
    const Qt::WindowFlags flags = shadow.windowFlags();
    // Window types share bits (Qt::Tool contains those of Qt::Dialog), so the type is compared
    // under the mask, while the hints below are single bits.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::FramelessWindowHint);
    QVERIFY(flags & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(flags & Qt::WindowTransparentForInput);
    QVERIFY(shadow.testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(shadow.testAttribute(Qt::WA_TranslucentBackground));
}

void tst_ClipedWindowShadowForWin::drawsTheNineSliceImage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("image");
    QTest::addRow("main window") << 0 << ":/res/wnd_shadow_win/main_window_cliped_shadow.png";
    QTest::addRow("dialog") << 1 << ":/res/wnd_shadow_win/common_window_cliped_shadow.png";
}

void tst_ClipedWindowShadowForWin::drawsTheNineSliceImage()
{
    QFETCH(int, type);
    QFETCH(QString, image);
    ClipedWindowShadowForWin shadow(nullptr, type);
    // Looked up by object name as a plain widget; the cast then yields null if the child is of
    // another type.
    auto *pImage = dynamic_cast<DpiBorderImageWidget *>(shadow.findChild<QWidget *>("shadow"));
    QVERIFY(pImage);
    QVERIFY(pImage->isActive());
    QCOMPARE(pImage->imagePath(), image);
    // The path points into the compiled-in resources, so this fails if the image was not built
    // into the test.
    QVERIFY(QFile::exists(image));
    QCOMPARE(pImage->imageSlices(), QMargins(30, 30, 30, 30));
    QCOMPARE(pImage->borderWidths(), QMargins(30, 30, 30, 30));
}

void tst_ClipedWindowShadowForWin::canBeSwitchedOff()
{
    auto target = shownTarget();
    QVERIFY(target);
    ClipedWindowShadowForWin::setShadowsEnabled(false);
    ClipedWindowShadowForWin shadow(nullptr, 0);
    shadow.setAttribute(Qt::WA_DeleteOnClose, false);
    shadow.setTarget(target.get());
    target->repaint();
    QTest::qWait(80); // past the delayed show
    // Restored before the check, because a failing QVERIFY returns from the function and would
    // leave shadows off for whatever runs next.
    ClipedWindowShadowForWin::setShadowsEnabled(true);
    QVERIFY(!shadow.isVisible());
}

QTEST_MAIN(tst_ClipedWindowShadowForWin)
#include "tst_clipedwindowshadowforwin.moc"
