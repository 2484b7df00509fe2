/*
 * Records the CustomEvents that reach the application object as text, flushing the posted ones on
 * request.
 */
#include "support/customeventcatcher.h"

#include <QCoreApplication>

#include "toolkit/customevent.h"

CustomEventCatcher::CustomEventCatcher()
{
    // Events left over from before the catcher existed are dropped, so they cannot show up in its
    // list.
    QCoreApplication::removePostedEvents(qApp, CustomEvent::EventType);
    qApp->installEventFilter(this);
}

CustomEventCatcher::~CustomEventCatcher()
{
    qApp->removeEventFilter(this);
}

QStringList CustomEventCatcher::delivered()
{
    QCoreApplication::sendPostedEvents(qApp, CustomEvent::EventType);
    // The list is never cleared, so a second call returns the earlier entries again.
    return m_lstSeen;
}

bool CustomEventCatcher::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == qApp && pEvent->type() == CustomEvent::EventType) {
        const auto *pCommand = static_cast<const CustomEvent *>(pEvent);
        m_lstSeen.append(
            QStringLiteral("CustomEvent(%1, %2, %3, %4, \"%5\")")
                .arg(pCommand->command())
                .arg(pCommand->param1())
                .arg(pCommand->param2())
                .arg(pCommand->flag() ? QStringLiteral("true") : QStringLiteral("false"),
                    pCommand->text()));
    }
    // Returning false lets the event carry on to its receiver.
    return false;
}
