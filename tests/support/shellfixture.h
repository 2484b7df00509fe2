#pragma once

#include <QAbstractEventDispatcher>
#include <QImage>
#include <QWidget>

#include "shell/im.h"
#include "shell/winsystrayhelper.h"
#include "toolkit/clipedwindowforwin.h"
#include "toolkit/commonwnd.h"
#include "win32/notifyicon.h"

// Hands the facade a main window the way creating the main form does, for
// tests that need the signed-in shell before the real main form exists.
struct ImTestAccess
{
    static void adoptMainWindow(IM &im, CommonWndBase *pWnd) { im.adoptMainWindow(pWnd); }
};

// A plain form standing in for the main window's.
class TestMainForm : public QWidget
{
public:
    explicit TestMainForm(QWidget *parent)
        : QWidget(parent)
    {
        resize(400, 300);
    }
    CommonWndDelegate *m_pWndDelegate = nullptr;
};

// A hosted main window given to the facade, which owns it from then on.
inline CommonWnd<TestMainForm> *adoptTestMainWindow(IM &im)
{
    auto *pWnd = new CommonWnd<TestMainForm>(0, 0, false);
    ImTestAccess::adoptMainWindow(im, pWnd);
    return pWnd;
}

// Sends the tray's icon callback message with a mouse message, as the shell
// does when the user acts on the icon.
inline void sendTrayMessage(WinSystrayHelper *pTray, unsigned uMouseMessage)
{
    win32::Msg msg;
    msg.window = pTray->messageWindow();
    msg.message = WinSystrayHelper::kCallbackMessage;
    msg.wParam = WinSystrayHelper::kIconId;
    msg.lParam = qintptr(uMouseMessage);
    long result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent(
        QByteArray(win32::kNativeMessageEventType), &msg, &result);
}

// The picture an icon handle holds, at 16 x 16.
inline QImage iconImage(win32::IconHandle hIcon)
{
    return win32::iconOf(hIcon).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}
