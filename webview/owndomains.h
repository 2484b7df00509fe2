#pragma once

#include <QString>
#include <QStringList>

class QUrl;

// Which web hosts are the client's own. The lists come from the settings
// library; this is the one place that matches hosts and origins against them.
namespace OwnDomains {

// The cookie-domain lists, each domain written ".d": the first list when
// second is false, the second otherwise.
QStringList cookieDomains(bool second);

// True when host is "d" or ends with ".d" for a domain ".d" of the list.
bool hostInDomains(const QString &host, const QStringList &domains);

// A host of either cookie-domain list.
bool isOwnHost(const QString &host);

// An origin the client trusts as its own page: https on an own host, or plain
// http on one of the loopback hosts the settings name (tests, demo).
bool isOwnOrigin(const QUrl &origin);

// An address the client may show as one of its own pages: read strictly,
// without a backslash or a user part (a browser reads "https://evil\@own/" as
// a visit to evil, a tolerant parser as own), on an own origin.
bool isOwnAddress(const QString &address);

// The origin of an address as a page's location.origin writes it
// ("scheme://host" with ":port" when it is not the scheme's default); empty
// for an address without a host.
QString originOf(const QUrl &url);

} // namespace OwnDomains
