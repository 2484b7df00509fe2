#include "toolkit/pngmovie.h"

#include <QPainter>
#include <QStyleOption>
#include <QTimerEvent>

#include "toolkit/pngmovieframeset.h"

PngMovie::PngMovie(QWidget *parent)
    : QWidget(parent)
{
}

PngMovie::~PngMovie()
{
    if (m_pFrameSet)
        m_pFrameSet->release();
    killFrameTimer();
}

void PngMovie::setFrames(const QVector<QString> &paths)
{
    PngMovieFrameSet *previous = m_pFrameSet;
    m_pFrameSet = PngMovieFrameSet::acquire(paths);
    // Released after acquiring, so giving the same list again keeps its frames.
    if (previous)
        previous->release();
}

void PngMovie::setLoop(bool loop)
{
    m_bLoop = loop;
}

void PngMovie::setInterval(int ms)
{
    m_nInterval = ms;
    if (m_bEnded)
        return;
    killFrameTimer();
    startFrameTimer();
}

void PngMovie::start()
{
    m_bEnded = false;
    if (m_nTimerId == -1)
        startFrameTimer();
    update();
}

void PngMovie::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_nTimerId || m_nTimerId == -1) {
        QWidget::timerEvent(event);
        return;
    }
    if (!isVisible() || !m_pFrameSet || m_pFrameSet->frameCount() == 0) {
        killFrameTimer();
        return;
    }
    ++m_nCurrentFrame;
    // At or past the end: the list may have been replaced by a shorter one.
    if (m_nCurrentFrame >= m_pFrameSet->frameCount()) {
        m_nCurrentFrame = 0;
        if (!m_bLoop) {
            m_bEnded = true;
            killFrameTimer();
            update();
            emit onAnimationPlayEnd();
            return;
        }
    }
    update();
}

void PngMovie::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (m_pFrameSet && m_pFrameSet->frameCount() > 0 && !m_bEnded) {
        int frame = qMax(m_nCurrentFrame, 0);
        if (frame >= m_pFrameSet->frameCount())
            frame = 0;
        m_pFrameSet->draw(&painter, frame, 0, 0, width(), height());
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void PngMovie::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_bEnded && m_nTimerId == -1)
        startFrameTimer();
}

void PngMovie::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    killFrameTimer();
}

void PngMovie::startFrameTimer()
{
    m_nTimerId = startTimer(m_nInterval, Qt::CoarseTimer);
    m_nCurrentFrame = -1;
}

void PngMovie::killFrameTimer()
{
    if (m_nTimerId != -1)
        killTimer(m_nTimerId);
    m_nCurrentFrame = 0;
    m_nTimerId = -1;
}
