#include "toolkit/ratiopixmap.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace {

QString variantPath(const QString &path, int scale)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

// Loads the "@Nx" variant, which is used as it is near ratio N and rescaled
// from N elsewhere; lower() supplies the fallback when it does not load.
template<class Lower>
QPixmap *loadVariant(const QString &path, int scale, double ratio, Lower lower)
{
    const QString name = variantPath(path, scale);
    if (name.isEmpty())
        return nullptr;
    auto *variant = new QPixmap(name);
    if (variant->isNull()) {
        delete variant;
        return lower();
    }
    if (ratio >= scale - 0.01 && ratio <= scale + 0.01) {
        variant->setDevicePixelRatio(ratio);
        return variant;
    }
    QPixmap *result = rescalePixmap(variant, scale, ratio);
    delete variant;
    return result;
}

} // namespace

QPixmap *rescalePixmap(const QPixmap *source, double fromRatio, double toRatio)
{
    if (!source)
        return nullptr;
    const double from = qMax(1.0, fromRatio);
    auto *result = new QPixmap(
        int(source->width() * toRatio / from), int(source->height() * toRatio / from));
    result->fill(Qt::transparent);
    if (!result->isNull() && !source->isNull()) {
        QPainter painter(result);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint(0, 0), result->size()),
            source->scaled(result->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    result->setDevicePixelRatio(toRatio);
    return result;
}

QPixmap *loadPixmapAtRatio(const QString &path, double ratio)
{
    auto *pixmap = new QPixmap(path);
    if (ratio >= 0.99 && ratio <= 1.01) {
        pixmap->setDevicePixelRatio(ratio);
        return pixmap;
    }
    QPixmap *result = rescalePixmap(pixmap, 1.0, ratio);
    delete pixmap;
    return result;
}

QPixmap *loadPixmap2x(const QString &path, double ratio)
{
    return loadVariant(path, 2, ratio, [&] { return loadPixmapAtRatio(path, ratio); });
}

QPixmap *loadPixmap3x(const QString &path, double ratio)
{
    return loadVariant(path, 3, ratio, [&] { return loadPixmap2x(path, ratio); });
}

bool isResourcePath(const QString &path)
{
    return path.lastIndexOf(QLatin1String(":/")) == 0;
}

double paintTargetRatio(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (engine && engine->paintDevice())
        return engine->paintDevice()->devicePixelRatioF();
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}
