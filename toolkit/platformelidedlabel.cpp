/*
 * Elided labels that differ just in the font step they hand to PlatformFontControl.
 */
#include "toolkit/platformelidedlabel.h"

PlatformElidedLabelNormal::PlatformElidedLabelNormal(QWidget *parent)
    : PlatformFontControl(PlatformFont::Normal, parent)
{
}

PlatformElidedLabelBig::PlatformElidedLabelBig(QWidget *parent)
    : PlatformFontControl(PlatformFont::Big, parent)
{
}

PlatformElidedLabelBig2::PlatformElidedLabelBig2(QWidget *parent)
    : PlatformFontControl(PlatformFont::Big2, parent)
{
}

PlatformElidedLabelCustom::PlatformElidedLabelCustom(QWidget *parent)
    : PlatformFontControl(PlatformFont::Normal, parent)
{
}

void PlatformElidedLabelCustom::setFontSizeOffset(int offset)
{
    // Counted from the application font, not the current one, so repeated calls do not add up.
    applyFontStep(offset);
}
