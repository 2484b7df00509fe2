#pragma once

class QPoint;
class QScreen;

namespace Util {
namespace Misc {

// The screen whose geometry holds the point, else the one nearest to it; null
// only when the application has no screen at all.
QScreen *screenAt(const QPoint &pos);

} // namespace Misc
} // namespace Util
