#include "toolkit/customtitlebarwin.h"

#include "toolkit/customtitlebarwinblack.h"
#include "toolkit/customtitlebarwinlight.h"

CustomTitleBarWin *createCustomTitleBar(QWidget *parent, int style)
{
    switch (style) {
    case 0:
        return new CustomTitleBarWinBlack(parent);
    case 1:
        return new CustomTitleBarWinLight(parent);
    default:
        return nullptr;
    }
}
