#include "settings/urlentries.h"

#include <QUrl>

#include "settings/settings.h"

namespace {
QString address(const char *name)
{
    return Settings::instance()->url(QLatin1String(name));
}
} // namespace

QString UrlEntries::centerHome()
{
    return address("centerHome");
}
QString UrlEntries::selfCenter()
{
    return address("selfCenter");
}
QString UrlEntries::scheduleWin()
{
    return address("scheduleWin");
}
QString UrlEntries::groupHome()
{
    return address("groupHome");
}
QString UrlEntries::userHome()
{
    return address("userHome");
}
QString UrlEntries::programDetailUrl()
{
    return address("programDetailUrl");
}
QString UrlEntries::programUrl()
{
    return address("programUrl");
}
QString UrlEntries::topicDetail()
{
    return address("topicDetail");
}
QString UrlEntries::topicReplyDetail()
{
    return address("topicReplyDetail");
}
QString UrlEntries::courseDetails()
{
    return address("courseDetails");
}
QString UrlEntries::assignmentDetail()
{
    return address("assignmentDetail");
}
QString UrlEntries::assignmentReplyDetail()
{
    return address("assignmentReplyDetail");
}
QString UrlEntries::createGroup()
{
    return address("createGroup");
}
QString UrlEntries::accountSecurity()
{
    return address("accountSecurity");
}
QString UrlEntries::helpCenter()
{
    return address("helpCenter");
}
QString UrlEntries::customService()
{
    return address("customService");
}
QString UrlEntries::webVerifyUrl()
{
    return address("webVerifyUrl");
}
QString UrlEntries::interestListUrl()
{
    return address("interestListUrl");
}
QString UrlEntries::avatarHotSpotShowInfoUrl()
{
    return address("avatarHotSpotShowInfoUrl");
}
QString UrlEntries::avatarHotSpotRemoveInfoUrl()
{
    return address("avatarHotSpotRemoveInfoUrl");
}
QString UrlEntries::classChartHotSpotShow()
{
    return address("classChartHotSpotShow");
}
QString UrlEntries::classChartHotSpotRemove()
{
    return address("classChartHotSpotRemove");
}
QString UrlEntries::newStartWatchingUrl()
{
    return address("newStartWatchingUrl");
}
QString UrlEntries::newStopWatchingUrl()
{
    return address("newStopWatchingUrl");
}

QString UrlEntries::webHost()
{
    return Settings::instance()->webHost();
}

QStringList UrlEntries::cookieDomains(bool second)
{
    return Settings::instance()->cookieDomains(second);
}

QStringList UrlEntries::ownWebDomains()
{
    QStringList domains = cookieDomains(false);
    for (const QString &domain : cookieDomains(true)) {
        if (!domains.contains(domain))
            domains << domain;
    }
    return domains;
}

QStringList UrlEntries::loopbackHosts()
{
    return Settings::instance()->loopbackHosts();
}

bool UrlEntries::isOwnLoopbackUrl(const QUrl &url)
{
    if (!url.isValid()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    const QString host = url.host().toLower();
    const QString hostPort
        = url.port() < 0 ? host : host + QLatin1Char(':') + QString::number(url.port());
    for (const QString &entry : loopbackHosts()) {
        if (entry == hostPort || entry == host)
            return true;
    }
    return false;
}
