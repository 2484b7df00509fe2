#include "common/commonnotify.h"

#include <QCoreApplication>
#include <QTimer>

CommonNotify *CommonNotify::getInstance()
{
    // Lives for the process: libraries connect to it from their constructors
    // and disconnect in destructors that may run at exit.
    static CommonNotify *instance = new CommonNotify;
    return instance;
}

CommonNotify::CommonNotify()
{
    qRegisterMetaType<NotifyParam *>("NotifyParam*");
    qRegisterMetaType<NotifyParam>("NotifyParam");
}

void CommonNotify::pushNotify(const NotifyParam *param, bool bWait)
{
    if (!param)
        return;
    m_vecPushed.append(*param);
    if (bWait) {
        deliver(*param);
        return;
    }
    const NotifyParam copy = *param;
    QTimer::singleShot(0, this, [this, copy] { deliver(copy); });
}

void CommonNotify::deliver(NotifyParam param)
{
    emit pushed(&param);
}

void CommonNotify::broadcastNotify(NotifyParam *param)
{
    if (param)
        emit onBroadcastNotify(param);
}

void CommonNotify::broadcastNotify(int type, const QVariantList &params)
{
    NotifyParam param(type, params);
    emit onBroadcastNotify(&param);
}
