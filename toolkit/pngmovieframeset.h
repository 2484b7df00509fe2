#pragma once

#include <QString>
#include <QVector>

class QPainter;
class QPixmap;

// The frames of one list of PNG files, shared by every PngMovie given the same
// list. Each frame is loaded the first time it is drawn, at the pixel ratio of
// the device drawn on, and again when drawn at another ratio.
class PngMovieFrameSet
{
public:
    // The live set with exactly these paths, one reference more, else a new set.
    static PngMovieFrameSet *acquire(const QVector<QString> &paths);

    // Drops one reference; the last one destroys the set and its frames.
    void release();

    int frameCount() const { return m_paths.size(); }
    int refCount() const { return m_nRefCount; }
    int loadedFrameCount() const { return m_frames.size(); }
    // Frame index as last loaded; null before its first draw or when it failed.
    const QPixmap *loadedFrame(int index) const { return m_frames.value(index); }

    // Draws frame index at (x, y) in its own size; width and height size the
    // frames loaded from files on disk.
    void draw(QPainter *painter, int index, int x, int y, int width, int height);

private:
    explicit PngMovieFrameSet(const QVector<QString> &paths);
    ~PngMovieFrameSet();
    Q_DISABLE_COPY(PngMovieFrameSet)

    QPixmap *loadFrame(int index, double ratio, int width, int height) const;

    int m_nRefCount = 1;
    QVector<QString> m_paths;
    QVector<QPixmap *> m_frames;
};
