#include "shell/jumpurl.h"

#include <QUrl>

#include "features/autologin.h"
#include "kernel/utildata.h"
#include "settings/urlentries.h"
#include "webview/owndomains.h"

namespace JumpUrl {

bool mayCarryToken(const QString &strTarget)
{
    // "https://evil\@own/" is a visit to evil for a browser and to own for a
    // tolerant parser, so neither a backslash nor a user part passes.
    if (strTarget.contains(QLatin1Char('\\')))
        return false;
    const QUrl url(strTarget, QUrl::StrictMode);
    return url.isValid() && url.userInfo().isEmpty() && OwnDomains::isOwnOrigin(url);
}

Address build(const QString &strUrl, bool bWithToken)
{
    if (!bWithToken || !mayCarryToken(strUrl))
        return {strUrl, false};
    const QByteArray token
        = QUrl::toPercentEncoding(QString::fromUtf8(Util::Data::getAccessToken()));
    const QByteArray target = QUrl::toPercentEncoding(strUrl);
    const QString strVerify = UrlEntries::webVerifyUrl()
        + QStringLiteral("?token=%1&url=%2")
              .arg(QString::fromLatin1(token), QString::fromLatin1(target));
    return {AutoLogin::getAutoLoginUrl(strVerify), true};
}

} // namespace JumpUrl
