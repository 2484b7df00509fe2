#include "toolkit/platformfont.h"

#include <QApplication>

namespace PlatformFont {

double devicePixelRatio()
{
    if (!qGuiApp)
        return 1.0;
    const double ratio = qGuiApp->devicePixelRatio();
    return ratio > 0 ? ratio : 1.0;
}

QFont steppedFont(const QFont &font, double offset)
{
    QFont stepped(font);
    const double base = QApplication::font().pointSizeF();
    if (base > 0)
        stepped.setPointSizeF(base + offset / devicePixelRatio());
    return stepped;
}

} // namespace PlatformFont
