/*
 * Tests ZBWebCombinationWidget as its user sees it: a loading page, a failure page and a web view
 * that take turns in front. The usual path is loadUrl, which creates the view when there is none,
 * then a wait for loadFinished, then a check of which of the three is showing. Each test gets a
 * new, visible widget from init, while the server, the instance counter and the kernel's cookies
 * carry over from test to test.
 */
#include "webview/zbwebcombinationwidget.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "kernel/kerneldriver.h"
#include "support/customeventcatcher.h"
#include "support/testhttpserver.h"
#include "support/webtestmain.h"
#include "support/webtestutil.h"
#include "webview/webviewpc.h"

// The child widgets are looked up by object name or type, so renaming one in the widget breaks
// these tests.
class tst_ZBWebCombinationWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void instanceIdsRestartAtTheLimit();
    void loadingLoadedFailedAndRetry();
    void timeoutFailsAndALateSuccessStillShows();
    void schemeNavigationExcusesOnlyItsOwnLoadEnd();
    void recoversFromRendererCrashesThreeTimes();
    void alertShowsAPlainNonModalBox();
    void kernelCookiesOnlyWhenAsked_data();
    void kernelCookiesOnlyWhenAsked();
    void jumpUrlGoesToTheApplication();
    void viewGoesWithTheWidget();

private:
    // Null before the first loadUrl and again after recovery has been given up. The view is
    // replaced after a crash, so the result should not be kept across one except in a QPointer.
    WebviewPC *view() const { return m_pWidget->findChild<WebviewPC *>(); }
    QWidget *page(const char *name) const { return m_pWidget->findChild<QWidget *>(name); }
    // The child the user sees at the widget's centre belongs to the web view.
    bool viewInFront() const;
    void saveShot(const QString &name);

    // Shared by the tests; its request log is cleared by those that count requests to the common
    // page.
    TestHttpServer m_server;
    // Created by init and released by cleanup; one test empties it early from inside a signal,
    // which leaves cleanup nothing to delete.
    std::unique_ptr<ZBWebCombinationWidget> m_pWidget;
};

void tst_ZBWebCombinationWidget::initTestCase()
{
    QVERIFY(m_server.listen());
    // The own.localhost domain serves the cookie test, which needs a listed host. The plain
    // localhost in the last list makes the server's pages count as the client's own, as the jump
    // test requires.
    WebTest::setOwnDomains({".own.localhost", ".zembra.com"}, {".zembra.com"}, {"localhost"});
    m_server.setPage("/plain",
        "<html><body style='background:#2F5AFF'><h1>loaded</h1>"
        "</body></html>");
    m_server.setPage("/alert", "<html><body><script>alert('<b>bold</b>');</script></body></html>");
}

void tst_ZBWebCombinationWidget::init()
{
    m_pWidget = std::make_unique<ZBWebCombinationWidget>();
    // The size is fixed because a later check samples the pixel at (20, 600), which has to lie
    // inside the widget.
    m_pWidget->resize(418, 648);
    m_pWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWidget.get()));
}

void tst_ZBWebCombinationWidget::cleanup()
{
    m_pWidget.reset();
}

// childAt returns the innermost visible child, usually a widget the engine places inside the view,
// so an ancestor check is needed besides the direct comparison. False when there is no view.
bool tst_ZBWebCombinationWidget::viewInFront() const
{
    QWidget *shown = m_pWidget->childAt(m_pWidget->rect().center());
    return shown && view() && (shown == view() || view()->isAncestorOf(shown));
}

// Does nothing unless the environment variable names a directory; "web-loaded" then becomes
// web-loaded.png in it.
void tst_ZBWebCombinationWidget::saveShot(const QString &name)
{
    const QString dir = qEnvironmentVariable("ZEMBRA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        m_pWidget->grab().save(QDir(dir).filePath(name + ".png"));
}

void tst_ZBWebCombinationWidget::instanceIdsRestartAtTheLimit()
{
    // The widget made by init holds the latest number, so the next one created must get exactly
    // one more.
    const uint next = m_pWidget->getInstanceId() + 1;
    QCOMPARE(ZBWebCombinationWidget().getInstanceId(), next);

    // The three are constructed in the order they are declared: the first takes 99999998, the next
    // wraps to 9527 and the last continues with 9528.
    ZBWebCombinationWidget::setInstanceCounter(99999998);
    const ZBWebCombinationWidget last, wrapped, after;
    QCOMPARE(last.getInstanceId(), 99999998u);
    QCOMPARE(wrapped.getInstanceId(), 9527u);
    QCOMPARE(after.getInstanceId(), 9528u);
}

void tst_ZBWebCombinationWidget::loadingLoadedFailedAndRetry()
{
    QVERIFY(page("widgetLoading")->isVisible());
    QVERIFY(!page("widgetFailed")->isVisible());
    // A new widget already shows its loading page, although no view exists before the first
    // loadUrl.
    QVERIFY(!view());

    QSignalSpy finished(m_pWidget.get(), &ZBWebCombinationWidget::loadFinished);
    m_pWidget->loadUrl(m_server.url("/plain", "localhost"), true);
    QVERIFY(page("widgetLoading")->isVisible());
    // The view exists by now but stays behind the loading page until the load has ended.
    QVERIFY(!viewInFront());
    saveShot("web-loading");
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.takeFirst().first().toBool(), true);
    QVERIFY(!page("widgetLoading")->isVisible());
    QVERIFY(!page("widgetFailed")->isVisible());
    QVERIFY(viewInFront());
    // What the user sees is the page itself (its blue background).
    QTRY_COMPARE_WITH_TIMEOUT(
        m_pWidget->grab().toImage().pixelColor(20, 600), QColor("#2F5AFF"), 10000);
    saveShot("web-loaded");

    // A server that went away: without the spinner the old page stays in
    // front until the failure is reported.
    TestHttpServer flaky;
    QVERIFY(flaky.listen());
    flaky.setPage("/back", "<html><body>back</body></html>");
    // Listening once and closing yields a port where nothing answers, and the same port can be
    // opened again for the retry.
    const quint16 port = flaky.port();
    const QString back = flaky.url("/back");
    flaky.close();
    // Shortens the time the view holds a failure back before the widget hears of it.
    view()->setFailureGraceInterval(100);
    m_pWidget->loadUrl(back, false);
    QVERIFY(!page("widgetLoading")->isVisible());
    QVERIFY(viewInFront());
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.takeFirst().first().toBool(), false);
    QVERIFY(page("widgetFailed")->isVisible());
    QVERIFY(page("loadFailedPic")->isVisible());
    QVERIFY(!viewInFront());
    saveShot("web-failed");

    // The retry link loads the address that failed once the server is back.
    QVERIFY(flaky.listen(port));
    auto *retry = m_pWidget->findChild<QLabel *>("refreshPage");
    // The link is text inside a label, so the click has to land on the text, here at the label's
    // centre.
    QTest::mouseClick(retry, Qt::LeftButton, {}, retry->rect().center());
    QVERIFY(page("widgetLoading")->isVisible());
    QVERIFY(!page("widgetFailed")->isVisible());
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.takeFirst().first().toBool(), true);
    QVERIFY(viewInFront());
    // The first attempt found no server, so the only request logged is the retry's.
    QCOMPARE(flaky.requestsFor("/back").size(), 1);
}

void tst_ZBWebCombinationWidget::timeoutFailsAndALateSuccessStillShows()
{
    m_server.setReply("/slow", TestHttpServer::Reply::Hang);
    // The request is never answered on its own, so only this 300 ms limit can end the load as a
    // failure.
    m_pWidget->setLoadTimeout(300);
    QSignalSpy finished(m_pWidget.get(), &ZBWebCombinationWidget::loadFinished);
    m_pWidget->loadUrl(m_server.url("/slow", "localhost"), true);
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.takeFirst().first().toBool(), false);
    QVERIFY(page("widgetFailed")->isVisible());
    QVERIFY(!page("widgetLoading")->isVisible());

    m_server.setPage("/slow", "<html><body>late</body></html>");
    m_server.setReply("/slow", TestHttpServer::Reply::Hang);
    // Lets the held request be answered. One loadUrl thus gives two reports, first the failure by
    // timeout and then the success, which takes the failure page away again.
    m_server.release("/slow");
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.takeFirst().first().toBool(), true);
    QVERIFY(!page("widgetFailed")->isVisible());
    QVERIFY(viewInFront());
}

void tst_ZBWebCombinationWidget::schemeNavigationExcusesOnlyItsOwnLoadEnd()
{
    QSignalSpy finished(m_pWidget.get(), &ZBWebCombinationWidget::loadFinished);
    m_pWidget->loadUrl(m_server.url("/plain", "localhost"), true);
    QVERIFY(finished.wait(15000));
    finished.clear();

    // The load end that follows a refused app-scheme navigation counts as a
    // success and keeps the page.
    m_pWidget->schemeUrlLoadFinished("deredazi://x/imchat?domain=1&id=5");
    // Stands in for the engine's load end. The result is read without waiting, so the widget has
    // to react within the emit itself.
    emit view()->loadFinished(false);
    QCOMPARE(finished.takeFirst().first().toBool(), true);
    QVERIFY(viewInFront());

    // A refusal with no load end of its own excuses nothing later on.
    m_pWidget->schemeUrlLoadFinished("deredazi://x/imchat?domain=1&id=5");
    view()->setFailureGraceInterval(100);
    // The earlier refusal is still unused here. If a new load did not drop it, this real failure
    // would be counted as a success.
    m_pWidget->loadUrl(QStringLiteral("http://127.0.0.1:1/"), true);
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.takeFirst().first().toBool(), false);
    QVERIFY(page("widgetFailed")->isVisible());
}

void tst_ZBWebCombinationWidget::recoversFromRendererCrashesThreeTimes()
{
    QSignalSpy finished(m_pWidget.get(), &ZBWebCombinationWidget::loadFinished);
    const QString url = m_server.url("/plain", "localhost");
    m_pWidget->loadUrl(url, true);
    QVERIFY(finished.wait(15000));
    finished.clear();
    // From here on the log shows only what recovery fetches, so one crash must appear as exactly
    // one request.
    m_server.clearRequests();

    // A real crash: a new view loads the same address again.
    QPointer<WebviewPC> crashed = view();
    // Goes straight to the view, past the widget's loadUrl, so the address the widget reloads is
    // still the plain page.
    crashed->load(QUrl("chrome://crash"));
    QTRY_VERIFY_WITH_TIMEOUT(!crashed, 15000);
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.takeFirst().first().toBool(), true);
    QCOMPARE(m_server.requestsFor("/plain").size(), 1);
    QVERIFY(viewInFront());

    // A doubled report of one crash spends one recovery, not two.
    crashed = view();
    // Recoveries so far: the real crash used the first, and this pair of calls may use only the
    // second. Were both counted, the next crash would already be the fourth and would end on the
    // failure page.
    m_pWidget->onProcessTermination();
    m_pWidget->onProcessTermination();
    QTRY_VERIFY(!crashed);
    QVERIFY(finished.wait(15000));
    finished.clear();

    crashed = view();
    // The third and last recovery; the view is replaced once more.
    m_pWidget->onProcessTermination();
    QTRY_VERIFY(!crashed);
    QVERIFY(finished.wait(15000));

    // The fourth in one life leaves the failure page and no view.
    m_pWidget->onProcessTermination();
    // The view is deleted later from the event loop, hence the polling.
    QTRY_VERIFY(!view());
    QVERIFY(page("widgetFailed")->isVisible());
    QVERIFY(!page("widgetLoading")->isVisible());

    finished.clear();
    m_pWidget->loadUrl(url, true);
    // An explicit load still works after recovery was given up: it creates a view at once, before
    // any event is handled.
    QVERIFY(view());
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.takeFirst().first().toBool(), true);
    QVERIFY(viewInFront());
}

void tst_ZBWebCombinationWidget::alertShowsAPlainNonModalBox()
{
    QSignalSpy finished(m_pWidget.get(), &ZBWebCombinationWidget::loadFinished);
    m_pWidget->loadUrl(m_server.url("/alert", "localhost"), true);
    QWidget *box = nullptr;
    // The box is made when the page's script runs, at no fixed time, so the search is repeated and
    // its result kept.
    QTRY_VERIFY((box = m_pWidget->findChild<QWidget *>("CommonMessageBox")) != nullptr);
    auto *text = box->findChild<QLabel *>("contentText");
    QVERIFY(text);
    QCOMPARE(text->text(), QString("<b>bold</b>"));
    // Text from a page must not be read as markup: the tags appear literally instead of turning
    // the word bold.
    QCOMPARE(text->textFormat(), Qt::PlainText);
    // The page goes on without waiting for the answer; the load may have ended
    // while the box was being looked for.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 15000);
    QCOMPARE(finished.first().first().toBool(), true);
    saveShot("web-alert");
}

void tst_ZBWebCombinationWidget::kernelCookiesOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("withCookies");
    QTest::addRow("with cookies") << true;
    QTest::addRow("without") << false;
}

void tst_ZBWebCombinationWidget::kernelCookiesOnlyWhenAsked()
{
    QFETCH(bool, withCookies);

    // The kernel holds the cookie in both rows, so its absence in the second is due to the option
    // alone.
    kz::KernelDriver::setCookies({{"ticket", "t-42"}});
    m_server.clearRequests();
    // A private profile starts with an empty cookie store.
    m_pWidget->setProfileOptions(withCookies, true);
    QSignalSpy finished(m_pWidget.get(), &ZBWebCombinationWidget::loadFinished);
    m_pWidget->loadUrl(m_server.url("/plain", "www.own.localhost"), true);
    QVERIFY(finished.wait(15000));
    const auto requests = m_server.requestsFor("/plain");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(
        requests.first().cookies.value("ticket"), withCookies ? QByteArray("t-42") : QByteArray());
    // The page can also read the chosen options from an object injected into it.
    QVERIFY(WebTest::evalJs(view()->page(), "JSON.stringify(window.KZClientInfo)")
                .toString()
                .contains("\"privateProfile\":true"));
}

void tst_ZBWebCombinationWidget::jumpUrlGoesToTheApplication()
{
    // Jumps are taken from the client's own pages only.
    QSignalSpy finished(m_pWidget.get(), &ZBWebCombinationWidget::loadFinished);
    m_pWidget->loadUrl(m_server.url("/plain", "localhost"), true);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 15000);
    // Must exist before the jump is made, or the event would go by unrecorded.
    CustomEventCatcher catcher;
    QSignalSpy jumps(m_pWidget.get(), &ZBWebCombinationWidget::openJumpUrl);
    WebTest::evalJs(view()->page(), "window.open('https://a.test/x'); 1");
    QTRY_COMPARE(jumps.size(), 1);
    QCOMPARE(jumps.first().first().toString(), QString("https://a.test/x"));
    // The jump is announced twice over, by the widget's signal and by one application event
    // carrying the same address.
    QCOMPARE(
        catcher.delivered(), QStringList {"CustomEvent(7, 1, 0, false, \"https://a.test/x\")"});
}

void tst_ZBWebCombinationWidget::viewGoesWithTheWidget()
{
    // Deleted by its form from inside its own load signal: the view goes
    // once that signal is done.
    connect(m_pWidget.get(), &ZBWebCombinationWidget::loadFinished, this,
        [this] { m_pWidget.reset(); });
    m_pWidget->loadUrl(m_server.url("/plain", "localhost"), true);
    // Taken before the event loop runs: once the signal has deleted the widget, view() has nothing
    // left to search, while the QPointer simply turns null.
    QPointer<WebviewPC> inSignal = view();
    QTRY_VERIFY_WITH_TIMEOUT(!inSignal, 15000);
}

ZEMBRA_WEB_TEST_MAIN(tst_ZBWebCombinationWidget)
#include "tst_zbwebcombinationwidget.moc"
