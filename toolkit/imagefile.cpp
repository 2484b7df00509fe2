/*
 * Loads images by the format their content shows and bounds the size of what is decoded.
 * loadScaledPixmap finds the format, asks the reader for the size, and then either loads the file
 * whole or, over the pixel budget, has the reader scale it to the result of fitImageSize. A file
 * without a recognised format or a valid size gives a null pixmap.
 */
#include "toolkit/imagefile.h"

#include <QHash>
#include <QImageReader>
#include <QMimeDatabase>
#include <QMutex>

namespace {

constexpr qint64 ScreenPixels = qint64(3840) * 2160;

qint64 pixelCount(const QSize &size)
{
    // Widened before multiplying: 50000 x 50000 exceeds a 32-bit int.
    return qint64(size.width()) * qint64(size.height());
}

} // namespace

QString imageFormatOfFile(const QString &path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent);
    // A type's suffixes are read from its definition file each time they are
    // asked for, which costs about as much as decoding an avatar: each type's
    // first one is kept.
    static QMutex mutex;
    static QHash<QString, QString> firstSuffixes;
    // The table is shared by all callers and threads; the returned copy is made before the lock is
    // released.
    QMutexLocker locker(&mutex);
    auto it = firstSuffixes.constFind(type.name());
    if (it == firstSuffixes.constEnd()) {
        const QStringList suffixes = type.suffixes();
        it = firstSuffixes.insert(type.name(), suffixes.isEmpty() ? QString() : suffixes.first());
    }
    return it.value();
}

QSize imageSizeOfFile(const QString &path)
{
    const QString format = imageFormatOfFile(path);
    if (format.isEmpty())
        return QSize(-1, -1);
    return QImageReader(path, format.toLatin1()).size();
}

QSize fitImageSize(const QSize &source, const QSize &limit)
{
    if (source.isEmpty())
        return source;
    const QSize bound = limit.isEmpty() ? QSize(3840, 2160) : limit;
    const double w = source.width();
    const double h = source.height();
    // The tighter side sets the scale: 4000 x 1000 in 1000 x 1000 gives 1000 x 250. A smaller
    // source is enlarged: 100 x 50 gives 1000 x 500.
    if (w / bound.width() > h / bound.height())
        return QSize(int(w * bound.width() / w), int(h * bound.width() / w));
    return QSize(int(w * bound.height() / h), int(h * bound.height() / h));
}

bool exceedsPixelBudget(const QSize &size, const QSize &limit)
{
    const qint64 pixels = pixelCount(size);
    // Areas are compared, not sides: 2000 x 100 passes a limit of 500 x 500, being 200000 pixels
    // against 250000.
    return pixels > ScreenPixels || pixels > pixelCount(limit);
}

QPixmap loadScaledPixmap(const QString &path, const QSize &limit)
{
    const QByteArray format = imageFormatOfFile(path).toLatin1();
    const QSize size = format.isEmpty() ? QSize(-1, -1) : QImageReader(path, format).size();
    if (!size.isValid() || size.isEmpty())
        return QPixmap();
    if (!exceedsPixelBudget(size, limit))
        return QPixmap(path, format.constData());

    QImageReader reader(path, format);
    if (!reader.canRead())
        return QPixmap();
    reader.setScaledSize(fitImageSize(size, limit));
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
