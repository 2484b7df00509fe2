#include "toolkit/pngmovieframeset.h"

#include <QPainter>
#include <QPixmap>

#include "toolkit/ratiopixmap.h"

namespace {

// Every live set, in creation order.
QVector<PngMovieFrameSet *> &liveSets()
{
    static QVector<PngMovieFrameSet *> sets;
    return sets;
}

} // namespace

PngMovieFrameSet *PngMovieFrameSet::acquire(const QVector<QString> &paths)
{
    for (PngMovieFrameSet *set : liveSets()) {
        if (set->m_paths == paths) {
            ++set->m_nRefCount;
            return set;
        }
    }
    auto *set = new PngMovieFrameSet(paths);
    liveSets().append(set);
    return set;
}

void PngMovieFrameSet::release()
{
    if (--m_nRefCount <= 0)
        delete this;
}

PngMovieFrameSet::PngMovieFrameSet(const QVector<QString> &paths)
    : m_paths(paths)
{
}

PngMovieFrameSet::~PngMovieFrameSet()
{
    qDeleteAll(m_frames);
    liveSets().removeOne(this);
}

void PngMovieFrameSet::draw(QPainter *painter, int index, int x, int y, int width, int height)
{
    if (!painter || !painter->device() || index < 0 || index >= frameCount())
        return;
    const double ratio = paintTargetRatio(*painter);
    if (m_frames.size() < index + 1) {
        for (int i = m_frames.size(); i <= index; ++i)
            m_frames.append(loadFrame(i, ratio, width, height));
    } else if (m_frames[index] && m_frames[index]->devicePixelRatioF() != ratio) {
        delete m_frames[index];
        m_frames[index] = loadFrame(index, ratio, width, height);
    }
    if (const QPixmap *frame = m_frames[index])
        painter->drawPixmap(x, y, *frame);
}

QPixmap *PngMovieFrameSet::loadFrame(int index, double ratio, int width, int height) const
{
    const QString &path = m_paths[index];
    if (isResourcePath(path)) {
        if (ratio <= 1.01)
            return loadPixmapAtRatio(path, ratio);
        if (ratio <= 2.01)
            return loadPixmap2x(path, ratio);
        return loadPixmap3x(path, ratio);
    }

    // A file on disk is stretched to the size of the widget that first draws it.
    QPixmap file;
    file.load(path, "|");
    auto *frame = new QPixmap(int(width * ratio), int(height * ratio));
    frame->fill(Qt::transparent);
    if (!frame->isNull() && !file.isNull()) {
        QPainter painter(frame);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint(0, 0), frame->size()),
            file.scaled(frame->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    frame->setDevicePixelRatio(ratio);
    return frame;
}
