// Loading a large avatar photo: decoding straight at the reduced size against
// decoding it whole and scaling afterwards; and painting a round avatar from
// its cached circular copy against remaking the copy on every paint.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

#include "toolkit/commonroundheader.h"
#include "toolkit/imagefile.h"
#include "toolkit/pixmapfactory.h"

namespace {

// Gives the mean, not the median: the whole loop is timed once and divided by runs, so one slow
// run raises the figure. runs must be above zero, and whatever work returns is dropped.
template<class Work> double millisecondsPerRun(int runs, Work work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        work();
    return double(timer.nsecsElapsed()) / 1e6 / runs;
}

QString writePhoto(const QString &path)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, QColor(40, 90, 200));
    gradient.setColorAt(1, QColor(250, 180, 60));
    // A new QImage holds undefined pixels; this fill covers the whole photo before the rectangles
    // go on top.
    painter.fillRect(photo.rect(), gradient);
    // Steps that wrap at the photo's size scatter the rectangles: i = 42 lands at x = 4074 % 4000
    // = 74, y = 2562. Those crossing the right or bottom edge are clipped.
    for (int i = 0; i < 400; ++i)
        painter.fillRect(
            (i * 97) % 4000, (i * 61) % 3000, 120, 80, QColor::fromHsv(i % 360, 200, 220));
    // The painter has to let go of the photo before it is encoded.
    painter.end();
    photo.save(path, "JPG", 90);
    return path;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = writePhoto(dir.filePath("photo.jpg"));
    const QSize limit(1024, 1024);

    const int runs = 10;
    const double scaled = millisecondsPerRun(runs, [&] { loadScaledPixmap(path, limit); });
    const double whole = millisecondsPerRun(runs, [&] {
        // The 4000 x 3000 repeats the size writePhoto draws and must change with it.
        QPixmap(path).scaled(fitImageSize(QSize(4000, 3000), limit), Qt::IgnoreAspectRatio,
            Qt::SmoothTransformation);
    });
    std::printf("figure: photo_scaled_decode %.2f ms\n", scaled);
    std::printf("figure: photo_whole_decode_then_scale %.2f ms (reference)\n", whole);
    std::printf("figure: photo_decode_speedup %.1f x\n", whole / scaled);

    CommonRoundHeader header;
    header.resize(40, 40);
    header.setImagePath(path);
    QPixmap target(40, 40);
    // Rendered once untimed, so that making the circular copy does not count in the cached figure.
    header.render(&target);
    const QPixmap source = PixmapFactory::instance()->loadPixmap(path);
    const int paints = 2000;
    const double cached = millisecondsPerRun(paints, [&] { header.render(&target); });
    const double remade = millisecondsPerRun(paints, [&] {
        QPainter painter(&target);
        painter.drawPixmap(0, 0, PixmapFactory::makeRoundPixmap(source, QSize(40, 40), 1.0));
    });
    std::printf("figure: avatar_paint_cached %.4f ms\n", cached);
    std::printf("figure: avatar_paint_remade %.4f ms (reference)\n", remade);
    return 0;
}
