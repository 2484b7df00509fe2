#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// Writes a filled image of size to path (format from the suffix unless given);
// returns the path.
QString writeTestImage(
    const QString &path, const QSize &size, const QColor &color, const char *format = nullptr);

// Whether the pixel at (x, y) of image is colour within a small tolerance.
bool pixelIs(const QImage &image, int x, int y, const QColor &color);
