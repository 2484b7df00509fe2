#include "win32/win32.h"

#include "win32/messagesource.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <dlfcn.h>
#include <limits>

namespace win32 {

int borderHitTest(const QPoint &pos, const QSize &size, const QMargins &margins, int border)
{
    const int x = pos.x();
    const int y = pos.y();
    const int w = size.width();
    const int h = size.height();
    const int l = margins.left();
    const int t = margins.top();
    const int r = margins.right();
    const int b = margins.bottom();

    const bool left = l < x && x < l + border;
    const bool right = w - r - border < x && x < w - r;
    const bool top = t < y && y < t + border;
    const bool bottom = h - b - border < y && y < h - b;

    if (left && top)
        return HitTopLeft;
    if (right && top)
        return HitTopRight;
    if (left && bottom)
        return HitBottomLeft;
    if (right && bottom)
        return HitBottomRight;
    if (left)
        return HitLeft;
    if (right)
        return HitRight;
    if (top)
        return HitTop;
    if (bottom)
        return HitBottom;
    return HitClient;
}

unsigned sysCommandForHit(int hit)
{
    switch (hit) {
    case HitLeft:
        return SysCommandSizeLeft;
    case HitRight:
        return SysCommandSizeRight;
    case HitTop:
        return SysCommandSizeTop;
    case HitTopLeft:
        return SysCommandSizeTopLeft;
    case HitTopRight:
        return SysCommandSizeTopRight;
    case HitBottom:
        return SysCommandSizeBottom;
    case HitBottomLeft:
        return SysCommandSizeBottomLeft;
    case HitBottomRight:
        return SysCommandSizeBottomRight;
    case HitCaption:
        return SysCommandMoveByCaption;
    default:
        return 0;
    }
}

Qt::Edges edgesForSysCommand(unsigned command)
{
    switch (command) {
    case SysCommandSizeLeft:
        return Qt::LeftEdge;
    case SysCommandSizeRight:
        return Qt::RightEdge;
    case SysCommandSizeTop:
        return Qt::TopEdge;
    case SysCommandSizeTopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case SysCommandSizeTopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case SysCommandSizeBottom:
        return Qt::BottomEdge;
    case SysCommandSizeBottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case SysCommandSizeBottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

unsigned cursorIdForHit(int hit)
{
    switch (hit) {
    case HitLeft:
    case HitRight:
        return CursorSizeWe;
    case HitTop:
    case HitBottom:
        return CursorSizeNs;
    case HitTopLeft:
    case HitBottomRight:
        return CursorSizeNwse;
    case HitTopRight:
    case HitBottomLeft:
        return CursorSizeNesw;
    default:
        return 0;
    }
}

QRect resizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta,
    const QSize &minimum, const QSize &maximum)
{
    QRect r = start;
    const auto clampW = [&](int w) { return qBound(minimum.width(), w, maximum.width()); };
    const auto clampH = [&](int h) { return qBound(minimum.height(), h, maximum.height()); };
    if (edges & Qt::LeftEdge)
        r.setLeft(start.right() + 1 - clampW(start.width() - delta.x()));
    else if (edges & Qt::RightEdge)
        r.setWidth(clampW(start.width() + delta.x()));
    if (edges & Qt::TopEdge)
        r.setTop(start.bottom() + 1 - clampH(start.height() - delta.y()));
    else if (edges & Qt::BottomEdge)
        r.setHeight(clampH(start.height() + delta.y()));
    return r;
}

WindowHandle nativeHandle(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    QWidget *top = widget->window();
    return top && top->windowHandle() ? top : nullptr;
}

bool isIconic(WindowHandle window)
{
    return window && (window->windowState() & Qt::WindowMinimized);
}

bool isZoomed(WindowHandle window)
{
    return window && (window->windowState() & Qt::WindowMaximized);
}

bool isWindowVisible(WindowHandle window)
{
    return window && window->isVisible();
}

bool isWindowEnabled(WindowHandle window)
{
    return window && window->isEnabled();
}

bool getWindowRect(WindowHandle window, QRect *rect)
{
    if (!window || !rect)
        return false;
    *rect = window->geometry();
    return true;
}

bool setWindowPos(WindowHandle window, ZOrder order, const QRect &rect, unsigned flags)
{
    if (!window)
        return false;
    if (order == ZOrder::NoTopmost && (window->windowFlags() & Qt::WindowStaysOnTopHint)) {
        const bool visible = window->isVisible();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        if (visible)
            window->show(); // changing the flags hides a window
    }
    if (!(flags & PosNoMove) && !(flags & PosNoSize))
        window->setGeometry(rect);
    else if (!(flags & PosNoMove))
        window->move(rect.topLeft());
    else if (!(flags & PosNoSize))
        window->resize(rect.size());
    if (flags & PosShowWindow) {
        const bool keep = window->testAttribute(Qt::WA_ShowWithoutActivating);
        if (flags & PosNoActivate)
            window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, keep);
    }
    if (order == ZOrder::Top && !(flags & PosNoZOrder))
        window->raise();
    return true;
}

void placeBelow(WindowHandle window, WindowHandle target)
{
    // Top-level windows cannot be stacked under a given one here. Raising the
    // target above the window would also lift it over its own dialogs, so the
    // window goes to the bottom instead: never over the target, at worst
    // under some other window as well.
    if (!window || !target || !window->isVisible())
        return;
    window->lower();
}

MonitorHandle monitorFromRect(const QRect &rect)
{
    QScreen *best = nullptr;
    qint64 bestArea = 0;
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        const QRect common = screen->geometry().intersected(rect);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = screen;
        }
    }
    if (best)
        return best;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (QScreen *screen : screens) {
        const QPoint d = screen->geometry().center() - rect.center();
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = screen;
        }
    }
    return best;
}

bool getMonitorInfo(MonitorHandle monitor, MonitorInfo *info)
{
    if (!monitor || !info)
        return false;
    info->monitor = monitor->geometry();
    info->work = monitor->availableGeometry();
    return true;
}

CursorHandle loadCursor(unsigned id)
{
    switch (id) {
    case CursorSizeNwse:
        return Qt::SizeFDiagCursor;
    case CursorSizeNesw:
        return Qt::SizeBDiagCursor;
    case CursorSizeWe:
        return Qt::SizeHorCursor;
    case CursorSizeNs:
        return Qt::SizeVerCursor;
    default:
        return kNoCursor;
    }
}

namespace {
bool s_cursorOverridden = false;
}

void setCursor(CursorHandle cursor)
{
    if (cursor == kNoCursor)
        return;
    const QCursor c(static_cast<Qt::CursorShape>(cursor));
    if (s_cursorOverridden) {
        QGuiApplication::changeOverrideCursor(c);
    } else {
        QGuiApplication::setOverrideCursor(c);
        s_cursorOverridden = true;
    }
}

void restoreCursor()
{
    if (!s_cursorOverridden)
        return;
    s_cursorOverridden = false;
    QGuiApplication::restoreOverrideCursor();
}

namespace {

// The few X library calls the compositor test needs, looked up at run time so
// that nothing here links against X; an X server has a compositor exactly
// while some client owns the selection _NET_WM_CM_S<screen>.
struct XCalls
{
    using Display = void;
    using Atom = unsigned long;
    using Window = unsigned long;

    Display *(*openDisplay)(const char *) = nullptr;
    int (*defaultScreen)(Display *) = nullptr;
    Atom (*internAtom)(Display *, const char *, int) = nullptr;
    Window (*getSelectionOwner)(Display *, Atom) = nullptr;
    Display *display = nullptr;

    XCalls()
    {
        void *lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        if (!lib)
            return;
        openDisplay = reinterpret_cast<decltype(openDisplay)>(dlsym(lib, "XOpenDisplay"));
        defaultScreen = reinterpret_cast<decltype(defaultScreen)>(dlsym(lib, "XDefaultScreen"));
        internAtom = reinterpret_cast<decltype(internAtom)>(dlsym(lib, "XInternAtom"));
        getSelectionOwner
            = reinterpret_cast<decltype(getSelectionOwner)>(dlsym(lib, "XGetSelectionOwner"));
        if (openDisplay && defaultScreen && internAtom && getSelectionOwner)
            display = openDisplay(nullptr); // kept for the life of the process
    }
};

} // namespace

bool isCompositionEnabled()
{
    // Other window systems here compose every window.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    static XCalls x;
    if (!x.display)
        return true;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(x.defaultScreen(x.display));
    const XCalls::Atom atom = x.internAtom(x.display, name.constData(), 0);
    return x.getSelectionOwner(x.display, atom) != 0;
}

bool activateKeyboardLayout(qintptr, unsigned)
{
    return true;
}

bool postMessage(WindowHandle window, unsigned message, quintptr wParam, qintptr lParam)
{
    if (!window || message != MsgSysCommand)
        return false;
    const Qt::Edges edges = edgesForSysCommand(unsigned(wParam));
    if (!edges && wParam != SysCommandMoveByCaption)
        return false;

    MessageSource *source = MessageSource::of(window);
    // A move by caption carries no point; the pointer is where the press was.
    const QPoint at = lParam
        ? QPoint(qint16(loWord(quintptr(lParam))), qint16(hiWord(quintptr(lParam))))
        : source->lastPointerPos();
    QWindow *handle = window->windowHandle();
    const bool bySystem
        = handle && (edges ? handle->startSystemResize(edges) : handle->startSystemMove());
    if (!bySystem)
        source->beginManualDrag(edges, at);
    return true;
}

namespace {

QVector<FLASHWINFO> &flashes()
{
    static QVector<FLASHWINFO> record;
    return record;
}

} // namespace

bool FlashWindowEx(const FLASHWINFO *pInfo)
{
    if (!pInfo)
        return false;
    flashes().append(*pInfo);
    if (pInfo->cbSize != kFlashInfoSize || !pInfo->hwnd)
        return false;
    if (!(pInfo->dwFlags & FlashAll))
        return true;
    // Qt asks for attention once; a timed request is the closest to a count.
    const int duration = (pInfo->dwFlags & FlashTimer)
        ? 0
        : int(qMin<quint64>(quint64(pInfo->uCount) * pInfo->dwTimeout, 60000));
    QApplication::alert(pInfo->hwnd, duration);
    return true;
}

QVector<FLASHWINFO> flashRecord()
{
    return flashes();
}

void clearFlashRecord()
{
    flashes().clear();
}

} // namespace win32
