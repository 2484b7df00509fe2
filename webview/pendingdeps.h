#pragma once
// Interim: stands in for the settings and kernel calls until their stand-ins land.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace Pending {
bool isInitWebengineProfile();
void setWebengineProfile(bool b);
QString cookiePath();
QString cachePath();
QString getWebClientInfo(bool priv);
void getCookies(QMap<QByteArray, QByteArray> &cookies);
void setCookies(const QMap<QByteArray, QByteArray> &cookies);
} // namespace Pending
