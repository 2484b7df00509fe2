#pragma once

#include <QScrollBar>
#include <QVector>

#include "toolkit/scrolltimer.h"

class QGraphicsOpacityEffect;
class QTouchEvent;
class QWheelEvent;

// The scroll bar of the tree and scroll views. It fades in and out, and turns
// wheel notches, touchpad gestures and touch drags into eased scrolling: a
// notch becomes a pending distance that a fling eats tick by tick and a
// decelerating tail finishes; a drag past an end pulls the content on a rubber
// band and a fling that hits an end overshoots; both bounce back. While an
// overscroll shows, valueChanged carries values outside [0, maximum] without
// the value itself changing.
class CommonScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    enum FadeState { FadeHidden, FadeIn, FadeShown, FadeHolding, FadeOut };
    enum ScrollState {
        ScrollIdle,
        ScrollDragging,
        ScrollFlinging,
        ScrollTail,
        ScrollDraggingPastEnd,
        ScrollOvershooting,
        ScrollBouncing,
    };

    explicit CommonScrollBar(QWidget *parent = nullptr);
    CommonScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~CommonScrollBar() override;

    // distance scale, fling speed limit, tail threshold, tail repeat limit,
    // fling divisor, tail decay divisor.
    void setScrollParams(int distanceScale, int speedLimit, int tailThreshold, int tailRepeat,
        int flingDivisor, int tailDecay);
    void setFadeVisible(bool show, bool animated);
    void handleWheel(QWheelEvent *event);
    bool handleTouch(QTouchEvent *event);
    bool isTouchScrolling() const;

    void setClock(ScrollTimer::Clock clock);

    // Where the bar's pixels lie in the window, in its parent's coordinates:
    // the handle as last painted there while the bar's own style sheet leaves
    // everything else transparent, else the whole bar. An owner that moves
    // the bar's pixels (a scroll of the parent) repaints this much under them.
    QRect paintedRect() const;

    FadeState fadeState() const { return m_eFadeState; }
    double fadeOpacity() const { return m_dOpacity; }
    ScrollState scrollState() const { return m_eScrollState; }
    int pendingDistance() const { return m_nPending; }
    int overscroll() const { return m_nOverscroll; }
    int wheelStep() const { return m_nWheelStep; }
    QVector<int> tailSteps() const { return m_vecTail; }

signals:
    void onScrollWheelNagetived(bool nagetiveTop);
    void onScrollWheelBegin();
    void onScrollWheelStoped(bool byRangeLimit, bool arrivedTop);

protected:
    void timerEvent(QTimerEvent *event) override;
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onScrollTimerEvent();
    void onFadeTimerEvent();

private:
    Q_DISABLE_COPY(CommonScrollBar)

    enum Param { DistanceScale, SpeedLimit, TailThreshold, TailRepeat, FlingDivisor, TailDecay };

    void init();
    qint64 now() const;
    QRect handleRect() const;
    void resetParams();
    void enterFadeState(FadeState state);
    void applyOpacity();
    void restartFadeTimer(int interval);
    void stopFadeTimer();

    void enterScrollState(ScrollState state);
    void subscribe();
    void unsubscribe();
    void buildTail(int pending);
    void wheelDelta(int delta, bool synthesized, Qt::Orientation orientation);
    void drag(int delta, Qt::Orientation orientation);
    void moveBy(int step);
    void emitOverscroll();
    void syncValue(int value);
    int limitPending(int pending) const;
    int param(Param p) const { return m_arrParams[p]; }

    void tickFling();
    void tickTail();
    void tickOvershoot();
    void tickBounce();

    int m_arrConfig[6] = {200, 20, 10, 5, 2, 10};
    int m_arrParams[6] = {200, 20, 10, 5, 2, 10};

    int m_nFadeTimer = 0;
    FadeState m_eFadeState = FadeHidden;
    double m_dOpacity = 0.0;
    QGraphicsOpacityEffect *m_pEffect = nullptr;

    int m_nPending = 0;
    int m_nWheelStep = 0;
    int m_nSubscription = 0;
    int m_nCurrentStep = 0;
    qint64 m_nLastWheel = 0;
    QVector<int> m_vecTail;
    ScrollState m_eScrollState = ScrollIdle;
    qint64 m_nLastTouchSample = 0;
    int m_nTouchVelocity = 0;
    int m_nAccelCount = 0;
    int m_nOverscroll = 0;
    qint64 m_nLastTouchEnd = 0;
    QVector<int> m_vecOvershoot;
    QVector<int> m_vecBounce;
    // Wheel deltas smaller than a notch (touchpads and fine wheels) are summed
    // here until they make one.
    int m_nWheelRemainder = 0;
    qint64 m_nLastRawWheel = 0;

    ScrollTimer::Clock m_fnClock;

    // The style sheet the bar loaded; while it is the one in force, only the
    // handle is painted and a new value repaints the handle alone.
    QString m_strOwnSheet;
    bool m_bHandleOnly = false;
    // The handle's rect in the parent at the last paint that reached the
    // window's pixels; not known before one, or after one through the fade
    // effect.
    QRect m_rcPainted;
    bool m_bPaintedKnown = false;
};
