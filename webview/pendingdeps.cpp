/*
 * Holds a flag and a cookie map in process-wide variables that last only as long as the process,
 * and builds the storage paths and a client-info script.
 */
#include "webview/pendingdeps.h"

#include <QDir>
#include <QStandardPaths>

namespace Pending {
namespace {
bool g_init = false;
QMap<QByteArray, QByteArray> g_cookies;
} // namespace
bool isInitWebengineProfile() { return g_init; }
void setWebengineProfile(bool b) { g_init = b; }
QString cookiePath()
{
    // Ends in a slash, unlike cachePath, so a folder name can be appended directly.
    const QString p = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/web/";
    QDir().mkpath(p);
    return p;
}
QString cachePath()
{
    const QString p = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/web";
    QDir().mkpath(p);
    return p;
}
QString getWebClientInfo(bool priv)
{
    // The value goes in as a bare JavaScript boolean: true gives {private: true}, not a quoted
    // string.
    return QStringLiteral("window.kzClientInfo = {private: %1};").arg(priv ? "true" : "false");
}
void getCookies(QMap<QByteArray, QByteArray> &cookies) { cookies = g_cookies; }
void setCookies(const QMap<QByteArray, QByteArray> &cookies) { g_cookies = cookies; }
} // namespace Pending
