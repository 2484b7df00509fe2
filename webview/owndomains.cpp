/*
 * Decides whether a host, origin or address belongs to the client, using lists read from Settings
 * on each call. isOwnAddress checks the text and passes the parsed URL to isOwnOrigin, which tests
 * https hosts against both cookie-domain lists and http hosts against the loopback list.
 */
#include "webview/owndomains.h"

#include <QUrl>

#include "settings/settings.h"

namespace OwnDomains {

QStringList cookieDomains(bool second)
{
    return Settings::instance()->cookieDomains(second);
}

bool hostInDomains(const QString &host, const QStringList &domains)
{
    if (host.isEmpty())
        return false;
    for (const QString &domain : domains) {
        const QString bare = domain.startsWith(QLatin1Char('.')) ? domain.mid(1) : domain;
        // An entry "" or "." would otherwise match hosts that end in a dot.
        if (bare.isEmpty())
            continue;
        if (host.compare(bare, Qt::CaseInsensitive) == 0)
            return true;
        // The added dot keeps the match on a label boundary: "a.example.com" belongs to
        // "example.com", "notexample.com" does not.
        if (host.endsWith(QLatin1Char('.') + bare, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isOwnHost(const QString &host)
{
    return hostInDomains(host, cookieDomains(false)) || hostInDomains(host, cookieDomains(true));
}

namespace {

// The settings name loopback hosts as "host" or "host:port".
bool isLoopbackOwn(const QUrl &origin)
{
    const QString host = origin.host();
    const QString withPort = host + QLatin1Char(':') + QString::number(origin.port(80));
    const QStringList hosts = Settings::instance()->loopbackHosts();
    for (const QString &entry : hosts) {
        if (entry.compare(host, Qt::CaseInsensitive) == 0
            || entry.compare(withPort, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

bool isOwnOrigin(const QUrl &origin)
{
    const QString host = origin.host();
    const QString scheme = origin.scheme();
    if (scheme == QLatin1String("https"))
        return isOwnHost(host);
    if (scheme == QLatin1String("http"))
        return isLoopbackOwn(origin);
    return false;
}

bool isOwnAddress(const QString &address)
{
    if (address.contains(QLatin1Char('\\')))
        return false;
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.userInfo().isEmpty() && isOwnOrigin(url);
}

QString originOf(const QUrl &url)
{
    const QString host = url.host(QUrl::FullyEncoded);
    if (host.isEmpty())
        return QString();
    const QString scheme = url.scheme();
    // QUrl gives an IPv6 host without its brackets, so they are put back.
    QString origin = scheme + QLatin1String("://")
        + (host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host);
    const int defaultPort = scheme == QLatin1String("https") ? 443
        : scheme == QLatin1String("http")                    ? 80
                                                             : -1;
    const int port = url.port(defaultPort);
    if (port != defaultPort)
        origin += QLatin1Char(':') + QString::number(port);
    return origin;
}

} // namespace OwnDomains
