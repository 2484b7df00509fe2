#pragma once

#include <QObject>
#include <QVector>

#include "common/notifyparam.h"

// The notification hub shared by the client application and its libraries.
// The libraries push requests to the application (pushNotify); the
// application broadcasts notices to the libraries (broadcastNotify, which
// emits onBroadcastNotify).
class CommonNotify : public QObject
{
    Q_OBJECT

public:
    static CommonNotify *getInstance();

    // Hands a request to the application. The record is copied, so the caller
    // keeps its own (a record on the stack is fine). With bWait the
    // application's pushed() handlers have run when this returns; without it
    // they run on the next turn of the event loop. A null record is ignored.
    void pushNotify(const NotifyParam *param, bool bWait = false);

    // Sends a notice to every library listening on onBroadcastNotify, at once.
    // The record stays the caller's; listeners must not keep the pointer.
    void broadcastNotify(NotifyParam *param);
    void broadcastNotify(int type, const QVariantList &params = QVariantList());

    // Every record pushed since the last clearPushed, oldest first.
    QVector<NotifyParam> pushedNotifies() const { return m_vecPushed; }
    void clearPushed() { m_vecPushed.clear(); }

signals:
    void onBroadcastNotify(NotifyParam *param);
    // For the application: a library's request. The pointer is valid only
    // during the call.
    void pushed(NotifyParam *param);

private:
    CommonNotify();
    Q_DISABLE_COPY(CommonNotify)

    void deliver(NotifyParam param);

    QVector<NotifyParam> m_vecPushed;
};
