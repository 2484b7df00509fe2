#pragma once

#include <QObject>
#include <QPixmap>

class QSize;

// The process-wide loader of avatar images: loads files within a size limit and
// makes their circular copies.
class PixmapFactory : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PixmapFactory)

public:
    static PixmapFactory *instance();

    // The image at path, at most 1024 x 1024 when larger.
    QPixmap loadPixmap(const QString &path) const;

    // source scaled into the circle inscribed in size (logical pixels) at the
    // given device pixel ratio; null for a null source or an empty size.
    static QPixmap makeRoundPixmap(const QPixmap &source, const QSize &size, double dpr);

signals:
    void onPixmapLoadFromFile(int taskId, const QPixmap &pixmap);

private:
    PixmapFactory() = default;
};
