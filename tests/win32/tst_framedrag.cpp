// Moves, resizes and closes a hosted window the way a user does, on whatever
// window system the test runs: offscreen, or a real X server (registered
// under Xvfb as well). With no window manager to take a drag over, the frame
// follows the pointer itself; the X server's own pixels then show the new
// rectangle, and with no compositor there is no shadow. ZEMBRA_SCREENSHOT names a PNG to save a
// message box over the window into.

#include "toolkit/clipedwindowforwin.h"
#include "toolkit/clipedwindowshadowforwin.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/commonwnd.h"
#include "win32/messagesource.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

const QColor kFormColour(0x2F, 0x5A, 0xFF);

class SolidForm : public QWidget
{
    Q_OBJECT

public:
    explicit SolidForm(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("SolidForm"));
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("#SolidForm { background: %1; }").arg(kFormColour.name()));
        auto *layout = new QVBoxLayout(this);
        auto *label = new QLabel(QStringLiteral("A hosted form"), this);
        label->setStyleSheet(QStringLiteral("color: white; font-size: 20px;"));
        layout->addWidget(label, 0, Qt::AlignCenter);
        resize(480, 320);
    }

    CommonWndDelegate *m_pWndDelegate = nullptr;
};

// The colour the window system shows at a point of the screen.
QColor screenPixel(const QPoint &global)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QImage image = screen->grabWindow(0, global.x(), global.y(), 1, 1).toImage();
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

} // namespace

class tst_FrameDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resizeMoveAndClose();
    void messageBoxOverHostedWindow();

private:
    bool m_bRealWindowSystem = false;
};

void tst_FrameDrag::initTestCase()
{
    m_bRealWindowSystem = QGuiApplication::platformName() == QLatin1String("xcb");
    qInfo("window system: %s", qPrintable(QGuiApplication::platformName()));
}

void tst_FrameDrag::resizeMoveAndClose()
{
    auto wnd = std::make_unique<CommonWnd<SolidForm>>(1, 0, false);
    ClipedWindowForWin *window = wnd->window();
    wnd->setButtonFlags(14, true, false);
    wnd->applyTitleBar();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWindow *handle = window->windowHandle();
    win32::MessageSource *source = win32::MessageSource::of(window);
    const QRect before = window->geometry();
    QCOMPARE(before.size(), QSize(480, 320));

    // Grab the right border, drag 60 px to the right.
    const QPoint grip(before.width() - 3, before.height() / 2);
    QTest::mouseMove(handle, grip);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    if (!source->isDragging())
        QSKIP("the window manager took the resize over");
    QTest::mouseMove(handle, grip + QPoint(30, 0));
    QTest::mouseMove(handle, grip + QPoint(60, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(60, 0));
    QVERIFY(!source->isDragging());
    QTRY_COMPARE(window->geometry(), QRect(before.topLeft(), QSize(540, 320)));

    if (m_bRealWindowSystem) {
        // The X server shows the form where only the desktop was before.
        const QPoint grown = before.topLeft() + QPoint(before.width() + 30, before.height() / 2);
        QTRY_COMPARE(screenPixel(grown), kFormColour);
    }
    if (win32::isCompositionEnabled()) {
        QTRY_VERIFY(window->shadow());
        QTRY_COMPARE(window->shadow()->geometry(), window->geometry().adjusted(-12, -12, 12, 12));
    } else {
        // A bare X server composes nothing: a shadow would be a black band.
        QVERIFY(!window->shadow());
    }

    // Move by the caption, from a press in the form.
    const QPoint press(200, 100);
    QTest::mousePress(handle, Qt::LeftButton, {}, press);
    win32::postMessage(window, win32::MsgSysCommand, win32::SysCommandMoveByCaption, 0);
    QVERIFY(source->isDragging());
    // Positions are the window's own, and the window moves under the pointer.
    const QPoint target = handle->mapToGlobal(press) + QPoint(-40, 25);
    QTest::mouseMove(handle, handle->mapFromGlobal(target));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(target));
    QTRY_COMPARE(window->pos(), before.topLeft() + QPoint(-40, 25));
    if (m_bRealWindowSystem) {
        const QPoint inside = window->geometry().center();
        QTRY_COMPARE(screenPixel(QPoint(inside.x(), window->y() + 300)), kFormColour);
    }

    // Closed by the title bar: the container learns it and lives on.
    QPointer<ClipedWindowForWin> guard = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->findChild<QPushButton *>("closeButton")->click();
    QTRY_VERIFY(!guard);
    QVERIFY(!wnd->window());
}

void tst_FrameDrag::messageBoxOverHostedWindow()
{
    CommonWnd<SolidForm> wnd(1, 0, false);
    wnd.setButtonFlags(14, true, false);
    wnd.applyTitleBar();
    QVERIFY(QTest::qWaitForWindowExposed(wnd.window()));

    QPointer<CommonMessageBox> box = new CommonMessageBox(wnd.client(), 1);
    QSignalSpy no(box.data(), &CommonMessageBox::onEndByClickedNo);
    box->setTitle(QStringLiteral("Leave the group"));
    box->setContent(
        QStringLiteral("Leave \"Physics 101\"? Its messages stay on this computer."), false);
    box->show();
    QWidget *boxWindow = box->boxWindow();
    QVERIFY(QTest::qWaitForWindowExposed(boxWindow));
    QCOMPARE(boxWindow->geometry().center(), wnd.window()->geometry().center());

    if (m_bRealWindowSystem) {
        // The box's white face over the blue form.
        const QPoint face = boxWindow->geometry().topLeft() + QPoint(20, 100);
        QTRY_COMPARE(screenPixel(face), QColor(Qt::white));
        const QPoint form = wnd.window()->geometry().topLeft() + QPoint(20, 100);
        QTRY_COMPARE(screenPixel(form), kFormColour);
    }

    const QString shot = qEnvironmentVariable("ZEMBRA_SCREENSHOT");
    if (!shot.isEmpty()) {
        QTest::qWait(200); // let the last paints reach the screen
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(shot));
    }

    boxWindow->close();
    QTRY_VERIFY(!box);
    QCOMPARE(no.count(), 1);
}

QTEST_MAIN(tst_FrameDrag)
#include "tst_framedrag.moc"
