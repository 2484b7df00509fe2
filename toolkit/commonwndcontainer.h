#pragma once

// Told when the window it hosts is destroyed by someone else; the window is
// already going and must not be deleted again.
class CommonWndContainer
{
public:
    virtual void onWindowDestroyed() = 0;

protected:
    ~CommonWndContainer() = default;
};
