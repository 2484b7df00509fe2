#pragma once

class QObject;

// The coarse timer on which a view coalesces its relayouts: a burst of
// requests costs one relayout a tick, and the timer stops by itself after ten
// idle ticks. It runs as one of the view's own timers, so the view's
// timerEvent hands it each tick.
class RelayoutTimer
{
public:
    explicit RelayoutTimer(QObject *owner)
        : m_pOwner(owner)
    {
    }

    bool isPending() const { return m_bPending; }
    bool isRunning() const { return m_nTimerId != 0; }

    // Asks for a relayout at the next tick.
    void request();
    // The relayout runs now, whoever asked for it.
    void clearPending() { m_bPending = false; }
    void stop();

    // False when timerId is not this timer's. Otherwise true, and relayoutDue
    // tells whether the owner relayouts on this tick.
    bool onTimer(int timerId, bool *relayoutDue);

private:
    RelayoutTimer(const RelayoutTimer &) = delete;
    RelayoutTimer &operator=(const RelayoutTimer &) = delete;

    QObject *m_pOwner;
    bool m_bPending = false;
    int m_nIdleTicks = 0;
    int m_nTimerId = 0;
};
