/*
 * Drives WebviewPC with the real web engine against a local HTTP server, then checks what the
 * server received, what the page's scripts can see and which signals came out. A typical test
 * builds a view with makeView, loads a page with loadAndWait and reads the server's request log.
 * The server and its log live as long as the test object, so tests that count requests clear the
 * log first. The engine's default profile is shared by the whole process, so the cookie test asks
 * for a private profile instead. The origin rules of OwnDomains are checked against the same
 * domain lists.
 */
#include "webview/webviewpc.h"

#include <QDir>
#include <QSignalSpy>
#include <QSysInfo>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QtTest>

#include <memory>

#include "kernel/kerneldriver.h"
#include "kernel/systeminfo.h"
#include "support/testhttpserver.h"
#include "support/webtestmain.h"
#include "support/webtestutil.h"
#include "webview/owndomains.h"

namespace {

// Filled by recordWarnings while it is installed; cleared just before that, so it holds only the
// messages of the watched stretch.
QStringList g_warnings;
// The handler that was active before recordWarnings; it still gets the messages and is put back
// afterwards.
QtMessageHandler g_previousHandler = nullptr;

// Keeps warnings and critical messages for a later check and passes every message on, so nothing
// disappears from the test's normal log.
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings.append(msg);
    g_previousHandler(type, context, msg);
}

} // namespace

// The slots ending in _data run before their test and supply its rows; each row is a separate run
// with a fresh view where the test uses one.
class tst_WebviewPC : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void headerAndUserAgentReachTheServer();
    void sharedProfileIsSetUpOncePerProcess();
    void cookiesFollowTheDomainList_data();
    void cookiesFollowTheDomainList();
    void ownOrigins_data();
    void ownOrigins();
    void originsAsPagesWriteThem_data();
    void originsAsPagesWriteThem();
    void permissionsOnlyForOwnOrigins_data();
    void permissionsOnlyForOwnOrigins();
    void sameUrlWhileLoadingIsDropped();
    void failureWaitsForTheGracePeriod();
    void newWindowBecomesOneJumpUrl_data();
    void newWindowBecomesOneJumpUrl();
    void privateProfilesHaveTheirOwnStorageAndOutliveTheirPage();

private:
    // Returns null when the view refuses to initialize, so callers must check the result. QVERIFY
    // cannot be used inside, because it returns without a value.
    std::unique_ptr<WebviewPC> makeView(
        bool selector, bool privateProfile, const WebviewPC::CookieMap &cookies = {});
    // True only if the first loadFinished that WebviewPC reports within 15 seconds is a success.
    bool loadAndWait(WebviewPC *view, const QString &url);

    // Listens from initTestCase on. Its log grows across tests until clearRequests is called.
    TestHttpServer m_server;
};

void tst_WebviewPC::initTestCase()
{
    QVERIFY(m_server.listen());
    WebTest::setOwnDomains({".first.localhost", ".zembra.com", ".zembra.cn", ".zembra.net"},
        {".second.localhost", ".zembraedu.com", ".zembra.com"}, {"localhost"});
    // The picture makes the engine send a second request, so headers can be checked on a
    // sub-resource too.
    m_server.setPage("/plain", "<html><body><img src='/pixel'>plain</body></html>");
    m_server.setPage("/pixel", "GIF89a", "image/gif");
    // The script copies the engine's answer into the title, where the test can read it without
    // calling into the page.
    m_server.setPage("/permission", R"(<html><body><script>
        Notification.requestPermission().then(function(p) { document.title = 'perm:' + p; });
        </script></body></html>)");
    // A request for this path stays unanswered, which keeps its load in progress for as long as a
    // test needs.
    m_server.setReply("/hang", TestHttpServer::Reply::Hang);
}

std::unique_ptr<WebviewPC> tst_WebviewPC::makeView(
    bool selector, bool privateProfile, const WebviewPC::CookieMap &cookies)
{
    auto view = std::make_unique<WebviewPC>();
    view->resize(400, 300);
    // The script text defines a variable that a test later reads back from the page, which proves
    // that the script was injected.
    if (!view->initialize(selector, privateProfile, cookies, QStringLiteral("var kzInfo = 1;")))
        return nullptr;
    view->show();
    return view;
}

bool tst_WebviewPC::loadAndWait(WebviewPC *view, const QString &url)
{
    // The spy has to exist before loadUrl, or an early signal would be missed. It listens to
    // WebviewPC's own signal, not to the engine's signal of the same name, so failures arrive here
    // only after the grace period.
    QSignalSpy finished(view, &WebviewPC::loadFinished);
    view->loadUrl(QUrl(url));
    return finished.wait(15000) && finished.first().first().toBool();
}

void tst_WebviewPC::headerAndUserAgentReachTheServer()
{
    m_server.clearRequests();
    auto first = makeView(false, false);
    auto second = makeView(false, false);
    QVERIFY(first && second);
    // Loads in the second view on purpose: it finds the shared profile already set up and must
    // still send the header and run the scripts.
    QVERIFY(loadAndWait(second.get(), m_server.url("/plain", "localhost")));
    // Waits until the picture's request is in the log, so that the loop below covers it as well as
    // the page.
    QTRY_COMPARE(m_server.requestsFor("/pixel").size(), 1);

    const QByteArray header
        = "ZORuride 1.0/pc/" + QSysInfo::productVersion().toLocal8Bit() + "/1.0.7.3/qt/deredazi";
    for (const TestHttpServer::Request &request : m_server.requests()) {
        QCOMPARE(request.header("KZUserAgent"), header);
        // Only the end is compared, because the part in front is the engine's own and changes with
        // its version.
        QVERIFY2(request.header("User-Agent").endsWith(" RADA/1.0.7.3/deredazi"),
            request.header("User-Agent").constData());
    }
    // Two views on the shared profile configure it once: no second copy of
    // the scripts or the suffix.
    QCOMPARE(QWebEngineProfile::defaultProfile()->scripts()->toList().size(), 2);
    QCOMPARE(QWebEngineProfile::defaultProfile()->httpUserAgent().count(" RADA/"), 1);
    QVERIFY(WebTest::evalJs(second->page(), "navigator.userAgent")
                .toString()
                .endsWith(" RADA/1.0.7.3/deredazi"));
    QCOMPARE(WebTest::evalJs(second->page(), "kzInfo").toInt(), 1);

    // An agent string that already carries the suffix comes back unchanged, so applying the
    // function twice cannot double it.
    const QString tagged = "Mozilla/5.0 RADA/1.0.7.3/deredazi";
    QCOMPARE(WebviewPC::clientUserAgent(tagged), tagged);
}

void tst_WebviewPC::sharedProfileIsSetUpOncePerProcess()
{
    auto first = makeView(false, false);
    QVERIFY(first);
    // The flag records that the default profile has its scripts and suffix. It must survive the
    // reset below; otherwise the next view would add both again, giving more than two scripts and
    // a second " RADA/".
    QVERIFY(Util::SystemInfo::isInitWebengineProfile());
    // The kernel's data may start over; the engine's shared profile does not.
    kz::KernelDriver::reset();
    QVERIFY(Util::SystemInfo::isInitWebengineProfile());
    auto second = makeView(false, false);
    QVERIFY(second);
    QCOMPARE(QWebEngineProfile::defaultProfile()->scripts()->toList().size(), 2);
    QCOMPARE(QWebEngineProfile::defaultProfile()->httpUserAgent().count(" RADA/"), 1);
}

// With selector false the first domain list decides, with true the second. Each list is also tried
// with the other's host, so a mix-up of the two shows.
void tst_WebviewPC::cookiesFollowTheDomainList_data()
{
    QTest::addColumn<bool>("selector");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("carried");

    QTest::addRow("first list, its host") << false << "first.localhost" << true;
    QTest::addRow("first list, its sub-domain") << false << "www.first.localhost" << true;
    QTest::addRow("first list, second's host") << false << "second.localhost" << false;
    QTest::addRow("second list, its host") << true << "second.localhost" << true;
    QTest::addRow("second list, first's host") << true << "first.localhost" << false;
    QTest::addRow("foreign host") << false << "other.localhost" << false;
}

void tst_WebviewPC::cookiesFollowTheDomainList()
{
    QFETCH(bool, selector);
    QFETCH(QString, host);
    QFETCH(bool, carried);

    m_server.clearRequests();
    // The private profile keeps one row's cookies from reaching the next. The cookie with an empty
    // value must not be sent at all.
    auto view = makeView(selector, true, {{"sid", "s-1"}, {"blank", ""}});
    QVERIFY(view);
    QVERIFY(loadAndWait(view.get(), m_server.url("/plain", host)));

    const auto requests = m_server.requestsFor("/plain");
    QCOMPARE(requests.size(), 1);
    // A cookie missing from the request reads as an empty QByteArray, which is what the rows
    // without a session expect.
    QCOMPARE(requests.first().cookies.value("sid"), carried ? QByteArray("s-1") : QByteArray());
    QVERIFY(!requests.first().cookies.contains("blank"));
    // The session reaches the server but never the page's scripts.
    QCOMPARE(WebTest::evalJs(view->page(), "document.cookie").toString(), QString());
}

void tst_WebviewPC::ownOrigins_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("own");

    QTest::addRow("https own domain") << "https://zembra.com/" << true;
    QTest::addRow("https own sub-domain") << "https://live.zembra.cn/" << true;
    QTest::addRow("https second list") << "https://m.zembraedu.com/" << true;
    QTest::addRow("http own domain") << "http://www.zembra.com/" << false;
    QTest::addRow("suffix lookalike") << "https://xzembra.com/" << false;
    QTest::addRow("own name as sub-domain") << "https://zembra.com.evil.test/" << false;
    QTest::addRow("named loopback http") << "http://localhost:8080/" << true;
    QTest::addRow("unnamed loopback http") << "http://other.localhost:8080/" << false;
    QTest::addRow("http own test domain") << "http://first.localhost:8080/" << false;
    QTest::addRow("file") << "file:///etc/passwd" << false;
    QTest::addRow("empty") << "" << false;
}

void tst_WebviewPC::ownOrigins()
{
    QFETCH(QString, origin);
    QFETCH(bool, own);
    QCOMPARE(OwnDomains::isOwnOrigin(QUrl(origin)), own);
}

// The expected form is scheme, host and a port only if it is not the scheme's default: https with
// :443 loses the port, http with :8080 keeps it. An address without a host gives an empty string.
void tst_WebviewPC::originsAsPagesWriteThem_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("origin");

    QTest::addRow("path, query and fragment go") << "https://www.zembra.com/a/b?c=1#d"
                                                 << "https://www.zembra.com";
    QTest::addRow("the default port goes") << "https://www.zembra.com:443/"
                                           << "https://www.zembra.com";
    QTest::addRow("another port stays") << "http://localhost:8080/x"
                                        << "http://localhost:8080";
    QTest::addRow("user info goes") << "https://u:p@www.zembra.com/"
                                    << "https://www.zembra.com";
    QTest::addRow("host in lower case") << "https://WWW.Zembra.COM/"
                                        << "https://www.zembra.com";
    QTest::addRow("international host in its ASCII form")
        << QStringLiteral("https://b\u00fccher.example/") << "https://xn--bcher-kva.example";
    QTest::addRow("IPv6 host in brackets") << "http://[::1]:81/"
                                           << "http://[::1]:81";
    QTest::addRow("no host") << "file:///tmp/a.html"
                             << "";
    // The engine's own spelling of a page's origin.
    QTest::addRow("a loaded page") << "page"
                                   << "";
}

void tst_WebviewPC::originsAsPagesWriteThem()
{
    QFETCH(QString, url);
    QFETCH(QString, origin);

    // The word "page" is a marker, not an address. For that row the expected origin is read from
    // location.origin of a loaded page, so originOf is compared with the engine itself rather than
    // with a fixed text.
    if (url == "page") {
        auto view = makeView(false, false);
        QVERIFY(view);
        QVERIFY(loadAndWait(view.get(), m_server.url("/plain", "localhost")));
        origin = WebTest::evalJs(view->page(), "location.origin").toString();
        QVERIFY(!origin.isEmpty());
        url = view->url().toString();
    }
    QCOMPARE(OwnDomains::originOf(QUrl(url)), origin);
}

void tst_WebviewPC::permissionsOnlyForOwnOrigins_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("answer");

    QTest::addRow("own") << "localhost"
                         << "perm:granted";
    QTest::addRow("foreign") << "other.localhost"
                             << "perm:denied";
}

void tst_WebviewPC::permissionsOnlyForOwnOrigins()
{
    QFETCH(QString, host);
    QFETCH(QString, answer);

    auto view = makeView(false, true);
    QVERIFY(view);
    QVERIFY(loadAndWait(view.get(), m_server.url("/permission", host)));
    // The title changes only once the permission promise has resolved, some time after the load
    // has ended, hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), answer, 10000);
    // The answer must come from the origin check alone, without a dialog asking the user.
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_WebviewPC::sameUrlWhileLoadingIsDropped()
{
    m_server.clearRequests();
    auto view = makeView(false, false);
    QVERIFY(view);
    const QUrl hang(m_server.url("/hang", "localhost"));
    view->loadUrl(hang);
    // Makes sure the first load is really under way before the same address is asked for again.
    QTRY_COMPARE(m_server.requestsFor("/hang").size(), 1);
    view->loadUrl(hang);

    // The same address after the load ended loads again.
    QVERIFY(loadAndWait(view.get(), m_server.url("/plain", "localhost")));
    QVERIFY(loadAndWait(view.get(), m_server.url("/plain", "localhost")));
    // One request for two calls shows that the second was dropped; it is checked last so that a
    // late duplicate has had time to arrive.
    QCOMPARE(m_server.requestsFor("/hang").size(), 1);
    QCOMPARE(m_server.requestsFor("/plain").size(), 2);
}

void tst_WebviewPC::failureWaitsForTheGracePeriod()
{
    auto view = makeView(false, false);
    QVERIFY(view);
    view->setFailureGraceInterval(400);
    // Two signals with one name: the engine's fires as soon as a load ends, WebviewPC's holds a
    // failure back for the grace interval, here 400 ms.
    QSignalSpy engine(view.get(), &QWebEngineView::loadFinished);
    QSignalSpy reported(view.get(), &WebviewPC::loadFinished);
    const QUrl refused(QStringLiteral("http://127.0.0.1:1/"));

    view->loadUrl(refused);
    QVERIFY(engine.wait(15000));
    QCOMPARE(engine.last().first().toBool(), false);
    // The engine has already failed, yet nothing may have been reported at this point.
    QCOMPARE(reported.size(), 0);
    QTRY_COMPARE(reported.size(), 1);
    QCOMPARE(reported.first().first().toBool(), false);

    // A new load within the grace period: that failure is never reported.
    reported.clear();
    engine.clear();
    view->loadUrl(refused);
    QVERIFY(engine.wait(15000));
    QVERIFY(loadAndWait(view.get(), m_server.url("/plain", "localhost")));
    // The single report is the success of the second page. Waiting 800 ms, twice the grace
    // interval, would reveal a timer still running for the earlier failure.
    QCOMPARE(reported.size(), 1);
    QVERIFY(!reported.wait(800));
}

// The rows can use the server's address because initTestCase runs before any data function.
void tst_WebviewPC::newWindowBecomesOneJumpUrl_data()
{
    QTest::addColumn<QString>("target");

    QTest::addRow("web address") << m_server.url("/plain", "other.localhost");
    QTest::addRow("app scheme") << "deredazi://x/imchat?domain=1&id=5";
}

void tst_WebviewPC::newWindowBecomesOneJumpUrl()
{
    QFETCH(QString, target);

    auto view = makeView(false, false);
    QVERIFY(view);
    QVERIFY(loadAndWait(view.get(), m_server.url("/plain", "localhost")));
    QSignalSpy jumps(view.get(), &WebviewPC::openJumpUrl);
    // The trailing 1 makes the script's result a plain number instead of the window object that
    // window.open returns.
    WebTest::evalJs(view->page(), QStringLiteral("window.open('%1'); 1").arg(target));
    QTRY_COMPARE(jumps.size(), 1);
    QCOMPARE(jumps.first().first().toString(), target);
    // The view created for the new window is a child of this one and must be gone again; its
    // removal must not produce a second jump.
    QTRY_VERIFY(view->findChildren<QWebEngineView *>().isEmpty());
    QCOMPARE(jumps.size(), 1);
}

void tst_WebviewPC::privateProfilesHaveTheirOwnStorageAndOutliveTheirPage()
{
    auto first = makeView(false, true);
    auto second = makeView(false, true);
    QVERIFY(first && second);
    const QString firstPath = first->page()->profile()->persistentStoragePath();
    const QString secondPath = second->page()->profile()->persistentStoragePath();
    QVERIFY(firstPath != secondPath);
    // Private profiles sit side by side in one directory whose name ends in ten hexadecimal
    // digits, each in its own folder starting with "zb_".
    QCOMPARE(QFileInfo(firstPath).dir(), QFileInfo(secondPath).dir());
    QVERIFY(QFileInfo(firstPath).fileName().startsWith("zb_"));
    QVERIFY(QFileInfo(firstPath).dir().dirName().contains(QRegularExpression("[0-9a-f]{10}$")));
    QVERIFY(first->page()->profile()->cachePath() != second->page()->profile()->cachePath());

    QVERIFY(loadAndWait(first.get(), m_server.url("/plain", "localhost")));
    g_warnings.clear();
    // Installed only around the destruction of the views: the engine warns when a profile is
    // released while a page still uses it, and that is the message looked for below.
    g_previousHandler = qInstallMessageHandler(recordWarnings);
    first.reset();
    second.reset();
    QCoreApplication::processEvents();
    qInstallMessageHandler(g_previousHandler);
    QVERIFY2(g_warnings.filter("profile").isEmpty(), qPrintable(g_warnings.join('\n')));
}

ZEMBRA_WEB_TEST_MAIN(tst_WebviewPC)
#include "tst_webviewpc.moc"
