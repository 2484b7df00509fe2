#pragma once

#include "toolkit/customtitlebarwinbase.h"

// The title bar with dark button images, for light window backgrounds.
class CustomTitleBarWinBlack : public CustomTitleBarWinBase
{
    Q_OBJECT
    Q_DISABLE_COPY(CustomTitleBarWinBlack)

public:
    explicit CustomTitleBarWinBlack(QWidget *parent)
        : CustomTitleBarWinBase(parent, Variant::Dark, "CustomTitleBarWinBlack")
    {
    }
};
