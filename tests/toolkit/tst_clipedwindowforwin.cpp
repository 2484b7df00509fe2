#include "toolkit/clipedwindowforwin.h"

#include "common/kistabletsupportwin.h"
#include "toolkit/clipedwindowcontentevent.h"
#include "toolkit/clipedwindowshadowforwin.h"
#include "toolkit/customtitlebarwin.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QSlider>
#include <QtTest>

#include <memory>

class tst_ClipedWindowForWin : public QObject
{
    Q_OBJECT

private slots:
    void hitTestPerState_data();
    void hitTestPerState();
    void hitTestShrinksOverSliders();
    void cursorRule();
    void borderPressResizesTheWindow();
    void cornerMask();
    void titleBarFollowsTheRightEdge();
    void activationNotice();
    void shadowAtFirstPaint_data();
    void shadowAtFirstPaint();
    void contentModeRefusesHalfRequests_data();
    void contentModeRefusesHalfRequests();
    void contentModeShowsAndGivesBack();
    void contentModeClosesAnOrphan();
    void contentModeForgetsWhatItGaveBack();

private:
    std::unique_ptr<ClipedWindowForWin> shownWindow(int titleBarStyle = 0);
    static long hitAt(ClipedWindowForWin *window, const QPoint &local, bool *handled);
};

std::unique_ptr<ClipedWindowForWin> tst_ClipedWindowForWin::shownWindow(int titleBarStyle)
{
    std::unique_ptr<ClipedWindowForWin> window(
        new ClipedWindowForWin(nullptr, 1, titleBarStyle, false));
    window->setGeometry(100, 100, 400, 300);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

long tst_ClipedWindowForWin::hitAt(ClipedWindowForWin *window, const QPoint &local, bool *handled)
{
    win32::Msg msg;
    msg.window = window;
    msg.message = win32::MsgNcHitTest;
    msg.point = window->geometry().topLeft() + local;
    long result = -1;
    *handled = window->handleMessage(msg, &result);
    return result;
}

void tst_ClipedWindowForWin::hitTestPerState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("handled");

    QTest::addRow("normal") << "normal" << true;
    QTest::addRow("maximised") << "maximised" << false;
    QTest::addRow("full screen") << "fullscreen" << false;
    QTest::addRow("restored after maximised") << "restored" << true;
    QTest::addRow("not resizable") << "fixed" << false;
    QTest::addRow("blocked by a modal window") << "blocked" << false;
    QTest::addRow("unblocked again") << "unblocked" << true;
}

void tst_ClipedWindowForWin::hitTestPerState()
{
    QFETCH(QString, state);
    QFETCH(bool, handled);

    auto window = shownWindow();
    QVERIFY(window);
    if (state == "maximised" || state == "restored")
        window->showMaximized();
    if (state == "restored")
        window->showNormal();
    if (state == "fullscreen")
        window->showFullScreen();
    if (state == "fixed")
        window->setResizable(false);
    if (state == "blocked" || state == "unblocked") {
        QEvent blocked(QEvent::WindowBlocked);
        QCoreApplication::sendEvent(window.get(), &blocked);
    }
    if (state == "unblocked") {
        QEvent unblocked(QEvent::WindowUnblocked);
        QCoreApplication::sendEvent(window.get(), &unblocked);
    }
    QTRY_COMPARE(window->isMaximized(), state == "maximised");

    bool wasHandled = false;
    const long hit = hitAt(window.get(), QPoint(3, 3), &wasHandled);
    QCOMPARE(wasHandled, handled);
    if (handled)
        QCOMPARE(hit, long(win32::HitTopLeft));

    // A press on the border starts a resize in the same states only.
    QWindow *handle = window->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(3, 150));
    QCOMPARE(win32::MessageSource::of(window.get())->isDragging(), handled);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(3, 150));
    QVERIFY(!win32::MessageSource::of(window.get())->isDragging());
}

void tst_ClipedWindowForWin::hitTestShrinksOverSliders()
{
    auto window = shownWindow();
    QVERIFY(window);
    auto *slider = new QSlider(Qt::Vertical, window.get());
    slider->setGeometry(0, 0, 20, 300);
    slider->show();

    bool handled = false;
    QCOMPARE(hitAt(window.get(), QPoint(3, 3), &handled), long(win32::HitClient));
    QVERIFY(handled);
    QCOMPARE(hitAt(window.get(), QPoint(1, 1), &handled), long(win32::HitTopLeft));
    // Off the slider the border is the full 6 px again.
    QCOMPARE(hitAt(window.get(), QPoint(397, 3), &handled), long(win32::HitTopRight));
}

void tst_ClipedWindowForWin::cursorRule()
{
    auto window = shownWindow();
    QVERIFY(window);
    win32::Msg msg;
    msg.message = win32::MsgSetCursor;
    msg.wParam = quintptr(window.get());
    msg.lParam = win32::makeLParam(win32::HitBottomLeft, 0);

    QVERIFY(window->handleMessage(msg, nullptr));
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::SizeBDiagCursor);
    win32::restoreCursor();

    msg.lParam = win32::makeLParam(win32::HitClient, 0);
    QVERIFY(!window->handleMessage(msg, nullptr));

    // Another window named: handled, the cursor left as it is.
    QWidget other;
    msg.wParam = quintptr(&other);
    msg.lParam = win32::makeLParam(win32::HitLeft, 0);
    QVERIFY(window->handleMessage(msg, nullptr));
    QVERIFY(!QGuiApplication::overrideCursor());

    msg.wParam = quintptr(window.get());
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    QVERIFY(!window->handleMessage(msg, nullptr));
}

void tst_ClipedWindowForWin::borderPressResizesTheWindow()
{
    // Pointer events at the native window reach the frame first: a press on
    // the right border starts a resize that follows the pointer (the manual
    // fallback here, with no window manager to take it over).
    auto window = shownWindow();
    QVERIFY(window);
    QWindow *handle = window->windowHandle();
    const QRect before = window->geometry();

    QTest::mouseMove(handle, QPoint(398, 150));
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::SizeHorCursor);
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(398, 150));
    QVERIFY(win32::MessageSource::of(window.get())->isDragging());
    QTest::mouseMove(handle, QPoint(398 + 60, 170));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(398 + 60, 170));

    QTRY_COMPARE(window->geometry(), QRect(before.topLeft(), QSize(460, 300)));
    QVERIFY(!win32::MessageSource::of(window.get())->isDragging());
    QTest::mouseMove(handle, QPoint(200, 150));
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_ClipedWindowForWin::cornerMask()
{
    auto window = shownWindow();
    QVERIFY(window);
    window->resize(100, 50);
    const QRegion mask = window->mask();
    for (const QPoint &corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 49), QPoint(99, 49)})
        QVERIFY2(!mask.contains(corner),
            qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
    for (const QPoint &kept :
        {QPoint(1, 0), QPoint(0, 1), QPoint(98, 49), QPoint(99, 48), QPoint(50, 25)})
        QVERIFY(mask.contains(kept));

    window->showMaximized();
    QTRY_VERIFY(window->mask().isEmpty());
    window->showNormal();
    QTRY_VERIFY(!window->mask().isEmpty());

    ClipedWindowForWin translucent(nullptr, 1, 0, true);
    translucent.resize(100, 50);
    QVERIFY(translucent.mask().isEmpty());
    QVERIFY(translucent.testAttribute(Qt::WA_TranslucentBackground));
}

void tst_ClipedWindowForWin::titleBarFollowsTheRightEdge()
{
    auto window = shownWindow();
    QVERIFY(window);
    CustomTitleBarWin *bar = window->getTitleBar();
    QVERIFY(bar);
    bar->setButtonFlags(2);
    bar->apply();
    window->relayoutTitleBar();
    QCOMPARE(bar->widget()->geometry(), QRect(400 - 42, 1, 42, 30));
    window->resize(600, 300);
    QCOMPARE(bar->widget()->pos(), QPoint(600 - 42, 1));

    QVERIFY(!ClipedWindowForWin(nullptr, 1, 2, false).getTitleBar());
}

void tst_ClipedWindowForWin::activationNotice()
{
    // Never shown, so never activated by the window system meanwhile.
    ClipedWindowForWin window(nullptr, 1, 0, false);
    const int before = KisTabletSupportWin::activationCount();
    win32::Msg msg;
    msg.message = win32::MsgActivate;
    msg.wParam = 1 | (1 << 16); // activated while minimised: no notice
    QVERIFY(!window.handleMessage(msg, nullptr));
    msg.wParam = 1;
    QVERIFY(!window.handleMessage(msg, nullptr));
    QCOMPARE(KisTabletSupportWin::activationCount(), before);
    QTRY_COMPARE(KisTabletSupportWin::activationCount(), before + 1);
    // Both single shots have run by now, the minimised one first.
    QCoreApplication::processEvents();
    QCOMPARE(KisTabletSupportWin::activationCount(), before + 1);
}

void tst_ClipedWindowForWin::shadowAtFirstPaint_data()
{
    QTest::addColumn<int>("titleBarStyle");
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<bool>("shadow");

    QTest::addRow("with title bar") << 0 << false << true;
    QTest::addRow("without title bar") << 2 << false << true;
    QTest::addRow("translucent") << 0 << true << false;
}

void tst_ClipedWindowForWin::shadowAtFirstPaint()
{
    QFETCH(int, titleBarStyle);
    QFETCH(bool, translucent);
    QFETCH(bool, shadow);

    ClipedWindowForWin window(nullptr, 0, titleBarStyle, translucent);
    window.setGeometry(100, 100, 400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!shadow) {
        QTest::qWait(150); // past the shadow timer
        QVERIFY(!window.shadow());
        return;
    }
    QTRY_VERIFY(window.shadow());
    QCOMPARE(window.shadow()->target(), &window);
    QTRY_COMPARE(window.shadow()->geometry(), QRect(84, 84, 432, 332));
}

void tst_ClipedWindowForWin::contentModeRefusesHalfRequests_data()
{
    QTest::addColumn<bool>("withContent");
    QTest::addColumn<bool>("withHome");

    QTest::addRow("no home") << true << false;
    QTest::addRow("no content") << false << true;
    QTest::addRow("neither") << false << false;
}

void tst_ClipedWindowForWin::contentModeRefusesHalfRequests()
{
    QFETCH(bool, withContent);
    QFETCH(bool, withHome);

    auto window = shownWindow();
    QVERIFY(window);
    QWidget home;
    auto *content = new QWidget(&home);
    ClipedWindowContentEvent enter(
        false, withContent ? content : nullptr, withHome ? &home : nullptr);
    QCoreApplication::sendEvent(window.get(), &enter);

    QVERIFY(!window->isContentMode());
    QCOMPARE(content->parentWidget(), &home);
    QCOMPARE(window->geometry(), QRect(100, 100, 400, 300));
}

void tst_ClipedWindowForWin::contentModeShowsAndGivesBack()
{
    auto window = shownWindow();
    QVERIFY(window);
    auto *client = new QWidget(window.get());
    window->setClientWidget(client);
    const QRect original = window->geometry();

    QWidget home;
    auto *homeLayout = new QHBoxLayout(&home);
    homeLayout->setContentsMargins(4, 5, 6, 7);
    home.resize(200, 100);
    auto *first = new QWidget(&home);
    homeLayout->addWidget(first);
    auto *second = new QWidget(&home);
    homeLayout->addWidget(second);

    ClipedWindowContentEvent enter(false, first, &home);
    QCoreApplication::sendEvent(window.get(), &enter);
    QVERIFY(window->isContentMode());
    QCOMPARE(first->window(), window.get());
    QVERIFY(first->isVisible());
    QVERIFY(client->isHidden());
    QVERIFY(window->getTitleBar()->widget()->isHidden());
    QVERIFY(window->mask().isEmpty());
    const QRect screen = window->screen()->geometry();
    QCOMPARE(window->geometry(), screen);
    QCOMPARE(first->geometry(), QRect(QPoint(0, 0), screen.size()));

    // Switching to another widget sends the first one home and keeps the
    // window's own rectangle for the way back.
    ClipedWindowContentEvent swap(false, second, &home);
    QCoreApplication::sendEvent(window.get(), &swap);
    QCOMPARE(first->parentWidget(), &home);
    QCOMPARE(first->geometry(), QRect(4, 5, 200 - 4 - 6, 100 - 5 - 7));
    QCOMPARE(second->window(), window.get());

    ClipedWindowContentEvent leave(true, second, nullptr);
    QCoreApplication::sendEvent(window.get(), &leave);
    QVERIFY(!window->isContentMode());
    QCOMPARE(second->parentWidget(), &home);
    QVERIFY(!client->isHidden());
    QVERIFY(!window->getTitleBar()->widget()->isHidden());
    QCOMPARE(window->geometry(), original);
    QVERIFY(!window->mask().isEmpty());
}

void tst_ClipedWindowForWin::contentModeClosesAnOrphan()
{
    auto window = shownWindow();
    QVERIFY(window);
    auto home = std::make_unique<QWidget>();
    QPointer<QWidget> content = new QWidget(home.get());
    content->setAttribute(Qt::WA_DeleteOnClose);

    ClipedWindowContentEvent enter(false, content, home.get());
    QCoreApplication::sendEvent(window.get(), &enter);
    QVERIFY(window->isContentMode());
    home.reset();
    QVERIFY(content); // it lives in the window now

    ClipedWindowContentEvent leave(true, content, nullptr);
    QCoreApplication::sendEvent(window.get(), &leave);
    QVERIFY(!window->isContentMode());
    QTRY_VERIFY(!content);
}

void tst_ClipedWindowForWin::contentModeForgetsWhatItGaveBack()
{
    auto window = shownWindow();
    QVERIFY(window);
    QWidget home;
    QWidget target;
    auto *first = new QWidget(&home);
    auto *second = new QWidget(&home);

    ClipedWindowContentEvent enter(false, first, &home);
    QCoreApplication::sendEvent(window.get(), &enter);
    ClipedWindowContentEvent leave(true, first, &target);
    QCoreApplication::sendEvent(window.get(), &leave);
    QCOMPARE(first->parentWidget(), &target);

    // A widget given back belongs to where it went: showing another one later
    // does not take it from there.
    ClipedWindowContentEvent next(false, second, &home);
    QCoreApplication::sendEvent(window.get(), &next);
    QVERIFY(window->isContentMode());
    QCOMPARE(first->parentWidget(), &target);
    QCOMPARE(second->window(), window.get());
}

QTEST_MAIN(tst_ClipedWindowForWin)
#include "tst_clipedwindowforwin.moc"
