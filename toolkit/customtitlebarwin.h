#pragma once

class QWidget;

// The caption buttons of a frameless window, as the window and its owner see
// them. The owner sets the buttons and their spacing, then applies.
class CustomTitleBarWin
{
public:
    enum ButtonFlag : unsigned {
        ButtonClose = 2,
        ButtonMinimize = 4,
        ButtonMaximize = 8, // maximise and restore
    };

    virtual ~CustomTitleBarWin() = default;

    virtual void setButtonFlags(unsigned flags) = 0;
    virtual unsigned buttonFlags() const = 0;
    virtual void setButtonSpacing(int spacing) = 0;
    virtual void setRightMargin(int margin) = 0;
    // Takes effect at the next apply().
    virtual void setTitleHeight(int height) = 0;
    // Kept and re-applied like the other settings; nothing reads it yet.
    virtual void setReservedValue(int value) = 0;
    virtual void apply() = 0;
    // Swaps maximise and restore for a window state (0 normal, 2 maximised).
    virtual void onWindowStateChanged(int state) = 0;
    virtual QWidget *widget() = 0;
};

// Style 0 gives the dark bar, 1 the light one; any other style gives none.
CustomTitleBarWin *createCustomTitleBar(QWidget *parent, int style);
