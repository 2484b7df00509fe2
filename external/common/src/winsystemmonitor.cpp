/*
 * Passes on Qt's product version as text, without parsing it.
 */
#include "common/winsystemmonitor.h"

#include <QSysInfo>

QString WINSystemMonitor::getVersion()
{
    return QSysInfo::productVersion();
}
