/*
 * Reduces the user data to lists of ids and speaks as them through kz::KernelDriver's static
 * functions. Steps run from single-shot timers: start() arms the first, playNext() plays one step,
 * and scheduleNext() arms the timer for the step after it. m_nOpeningDone and m_nTurn hold the
 * position and outlive stop(), so a later start() goes on from there instead of beginning again.
 */
#include "messagestream.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include "kernel/kerneldriver.h"

namespace {

// The opening plays fast, so that the window has something to show at once;
// then a message every few seconds.
constexpr int kOpeningStepMs = 700;
constexpr int kReconnectMs = 4000;
constexpr int kStreamStepMs = 5000;

const char *const kTexts[] = {
    "Are we still meeting after class today?",
    "I have uploaded the slides for chapter 3.",
    "明天的课改到下午三点。",
    "Could you check my homework when you have a moment?",
    "The live lesson starts in ten minutes.",
    "谢谢老师！",
    "Here is the link to the reading list.",
    "New course materials are available in the group space.",
};

// JSON numbers are doubles, which hold each 32-bit unsigned id exactly, while toInt() would fall
// back to 0 above 2147483647. A missing id reads as 0.
unsigned idOf(const QJsonValue &value)
{
    return unsigned(value.toObject().value(QLatin1String("id")).toDouble());
}

void tickServerClock()
{
    kz::KernelDriver::setServerTime(unsigned(QDateTime::currentSecsSinceEpoch()));
}

} // namespace

MessageStream::MessageStream(const QJsonObject &userData, QObject *parent)
    : QObject(parent)
{
    const unsigned uMyself = idOf(userData.value(QLatin1String("self")));
    for (const QJsonValue &value : userData.value(QLatin1String("buddies")).toArray())
        m_vecBuddies.append(idOf(value));
    for (const QJsonValue &value : userData.value(QLatin1String("groups")).toArray()) {
        const QJsonObject group = value.toObject();
        Tgroup tgroup {idOf(value), {}};
        for (const QJsonValue &member : group.value(QLatin1String("members")).toArray()) {
            const unsigned uId = idOf(member);
            // The user's own id is left out, so that no group message arrives as if the user had
            // sent it.
            if (uId != uMyself)
                tgroup.vecMembers.append(uId);
        }
        // tgroupMessage() takes an index modulo the member count, so a group with no other members
        // would divide by zero there.
        if (!tgroup.vecMembers.isEmpty())
            m_vecTgroups.append(tgroup);
    }
    for (const QJsonValue &value : userData.value(QLatin1String("officialAccounts")).toArray())
        m_vecOAs.append(idOf(value));

    // Each delay is the wait before its own step: the connection drops about 2800 ms after start()
    // and returns at about 6800 ms. playOpeningNow() leaves out just the last entry, so the
    // reconnect has to stay last.
    m_vecOpening = {
        {kOpeningStepMs, [this] { buddyMessage(0); }},
        {kOpeningStepMs, [this] { tgroupMessage(0); }},
        {kOpeningStepMs, [this] { buddyMessage(1); }},
        {kOpeningStepMs, [] { kz::KernelDriver::loseNetwork(); }},
        {kReconnectMs, [] { kz::KernelDriver::reconnect(true); }},
    };
}

void MessageStream::start()
{
    m_bRunning = true;
    scheduleNext();
}

void MessageStream::playOpeningNow()
{
    stop();
    // Everything up to the dropped connection, which is the last step but one.
    for (; m_nOpeningDone < m_vecOpening.size() - 1; ++m_nOpeningDone)
        m_vecOpening[m_nOpeningDone].action();
}

void MessageStream::stop()
{
    m_bRunning = false;
    // A step already queued finds its generation outdated and does nothing.
    ++m_nTimerGeneration;
}

void MessageStream::scheduleNext()
{
    if (!m_bRunning)
        return;
    const int iDelay = m_nOpeningDone < m_vecOpening.size() ? m_vecOpening[m_nOpeningDone].iDelayMs
                                                            : kStreamStepMs;
    // m_bRunning alone can't expose an old timer after stop() and start(): a step queued at
    // generation 0 would find it true again, but it sees generation 1 and drops out.
    const int iGeneration = m_nTimerGeneration;
    QTimer::singleShot(iDelay, this, [this, iGeneration] {
        if (iGeneration == m_nTimerGeneration)
            playNext();
    });
}

void MessageStream::playNext()
{
    if (m_nOpeningDone < m_vecOpening.size()) {
        m_vecOpening[m_nOpeningDone++].action();
    } else {
        // Two buddy messages, a group message, then an official account's,
        // each time from the next of them.
        const int iRound = m_nTurn / 4;
        switch (m_nTurn % 4) {
        case 0:
        case 1:
            // The opening used buddies 0 and 1, so turns 0 and 1 take 2 and 3, and turns 4 and 5
            // (round 1) take 4 and 5. The group index starts at 1 for the same reason.
            buddyMessage(2 + 2 * iRound + m_nTurn % 4);
            break;
        case 2:
            tgroupMessage(1 + iRound);
            break;
        default:
            oaMessage(iRound);
            break;
        }
        ++m_nTurn;
    }
    scheduleNext();
}

QString MessageStream::text(int iIndex) const
{
    const int count = int(sizeof kTexts / sizeof *kTexts);
    return QString::fromUtf8(kTexts[iIndex % count]);
}

void MessageStream::buddyMessage(int iIndex)
{
    // Without buddies the turn still counts, as a silent interval.
    if (m_vecBuddies.isEmpty())
        return;
    tickServerClock();
    kz::KernelMessageSpec spec;
    spec.uSenderId = m_vecBuddies[iIndex % m_vecBuddies.size()];
    // At turn 4 the buddy index is 4, so text 8 is asked for, which wraps to 0.
    spec.strText = text(iIndex + m_nTurn);
    kz::KernelDriver::receiveBuddyMessage(spec);
}

void MessageStream::tgroupMessage(int iIndex)
{
    if (m_vecTgroups.isEmpty())
        return;
    tickServerClock();
    const Tgroup &tgroup = m_vecTgroups[iIndex % m_vecTgroups.size()];
    kz::KernelMessageSpec spec;
    spec.uObjectId = tgroup.uId;
    spec.uSenderId = tgroup.vecMembers[iIndex % tgroup.vecMembers.size()];
    spec.strText = text(iIndex + 3);
    kz::KernelDriver::receiveTgroupMessage(spec);
}

void MessageStream::oaMessage(int iIndex)
{
    if (m_vecOAs.isEmpty())
        return;
    tickServerClock();
    kz::KernelMessageSpec spec;
    spec.uObjectId = m_vecOAs[iIndex % m_vecOAs.size()];
    spec.uSenderId = spec.uObjectId;
    spec.strText = text(iIndex + 6);
    kz::KernelDriver::receiveOAMessage(spec);
}
