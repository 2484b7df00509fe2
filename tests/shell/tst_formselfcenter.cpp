// The own-centre page in the real web engine, on pages served on loopback: its
// kernel observers and their order, the start page loaded once, the command
// table from the client's own page (nothing from a foreign one), the
// signature with its legality check matched to the page's own requests, the
// flower and fans pushes, and the contact page in the stack with the back and
// home rules.

#include "shell/formselfcenter.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "chatframe/chatframemanager.h"
#include "contact/contactgroup.h"
#include "contact/contacttoptreeitem.h"
#include "contact/formcontact.h"
#include "features/convenienttoast.h"
#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "support/testhttpserver.h"
#include "support/webtestmain.h"
#include "support/webtestutil.h"
#include "toolkit/platformpushbutton.h"
#include "webview/formcontenttop.h"
#include "webview/webviewpc.h"
#include "webview/zbwebcombinationwidget.h"

using kz::KernelDriver;

// Lets QVariant hold the tab type, which the expected toolBarState arguments need for
// QVariant::fromValue.
Q_DECLARE_METATYPE(FormMainTabType)

namespace {

// Has to equal the "self" id in kKernel, because the legality answers made by hand below are
// matched by user as well.
constexpr unsigned kMe = 10001;

// These numbers come back in the expectations: sendFlowerNum 3 is the {"count":3} of the flower
// events, and the single group is the one row of the contact page. The group's owner 20099 serves
// as the other user in the legality test.
const char kKernel[] = R"({"self": {"id": 10001, "name": "me", "signature": "old"},
    "sendFlowerNum": 3,
    "groups": [{"id": 30001, "name": "Algebra", "role": 0, "owner": 20099}]})";

// The JSON library does the escaping, so a text with quotes, backslashes or line ends stays one
// valid object. For "hi" the result is {"signature":"hi"}.
QString signatureParam(const QString &sign)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject {{"signature", sign}}).toJson(QJsonDocument::Compact));
}

// A reply as the page got it: "id|code|sign" read from its JSON data.
QStringList readReplies(const QVariant &replies)
{
    QStringList out;
    for (const QVariant &entry : replies.toList()) {
        // An entry holds the callback id, the JSON data and the call's code, in that order. The
        // output has four fields, the data's own code and sign last, so "s|2|2|hi" is id s, call
        // code 2, data code 2 and sign hi. QVariantList::value() gives an invalid variant past the
        // end, so a short entry reads as empty text and zeros without a crash.
        const QVariantList parts = entry.toList();
        const QJsonObject data
            = QJsonDocument::fromJson(parts.value(1).toString().toUtf8()).object();
        // The sign has to be filled in last. QString::arg replaces the lowest marker still
        // present, and one of the tested signatures contains "%1" itself, which a later arg would
        // overwrite.
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(parts.value(0).toString())
                   .arg(parts.value(2).toInt())
                   .arg(data.value(QLatin1String("code")).toInt())
                   .arg(data.value(QLatin1String("sign")).toString());
    }
    return out;
}

// Drops the arguments of the recorded calls and keeps their names.
QStringList featureCalls(Uifeatures *pFeatures)
{
    QStringList out;
    for (const FeaturesCall &call : pFeatures->calls())
        out << call.name;
    return out;
}

// Leaves other requests, such as RequestSelfcenterInfo, out of the kernel's log, so the sequence
// of checks and changes can be compared as a whole list.
QStringList signatureRequests()
{
    QStringList out;
    for (const QString &request : KernelDriver::requestLog()) {
        if (request.startsWith(QLatin1String("RequestLegalityCheck"))
            || request.startsWith(QLatin1String("RequestModifySignature")))
            out << request;
    }
    return out;
}

} // namespace

// The page, the manager and the features object are made anew for each test, while the server and
// the temporary directory last for the whole run. What those two collect therefore carries over:
// init() clears the server's requests, and the log is compared with a count taken beforehand.
class TestFormSelfcenter : public QObject
{
    Q_OBJECT

public:
    // The members are built before this body runs, so m_dir already has a path here. refusals()
    // reads the same log.txt, so the two names must stay equal.
    TestFormSelfcenter() { qputenv("KZLOG_FILE", QFile::encodeName(m_dir.filePath("log.txt"))); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void observersInOrder();
    void startPageOnceAndTopBar();
    void commandTable_data();
    void commandTable();
    void signature_data();
    void signature();
    void legalityAnswersMatchTheirRequests();
    void flowerAndFansPushes();
    void contactPageBackAndHome();
    void foreignPageReachesNothing();

private:
    void makePage();
    bool loadStart();
    QWebEnginePage *page() const;
    QStringList replies() const;
    QStringList events() const;
    int refusals() const;

    // Declared first, so it is destroyed last, after the members that may still be in use while
    // the log lies in it.
    QTemporaryDir m_dir;
    TestHttpServer m_server;
    std::unique_ptr<Uifeatures> m_pFeatures;
    std::unique_ptr<ChatFrameManager> m_pManager;
    std::unique_ptr<FormSelfcenter> m_pPage;
};

void TestFormSelfcenter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.listen());
    // The path ends in 0 because the client fills the "%1" of the address set in init() with 0 for
    // the start page.
    m_server.setPage("/me/0", WebTest::recordingPage("me"));
    m_server.setPage("/next", WebTest::recordingPage("next"));
    m_server.setPage("/side", WebTest::recordingPage("side"));
    // QSignalSpy can record an argument of this type only when the type is known to the
    // meta-object system.
    qRegisterMetaType<FormMainTabType>();
}

void TestFormSelfcenter::init()
{
    KernelDriver::reset();
    // The defaults have to be restored before the address is loaded, or they would replace it.
    Settings::instance()->resetToDefaults();
    // Makes localhost one of the client's own hosts. The last test uses foreign.localhost, which
    // is served by the same server but is not on this list.
    WebTest::setOwnDomains({".zembra.com"}, {".zembra.com"}, {"localhost"});
    // One arg call replaces the marker in the JSON text and does not look at what it inserted, so
    // the "%1" within the address survives for the client to fill in.
    const QString urls = QStringLiteral(R"({"urls": {"selfCenter": "%1"}})")
                             .arg(m_server.url("/me/%1", "localhost"));
    QVERIFY(Settings::instance()->loadJson(urls.toUtf8()));
    QString strError;
    QVERIFY2(KernelDriver::loadJson(kKernel, &strError), qPrintable(strError));
    m_pFeatures = std::make_unique<Uifeatures>(nullptr);
    m_pManager = std::make_unique<ChatFrameManager>(nullptr);
    m_server.clearRequests();
}

void TestFormSelfcenter::cleanup()
{
    // The page goes first, while the manager and the features object it may call still exist. The
    // last step delivers the pending deleteLater calls for all objects, so no object waiting for
    // deletion lives on into the next test's fresh kernel.
    m_pPage.reset();
    m_pManager.reset();
    m_pFeatures.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFormSelfcenter::makePage()
{
    // The new page is built before the pointer lets go of an old one. A test that compares the
    // observer log of a removal must therefore reset the pointer itself first, as observersInOrder
    // does.
    m_pPage = std::make_unique<FormSelfcenter>();
    m_pPage->resize(900, 600);
    m_pPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pPage.get()));
}

// Succeeds when the load ends within 20 seconds and reports success. The spy exists before the
// selection, so an early signal is not missed. It works once for a page: a second selection loads
// nothing, and the wait would run out.
bool TestFormSelfcenter::loadStart()
{
    QSignalSpy finished(m_pPage->webView(), &ZBWebCombinationWidget::loadFinished);
    m_pPage->tabSelectChanged(FormMainTabSelfcenter, true);
    return finished.wait(20000) && finished.first().first().toBool();
}

QWebEnginePage *TestFormSelfcenter::page() const
{
    // The WebviewPC child does not exist until the first load, so this may be called only after
    // loadStart() or a finished loadUrl(); before that the search returns null and is
    // dereferenced.
    return m_pPage->webView()->findChild<WebviewPC *>()->page();
}

QStringList TestFormSelfcenter::replies() const
{
    return readReplies(WebTest::evalJs(page(), "replies"));
}

// Turns the page's recorded pushes into "name|data", for example "FansCountChange|1".
QStringList TestFormSelfcenter::events() const
{
    QStringList out;
    for (const QVariant &entry : WebTest::evalJs(page(), "events").toList())
        out << entry.toList().value(0).toString() + QLatin1Char('|')
                + entry.toList().value(1).toString();
    return out;
}

// Counts over the whole run, since the log is not emptied between tests; a caller has to compare
// with an earlier count. A log that cannot be opened, as before anything was written, counts as
// zero.
int TestFormSelfcenter::refusals() const
{
    QFile file(m_dir.filePath("log.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(file.readAll()).count(QStringLiteral(" refused"));
}

void TestFormSelfcenter::observersInOrder()
{
    makePage();
    QCOMPARE(ConvenientToast::areaWidget(1, 0), m_pPage.get());
    // The centre's information is asked for between the second and the third
    // registration.
    QCOMPARE(KernelDriver::callLog(),
        (QStringList {"add IMessageUserInfoObserver", "add IMessageUserFlowerObserver",
            "RequestSelfcenterInfo()", "add IMessageLegalityCheckObserver",
            "add IMessageTgroupFlowerObserver", "add IMessageWatchingOrWatchedObserver"}));

    // Removed in the same order, from the services they were added to, even
    // when the kernel no longer hands those services out.
    KernelDriver::clearObserverEvents();
    // With both services off, a page that asked the kernel for them again in its destructor would
    // get nothing and leave its observers behind. The five removals below show that it uses the
    // services it kept.
    KernelDriver::setServiceEnabled(kz::KernelService::UserInfo, false);
    KernelDriver::setServiceEnabled(kz::KernelService::Miscellaneous, false);
    m_pPage.reset();
    QCOMPARE(KernelDriver::observerLog(),
        (QStringList {"remove IMessageUserInfoObserver", "remove IMessageUserFlowerObserver",
            "remove IMessageLegalityCheckObserver", "remove IMessageTgroupFlowerObserver",
            "remove IMessageWatchingOrWatchedObserver"}));
    QCOMPARE(KernelDriver::observerCount(), 0);

    // Without a service its observers are not added, nor its request made.
    KernelDriver::clearRequests();
    // callLog() mixes requests and observer events, so both have to be cleared for an exact
    // comparison.
    KernelDriver::clearObserverEvents();
    makePage();
    // The two services are still off. That takes away the user information, user flower and
    // legality observers together with RequestSelfcenterInfo, and leaves the two observers that
    // belong elsewhere.
    QCOMPARE(KernelDriver::callLog(),
        (QStringList {
            "add IMessageTgroupFlowerObserver", "add IMessageWatchingOrWatchedObserver"}));
}

void TestFormSelfcenter::startPageOnceAndTopBar()
{
    makePage();
    FormContentTop *pTop = m_pPage->topBar();
    QCOMPARE(pTop->parentWidget()->objectName(), QStringLiteral("widgetTop"));
    QSignalSpy states(m_pPage.get(), &FormSelfcenter::toolBarState);
    // Other pages' selections do nothing here.
    m_pPage->tabSelectChanged(FormMainTabFoundpage, true);
    QVERIFY(states.isEmpty());
    // The web view is made by the first load and not by the constructor.
    QVERIFY(!m_pPage->webView()->findChild<WebviewPC *>());

    QVERIFY(loadStart());
    // After the tab come the flags for the buttons. The first is back, false while there is no
    // history; refresh and home are both true, as the buttons checked next confirm.
    QCOMPARE(states.first(),
        (QVariantList {QVariant::fromValue(FormMainTabSelfcenter), false, true, true}));
    QVERIFY(!pTop->backButton()->isEnabled());
    QVERIFY(pTop->refreshButton()->isEnabled() && pTop->homeButton()->isEnabled());
    // The load's end tells the page the flower count.
    QTRY_COMPARE(events(), QStringList {"FlowerCountChange|{\"count\":3}"});
    m_pPage->tabSelectChanged(FormMainTabSelfcenter, false);
    // Gives a mistaken second load the time to reach the server before the requests are counted.
    QTest::qWait(50);
    QCOMPARE(m_server.requestsFor("/me/0").size(), 1);

    // Back follows the page's history.
    QSignalSpy finished(m_pPage->webView(), &ZBWebCombinationWidget::loadFinished);
    m_pPage->loadUrl(m_server.url("/next", "localhost"));
    QVERIFY(finished.wait(20000));
    // Retried, because the button may follow the history a little after loadFinished.
    QTRY_VERIFY(pTop->backButton()->isEnabled());
    finished.clear();
    pTop->backButton()->click();
    QVERIFY(finished.wait(20000));
    QTRY_VERIFY(!pTop->backButton()->isEnabled());
    // Refresh reloads, home loads the start page again.
    m_server.clearRequests();
    finished.clear();
    pTop->refreshButton()->click();
    QVERIFY(finished.wait(20000));
    QCOMPARE(m_server.requestsFor("/me/0").size(), 1);
    finished.clear();
    pTop->homeButton()->click();
    QVERIFY(finished.wait(20000));
    QCOMPARE(m_server.requestsFor("/me/0").size(), 2);
}

void TestFormSelfcenter::commandTable_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("param");
    QTest::addColumn<QStringList>("features");
    QTest::addColumn<int>("fans"); // the fans-change count after two new fans
    QTest::addColumn<bool>("contact");
    QTest::addRow("flowers window") << "openFlowersWindow"
                                    << "" << QStringList {"showTaskWall"} << 2 << false;
    // The name is sent in capitals, while the foreign page's test writes openLiveVerifyWnd;
    // commands are found whatever their case.
    QTest::addRow("live verification, any case")
        << "OPENLIVEVERIFYWND"
        << "" << QStringList {"showBroadcastMonitorVerificationWnd"} << 2 << false;
    QTest::addRow("fans counter reset") << "clearFansChangeCount"
                                        << "" << QStringList() << 0 << false;
    QTest::addRow("contact page") << "openContact"
                                  << "" << QStringList() << 2 << true;
    QTest::addRow("unknown command") << "openSomething"
                                     << "{}" << QStringList() << 2 << false;
}

void TestFormSelfcenter::commandTable()
{
    QFETCH(QString, command);
    QFETCH(QString, param);
    QFETCH(QStringList, features);
    QFETCH(int, fans);
    QFETCH(bool, contact);
    makePage();
    QVERIFY(loadStart());
    // Raised before the command, so that 0 can come only from a reset and 2 shows that the command
    // left the counter alone.
    KernelDriver::watchedChange(true);
    KernelDriver::watchedChange(true);
    // Calls made while the page was loading must not count as the command's.
    m_pFeatures->clearCalls();
    QSignalSpy states(m_pPage.get(), &FormSelfcenter::toolBarState);
    QVERIFY(WebTest::invokeAndSync(page(), command, param, "c1"));
    QCOMPARE(featureCalls(m_pFeatures.get()), features);
    QCOMPARE(m_pPage->fansChangeCount(), fans);
    QCOMPARE(m_pPage->contactPage() != nullptr, contact);
    // Without a contact page the right side is null, and the view in front is not, so the
    // comparison gives false as the rows without a contact expect.
    QCOMPARE(m_pPage->currentView() == m_pPage->contactPage(), contact);
    if (contact) {
        QCOMPARE(states.last(),
            (QVariantList {QVariant::fromValue(FormMainTabSelfcenter), true, true, true}));
        // Loaded once, with the sections open as at a first load.
        QCOMPARE(m_pPage->contactPage()->groups()->rowCount(), 1);
        QVERIFY(m_pPage->contactPage()->groups()->header()->isExpanded());
    }
    // None of them answers.
    QCOMPARE(replies(), QStringList());
}

void TestFormSelfcenter::signature_data()
{
    QTest::addColumn<QString>("param");
    // Steps are separated by spaces, each a key and a value for the kernel driver; with no steps
    // the kernel accepts and answers everything.
    QTest::addColumn<QString>("script"); // "check=1", "modify=-1", "text=b*d"...
    QTest::addColumn<QStringList>("requests");
    // The codes tell the outcomes apart: 0 for a signature that was set, 1 for a text the check
    // did not pass, 2 for a request that could not be sent.
    QTest::addColumn<QStringList>("answers");

    // Each part can break a reply that is pasted into a script unescaped: the quotes and the
    // backslash end or alter a string, the line feed and U+2028 count as line ends in older
    // JavaScript, </script> closes the element, and "%1" is replaced by a later QString::arg.
    const QString hostile = QStringLiteral("it's \"quoted\"\\ </script>\n\u2028%1");
    QTest::addRow("a legal text") << signatureParam("hi") << ""
                                  << QStringList {"RequestLegalityCheck(10001, 6, 0, \"hi\", 0)",
                                         "RequestModifySignature(\"hi\")"}
                                  << QStringList {"s|0|0|hi"};
    QTest::addRow("a refused text comes back as the kernel wrote it")
        << signatureParam("bad") << "result=1 text=b*d"
        << QStringList {"RequestLegalityCheck(10001, 6, 0, \"bad\", 0)"}
        << QStringList {"s|1|1|b*d"};
    // Result 2 is neither passed nor refused. The page gets the same code 1 as for a refusal, but
    // with its own text, and no change is requested.
    QTest::addRow("a check that could not be made lets nothing through")
        << signatureParam("maybe") << "result=2"
        << QStringList {"RequestLegalityCheck(10001, 6, 0, \"maybe\", 0)"}
        << QStringList {"s|1|1|maybe"};
    QTest::addRow("an empty text skips the check")
        << signatureParam("") << "" << QStringList {"RequestModifySignature(\"\")"}
        << QStringList {"s|0|0|"};
    QTest::addRow("an empty text the kernel cannot send")
        << signatureParam("") << "modify=-1" << QStringList {"RequestModifySignature(\"\")"}
        << QStringList {"s|2|2|"};
    // A negative return means that no answer will come from the kernel, so the page is answered at
    // once with code 2 and the change is not tried.
    QTest::addRow("a check the kernel cannot send")
        << signatureParam("hi") << "check=-1"
        << QStringList {"RequestLegalityCheck(10001, 6, 0, \"hi\", 0)"} << QStringList {"s|2|2|hi"};
    QTest::addRow("a change the kernel cannot send after the check")
        << signatureParam("hi") << "modify=-1"
        << QStringList {"RequestLegalityCheck(10001, 6, 0, \"hi\", 0)",
               "RequestModifySignature(\"hi\")"}
        << QStringList {"s|2|2|hi"};
    QTest::addRow("quotes, backslashes and line ends")
        << signatureParam(hostile) << ""
        << QStringList {"RequestLegalityCheck(10001, 6, 0, \"" + hostile + "\", 0)",
               "RequestModifySignature(\"" + hostile + "\")"}
        << QStringList {"s|0|0|" + hostile};
    QTest::addRow("parameters that are no JSON") << "signature=hi"
                                                 << "" << QStringList() << QStringList();
    // Valid JSON is not enough: the parameters must be an object, otherwise there is neither a
    // request nor a reply.
    QTest::addRow("a JSON array") << "[\"hi\"]"
                                  << "" << QStringList() << QStringList();
}

void TestFormSelfcenter::signature()
{
    QFETCH(QString, param);
    QFETCH(QString, script);
    QFETCH(QStringList, requests);
    QFETCH(QStringList, answers);
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = step.section(QLatin1Char('='), 0, 0);
        // Takes everything after the first "=", so a value may contain that sign, though no space.
        const QString value = step.section(QLatin1Char('='), 1);
        if (key == QLatin1String("result"))
            KernelDriver::setResponseResult("RequestLegalityCheck", value.toInt());
        else if (key == QLatin1String("text"))
            KernelDriver::setLegalityRefusalText(value);
        else if (key == QLatin1String("check"))
            KernelDriver::setRequestResult("RequestLegalityCheck", value.toInt());
        else if (key == QLatin1String("modify"))
            KernelDriver::setRequestResult("RequestModifySignature", value.toInt());
    }
    makePage();
    QVERIFY(loadStart());
    KernelDriver::clearRequests();
    QVERIFY(WebTest::invokeAndSync(page(), "setSignature", param, "s"));
    // For the rows that expect no answer this passes at once, so the wait further down is what
    // would catch a stray reply there.
    QTRY_COMPARE(replies(), answers);
    QCOMPARE(signatureRequests(), requests);
    // Nothing more arrives later.
    QTest::qWait(100);
    QCOMPARE(replies(), answers);
}

void TestFormSelfcenter::legalityAnswersMatchTheirRequests()
{
    makePage();
    QVERIFY(loadStart());
    // The kernel now keeps silent, so the test decides which check is answered, when and in what
    // order.
    KernelDriver::setAutoRespond(false);
    KernelDriver::clearRequests();
    // The two checks stay pending together. The answers below rely on the kernel numbering them 1
    // and 2.
    QVERIFY(WebTest::invokeAndSync(page(), "setSignature", signatureParam("one"), "f1"));
    QVERIFY(WebTest::invokeAndSync(page(), "setSignature", signatureParam("two"), "f2"));
    // Sends one answer to every registered legality observer. A uSeq of 0 stands for an answer
    // without a number.
    const auto answer = [](unsigned uUser, unsigned uSeq, int iType, const char *lpText,
                            int iResult) {
        KernelDriver::fire<IMessageLegalityCheckObserver>([&](IMessageLegalityCheckObserver *p) {
            p->OnLegalityCheckResponse(uUser, uSeq, iType, lpText, 0, iResult, 0);
        });
    };
    // Answers that are no page's: another check type, a number never given,
    // an unnumbered answer about a text nobody asked for or another user.
    answer(kMe, 2, 5, "two", LegalityCheckPassed);
    answer(kMe, 7, 6, "two", LegalityCheckPassed);
    answer(kMe, 0, 6, "three", LegalityCheckPassed);
    answer(20099, 0, 6, "one", LegalityCheckPassed);
    QCOMPARE(signatureRequests(),
        (QStringList {"RequestLegalityCheck(10001, 6, 0, \"one\", 0)",
            "RequestLegalityCheck(10001, 6, 0, \"two\", 0)"}));

    // The second check's answer first: its own text is set.
    answer(kMe, 2, 6, "two", LegalityCheckPassed);
    QCOMPARE(signatureRequests().last(), QStringLiteral("RequestModifySignature(\"two\")"));
    // Told twice, it counts once.
    answer(kMe, 2, 6, "two", LegalityCheckPassed);
    // Two checks and one change; the repeated answer finds its check no longer pending.
    QCOMPARE(signatureRequests().size(), 3);
    // Then the first's refusal; every answer goes to the newest callback id.
    answer(kMe, 1, 6, "o*e", LegalityCheckRefused);
    // The change to "two" has produced no reply yet. A change that was sent is answered when the
    // kernel reports the new signature, and that has not been fired here.
    QTRY_COMPARE(replies(), QStringList {"f2|1|1|o*e"});
    QCOMPARE(signatureRequests().size(), 3);

    // A kernel that numbers nothing is matched by user, type and text.
    KernelDriver::setRequestResult("RequestLegalityCheck", 0);
    KernelDriver::clearRequests();
    QVERIFY(WebTest::invokeAndSync(page(), "setSignature", signatureParam("three"), "f3"));
    answer(kMe, 0, 6, "three", LegalityCheckPassed);
    QCOMPARE(signatureRequests().last(), QStringLiteral("RequestModifySignature(\"three\")"));
    answer(kMe, 0, 6, "three", LegalityCheckPassed);
    // The check was dropped at its first match, so the same answer again requests no second
    // change.
    QCOMPARE(signatureRequests().size(), 2);

    // The kernel's report of the new signature answers with code 0.
    KernelDriver::fire<IMessageUserInfoObserver>(
        [](IMessageUserInfoObserver *p) { p->OnSignatureUpdate("three"); });
    // A null signature gives no reply, which is why the list below grows by the f3 entry alone.
    KernelDriver::fire<IMessageUserInfoObserver>(
        [](IMessageUserInfoObserver *p) { p->OnSignatureUpdate(nullptr); });
    QTRY_COMPARE(replies(), (QStringList {"f2|1|1|o*e", "f3|0|0|three"}));
}

void TestFormSelfcenter::flowerAndFansPushes()
{
    makePage();
    QVERIFY(loadStart());
    const QString flowers = QStringLiteral("FlowerCountChange|{\"count\":3}");
    const QString fans = QStringLiteral("FansCountChange|1");
    QTRY_COMPARE(events(), QStringList {flowers});
    // Empties the page's own record, so the push from the load's end is not counted below. The
    // trailing 1 gives the script a plain result.
    WebTest::evalJs(page(), "events = []; 1");

    // Five flower notices are fired here but four events are expected, so one of them pushes
    // nothing. The pushed count stays 3 although the notices carry 9: it does not come from their
    // arguments.
    KernelDriver::fire<IMessageUserFlowerObserver>([](IMessageUserFlowerObserver *p) {
        p->OnUserFlower3(9);
        p->OnUserFlower4(9);
    });
    KernelDriver::fire<IMessageTgroupFlowerObserver>([](IMessageTgroupFlowerObserver *p) {
        p->OnTgroupFlower3(30001, 9);
        p->OnTgroupFlower4(30001);
        p->OnTgroupFlower6(30001, 9);
    });
    // New fans: the page is told there are some, not how many.
    KernelDriver::watchedChange(true);
    // A change with false is no new fan: three calls leave the counter at 2 and push two events,
    // both with 1 as their data.
    KernelDriver::watchedChange(false);
    KernelDriver::watchedChange(true);
    QTRY_COMPARE(events(), (QStringList {flowers, flowers, flowers, flowers, fans, fans}));
    QCOMPARE(m_pPage->fansChangeCount(), 2);
    // A notice without data must leave the counter as it is.
    KernelDriver::fire<IMessageWatchingOrWatchedObserver>(
        [](IMessageWatchingOrWatchedObserver *p) { p->OnWatchedChange(nullptr); });
    QCOMPARE(m_pPage->fansChangeCount(), 2);

    // A load's end pushes both while there are new fans, the flowers only
    // once the page has reset the counter.
    QSignalSpy finished(m_pPage->webView(), &ZBWebCombinationWidget::loadFinished);
    // The reloaded page starts with an empty event list, while the fans counter lives in the
    // client and survives the reload.
    m_pPage->reload();
    QVERIFY(finished.wait(20000));
    QTRY_COMPARE(events(), (QStringList {flowers, fans}));
    QVERIFY(WebTest::invokeAndSync(page(), "clearFansChangeCount", "", "c"));
    finished.clear();
    m_pPage->reload();
    QVERIFY(finished.wait(20000));
    QTRY_COMPARE(events(), QStringList {flowers});
    // The retry above succeeds as soon as the flowers arrive; a fans event coming after them would
    // show only after this wait.
    QTest::qWait(100);
    QCOMPARE(events(), QStringList {flowers});
}

void TestFormSelfcenter::contactPageBackAndHome()
{
    makePage();
    QVERIFY(loadStart());
    QSignalSpy states(m_pPage.get(), &FormSelfcenter::toolBarState);
    // Reads the back flag of the newest signal. The spy must hold at least one, so after a clear
    // this also depends on the signal having been sent again.
    const auto lastBack = [&] { return states.last().at(1).toBool(); };
    QVERIFY(WebTest::invokeAndSync(page(), "openContact", "", "o"));
    // A QPointer turns null when its object is deleted, which lets the test tell a page that was
    // taken away from one that is really gone.
    QPointer<FormContact> pContact = m_pPage->contactPage();
    QVERIFY(pContact);
    QCOMPARE(pContact->parent(), m_pPage->findChild<QWidget *>("contentArea"));
    QCOMPARE(m_pPage->currentView(), pContact.data());
    QVERIFY(lastBack());
    // The web page has no history here; back is enabled because it also leads out of the contacts.
    QVERIFY(m_pPage->topBar()->backButton()->isEnabled());

    // Selecting the page again keeps the contacts in front, back enabled.
    states.clear();
    m_pPage->tabSelectChanged(FormMainTabSelfcenter, true);
    QCOMPARE(m_pPage->currentView(), pContact.data());
    QVERIFY(lastBack());
    // A second "openContact" keeps the same page.
    QVERIFY(WebTest::invokeAndSync(page(), "openContact", "", "o2"));
    QCOMPARE(m_pPage->contactPage(), pContact.data());

    // While the contacts are in front, loads and reloads go to their view.
    m_pPage->loadUrl(m_server.url("/side", "localhost"));
    QVERIFY(pContact->hasWebView());
    // The view is made by the loadUrl call above, so the spy cannot exist earlier. The load ends
    // later in the event loop, so its signal is still caught.
    QSignalSpy sideFinished(pContact->pageView(), &ZBWebCombinationWidget::loadFinished);
    QVERIFY(sideFinished.wait(20000));
    m_pPage->reload();
    QVERIFY(sideFinished.wait(20000));
    QCOMPARE(m_server.requestsFor("/side").size(), 2);
    // The web page behind the contacts was not loaded again by either call.
    QCOMPARE(m_server.requestsFor("/me/0").size(), 1);

    // Back: first the contacts' view goes, then the contact page itself.
    m_pPage->goBack();
    QVERIFY(!pContact->hasWebView());
    QCOMPARE(m_pPage->currentView(), pContact.data());
    states.clear();
    m_pPage->goBack();
    QCOMPARE(m_pPage->currentView(), m_pPage->webView());
    QVERIFY(!m_pPage->contactPage());
    QCOMPARE(states.size(), 1);
    QVERIFY(!lastBack());
    // The page was already forgotten by the client, but the object itself dies with its deferred
    // delete, which has to be delivered here before the pointer can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pContact);

    // Opened again, it is a new page; home takes it away and loads the start.
    QVERIFY(WebTest::invokeAndSync(page(), "openContact", "", "o3"));
    pContact = m_pPage->contactPage();
    QVERIFY(pContact);
    QSignalSpy finished(m_pPage->webView(), &ZBWebCombinationWidget::loadFinished);
    m_pPage->topBar()->homeButton()->click();
    QCOMPARE(m_pPage->currentView(), m_pPage->webView());
    QVERIFY(!m_pPage->contactPage());
    QVERIFY(finished.wait(20000));
    // One request from loadStart() and one from the home button.
    QCOMPARE(m_server.requestsFor("/me/0").size(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pContact);
    // With the web page in front, an address loads there.
    finished.clear();
    m_pPage->loadUrl(m_server.url("/next", "localhost"));
    QVERIFY(finished.wait(20000));
    QCOMPARE(m_server.requestsFor("/next").size(), 1);
}

void TestFormSelfcenter::foreignPageReachesNothing()
{
    makePage();
    QSignalSpy finished(m_pPage->webView(), &ZBWebCombinationWidget::loadFinished);
    m_pPage->loadUrl(m_server.url("/next", "foreign.localhost"));
    QVERIFY(finished.wait(20000));
    // Gives the counter a value to lose: had the page's clearFansChangeCount got through, the
    // count below would be 0 and not 1.
    KernelDriver::watchedChange(true);
    KernelDriver::clearRequests();
    m_pFeatures->clearCalls();
    const int nBefore = refusals();
    WebTest::evalJs(page(),
        QStringLiteral(
            "invokeQT('openFlowersWindow', '', 'a'); invokeQT('setSignature', %1, 'b');"
            " invokeQT('openLiveVerifyWnd', '', 'c');"
            " invokeQT('clearFansChangeCount', '', 'd'); invokeQT('openContact', '', 'e');"
            " 1")
            .arg(WebTest::jsString(signatureParam("hi"))));
    // Each of the five calls must leave one refusal in the log. Waiting for all of them first
    // makes the checks below meaningful, because by then the calls have been handled and are not
    // merely late.
    QTRY_COMPARE_WITH_TIMEOUT(refusals(), nBefore + 5, 10000);
    QVERIFY(m_pFeatures->calls().isEmpty());
    QVERIFY(KernelDriver::requestLog().isEmpty());
    QCOMPARE(m_pPage->fansChangeCount(), 1);
    QVERIFY(!m_pPage->contactPage());
    // Nor do the pushes reach it.
    KernelDriver::watchedChange(true);
    QTest::qWait(100);
    // The sum is 0 only if both lists are empty, so one comparison covers pushes and replies.
    QCOMPARE(WebTest::evalJs(page(), "events.length + replies.length").toInt(), 0);
}

ZEMBRA_WEB_TEST_MAIN(TestFormSelfcenter)
#include "tst_formselfcenter.moc"
