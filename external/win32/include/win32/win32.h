#pragma once

// The few window-manager services the toolkit's frameless windows rely on,
// in the shape of the calls they were designed around, carried out with Qt:
// placement through widget geometry, monitors through QScreen, cursors through
// QCursor, resize and move through the window system (with a manual fallback
// where no window manager answers). Handles are the top-level widgets.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>
#include <Qt>

class QScreen;
class QWidget;

namespace win32 {

// A top-level window as the calls see it; null for "no window".
using WindowHandle = QWidget *;
// A monitor; null for "none".
using MonitorHandle = QScreen *;

// Messages a frameless window answers (see MessageHandler).
enum Message : unsigned {
    MsgMove = 3,
    MsgActivate = 6,
    MsgSetFocus = 7,
    MsgPaint = 15,
    MsgShowWindow = 24,
    MsgSetCursor = 32,
    MsgWindowPosChanging = 70,
    MsgWindowPosChanged = 71,
    MsgInputLangChangeRequest = 80,
    MsgInputLangChange = 81,
    MsgNcHitTest = 132,
    MsgNcLButtonDown = 161,
    MsgSysCommand = 274,
    MsgExitSizeMove = 562,
    MsgCompositionChanged = 798,
};

// Where a point lies on a window, as hit-testing reports it.
enum HitCode : int {
    HitNowhere = 0,
    HitClient = 1,
    HitCaption = 2,
    HitLeft = 10,
    HitRight = 11,
    HitTop = 12,
    HitTopLeft = 13,
    HitTopRight = 14,
    HitBottom = 15,
    HitBottomLeft = 16,
    HitBottomRight = 17,
};

// System commands: sizing from one edge or corner (base + edge 1..8), moving.
enum SysCommand : unsigned {
    SysCommandSize = 0xF000,
    SysCommandSizeLeft = 0xF001,
    SysCommandSizeRight = 0xF002,
    SysCommandSizeTop = 0xF003,
    SysCommandSizeTopLeft = 0xF004,
    SysCommandSizeTopRight = 0xF005,
    SysCommandSizeBottom = 0xF006,
    SysCommandSizeBottomLeft = 0xF007,
    SysCommandSizeBottomRight = 0xF008,
    SysCommandMoveByCaption = 0xF011,
};

// System cursor ids.
enum CursorId : unsigned {
    CursorSizeNwse = 32642,
    CursorSizeNesw = 32643,
    CursorSizeWe = 32644,
    CursorSizeNs = 32645,
};

// The layer's cursor: a Qt shape, or -1 when the id names no system cursor.
using CursorHandle = int;
constexpr CursorHandle kNoCursor = -1;

// Placement flags.
enum PosFlag : unsigned {
    PosNoSize = 0x0001,
    PosNoMove = 0x0002,
    PosNoZOrder = 0x0004,
    PosNoRedraw = 0x0008,
    PosNoActivate = 0x0010,
    PosShowWindow = 0x0040,
    PosNoSendChanging = 0x0400,
};

// Where placement puts the window in the stacking order.
enum class ZOrder { Keep, Top, NoTopmost };

// One message as a window receives it. For hit-testing and non-client
// presses the point is in screen coordinates.
struct Msg
{
    WindowHandle window = nullptr;
    unsigned message = 0;
    quintptr wParam = 0;
    qintptr lParam = 0;
    QPoint point;
};

inline unsigned loWord(quintptr v)
{
    return unsigned(v & 0xFFFF);
}
inline unsigned hiWord(quintptr v)
{
    return unsigned((v >> 16) & 0xFFFF);
}
inline qintptr makeLParam(int lo, int hi)
{
    return qintptr((quint32(quint16(lo))) | (quint32(quint16(hi)) << 16));
}

// The border hit-test of a frameless window: pos inside a window of the given
// size, with the client margins and the width of the grab border. Strict
// comparisons, corners before edges; HitClient where nothing matches.
int borderHitTest(const QPoint &pos, const QSize &size, const QMargins &margins, int border);

// The system command that drags from a hit code (0 when the code starts none).
unsigned sysCommandForHit(int hit);
// The edges a sizing command moves (none for other commands).
Qt::Edges edgesForSysCommand(unsigned command);
// The system cursor id for a border hit code (0 for codes without one).
unsigned cursorIdForHit(int hit);

// The geometry a manual resize gives: start moved by delta on the given edges,
// kept within min and max by holding the opposite edges in place.
QRect resizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta,
    const QSize &minimum, const QSize &maximum);

// The top-level window of the widget when it has a native window, else null.
WindowHandle nativeHandle(const QWidget *widget);

bool isIconic(WindowHandle window);
bool isZoomed(WindowHandle window);
bool isWindowVisible(WindowHandle window);
bool isWindowEnabled(WindowHandle window);

bool getWindowRect(WindowHandle window, QRect *rect);
bool setWindowPos(WindowHandle window, ZOrder order, const QRect &rect, unsigned flags);
// Keeps `window` under `target` in the stacking order.
void placeBelow(WindowHandle window, WindowHandle target);

// The monitor holding most of the rectangle, else the nearest one.
MonitorHandle monitorFromRect(const QRect &rect);
struct MonitorInfo
{
    QRect monitor;
    QRect work;
};
bool getMonitorInfo(MonitorHandle monitor, MonitorInfo *info);

CursorHandle loadCursor(unsigned id);
// Shows the cursor over every widget until restoreCursor().
void setCursor(CursorHandle cursor);
void restoreCursor();

// Whether a compositing manager blends translucent windows over the desktop;
// without one their transparent pixels show black.
bool isCompositionEnabled();

// The input method follows the focused window here; kept for the callers that
// answer input-language messages.
bool activateKeyboardLayout(qintptr layout, unsigned flags);

// Only system commands are understood. They run at once, while the button that
// started them is still held: the window system moves or resizes the window,
// or, where it cannot, the layer follows the pointer itself until release.
bool postMessage(WindowHandle window, unsigned message, quintptr wParam, qintptr lParam);

// Taskbar flashing.
enum FlashFlag : unsigned {
    FlashStop = 0,
    FlashCaption = 0x1,
    FlashTray = 0x2,
    FlashAll = FlashCaption | FlashTray,
    // Until the window comes to the foreground.
    FlashTimer = 0x4,
    FlashTimerNoForeground = 0xC,
};

// The size callers give FLASHWINFO::cbSize, as the 32-bit record measures.
constexpr unsigned kFlashInfoSize = 20;

struct FLASHWINFO
{
    unsigned cbSize = kFlashInfoSize;
    WindowHandle hwnd = nullptr;
    unsigned dwFlags = FlashStop;
    unsigned uCount = 0;
    unsigned dwTimeout = 0; // ms between flashes; 0 the system's blink rate
};

// Flashes the window's taskbar entry through the window system's attention
// request (QApplication::alert): with FlashTimer until the window is activated,
// else for uCount flashes of dwTimeout ms. The window system decides how it
// shows; a stop cannot be asked of it and only ends the record. False for no
// window or a record of another size. Every call is recorded.
bool FlashWindowEx(const FLASHWINFO *pInfo);
QVector<FLASHWINFO> flashRecord();
void clearFlashRecord();

} // namespace win32
