#pragma once

#include <QObject>
#include <QVector>

#include <functional>

class QJsonObject;

// The demo's kernel side: a scripted stream of what a signed-in client hears,
// played into the kernel stand-in through kz::KernelDriver so that the library
// sees it as it would see the real kernel. First a short opening (a buddy and
// a group message, the connection dropping and coming back), then one message
// every few seconds, round robin over the user's buddies, groups and official
// accounts, for as long as the demo runs.
class MessageStream : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(MessageStream)

public:
    // The people, groups and accounts to speak as, taken from the user data
    // the kernel was loaded from.
    explicit MessageStream(const QJsonObject &userData, QObject *parent = nullptr);

    // Plays the opening, then the endless part, each step at its time.
    void start();
    // Plays the opening at once, up to and with the dropped connection (for a
    // picture of the window as the opening leaves it); nothing follows.
    void playOpeningNow();
    void stop();

private:
    struct Step
    {
        int iDelayMs;
        std::function<void()> action;
    };

    void scheduleNext();
    void playNext();
    void buddyMessage(int iIndex);
    void tgroupMessage(int iIndex);
    void oaMessage(int iIndex);
    QString text(int iIndex) const;

    QVector<unsigned> m_vecBuddies;
    struct Tgroup
    {
        unsigned uId;
        QVector<unsigned> vecMembers;
    };
    QVector<Tgroup> m_vecTgroups;
    QVector<unsigned> m_vecOAs;

    QVector<Step> m_vecOpening;
    int m_nOpeningDone = 0;
    int m_nTurn = 0;
    int m_nTimerGeneration = 0;
    bool m_bRunning = false;
};
