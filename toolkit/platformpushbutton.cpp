#include "toolkit/platformpushbutton.h"

PlatformPushButtonNormal::PlatformPushButtonNormal(QWidget *parent)
    : PlatformFontControl(PlatformFont::Normal, parent)
{
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setFocusPolicy(Qt::TabFocus);
}

PlatformPushButtonBig::PlatformPushButtonBig(QWidget *parent)
    : PlatformFontControl(PlatformFont::Big, parent)
{
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setFocusPolicy(Qt::TabFocus);
}
