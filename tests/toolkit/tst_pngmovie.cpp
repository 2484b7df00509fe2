// PNG animations: shared frame sets, ticking, ending, restarting, and the
// resolution variants frames are loaded from.

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>

#include <memory>

#include "support/testimages.h"
#include "toolkit/pngmovie.h"
#include "toolkit/pngmovieframeset.h"
#include "toolkit/ratiopixmap.h"

namespace {

// The index is padded to two digits after a fixed "000", so i = 2 gives
// "loading_blue_30_00002.png". That keeps the names five digits long for counts up to 100. A count
// of zero returns an empty list.
QVector<QString> loadingFrames(int count)
{
    QVector<QString> paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral(":/res/common/loading/loading_blue_30_000%1.png")
                     .arg(i, 2, 10, QLatin1Char('0'));
    return paths;
}

// Delivers the timer event directly, so a test advances the movie one step without waiting for the
// interval. The id is read afresh on each call because stopping or restarting the movie changes
// it.
void tick(PngMovie &movie)
{
    QTimerEvent event(movie.frameTimerId());
    QCoreApplication::sendEvent(&movie, &event);
}

// Renders the widget and looks for one strongly blue pixel, which stands for a frame having been
// drawn. A white or light grey background fails the red < 120 half of the test, so blue alone is
// not enough. It tells whether some frame was painted, not which one.
bool paintsFrame(PngMovie &movie)
{
    const QImage image = movie.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).red() < 120)
                return true;
    return false;
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase() first and once.
// variantLoaders() runs once for each row that variantLoaders_data() adds, a link made purely by
// the "_data" suffix, so rename the two together.
class TestPngMovie : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frameSetsAreShared();
    void nonLoopingPlaysThroughOnce();
    void noFramesStopsTimer();
    void setIntervalRestarts();
    void hideStopsShowRestarts();
    void shorterListKeepsPlaying();
    void variantLoaders_data();
    void variantLoaders();
    void framesFollowDeviceRatio();

private:
    // Lives as long as the test object, so the images written in initTestCase() stay available to
    // the later tests. The directory is removed when the object is destroyed.
    QTemporaryDir m_dir;
};

void TestPngMovie::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Each resolution has its own colour, so the colour of a loaded pixmap reveals which file it
    // came from even after scaling.
    writeTestImage(m_dir.filePath("all.png"), {10, 10}, Qt::red);
    writeTestImage(m_dir.filePath("all@2x.png"), {20, 20}, Qt::green);
    writeTestImage(m_dir.filePath("all@3x.png"), {30, 30}, Qt::blue);
    // The "two" set has no "@3x" file and "plain" has neither variant, which gives the fallback
    // rows something to fall back from.
    writeTestImage(m_dir.filePath("two.png"), {10, 10}, Qt::red);
    writeTestImage(m_dir.filePath("two@2x.png"), {20, 20}, Qt::green);
    writeTestImage(m_dir.filePath("plain.png"), {10, 10}, Qt::red);
}

void TestPngMovie::frameSetsAreShared()
{
    const QVector<QString> paths = loadingFrames(3);
    PngMovieFrameSet *first = PngMovieFrameSet::acquire(paths);
    PngMovieFrameSet *second = PngMovieFrameSet::acquire(paths);
    QCOMPARE(second, first);
    QCOMPARE(first->refCount(), 2);

    // Sharing depends on the exact list: the same paths in another order, or with one path in
    // another case, must give a separate set.
    QVector<QString> reordered = paths;
    std::swap(reordered[0], reordered[1]);
    PngMovieFrameSet *other = PngMovieFrameSet::acquire(reordered);
    QVERIFY(other != first);
    QVector<QString> changed = paths;
    changed[2] = changed[2].toUpper();
    PngMovieFrameSet *caseOther = PngMovieFrameSet::acquire(changed);
    QVERIFY(caseOther != first && caseOther != other);

    // Two movies on the same list hold the same set.
    {
        PngMovie a;
        PngMovie b;
        a.setFrames(paths);
        b.setFrames(paths);
        QCOMPARE(a.frameSet(), first);
        QCOMPARE(b.frameSet(), first);
        // Two references are held by this test and one by each movie, making 4. Leaving the block
        // destroys the movies, which must give theirs back.
        QCOMPARE(first->refCount(), 4);
    }
    QCOMPARE(first->refCount(), 2);
    // One reference remains after this release, so the set stays alive and the next acquire() must
    // find it again, bringing the count back to 2.
    first->release();
    QCOMPARE(PngMovieFrameSet::acquire(paths), first);
    QCOMPARE(first->refCount(), 2);
    first->release();
    first->release();
    other->release();
    caseOther->release();
}

void TestPngMovie::nonLoopingPlaysThroughOnce()
{
    PngMovie movie;
    movie.resize(30, 30);
    movie.setFrames(loadingFrames(3));
    movie.setLoop(false);
    movie.show();
    QVERIFY(!paintsFrame(movie));

    QSignalSpy ended(&movie, &PngMovie::onAnimationPlayEnd);
    movie.start();
    QVERIFY(movie.frameTimerId() != -1);
    // Starting leaves the index at -1 until the first tick, yet a frame is already painted, so the
    // widget is not blank during the first interval.
    QCOMPARE(movie.currentFrame(), -1);
    QVERIFY(paintsFrame(movie));

    for (int frame : {0, 1, 2}) {
        tick(movie);
        QCOMPARE(movie.currentFrame(), frame);
        QCOMPARE(ended.count(), 0);
    }
    // Three frames take four ticks: the first three move the index from -1 through 0, 1 and 2, and
    // the fourth ends the movie. The signal therefore comes after the last frame has had its full
    // interval.
    tick(movie);
    QCOMPARE(ended.count(), 1);
    QVERIFY(movie.isEnded());
    QCOMPARE(movie.frameTimerId(), -1);
    QVERIFY(!paintsFrame(movie));

    // Ended, it stays so until started again.
    movie.hide();
    movie.show();
    QCOMPARE(movie.frameTimerId(), -1);
    movie.start();
    QVERIFY(paintsFrame(movie));
}

void TestPngMovie::noFramesStopsTimer()
{
    PngMovie unset;
    PngMovie empty;
    empty.setFrames({});
    // Covers both a movie that was never given frames and one given an empty list. start() sets
    // the timer in either case, and it is the first tick that finds nothing to play and stops it.
    for (PngMovie *movie : {&unset, &empty}) {
        movie->resize(30, 30);
        movie->show();
        movie->start();
        QVERIFY(movie->frameTimerId() != -1);
        tick(*movie);
        QCOMPARE(movie->frameTimerId(), -1);
        QVERIFY(!paintsFrame(*movie));
    }
}

void TestPngMovie::setIntervalRestarts()
{
    PngMovie movie;
    movie.setFrames(loadingFrames(5));
    movie.show();
    // On a movie that is not running, a new interval is only stored and must not start the timer.
    movie.setInterval(50);
    QCOMPARE(movie.frameTimerId(), -1);
    QCOMPARE(movie.interval(), 50);

    movie.start();
    tick(movie);
    tick(movie);
    QCOMPARE(movie.currentFrame(), 1);
    // While running, a new interval starts playback over: two ticks had reached frame 1, the index
    // drops to -1, and the next tick gives 0.
    movie.setInterval(200);
    QCOMPARE(movie.currentFrame(), -1);
    QVERIFY(movie.frameTimerId() != -1);
    tick(movie);
    QCOMPARE(movie.currentFrame(), 0);
}

void TestPngMovie::hideStopsShowRestarts()
{
    PngMovie movie;
    movie.setFrames(loadingFrames(5));
    movie.show();
    movie.start();
    tick(movie);
    tick(movie);
    // Unlike a movie that has ended, one hidden while playing starts again by itself when shown,
    // from the beginning rather than from frame 1.
    movie.hide();
    QCOMPARE(movie.frameTimerId(), -1);
    movie.show();
    QVERIFY(movie.frameTimerId() != -1);
    QCOMPARE(movie.currentFrame(), -1);
}

void TestPngMovie::shorterListKeepsPlaying()
{
    PngMovie movie;
    movie.resize(30, 30);
    movie.setFrames(loadingFrames(6));
    movie.show();
    movie.start();
    for (int i = 0; i < 5; ++i)
        tick(movie);
    QCOMPARE(movie.currentFrame(), 4);

    // The index is 4 here, beyond the end of the new two-frame list. Painting must cope with that
    // before any tick, and the next tick must go to 0.
    movie.setFrames(loadingFrames(2));
    QVERIFY(paintsFrame(movie));
    tick(movie);
    QCOMPARE(movie.currentFrame(), 0);
    tick(movie);
    QCOMPARE(movie.currentFrame(), 1);
    QVERIFY(paintsFrame(movie));
}

void TestPngMovie::variantLoaders_data()
{
    // The "pixels" column is the 10 px logical size times the ratio, rounded: 2.005 gives 20.05,
    // so 20. "color" names the file expected to be the source, so "no @3x: @2x" expects green at
    // 25 px, the 20 px image enlarged.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("variant");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QColor>("color");
    QTest::addRow("plain at 1.0") << "all.png" << 1 << 1.0 << 10 << QColor(Qt::red);
    QTest::addRow("plain at 1.5") << "all.png" << 1 << 1.5 << 15 << QColor(Qt::red);
    QTest::addRow("@2x at 1.5") << "all.png" << 2 << 1.5 << 15 << QColor(Qt::green);
    QTest::addRow("@2x at 2.0") << "all.png" << 2 << 2.0 << 20 << QColor(Qt::green);
    QTest::addRow("@2x at 2.005") << "all.png" << 2 << 2.005 << 20 << QColor(Qt::green);
    QTest::addRow("@3x at 2.5") << "all.png" << 3 << 2.5 << 25 << QColor(Qt::blue);
    QTest::addRow("@3x at 3.0") << "all.png" << 3 << 3.0 << 30 << QColor(Qt::blue);
    QTest::addRow("no @3x: @2x") << "two.png" << 3 << 2.5 << 25 << QColor(Qt::green);
    QTest::addRow("no @2x: plain") << "plain.png" << 3 << 2.5 << 25 << QColor(Qt::red);
    QTest::addRow("@2x missing at 2") << "plain.png" << 2 << 2.0 << 20 << QColor(Qt::red);
}

void TestPngMovie::variantLoaders()
{
    QFETCH(QString, file);
    QFETCH(int, variant);
    QFETCH(double, ratio);
    QFETCH(int, pixels);
    QFETCH(QColor, color);
    const QString path = m_dir.filePath(file);
    // The loaders return a raw pointer that the caller owns, so it goes straight into a unique_ptr
    // and is freed even when a check below returns early.
    std::unique_ptr<QPixmap> pixmap(variant == 1 ? loadPixmapAtRatio(path, ratio)
            : variant == 2                       ? loadPixmap2x(path, ratio)
                                                 : loadPixmap3x(path, ratio));
    QVERIFY(pixmap);
    QCOMPARE(pixmap->size(), QSize(pixels, pixels));
    // Paint devices keep their ratio in fixed point.
    QVERIFY(qAbs(pixmap->devicePixelRatioF() - ratio) < 1e-3);
    QVERIFY(pixelIs(pixmap->toImage(), pixels / 2, pixels / 2, color));
}

void TestPngMovie::framesFollowDeviceRatio()
{
    QVERIFY(!loadPixmap2x(m_dir.filePath("nodot"), 2.0));
    QVERIFY(!rescalePixmap(nullptr, 1.0, 2.0));

    // The red dot is 10 px, 20 px at "@2x" and 30 px at "@3x".
    const QString dot = QStringLiteral(":/res/chat_panel/space/redpoint.png");
    PngMovieFrameSet *set = PngMovieFrameSet::acquire({dot});
    struct Row
    {
        double ratio;
        int pixels;
    };
    // The ratio rises to 3.0 and then falls back to 1.0, so a frame kept from a higher ratio must
    // be replaced too. At 2.01 the size stays 20 px, since 20.1 rounds down.
    for (const Row &row : {Row {1.0, 10}, Row {1.5, 15}, Row {2.0, 20}, Row {2.01, 20},
             Row {2.5, 25}, Row {3.0, 30}, Row {1.0, 10}}) {
        QPixmap device(40, 40);
        device.setDevicePixelRatio(row.ratio);
        device.fill(Qt::white);
        QPainter painter(&device);
        set->draw(&painter, 0, 0, 0, 10, 10);
        painter.end();
        QVERIFY(set->loadedFrame(0));
        QCOMPARE(set->loadedFrame(0)->width(), row.pixels);
        QVERIFY(qAbs(set->loadedFrame(0)->devicePixelRatioF() - row.ratio) < 1e-3);
        // The image is addressed in device pixels, so the centre of the dot moves with the ratio:
        // 5 at 1.0 and 15 at 3.0.
        QVERIFY(pixelIs(device.toImage(), row.pixels / 2, row.pixels / 2, QColor(0xF5453D)));
    }
    // Out of range draws nothing and loads nothing.
    QPixmap device(10, 10);
    QPainter painter(&device);
    set->draw(&painter, 1, 0, 0, 10, 10);
    set->draw(&painter, -1, 0, 0, 10, 10);
    // The one loaded frame is index 0 from the loop above; neither out-of-range call may add to
    // it.
    QCOMPARE(set->loadedFrameCount(), 1);
    painter.end();
    set->release();
}

QTEST_MAIN(TestPngMovie)
#include "tst_pngmovie.moc"
