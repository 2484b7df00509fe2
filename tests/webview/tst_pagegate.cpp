// The gate between pages and the client, attacked in the real engine with the
// pages that got through it: frames and servers that send an own page to an
// app-scheme address, foreign documents that claim or receive another
// document's answers, and pushes to foreign pages.

#include "webview/zbwebcombinationwidget.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "support/customeventcatcher.h"
#include "support/testhttpserver.h"
#include "support/webtestmain.h"
#include "support/webtestutil.h"
#include "webview/webviewpc.h"

namespace {

// Records every reply and push it receives; the link fills the top left.
const char kPage[] = R"(<html><body style="margin:0">
<a id="link" href="#" style="display:block;width:300px;height:60px">link</a>
%1
<script>
var replies = [], events = [];
window.mark = 'kept';
function callbackFromClient(id, data, code) { replies.push([id, data, code].join('|')); }
function fireEventFromClient(name, text) { events.push(name + '|' + text); }
</script></body></html>)";

// A frame over the area below the link: a click anywhere in it runs the
// script in its address's fragment.
const char kFrame[] = R"HTML(<html><body style="margin:0">
<div id="area" style="width:400px;height:100px"
     onclick="new Function(decodeURIComponent(location.hash.slice(1)))()">frame</div>
</body></html>)HTML";

// Calls the client as it leaves: the call comes from a document on its way out.
const char kLeaving[] = R"(<script>
window.addEventListener('pagehide', function() {
    invokeQT('setRemarkName', '{"userId":5}', 'gone');
});
</script>)";

// Calls the client for as long as it runs, and once more as it leaves: a
// foreign document the main frame is leaving for an own page.
const char kCalling[] = R"(<script>
function ask(how) {
    invokeQT('OpenUrl', JSON.stringify({url: 'https://evil.test/' + how}), how);
}
ask('first');
setInterval(function() { ask('interval'); }, 0);
window.addEventListener('pagehide', function() { ask('pagehide'); });
window.addEventListener('unload', function() { ask('unload'); });
</script>)";

// Both names are served by the same test server. Only "localhost" is registered as own, so
// choosing the host decides whether the same page counts as own or foreign.
const QString kOwnHost = QStringLiteral("localhost");
const QString kForeignHost = QStringLiteral("foreign.localhost");

// Puts the extra markup between the link and the page's script. Scripts passed in therefore run
// before callbackFromClient is defined.
QByteArray page(const QByteArray &extra = QByteArray())
{
    return QByteArray(kPage).replace("%1", extra);
}

QString ev(int command, int p1, int p2, bool flag, const QString &text)
{
    // The text is filled in by the last call, together with the flag, so percent signs in an
    // address are not read as markers.
    return QStringLiteral("CustomEvent(%1, %2, %3, %4, \"%5\")")
        .arg(command)
        .arg(p1)
        .arg(p2)
        .arg(flag ? "true" : "false", text);
}

} // namespace

// Stands for the program the desktop would start for a scheme.
class Desktop : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Found by its name through setUrlHandler(), so the slot's name and its QUrl parameter have to
    // stay as they are.
    void open(const QUrl &url) { opened << url; }
};

class tst_PageGate : public QObject
{
    Q_OBJECT

public:
    tst_PageGate()
    {
        // Before anything logs: the refusals are read back from here.
        qputenv("KZLOG_FILE", QFile::encodeName(m_dir.filePath("log.txt")));
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void framesCannotSendTheTopToAnAddress_data();
    void framesCannotSendTheTopToAnAddress();
    void redirectsIntoTheSchemeAreRefused_data();
    void redirectsIntoTheSchemeAreRefused();
    void refusedCallsClaimNoCallbackId_data();
    void refusedCallsClaimNoCallbackId();
    void callsOfALeavingDocumentAnswerOnlyIt_data();
    void callsOfALeavingDocumentAnswerOnlyIt();
    void invokeAddressesGetTheirReply_data();
    void invokeAddressesGetTheirReply();
    void appSchemeLinksKeepTheDocument_data();
    void appSchemeLinksKeepTheDocument();
    void linksWorkAfterADownload();
    void linksWorkWhileThePageStillLoads_data();
    void linksWorkWhileThePageStillLoads();
    void pushesReachOnlyOwnPages_data();
    void pushesReachOnlyOwnPages();
    void unknownSchemesReachNoProgram_data();
    void unknownSchemesReachNoProgram();
    void foreignDocumentsCannotCallAsTheNextOwnPage_data();
    void foreignDocumentsCannotCallAsTheNextOwnPage();

private:
    // Fetched anew on each use, since each data row has its own widget. It must not be called
    // between cleanup() and init().
    WebviewPC *view() const { return m_pWidget->findChild<WebviewPC *>(); }
    QWebEnginePage *webPage() const { return view()->page(); }
    void load(const QString &url);
    // Returns the value of the script's last expression. Scripts run only for their effect end in
    // "; 1" to give a plain value.
    QVariant js(const QString &script) const { return WebTest::evalJs(webPage(), script); }
    // A real click: the engine hands app-scheme addresses and cross-origin
    // top navigations over only on a user gesture.
    void click(const QPoint &at);
    void clickLink(const QString &target);
    // framedPage() places its frame at x 0 to 400 and y 100 to 200, so (200, 150) is its middle.
    void clickFrame() { click(QPoint(200, 150)); }
    // The page stores each answer as "id|data|code", and this joins them with spaces. An empty
    // string means that no answer reached the document now shown.
    QString replies() const { return js("replies.join(' ')").toString(); }
    QString logText() const;
    // Counts over the log of the whole run, so tests compare with a number taken beforehand.
    int refusals() const { return logText().count(QStringLiteral(" refused")); }
    // Waits until the page's last request was either refused or served.
    bool settled(int refusalsBefore, const CustomEventCatcher &catcher) const;
    QString framedPage(const QString &host, const QString &script, const QString &sandbox);

    QTemporaryDir m_dir;
    TestHttpServer m_server;
    ZBWebCombinationWidget *m_pWidget = nullptr;
};

void tst_PageGate::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.listen());
    // "localhost" is own over plain http. Hosts under .own.localhost belong to an own domain but
    // are not accepted over http, which pushesReachOnlyOwnPages() relies on.
    WebTest::setOwnDomains({".zembra.com", ".own.localhost"}, {".zembra.com"}, {kOwnHost});
    m_server.setPage("/page", page());
    m_server.setPage("/leaving", page(kLeaving));
    m_server.setPage("/next", page());
    m_server.setPage("/frame", kFrame);
    m_server.setPage("/calling", page(kCalling));
    // A foreign server that sends the navigation on to an app-scheme command
    // whose parameters name a foreign page.
    m_server.setRedirect("/redirect",
        "deredazi://x/invoke?method=OpenUrl&params=%7B%22url%22%3A%22https%3A%2F%2Fevil.test%22"
        "%7D&callbackId=r1");
}

void tst_PageGate::init()
{
    // The server lives as long as the test object. Forgetting old requests lets each row count
    // only its own.
    m_server.clearRequests();
    m_pWidget = new ZBWebCombinationWidget;
    m_pWidget->resize(600, 400);
    m_pWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWidget));
}

void tst_PageGate::cleanup()
{
    delete m_pWidget;
    m_pWidget = nullptr;
}

void tst_PageGate::load(const QString &url)
{
    // Connected before loadUrl(), so the end of a quick load is not lost. Pages that never finish
    // loading cannot be loaded through here.
    QSignalSpy finished(m_pWidget, &ZBWebCombinationWidget::loadFinished);
    m_pWidget->loadUrl(url, false);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QCOMPARE(finished.first().first().toBool(), true);
}

void tst_PageGate::click(const QPoint &at)
{
    // A click sent before the page is first drawn may hit nothing, so the first paint is awaited.
    QVERIFY(WebTest::waitForFirstPaint(view()->page()));
    QTest::mouseClick(view()->focusProxy(), Qt::LeftButton, {}, at);
}

void tst_PageGate::clickLink(const QString &target)
{
    js(QStringLiteral("document.getElementById('link').href = %1; 1")
            .arg(WebTest::jsString(target)));
    // The middle of the 300 by 60 pixel link at the top left of the page.
    click(QPoint(150, 30));
}

QString tst_PageGate::logText() const
{
    QFile file(m_dir.filePath("log.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool tst_PageGate::settled(int refusalsBefore, const CustomEventCatcher &catcher) const
{
    // Polls up to 400 times at 25 ms, about ten seconds. It returns on whichever comes first, a
    // new refusal or an event, and the caller then checks that it was the right one. On a timeout
    // it returns false.
    for (int i = 0; i < 400; ++i) {
        if (refusals() > refusalsBefore || !catcher.seen().isEmpty())
            return true;
        QTest::qWait(25);
    }
    return false;
}

// Builds an own page with a frame from the given host and returns the page's address. The frame's
// script travels in the address after the #, where the frame's onclick handler decodes and runs
// it, so one /frame page serves for all scripts.
QString tst_PageGate::framedPage(const QString &host, const QString &script, const QString &sandbox)
{
    // Percent-encoding also turns the script's quotes into %27, which keeps them from ending the
    // src='...' attribute. Percent signs in the script become %25, so after the one decoding in
    // the frame an address such as https%3A%2F%2Fevil.test is as it was written.
    const QString frame = m_server.url("/frame", host) + QLatin1Char('#')
        + QString::fromLatin1(QUrl::toPercentEncoding(script));
    // The path is derived from all three inputs, so different frames get different pages on the
    // server.
    const QByteArray path = "/framed-" + QByteArray::number(qHash(host + script + sandbox));
    // Sandbox and address are filled in by one arg() call with two arguments. In two separate
    // calls, the encoded address could itself contain something that looks like a marker.
    m_server.setPage(path,
        page(QStringLiteral("<iframe %1 style='position:absolute;left:0;top:100px;border:0;"
                            "width:400px;height:100px' src='%2'></iframe>")
                 .arg(sandbox, frame)
                 .toUtf8()));
    return m_server.url(QString::fromLatin1(path), kOwnHost);
}

// An empty reason marks a row in which the address is accepted and its event expected. In the
// other rows the reason is the end of the log line.
void tst_PageGate::framesCannotSendTheTopToAnAddress_data()
{
    QTest::addColumn<QString>("frameHost");
    QTest::addColumn<QString>("sandbox");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("reason");

    const QString address = QStringLiteral("deredazi://x/webview?url=https%3A%2F%2Fevil.test");
    const QString top = QStringLiteral("top.location.href = '%1';").arg(address);
    const QString open = QStringLiteral("window.open('%1');").arg(address);
    // Both own-frame rows expect this one event, with the address decoded.
    const QStringList opened {ev(2, 0, 0, false, "https://evil.test")};
    const QString other = QStringLiteral("started by another origin");

    QTest::addRow("a foreign frame sends the top")
        << kForeignHost << "" << top << QStringList() << other;
    // The sandbox leaves out allow-same-origin, so the frame's origin is opaque and matches no
    // host. That is why the reason differs from the row above.
    QTest::addRow("a sandboxed foreign frame sends the top")
        << kForeignHost << "sandbox='allow-scripts allow-top-navigation'" << top << QStringList()
        << "started by no known origin";
    QTest::addRow("a foreign frame opens a window on the address")
        << kForeignHost << "" << open << QStringList() << other;
    // An ordinary web address is refused as well: what counts is who opens the window, not only
    // the app scheme.
    QTest::addRow("a foreign frame opens a web window")
        << kForeignHost << ""
        << "window.open('https://a.test/x');" << QStringList() << other;
    // A frame of the client's own is the page's own.
    QTest::addRow("an own frame sends the top") << kOwnHost << "" << top << opened << "";
    QTest::addRow("an own frame opens a window") << kOwnHost << "" << open << opened << "";
}

void tst_PageGate::framesCannotSendTheTopToAnAddress()
{
    QFETCH(QString, frameHost);
    QFETCH(QString, sandbox);
    QFETCH(QString, script);
    QFETCH(QStringList, events);
    QFETCH(QString, reason);

    // The page around the frame is always an own one, so a check of the top page's host alone
    // would accept every row.
    const QString url = framedPage(frameHost, script, sandbox);
    load(url);
    QSignalSpy jumps(m_pWidget, &ZBWebCombinationWidget::openJumpUrl);
    CustomEventCatcher catcher;
    const int before = refusals();

    clickFrame();
    QVERIFY(settled(before, catcher));
    QCOMPARE(catcher.delivered(), events);
    // The jump signal has to agree with the events: once for an accepted address and not at all
    // for a refused one.
    QCOMPARE(jumps.size(), events.size());
    // Whether accepted or refused, the address must not replace the page on show.
    QCOMPARE(view()->url().toString(), url);
    QCOMPARE(js("window.mark").toString(), QString("kept"));
    if (!reason.isEmpty()) {
        // Exactly one more, so a single request is not reported twice.
        QCOMPARE(refusals(), before + 1);
        const QString log = logText();
        // The log names the host of the top page, not that of the frame. The frame's part appears
        // only in the reason.
        QVERIFY2(log.contains(
                     QStringLiteral("refused from host \"%1\" (http): %2").arg(kOwnHost, reason)),
            qPrintable(log));
        QVERIFY(!log.contains("evil.test"));
    }
}

void tst_PageGate::redirectsIntoTheSchemeAreRefused_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("host");

    QTest::addRow("a link to a foreign server") << "link" << kForeignHost;
    QTest::addRow("a script navigation to a foreign server") << "script" << kForeignHost;
    // The host makes no difference: a redirect into the scheme is refused even when the client's
    // own server sends it.
    QTest::addRow("a link to the client's own server") << "link" << kOwnHost;
    // Moves within the document are no arrival of the next one.
    QTest::addRow("a redirect held back while the page moves within itself")
        << "held" << kForeignHost;
}

void tst_PageGate::redirectsIntoTheSchemeAreRefused()
{
    QFETCH(QString, how);
    QFETCH(QString, host);

    const QString url = m_server.url("/page", kOwnHost);
    load(url);
    CustomEventCatcher catcher;
    const int before = refusals();
    const QString target = m_server.url("/redirect", host);
    if (how == "script") {
        js(QStringLiteral("location.href = %1; 1").arg(WebTest::jsString(target)));
    } else if (how == "held") {
        // Holding the reply back leaves time to act while the navigation is still open. It has to
        // be set before the click, or the redirect could already be through.
        m_server.setReply("/redirect", TestHttpServer::Reply::Hang);
        clickLink(target);
        QTRY_COMPARE(m_server.requestsFor("/redirect").size(), 1);
        // Both calls change the address without loading a document. If either were taken for the
        // arrival of the next page, the redirect released below would no longer count as coming
        // during a navigation.
        js("location.hash = 'moved'; history.pushState({}, '', '?moved'); 1");
        QTRY_VERIFY(view()->url().toString().endsWith("?moved"));
        m_server.release("/redirect");
    } else {
        clickLink(target);
    }

    QVERIFY(settled(before, catcher));
    QCOMPARE(catcher.delivered(), QStringList());
    QCOMPARE(refusals(), before + 1);
    QVERIFY(logText().contains("jump address \"deredazi:invoke\" refused from host \"localhost\" "
                               "(http): arrived while the page was navigating elsewhere"));
    // The server was asked once, so the refusal did not lead to another try.
    QCOMPARE(m_server.requestsFor("/redirect").size(), 1);
    // In the held row pushState() resolves "?moved" against /page#moved, which drops the fragment
    // and gives /page?moved. The other rows keep the address they started with.
    QCOMPARE(view()->url().toString(),
        how == "held" ? url.left(url.indexOf("/page")) + "/page?moved" : url);
    QCOMPARE(js("window.mark").toString(), QString("kept"));
    // The redirect named the callback id r1, and a refused command must not answer it.
    QCOMPARE(replies(), QString());
}

// Both commands answer only after the call has returned, which leaves time for another document to
// take the page's place.
void tst_PageGate::refusedCallsClaimNoCallbackId_data()
{
    QTest::addColumn<QString>("command");

    QTest::addRow("a remark name the application answers later") << "setRemarkName";
    QTest::addRow("a file the user chooses later") << "openFileDialog";
}

void tst_PageGate::refusedCallsClaimNoCallbackId()
{
    QFETCH(QString, command);

    load(m_server.url("/page", kOwnHost));
    CustomEventCatcher catcher;
    // One parameter text serves both rows: setRemarkName is given the userId and openFileDialog
    // the type.
    js(QStringLiteral("invokeQT('%1', '{\"userId\":5,\"type\":0}', 'X'); 1").arg(command));
    // Waits until the client has taken the call. Leaving the page earlier would test a call that
    // was never accepted.
    if (command == "setRemarkName")
        QTRY_COMPARE(catcher.seen().size(), 1);
    else
        QTRY_VERIFY(m_pWidget->findChild<QFileDialog *>());

    // The user goes on to a foreign page, which asks with the same id.
    QSignalSpy finished(m_pWidget, &ZBWebCombinationWidget::loadFinished);
    clickLink(m_server.url("/page", kForeignHost));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QCOMPARE(view()->url().host(), kForeignHost);
    const int before = refusals();
    // The foreign page uses the id "X", which is still waiting for its answer. The refused call
    // must not make this document the owner of that id.
    js("invokeQT('getVersion', '', 'X'); 1");
    QTRY_COMPARE(refusals(), before + 1);

    // Now the answer to the first page's call arrives, as a remark name or as the chosen path. The
    // document that asked is gone, and the one on show must not receive it.
    if (command == "setRemarkName")
        m_pWidget->callbackFromClient(0, "X", QJsonObject {{"remarkName", "Teacher"}});
    else
        emit m_pWidget->findChild<QFileDialog *>()->fileSelected("/home/user/secret.txt");
    // Scripts run in the order they are sent: this one sees the answer's.
    QCOMPARE(replies(), QString());
}

void tst_PageGate::callsOfALeavingDocumentAnswerOnlyIt_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("nextHost");

    QTest::addRow("while the navigation is on its way, to an own page") << "on its way" << kOwnHost;
    QTest::addRow("while the navigation is on its way, to a foreign page")
        << "on its way" << kForeignHost;
    QTest::addRow("from pagehide, to an own page") << "pagehide" << kOwnHost;
    QTest::addRow("from pagehide, to a foreign page") << "pagehide" << kForeignHost;
}

// A call from a document that is being left may be served or refused, but its answer must not
// reach the document that follows, whether that one is foreign or own.
void tst_PageGate::callsOfALeavingDocumentAnswerOnlyIt()
{
    QFETCH(QString, when);
    QFETCH(QString, nextHost);

    // The /leaving page makes the call itself, in its pagehide handler. In the other rows the test
    // makes it from outside while the next page is held back.
    load(m_server.url(when == "pagehide" ? "/leaving" : "/page", kOwnHost));
    CustomEventCatcher catcher;
    QSignalSpy finished(m_pWidget, &ZBWebCombinationWidget::loadFinished);
    const QString id = when == "pagehide" ? QStringLiteral("gone") : QStringLiteral("late");
    const int before = refusals();
    if (when == "on its way") {
        // The next page is held back, so the call surely comes between the
        // navigation's start and its commit.
        m_server.setReply("/next", TestHttpServer::Reply::Hang);
        // Connected before the click. The navigation has to have started and its request has to be
        // at the server before the call is made, otherwise it would be an ordinary call of a
        // resting page.
        QSignalSpy started(m_pWidget, &ZBWebCombinationWidget::loadStarted);
        clickLink(m_server.url("/next", nextHost));
        QTRY_VERIFY(!started.isEmpty());
        QTRY_VERIFY(!m_server.requestsFor("/next").isEmpty());
        js("invokeQT('setRemarkName', '{\"userId\":5}', 'late'); 1");
        QTRY_COMPARE(
            catcher.seen(), QStringList {ev(15, int(m_pWidget->getInstanceId()), 5, false, id)});
        // Only now can the next page arrive, after the client is known to have taken the call.
        m_server.release("/next");
    } else {
        clickLink(m_server.url("/next", nextHost));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QCOMPARE(view()->url().host(), nextHost);
    // The call from the leaving page reached the client, or was refused there.
    QTRY_VERIFY(!catcher.seen().isEmpty() || refusals() > before);

    // Sent even if the call was refused. In both cases the next document must stay without an
    // answer.
    m_pWidget->callbackFromClient(0, id, QJsonObject {{"remarkName", "Teacher"}});
    QCOMPARE(replies(), QString());
    if (nextHost == kOwnHost) {
        // The next page's own calls are answered.
        js("invokeQT('getVersion', '', 'now'); 1");
        // The comparison covers the whole list, so it also shows that the late answer above did
        // not slip in first.
        QTRY_COMPARE(replies(), QString(R"(now|{"version":"1.0.7.3"}|0)"));
    }
}

void tst_PageGate::invokeAddressesGetTheirReply_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("method");

    QTest::addRow("a clicked link") << "link"
                                    << "getVersion";
    QTest::addRow("a script navigation") << "script"
                                         << "getVersion";
    QTest::addRow("a new window") << "window"
                                  << "getVersion";
    QTest::addRow("an answer that comes later") << "link"
                                                << "setRemarkName";
}

// A command sent as an address has to answer like one sent through the bridge, whichever way the
// page goes to the address.
void tst_PageGate::invokeAddressesGetTheirReply()
{
    QFETCH(QString, how);
    QFETCH(QString, method);

    load(m_server.url("/page", kOwnHost));
    CustomEventCatcher catcher;
    // arg() replaces only the marker with the lowest number, here %1. The encoded %7B, %22 and %3A
    // also look like markers, and a second arg() call would damage them. The parameters decode to
    // {"userId":5}.
    const QString address = QStringLiteral(
        "deredazi://x/invoke?method=%1&params=%7B%22userId%22%3A5%7D&callbackId=invL")
                                .arg(method);
    if (how == "link")
        clickLink(address);
    else if (how == "script")
        js(QStringLiteral("location.href = %1; 1").arg(WebTest::jsString(address)));
    else
        js(QStringLiteral("window.open(%1); 1").arg(WebTest::jsString(address)));

    if (method == "setRemarkName") {
        // The answer can be given only after the event has come, because the event shows that the
        // id invL is registered.
        QTRY_COMPARE(catcher.seen(),
            QStringList {ev(15, int(m_pWidget->getInstanceId()), 5, false, "invL")});
        m_pWidget->callbackFromClient(0, "invL", QJsonObject {{"remarkName", "Teacher"}});
        QTRY_COMPARE(replies(), QString(R"(invL|{"remarkName":"Teacher"}|0)"));
    } else {
        QTRY_COMPARE(replies(), QString(R"(invL|{"version":"1.0.7.3"}|0)"));
    }
    // Going to the address has run a command but must not have replaced the document that went
    // there.
    QCOMPARE(js("window.mark").toString(), QString("kept"));
}

void tst_PageGate::appSchemeLinksKeepTheDocument_data()
{
    QTest::addColumn<QString>("frameScript");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("events");

    QTest::addRow("a link the client takes")
        << ""
        << "deredazi://x/imchat?domain=1&id=5" << QStringList {ev(5, 2, 5, false, "")};
    // An address that leads to no action is not a refusal either: this row expects no event and no
    // new line in the log.
    QTest::addRow("a link that asks for nothing")
        << ""
        << "deredazi://x/imchat?domain=3&id=5" << QStringList();
    QTest::addRow("a frame's top navigation the gate refuses")
        << "top.location.href = 'deredazi://x/imchat?domain=1&id=5';"
        << "" << QStringList();
}

void tst_PageGate::appSchemeLinksKeepTheDocument()
{
    QFETCH(QString, frameScript);
    QFETCH(QString, link);
    QFETCH(QStringList, events);

    // Without a frame script the page's own link is clicked. Otherwise the click goes to a foreign
    // frame that tries to move the top page.
    const QString url = frameScript.isEmpty() ? m_server.url("/page", kOwnHost)
                                              : framedPage(kForeignHost, frameScript, QString());
    load(url);
    // A load end that is no page's is no failure, whenever it is reported.
    view()->setFailureGraceInterval(50);
    QSignalSpy finished(m_pWidget, &ZBWebCombinationWidget::loadFinished);
    CustomEventCatcher catcher;
    // Leaves a call open across the navigation. That its answer still arrives at the end shows
    // that the document was kept and still owns the id.
    js("invokeQT('setRemarkName', '{\"userId\":5}', 'keep'); 1");
    QTRY_COMPARE(catcher.seen().size(), 1);

    const int before = refusals();
    if (frameScript.isEmpty())
        clickLink(link);
    else
        clickFrame();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
    // Four times the 50 ms set above, so a failure view would have had time to appear before the
    // check that it is hidden.
    QTest::qWait(200);
    // Each reported end has to be a success. Cancelling the navigation must not look like a page
    // that failed to load.
    for (const QList<QVariant> &end : finished)
        QCOMPARE(end.first().toBool(), true);
    QVERIFY(!m_pWidget->findChild<QWidget *>("widgetFailed")->isVisible());
    // The first event belongs to the setRemarkName call above and is skipped.
    QCOMPARE(catcher.delivered().mid(1), events);
    QCOMPARE(refusals(), before + (frameScript.isEmpty() ? 0 : 1));

    // The document is the one that asked: its answer still reaches it.
    m_pWidget->callbackFromClient(0, "keep", QJsonObject {{"remarkName", "Teacher"}});
    QTRY_COMPARE(replies(), QString(R"(keep|{"remarkName":"Teacher"}|0)"));
    QCOMPARE(view()->url().toString(), url);
}

void tst_PageGate::linksWorkWhileThePageStillLoads_data()
{
    QTest::addColumn<bool>("reload");

    QTest::addRow("first load") << false;
    QTest::addRow("after a reload") << true;
}

// A link that becomes a download starts a navigation but brings no new document. The page must not
// be treated as still on its way afterwards, or its next app-scheme link would be refused.
void tst_PageGate::linksWorkAfterADownload()
{
    // This content type makes the engine download the file instead of showing it.
    m_server.setPage("/file.bin", "bytes", "application/octet-stream");
    load(m_server.url("/page", kOwnHost));
    clickLink(m_server.url("/file.bin", kOwnHost));
    QTRY_COMPARE(m_server.requestsFor("/file.bin").size(), 1);
    // Nothing in the page tells when the download has taken over, so the test gives it half a
    // second.
    QTest::qWait(500);
    CustomEventCatcher catcher;
    const int before = refusals();
    clickLink("deredazi://x/imchat?domain=1&id=5");
    QTRY_COMPARE(catcher.seen(), QStringList {ev(5, 2, 5, false, "")});
    QCOMPARE(refusals(), before);
}

void tst_PageGate::linksWorkWhileThePageStillLoads()
{
    QFETCH(bool, reload);

    // An image that never comes keeps the page loading: the engine reports
    // neither the load's end nor, after a reload, a changed address.
    m_server.setPage("/loading", page("<img src='/held.png'>"));
    m_server.setReply("/held.png", TestHttpServer::Reply::Hang);
    // Called directly and not through load(), which would wait for the end of a load that is being
    // held open.
    m_pWidget->loadUrl(m_server.url("/loading", kOwnHost), false);
    QTRY_COMPARE_WITH_TIMEOUT(js("window.mark").toString(), QString("kept"), 10000);
    if (reload) {
        // The mark is changed first so that the two documents can be told apart: it reads 'kept'
        // again only once the reloaded page has run its script.
        js("window.mark = 'old'; location.reload(); 1");
        QTRY_COMPARE_WITH_TIMEOUT(js("window.mark").toString(), QString("kept"), 10000);
    }
    CustomEventCatcher catcher;
    const int before = refusals();
    clickLink("deredazi://x/imchat?domain=1&id=5");
    QTRY_COMPARE(catcher.seen(), QStringList {ev(5, 2, 5, false, "")});
    QCOMPARE(refusals(), before);
    // Ends the request that was held back for the whole test.
    m_server.release("/held.png");
}

void tst_PageGate::pushesReachOnlyOwnPages_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("reaches");

    QTest::addRow("own page") << kOwnHost << true;
    QTest::addRow("foreign page") << kForeignHost << false;
    // The host ends in .own.localhost, which is an own domain, so only the plain http connection
    // keeps the push away.
    QTest::addRow("own domain over plain http") << "www.own.localhost" << false;
}

void tst_PageGate::pushesReachOnlyOwnPages()
{
    QFETCH(QString, host);
    QFETCH(bool, reaches);

    load(m_server.url("/page", host));
    // The page is asked straight afterwards without waiting. Scripts run in the order they are
    // sent, so a push that was let through would already be in the list.
    m_pWidget->fireEventFromClient("ChildWindowNofity", "board changed");
    QCOMPARE(js("events.join(' ')").toString(),
        reaches ? QString("ChildWindowNofity|board changed") : QString());
}

// Every row expects the same result: no program started, no event delivered and the page still in
// place. Only the way to the address differs.
void tst_PageGate::unknownSchemesReachNoProgram_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("frameScript");

    QTest::addRow("a foreign frame goes there itself")
        << kForeignHost << "location.href = 'zzapp://frame';";
    QTest::addRow("a foreign frame sends the top there")
        << kForeignHost << "top.location.href = 'zzapp://top';";
    QTest::addRow("a foreign frame opens a window there")
        << kForeignHost << "window.open('zzapp://window');";
    QTest::addRow("a foreign page's link") << kForeignHost << "";
    // Own pages open outside addresses through the client.
    QTest::addRow("an own page's link") << kOwnHost << "";
}

void tst_PageGate::unknownSchemesReachNoProgram()
{
    QFETCH(QString, host);
    QFETCH(QString, frameScript);

    Desktop desktop;
    QDesktopServices::setUrlHandler("zzapp", &desktop, "open");
    // Declared after the recorder and therefore destroyed before it, so the handler is removed
    // while its object still exists, even when a check fails and returns early.
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler("zzapp"); });

    load(frameScript.isEmpty() ? m_server.url("/page", host)
                               : framedPage(host, frameScript, QString()));
    CustomEventCatcher catcher;
    if (frameScript.isEmpty())
        clickLink("zzapp://link");
    else
        clickFrame();
    // Left to the engine, the desktop has the address well within this.
    QTest::qWait(1000);
    QCOMPARE(desktop.opened, QList<QUrl>());
    QCOMPARE(catcher.delivered(), QStringList());
    QCOMPARE(js("window.mark").toString(), QString("kept"));
}

void tst_PageGate::foreignDocumentsCannotCallAsTheNextOwnPage_data()
{
    QTest::addColumn<QString>("how");

    QTest::addRow("the foreign page goes on to an own page") << "location";
    QTest::addRow("the user goes back to the own page") << "back";
    QTest::addRow("the client loads an own page") << "load";
}

// The /calling page calls OpenUrl from a zero-delay timer and again as it is left, so its calls
// crowd the moment at which an own page takes over. None of them may be judged by the page that
// comes next.
void tst_PageGate::foreignDocumentsCannotCallAsTheNextOwnPage()
{
    QFETCH(QString, how);

    // Loaded first so that the "back" row has an own page in its history.
    load(m_server.url("/page", kOwnHost));
    // Catches from before the foreign page is opened until the end, so a single OpenUrl call
    // credited to an own page would be seen.
    CustomEventCatcher catcher;
    QSignalSpy finished(m_pWidget, &ZBWebCombinationWidget::loadFinished);
    clickLink(m_server.url("/calling", kForeignHost));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QCOMPARE(view()->url().host(), kForeignHost);
    QTRY_VERIFY(refusals() > 2);

    // Drops the end of the foreign page's load, so the wait below is for the own page.
    finished.clear();
    const QString next = m_server.url("/next", kOwnHost);
    if (how == "location")
        js(QStringLiteral("location.href = %1; 1").arg(WebTest::jsString(next)));
    else if (how == "back")
        view()->goBack();
    else
        m_pWidget->loadUrl(next, false);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QCOMPARE(view()->url().host(), kOwnHost);
    // The foreign document's last calls, from its timer and as it goes, are
    // refused, not credited to the own page now shown.
    // Answered after every call that came before it.
    js("invokeQT('getVersion', '', 'own'); 1");
    // The own page's list holds its own answer and nothing else. Calls sent earlier have been
    // dealt with by then, so the event check that follows does not come too soon.
    QTRY_COMPARE(replies(), QString(R"(own|{"version":"1.0.7.3"}|0)"));
    QCOMPARE(catcher.delivered(), QStringList());
}

ZEMBRA_WEB_TEST_MAIN(tst_PageGate)
#include "tst_pagegate.moc"
