/*
 * Runs a WebPageHost on a real ZBWebCombinationWidget, with pages served by a local HTTP server,
 * and checks what passes between page and application in both directions. The pages record what
 * reaches them in the JavaScript arrays `events` and `replies`, which the tests read back through
 * evalJs(). Widget, host and Uifeatures are new for each test, while the server, its request list
 * and the log file last for the whole run. Tests therefore clear the requests, or take a count
 * first, before they compare numbers.
 */
#include "webview/webpagehost.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "common/commonnotify.h"
#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "support/customeventcatcher.h"
#include "support/testhttpserver.h"
#include "support/webtestmain.h"
#include "support/webtestutil.h"
#include "webview/formcontenttop.h"
#include "webview/webviewpc.h"
#include "webview/zbwebcombinationwidget.h"

namespace {

// Texts a page must get back exactly as they were sent.
const QString kHostile = QStringLiteral("it's \"quoted\"\\ </script>\n\u2028%1");

// Flattens a JavaScript array of arrays to one string per inner array: [["cb7", "x", 0]] becomes
// "cb7|x|0". An entry that is not a list gives an empty string, so it still counts in a
// comparison.
QStringList pairs(const QVariant &list)
{
    QStringList out;
    for (const QVariant &entry : list.toList()) {
        QStringList parts;
        for (const QVariant &part : entry.toList())
            parts << part.toString();
        out << parts.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

class TestWebPageHost : public QObject
{
    Q_OBJECT

public:
    TestWebPageHost()
    {
        // Before anything logs: the gate's refusals are counted from here.
        qputenv("KZLOG_FILE", QFile::encodeName(m_dir.filePath("log.txt")));
    }

private slots:
    // QtTest calls initTestCase() once, but init() and cleanup() around every test function and
    // around every row of a _data table.
    void initTestCase();
    void init();
    void cleanup();

    void groupCommands_data();
    void groupCommands();
    void topBarInItsStrip();
    void commandsFromAnOwnPageOnly_data();
    void commandsFromAnOwnPageOnly();
    void notificationsForThisWidgetOnly();
    void loadOnceAndReload();

private:
    // Looked up on each call because init() replaces the widget. The result of findChild() is used
    // unchecked, so this is valid only between init() and cleanup().
    QWebEnginePage *page() const { return m_pWeb->findChild<WebviewPC *>()->page(); }
    bool load(const QString &url);
    int refusals() const;

    QTemporaryDir m_dir;
    TestHttpServer m_server;
    std::unique_ptr<Uifeatures> m_pFeatures;
    std::unique_ptr<ZBWebCombinationWidget> m_pWeb;
    // Not deleted by this class. init() points it at a new host each time; after cleanup() it must
    // not be used, as the widget it was built on is gone.
    WebPageHost *m_pHost = nullptr;
};

void TestWebPageHost::initTestCase()
{
    QVERIFY(m_server.listen());
    // The loopback rows of commandsFromAnOwnPageOnly() depend on "localhost" in the last list.
    WebTest::setOwnDomains({".zembra.com"}, {".zembra.com"}, {"localhost"});
    m_server.setPage("/page", WebTest::recordingPage());
    // A second path lets loadOnceAndReload() tell from the request counts which of two pages was
    // fetched.
    m_server.setPage("/home", WebTest::recordingPage("home"));
}

void TestWebPageHost::init()
{
    // The driver and CommonNotify are shared by the whole process; without these resets the
    // `pushed` counts would include earlier rows.
    kz::KernelDriver::reset();
    CommonNotify::getInstance()->clearPushed();
    m_pFeatures = std::make_unique<Uifeatures>(nullptr);
    m_pWeb = std::make_unique<ZBWebCombinationWidget>();
    m_pWeb->resize(400, 300);
    m_pWeb->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWeb.get()));
    m_pHost = new WebPageHost(m_pWeb.get());
}

void TestWebPageHost::cleanup()
{
    // Reverse order of creation: the widget goes while Uifeatures still exists.
    m_pWeb.reset();
    m_pFeatures.reset();
}

// The spy is set up before loadUrl() so that an early signal is not missed. Returns false after 20
// seconds without loadFinished as well as when the first one reports failure.
bool TestWebPageHost::load(const QString &url)
{
    QSignalSpy finished(m_pWeb.get(), &ZBWebCombinationWidget::loadFinished);
    m_pHost->loadUrl(url);
    return finished.wait(20000) && finished.first().first().toBool();
}

// Counts over the whole log, so the number grows from test to test and only a difference means
// anything. A log that cannot be opened, such as one not yet written, counts as 0.
int TestWebPageHost::refusals() const
{
    QFile file(m_dir.filePath("log.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(file.readAll()).count(QStringLiteral(" refused"));
}

void TestWebPageHost::groupCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("param");
    QTest::addColumn<bool>("served");
    QTest::addColumn<QStringList>("sent"); // before the event loop turns
    QTest::addColumn<QStringList>("posted"); // after it
    QTest::addColumn<int>("pushed");

    const QString open = QStringLiteral("CustomEvent(5, 4, 42, false, \"\")");
    QTest::addRow("openGroupSpace")
        << "openGroupSpace"
        << R"({"groupId": 42})" << true << QStringList {open} << QStringList {open} << 1;
    // Two variations in one row: the command name in capitals and the id as a JSON string must
    // give the same event as the number 42.
    QTest::addRow("any case") << "OPENGROUPSPACE"
                              << R"({"groupId": "42"})" << true << QStringList {open}
                              << QStringList {open} << 1;
    // Only posted: nothing is seen before the event loop turns, and no notification is pushed.
    QTest::addRow("addGroupProgram")
        << "addGroupProgram"
        << R"({"groupId": 42})" << true << QStringList() << QStringList {open} << 0;
    QTest::addRow("no groupId") << "openGroupSpace"
                                << R"({"group": 42})" << false << QStringList() << QStringList()
                                << 0;
    QTest::addRow("not JSON") << "addGroupProgram"
                              << "groupId=42" << false << QStringList() << QStringList() << 0;
    QTest::addRow("a JSON array") << "openGroupSpace"
                                  << R"([{"groupId": 42}])" << false << QStringList()
                                  << QStringList() << 0;
    // Refused here, yet the same name comes out of the host's command signal in
    // commandsFromAnOwnPageOnly().
    QTest::addRow("another command")
        << "leaveGroupSpace"
        << R"({"groupId": 42})" << false << QStringList() << QStringList() << 0;
}

void TestWebPageHost::groupCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, param);
    QFETCH(bool, served);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, posted);
    QFETCH(int, pushed);

    // Has to exist before the call, or the event sent during it would go unrecorded.
    CustomEventCatcher catcher;
    QCOMPARE(WebPageHost::serveGroupCommand(command, param), served);
    // The chat opens first, at once; the application hears of the space
    // after it.
    QCOMPARE(catcher.seen(), sent);
    const QVector<NotifyParam> notifies = CommonNotify::getInstance()->pushedNotifies();
    QCOMPARE(notifies.size(), pushed);
    if (pushed) {
        QCOMPARE(notifies.first().type, int(NotifyParam::NotifyGroupSpaceOpened));
        QCOMPARE(notifies.first().param1, QVariant(42));
        QCOMPARE(notifies.first().param2, QVariant(2u));
    }
    // Has to stay after the seen() check, which is about the time before the event loop turns.
    QCOMPARE(catcher.delivered(), posted);
}

// The bar must become a child of the strip and the first item of its layout, without margins. The
// style sheet selects by the object name set here, so the background stays off widgets with other
// names. A null strip gives null.
void TestWebPageHost::topBarInItsStrip()
{
    QWidget form;
    auto *pStrip = new QWidget(&form);
    pStrip->setObjectName(QStringLiteral("widgetTop"));
    FormContentTop *pTop = WebPageHost::installTopBar(pStrip);
    QVERIFY(pTop);
    QCOMPARE(pTop->parentWidget(), pStrip);
    QCOMPARE(pStrip->layout()->indexOf(pTop), 0);
    QCOMPARE(pStrip->layout()->contentsMargins(), QMargins());
    QCOMPARE(
        pStrip->styleSheet(), QStringLiteral("QWidget#widgetTop{ background-color:  #F2F6FC;}"));
    QVERIFY(!WebPageHost::installTopBar(nullptr));
}

void TestWebPageHost::commandsFromAnOwnPageOnly_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("own");

    QTest::addRow("own loopback page") << "localhost" << true;
    // Ending in an own host name is not enough: "localhost" does not cover its subdomains.
    QTest::addRow("foreign page") << "foreign.localhost" << false;
    QTest::addRow("loopback address not named") << "127.0.0.1" << false;
}

void TestWebPageHost::commandsFromAnOwnPageOnly()
{
    QFETCH(QString, host);
    QFETCH(bool, own);

    QSignalSpy commands(m_pHost, &WebPageHost::command);
    QVERIFY(load(m_server.url("/page", host)));
    // Taken after the load, so that only refusals caused by the call below are counted.
    const int nBefore = refusals();
    const QString param = QStringLiteral(R"({"groupId":7})");
    if (own) {
        QVERIFY(WebTest::invokeAndSync(page(), "leaveGroupSpace", param, "f1"));
        QCOMPARE(commands.size(), 1);
        // The parameter arrives as the unparsed JSON text, followed by the callback id.
        QCOMPARE(commands.first(), (QVariantList {"leaveGroupSpace", param, QStringLiteral("f1")}));
        // What the shared dispatcher serves never reaches the form.
        QVERIFY(WebTest::invokeAndSync(page(), "getVersion", QString(), "f2"));
        QCOMPARE(commands.size(), 1);
        QCOMPARE(refusals(), nBefore);
        return;
    }
    // A foreign page gets no answer to wait for: the gate's refusal is the
    // sign that the call was judged.
    WebTest::evalJs(page(), "invokeQT('leaveGroupSpace', '{\\\"groupId\\\":7}', 'f1'); 1");
    QTRY_COMPARE_WITH_TIMEOUT(refusals(), nBefore + 1, 10000);
    // Meaningful only after the refusal was logged; earlier, zero could just mean that the call
    // had not arrived.
    QCOMPARE(commands.size(), 0);
    QCOMPARE(WebTest::evalJs(page(), "replies.length").toInt(), 0);
}

void TestWebPageHost::notificationsForThisWidgetOnly()
{
    QVERIFY(load(m_server.url("/page", "localhost")));
    // A page call whose answer comes back later, as notification 7.
    const QString window = QStringLiteral("{\"url\":\"https://x.zembra.com\"}");
    QVERIFY(WebTest::invokeAndSync(page(), "openWindow", window, "cb7"));
    // Drops what the setup call recorded, so the comparisons below see only the effect of the
    // notifications.
    WebTest::evalJs(page(), "replies = []; events = []; 1");
    const uint uOwn = m_pWeb->getInstanceId();
    QCOMPARE(m_pHost->instanceId(), uOwn);

    const auto notify = [this](int type, uint id, const QString &text, const QVariant &value) {
        uifeatures::WebNotifyData data;
        data.uInstanceId = id;
        data.strText = text;
        data.value = value;
        m_pFeatures->sendWebNotify(uifeatures::NotifyDataType(type), data);
    };
    // Another widget's, and values that are no web notification: ignored.
    notify(6, uOwn + 1, QStringLiteral("theirs"), QVariant());
    notify(7, uOwn + 1, QStringLiteral("cb7"), QStringLiteral("theirs"));
    // The number is this widget's id, but as a bare int instead of a WebNotifyData. It is emitted
    // directly because sendWebNotify() is given the struct.
    emit m_pFeatures->notifyData(uifeatures::NotifyDataChildWindow, QVariant(int(uOwn)));
    notify(5, uOwn, QStringLiteral("other type"), QVariant());
    // Ours.
    notify(6, uOwn, kHostile, QVariant());
    notify(7, uOwn, QStringLiteral("cb7"), kHostile);
    // The answers arrive in order; one more call flushes them.
    QVERIFY(WebTest::invokeAndSync(page(), "getVersion", QString(), "sync"));
    // Comparing the entire list also proves that the ignored notifications left no event.
    QCOMPARE(pairs(WebTest::evalJs(page(), "events")),
        QStringList {QStringLiteral("ChildWindowNofity|") + kHostile});
    QStringList replies = pairs(WebTest::evalJs(page(), "replies"));
    // The lookahead drops replies starting with "sync|", the flushing call's own, and keeps the
    // rest, such as "cb7|...|0".
    replies = replies.filter(QRegularExpression("^(?!sync\\|)"));
    QCOMPARE(replies, QStringList {QStringLiteral("cb7|") + kHostile + QStringLiteral("|0")});

    // Reloading on notification 4 is the form's choice.
    m_server.clearRequests();
    // Sent with id 0, and the same call further down does reload: type 4 is not tied to this
    // widget's id.
    notify(4, 0, QString(), QVariant());
    // No signal marks a reload that does not happen, so a fixed time has to pass before counting.
    QTest::qWait(200);
    QCOMPARE(m_server.requestsFor("/page").size(), 0);
    m_pHost->setReloadOnNotify(true);
    QSignalSpy finished(m_pWeb.get(), &ZBWebCombinationWidget::loadFinished);
    notify(4, 0, QString(), QVariant());
    QVERIFY(finished.wait(20000));
    QCOMPARE(m_server.requestsFor("/page").size(), 1);
}

void TestWebPageHost::loadOnceAndReload()
{
    m_server.clearRequests();
    QSignalSpy back(m_pHost, &WebPageHost::canGoBackChanged);
    QSignalSpy finished(m_pWeb.get(), &ZBWebCombinationWidget::loadFinished);
    QVERIFY(!m_pHost->isLoaded());
    // Nothing loaded yet: reloadOrLoad loads.
    m_pHost->reloadOrLoad(m_server.url("/home", "localhost"));
    QVERIFY(finished.wait(20000));
    QVERIFY(m_pHost->isLoaded());
    // Refused because a page is loaded, even though the URL is a different one; the request counts
    // confirm that nothing was fetched.
    QVERIFY(!m_pHost->loadOnce(m_server.url("/page", "localhost")));
    QCOMPARE(m_server.requestsFor("/home").size(), 1);
    QCOMPARE(m_server.requestsFor("/page").size(), 0);
    QVERIFY(!back.isEmpty());
    QCOMPARE(back.last().first().toBool(), false);

    // Loaded: it reloads what is there.
    finished.clear();
    // The URL is ignored this time: /home goes from 1 request to 2 while /page stays at 0.
    m_pHost->reloadOrLoad(m_server.url("/page", "localhost"));
    QVERIFY(finished.wait(20000));
    QCOMPARE(m_server.requestsFor("/home").size(), 2);
    QCOMPARE(m_server.requestsFor("/page").size(), 0);

    // Another page: back becomes usable, and goes back.
    QVERIFY(load(m_server.url("/page", "localhost")));
    QTRY_VERIFY(m_pHost->canGoBack());
    QTRY_COMPARE(back.last().first().toBool(), true);
    finished.clear();
    m_pHost->goBack();
    // Back on the first entry nothing is left to go back to, which also shows that the reload
    // added no history entry.
    QTRY_VERIFY(!m_pHost->canGoBack());

    // A fresh host loads once.
    ZBWebCombinationWidget other;
    auto *pHost = new WebPageHost(&other);
    QVERIFY(pHost->loadOnce(m_server.url("/home", "localhost")));
    // Already false before the event loop has turned: starting a load is enough, it need not have
    // finished.
    QVERIFY(!pHost->loadOnce(m_server.url("/home", "localhost")));
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
ZEMBRA_WEB_TEST_MAIN(TestWebPageHost)
#include "tst_webpagehost.moc"
