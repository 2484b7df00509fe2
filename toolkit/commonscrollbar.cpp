/*
 * Turns wheel and touch events into smooth changes of the value, and fades the bar in and out,
 * each as a state machine. handleWheel and handleTouch feed wheelDelta and drag, which set a
 * pending distance or an overscroll and switch state through enterScrollState; that is where step
 * lists are built and the shared ScrollTimer is subscribed. The timer's ticks then spend those
 * distances until the state is idle again. Throughout, a positive step moves the value towards 0,
 * and a positive overscroll lies before the start. The fade runs on a separate QObject timer.
 */
#include "toolkit/commonscrollbar.h"

#include <QBackingStore>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimerEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {
// Qt counts wheel angles in eighths of a degree, so 120 is the 15 degree click of a common mouse
// wheel.
constexpr int kNotch = 120;
constexpr int kFadeTickMs = 20;
constexpr int kFadeHoldMs = 1000;
constexpr int kMaxOverscroll = 80;
constexpr int kMaxPending = 2000;
constexpr int kMaxWheelStep = 2000;
constexpr int kMaxDragDelta = 200;
constexpr int kBeyondEnd = 200;

int signOf(int v)
{
    return (v > 0) - (v < 0);
}

// Moves value toward 0 by step without crossing it.
int towardZero(int value, int step)
{
    if (value > 0)
        return std::max(0, value - std::abs(step));
    if (value < 0)
        return std::min(0, value + std::abs(step));
    return 0;
}
} // namespace

CommonScrollBar::CommonScrollBar(QWidget *parent)
    : QScrollBar(parent)
{
    init();
}

CommonScrollBar::CommonScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    init();
}

void CommonScrollBar::init()
{
    m_nLastWheel = m_nLastTouchSample = m_nLastTouchEnd = m_nLastRawWheel = now();
    QFile qss(QStringLiteral(":/res/scrollbar/scrollbar.qss"));
    if (qss.open(QIODevice::ReadOnly)) {
        m_strOwnSheet = QString::fromUtf8(qss.readAll());
        setStyleSheet(m_strOwnSheet);
    }
    // The comparison is made against the sheet in force, so a missing or empty resource leaves the
    // flag false and the whole bar is repainted on each value change.
    m_bHandleOnly = !m_strOwnSheet.isEmpty() && styleSheet() == m_strOwnSheet;
    m_pEffect = new QGraphicsOpacityEffect(this);
    m_pEffect->setOpacity(0.0);
    setGraphicsEffect(m_pEffect);
    // The effect is enabled only while a fade runs; otherwise the bar paints straight into the
    // window, which paintEvent needs in order to record the handle.
    m_pEffect->setEnabled(false);
}

CommonScrollBar::~CommonScrollBar()
{
    unsubscribe();
    stopFadeTimer();
}

void CommonScrollBar::setClock(ScrollTimer::Clock clock)
{
    m_fnClock = std::move(clock);
    // Readings of the previous clock can't be compared with the new one, so every stored time
    // restarts from it.
    m_nLastWheel = m_nLastTouchSample = m_nLastTouchEnd = m_nLastRawWheel = now();
}

qint64 CommonScrollBar::now() const
{
    return m_fnClock ? m_fnClock() : ScrollTimer::monotonicNow();
}

void CommonScrollBar::setScrollParams(int distanceScale, int speedLimit, int tailThreshold,
    int tailRepeat, int flingDivisor, int tailDecay)
{
    // The order must match the Param enum, which indexes both arrays. m_arrConfig keeps the
    // owner's values, while m_arrParams is the working copy that a single scroll may alter and
    // resetParams restores.
    const int values[6]
        = {distanceScale, speedLimit, tailThreshold, tailRepeat, flingDivisor, tailDecay};
    std::copy(values, values + 6, m_arrConfig);
    resetParams();
}

void CommonScrollBar::resetParams()
{
    std::copy(m_arrConfig, m_arrConfig + 6, m_arrParams);
}

bool CommonScrollBar::isTouchScrolling() const
{
    // Ordinary dragging within the range doesn't count, whereas an overshoot or bounce counts even
    // when a wheel fling led to it.
    return m_eScrollState == ScrollDraggingPastEnd || m_eScrollState == ScrollOvershooting
        || m_eScrollState == ScrollBouncing;
}

// ---- painting ------------------------------------------------------------

QRect CommonScrollBar::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

QRect CommonScrollBar::paintedRect() const
{
    if (m_bHandleOnly && m_bPaintedKnown && !m_pEffect->isEnabled())
        return m_rcPainted;
    return geometry();
}

void CommonScrollBar::sliderChange(SliderChange change)
{
    // On its own style sheet the groove is transparent and the handle is all
    // a new value changes: a bar over a list would otherwise have every row
    // under its whole length painted again on each scroll step.
    const QRect painted = paintedRect();
    if (change != SliderValueChange || painted == geometry()) {
        QScrollBar::sliderChange(change);
        return;
    }
    // Both places need painting: the old handle, moved from the parent's coordinates to the bar's
    // own, to erase it, and the new one to draw it.
    update(QRegion(painted.translated(-pos())) + handleRect());
}

void CommonScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    // Only a paint into the window's pixels tells where the handle shows; a
    // grab paints elsewhere, and the fade effect paints a copy of its own.
    bool toWindow = false;
    if (QBackingStore *store = window()->backingStore()) {
        QPainter painter(this);
        toWindow
            = painter.paintEngine() && painter.paintEngine()->paintDevice() == store->paintDevice();
    }
    // A grab made without the effect matches neither branch, so the last known place in the window
    // stays valid.
    if (toWindow && !m_pEffect->isEnabled()) {
        m_rcPainted = handleRect().translated(pos());
        m_bPaintedKnown = true;
    } else if (m_pEffect->isEnabled()) {
        m_bPaintedKnown = false;
    }
}

void CommonScrollBar::changeEvent(QEvent *event)
{
    QScrollBar::changeEvent(event);
    // Another style sheet may paint the groove too, and the handle may have changed size, so the
    // recorded place is dropped until the next paint into the window.
    if (event->type() == QEvent::StyleChange) {
        m_bHandleOnly = !m_strOwnSheet.isEmpty() && styleSheet() == m_strOwnSheet;
        m_bPaintedKnown = false;
    }
}

// ---- fade ----------------------------------------------------------------

void CommonScrollBar::setFadeVisible(bool show, bool animated)
{
    if (show) {
        if (m_eFadeState == FadeHolding)
            enterFadeState(FadeShown);
        else
            enterFadeState(animated ? FadeIn : FadeShown);
    } else if (animated) {
        // A bar still fading in turns round at its present opacity, while a shown bar first holds
        // for a second. For a bar that is already hidden or fading out, enterFadeState refuses
        // FadeHolding, so the request changes nothing.
        enterFadeState(m_eFadeState == FadeIn ? FadeOut : FadeHolding);
    } else {
        enterFadeState(FadeHidden);
    }
}

void CommonScrollBar::enterFadeState(FadeState state)
{
    const FadeState from = m_eFadeState;
    // Asking again for the current state leaves its timer alone, so repeated hide requests don't
    // prolong the hold. The returns inside the switch refuse a transition in the same way and
    // leave m_eFadeState as it was.
    if (state == from)
        return;
    switch (state) {
    case FadeHidden:
        stopFadeTimer();
        hide();
        m_dOpacity = 0.0;
        applyOpacity();
        m_pEffect->setEnabled(false);
        break;
    case FadeIn:
        if (from == FadeShown)
            return;
        restartFadeTimer(kFadeTickMs);
        show();
        m_pEffect->setEnabled(true);
        applyOpacity();
        break;
    case FadeShown:
        stopFadeTimer();
        show();
        m_dOpacity = 1.0;
        m_pEffect->setEnabled(false);
        break;
    case FadeHolding:
        if (from != FadeIn && from != FadeShown)
            return;
        restartFadeTimer(kFadeHoldMs);
        break;
    case FadeOut:
        if (from == FadeHidden)
            return;
        restartFadeTimer(kFadeTickMs);
        m_pEffect->setEnabled(true);
        applyOpacity();
        break;
    }
    m_eFadeState = state;
}

void CommonScrollBar::applyOpacity()
{
    // The effect gets a value strictly between 0 and 1, while m_dOpacity keeps the exact figure
    // that the ticks count with. A fade from hidden therefore starts at 0.01.
    m_pEffect->setOpacity(std::clamp(m_dOpacity, 0.01, 0.99));
}

void CommonScrollBar::restartFadeTimer(int interval)
{
    stopFadeTimer();
    m_nFadeTimer = startTimer(interval, Qt::PreciseTimer);
}

void CommonScrollBar::stopFadeTimer()
{
    if (m_nFadeTimer) {
        killTimer(m_nFadeTimer);
        m_nFadeTimer = 0;
    }
}

void CommonScrollBar::timerEvent(QTimerEvent *event)
{
    // Timers that aren't the fade's belong to the base class, which uses them for things such as
    // auto-repeat while the groove is pressed.
    if (m_nFadeTimer && event->timerId() == m_nFadeTimer)
        onFadeTimerEvent();
    else
        QScrollBar::timerEvent(event);
}

void CommonScrollBar::onFadeTimerEvent()
{
    switch (m_eFadeState) {
    case FadeIn:
        // From 0 this takes ten ticks of 20 ms, about 200 ms. Repeated sums of 0.1 don't land
        // exactly on 1.0, hence the snap above 0.99; fading out snaps to 0 below 0.01 for the same
        // reason.
        m_dOpacity += 0.1;
        if (m_dOpacity > 0.99)
            m_dOpacity = 1.0;
        if (m_dOpacity >= 0.99)
            enterFadeState(FadeShown);
        else
            applyOpacity();
        break;
    case FadeHolding:
        enterFadeState(FadeOut);
        break;
    case FadeOut:
        m_dOpacity -= 0.1;
        if (m_dOpacity < 0.01)
            m_dOpacity = 0.0;
        if (m_dOpacity > 0.01)
            applyOpacity();
        else
            enterFadeState(FadeHidden);
        break;
    default:
        stopFadeTimer();
        break;
    }
}

// ---- scroll states ---------------------------------------------------------

void CommonScrollBar::subscribe()
{
    // An id of 0 means not subscribed. Going from one ticking state to another calls this again,
    // and together with the unique connection the check keeps it to one subscription and one slot
    // call per tick.
    if (!m_nSubscription)
        m_nSubscription = ScrollTimer::instance()->subscribe();
    connect(ScrollTimer::instance(), &ScrollTimer::scrollTimerEvent, this,
        &CommonScrollBar::onScrollTimerEvent, Qt::UniqueConnection);
}

void CommonScrollBar::unsubscribe()
{
    if (!m_nSubscription)
        return;
    ScrollTimer::instance()->unsubscribe(m_nSubscription);
    m_nSubscription = 0;
    disconnect(ScrollTimer::instance(), &ScrollTimer::scrollTimerEvent, this,
        &CommonScrollBar::onScrollTimerEvent);
}

void CommonScrollBar::enterScrollState(ScrollState state)
{
    const ScrollState from = m_eScrollState;
    // Re-entering the current state clears nothing. wheelDelta relies on this to add a notch to a
    // running fling, and callers that arrive from another state must set m_nPending or
    // m_nOverscroll after this call, because most branches zero them.
    if (state == from)
        return;
    // Sent before m_eScrollState changes, so a slot that asks for the state still sees ScrollIdle.
    if (from == ScrollIdle)
        emit onScrollWheelBegin();

    switch (state) {
    case ScrollIdle:
        unsubscribe();
        m_nPending = m_nWheelStep = m_nCurrentStep = m_nOverscroll = 0;
        m_vecTail.clear();
        m_vecOvershoot.clear();
        m_vecBounce.clear();
        resetParams();
        // Stored before the signals below, so that their slots see an idle bar and can start a new
        // scroll.
        m_eScrollState = state;
        if (from >= ScrollDragging && from <= ScrollTail) {
            if (value() == 0)
                emit onScrollWheelStoped(true, true);
            else if (value() == maximum())
                emit onScrollWheelStoped(true, false);
            else
                emit onScrollWheelStoped(false, false);
        } else {
            // A return from beyond an end stamps both times; wheelDelta uses them to swallow a
            // push that follows at once. The thirds then tell which end it was: with a maximum of
            // 900, a value of 0 reports the top and 900 the bottom. If maximum() / 3 rounds to 0,
            // a value of 0 reports neither.
            m_nLastWheel = m_nLastTouchEnd = now();
            const int third = maximum() / 3;
            if (value() < third)
                emit onScrollWheelNagetived(true);
            else if (value() > third)
                emit onScrollWheelNagetived(false);
            emit onScrollWheelStoped(false, false);
        }
        return;
    case ScrollDragging:
        unsubscribe();
        m_nPending = m_nWheelStep = m_nCurrentStep = 0;
        m_vecTail.clear();
        // When a past-end drag or a bounce is pushed back into range, drag still reads
        // m_nOverscroll after this call to find the new value, so it has to survive here.
        if (from != ScrollDraggingPastEnd && from != ScrollBouncing)
            m_nOverscroll = 0;
        m_vecOvershoot.clear();
        m_vecBounce.clear();
        break;
    case ScrollFlinging:
        m_nPending = m_nCurrentStep = m_nOverscroll = 0;
        m_vecTail.clear();
        m_vecOvershoot.clear();
        m_vecBounce.clear();
        subscribe();
        break;
    case ScrollTail:
        // The tail is built from m_nPending, so this must come before the reset. m_nWheelStep is
        // left alone, which lets quick notches go on accelerating during the tail.
        buildTail(m_nPending);
        m_nPending = m_nCurrentStep = m_nOverscroll = 0;
        m_vecOvershoot.clear();
        m_vecBounce.clear();
        subscribe();
        break;
    case ScrollDraggingPastEnd:
        m_nPending = m_nWheelStep = m_nCurrentStep = 0;
        m_vecTail.clear();
        if (from != ScrollOvershooting && from != ScrollBouncing)
            m_nOverscroll = 0;
        m_vecOvershoot.clear();
        m_vecBounce.clear();
        unsubscribe();
        break;
    case ScrollOvershooting:
        m_vecOvershoot.clear();
        // Each step is half the one before, cut towards 0: a last step of 20 gives 20, 10, 5, 2,
        // 1, which is 38 beyond the end.
        for (int step = m_nCurrentStep; step != 0; step /= 2)
            m_vecOvershoot.append(step);
        m_nPending = m_nWheelStep = m_nCurrentStep = m_nOverscroll = 0;
        m_vecTail.clear();
        m_vecBounce.clear();
        subscribe();
        break;
    case ScrollBouncing: {
        m_vecBounce.clear();
        int rest = m_nOverscroll;
        while (rest != 0) {
            // Each step gives back a fifth of what is left, but at least 1, so the steps add up
            // exactly to the overscroll. From 12 they are 2, 2 and then eight times 1.
            int step = rest / 5;
            if (step == 0)
                step = signOf(rest);
            m_vecBounce.append(step);
            const int next = rest - step;
            if (next == 0 || signOf(next) != signOf(rest))
                break;
            rest = next;
        }
        m_nPending = m_nWheelStep = m_nCurrentStep = 0;
        m_vecTail.clear();
        m_vecOvershoot.clear();
        subscribe();
        break;
    }
    }
    m_eScrollState = state;
}

void CommonScrollBar::buildTail(int pending)
{
    m_vecTail.clear();
    const int first = std::abs(pending);
    const int sign = signOf(pending);
    const int repeat = std::max(1, param(TailRepeat));
    const int decay = std::max(1, param(TailDecay));
    // Slower speeds are repeated more often, up to the repeat limit plus one, which eases the
    // stop. With the default parameters, 10 gives two steps each of 10 down to 6, three each of 5
    // and 4, four of 3, and six each of 2 and 1. That is 137 in all, so a tail travels further
    // than the distance it was built from. The lower bounds of 1 prevent a division by 0 and make
    // sure d shrinks.
    for (int d = first; d > 0;) {
        const int times = std::min(std::max(1, first / d), repeat) + 1;
        for (int i = 0; i < times; ++i)
            m_vecTail.append(d * sign);
        d -= std::max(1, d / decay);
    }
}

// ---- wheel -------------------------------------------------------------------

void CommonScrollBar::handleWheel(QWheelEvent *event)
{
    if (!event)
        return;
    const QPoint angle = event->angleDelta();
    const Qt::Orientation eventOrientation
        = std::abs(angle.x()) > std::abs(angle.y()) ? Qt::Horizontal : Qt::Vertical;
    const Qt::MouseEventSource source = event->source();
    const bool synthesized
        = source == Qt::MouseEventSynthesizedBySystem || source == Qt::MouseEventSynthesizedByQt;

    if (!synthesized) {
        if (m_eScrollState == ScrollDraggingPastEnd) {
            enterScrollState(ScrollBouncing);
            return;
        }
        // Relies on the order of ScrollState: what comes after ScrollTail here is an overshoot or
        // a bounce, which a wheel may not interrupt.
        if (m_eScrollState > ScrollTail)
            return;
        // The other axis serves as a fallback, so a vertical wheel also drives a horizontal bar.
        int delta = orientation() == Qt::Vertical ? angle.y() : angle.x();
        if (delta == 0)
            delta = orientation() == Qt::Vertical ? angle.x() : angle.y();
        // Touchpads and fine wheels send many events of less than a notch;
        // counting each as a notch would scroll several times too far.
        const qint64 t = now();
        if (signOf(delta) != signOf(m_nWheelRemainder) || t - m_nLastRawWheel > 1000)
            m_nWheelRemainder = 0;
        m_nLastRawWheel = t;
        // Three events of 50 add up to 150, which yields one notch and leaves 30 for the next
        // event. A turn of direction or a pause of over a second has already dropped the old rest.
        m_nWheelRemainder += delta;
        const int notches = m_nWheelRemainder / kNotch;
        if (notches == 0)
            return;
        m_nWheelRemainder -= notches * kNotch;
        wheelDelta(notches * kNotch, false, orientation());
        return;
    }

    // Gestures follow the finger in pixels where the device reports them, and use the angle
    // otherwise.
    const QPoint pixels = event->pixelDelta().isNull() ? angle : event->pixelDelta();
    const int delta = eventOrientation == Qt::Vertical ? pixels.y() : pixels.x();
    switch (event->phase()) {
    case Qt::ScrollBegin:
        drag(delta, eventOrientation);
        break;
    case Qt::ScrollEnd:
        if (m_eScrollState == ScrollDraggingPastEnd) {
            enterScrollState(ScrollBouncing);
        } else if (m_eScrollState != ScrollOvershooting && m_eScrollState != ScrollBouncing) {
            enterScrollState(ScrollFlinging);
            wheelDelta(delta, true, eventOrientation);
        }
        break;
    default:
        // An update counts only after a begin has started a drag, or while a fling or tail is
        // running; when idle, overshooting or bouncing it is ignored.
        if (m_eScrollState == ScrollDragging || m_eScrollState == ScrollDraggingPastEnd)
            drag(delta, eventOrientation);
        else if (m_eScrollState == ScrollFlinging || m_eScrollState == ScrollTail)
            wheelDelta(delta, true, eventOrientation);
        break;
    }
}

int CommonScrollBar::limitPending(int pending) const
{
    // No request may exceed half the range, go more than 200 beyond the end it heads for, or pass
    // 2000. With a maximum of 1000 and a value of 100, a pending 800 becomes 500 and then 300. The
    // extra 200 lets a fling reach the end with speed left and overshoot.
    const int half = maximum() / 2;
    pending = std::clamp(pending, -half, half);
    if (pending > 0)
        pending = std::min(pending, value() + kBeyondEnd);
    else
        pending = std::max(pending, -(maximum() - value() + kBeyondEnd));
    return std::clamp(pending, -kMaxPending, kMaxPending);
}

void CommonScrollBar::wheelDelta(int delta, bool synthesized, Qt::Orientation orientation)
{
    if (orientation != this->orientation())
        return;

    // During a tail m_nPending is 0, so the first tail step tells the direction. A turn against it
    // drops the remaining motion and the gathered acceleration, and scrolling reverses at once.
    const int motion = m_vecTail.isEmpty() ? m_nPending : m_vecTail.first();
    if (signOf(delta) * signOf(motion) < 0) {
        m_nPending = m_nWheelStep = 0;
        m_vecTail.clear();
    }

    int notches = delta / kNotch;
    if (notches == 0)
        notches = delta < 0 ? -1 : 1;
    // A notch uses the step size prepared by the notch before it, and the size for the next one is
    // worked out below. From rest, notches less than 80 ms apart therefore ask for 8, 16, 32, 64
    // and so on.
    const int step = synthesized ? delta : (m_nWheelStep == 0 ? 8 : m_nWheelStep) * signOf(notches);

    const qint64 t = now();
    if (m_eScrollState == ScrollIdle && t - m_nLastWheel < 100 && t - m_nLastTouchEnd < 1000) {
        if ((delta > 0 && value() == 0) || (delta < 0 && value() >= maximum())) {
            // Only the first push against the end the content just bounced
            // off is swallowed; the next one scrolls.
            m_nLastWheel = t;
            m_nLastTouchEnd -= 3000;
            return;
        }
    }
    if (t - m_nLastTouchEnd < 1000)
        m_nLastTouchEnd -= 3000;

    const int gap = int(std::min<qint64>(t - m_nLastWheel, 200));
    m_nLastWheel = t;
    // notches is never 0; more than 16 of them in one event leave a base of
    // 0, and the next notch starts again from the 8 px of a first one.
    const int count = std::abs(notches);
    int base = 16 / count;
    // Between 80 and 200 ms the next step grows as the gap shrinks: single notches 110 ms apart
    // prepare 16 + 90 * 16 / 120 = 28.
    if (gap > 80 && gap < 200)
        base += (200 - gap) * base / 120;
    if (gap < 80) {
        m_nWheelStep += m_nWheelStep == 0 ? base : m_nWheelStep;
        for (int i = 1; i < count && m_nWheelStep < kMaxWheelStep; ++i)
            m_nWheelStep *= 2;
        m_nWheelStep = std::min(m_nWheelStep, kMaxWheelStep);
    } else {
        m_nWheelStep = base;
    }

    if (!m_vecTail.isEmpty()) {
        int sum = 0;
        for (int s : qAsConst(m_vecTail))
            sum += s;
        // Going on from here would replace the rest of the tail with this single step, so a fast
        // tail that runs the same way is left to finish unless the step outweighs it.
        if (signOf(sum) == signOf(step) && std::abs(m_vecTail.first()) > 16
            && (m_nWheelStep <= 16 || std::abs(sum) >= std::abs(step)))
            return;
    }
    if (step == 0)
        return;

    const int magnitude = std::abs(m_nPending);
    const bool blocked = magnitude > maximum() / 2 || magnitude > kMaxPending
        || (m_nPending > 0 && m_nPending > value() + kBeyondEnd)
        || (m_nPending < 0 && -m_nPending > maximum() - value() + kBeyondEnd);
    if (blocked && signOf(step) == signOf(m_nPending))
        return;

    // Coming from a tail or a drag this zeroes m_nPending, so the step must be added afterwards.
    enterScrollState(ScrollFlinging);
    m_nPending = limitPending(m_nPending + step);
    m_vecTail.clear();

    resetParams();
    const int d = std::abs(m_nPending);
    // Short distances get fewer repeats in their tail: with a limit of 5, a distance of 200 allows
    // 2. Long ones go faster: at a scale of 200, a distance of 500 gives a factor of 2.5, raising
    // the speed limit from 20 to 50 and the threshold from 10 to 25. Both start from m_arrConfig,
    // so the factors don't pile up from notch to notch.
    if (d < 400)
        m_arrParams[TailRepeat] = std::max(1, m_arrConfig[TailRepeat] * d / 400);
    const int scale = m_arrConfig[DistanceScale];
    if (scale > 0 && d > scale) {
        const double factor = std::max(1.0, double(d) / scale);
        m_arrParams[SpeedLimit] = int(m_arrConfig[SpeedLimit] * factor);
        m_arrParams[TailThreshold] = int(m_arrConfig[TailThreshold] * factor);
    }
}

// ---- drag and touch -----------------------------------------------------------

void CommonScrollBar::emitOverscroll()
{
    // An overscroll of 30 is sent as -30; one of -30 with a maximum of 500 is sent as 530.
    emit valueChanged(m_nOverscroll > 0 ? -m_nOverscroll : maximum() - m_nOverscroll);
}

void CommonScrollBar::syncValue(int v)
{
    // The owner was last shown an out-of-range value; setValue says nothing
    // when the value itself is unchanged, so tell it explicitly.
    if (v == value())
        emit valueChanged(v);
    else
        setValue(v);
}

void CommonScrollBar::drag(int delta, Qt::Orientation orientation)
{
    if (orientation != this->orientation())
        return;
    delta = std::clamp(delta, -kMaxDragDelta, kMaxDragDelta);

    if (m_nOverscroll == 0) {
        const int target = value() - delta;
        if (target < 0 || target > maximum()) {
            // Entering the state can clear m_nOverscroll, so it is set afterwards. The
            // out-of-range value goes out after setValue, so that it is the last one the owner
            // sees: from a value of 10, a delta of 50 sets 0 and then sends -40.
            enterScrollState(ScrollDraggingPastEnd);
            if (target < 0) {
                m_nOverscroll = std::min(-target, kMaxOverscroll);
                setValue(0);
            } else {
                m_nOverscroll = -std::min(target - maximum(), kMaxOverscroll);
                setValue(maximum());
            }
            emitOverscroll();
        } else {
            enterScrollState(ScrollDragging);
            setValue(target);
        }
        return;
    }

    // Pulling further is damped ever more; pushing back follows the finger.
    const int sign = signOf(m_nOverscroll);
    const int size = std::abs(m_nOverscroll);
    int change = delta;
    if (signOf(delta) == sign) {
        // The factor falls from 2 at the edge to 1 at 30 and 0 at 60. At 45 a pull of 10 adds 5,
        // and from 60 on each event adds 1. A change larger than a third of the room left is also
        // cut to 1, and the clamp below stops it at 80.
        const int damped = int((60.0 - size) / 30.0 * delta);
        change = sign > 0 ? std::max(1, damped) : std::min(-1, damped);
        const int room = (kMaxOverscroll - size) / 3;
        if (std::abs(change) > room)
            change = sign;
    }
    m_nOverscroll = std::clamp(m_nOverscroll + change, -kMaxOverscroll, kMaxOverscroll);
    if (signOf(m_nOverscroll) == sign) {
        enterScrollState(ScrollDraggingPastEnd);
        emitOverscroll();
        return;
    }
    enterScrollState(ScrollDragging);
    // The push went through the end, and the surplus moves the content into range: an overscroll
    // of 5 with a delta of -20 becomes -15 and gives a value of 15.
    const int v = sign > 0 ? -m_nOverscroll : maximum() - m_nOverscroll;
    m_nOverscroll = 0;
    syncValue(std::clamp(v, 0, maximum()));
}

bool CommonScrollBar::handleTouch(QTouchEvent *event)
{
    if (!event)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd
        && type != QEvent::TouchCancel)
        return false;
    if (type == QEvent::TouchCancel)
        return true;

    const bool vertical = orientation() == Qt::Vertical;
    const auto along = [vertical](const QPointF &p) { return vertical ? p.y() : p.x(); };
    int movement = 0;
    bool moved = false, released = false, stationary = false;
    for (const QTouchEvent::TouchPoint &point : event->touchPoints()) {
        const QPointF from = type == QEvent::TouchBegin ? point.startPos() : point.lastPos();
        const int m = int(along(point.pos()) - along(from));
        // With several fingers down, the one that moved furthest along the bar's axis decides.
        if (std::abs(m) > std::abs(movement))
            movement = m;
        moved |= point.state() == Qt::TouchPointMoved;
        released |= point.state() == Qt::TouchPointReleased;
        stationary |= point.state() == Qt::TouchPointStationary;
    }
    const qint64 t = now();

    if (type == QEvent::TouchBegin) {
        event->accept();
        resetParams();
        m_nLastTouchSample = t;
        m_nTouchVelocity = movement;
        m_nAccelCount = 0;
        // Even without movement this matters: a touch stops a running fling or tail by entering
        // ScrollDragging, and catches overscrolled content where it is by entering
        // ScrollDraggingPastEnd.
        drag(movement, orientation());
        return true;
    }

    if (type == QEvent::TouchUpdate) {
        if (t - m_nLastTouchSample <= 20
            && std::abs(std::abs(movement) - std::abs(m_nTouchVelocity)) >= 5) {
            // Quick samples that differ clearly from the stored speed build it up with growing
            // weight. From 10, movements of 20 and then 25 give 10 + 20 = 30 and 30 + 2 * 25 = 80.
            // A slow or steady sample simply becomes the speed.
            ++m_nAccelCount;
            m_nTouchVelocity += m_nAccelCount * movement;
        } else {
            m_nTouchVelocity = movement;
            m_nAccelCount = 0;
        }
        m_nLastTouchSample = t;
        if (moved) {
            drag(movement, orientation());
        } else if (released && stationary) {
            m_nTouchVelocity = 0;
            drag(movement, orientation());
        }
        return true;
    }

    // Touch end.
    if (movement == 0 || t - m_nLastTouchSample <= 50) {
        // The release itself may bring little movement, so the speed gathered before it takes over
        // when it is larger and doesn't point the other way.
        const bool sameWay = movement == 0 || signOf(movement) == signOf(m_nTouchVelocity);
        if (sameWay && std::abs(m_nTouchVelocity) > std::abs(movement))
            movement = m_nTouchVelocity;
    }
    // Besides being the divisor, the value 1 marks a touch fling for tickFling.
    if (movement != 0)
        m_arrParams[FlingDivisor] = 1;

    if (m_eScrollState == ScrollDraggingPastEnd || m_eScrollState == ScrollOvershooting) {
        enterScrollState(ScrollBouncing);
    } else if (m_eScrollState != ScrollBouncing) {
        const int target = value() - movement;
        if (target >= 0 && target <= maximum()) {
            enterScrollState(ScrollFlinging);
            // Both fields are set after the state change, which zeroes them. A movement of 0
            // leaves nothing pending, and the next tick goes idle.
            m_nPending = limitPending(movement);
            const int threshold = param(TailThreshold);
            m_nCurrentStep = std::clamp(m_nPending, -threshold, threshold);
        } else {
            // Entering ScrollOvershooting builds its steps from m_nCurrentStep, so this must hold
            // the release speed first. Under 5 the value just settles at the end; a slow or late
            // release shows the target once and returns; otherwise the content overshoots.
            m_nCurrentStep = movement;
            if (std::abs(movement) < 5) {
                setValue(std::clamp(target, 0, maximum()));
                enterScrollState(ScrollIdle);
            } else {
                emit valueChanged(target);
                if (t - m_nLastTouchSample > 50 || std::abs(m_nCurrentStep) < 10) {
                    enterScrollState(ScrollIdle);
                    // The owner follows valueChanged: bring it back in range.
                    emit valueChanged(value());
                } else {
                    enterScrollState(ScrollOvershooting);
                }
            }
        }
    }
    m_nLastTouchSample = t;
    m_nTouchVelocity = 0;
    return true;
}

// ---- ticks ---------------------------------------------------------------------

void CommonScrollBar::onScrollTimerEvent()
{
    switch (m_eScrollState) {
    case ScrollFlinging:
        tickFling();
        break;
    case ScrollTail:
        tickTail();
        break;
    case ScrollOvershooting:
        tickOvershoot();
        break;
    case ScrollBouncing:
        tickBounce();
        break;
    default:
        unsubscribe();
        break;
    }
}

void CommonScrollBar::moveBy(int step)
{
    // Set before the range check because an overshoot is built from the whole step. With a value
    // of 6 and a step of 20, the value becomes 0 and the immediate tick shows -20, so the motion
    // doesn't pause at the end.
    m_nCurrentStep = step;
    const int target = value() - step;
    if (target < 0 || target > maximum()) {
        setValue(target < 0 ? 0 : maximum());
        enterScrollState(ScrollOvershooting);
        tickOvershoot();
    } else {
        setValue(target);
    }
}

void CommonScrollBar::tickFling()
{
    if ((m_nPending == 0 && m_vecTail.isEmpty()) || maximum() <= 0) {
        enterScrollState(ScrollIdle);
        return;
    }
    if (std::abs(m_nPending) <= param(TailThreshold)) {
        if (param(FlingDivisor) == 1) {
            // A touch fling: the tail carries on at the finger's last speed.
            const int sign = m_nCurrentStep != 0 ? signOf(m_nCurrentStep) : signOf(m_nPending);
            const int size = std::max(8, std::abs(m_nCurrentStep));
            m_nPending = size * (sign == 0 ? 1 : sign);
            // Must precede enterScrollState, whose buildTail reads TailDecay. With a last step of
            // 20, the tail starts at 20 and loses 1 per level, without a jump in speed.
            m_arrParams[TailThreshold] = m_arrParams[TailDecay] = size;
        }
        enterScrollState(ScrollTail);
        tickTail();
        return;
    }
    // With the default divisor of 2 and limit of 20, a pending 50 moves by 20, 15 and 7; the 8
    // left over is within the threshold of 10 and becomes the tail.
    int step = m_nPending / std::max(1, param(FlingDivisor));
    step = std::clamp(step, -param(SpeedLimit), param(SpeedLimit));
    if (step == 0)
        step = signOf(m_nPending);
    m_nPending = towardZero(m_nPending, step);
    // A remainder of 0 would make the next tick go idle at once, so 1 is kept in the same
    // direction and the tail still follows.
    if (m_nPending == 0)
        m_nPending = signOf(step);
    moveBy(step);
}

void CommonScrollBar::tickTail()
{
    if (m_vecTail.isEmpty() || m_vecTail.first() == 0) {
        enterScrollState(ScrollIdle);
        return;
    }
    // Taken from the list before moving, since moveBy may hit an end and clear the list. The
    // scroll is reported as stopped one tick after the last step.
    const int step = m_vecTail.takeFirst();
    m_nPending = towardZero(m_nPending, step);
    moveBy(step);
}

void CommonScrollBar::tickOvershoot()
{
    if (m_vecOvershoot.isEmpty() || m_vecOvershoot.first() == 0) {
        enterScrollState(ScrollBouncing);
        return;
    }
    const int step = m_vecOvershoot.takeFirst();
    // The steps add up: 20, 10, 5, 2, 1 show 20, 30, 35, 37, 38, and the tick after that switches
    // to the bounce.
    m_nOverscroll = std::clamp(m_nOverscroll + step, -kMaxOverscroll, kMaxOverscroll);
    emit valueChanged(step > 0 ? -m_nOverscroll : maximum() - m_nOverscroll);
}

void CommonScrollBar::tickBounce()
{
    if (m_vecBounce.isEmpty()) {
        enterScrollState(ScrollIdle);
        return;
    }
    const int step = m_vecBounce.takeFirst();
    // Bounce steps carry the sign of the overscroll they were built from. If the two disagree, the
    // bounce ends and the owner is sent the end itself, so that no out-of-range value stays on
    // show.
    if (m_nOverscroll > 0 && step < 0) {
        enterScrollState(ScrollIdle);
        emit valueChanged(0);
        return;
    }
    if (m_nOverscroll < 0 && step > 0) {
        enterScrollState(ScrollIdle);
        emit valueChanged(maximum());
        return;
    }
    if (m_nOverscroll == 0) {
        enterScrollState(ScrollIdle);
        emit valueChanged(value());
        return;
    }
    const bool top = m_nOverscroll > 0;
    m_nOverscroll = towardZero(m_nOverscroll, step);
    // The last step sends exactly 0 or maximum() before the state goes idle, so the content is
    // back in place when the stop signals arrive.
    emit valueChanged(top ? -m_nOverscroll : maximum() - m_nOverscroll);
    if (m_nOverscroll == 0)
        enterScrollState(ScrollIdle);
}
