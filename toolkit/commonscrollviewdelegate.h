#pragma once

// What the widgets of a CommonScrollView may ask of it.
class CommonScrollViewDelegate
{
public:
    virtual void requestRelayout(bool immediately) = 0;

protected:
    ~CommonScrollViewDelegate() = default;
};
