/*
 * Runs the bridge between page script and client in a real engine against a page served by a local
 * test server. Script calls to invokeQT() come out of the widget as jsInvoke, and the client
 * answers with callbackFromClient() or pushes with fireEventFromClient(); the page sends both back
 * as "echo" and "event" calls, so the round trip can be compared. The server lives for the whole
 * run, while every test gets a new widget with the page loaded. Other tests cover replies to a
 * page that has been left, scheme links, and the confirm box.
 */
#include "webview/zbwebcombinationwidget.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "support/testhttpserver.h"
#include "support/webtestmain.h"
#include "support/webtestutil.h"
#include "webview/jsliteral.h"
#include "webview/webchannelojbect.h"
#include "webview/webviewpc.h"

namespace {

// Echoes every reply and push back through the bridge, so the test compares
// what the page's functions received with what the client sent.
const char kBridgePage[] = R"(<html><body>
<input id="pw" type="password">
<a id="main" href="#">main</a>
<iframe id="frame" srcdoc="<a id='inner' href='#'>inner</a>"></iframe>
<script>
var replies = [];
function callbackFromClient(id, data, code) {
    replies.push(id);
    invokeQT('echo', JSON.stringify([id, data, code]), 'echo');
}
function fireEventFromClient(name, text) {
    invokeQT('event', JSON.stringify([name, text]), 'event');
}
</script></body></html>)";

} // namespace

class tst_PageBridge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void invokeMethodIndexMatchesTheChannel();
    void escapeWritesEscapes();
    void callsReachTheClient_data();
    void callsReachTheClient();
    void repliesArriveUnchanged_data();
    void repliesArriveUnchanged();
    void replyForANavigatedPageIsDropped();
    void appSchemeLinkIsCaughtWithoutNavigation_data();
    void appSchemeLinkIsCaughtWithoutNavigation();
    void confirmShowsPlainTextAndAnswers_data();
    void confirmShowsPlainTextAndAnswers();

private:
    // Looked up on each use, because init() builds a new widget for every test and a kept pointer
    // would outlive its page.
    QWebEnginePage *page() const { return m_pWidget->findChild<WebviewPC *>()->page(); }
    // Returns the first call named msg that arrives after entry as {message, params, callback id},
    // or an empty list when none comes.
    QStringList waitForCall(const QString &msg);

    TestHttpServer m_server;
    ZBWebCombinationWidget *m_pWidget = nullptr;
    QString m_strUrl;
};

void tst_PageBridge::initTestCase()
{
    QVERIFY(m_server.listen());
    // Has to name localhost, the host the page is served from.
    WebTest::setOwnDomains({".own.localhost"}, {".own.localhost"}, {"localhost"});
    m_server.setPage("/bridge", kBridgePage);
    // A page of the client's own: only such a page reaches the client at all.
    m_strUrl = m_server.url("/bridge", "localhost");
}

void tst_PageBridge::init()
{
    // A new widget per test starts with a page whose replies list is empty and that has not asked
    // for anything yet.
    m_pWidget = new ZBWebCombinationWidget;
    m_pWidget->resize(400, 300);
    m_pWidget->show();
    // The spy is attached before loading starts, so the signal cannot be missed.
    QSignalSpy loaded(m_pWidget, &ZBWebCombinationWidget::loadFinished);
    m_pWidget->loadUrl(m_strUrl, true);
    // A failed check here makes QtTest skip the test function, so no test runs against a page that
    // did not load.
    QVERIFY(loaded.wait(15000));
    QCOMPARE(loaded.first().first().toBool(), true);
}

void tst_PageBridge::cleanup()
{
    delete m_pWidget;
    m_pWidget = nullptr;
}

QStringList tst_PageBridge::waitForCall(const QString &msg)
{
    // Calls made before this point are not seen. It works right after callbackFromClient() because
    // the page's echo has to come back through the event loop.
    QSignalSpy calls(m_pWidget, &ZBWebCombinationWidget::jsInvoke);
    for (int round = 0; round < 50; ++round) {
        // The whole list is searched again each round, since calls with other names may arrive in
        // between.
        for (const QList<QVariant> &call : calls) {
            if (call.at(0).toString() == msg)
                return {call.at(0).toString(), call.at(1).toString(), call.at(2).toString()};
        }
        // Returns at the next call or after 200 ms, so 50 rounds end after about 10 seconds at the
        // latest.
        calls.wait(200);
    }
    // The callers read this with value(1), which gives an empty text for an empty list, so a
    // missing call fails the comparison instead of reading out of range.
    return {};
}

void tst_PageBridge::invokeMethodIndexMatchesTheChannel()
{
    WebChannelOjbect bridge;
    // The index counts QObject's inherited methods first, then the class's own with signals ahead
    // of slots. Adding a signal or another method before invoke() shifts it, and whatever relies
    // on the number 6 must follow.
    QCOMPARE(bridge.invokeMethodIndex(), 6);
    QCOMPARE(bridge.metaObject()->method(6).name(), QByteArray("invoke"));

    // The three texts of a call, as the client's own code may pass them on.
    QSignalSpy relayed(&bridge, &WebChannelOjbect::webChannelInvoke);
    bridge.invoke("getVersion", "{}", "cb1");
    QCOMPARE(relayed.size(), 1);
    // Only the first three arguments are compared; the signal may carry more.
    QCOMPARE(relayed.first().mid(0, 3), (QVariantList {"getVersion", "{}", "cb1"}));
}

void tst_PageBridge::escapeWritesEscapes()
{
    // The UTF-8 bytes in the input are U+2028 and U+2029, which older JavaScript treats as line
    // ends inside a string literal. Carriage return and line feed get their short escapes, the tab
    // comes out as \x09.
    QCOMPARE(JsLiteral::escape(QString::fromUtf8("a'b\\c\r\n\xE2\x80\xA8\xE2\x80\xA9\t")),
        QStringLiteral("a\\'b\\\\c\\r\\n\\u2028\\u2029\\x09"));
    // One fill for all fields: a placeholder inside a value stays text.
    QCOMPARE(JsLiteral::callbackScript("%2", "%1", 0),
        QStringLiteral("callbackFromClient('%2', '%1', 0)"));
    QCOMPARE(JsLiteral::callbackScript("12", "abc", 0),
        QStringLiteral("callbackFromClient('12', 'abc', 0)"));
}

void tst_PageBridge::callsReachTheClient_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("call");

    // Commands of the owning form, which the dispatcher passes on unchanged.
    QTest::addRow("defaults to empty texts")
        << "invokeQT('pageAsk')" << QStringList {"pageAsk", "", ""};
    QTest::addRow("three texts") << "invokeQT('formCommand', '{\"userId\":5}', 'cb9')"
                                 << QStringList {"formCommand", "{\"userId\":5}", "cb9"};
    // A page may also call through window.external or window.KZApp; both have to end in the same
    // signal as invokeQT().
    QTest::addRow("window.external")
        << "window.external.invoke('openPanel', 'p', 'f')" << QStringList {"openPanel", "p", "f"};
    QTest::addRow("window.KZApp") << "window.KZApp.invoke('kz', '', 'k1')"
                                  << QStringList {"kz", "", "k1"};
    // The engine serves the channel to the main frame only.
    QTest::addRow("not from a frame")
        << "document.getElementById('frame').contentWindow.invokeQT('inFrame', 'a', 'b')"
        << QStringList {};
}

void tst_PageBridge::callsReachTheClient()
{
    QFETCH(QString, script);
    QFETCH(QStringList, call);

    QSignalSpy calls(m_pWidget, &ZBWebCombinationWidget::jsInvoke);
    // The trailing 1 gives the script a plain number as its result, whatever the call itself
    // returns.
    WebTest::evalJs(page(), script + "; 1");
    if (call.isEmpty()) {
        // That nothing arrives can only be shown by waiting: the test passes if half a second goes
        // by without a call.
        QVERIFY(!calls.wait(500));
        return;
    }
    QTRY_COMPARE(calls.size(), 1);
    QCOMPARE((QStringList {calls.first().at(0).toString(), calls.first().at(1).toString(),
                 calls.first().at(2).toString()}),
        call);
}

void tst_PageBridge::repliesArriveUnchanged_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("data");

    QTest::addRow("quotes") << "it's"
                            << "say \"hi\" and 'bye'";
    // Without escaping, the quote would end the string literal and the rest would run as a
    // separate call, so the echo would no longer match.
    QTest::addRow("breakout") << "x'); invokeQT('pwned'); ('"
                              << "'); invokeQT('pwned'); //";
    // The data ends in a backslash; left alone, it would swallow the closing quote of the literal.
    QTest::addRow("backslashes") << "a\\b"
                                 << "\\'\\\\n\\";
    QTest::addRow("line breaks") << "l\nid"
                                 << "one\ntwo\r\nthree\rfour";
    QTest::addRow("line separators")
        << QString::fromUtf8("p\xE2\x80\xA8q") << QString::fromUtf8("\xE2\x80\xA8|\xE2\x80\xA9");
    QTest::addRow("placeholders") << "%1%2"
                                  << "%1 %2 %3 %%";
    QTest::addRow("controls and script end") << QString("c\x01\x1f\x7f") << "</script>\t\b\f\v";
    QTest::addRow("non-latin") << QString::fromUtf8("编号") << QString::fromUtf8("加载中 😀");
    QTest::addRow("empty") << ""
                           << "";
}

void tst_PageBridge::repliesArriveUnchanged()
{
    QFETCH(QString, id);
    QFETCH(QString, data);

    QSignalSpy calls(m_pWidget, &ZBWebCombinationWidget::jsInvoke);
    // The page has to ask first, because the client drops a reply to an id the page never used.
    // This also checks that the id travels up unchanged before it is sent down.
    WebTest::evalJs(
        page(), QStringLiteral("invokeQT('ask', '', %1); 1").arg(WebTest::jsString(id)));
    QTRY_COMPARE(calls.size(), 1);
    QCOMPARE(calls.first().at(2).toString(), id);

    m_pWidget->callbackFromClient(7, id, data);
    const QStringList text = waitForCall("echo");
    // The client passes the code first, the page receives it last: callbackFromClient(7, id, data)
    // comes back as [id, data, 7].
    QCOMPARE(QJsonDocument::fromJson(text.value(1).toUtf8()).array(), (QJsonArray {id, data, 7}));

    // An object is handed to the page as JSON text. The id doubles as a key, so keys are checked
    // for escaping too. It is also the second answer to the same id, so one reply does not use the
    // id up.
    m_pWidget->callbackFromClient(0, id, QJsonObject {{"v", data}, {id, 1}});
    calls.clear();
    const QStringList json = waitForCall("echo");
    const QJsonArray echoed = QJsonDocument::fromJson(json.value(1).toUtf8()).array();
    QCOMPARE(echoed.at(0).toString(), id);
    // Parsed twice: once for the echoed array, and once for its second entry, which is itself JSON
    // text.
    QCOMPARE(QJsonDocument::fromJson(echoed.at(1).toString().toUtf8()).object(),
        (QJsonObject {{"v", data}, {id, 1}}));

    // A push needs no earlier question, as it is not tied to a callback id.
    m_pWidget->fireEventFromClient(id, data);
    const QStringList pushed = waitForCall("event");
    QCOMPARE(QJsonDocument::fromJson(pushed.value(1).toUtf8()).array(), (QJsonArray {id, data}));
    QCOMPARE(WebTest::evalJs(page(), "typeof pwned").toString(), QString("undefined"));
}

void tst_PageBridge::replyForANavigatedPageIsDropped()
{
    QSignalSpy calls(m_pWidget, &ZBWebCombinationWidget::jsInvoke);
    // Moving within the same document keeps the asker.
    WebTest::evalJs(page(),
        "invokeQT('pickFile', '{}', 'kept'); "
        "location.hash = '#tab2'; history.pushState({}, '', '?step=2'); 1");
    QTRY_COMPARE(calls.size(), 1);
    // The reply must not be sent before the address has changed, or it would prove nothing about
    // moving within the document.
    QTRY_VERIFY(page()->url().toString().endsWith("?step=2"));
    m_pWidget->callbackFromClient(0, "kept", "C:/chosen.txt");
    QVERIFY(!waitForCall("echo").isEmpty());
    calls.clear();

    WebTest::evalJs(page(), "replies = []; invokeQT('pickFile', '{}', 'late'); 1");
    QTRY_COMPARE(calls.size(), 1);

    QSignalSpy loaded(m_pWidget, &ZBWebCombinationWidget::loadFinished);
    // The query makes this a real navigation, yet it serves the same page. The new document
    // therefore has a callbackFromClient() that would accept the late reply, and only the client
    // can hold it back.
    m_pWidget->loadUrl(m_strUrl + "?next", false);
    QVERIFY(loaded.wait(15000));

    // The answer comes after the user went on: it must not reach the new page,
    // nor may a reply to an id the page never used.
    m_pWidget->callbackFromClient(0, "late", "C:/secret.txt");
    m_pWidget->callbackFromClient(0, "never-asked", "x");
    // Acts as a marker. Scripts reach the page in order, so once the answer to "now" has been
    // echoed, a reply sent before it would already be in the list.
    WebTest::evalJs(page(), "invokeQT('ask', '', 'now'); 1");
    // The list was cleared before "late" was asked, so "late" and "now" make 2; an echo of a
    // dropped reply would add to it.
    QTRY_COMPARE(calls.size(), 2);
    m_pWidget->callbackFromClient(0, "now", "ok");
    QVERIFY(!waitForCall("echo").isEmpty());
    QCOMPARE(WebTest::evalJs(page(), "replies.join(',')").toString(), QString("now"));
}

void tst_PageBridge::appSchemeLinkIsCaughtWithoutNavigation_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");

    QTest::addRow("main frame") << "main"
                                << "deredazi://x/imchat?domain=1&id=5";
    QTest::addRow("second scheme") << "main"
                                   << "veduzoderuvor://web.host/tab_me";
    QTest::addRow("frame") << "inner"
                           << "deredazi://x/browser?url=a";
}

void tst_PageBridge::appSchemeLinkIsCaughtWithoutNavigation()
{
    QFETCH(QString, link);
    QFETCH(QString, target);

    auto *view = m_pWidget->findChild<WebviewPC *>();
    // Both signals write into one list, so their order is tested as well as their number.
    QStringList order;
    connect(view, &WebviewPC::schemeUrlLoadFinished, this,
        [&](const QString &url) { order << "scheme:" + url; });
    connect(
        view, &WebviewPC::openJumpUrl, this, [&](const QString &url) { order << "jump:" + url; });
    QSignalSpy jumps(m_pWidget, &ZBWebCombinationWidget::openJumpUrl);
    QSignalSpy loaded(m_pWidget, &ZBWebCombinationWidget::loadFinished);

    const QString document = link == "main"
        ? QStringLiteral("document")
        : QStringLiteral("document.getElementById('frame').contentDocument");
    // Rectangles inside a frame are measured from the frame's own corner, so the frame's position
    // is added. With the frame at left 8 and a link at left 10 and 20 wide, the click goes to 8 +
    // 10 + 10 = 28.
    const QString offset = link == "main"
        ? QStringLiteral("{left: 0, top: 0}")
        : QStringLiteral("document.getElementById('frame').getBoundingClientRect()");
    // A real click: the engine hands unknown schemes over only on a user gesture.
    const QVariantList at = WebTest::evalJs(page(),
        QStringLiteral(
            "var a = %1.getElementById('%2'); a.href = %3; var r = a.getBoundingClientRect(); "
            "var o = %4; [o.left + r.left + r.width / 2, o.top + r.top + r.height / 2]")
            .arg(document, link, WebTest::jsString(target), offset))
                                .toList();
    // Checked first, because at() on a shorter list would abort the whole run.
    QCOMPARE(at.size(), 2);
    const QPoint point(at.at(0).toInt(), at.at(1).toInt());
    QVERIFY(WebTest::waitForFirstPaint(page()));
    // Clicked twice: the password report must still come once per focus.
    for (int i = 0; i < 2; ++i) {
        // The events go to the focus proxy, the widget through which the engine takes its input,
        // and not to the view around it.
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, point);
        // Each click adds two entries, so the list must reach 2 and then 4; waiting here keeps the
        // clicks from overlapping.
        QTRY_COMPARE(order.size(), 2 * (i + 1));
    }
    QCOMPARE(order,
        (QStringList {"scheme:" + target, "jump:" + target, "scheme:" + target, "jump:" + target}));
    // A frame holds a document of its own, not the page's: its jumps stop at
    // the widget.
    QCOMPARE(jumps.size(), link == "main" ? 2 : 0);
    if (link == "main")
        QCOMPARE(jumps.first().first().toString(), target);
    // The address is unchanged after both clicks, so the links did not lead the view away.
    QCOMPARE(view->url().toString(), m_strUrl);
    QCOMPARE(WebTest::evalJs(page(), "replies.length").toInt(), 0);

    QSignalSpy calls(m_pWidget, &ZBWebCombinationWidget::jsInvoke);
    WebTest::evalJs(page(), "document.getElementById('pw').focus(); 1");
    QTRY_COMPARE(calls.size(), 1);
    QCOMPARE(calls.first().at(0).toString(), QString("password_focus"));
    QCOMPARE(calls.first().at(1).toString(), QString());
    // Two jumps came before this focus. If the page's hook were installed once more for each of
    // them, further reports would arrive within this wait.
    QVERIFY(!calls.wait(300));
    for (const auto &l : loaded)
        QCOMPARE(l.first().toBool(), true);
}

void tst_PageBridge::confirmShowsPlainTextAndAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");

    QTest::addRow("ok") << int(QMessageBox::Ok) << true;
    QTest::addRow("cancel") << int(QMessageBox::Cancel) << false;
    // No button stands for leaving the box with the Escape key, which has to count as a refusal
    // just like Cancel.
    QTest::addRow("escape") << int(QMessageBox::NoButton) << false;
}

void tst_PageBridge::confirmShowsPlainTextAndAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, result);

    QString shownText;
    // Starts as AutoText so that the last check fails if no box was ever seen.
    Qt::TextFormat format = Qt::AutoText;
    QTimer poll;
    // confirm() holds the script until the box is answered, so evalJs() cannot return before that.
    // The timer keeps firing meanwhile and answers from within the wait.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The box is not up yet; the next tick, 50 ms later, looks again.
        if (!box)
            return;
        // Stopped before answering, so that a later tick does not answer a second time. Text and
        // format are read first because the box may be gone after the click.
        poll.stop();
        shownText = box->text();
        format = box->textFormat();
        if (answer == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(answer))->click();
    });
    poll.start(50);
    QCOMPARE(WebTest::evalJs(page(), "confirm('<b>bold</b>')").toBool(), result);
    // The tags have to show up as typed. With AutoText, Qt would recognise the markup and display
    // bold text, letting a page style the box.
    QCOMPARE(shownText, QString("<b>bold</b>"));
    QCOMPARE(format, Qt::PlainText);
}

ZEMBRA_WEB_TEST_MAIN(tst_PageBridge)
#include "tst_pagebridge.moc"
