#include "toolkit/relayouttimer.h"

#include <QObject>

namespace {
constexpr int kTickMs = 100;
constexpr int kIdleTicks = 10;
} // namespace

void RelayoutTimer::request()
{
    m_bPending = true;
    if (!m_nTimerId) {
        m_nIdleTicks = kIdleTicks;
        m_nTimerId = m_pOwner->startTimer(kTickMs, Qt::CoarseTimer);
    }
}

void RelayoutTimer::stop()
{
    if (m_nTimerId) {
        m_pOwner->killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
    m_nIdleTicks = 0;
}

bool RelayoutTimer::onTimer(int timerId, bool *relayoutDue)
{
    *relayoutDue = false;
    if (!m_nTimerId || timerId != m_nTimerId)
        return false;
    if (m_bPending) {
        m_nIdleTicks = kIdleTicks;
        *relayoutDue = true;
    } else if (--m_nIdleTicks < 1) {
        stop();
    }
    return true;
}
