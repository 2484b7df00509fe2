#pragma once

#include <QVector>
#include <QWidget>

class PngMovieFrameSet;

// A widget that plays a sequence of PNG files, one frame per timer tick. It
// runs only while visible, starting again from the first frame when shown.
class PngMovie : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(PngMovie)

public:
    explicit PngMovie(QWidget *parent = nullptr);
    ~PngMovie() override;

    void setFrames(const QVector<QString> &paths);
    void setLoop(bool loop);
    void setInterval(int ms);
    void start();

    bool isEnded() const { return m_bEnded; }
    int currentFrame() const { return m_nCurrentFrame; }
    int frameTimerId() const { return m_nTimerId; }
    int interval() const { return m_nInterval; }
    const PngMovieFrameSet *frameSet() const { return m_pFrameSet; }

signals:
    void onAnimationPlayEnd();

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void startFrameTimer();
    void killFrameTimer();

    int m_nInterval = 100;
    bool m_bLoop = true;
    bool m_bEnded = true;
    int m_nCurrentFrame = -1;
    int m_nTimerId = -1;
    PngMovieFrameSet *m_pFrameSet = nullptr;
};
