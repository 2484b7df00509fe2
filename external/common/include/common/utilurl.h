#pragma once

#include <QString>
#include <QStringList>

namespace Util {

// Opening addresses outside the client, in the system browser. Every request
// is recorded; the browser is asked only when opening is switched on
// (setOpenExternally, or ZEMBRA_OPEN_URLS=1 in the environment), so tests and
// the demo open nothing by default. Only http and https addresses are opened.
class URL
{
public:
    // Returns false for an address that cannot be opened (empty, or not
    // http(s)). withToken tells that the caller wrapped the address with the
    // user's sign-in; it is recorded, not acted on.
    static bool openJumpUrl(const QString &url, bool withToken);

    static void setOpenExternally(bool open);
    static bool opensExternally();

    // The addresses asked for since the last clearRecord, oldest first.
    static QStringList openedUrls();
    static void clearRecord();
};

// Addresses on the client's own domains opened outside the client.
class KZURL
{
public:
    static bool openKZDomainUrl(const QString &url);
};

} // namespace Util
