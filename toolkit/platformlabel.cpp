#include "toolkit/platformlabel.h"

PlatformLabelNormal::PlatformLabelNormal(QWidget *parent)
    : PlatformFontControl(PlatformFont::Normal, parent)
{
}

PlatformLabelBig::PlatformLabelBig(QWidget *parent)
    : PlatformFontControl(PlatformFont::Big, parent)
{
}

PlatformLabelBig2::PlatformLabelBig2(QWidget *parent)
    : PlatformFontControl(PlatformFont::Big2, parent)
{
}
