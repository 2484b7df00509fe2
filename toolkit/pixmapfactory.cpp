#include "toolkit/pixmapfactory.h"

#include <QPainter>
#include <QPainterPath>

#include "toolkit/imagefile.h"

PixmapFactory *PixmapFactory::instance()
{
    static PixmapFactory factory;
    return &factory;
}

QPixmap PixmapFactory::loadPixmap(const QString &path) const
{
    return loadScaledPixmap(path, QSize(1024, 1024));
}

QPixmap PixmapFactory::makeRoundPixmap(const QPixmap &source, const QSize &size, double dpr)
{
    if (source.isNull())
        return QPixmap();
    QPixmap target(int(size.width() * dpr), int(size.height() * dpr));
    if (target.isNull())
        return QPixmap();
    target.fill(Qt::transparent);
    {
        QPainter painter(&target);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath circle;
        circle.addEllipse(QRectF(target.rect()));
        painter.setClipPath(circle);
        painter.drawPixmap(
            0, 0, source.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    target.setDevicePixelRatio(dpr);
    return target;
}
