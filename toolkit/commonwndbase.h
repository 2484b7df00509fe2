#pragma once

#include "toolkit/commonwndcontainer.h"
#include "toolkit/commonwnddelegate.h"

#include <functional>

class ClipedWindowForWin;
class QSize;
class QWidget;

// Everything a hosted-window container does that does not depend on the
// hosted form's class: the frameless window with its title bar, shadow and
// mask layer, sizing to the form, and the window operations.
class CommonWndBase : public CommonWndDelegate, public CommonWndContainer
{
public:
    ~CommonWndBase() override;

    CommonWndBase(const CommonWndBase &) = delete;
    CommonWndBase &operator=(const CommonWndBase &) = delete;

    // Flags as the title bar takes them; the window is resizable when it has
    // the maximise button (resizableFromFlags) or as `resizable` says.
    void setButtonFlags(unsigned flags, bool resizableFromFlags, bool resizable);
    void applyTitleBar();
    // The title bar of the library's dialogs: the given buttons, 40 px high,
    // the given right margin, applied; the window is resizable only with a
    // maximise button.
    void setDialogTitleBar(unsigned flags, int rightMargin);
    // Makes the window a window-modal dialog over ownerWindow, which is
    // brought back from the taskbar first so that the user sees what asks.
    void makeModalOver(QWidget *ownerWindow);
    // Lays content over the whole hosted form.
    void fillForm(QWidget *content);
    // Gives the window the size and centres it on ownerWindow.
    void centreOver(const QWidget *ownerWindow, const QSize &size);

    // The window, or null once it is gone.
    ClipedWindowForWin *window() const { return m_pWindow; }
    // The hosted form, or null once the window is gone.
    QWidget *form() const { return m_pWindow ? m_pForm : nullptr; }
    bool isResizable() const { return m_bResizable; }

    void show() override;
    void hide() override;
    void close() override;
    void showMinimized() override;
    void moveToCenter() override;
    void setClientSize(int w, int h) override;
    int getClientWidth() override;
    int getClientHeight() override;
    QPoint getWindowPos() override;

    void onWindowDestroyed() override;

protected:
    CommonWndBase() = default;
    // Builds, shows, centres and registers the window; makeForm creates the
    // form under the parent it is given.
    void build(int shadowType, int titleBarStyle, bool translucent,
        const std::function<QWidget *(QWidget *)> &makeForm);

    ClipedWindowForWin *m_pWindow = nullptr;

private:
    void fitToScreen();

    QWidget *m_pForm = nullptr;
    bool m_bResizable = false;
};
