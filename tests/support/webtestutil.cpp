/*
 * Turns the web engine's asynchronous calls into waits that a test can write in sequence. evalJs()
 * runs a nested event loop until the script's result arrives, and the other waits poll the page
 * through it. Events of the test itself may therefore be handled inside any of these waits.
 */
#include "support/webtestutil.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>

#include <memory>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "settings/settings.h"

namespace WebTest {

QVariant evalJs(QWebEnginePage *page, const QString &script, int timeoutMs)
{
    // Shared with the callback, which may come after a time-out gave up on it.
    struct State
    {
        QVariant value;
        bool done = false;
        QEventLoop *loop = nullptr;
    };
    // The callback holds its own reference, so a result that comes after the time-out still has
    // somewhere to go.
    auto state = std::make_shared<State>();
    page->runJavaScript(script, [state](const QVariant &value) {
        state->value = value;
        state->done = true;
        if (state->loop)
            state->loop->quit();
    });
    // A result that is already there needs no loop; quitting one before it runs would have no
    // effect.
    if (!state->done) {
        QEventLoop loop;
        state->loop = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        // The loop is about to go out of scope, so a late callback must not find it. After a
        // time-out the returned value is invalid.
        state->loop = nullptr;
    }
    return state->value;
}

QString jsString(const QString &text)
{
    // The text is put in a one-element array, ["a"], and the brackets are cut off, leaving "a"
    // with its quotes and escapes.
    const QByteArray array = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

void setOwnDomains(const QStringList &first, const QStringList &second, const QStringList &loopback)
{
    const QJsonObject json {{"cookieDomains", QJsonArray::fromStringList(first)},
        {"cookieDomainsSecond", QJsonArray::fromStringList(second)},
        {"loopbackHosts", QJsonArray::fromStringList(loopback)}};
    QString error;
    // Ends the test program, since later checks would run with the wrong domains.
    if (!Settings::instance()->loadJson(QJsonDocument(json).toJson(), &error))
        qFatal("test domains refused: %s", qPrintable(error));
}

QByteArray recordingPage(const QByteArray &body)
{
    return QByteArrayLiteral("<html><body style=\"margin:0\">") + body
        + QByteArrayLiteral("<script>\nvar replies = []; var events = [];\n"
                            "function callbackFromClient(id, data, code) "
                            "{ replies.push([id, data, code]); }\n"
                            "function fireEventFromClient(name, text) "
                            "{ events.push([name, text]); }\n"
                            "</script></body></html>");
}

bool invokeAndSync(QWebEnginePage *page, const QString &name, const QString &params,
    const QString &id, int timeoutMs)
{
    evalJs(page,
        QStringLiteral("invokeQT(%1, %2, %3); invokeQT('getVersion', '', 'sync'); 1")
            .arg(jsString(name), jsString(params), jsString(id)));
    // The check also removes the 'sync' replies it finds, so the next call waits for its own, and
    // the other replies stay for the test to inspect.
    const QString done = QStringLiteral(
        "replies.some(function(r) { return r[0] == 'sync'; }) ? "
        "(replies = replies.filter(function(r) { return r[0] != 'sync'; }), true) : false");
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (evalJs(page, done).toBool())
            return true;
        QTest::qWait(20);
    }
    return false;
}

bool waitForFirstPaint(QWebEnginePage *page, int timeoutMs)
{
    const QString painted
        = QStringLiteral("performance.getEntriesByType('paint').some(function(e) {"
                         "  return e.name == 'first-contentful-paint'; })");
    QElapsedTimer timer;
    timer.start();
    // The paint entry is asked for again every 20 ms until it exists or the time is up.
    while (timer.elapsed() < timeoutMs) {
        if (evalJs(page, painted).toBool())
            return true;
        QTest::qWait(20);
    }
    return false;
}

} // namespace WebTest
