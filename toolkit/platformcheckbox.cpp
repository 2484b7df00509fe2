/*
 * Check boxes that differ in their font step; layouts place them by their full widget rectangle,
 * not the style's item rectangle.
 */
#include "toolkit/platformcheckbox.h"

PlatformCheckBoxNormal::PlatformCheckBoxNormal(QWidget *parent)
    : PlatformFontControl(PlatformFont::Normal, parent)
{
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setFocusPolicy(Qt::TabFocus);
}

PlatformCheckBoxBig::PlatformCheckBoxBig(QWidget *parent)
    : PlatformFontControl(PlatformFont::Big, parent)
{
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setFocusPolicy(Qt::TabFocus);
}

PlatformCheckBoxCustom::PlatformCheckBoxCustom(QWidget *parent)
    : PlatformFontControl(PlatformFont::Normal, parent)
{
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setFocusPolicy(Qt::TabFocus);
}

void PlatformCheckBoxCustom::setFontSizeOffset(int offset)
{
    // With a 10 point application font and a ratio of 2, offset 3 gives 11.5 points.
    applyFontStep(offset);
}
