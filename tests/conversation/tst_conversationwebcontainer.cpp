// The group web space in the real web engine, on pages served on loopback:
// its commands from a page of the client's own, nothing from a foreign one,
// the leave prompts, the tool bar and the features library's reload.

#include "conversation/conversationwebcontainer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "common/commonnotify.h"
#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "support/conversationfixture.h"
#include "support/customeventcatcher.h"
#include "support/testhttpserver.h"
#include "support/webtestmain.h"
#include "support/webtestutil.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/platformcheckbox.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"
#include "webview/formcontenttop.h"
#include "webview/webviewpc.h"
#include "webview/zbwebcombinationwidget.h"

using kz::KernelDriver;

namespace {

// Both texts are compared character for character, including the comma without a space after it in
// the second one; the tests append a newline and the group's name themselves.
const char kQuit[] = "Are you sure to quit the group chat?";
const char kFee[] = "This group charges fee,you'll have to pay again when you come back.";

// groupParam(42) gives {"groupId":42}, the one form of parameter the web space acts on here.
// Malformed parameters are written out by hand in the test instead.
QString groupParam(uint id)
{
    return QStringLiteral("{\"groupId\":%1}").arg(id);
}

} // namespace

class TestConversationWebcontainer : public QObject
{
    Q_OBJECT

public:
    // m_dir is a member, so it exists when this body runs, and the variable is set before Qt Test
    // calls initTestCase() or any test. logText() reads the same path.
    TestConversationWebcontainer()
    {
        qputenv("KZLOG_FILE", QFile::encodeName(m_dir.filePath("log.txt")));
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openAndAddFromAnOwnPage();
    void leavingAsksAboutTheGroup_data();
    void leavingAsksAboutTheGroup();
    void eachPromptKeepsItsGroup();
    void foreignPageReachesNothing();
    void toolBarAndReload();

private:
    // Looked up on each call because init() replaces m_pSpace for every test; a pointer kept
    // across tests would dangle.
    QWebEnginePage *page() const { return m_pSpace->webView()->findChild<WebviewPC *>()->page(); }
    // The default host is the one init() passes to setOwnDomains(), so a plain load() gives a page
    // whose commands are obeyed. The foreign-page test passes another host for the same server.
    bool load(const QString &path, const QString &host = QStringLiteral("localhost"));
    QList<CommonMessageBox *> boxes() const;
    static QString contentOf(CommonMessageBox *pBox);
    static void answer(CommonMessageBox *pBox, bool bYes);
    QString logText() const;

    QTemporaryDir m_dir;
    TestHttpServer m_server;
    std::unique_ptr<Uifeatures> m_pFeatures;
    std::unique_ptr<QWidget> m_pWindow;
    // Not owned here: the window is its parent and deletes it. After cleanup() the pointer dangles
    // until the next init() sets it.
    ConversationWebcontainer *m_pSpace = nullptr;
};

// The pages are registered once because the server outlives the single tests. Two paths are needed
// so that toolBarAndReload() can build up a history.
void TestConversationWebcontainer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.listen());
    m_server.setPage("/space", WebTest::recordingPage("space"));
    m_server.setPage("/next", WebTest::recordingPage("next"));
}

void TestConversationWebcontainer::init()
{
    // Kernel and settings are shared by the whole process, so they are put back to a known state
    // before this test's domains and groups go in.
    KernelDriver::reset();
    Settings::instance()->resetToDefaults();
    WebTest::setOwnDomains({".zembra.com"}, {".zembra.com"}, {"localhost"});
    // The groups stand for the different answers to leaveGroupSpace: 42 has one question, 43
    // charges and has two, 44 is marked unavailable and has none. 99 is used by a test but
    // deliberately not loaded.
    QVERIFY(ConversationKernel()
                .group(42, "Free group", 0)
                .group(43, "Paid group", 0, QJsonObject {{"charge", 1}})
                .group(44, "Left group", 0, QJsonObject {{"available", false}})
                .load());
    // The notification object is a singleton and would still hold what an earlier test pushed;
    // openAndAddFromAnOwnPage() counts from zero.
    CommonNotify::getInstance()->clearPushed();
    m_pFeatures = std::make_unique<Uifeatures>(nullptr);
    m_pWindow = std::make_unique<QWidget>();
    m_pSpace = new ConversationWebcontainer(m_pWindow.get());
    m_pWindow->resize(600, 400);
    m_pSpace->resize(600, 400);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
}

void TestConversationWebcontainer::cleanup()
{
    // Deletes the web space too, as a child of the window, and does so before the features object
    // goes.
    m_pWindow.reset();
    m_pFeatures.reset();
    // Objects released with deleteLater() are deleted here, so that none of them lingers into the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TestConversationWebcontainer::load(const QString &path, const QString &host)
{
    // The spy must exist before loadUrl(), or a quick loadFinished could be missed and wait()
    // would run into its timeout.
    QSignalSpy finished(m_pSpace->webView(), &ZBWebCombinationWidget::loadFinished);
    m_pSpace->loadUrl(m_server.url(path, host));
    // wait() is false after 20 seconds without a signal, and the && then keeps first() from being
    // called on an empty list. The signal's first argument tells whether the load succeeded.
    return finished.wait(20000) && finished.first().first().toBool();
}

QList<CommonMessageBox *> TestConversationWebcontainer::boxes() const
{
    // Finds the boxes as descendants of the window, hidden ones included. A box that is closed but
    // not yet deleted would still be counted, which is why answer() flushes deferred deletions.
    return m_pWindow->findChildren<CommonMessageBox *>();
}

// Joins title and text with a bar, for example "Prompt|Are you sure to quit the group chat?", a
// newline and "Free group". A label in another text format yields a marker that equals no expected
// prompt, so the comparison fails visibly.
QString TestConversationWebcontainer::contentOf(CommonMessageBox *pBox)
{
    auto *pContent = pBox->findChild<PlatformLabelBig *>("contentText");
    // Texts from the kernel go in as plain text.
    if (pContent->textFormat() != Qt::PlainText)
        return QStringLiteral("<not plain text>");
    return pBox->findChild<PlatformCheckBoxCustom *>("title")->text() + QLatin1Char('|')
        + pContent->text();
}

void TestConversationWebcontainer::answer(CommonMessageBox *pBox, bool bYes)
{
    pBox->findChild<PlatformPushButtonBig *>(bYes ? "btnYes" : "btnNo")->click();
    // Removes the answered box at once, so the next boxes() call sees just what the answer opened.
    // pBox must not be used after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString TestConversationWebcontainer::logText() const
{
    // Reads the whole file anew on each call. A file that cannot be opened gives an empty string,
    // in which counts come out as 0.
    QFile file(m_dir.filePath("log.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestConversationWebcontainer::openAndAddFromAnOwnPage()
{
    QVERIFY(load("/space"));
    QCOMPARE(m_pSpace->url(), m_server.url("/space", "localhost"));
    CustomEventCatcher catcher;
    const QString open = QStringLiteral("CustomEvent(5, 4, 42, false, \"\")");

    QVERIFY(WebTest::invokeAndSync(page(), "openGroupSpace", groupParam(42), "a"));
    // Sent, not posted: it has arrived before the event loop turned.
    QCOMPARE(catcher.seen(), QStringList {open});
    // Opening pushes one notification besides the event. Adding a group pushes none, so the count
    // is still 1 at the end of the test.
    QCOMPARE(CommonNotify::getInstance()->pushedNotifies().size(), 1);
    const NotifyParam pushed = CommonNotify::getInstance()->pushedNotifies().first();
    QCOMPARE(pushed.type, 24);
    QCOMPARE(pushed.param1, QVariant(42));
    QCOMPARE(pushed.param2, QVariant(2u));

    QVERIFY(WebTest::invokeAndSync(page(), "AddGroupProgram", groupParam(43), "b"));
    // The catcher is not cleared in between, so the list still begins with the event for group 42.
    QCOMPARE(catcher.delivered(),
        (QStringList {open, QStringLiteral("CustomEvent(5, 4, 43, false, \"\")")}));

    // Parameters that are no JSON or name no group: nothing.
    QVERIFY(WebTest::invokeAndSync(page(), "openGroupSpace", "groupId=42", "c"));
    QVERIFY(WebTest::invokeAndSync(page(), "addGroupProgram", "{\"id\":42}", "d"));
    QVERIFY(WebTest::invokeAndSync(page(), "leaveGroupSpace", "[42]", "e"));
    QCOMPARE(catcher.delivered().size(), 2);
    QCOMPARE(CommonNotify::getInstance()->pushedNotifies().size(), 1);
    QVERIFY(boxes().isEmpty());
}

// answers and prompts run in parallel: the n-th answer is given to the box that shows the n-th
// prompt. quits says whether the kernel must be asked to quit after the last answer.
void TestConversationWebcontainer::leavingAsksAboutTheGroup_data()
{
    QTest::addColumn<uint>("group");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<bool>("quits");

    const QString strPrompt = QStringLiteral("Prompt|");
    const QString strFree = strPrompt + kQuit + QStringLiteral("\nFree group");
    const QString strPaidFee = strPrompt + kFee + QStringLiteral("\nPaid group");
    const QString strPaidQuit = strPrompt + kQuit + QStringLiteral("\nPaid group");
    QTest::addRow("free group, Ok") << 42u << QList<bool> {true} << QStringList {strFree} << true;
    QTest::addRow("free group, Cancel")
        << 42u << QList<bool> {false} << QStringList {strFree} << false;
    QTest::addRow("charging group, Ok twice")
        << 43u << QList<bool> {true, true} << QStringList {strPaidFee, strPaidQuit} << true;
    QTest::addRow("charging group, Ok then Cancel")
        << 43u << QList<bool> {true, false} << QStringList {strPaidFee, strPaidQuit} << false;
    // One answer and one prompt: if Cancel on the fee still led to the quit question, the check
    // for no open box after the loop would fail.
    QTest::addRow("charging group, Cancel on the fee")
        << 43u << QList<bool> {false} << QStringList {strPaidFee} << false;
    // With empty lists the answer loop does not run, and the test goes straight to checking that
    // no box is open.
    QTest::addRow("a group the user has left") << 44u << QList<bool>() << QStringList() << false;
    QTest::addRow("an unknown group") << 99u << QList<bool>() << QStringList() << false;
}

void TestConversationWebcontainer::leavingAsksAboutTheGroup()
{
    QFETCH(uint, group);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, prompts);
    QFETCH(bool, quits);

    const QString strLine
        = QStringLiteral("ConversationWebcontainer::onClickQuitChargGroup. Quit group by self.");
    // Earlier rows may have written the same line, so the count before the click is the base: it
    // must grow by 1 if the row quits and by 0 if not.
    const int nLines = logText().count(strLine);
    QVERIFY(load("/space"));
    KernelDriver::clearRequests();
    QVERIFY(WebTest::invokeAndSync(page(), "leaveGroupSpace", groupParam(group), "f"));
    QStringList seen;
    // For the charging group with two Oks, the first pass sees the fee box, Ok replaces it with
    // the quit box, and the second pass again finds exactly one box.
    for (bool bYes : answers) {
        const QList<CommonMessageBox *> open = boxes();
        QCOMPARE(open.size(), 1);
        seen << contentOf(open.first());
        answer(open.first(), bYes);
    }
    QVERIFY(boxes().isEmpty());
    QCOMPARE(seen, prompts);
    const QString strQuit = QStringLiteral("RequestQuitTgroup(%1)").arg(group);
    QCOMPARE(KernelDriver::requestLog().contains(strQuit), quits);
    QCOMPARE(logText().count(strLine), nLines + int(quits));
}

// Guards against the group being kept in one shared place: the second request would then overwrite
// the first, and Ok on the free group's box would quit group 43.
void TestConversationWebcontainer::eachPromptKeepsItsGroup()
{
    QVERIFY(load("/space"));
    KernelDriver::clearRequests();
    // The page asks about the free group, then about the charging one
    // before the first answer.
    QVERIFY(WebTest::invokeAndSync(page(), "leaveGroupSpace", groupParam(42), "f1"));
    QVERIFY(WebTest::invokeAndSync(page(), "leaveGroupSpace", groupParam(43), "f2"));
    QList<CommonMessageBox *> open = boxes();
    QCOMPARE(open.size(), 2);
    // The two boxes are told apart by the group name in their text, so the test does not depend on
    // the order in which they are found.
    CommonMessageBox *pFree = contentOf(open[0]).endsWith("Free group") ? open[0] : open[1];
    CommonMessageBox *pFee = pFree == open[0] ? open[1] : open[0];

    // Ok on the first question quits the group it named.
    answer(pFree, true);
    // The whole log is compared, so this also shows that group 43 has not been touched yet.
    QCOMPARE(KernelDriver::requestLog(), QStringList {"RequestQuitTgroup(42)"});
    answer(pFee, true);
    open = boxes();
    QCOMPARE(open.size(), 1);
    QCOMPARE(contentOf(open.first()), QStringLiteral("Prompt|") + kQuit + "\nPaid group");
    answer(open.first(), true);
    QCOMPARE(KernelDriver::requestLog(),
        (QStringList {"RequestQuitTgroup(42)", "RequestQuitTgroup(43)"}));
}

void TestConversationWebcontainer::foreignPageReachesNothing()
{
    // Server and page are the same as in the other tests; the host name alone makes the page
    // foreign.
    QVERIFY(load("/space", "foreign.localhost"));
    CustomEventCatcher catcher;
    const auto refusals = [this] { return logText().count(QStringLiteral(" refused")); };
    const int nBefore = refusals();
    // arg() replaces all three %1 markers at once, and jsString() turns the JSON into a script
    // literal. The closing 1 is the script's result.
    WebTest::evalJs(page(),
        QStringLiteral("invokeQT('openGroupSpace', %1, 'a'); invokeQT('addGroupProgram', %1, 'b');"
                       " invokeQT('leaveGroupSpace', %1, 'c'); 1")
            .arg(WebTest::jsString(groupParam(42))));
    // Waiting for the three refusals gives the checks below their meaning: without it they could
    // pass simply because the calls had not been handled yet.
    QTRY_COMPARE_WITH_TIMEOUT(refusals(), nBefore + 3, 10000);
    QCOMPARE(catcher.delivered(), QStringList());
    QVERIFY(CommonNotify::getInstance()->pushedNotifies().isEmpty());
    QVERIFY(boxes().isEmpty());
    // The page gets no reply either, so it cannot tell from one that its calls arrived.
    QCOMPARE(WebTest::evalJs(page(), "replies.length").toInt(), 0);
}

void TestConversationWebcontainer::toolBarAndReload()
{
    FormContentTop *pTop = m_pSpace->topBar();
    QVERIFY(pTop);
    QCOMPARE(pTop->parentWidget()->objectName(), QStringLiteral("widgetTop"));
    QVERIFY(pTop->backButton()->isEnabled() && pTop->refreshButton()->isEnabled()
        && pTop->homeButton()->isEnabled());
    QSignalSpy goMain(m_pSpace, &ConversationWebcontainer::notifyGoMainPage);
    QVERIFY(load("/space"));

    // No history: back leaves the web space.
    pTop->backButton()->click();
    QCOMPARE(goMain.size(), 1);
    QVERIFY(load("/next"));
    // The history is polled because it may change a little after loadFinished.
    QTRY_VERIFY(m_pSpace->webView()->canGoBack());
    QSignalSpy finished(m_pSpace->webView(), &ZBWebCombinationWidget::loadFinished);
    pTop->backButton()->click();
    QVERIFY(finished.wait(20000));
    // With a history, back moves within the web view and must not also ask for the main page.
    QCOMPARE(goMain.size(), 1);
    QTRY_VERIFY(!m_pSpace->webView()->canGoBack());
    pTop->homeButton()->click();
    QCOMPARE(goMain.size(), 2);

    // Drops the requests made so far. The back step has returned to /space, so the refresh must
    // ask the server for that page exactly once.
    m_server.clearRequests();
    finished.clear();
    pTop->refreshButton()->click();
    QVERIFY(finished.wait(20000));
    QCOMPARE(m_server.requestsFor("/space").size(), 1);

    // The features library's reload of the page in front.
    finished.clear();
    m_pFeatures->sendWebNotify(uifeatures::NotifyDataReloadWeb, uifeatures::WebNotifyData());
    QVERIFY(finished.wait(20000));
    // The log was not cleared after the refresh, so the second request is the one caused by the
    // notification.
    QCOMPARE(m_server.requestsFor("/space").size(), 2);
}

ZEMBRA_WEB_TEST_MAIN(TestConversationWebcontainer)
#include "tst_conversationwebcontainer.moc"
