/*
 * Saves single-colour images and compares pixels channel by channel.
 */
#include "support/testimages.h"

QString writeTestImage(
    const QString &path, const QSize &size, const QColor &color, const char *format)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    image.save(path, format);
    return path;
}

bool pixelIs(const QImage &image, int x, int y, const QColor &color)
{
    const QColor actual = image.pixelColor(x, y);
    // Each channel, alpha included, may be off by up to 8: a red of 47 matches 39 to 55.
    return qAbs(actual.red() - color.red()) <= 8 && qAbs(actual.green() - color.green()) <= 8
        && qAbs(actual.blue() - color.blue()) <= 8 && qAbs(actual.alpha() - color.alpha()) <= 8;
}
