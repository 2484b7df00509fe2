// Bridge round trip: a page calls invokeQT N times in sequence, each call
// waiting for its callbackFromClient answer, once through the client's web
// combination widget and once against a bare web-channel echo object on its
// own page. Both measure in the page with performance.now().

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QTcpServer>
#include <QTimer>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "pageserver.h"
#include "settings/settings.h"
#include "webview/webchannelojbect.h"
#include "webview/webviewpc.h"
#include "webview/zbwebcombinationwidget.h"

// The reference: the channel's own machinery and nothing of the client's.
class EchoObject : public QObject
{
    Q_OBJECT

public:
    // The page is also the parent, so it deletes this object along with itself and m_pPage stays
    // valid for the object's whole life.
    explicit EchoObject(QWebEnginePage *page)
        : QObject(page)
        , m_pPage(page)
    {
    }

public slots:
    // The slot returns nothing to the channel. Its answer travels as a separate script that calls
    // the page's callbackFromClient, and that call ends the round trip.
    void invoke(const QString &msg, const QString &param, const QString &funID)
    {
        // Backslashes are doubled before quotes get theirs; the other way round, the backslash
        // added for a quote would be doubled too and the quote would end the string. The
        // two-argument arg() fills both places in one pass, so a %1 inside param stays text.
        Q_UNUSED(msg)
        m_pPage->runJavaScript(
            QStringLiteral("callbackFromClient('%1', '%2', 0)")
                .arg(funID, QString(param).replace('\\', "\\\\").replace('\'', "\\'")));
    }

private:
    QWebEnginePage *m_pPage;
};

namespace {

// Split into two runs per page, so keep it even: main compares the collected count with this
// number.
constexpr int kCalls = 1000;
constexpr int kWarmUp = 100;

// Only one call is open at a time, because next() runs from the callback; that is why a single t0
// is enough. The text holds a single quote and backslashes, so each answer has to be escaped
// correctly to parse.
const char kPage[] = R"(<html><body><script>
var times = [], sent = 0, total = 0, t0 = 0, done = false;
function next() {
    if (sent >= total) { done = true; return; }
    ++sent;
    t0 = performance.now();
    invokeQT('bench', '{"n":' + sent + ',"text":"it\'s a \\"test\\""}', 'cb' + sent);
}
function callbackFromClient(id, data, code) {
    times.push(performance.now() - t0);
    next();
}
function run(n) { times = []; sent = 0; total = n; done = false; next(); }
</script></body></html>)";

// Makes the asynchronous runJavaScript blocking by running the event loop until the callback has
// come. After 120 s without one, the result is an invalid QVariant, which reads as false or as an
// empty list.
QVariant eval(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return result;
}

// The condition may run the event loop itself, as measure's does through eval. It is tested once
// more at the end, so success at the very limit still counts.
bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return condition();
}

// Runs n round trips in the page and gives their times in ms.
QVector<double> measure(QWebEnginePage *page, int n)
{
    // This returns once the first call is sent, not when all are answered. It has to finish before
    // polling starts, since done is still true from the previous run until run() clears it.
    eval(page, QStringLiteral("run(%1); 1").arg(n));
    if (!waitFor([&] { return eval(page, "done").toBool(); }))
        return {};
    QVector<double> times;
    for (const QVariant &v : eval(page, "times").toList())
        times.append(v.toDouble());
    return times;
}

// Sorts its own copy. With an even count it takes the upper middle value: index 500 of 1000.
double median(QVector<double> times)
{
    if (times.isEmpty())
        return 0;
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

void report(const char *name, QVector<double> times)
{
    if (times.isEmpty()) {
        std::printf("%s: no answers\n", name);
        return;
    }
    std::sort(times.begin(), times.end());
    std::printf("figure: %s.roundtrip_ms.median %.3f ms\n", name, median(times));
    std::printf("figure: %s.roundtrip_ms.worst %.3f ms\n", name, times.last());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to be set before the application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    // The client answers page commands only from its own web domains; the
    // page is served on loopback under a host the settings count as own.
    if (!Settings::instance()->loadJson(R"({"loopbackHosts": ["localhost"]})"))
        return 1;
    QTcpServer server;
    // Without a port argument the system picks a free one, so the URL can only be built after
    // this.
    if (!server.listen(QHostAddress::LocalHost))
        return 1;
    servePage(&server, kPage);
    const QUrl url(QStringLiteral("http://localhost:%1/bench.html").arg(server.serverPort()));

    auto *widget = new ZBWebCombinationWidget;
    widget->setProfileOptions(false, false);
    widget->resize(400, 300);
    widget->show();
    // Answers at once with code 0 and the unchanged param, the same work EchoObject does.
    QObject::connect(widget, &ZBWebCombinationWidget::jsInvoke, widget,
        [widget](const QString &, const QString &param, const QString &funID) {
            widget->callbackFromClient(0, funID, param);
        });
    bool loaded = false;
    QObject::connect(
        widget, &ZBWebCombinationWidget::loadFinished, widget, [&loaded](bool ok) { loaded = ok; });
    widget->loadUrl(url.toString(), true);

    // Declared before the page so that it is destroyed after it, as Qt WebEngine requires.
    QWebEngineProfile echoProfile;
    QWebEnginePage echoPage(&echoProfile);
    auto *echo = new EchoObject(&echoPage);
    QWebChannel channel;
    channel.registerObject(QStringLiteral("ztInvoke"), echo);
    echoPage.setWebChannel(&channel);
    // The bridge script addresses the method by its index. methodCount() includes the methods
    // inherited from QObject, so the index is looked up rather than assumed.
    int index = 0;
    for (int i = 0; i < echo->metaObject()->methodCount(); ++i) {
        if (echo->metaObject()->method(i).name() == "invoke")
            index = i;
    }
    QWebEngineScript bridge;
    bridge.setSourceCode(WebChannelOjbect::bridgeScript(index));
    // The script must run before the page's own and in the same JavaScript world, or the page
    // could not see what it defines.
    bridge.setInjectionPoint(QWebEngineScript::DocumentCreation);
    bridge.setWorldId(QWebEngineScript::MainWorld);
    echoProfile.scripts()->insert(bridge);
    QWebEngineView echoView;
    echoView.setPage(&echoPage);
    echoView.resize(400, 300);
    echoView.show();
    bool echoLoaded = false;
    QObject::connect(
        &echoPage, &QWebEnginePage::loadFinished, [&echoLoaded](bool ok) { echoLoaded = ok; });
    echoPage.load(url);

    if (!waitFor([&] { return loaded && echoLoaded; })) {
        std::printf("pages did not load\n");
        return 1;
    }
    // Belongs to the widget, so it must not be used after the delete below.
    QWebEnginePage *clientPage = widget->findChild<WebviewPC *>()->page();

    measure(clientPage, kWarmUp);
    measure(&echoPage, kWarmUp);
    // Alternating halves, so a drift of the machine's load hits both alike.
    QVector<double> client = measure(clientPage, kCalls / 2);
    QVector<double> bare = measure(&echoPage, kCalls / 2);
    client += measure(clientPage, kCalls / 2);
    bare += measure(&echoPage, kCalls / 2);

    report("bridge", client);
    report("echo", bare);
    // With medians of 0.6 ms and 0.5 ms this gives 1.200.
    const double ratio = bare.isEmpty() ? 0 : median(client) / median(bare);
    std::printf("figure: bridge.roundtrip_ratio.median %.3f x\n", ratio);
    std::fflush(stdout);

    delete widget;
    return client.size() == kCalls && bare.size() == kCalls ? 0 : 1;
}

#include "bridge.moc"
