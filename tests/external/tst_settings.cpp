#include "settings/settings.h"
#include "settings/urlentries.h"

#include <QTemporaryDir>
#include <QtTest>

// The file named by the environment is read when the settings are first used;
// the test sets it before that.
class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void environmentFileOverrides();
    void accessorsReadTheirOwnAddress_data();
    void accessorsReadTheirOwnAddress();
    void defaultsAreRealAddresses();
    void defaultDomainLists();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void loadFileReportsMissingFile();
    void applicationTypeIsABitMask();
    void loopbackHostsCountAsOwn_data();
    void loopbackHostsCountAsOwn();

private:
    QTemporaryDir m_dir;
};

void tst_Settings::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("settings.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({
        "appStore": true,
        "urls": {"centerHome": "http://127.0.0.1:8080/discover",
                 "groupHome": "http://127.0.0.1:8080/g/%1"},
        "cookieDomains": ["Example.com", ".test.example"],
        "loopbackHosts": ["127.0.0.1:8080"],
        "futureKey": 1
    })");
    file.close();
    qputenv("ZEMBRA_SETTINGS_FILE", path.toLocal8Bit());
}

void tst_Settings::environmentFileOverrides()
{
    QVERIFY(Settings::forAppStore());
    QVERIFY(!Settings::forAppStoreStatic());
    QCOMPARE(UrlEntries::centerHome(), QStringLiteral("http://127.0.0.1:8080/discover"));
    QCOMPARE(UrlEntries::groupHome().arg(5), QStringLiteral("http://127.0.0.1:8080/g/5"));
    QCOMPARE(UrlEntries::cookieDomains(false), QStringList({".example.com", ".test.example"}));
    QCOMPARE(UrlEntries::loopbackHosts(), QStringList({"127.0.0.1:8080"}));
    // Untouched entries keep their defaults.
    QVERIFY(UrlEntries::scheduleWin().startsWith(QLatin1String("https://")));
    QCOMPARE(UrlEntries::cookieDomains(true).size(), 3);

    Settings::instance()->resetToDefaults();
    QVERIFY(!Settings::forAppStore());
    QVERIFY(UrlEntries::centerHome().startsWith(QLatin1String("https://")));
    QVERIFY(UrlEntries::loopbackHosts().isEmpty());
}

void tst_Settings::accessorsReadTheirOwnAddress_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<void *>("accessor");
    const struct
    {
        const char *name;
        QString (*accessor)();
    } rows[] = {
        {"centerHome", &UrlEntries::centerHome},
        {"selfCenter", &UrlEntries::selfCenter},
        {"scheduleWin", &UrlEntries::scheduleWin},
        {"groupHome", &UrlEntries::groupHome},
        {"userHome", &UrlEntries::userHome},
        {"programDetailUrl", &UrlEntries::programDetailUrl},
        {"programUrl", &UrlEntries::programUrl},
        {"topicDetail", &UrlEntries::topicDetail},
        {"topicReplyDetail", &UrlEntries::topicReplyDetail},
        {"courseDetails", &UrlEntries::courseDetails},
        {"assignmentDetail", &UrlEntries::assignmentDetail},
        {"assignmentReplyDetail", &UrlEntries::assignmentReplyDetail},
        {"createGroup", &UrlEntries::createGroup},
        {"accountSecurity", &UrlEntries::accountSecurity},
        {"helpCenter", &UrlEntries::helpCenter},
        {"customService", &UrlEntries::customService},
        {"webVerifyUrl", &UrlEntries::webVerifyUrl},
        {"interestListUrl", &UrlEntries::interestListUrl},
        {"avatarHotSpotShowInfoUrl", &UrlEntries::avatarHotSpotShowInfoUrl},
        {"avatarHotSpotRemoveInfoUrl", &UrlEntries::avatarHotSpotRemoveInfoUrl},
        {"classChartHotSpotShow", &UrlEntries::classChartHotSpotShow},
        {"classChartHotSpotRemove", &UrlEntries::classChartHotSpotRemove},
        {"newStartWatchingUrl", &UrlEntries::newStartWatchingUrl},
        {"newStopWatchingUrl", &UrlEntries::newStopWatchingUrl},
    };
    QCOMPARE(int(sizeof rows / sizeof rows[0]), Settings::urlNames().size());
    for (const auto &row : rows)
        QTest::addRow("%s", row.name) << row.name << reinterpret_cast<void *>(row.accessor);
}

void tst_Settings::accessorsReadTheirOwnAddress()
{
    QFETCH(QString, name);
    QFETCH(void *, accessor);
    const auto read = reinterpret_cast<QString (*)()>(accessor);

    // Give every address a distinct override and see each accessor find its own.
    QString json = QStringLiteral(R"({"urls": {)");
    const QStringList names = Settings::urlNames();
    for (int i = 0; i < names.size(); ++i) {
        QString address = QStringLiteral("https://a.example/%1").arg(names.at(i));
        for (int p = 1; p <= Settings::placeholderCount(names.at(i)); ++p)
            address += QStringLiteral("/%") + QString::number(p);
        json += QStringLiteral("%1\"%2\": \"%3\"").arg(i ? "," : "", names.at(i), address);
    }
    json += QStringLiteral("}}");
    QString error;
    QVERIFY2(Settings::instance()->loadJson(json.toUtf8(), &error), qPrintable(error));
    QVERIFY(read().startsWith(QStringLiteral("https://a.example/%1").arg(name)));
    Settings::instance()->resetToDefaults();
}

void tst_Settings::defaultsAreRealAddresses()
{
    for (const QString &name : Settings::urlNames()) {
        const QString address = Settings::instance()->url(name);
        QVERIFY2(address.startsWith(QLatin1String("https://")), qPrintable(name));
        const int placeholders = Settings::placeholderCount(name);
        // arg() fills exactly the placeholders the template declares.
        QString filled = address;
        for (int p = 1; p <= placeholders; ++p)
            filled = filled.arg(p * 11);
        QVERIFY2(!filled.contains(QLatin1Char('%')), qPrintable(name));
        if (placeholders)
            QVERIFY2(filled.contains(QLatin1String("11")), qPrintable(name));
    }
    QVERIFY(!UrlEntries::webHost().isEmpty());
}

void tst_Settings::defaultDomainLists()
{
    const QStringList first = UrlEntries::cookieDomains(false);
    const QStringList second = UrlEntries::cookieDomains(true);
    QCOMPARE(first.size(), 4);
    QCOMPARE(second.size(), 3);
    for (const QString &domain : first + second)
        QVERIFY2(domain.startsWith(QLatin1Char('.')) && domain.count('.') >= 2, qPrintable(domain));
    const QStringList own = UrlEntries::ownWebDomains();
    QCOMPARE(own.mid(0, 4), first);
    QCOMPARE(QSet<QString>(own.begin(), own.end()).size(), own.size());
    for (const QString &domain : second)
        QVERIFY(own.contains(domain));
    // The host in the app-scheme base is one of the own domains.
    QVERIFY(UrlEntries::webHost().endsWith(first.first()));
}

void tst_Settings::badFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addRow("not JSON") << QByteArray(R"({"appStore": true,)");
    QTest::addRow("top level array") << QByteArray("[]");
    QTest::addRow("switch as text") << QByteArray(R"({"appStore": "yes"})");
    QTest::addRow("template without its placeholder")
        << QByteArray(R"({"appStore": true, "urls": {"groupHome": "https://x.example/g"}})");
    QTest::addRow("template with one too many")
        << QByteArray(R"({"urls": {"centerHome": "https://x.example/%1"}})");
    QTest::addRow("not a web address")
        << QByteArray(R"({"urls": {"centerHome": "file:///etc/passwd"}})");
    QTest::addRow("bad domain") << QByteArray(R"({"cookieDomains": ["a b.com"]})");
    QTest::addRow("empty domain list") << QByteArray(R"({"cookieDomainsSecond": []})");
    QTest::addRow("remote host as loopback")
        << QByteArray(R"({"loopbackHosts": ["127.0.0.1", "evil.example"]})");
    QTest::addRow("loopback with a path") << QByteArray(R"({"loopbackHosts": ["127.0.0.1/x"]})");
    QTest::addRow("fractional type") << QByteArray(R"({"appType": 1.5})");
}

void tst_Settings::badFilesChangeNothing()
{
    QFETCH(QByteArray, json);
    Settings::instance()->resetToDefaults();
    const QString centerHome = UrlEntries::centerHome();
    const QStringList domains = UrlEntries::cookieDomains(false);

    QString error;
    QVERIFY(!Settings::instance()->loadJson(json, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!Settings::forAppStore());
    QCOMPARE(UrlEntries::centerHome(), centerHome);
    QCOMPARE(UrlEntries::cookieDomains(false), domains);
    QVERIFY(UrlEntries::loopbackHosts().isEmpty());
    QCOMPARE(Settings::appType(), 0);
}

void tst_Settings::loadFileReportsMissingFile()
{
    QString error;
    const QString absent = m_dir.filePath(QStringLiteral("absent.json"));
    QVERIFY(!Settings::instance()->loadFile(absent, &error));
    QVERIFY(error.contains(QLatin1String("absent.json")));
}

void tst_Settings::applicationTypeIsABitMask()
{
    QVERIFY(Settings::instance()->loadJson(R"({"appType": 48})"));
    QVERIFY(Settings::checkApptype(16));
    QVERIFY(Settings::instance()->checkApptype(32));
    QVERIFY(Settings::checkApptype(48));
    QVERIFY(!Settings::checkApptype(8));
    QVERIFY(!Settings::checkApptype(0));
    Settings::instance()->resetToDefaults();
    QVERIFY(!Settings::checkApptype(16));
}

void tst_Settings::loopbackHostsCountAsOwn_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("own");
    QTest::addRow("listed host and port") << "http://127.0.0.1:8080/page" << true;
    QTest::addRow("other port") << "http://127.0.0.1:8081/page" << false;
    QTest::addRow("host listed without port") << "http://localhost:1234/" << true;
    QTest::addRow("ipv6 loopback") << "http://[::1]:9000/" << true;
    QTest::addRow("other scheme") << "ftp://localhost/" << false;
    QTest::addRow("remote host") << "http://www.zembra.com/" << false;
    QTest::addRow("not an address") << "" << false;
}

void tst_Settings::loopbackHostsCountAsOwn()
{
    QFETCH(QString, url);
    QFETCH(bool, own);
    QString error;
    QVERIFY2(Settings::instance()->loadJson(
                 R"({"loopbackHosts": ["127.0.0.1:8080", "LOCALHOST", "[::1]:9000"]})", &error),
        qPrintable(error));
    QCOMPARE(UrlEntries::isOwnLoopbackUrl(QUrl(url)), own);
    Settings::instance()->resetToDefaults();
}

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
