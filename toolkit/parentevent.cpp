/*
 * Stores the causing event's type under the class's own event type.
 */
#include "toolkit/parentevent.h"

ParentEvent::ParentEvent(int sourceType)
    : QEvent(EventType)
    , m_nSourceType(sourceType)
{
}
