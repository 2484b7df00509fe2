// The card shown while an address goes to the system browser: its 20 looping
// frames, and the three seconds it stays after each time it pops up.

#include <QLabel>
#include <QTest>
#include <QTimerEvent>

#include "shell/formjumpbrowser.h"
#include "toolkit/pngmovie.h"
#include "toolkit/pngmovieframeset.h"

namespace {

void tickHideTimer(FormJumpBrowser &card)
{
    QTimerEvent event(card.hideTimerId());
    QCoreApplication::sendEvent(&card, &event);
}

void tickMovie(FormJumpBrowser &card)
{
    QTimerEvent event(card.loadingMovie()->frameTimerId());
    QCoreApplication::sendEvent(card.loadingMovie(), &event);
}

} // namespace

class tst_FormJumpBrowser : public QObject
{
    Q_OBJECT

private slots:
    void twentyFramesLoopEveryHundredMs()
    {
        QWidget window;
        FormJumpBrowser card(&window);
        QCOMPARE(card.size(), QSize(170, 170));
        QVERIFY(card.isHidden());
        QCOMPARE(card.findChild<QLabel *>(QStringLiteral("label"))->text(),
            QStringLiteral("正在跳转至浏览器"));

        QVector<QString> expected;
        for (int i = 0; i < 20; ++i)
            expected << QStringLiteral(":/res/common/loading/loading_blue_30_000%1.png")
                            .arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(
            expected.first(), QStringLiteral(":/res/common/loading/loading_blue_30_00000.png"));
        QCOMPARE(expected.last(), QStringLiteral(":/res/common/loading/loading_blue_30_00019.png"));
        // The movie shares the set of exactly these paths.
        PngMovieFrameSet *pSet = PngMovieFrameSet::acquire(expected);
        QCOMPARE(card.loadingMovie()->frameSet(), pSet);
        pSet->release();
        QCOMPARE(card.loadingMovie()->interval(), 100);
        QCOMPARE(card.loadingMovie()->size(), QSize(30, 30));

        // Hidden, the movie rests after its first tick; shown, it plays and
        // loops past its end.
        tickMovie(card);
        QCOMPARE(card.loadingMovie()->frameTimerId(), -1);
        window.show();
        card.popup();
        QVERIFY(card.loadingMovie()->frameTimerId() != -1);
        for (int i = 0; i < 25; ++i)
            tickMovie(card);
        // The first tick shows frame 0; the 21st shows it again.
        QCOMPARE(card.loadingMovie()->currentFrame(), (25 - 1) % 20);
        QVERIFY(!card.loadingMovie()->isEnded());
        card.hide();
        tickMovie(card);
        QCOMPARE(card.loadingMovie()->frameTimerId(), -1);
    }

    void hidesThreeSecondsAfterTheLastPopup()
    {
        QWidget window;
        window.show();
        FormJumpBrowser card(&window);
        qint64 now = 0;
        card.setClock([&now]() { return now; });
        QCOMPARE(card.hideTimerId(), 0);
        card.popup();
        QVERIFY(card.isVisible());
        QVERIFY(card.hideTimerId() != 0);

        // A second jump at 2 s keeps the card until 5 s: the tick at 3 s
        // finds time left and waits again.
        now = 2000;
        card.popup();
        now = 3000;
        tickHideTimer(card);
        QVERIFY(card.isVisible());
        QVERIFY(card.hideTimerId() != 0);
        now = 5000;
        tickHideTimer(card);
        QVERIFY(card.isHidden());
        QCOMPARE(card.hideTimerId(), 0);

        // Shown the ordinary way, it hides by itself three seconds later too;
        // nothing else hides it before.
        card.show();
        QVERIFY(card.hideTimerId() != 0);
        now = 7999;
        tickHideTimer(card);
        QVERIFY(card.isVisible());
        now = 8000;
        tickHideTimer(card);
        QVERIFY(card.isHidden());
    }
};

QTEST_MAIN(tst_FormJumpBrowser)
#include "tst_formjumpbrowser.moc"
