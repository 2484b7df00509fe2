#pragma once

#include "toolkit/customtitlebarwinbase.h"

// The title bar with light button images, for dark window backgrounds.
class CustomTitleBarWinLight : public CustomTitleBarWinBase
{
    Q_OBJECT
    Q_DISABLE_COPY(CustomTitleBarWinLight)

public:
    explicit CustomTitleBarWinLight(QWidget *parent)
        : CustomTitleBarWinBase(parent, Variant::Light, "CustomTitleBarWinLight")
    {
    }
};
