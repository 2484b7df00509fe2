#include "toolkit/scrolltimer.h"

#include <QElapsedTimer>
#include <QTimerEvent>

#include <climits>

namespace {
constexpr int kTickMs = 16;
}

qint64 ScrollTimer::monotonicNow()
{
    static QElapsedTimer s_clock;
    if (!s_clock.isValid())
        s_clock.start();
    // Starts well above 0 so that "long ago" defaults never look recent.
    return s_clock.elapsed() + 1000000;
}

ScrollTimer *ScrollTimer::instance()
{
    static ScrollTimer s_instance;
    return &s_instance;
}

ScrollTimer::~ScrollTimer()
{
    m_timer.stop();
}

int ScrollTimer::subscribe()
{
    // 0 stands for "not subscribed" in every bar, so the counter skips it.
    if (++m_nLastId == INT_MAX)
        m_nLastId = 1;
    if (!m_timer.isActive())
        m_timer.start(kTickMs, Qt::PreciseTimer, this);
    m_setSubscribers.insert(m_nLastId);
    return m_nLastId;
}

void ScrollTimer::unsubscribe(int id)
{
    m_setSubscribers.remove(id);
    if (m_setSubscribers.isEmpty())
        m_timer.stop();
}

void ScrollTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer.timerId())
        emit scrollTimerEvent();
    else
        QObject::timerEvent(event);
}
