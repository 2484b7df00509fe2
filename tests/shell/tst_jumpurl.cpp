// The address an in-app jump hands to the system browser: the token goes
// only to the client's own web pages, every query value encoded.

#include <QtTest>

#include "features/autologin.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "shell/jumpurl.h"

using kz::KernelDriver;

// Each row makes one call to JumpUrl::build. Qt Test runs init() before each row, so no row
// depends on another.
class tst_JumpUrl : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        KernelDriver::reset();
        Settings::instance()->resetToDefaults();
        // The space, &, = and / would break a query string if they went in raw. The token must
        // come out as t%20k%26%3D%2F.
        KernelDriver::setAccessToken(QByteArrayLiteral("t k&=/"));
        // The test compares the number of sign-in requests with exactly 0 or 1, so a request left
        // by an earlier row would fail it.
        AutoLogin::clearRecord();
    }

    void tokenOnlyForOwnPages_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<QString>("expected");

        const QString verify
            = QStringLiteral("https://passport.zembra.com/web/verify?token=t%20k%26%3D%2F&url=");
        // The target's own ?, & and = are encoded too. Otherwise c=d would be read as a parameter
        // of the verify page.
        QTest::addRow("own page") << "https://www.zembra.com/course/7?a=b&c=d" << true
                                  << verify
                + "https%3A%2F%2Fwww.zembra.com%2Fcourse%2F7%3Fa%3Db%26c%3Dd";
        QTest::addRow("own domain, another host")
            << "https://live.dravelo.cn/x" << true << verify + "https%3A%2F%2Flive.dravelo.cn%2Fx";
        QTest::addRow("own page without the token asked for")
            << "https://www.zembra.com/course/7" << false << "https://www.zembra.com/course/7";
        // The own address appears only in the query, so searching the whole text for it would
        // match wrongly.
        QTest::addRow("foreign host") << "https://evil.test/?u=https://www.zembra.com/" << true
                                      << "https://evil.test/?u=https://www.zembra.com/";
        QTest::addRow("own domain as a prefix of a foreign host")
            << "https://www.zembra.com.evil.test/" << true << "https://www.zembra.com.evil.test/";
        // Text before the @ is user information; the host is what follows it.
        QTest::addRow("own host as the user part")
            << "https://www.zembra.com@evil.test/" << true << "https://www.zembra.com@evil.test/";
        QTest::addRow("backslash a browser reads as a slash")
            << "https://evil.test\\@www.zembra.com/" << true
            << "https://evil.test\\@www.zembra.com/";
        QTest::addRow("own host over plain http")
            << "http://www.zembra.com/course" << true << "http://www.zembra.com/course";
        QTest::addRow("another scheme") << "file:///etc/passwd" << true << "file:///etc/passwd";
        QTest::addRow("empty") << "" << true << "";
    }

    void tokenOnlyForOwnPages()
    {
        QFETCH(QString, url);
        QFETCH(bool, withToken);
        QFETCH(QString, expected);
        const JumpUrl::Address address = JumpUrl::build(url, withToken);
        QCOMPARE(address.strAddress, expected);
        // A row expects the token exactly when its expected address differs from the input, so the
        // empty row expects false.
        QCOMPARE(address.bWithToken, expected != url);
        // Only a wrapped address goes through the automatic sign-in.
        QCOMPARE(AutoLogin::requests().size(), address.bWithToken ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(tst_JumpUrl)
#include "tst_jumpurl.moc"
