#pragma once

#include <QEvent>

// Sent by a composite control to each of its child controls so they can mirror
// a change of the container's own state; carries the type of the event that
// caused it (press, release, double click, enter, leave).
class ParentEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(QEvent::User + 3);

    explicit ParentEvent(int sourceType);

    int sourceType() const { return m_nSourceType; }

private:
    int m_nSourceType;
};
