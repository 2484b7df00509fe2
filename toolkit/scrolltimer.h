#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QSet>

#include <functional>

// The one 16 ms timer behind every smooth scroll in the process. It runs only
// while at least one scroll bar is animating (subscribed).
class ScrollTimer : public QObject
{
    Q_OBJECT

public:
    // Milliseconds on a monotonic clock; scroll bars and views take their
    // times from a function of this type so tests can drive them.
    using Clock = std::function<qint64()>;
    static qint64 monotonicNow();

    static ScrollTimer *instance();

    int subscribe();
    void unsubscribe(int id);
    bool isRunning() const { return m_timer.isActive(); }

signals:
    void scrollTimerEvent();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    Q_DISABLE_COPY(ScrollTimer)
    ScrollTimer() = default;
    ~ScrollTimer() override;

    QSet<int> m_setSubscribers;
    QBasicTimer m_timer;
    int m_nLastId = 0;
};
