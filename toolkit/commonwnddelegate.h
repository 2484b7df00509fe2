#pragma once

#include <QPoint>

// What a hosted form may do with the window that hosts it.
class CommonWndDelegate
{
public:
    virtual ~CommonWndDelegate() = default;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void close() = 0;
    virtual void showMinimized() = 0;
    virtual void moveToCenter() = 0;
    virtual void setClientSize(int w, int h) = 0;
    virtual int getClientWidth() = 0;
    virtual int getClientHeight() = 0;
    virtual QPoint getWindowPos() = 0;
};
