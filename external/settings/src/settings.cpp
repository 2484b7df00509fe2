#include "settings/settings.h"

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QUrl>
#include <QtGlobal>

#include "log/kzlog.h"

namespace {

struct UrlDefault
{
    const char *name;
    const char *address;
    int placeholders;
};

const UrlDefault kUrlDefaults[] = {
    {"centerHome", "https://www.zembra.com/discover", 0},
    {"selfCenter", "https://www.zembra.com/me/%1", 1},
    {"scheduleWin", "https://www.zembra.com/schedule", 0},
    {"groupHome", "https://www.zembra.com/group/%1", 1},
    {"userHome", "https://www.zembra.com/user/%1", 1},
    {"programDetailUrl", "https://www.zembra.com/program/video/%1", 1},
    {"programUrl", "https://www.zembra.com/programme/%1", 1},
    {"topicDetail", "https://www.zembra.com/post/%1?type=%2", 2},
    {"topicReplyDetail", "https://www.zembra.com/post/%1/reply/%2", 2},
    {"courseDetails", "https://www.zembra.com/course/%1", 1},
    {"assignmentDetail", "https://www.zembra.com/assignment/%1?type=%2", 2},
    {"assignmentReplyDetail", "https://www.zembra.com/assignment/%1/reply/%2?type=%3", 3},
    {"createGroup", "https://www.zembra.com/group/create", 0},
    {"accountSecurity", "https://passport.zembra.com/account/security", 0},
    {"helpCenter", "https://help.zembra.com/", 0},
    {"customService", "https://service.zembra.com/im/chat", 0},
    {"webVerifyUrl", "https://passport.zembra.com/web/verify", 0},
    {"interestListUrl", "https://api.zembra.com/user/interest/list", 0},
    {"avatarHotSpotShowInfoUrl", "https://api.zembra.com/hotspot/avatar/show", 0},
    {"avatarHotSpotRemoveInfoUrl", "https://api.zembra.com/hotspot/avatar/remove", 0},
    {"classChartHotSpotShow", "https://api.zembra.com/hotspot/classchart/show", 0},
    {"classChartHotSpotRemove", "https://api.zembra.com/hotspot/classchart/remove", 0},
    {"newStartWatchingUrl", "https://api.zembra.com/user/watch/start", 0},
    {"newStopWatchingUrl", "https://api.zembra.com/user/watch/stop", 0},
};

const char *const kWebHost = "www.zembra.com";
const char *const kCookieDomains[] = {".zembra.com", ".zembra.cn", ".dravelo.com", ".dravelo.cn"};
const char *const kCookieDomainsSecond[] = {".zembra.com", ".zembraedu.com", ".dravelo.com"};

const UrlDefault *findDefault(const QString &name)
{
    for (const UrlDefault &entry : kUrlDefaults) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

// The highest placeholder a template uses; QString::arg fills them in order,
// so a template needs exactly %1..%n.
int highestPlaceholder(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d)"));
    int highest = 0;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        highest = qMax(highest, it.next().captured(1).toInt());
    return highest;
}

bool isWebAddress(const QString &text)
{
    return text.startsWith(QLatin1String("https://")) || text.startsWith(QLatin1String("http://"));
}

bool readDomains(const QJsonValue &value, const char *key, QStringList *out, QString *error)
{
    if (!value.isArray() || value.toArray().isEmpty()) {
        *error = QStringLiteral("\"%1\" must be a non-empty array of domains").arg(key);
        return false;
    }
    static const QRegularExpression domain(QStringLiteral("^\\.?[a-z0-9-]+(\\.[a-z0-9-]+)+$"));
    QStringList domains;
    for (const QJsonValue &item : value.toArray()) {
        const QString text = item.toString().trimmed().toLower();
        if (!item.isString() || !domain.match(text).hasMatch()) {
            *error = QStringLiteral("\"%1\" holds a bad domain").arg(key);
            return false;
        }
        const QString dotted = text.startsWith(QLatin1Char('.')) ? text : QLatin1Char('.') + text;
        if (!domains.contains(dotted))
            domains << dotted;
    }
    *out = domains;
    return true;
}

// Gives the entry as "host" or "host:port" (the form UrlEntries compares), or
// an empty text when it is not a loopback host: the list widens what counts as
// the client's own, and nothing beyond this machine may be let in that way.
QString normalizedLoopbackEntry(const QString &entry)
{
    const QUrl url(QStringLiteral("http://") + entry, QUrl::StrictMode);
    if (!url.isValid() || !url.path().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery()
        || url.hasFragment())
        return QString();
    const QString host = url.host();
    QHostAddress address;
    if (host != QLatin1String("localhost") && !(address.setAddress(host) && address.isLoopback()))
        return QString();
    return url.port() < 0 ? host : host + QLatin1Char(':') + QString::number(url.port());
}

} // namespace

Settings *Settings::instance()
{
    static Settings settings;
    static const bool fileRead = [] {
        const QString path = qEnvironmentVariable("ZEMBRA_SETTINGS_FILE");
        return !path.isEmpty() && settings.loadFile(path);
    }();
    Q_UNUSED(fileRead)
    return &settings;
}

Settings::Settings()
{
    resetToDefaults();
}

void Settings::resetToDefaults()
{
    m_bAppStore = false;
    m_bAppStoreStatic = false;
    m_nAppType = 0;
    m_strWebHost = QString::fromLatin1(kWebHost);
    m_urls.clear();
    for (const UrlDefault &entry : kUrlDefaults)
        m_urls.insert(QString::fromLatin1(entry.name), QString::fromLatin1(entry.address));
    m_lstCookieDomains.clear();
    for (const char *domain : kCookieDomains)
        m_lstCookieDomains << QString::fromLatin1(domain);
    m_lstCookieDomainsSecond.clear();
    for (const char *domain : kCookieDomainsSecond)
        m_lstCookieDomainsSecond << QString::fromLatin1(domain);
    m_lstLoopbackHosts.clear();
}

bool Settings::forAppStore()
{
    return instance()->m_bAppStore;
}

bool Settings::forAppStoreStatic()
{
    return instance()->m_bAppStoreStatic;
}

bool Settings::checkApptype(int type)
{
    return type != 0 && (instance()->m_nAppType & type) == type;
}

int Settings::appType()
{
    return instance()->m_nAppType;
}

QString Settings::url(const QString &name) const
{
    return m_urls.value(name);
}

int Settings::placeholderCount(const QString &name)
{
    const UrlDefault *entry = findDefault(name);
    return entry ? entry->placeholders : 0;
}

QStringList Settings::urlNames()
{
    QStringList names;
    for (const UrlDefault &entry : kUrlDefaults)
        names << QString::fromLatin1(entry.name);
    return names;
}

bool Settings::loadFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString why = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        kz::KzLog::Add(
            kz::TraceLevelFailure, kz::TraceModuleUi, 0, "Settings: %s", qUtf8Printable(why));
        if (error)
            *error = why;
        return false;
    }
    return loadJson(file.readAll(), error);
}

bool Settings::loadJson(const QByteArray &json, QString *error)
{
    QString why;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);

    // Everything is checked on a copy first, so a bad file changes nothing.
    Settings staged(*this);
    auto fail = [&](const QString &text) {
        why = text;
        return false;
    };
    auto apply = [&]() -> bool {
        if (parseError.error != QJsonParseError::NoError)
            return fail(QStringLiteral("not JSON: %1 at offset %2")
                            .arg(parseError.errorString())
                            .arg(parseError.offset));
        if (!doc.isObject())
            return fail(QStringLiteral("the top level must be an object"));
        const QJsonObject root = doc.object();
        for (auto it = root.begin(); it != root.end(); ++it) {
            const QString key = it.key();
            const QJsonValue value = it.value();
            if (key == QLatin1String("appStore") || key == QLatin1String("appStoreStatic")) {
                if (!value.isBool())
                    return fail(QStringLiteral("\"%1\" must be true or false").arg(key));
                (key == QLatin1String("appStore") ? staged.m_bAppStore : staged.m_bAppStoreStatic)
                    = value.toBool();
            } else if (key == QLatin1String("appType")) {
                if (!value.isDouble() || value.toDouble() != value.toInt())
                    return fail(QStringLiteral("\"appType\" must be an integer"));
                staged.m_nAppType = value.toInt();
            } else if (key == QLatin1String("webHost")) {
                static const QRegularExpression host(
                    QStringLiteral("^[A-Za-z0-9.-]+(:\\d{1,5})?$"));
                if (!value.isString() || !host.match(value.toString()).hasMatch())
                    return fail(QStringLiteral("\"webHost\" must be a host name"));
                staged.m_strWebHost = value.toString();
            } else if (key == QLatin1String("urls")) {
                if (!value.isObject())
                    return fail(QStringLiteral("\"urls\" must be an object"));
                const QJsonObject urls = value.toObject();
                for (auto u = urls.begin(); u != urls.end(); ++u) {
                    const UrlDefault *entry = findDefault(u.key());
                    if (!entry) {
                        kz::KzLog::Add(kz::TraceLevelNote, kz::TraceModuleUi, 0,
                            "Settings: unknown address \"%s\" ignored", qUtf8Printable(u.key()));
                        continue;
                    }
                    const QString address = u.value().toString();
                    if (!u.value().isString() || !isWebAddress(address))
                        return fail(QStringLiteral("address \"%1\" must be an http(s) address")
                                        .arg(u.key()));
                    if (highestPlaceholder(address) != entry->placeholders)
                        return fail(QStringLiteral("address \"%1\" must use %2 placeholder(s)")
                                        .arg(u.key())
                                        .arg(entry->placeholders));
                    staged.m_urls.insert(u.key(), address);
                }
            } else if (key == QLatin1String("cookieDomains")) {
                if (!readDomains(value, "cookieDomains", &staged.m_lstCookieDomains, &why))
                    return false;
            } else if (key == QLatin1String("cookieDomainsSecond")) {
                if (!readDomains(
                        value, "cookieDomainsSecond", &staged.m_lstCookieDomainsSecond, &why))
                    return false;
            } else if (key == QLatin1String("loopbackHosts")) {
                if (!value.isArray())
                    return fail(QStringLiteral("\"loopbackHosts\" must be an array"));
                QStringList hosts;
                for (const QJsonValue &item : value.toArray()) {
                    const QString entry
                        = normalizedLoopbackEntry(item.toString().trimmed().toLower());
                    if (!item.isString() || entry.isEmpty())
                        return fail(QStringLiteral("\"loopbackHosts\" takes loopback hosts only"));
                    hosts << entry;
                }
                staged.m_lstLoopbackHosts = hosts;
            } else {
                kz::KzLog::Add(kz::TraceLevelNote, kz::TraceModuleUi, 0,
                    "Settings: unknown key \"%s\" ignored", qUtf8Printable(key));
            }
        }
        return true;
    };

    if (!apply()) {
        kz::KzLog::Add(kz::TraceLevelFailure, kz::TraceModuleUi, 0,
            "Settings: settings rejected: %s", qUtf8Printable(why));
        if (error)
            *error = why;
        return false;
    }
    *this = staged;
    return true;
}
