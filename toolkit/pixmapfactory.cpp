#include "toolkit/pixmapfactory.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <filesystem>

#include "toolkit/imagefile.h"

PixmapFactory *PixmapFactory::instance()
{
    static PixmapFactory factory;
    return &factory;
}

namespace {

// What names one state of an image file: its path, and for a file on disk its
// size and modification time, so that a file written anew is read anew. The
// resource tree does not change while the process runs.
QString fileStateKey(const QString &path)
{
    QString key = QStringLiteral("zembra.pixmapfactory:") + path;
    if (path.startsWith(QLatin1Char(':')))
        return key;
    std::error_code error;
    const std::filesystem::path file(path.toStdString());
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return QString();
    const auto written = std::filesystem::last_write_time(file, error);
    if (error)
        return QString();
    return key + QLatin1Char(':') + QString::number(qulonglong(size)) + QLatin1Char(':')
        + QString::number(qlonglong(written.time_since_epoch().count()));
}

} // namespace

QPixmap PixmapFactory::loadPixmap(const QString &path) const
{
    // Avatars are shown again and again (rows come and go as lists scroll,
    // the tray's pop-up is filled at every showing): each file state is
    // decoded once.
    const QString key = fileStateKey(path);
    QPixmap pixmap;
    if (!key.isEmpty() && QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = loadScaledPixmap(path, QSize(1024, 1024));
    if (!key.isEmpty() && !pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap PixmapFactory::makeRoundPixmap(const QPixmap &source, const QSize &size, double dpr)
{
    if (source.isNull())
        return QPixmap();
    // The same picture in the same circle is made once: a decoded file keeps
    // its pixmap, and so its cache key, until the file changes.
    const QString key = QStringLiteral("zembra.round:%1:%2x%3:%4")
                            .arg(source.cacheKey())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(dpr);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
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
    QPixmapCache::insert(key, target);
    return target;
}
