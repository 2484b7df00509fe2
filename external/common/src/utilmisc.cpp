#include "common/utilmisc.h"

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>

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
        const qint64 dx = pos.x() < r.left() ? r.left() - pos.x()
                                             : (pos.x() > r.right() ? pos.x() - r.right() : 0);
        const qint64 dy = pos.y() < r.top() ? r.top() - pos.y()
                                            : (pos.y() > r.bottom() ? pos.y() - r.bottom() : 0);
        const qint64 d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            nearest = screen;
        }
    }
    return nearest;
}

} // namespace Misc
} // namespace Util
