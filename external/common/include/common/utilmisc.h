#pragma once

#include <QStringList>

class QPixmap;
class QPoint;
class QScreen;
class QSize;

namespace Util {
namespace Misc {

// The screen whose geometry holds the point, else the one nearest to it; null
// only when the application has no screen at all.
QScreen *screenAt(const QPoint &pos);

// True when the primary screen's diagonal is shorter than the given inches.
// A screen that reports no physical size is not small.
bool checkSmallScreenSize(double inches);

// The frame paths of a numbered image sequence: pattern's "%1" replaced by
// 0, 1, ... count-1, each zero-padded to width digits. The list ends before
// the first frame that does not exist, so a missing sequence gives no frames.
QStringList getAnimePaths(const QString &pattern, int count, int width);

// The image scaled to fill size (in device-independent pixels) and clipped to
// a circle, drawn at the given device pixel ratio. A null image gives a null
// pixmap.
QPixmap makeRoundImage(const QPixmap &image, const QSize &size, double ratio);

} // namespace Misc
} // namespace Util
