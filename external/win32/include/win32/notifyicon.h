#pragma once

// The notification-area calls of the shell, in the shape the tray was designed
// around, carried out with QSystemTrayIcon: adding, changing and removing an
// icon, the icon's screen rectangle, icon handles made from pixmaps, and the
// callback message that tells the icon's window about clicks and the pointer.
//
// The callback message reaches the application's native event filters as a
// Msg (see win32.h) under the event type kNativeMessageEventType, with the
// icon's id in wParam and the mouse message in lParam, the way the window
// system delivers it to a window procedure. Linux trays report clicks but
// never the pointer resting on an icon; while hover polling is on, the layer
// compares the cursor with the icon's rectangle and sends MsgMouseMove itself.
// Trays that speak StatusNotifierItem report no rectangle, so there the
// rectangle call fails and no hover is ever sent.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QUuid>

#include "win32/win32.h"

class QIcon;
class QPixmap;
class QSystemTrayIcon;

namespace win32 {

// An icon made by createIcon; 0 is no icon. Values are reused once an icon is
// destroyed, so a handle says nothing about which picture it once held.
using IconHandle = quintptr;
constexpr IconHandle kNoIcon = 0;

enum NotifyIconMessage : unsigned {
    NimAdd = 0,
    NimModify = 1,
    NimDelete = 2,
};

enum NotifyIconFlag : unsigned {
    NifMessage = 0x1,
    NifIcon = 0x2,
    NifTip = 0x4,
};

enum NotifyIconInfoFlag : unsigned {
    NiifInfo = 0x1,
};

// The sizes of the icon structure the shell versions understand: the first
// one, the one of version 5 and 6 shells, and the full one.
enum NotifyIconDataSize : unsigned {
    NotifyIconDataSizeV1 = 152,
    NotifyIconDataSizeV2 = 936,
    NotifyIconDataSizeFull = 956,
};

// Mouse messages the callback message carries in lParam.
enum MouseMessage : unsigned {
    MsgMouseMove = 512,
    MsgLButtonDown = 513,
    MsgLButtonUp = 514,
    MsgLButtonDblClk = 515,
    MsgRButtonDown = 516,
    MsgRButtonUp = 517,
    MsgMButtonUp = 520,
};

// The event type under which callback messages reach native event filters.
constexpr char kNativeMessageEventType[] = "windows_generic_MSG";

// Tooltip room in the icon structure, the terminating zero included.
constexpr int kNotifyTipLength = 128;

struct NotifyIconData
{
    unsigned cbSize = 0;
    // The window told about the icon; the icon goes when the window does.
    WindowHandle hWnd = nullptr;
    unsigned uID = 0;
    unsigned uFlags = 0;
    unsigned uCallbackMessage = 0;
    IconHandle hIcon = kNoIcon;
    char16_t szTip[kNotifyTipLength] = {};
    unsigned dwInfoFlags = 0;
    QUuid guidItem;
};

struct NotifyIconIdentifier
{
    unsigned cbSize = 28;
    WindowHandle hWnd = nullptr;
    unsigned uID = 0;
    QUuid guidItem;
};

// NimAdd needs a window and a known structure size and fails where there is
// no notification area. NimModify and NimDelete act on an added icon, found by
// window and id; they fail for any other. Flags say which fields count: the
// callback message, the icon (no icon shows an empty, transparent square) and
// the tooltip.
bool shellNotifyIcon(unsigned message, const NotifyIconData *data);

// The added icon's screen rectangle, written to *rect; 0 on success, a
// negative code (rect untouched) when there is no such icon or the tray does
// not tell where it lies.
long shellNotifyIconGetRect(const NotifyIconIdentifier *identifier, QRect *rect);

// An icon handle holding the pixmap, owned by the caller until destroyIcon.
IconHandle createIcon(const QPixmap &pixmap);
bool destroyIcon(IconHandle icon);
// The picture behind a live handle; a null icon otherwise.
QIcon iconOf(IconHandle icon);
// How many handles are live (for leak checks).
int liveIconCount();

// Copies text into a buffer of the given capacity as the shell's fixed text
// fields take it: at most capacity - 1 UTF-16 units, never half of a
// surrogate pair, zero-terminated. Returns the units copied.
int copyToTextField(char16_t *buffer, int capacity, const QString &text);
// The text of such a field, up to its terminating zero.
QString textOfField(const char16_t *buffer, int capacity);

struct DllVersionInfo
{
    unsigned cbSize = 20;
    unsigned dwMajorVersion = 0;
    unsigned dwMinorVersion = 0;
    unsigned dwBuildNumber = 0;
    unsigned dwPlatformID = 0;
};

// The version of a system module this layer stands for ("shell32.dll");
// 0 on success, a negative code for an unknown module or a wrong cbSize.
long dllGetVersion(const char *module, DllVersionInfo *info);

bool getCursorPos(QPoint *point);

// Turns the layer's hover polling for an added icon on or off.
void setNotifyIconHoverPolling(WindowHandle window, unsigned id, bool on);
bool isNotifyIconHoverPolling(WindowHandle window, unsigned id);

// The Qt icon behind an added icon, null when there is none; for tests that
// look at what the tray shows.
QSystemTrayIcon *notifyIconOf(WindowHandle window, unsigned id);

} // namespace win32
