// The discovery page: its home loaded at the first selection only, the search
// address built from texts as typed, a given address loaded only when it is
// one of the client's own pages, the top bar in step with the page, and the
// features library's notifications for this page's widget only.

#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <functional>
#include <memory>

#include "common/utilurl.h"
#include "features/convenienttoast.h"
#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "shell/formfoundpage.h"
#include "support/testhttpserver.h"
#include "support/webtestmain.h"
#include "support/webtestutil.h"
#include "toolkit/platformpushbutton.h"
#include "webview/formcontenttop.h"
#include "webview/webpagehost.h"
#include "webview/webviewpc.h"
#include "webview/zbwebcombinationwidget.h"

// QSignalSpy keeps signal arguments as QVariant; stateArgs() needs this declaration to take the
// tab back out.
Q_DECLARE_METATYPE(FormMainTabType)

namespace {

// A discovery centre as the client shows it, for a look at the page.
const QByteArray kDemoPage = R"page(<!doctype html><html><head><meta charset="utf-8"><style>
body { margin: 0; font-family: "WenQuanYi Micro Hei", sans-serif; background: #f5f7fb; }
header { background: #3b6cf6; color: #fff; padding: 18px 24px; }
header h1 { margin: 0; font-size: 22px; }
header p { margin: 6px 0 0; opacity: .85; font-size: 13px; }
.grid { display: grid; grid-template-columns: repeat(3, 1fr); gap: 16px; padding: 20px 24px; }
.card { background: #fff; border-radius: 8px; box-shadow: 0 1px 4px rgba(0,0,0,.12); overflow: hidden; }
.card .art { height: 96px; }
.card h2 { font-size: 15px; margin: 10px 12px 4px; color: #222; }
.card p { font-size: 12px; margin: 0 12px 12px; color: #777; }
</style></head><body>
<header><h1>发现 · Discover</h1><p>精选课程与直播 · Courses and live classes picked for you</p></header>
<div class="grid">
<div class="card"><div class="art" style="background:linear-gradient(135deg,#ff9a8b,#ff6a88)"></div>
<h2>高等数学 Calculus</h2><p>Prof. Li · 32 lessons · 1.2k learners</p></div>
<div class="card"><div class="art" style="background:linear-gradient(135deg,#8ec5fc,#e0c3fc)"></div>
<h2>大学物理 Physics</h2><p>Live every Tuesday 19:30</p></div>
<div class="card"><div class="art" style="background:linear-gradient(135deg,#96e6a1,#d4fc79)"></div>
<h2>英语口语 Spoken English</h2><p>Small groups · 45 minutes</p></div>
<div class="card"><div class="art" style="background:linear-gradient(135deg,#f6d365,#fda085)"></div>
<h2>编程入门 C++ for beginners</h2><p>Project based · certificate</p></div>
<div class="card"><div class="art" style="background:linear-gradient(135deg,#a1c4fd,#c2e9fb)"></div>
<h2>素描基础 Drawing</h2><p>Weekend workshop</p></div>
<div class="card"><div class="art" style="background:linear-gradient(135deg,#d4fc79,#96e6a1)"></div>
<h2>化学实验 Chemistry lab</h2><p>Recorded · 12 lessons</p></div>
</div></body></html>)page";

// The query of a request as a server reads it: pairs split at "&" and "=",
// "+" a space as in a form, then the escapes decoded. "key=value" each.
QStringList serverReads(const QByteArray &path)
{
    const int question = path.indexOf('?');
    QStringList pairs;
    if (question < 0)
        return pairs;
    // Split before anything is decoded, so an escaped "&" stays inside its value: "keyword=a%26b"
    // is one pair and reads "keyword=a&b".
    for (const QByteArray &pair : path.mid(question + 1).split('&')) {
        const int equals = pair.indexOf('=');
        // The plus signs have to go first. Decoded the other way round, "C%2B%2B" would become
        // "C++" and then "C" with two spaces.
        auto decode = [](QByteArray text) {
            return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
        };
        // Only the first "=" separates name and value; later ones belong to the value.
        pairs << decode(pair.left(equals)) + QLatin1Char('=')
                + (equals < 0 ? QString() : decode(pair.mid(equals + 1)));
    }
    return pairs;
}

// toolBarState as "tab back refresh home", 1 for a usable button.
QStringList stateArgs(const QSignalSpy &spy)
{
    // "3 0 1 1" is the discovery tab with back unusable and refresh and home usable.
    QStringList states;
    for (const QList<QVariant> &args : spy)
        states << QStringLiteral("%1 %2 %3 %4")
                      .arg(int(args.at(0).value<FormMainTabType>()))
                      .arg(int(args.at(1).toBool()))
                      .arg(int(args.at(2).toBool()))
                      .arg(int(args.at(3).toBool()));
    return states;
}

} // namespace

// Runs the page with a real web engine against a local server. The server lives through all tests,
// while the features object and the page are made anew for each one.
class tst_FormFoundpage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers the type by name at run time, so that the spies can record the tab argument of
        // toolBarState.
        qRegisterMetaType<FormMainTabType>("FormMainTabType");
        QVERIFY(m_server.listen());
        // The recording pages keep a list named events in their script, which the notification
        // test reads back.
        m_server.setPage("/discover", WebTest::recordingPage("discover"));
        m_server.setPage("/discover/second", WebTest::recordingPage("second"));
        m_server.setPage("/discover/search", "<p>results</p>");
    }

    void init()
    {
        kz::KernelDriver::reset();
        Settings::instance()->resetToDefaults();
        // Built for each test because the server's address is known only at run time. It makes the
        // local server the centre's home and lets the page accept "localhost" as a host of its
        // own.
        const QByteArray settings
            = QStringLiteral(R"({"loopbackHosts": ["localhost"], "urls": {"centerHome": "%1"}})")
                  .arg(home())
                  .toUtf8();
        QVERIFY(Settings::instance()->loadJson(settings));
        Util::URL::clearRecord();
        // Tests count requests exactly, so those of an earlier test must not remain.
        m_server.clearRequests();
        // Before the page: its host hears the instance there is when it is made.
        m_pFeatures = std::make_unique<Uifeatures>(nullptr);
        m_pPage = std::make_unique<FormFoundpage>();
        m_pPage->resize(600, 400);
        m_pPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pPage.get()));
    }

    void cleanup()
    {
        // The reverse of init(): the page's host listens to the features object, so that object
        // has to outlive the page.
        m_pPage.reset();
        m_pFeatures.reset();
    }

    void theSharedPattern()
    {
        FormFoundpage *pPage = m_pPage.get();
        QWidget *pTop = pPage->findChild<QWidget *>(QStringLiteral("widgetTop"));
        QVERIFY(pTop);
        QCOMPARE(pTop->height(), 40);
        QCOMPARE(pPage->topBar()->parentWidget(), pTop);
        QCOMPARE(pPage->webView()->objectName(), QStringLiteral("widgetWebView"));
        QCOMPARE(pPage->pageHost()->web(), pPage->webView());
        // Toasts of area 2 show over this page.
        QCOMPARE(ConvenientToast::areaWidget(2, 0), pPage);
        // Building and showing the page must not load anything yet;
        // homeLoadsOnceAtTheFirstSelection() relies on it.
        QVERIFY(!pPage->isLoaded());
    }

    void homeLoadsOnceAtTheFirstSelection()
    {
        QSignalSpy states(m_pPage.get(), &FormFoundpage::toolBarState);
        // Other pages' selections leave it alone.
        m_pPage->tabSelectChanged(FormMainTabConversation, true);
        QVERIFY(!m_pPage->isLoaded());
        QVERIFY(states.isEmpty());

        QVERIFY(load([this] { m_pPage->tabSelectChanged(FormMainTabFoundpage, true); }));
        // Only the first report is compared, since the load itself may send more.
        QCOMPARE(stateArgs(states).first(), QStringLiteral("3 0 1 1"));
        // Each selection tells the top bar, refresh and home always usable.
        for (FormMainTabType tab : {FormMainTabFoundpage, FormMainTabConversation,
                 FormMainTabSelfcenter, FormMainTabFoundpage}) {
            // Each step looks at its own reports only. A selection of another tab must leave the
            // list empty.
            states.clear();
            m_pPage->tabSelectChanged(tab, false);
            QCOMPARE(stateArgs(states),
                tab == FormMainTabFoundpage ? QStringList {"3 0 1 1"} : QStringList());
        }
        // The discovery tab was selected three times in all, once before the loop and twice in it,
        // for a single request.
        QCOMPARE(m_server.requestsFor("/discover").size(), 1);
    }

    void searchAddress_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("pathPart");
        QTest::addColumn<QString>("extraQuery");
        QTest::addColumn<QString>("address"); // after the centre's home

        QTest::addRow("plain") << "abc"
                               << ""
                               << ""
                               << "/search?keyword=abc";
        // With a category the path ends in a slash before the query, "/search/course/?"; without
        // one it is "/search?".
        QTest::addRow("a category and extras") << "abc"
                                               << "course"
                                               << "x=1"
                                               << "/search/course/?keyword=abc&x=1";
        // A space becomes "%20" and not "+", so it reads the same whether or not the reader
        // follows the form rules.
        QTest::addRow("spaces") << "a b c"
                                << ""
                                << ""
                                << "/search?keyword=a%20b%20c";
        // A bare "+" would be read as a space, so "C++" has to be sent as "C%2B%2B".
        QTest::addRow("C++") << "C++"
                             << ""
                             << ""
                             << "/search?keyword=C%2B%2B";
        QTest::addRow("a&b") << "a&b"
                             << ""
                             << ""
                             << "/search?keyword=a%26b";
        QTest::addRow("non-Latin") << "数学"
                                   << ""
                                   << ""
                                   << "/search?keyword=%E6%95%B0%E5%AD%A6";
        // The keyword is text, not an escaped form: its "%" becomes "%25", so "100%25" turns into
        // "100%2525" and decodes once to what was typed.
        QTest::addRow("a percent sign") << "100%25"
                                        << ""
                                        << ""
                                        << "/search?keyword=100%2525";
        QTest::addRow("a fragment mark") << "a#b"
                                         << ""
                                         << ""
                                         << "/search?keyword=a%23b";
        // An empty keyword still leaves its name in the query.
        QTest::addRow("empty") << ""
                               << ""
                               << ""
                               << "/search?keyword=";
        // "&" and "=" are escaped to "%26" and "%3D", so the typed text cannot start a second
        // pair.
        QTest::addRow("a second keyword in the keyword") << "abc&keyword=evil"
                                                         << ""
                                                         << ""
                                                         << "/search?keyword=abc%26keyword%3Devil";
        // The extras may not name the keyword again: that pair is dropped and x=1 stays.
        QTest::addRow("a second keyword in the extras") << "abc"
                                                        << ""
                                                        << "keyword=evil&x=1"
                                                        << "/search?keyword=abc&x=1";
        QTest::addRow("a second keyword in capitals") << "abc"
                                                      << ""
                                                      << "KEYWORD=evil"
                                                      << "/search?keyword=abc";
        // "%77" is "w", so names have to be decoded before they are compared with "keyword".
        QTest::addRow("a second keyword escaped") << "abc"
                                                  << ""
                                                  << "key%77ord=evil"
                                                  << "/search?keyword=abc";
        // Each piece has its own case: "a%26b" is not escaped twice, "flag" stays without "=", the
        // empty piece between "&&" goes, "C++" has its plus signs escaped, and "=x" goes because
        // it has no name.
        QTest::addRow("extras read as a query") << "abc"
                                                << ""
                                                << "q=a%26b&flag&&n=C++&=x"
                                                << "/search?keyword=abc&q=a%26b&flag&n=C%2B%2B";
        QTest::addRow("a category with a slash") << "abc"
                                                 << "a/b"
                                                 << ""
                                                 << "/search/a%2Fb/?keyword=abc";
        // The slash is escaped, so the category stays one path segment and ".." is only part of
        // its name.
        QTest::addRow("a category climbing") << "abc"
                                             << "../admin"
                                             << ""
                                             << "/search/..%2Fadmin/?keyword=abc";
        // ".." holds nothing to escape, and as a whole segment it would lead up one level, so the
        // address is built as if no category was given. The same goes for ".".
        QTest::addRow("a category that is ..") << "abc"
                                               << ".."
                                               << ""
                                               << "/search?keyword=abc";
        QTest::addRow("a category that is .") << "abc"
                                              << "."
                                              << ""
                                              << "/search?keyword=abc";
        // Left bare, "?" would begin the query and "#" the fragment, and the keyword would no
        // longer be where the server looks for it.
        QTest::addRow("a category with a query") << "abc"
                                                 << "a?b#c"
                                                 << ""
                                                 << "/search/a%3Fb%23c/?keyword=abc";
        QTest::addRow("a non-Latin category") << "abc"
                                              << "课程"
                                              << ""
                                              << "/search/%E8%AF%BE%E7%A8%8B/?keyword=abc";
    }

    void searchAddress()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, pathPart);
        QFETCH(QString, extraQuery);
        QFETCH(QString, address);
        const QUrl built = FormFoundpage::searchAddress(keyword, pathPart, extraQuery);
        // Compared in the escaped form that goes over the wire; the default text form of QUrl
        // decodes some escapes and would hide differences.
        QCOMPARE(built.toString(QUrl::FullyEncoded), home() + address);
        // Read as a server reads it, there is one keyword, the one typed.
        const QStringList pairs = serverReads(built.toString(QUrl::FullyEncoded).toUtf8());
        // The filter ignores case, so a "KEYWORD" let through from the extras would show up as a
        // second entry.
        QCOMPARE(pairs.filter(
                     QRegularExpression("^keyword=", QRegularExpression::CaseInsensitiveOption)),
            QStringList {"keyword=" + keyword});
        // The page loads it as built.
        m_pPage->search(keyword, pathPart, extraQuery, QString());
        QVERIFY(m_pPage->isLoaded());
        // Needs no finished load: requestedUrl() tells what was asked for, so these rows do not
        // depend on an answer.
        QCOMPARE(requested(), built);
    }

    // searchAddress() checks the address as built; this one lets the engine send it and looks at
    // what arrives, in case the engine escapes something differently.
    void searchReachesTheServerAsTyped_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("extraQuery");
        QTest::addColumn<QStringList>("reads");
        QTest::addRow("C++") << "C++"
                             << "" << QStringList {"keyword=C++"};
        QTest::addRow("a&b") << "a&b"
                             << "" << QStringList {"keyword=a&b"};
        QTest::addRow("spaces") << "a b"
                                << "" << QStringList {"keyword=a b"};
        QTest::addRow("non-Latin") << "数学 课"
                                   << "" << QStringList {"keyword=数学 课"};
        // The first expected entry is one pair whose value contains "&keyword=evil"; the extras'
        // own keyword is gone and sort=new is kept.
        QTest::addRow("a second keyword")
            << "abc&keyword=evil"
            << "keyword=evil&sort=new" << QStringList {"keyword=abc&keyword=evil", "sort=new"};
    }

    void searchReachesTheServerAsTyped()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, extraQuery);
        QFETCH(QStringList, reads);
        QVERIFY(load([&] { m_pPage->search(keyword, QString(), extraQuery, QString()); }));
        const QList<TestHttpServer::Request> requests = m_server.requestsFor("/discover/search");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(serverReads(requests.first().path), reads);
    }

    void givenAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("inside");
        QTest::addRow("an own page") << "https://www.zembra.com/course/7" << true;
        QTest::addRow("an own page of the second list") << "https://m.zembraedu.com/" << true;
        // A marker, replaced in the test because the server's address is not known when the rows
        // are made.
        QTest::addRow("the loopback test host") << "LOOPBACK" << true;
        // Spaces around the address are trimmed before it is judged and loaded.
        QTest::addRow("with spaces around") << "  https://www.zembra.com/x  " << true;
        QTest::addRow("plain http on an own domain") << "http://www.zembra.com/" << false;
        QTest::addRow("a foreign page") << "https://example.org/" << false;
        // The host ends in example.org; an own name at its start does not make it an own host.
        QTest::addRow("an own name inside a foreign one")
            << "https://www.zembra.com.example.org/" << false;
        // What stands before "@" is the user part, so the host here is example.org.
        QTest::addRow("an own name as the user part")
            << "https://www.zembra.com@example.org/" << false;
        // Even with an own host behind it, a user part keeps the address out of the page.
        QTest::addRow("a user part on an own host") << "https://me@www.zembra.com/" << false;
        // Browsers read a backslash in a web address as a slash, which makes example.org the host,
        // while a stricter reader may take the name after "@".
        QTest::addRow("a backslash") << "https://example.org\\@www.zembra.com/" << false;
        QTest::addRow("the app scheme") << "deredazi://x/webview?url=https://example.org" << false;
        QTest::addRow("script") << "javascript:alert(1)" << false;
        QTest::addRow("a local file") << "file:///etc/passwd" << false;
        QTest::addRow("no scheme") << "www.zembra.com/x" << false;
    }

    void givenAddress()
    {
        QFETCH(QString, url);
        QFETCH(bool, inside);
        if (url == QLatin1String("LOOPBACK"))
            url = m_server.url(QStringLiteral("/discover/second"), QStringLiteral("localhost"));
        // The other texts do not count once there is an address.
        m_pPage->search(QStringLiteral("abc"), QStringLiteral("course"), QString(), url);
        QCOMPARE(m_pPage->isLoaded(), inside);
        if (inside) {
            QCOMPARE(requested(), QUrl(url.trimmed()));
            QVERIFY(Util::URL::openedUrls().isEmpty());
        } else {
            // Refused ones included: only web addresses are really opened.
            QCOMPARE(Util::URL::openedUrls(), QStringList {url.trimmed()});
            // The inner view is created only for a load, so its absence shows that the page did
            // not even begin one.
            QVERIFY(!m_pPage->webView()->findChild<WebviewPC *>());
        }
    }

    void theTopBarDrivesThePage()
    {
        FormContentTop *pTop = m_pPage->topBar();
        QVERIFY(load([this] { m_pPage->loadHome(); }));
        QVERIFY(!pTop->backButton()->isEnabled());
        QVERIFY(pTop->refreshButton()->isEnabled());
        QVERIFY(pTop->homeButton()->isEnabled());
        // Back follows the page's history.
        const QString second
            = m_server.url(QStringLiteral("/discover/second"), QStringLiteral("localhost"));
        // A second page gives the history something to go back to; before it the back button was
        // disabled.
        QVERIFY(load([&] { m_pPage->loadUrl(second); }));
        // Polled, because the button may be updated only after the finished signal that load()
        // waits for.
        QTRY_VERIFY(pTop->backButton()->isEnabled());
        QVERIFY(load([&] { pTop->backButton()->click(); }));
        QTRY_COMPARE(requested().path(), QStringLiteral("/discover"));
        // Back on the first page there is no earlier entry, so the button has to be disabled
        // again.
        QTRY_VERIFY(!pTop->backButton()->isEnabled());

        // The home page has been requested before, so the log is emptied to let the refresh count
        // as exactly one.
        m_server.clearRequests();
        QVERIFY(load([&] { pTop->refreshButton()->click(); }));
        QCOMPARE(m_server.requestsFor("/discover").size(), 1);
        // Leaves home first; otherwise the home button would have nothing visible to change.
        QVERIFY(load([&] { m_pPage->loadUrl(second); }));
        QVERIFY(load([&] { pTop->homeButton()->click(); }));
        QCOMPARE(requested(), QUrl(home()));
    }

    void loadStateTellsTheTopBar()
    {
        QSignalSpy states(m_pPage.get(), &FormFoundpage::toolBarState);
        m_pPage->loadState(false, true, false);
        m_pPage->loadFinished(true);
        // The second flag of loadState() arrives as the back state, while the other two, both
        // false, do not disable refresh or home. After loadFinished() back is 0 again, since
        // nothing was loaded and there is no history.
        QCOMPARE(stateArgs(states), (QStringList {"3 1 1 1", "3 0 1 1"}));
        QVERIFY(m_pPage->topBar()->refreshButton()->isEnabled());
    }

    void notificationsForThisPagesWidgetOnly()
    {
        // Without a load there is no inner view, and the next line would use a null pointer.
        QVERIFY(load([this] { m_pPage->loadHome(); }));
        QWebEnginePage *pView = m_pPage->webView()->findChild<WebviewPC *>()->page();
        const uint uOwn = m_pPage->webView()->getInstanceId();
        uifeatures::WebNotifyData data;
        // The apostrophe has to reach the page's script unchanged and must not end a string there.
        data.strText = QStringLiteral("a'b");
        // The notice for another widget goes first. Were it let through, the list would hold two
        // entries instead of one.
        data.uInstanceId = uOwn + 1;
        m_pFeatures->sendWebNotify(uifeatures::NotifyDataChildWindow, data);
        data.uInstanceId = uOwn;
        m_pFeatures->sendWebNotify(uifeatures::NotifyDataChildWindow, data);
        QVERIFY(WebTest::invokeAndSync(pView, "getVersion", QString(), "sync"));
        QCOMPARE(WebTest::evalJs(pView, "JSON.stringify(events)").toString(),
            QStringLiteral("[[\"ChildWindowNofity\",\"a'b\"]]"));
    }

    void looksLikeTheDiscoveryCentre()
    {
        // Set before the first selection, which is the only one that loads home. The server is
        // shared and init() does not restore its pages, so a test added after this one would get
        // the demo page too.
        m_server.setPage("/discover", kDemoPage);
        m_pPage->resize(900, 560);
        QVERIFY(load([this] { m_pPage->tabSelectChanged(FormMainTabFoundpage, true); }));
        // The engine paints a little after the load.
        const QPoint inPage = m_pPage->webView()->mapTo(m_pPage.get(), QPoint(20, 20));
        // The point lies in the demo page's blue header, so its colour shows that the page has
        // been painted. The grab is repeated until then, for at most ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_pPage->grab().toImage().pixelColor(inPage), QColor(0x3b, 0x6c, 0xf6), 10000);
        const QImage shot = m_pPage->grab().toImage();
        // The light strip of the top bar over the page.
        QCOMPARE(shot.pixelColor(450, 2), QColor(0xF2, 0xF6, 0xFC));
        // The picture goes to the folder named by ZEMBRA_SHOT_DIR, or to the temporary folder if
        // that is not set.
        QVERIFY(shot.save(QDir(qEnvironmentVariable("ZEMBRA_SHOT_DIR", QDir::tempPath()))
                              .filePath(QStringLiteral("foundpage.png"))));
    }

private:
    QString home() const
    {
        // The name "localhost" has to match the loopbackHosts entry that init() puts into the
        // settings.
        return m_server.url(QStringLiteral("/discover"), QStringLiteral("localhost"));
    }

    // What the page's web view was last asked to load.
    QUrl requested() const
    {
        // There is no view before the first load; an empty address is returned then, which equals
        // none of the expected ones.
        WebviewPC *pView = m_pPage->webView()->findChild<WebviewPC *>();
        return pView ? pView->page()->requestedUrl() : QUrl();
    }

    // Runs what starts a load and waits until the page has it.
    bool load(const std::function<void()> &start)
    {
        // The spy has to exist before the load is started, or the signal could be missed.
        QSignalSpy finished(m_pPage->webView(), &ZBWebCombinationWidget::loadFinished);
        start();
        // Only a signal that comes after start() has returned ends the wait, and its argument is
        // not looked at: true means that a load ended, not that it succeeded. After 20 seconds it
        // gives false.
        return finished.wait(20000);
    }

    TestHttpServer m_server;
    std::unique_ptr<Uifeatures> m_pFeatures;
    std::unique_ptr<FormFoundpage> m_pPage;
};

ZEMBRA_WEB_TEST_MAIN(tst_FormFoundpage)
#include "tst_formfoundpage.moc"
