#include "toolkit/customevent.h"

#include <QCoreApplication>

CustomEvent::CustomEvent(int command, int param1, int param2, bool flag, const QString &text)
    : QEvent(EventType)
    , m_nCommand(command)
    , m_nParam1(param1)
    , m_nParam2(param2)
    , m_bFlag(flag)
    , m_strText(text)
{
}

CustomEvent::CustomEvent(int command, const QString &text)
    : CustomEvent(command, 0, 0, false, text)
{
}

CustomEvent::CustomEvent(int command, const QString &text, bool flag, int param1)
    : CustomEvent(command, param1, 0, flag, text)
{
}

CustomEvent::CustomEvent(int command, int param1)
    : CustomEvent(command, param1, 0, false, QString())
{
}

CustomEvent::CustomEvent(int command, int param1, const QString &text)
    : CustomEvent(command, param1, 0, false, text)
{
}

CustomEvent::CustomEvent(int command, int param1, int param2)
    : CustomEvent(command, param1, param2, false, QString())
{
}

CustomEvent::CustomEvent(int command, int param1, int param2, const QString &text)
    : CustomEvent(command, param1, param2, false, text)
{
}

CustomEvent::~CustomEvent() = default;

void CustomEvent::post(CustomEvent *pEvent)
{
    if (!pEvent)
        return;
    QCoreApplication *pApp = QCoreApplication::instance();
    if (!pApp) {
        delete pEvent;
        return;
    }
    QCoreApplication::postEvent(pApp, pEvent, Qt::NormalEventPriority);
}
