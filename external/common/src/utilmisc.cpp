/*
 * Helpers for finding and measuring screens, listing animation frames and cutting round pictures;
 * they share no state. The screen functions query QGuiApplication, so the application object has
 * to exist first. Failure shows only in the result: a null screen or pixmap, false, or a shorter
 * list.
 */
#include "common/utilmisc.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QScreen>

#include <cmath>
#include <limits>

namespace Util {
namespace Misc {

QScreen *screenAt(const QPoint &pos)
{
    if (QScreen *screen = QGuiApplication::screenAt(pos))
        return screen;

    // Off every screen (a cursor parked on a gap between monitors): take the
    // screen whose geometry lies nearest.
    QScreen *nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect r = screen->geometry();
        // Distance is 0 on an axis where the point lies within the screen. With a screen spanning
        // x 0 to 1919, x = 1950 gives dx = 31.
        const qint64 dx = pos.x() < r.left() ? r.left() - pos.x()
                                             : (pos.x() > r.right() ? pos.x() - r.right() : 0);
        const qint64 dy = pos.y() < r.top() ? r.top() - pos.y()
                                            : (pos.y() > r.bottom() ? pos.y() - r.bottom() : 0);
        const qint64 d = dx * dx + dy * dy;
        // Strictly less, so the screen listed first wins a tie.
        if (d < best) {
            best = d;
            nearest = screen;
        }
    }
    return nearest;
}

bool checkSmallScreenSize(double inches)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QSizeF mm = screen->physicalSize();
    if (mm.width() <= 0 || mm.height() <= 0)
        return false;
    // Millimetres to inches: 344 x 194 mm has a diagonal of about 394.9 mm, or 15.5 inches.
    const double diagonal = std::hypot(mm.width(), mm.height()) / 25.4;
    return diagonal < inches;
}

QStringList getAnimePaths(const QString &pattern, int count, int width)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        // With width 3, frame 7 becomes "007".
        const QString path = pattern.arg(i, width, 10, QLatin1Char('0'));
        if (!QFile::exists(path))
            break;
        paths << path;
    }
    return paths;
}

QPixmap makeRoundImage(const QPixmap &image, const QSize &size, double ratio)
{
    if (image.isNull() || size.isEmpty())
        return QPixmap();
    const double dpr = ratio > 0 ? ratio : 1.0;
    const QSize pixels(qRound(size.width() * dpr), qRound(size.height() * dpr));
    QPixmap round(pixels);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.setClipPath(circle);
    // Expanding covers the whole target: a 200 x 100 image for 60 x 60 pixels becomes 120 x 60 and
    // is drawn at x = -30, losing 30 pixels on each side.
    QPixmap scaled = image.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // The copy keeps the source's pixel ratio; without the reset it could be drawn smaller than
    // its pixel size.
    scaled.setDevicePixelRatio(1.0);
    painter.drawPixmap(
        (pixels.width() - scaled.width()) / 2, (pixels.height() - scaled.height()) / 2, scaled);
    painter.end();
    // Set only after painting, so that the drawing above works in raw pixels.
    round.setDevicePixelRatio(dpr);
    return round;
}

} // namespace Misc
} // namespace Util
