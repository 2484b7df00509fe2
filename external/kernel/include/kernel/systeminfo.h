#pragma once

// What the kernel knows of the machine and the web side of the session: the
// device id, the script and cookies a web page of the client is given, the
// folders of the web profile, the machine's hardware address.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace Util {
namespace SystemInfo {

QString getDeviceID();
// The script that tells a client page who and where it runs.
QString getWebClientInfo(bool bPrivateProfile);
// Fills cookies (name to value) for the client's own web domains. The values
// are secrets: never log or show them.
void getCookies(QMap<QByteArray, QByteArray> &cookies, bool bPrivateProfile);
// Whether the process's shared web profile was set up already.
bool isInitWebengineProfile();
void setWebengineProfile(bool bInitialised);

} // namespace SystemInfo
} // namespace Util

namespace kz {

class UtilPath
{
public:
    // Base of the web profile's persistent storage, ending in a separator so
    // that a caller may append a name; the folder exists.
    static QString cookiePath(bool bPrivateProfile);
    // The web profile's disk cache; the folder exists.
    static QString cachePath(bool bPrivateProfile);
};

} // namespace kz

namespace ComputerInfo {

// The hardware address of the first active, non-loopback interface, as
// "AA:BB:CC:DD:EE:FF"; empty when there is none.
QString getLocalMachineMac();

} // namespace ComputerInfo
