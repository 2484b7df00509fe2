/*
 * Hands addresses back unchanged while noting them in one process-wide list, which is shared by
 * the static methods and not tied to an instance.
 */
#include "features/autologin.h"

#include <QWidget>

namespace {
QStringList &record()
{
    static QStringList requests;
    return requests;
}
} // namespace

AutoLogin::AutoLogin(QWidget *parent)
    : QObject(parent)
{
}

QString AutoLogin::getAutoLoginUrl(const QString &url)
{
    record() << url;
    return url;
}

QStringList AutoLogin::requests()
{
    return record();
}

void AutoLogin::clearRecord()
{
    record().clear();
}
