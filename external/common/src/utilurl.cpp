#include "common/utilurl.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

struct Opener
{
    Opener()
        : external(qEnvironmentVariableIntValue("ZEMBRA_OPEN_URLS") == 1)
    {
    }
    bool external;
    QStringList opened;
};

Opener &opener()
{
    static Opener state;
    return state;
}

} // namespace

namespace Util {

bool URL::openJumpUrl(const QString &url, bool withToken)
{
    Q_UNUSED(withToken)
    const QUrl address(url, QUrl::StrictMode);
    opener().opened << url;
    // The system browser is handed web addresses only: a page could otherwise
    // have a local file or another program's scheme opened.
    const bool web
        = address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https");
    if (!address.isValid() || !web || address.host().isEmpty())
        return false;
    if (opener().external)
        return QDesktopServices::openUrl(address);
    return true;
}

void URL::setOpenExternally(bool open)
{
    opener().external = open;
}

bool URL::opensExternally()
{
    return opener().external;
}

QStringList URL::openedUrls()
{
    return opener().opened;
}

void URL::clearRecord()
{
    opener().opened.clear();
}

bool KZURL::openKZDomainUrl(const QString &url)
{
    return URL::openJumpUrl(url, false);
}

} // namespace Util
