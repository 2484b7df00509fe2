#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QByteArray;

// The client's edition switches and the table of web addresses behind
// UrlEntries. Built-in defaults are overridden at start-up by the JSON file that
// ZEMBRA_SETTINGS_FILE names, and at run time by loadFile/loadJson. A file is
// taken whole or not at all: a malformed one leaves the settings unchanged.
//
// File keys: "appStore", "appStoreStatic" (bool), "appType" (int, a bit mask),
// "webHost" (string), "urls" (object of address name to address),
// "cookieDomains", "cookieDomainsSecond" (arrays of domains),
// "loopbackHosts" (array of "host" or "host:port", loopback hosts only).
class Settings
{
public:
    static Settings *instance();

    // The app-store edition as configured for this run.
    static bool forAppStore();
    // The app-store edition the package was built as; decides the update entry.
    static bool forAppStoreStatic();
    // True when every bit of type is set in the application type (0 never holds).
    static bool checkApptype(int type);
    static int appType();

    bool loadFile(const QString &path, QString *error = nullptr);
    bool loadJson(const QByteArray &json, QString *error = nullptr);
    // Back to the built-in values (tests call it between cases).
    void resetToDefaults();

    // The address stored under name, empty for a name nobody knows.
    QString url(const QString &name) const;
    QString webHost() const { return m_strWebHost; }
    QStringList cookieDomains(bool second) const
    {
        return second ? m_lstCookieDomainsSecond : m_lstCookieDomains;
    }
    QStringList loopbackHosts() const { return m_lstLoopbackHosts; }

    // How many placeholders (%1, %2, ...) the address of that name must carry.
    static int placeholderCount(const QString &name);
    static QStringList urlNames();

private:
    Settings();
    // Copies only stage a load before it is applied.
    Settings(const Settings &) = default;
    Settings &operator=(const Settings &) = default;

    bool m_bAppStore = false;
    bool m_bAppStoreStatic = false;
    int m_nAppType = 0;
    QString m_strWebHost;
    QHash<QString, QString> m_urls;
    QStringList m_lstCookieDomains;
    QStringList m_lstCookieDomainsSecond;
    QStringList m_lstLoopbackHosts;
};
