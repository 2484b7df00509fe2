/*
 * Loads small pages from a local HTTP server into a real web view and calls the client's script
 * bridge, invokeQT, from them. What a command did is read back from five places: the page's
 * replies array, the caught CustomEvent strings, the widget's signals, the pushed notifies and the
 * "refused" lines of the log. call() sends a command together with a getVersion under the id
 * "sync" and collects the answers that came before it. Pages and kernel data are set up once,
 * while init() and cleanup() give each data row a new widget. The log grows over the whole run, so
 * refusals are counted as a difference.
 */
#include "webview/zbwebcombinationwidget.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "common/commonnotify.h"
#include "kernel/kerneldriver.h"
#include "kernel/systeminfo.h"
#include "support/customeventcatcher.h"
#include "support/testhttpserver.h"
#include "support/webtestmain.h"
#include "support/webtestutil.h"
#include "webview/webviewpc.h"

namespace {

// Keeps every reply; "sync" answers show that all calls before it were served.
const char kPage[] = R"(<html><body style="margin:0">
<a id="link" href="#" style="display:block;width:300px;height:60px">link</a>
%1
<script>
var replies = [];
function callbackFromClient(id, data, code) { replies.push([id, data, code]); }
</script></body></html>)";

// Records what the client asked the desktop to open.
class OpenRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by the name given to setUrlHandler(), so it has to stay a slot
    // that takes one QUrl.
    void open(const QUrl &url) { opened << url; }
};

// Builds the text an event is expected to have, for example ev(5, 4, 42, false, "") gives
// CustomEvent(5, 4, 42, false, "").
QString ev(int command, int p1, int p2, bool flag, const QString &text)
{
    // The text goes in with the last, two-argument arg() call. That call fills both markers in one
    // pass, so sequences such as %2F or %1 inside the text are left alone. With a further arg()
    // after it they would be taken for markers.
    return QStringLiteral("CustomEvent(%1, %2, %3, %4, \"%5\")")
        .arg(command)
        .arg(p1)
        .arg(p2)
        .arg(flag ? "true" : "false", text);
}

} // namespace

class tst_PageCommandDispatcher : public QObject
{
    Q_OBJECT

public:
    // m_dir is a member, so the directory already exists when the body runs and the log path can
    // point into it.
    tst_PageCommandDispatcher()
    {
        // Before anything logs: the refusals are read back from here.
        qputenv("KZLOG_FILE", QFile::encodeName(m_dir.filePath("log.txt")));
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandsAnswerAndPost_data();
    void commandsAnswerAndPost();
    void unknownCommandsGoToTheForm();
    void refreshReloads();
    void openFileOpensOnlyPlainLocalFiles_data();
    void openFileOpensOnlyPlainLocalFiles();
    void fileDialogsAnswerTheirOwnCall();
    void boardChangesNameTheWidgetById();
    void ownPageLinksAndWindowsReachTheClient();
    void foreignPagesReachNothing_data();
    void foreignPagesReachNothing();
    void foreignFrameReachesNothing();

private:
    // Looks the view up on each call, because init() makes a new widget for each row and a kept
    // pointer would dangle. It needs a live m_pWidget.
    QWebEnginePage *page() const { return m_pWidget->findChild<WebviewPC *>()->page(); }
    void load(const QString &url);
    // Calls the bridge as the page does, then waits for the "sync" reply.
    QStringList call(const QString &name, const QString &params, const QString &id);
    // Counts over the whole log, earlier tests included. Tests that expect refusals take the
    // number first and compare with it plus the refusals they cause.
    int refusals() const;
    QString logText() const;
    void clickLink(const QString &target);

    QTemporaryDir m_dir;
    TestHttpServer m_server;
    // Owned by this class: made in init(), deleted in cleanup(), and replaced midway by the test
    // that checks the lookup by id.
    ZBWebCombinationWidget *m_pWidget = nullptr;
    // Path of the avatar file, written in initTestCase(). It also replaces the %1 in the reply
    // expected from getAuthUserInfo.
    QString m_strAvatar;
};

void tst_PageCommandDispatcher::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.listen());
    // The tests rest on this split: "localhost" counts as an own page even over plain http,
    // own.localhost falls under an own domain but is refused over http, and foreign.localhost is
    // in no list.
    WebTest::setOwnDomains({".zembra.com", ".own.localhost"}, {".zembra.com"}, {"localhost"});
    // The %1 in kPage stands after the link and before the page's script. Extra markup put there
    // can therefore find the link element, but runs before replies is set up.
    m_server.setPage("/page", QByteArray(kPage).replace("%1", ""));
    // A foreign document in a frame: its link and its call on load.
    m_server.setPage("/frame",
        QByteArray(kPage).replace("%1",
            "<script>document.getElementById('link').href = "
            "'deredazi://x/imchat?domain=1&id=5'; invokeQT('enterGroup', '{\\\"id\\\":5}', 'f');"
            "</script>"));
    // The link above is 60 pixels high and the frame has no border, so the frame starts at y 60.
    // Its own link then covers y 60 to 120, which is why foreignFrameReachesNothing() clicks at
    // (150, 90).
    m_server.setPage("/framed",
        QByteArray(kPage).replace("%1",
            QStringLiteral("<iframe id='frame' style='border:0;width:400px;height:200px' "
                           "src='%1'></iframe>")
                .arg(m_server.url("/frame", "foreign.localhost"))
                .toUtf8()));

    m_strAvatar = m_dir.filePath("face.png");
    QFile face(m_strAvatar);
    QVERIFY(face.open(QIODevice::WriteOnly));
    face.write("png");
    face.close();
    kz::KernelDriver::reset();
    // The rows depend on these values. Buddy 5 has quotes in the remark and a line break in the
    // signature, to show that both reach the page intact. Group 42 lists authority 126 and is
    // expected to report hasAuthority 1, while group 43 has none and reports 0. The item id
    // 123456789012 is above 4294967295, so it would not survive being cut to 32 bits.
    const QJsonObject data {
        {"self", QJsonObject {{"id", 7}, {"name", "n"}, {"nick", "nick"}, {"avatar", m_strAvatar}}},
        {"buddies",
            QJsonArray {QJsonObject {{"id", 5}, {"name", "b"}, {"remark", "Teacher 'Wang'"},
                {"signature", "line1\nline2"}}}},
        {"groups",
            QJsonArray {QJsonObject {{"id", 42}, {"name", "g"}, {"authorities", QJsonArray {126}},
                            {"channel",
                                QJsonObject {{"board",
                                    QJsonArray {QJsonObject {{"type", 1}, {"id", 11}},
                                        QJsonObject {{"type", 2}, {"id", 123456789012.0}}}}}}},
                QJsonObject {{"id", 43}, {"name", "h"},
                    {"channel", QJsonObject {{"board", QJsonArray {}}}}}}},
    };
    QString error;
    QVERIFY2(kz::KernelDriver::loadJson(QJsonDocument(data).toJson(), &error), qPrintable(error));
}

// Runs before each data row. The language and the pushed notifies outlive the widget, so they are
// put back here. Otherwise a Chinese row or a board change would show up in the next test.
void tst_PageCommandDispatcher::init()
{
    m_pWidget = new ZBWebCombinationWidget;
    // The clicks use fixed points, the lowest of them at y 90, so the view has to stay large
    // enough to contain them.
    m_pWidget->resize(600, 400);
    m_pWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWidget));
    kz::KernelDriver::setAppLanguage(QLocale::English);
    CommonNotify::getInstance()->clearPushed();
}

void tst_PageCommandDispatcher::cleanup()
{
    delete m_pWidget;
    // Cleared so that no test or helper can reach the deleted widget before init() makes the next
    // one.
    m_pWidget = nullptr;
}

void tst_PageCommandDispatcher::load(const QString &url)
{
    // The spy is connected before the load starts, so a quick end of the load cannot be missed.
    QSignalSpy finished(m_pWidget, &ZBWebCombinationWidget::loadFinished);
    m_pWidget->loadUrl(url, false);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    // A failed check here leaves only load(). The calling test is marked as failed but runs on.
    QCOMPARE(finished.first().first().toBool(), true);
}

// Returns the answers as "id|data|code" strings in the order they arrived, without the "sync" one.
// An answer that comes after "sync" is not in the list, so commands that answer later give an
// empty list here.
QStringList tst_PageCommandDispatcher::call(
    const QString &name, const QString &params, const QString &id)
{
    // Emptying replies first keeps answers to earlier calls out of the result. The trailing 1
    // gives the script a plain value to return.
    WebTest::evalJs(page(),
        QStringLiteral("replies = []; invokeQT(%1, %2, %3); "
                       "invokeQT('getVersion', '', 'sync'); 1")
            .arg(WebTest::jsString(name), WebTest::jsString(params), WebTest::jsString(id)));
    const QString done = QStringLiteral("replies.some(function(r) { return r[0] == 'sync'; })");
    bool synced = false;
    // Asks up to 200 times with 25 ms between, about five seconds of waiting. qWait() runs the
    // event loop, which is also what lets posted events be delivered meanwhile.
    for (int i = 0; i < 200 && !synced; ++i) {
        synced = WebTest::evalJs(page(), done).toBool();
        if (!synced)
            QTest::qWait(25);
    }
    // This text is in no expected list, so a bridge that stops answering fails the caller's
    // comparison instead of passing as "no replies".
    if (!synced)
        return {QStringLiteral("no sync reply")};
    QStringList replies;
    const QVariantList list = WebTest::evalJs(page(), "replies").toList();
    for (const QVariant &reply : list) {
        // value() gives an empty variant for a missing entry, so a short reply becomes empty
        // fields rather than an access out of range.
        const QVariantList r = reply.toList();
        if (r.value(0).toString() != QLatin1String("sync"))
            replies << QStringLiteral("%1|%2|%3")
                           .arg(
                               r.value(0).toString(), r.value(1).toString(), r.value(2).toString());
    }
    return replies;
}

QString tst_PageCommandDispatcher::logText() const
{
    QFile file(m_dir.filePath("log.txt"));
    // A log that cannot be opened, for example because nothing has been written yet, reads as
    // empty, and refusals() is then 0.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int tst_PageCommandDispatcher::refusals() const
{
    return logText().count(QStringLiteral(" refused"));
}

// Each row holds a command, its parameter text, the language, and the replies and events expected.
// The events are built before init() has made a widget, so an instance id is written as -1 and
// filled in by the test.
void tst_PageCommandDispatcher::commandsAnswerAndPost_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("params");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QStringList>("events");

    const QString own = QStringLiteral("https://www.zembra.com/a");
    QTest::addRow("OpenUrl signs in to an own page")
        << "OpenUrl"
        << R"({"url":"https://www.zembra.com/a","autologin":true})" << false << QStringList()
        << QStringList {ev(7, 1, 0, true, own)};
    // The encoded address is passed on unchanged, and the request to sign in is dropped because
    // the host is not an own one: the flag is false although autologin is true.
    QTest::addRow("OpenUrl never signs in elsewhere")
        << "OpenUrl"
        << R"({"url":"https%3A%2F%2Fevil.test","autologin":true})" << false << QStringList()
        << QStringList {ev(7, 1, 0, false, "https%3A%2F%2Fevil.test")};
    // The test turns "|| 0" into "||0", so this stands for id c, empty data and code 0.
    QTest::addRow("getInitialData") << "getInitialData"
                                    << "" << false << QStringList {"c|| 0"} << QStringList();
    QTest::addRow("GETVERSION, any case")
        << "GETVERSION"
        << "" << false << QStringList {R"(c|{"version":"1.0.7.3"}|0)"} << QStringList();
    QTest::addRow("getAuthUserInfo")
        << "getAuthUserInfo"
        << "" << false
        << QStringList {QStringLiteral(R"(c|{"avatar":"%1","nickName":"nick",)"
                                       R"("userId":7,"userName":"n"}|0)")}
        << QStringList();
    QTest::addRow("enterGroup") << "enterGroup"
                                << R"({"id":42})" << false << QStringList()
                                << QStringList {ev(5, 4, 42, false, "")};
    // The group id comes as a string here and still arrives as the number 42.
    QTest::addRow("addGroup") << "addGroup"
                              << R"({"groupId":"42"})" << false << QStringList()
                              << QStringList {ev(14, 42, 0, false, "")};
    // Shares event command 5 with enterGroup. Only the first parameter tells them apart, 2 here
    // and 4 there.
    QTest::addRow("singleChat") << "singleChat"
                                << R"({"userId":5})" << false << QStringList()
                                << QStringList {ev(5, 2, 5, false, "")};
    QTest::addRow("openWebview decodes")
        << "openWebview"
        << R"({"url":"https%3A%2F%2Fa.test%2Fp"})" << false << QStringList()
        << QStringList {ev(2, 0, 0, false, "https://a.test/p")};
    // Unlike openWebview above, the address is handed on still percent-encoded.
    QTest::addRow("openBrowser keeps the url, signs in nowhere foreign")
        << "openBrowser"
        << R"({"url":"https%3A%2F%2Fa.test%2Fp","autoLogin":true})" << false << QStringList()
        << QStringList {ev(8, 1, 0, false, "https%3A%2F%2Fa.test%2Fp")};
    QTest::addRow("openBrowser signs in to an own page")
        << "openBrowser"
        << R"({"url":"https://www.zembra.com/a","autoLogin":true})" << false << QStringList()
        << QStringList {ev(8, 1, 0, true, own)};
    QTest::addRow("openWindow") << "openWindow"
                                << R"({"url":"u","title":"t","width":300,"height":200})" << false
                                << QStringList()
                                << QStringList {
                                       ev(12, -1, 0, false, "url=u&title=t&width=300&height=200")};
    // The title tries to smuggle in its own width and url fields. Encoding turns & into %26, =
    // into %3D and % into %25, so its "%1%2F" becomes "%251%252F" and stays one value. The url
    // arrives encoded and is not encoded a second time.
    QTest::addRow("openWindow values cannot add fields")
        << "openWindow"
        << R"({"url":"https%3A%2F%2Fa.test%2Fp%3Fa%3D1%26b%3D2","title":"x&width=1&url=e %1%2F",)"
           R"("width":300,"height":200})"
        << false << QStringList()
        << QStringList {ev(12, -1, 0, false,
               "url=https%3A%2F%2Fa.test%2Fp%3Fa%3D1%26b%3D2"
               "&title=x%26width%3D1%26url%3De%20%251%252F&width=300&height=200")};
    QTest::addRow("getRemarkName")
        << "getRemarkName"
        << R"({"userId":5})" << false << QStringList {R"(c|{"remarkName":"Teacher 'Wang'"}|0)"}
        << QStringList();
    // The line break comes back as the two characters \n inside the JSON text, so it cannot end a
    // script string early.
    QTest::addRow("getSignature") << "getSignature"
                                  << R"({"userId":5})" << false
                                  << QStringList {"c|{\"signature\":\"line1\\nline2\"}|0"}
                                  << QStringList();
    QTest::addRow("playWithQno takes its text unparsed")
        << "playWithQno"
        << "not json {x}" << false << QStringList()
        << QStringList {ev(13, 0, 0, false, "not json {x}")};
    QTest::addRow("getLanguage, Chinese")
        << "getLanguage"
        << "" << true << QStringList {R"(c|{"language":"zh-CN"}|0)"} << QStringList();
    QTest::addRow("getLanguage, other")
        << "getLanguage"
        << "" << false << QStringList {R"(c|{"language":"en-US"}|0)"} << QStringList();
    QTest::addRow("previewImage keeps the url")
        << "previewImage"
        << R"({"url":"https%3A%2F%2Fa.test%2Fi.png"})" << false << QStringList()
        << QStringList {ev(16, 0, 0, false, "https%3A%2F%2Fa.test%2Fi.png")};
    // There is no reply yet. The event carries the callback id "c" as its text, so that the later
    // answer can be matched to the call.
    QTest::addRow("setRemarkName posts the callback id")
        << "setRemarkName"
        << R"({"userId":5})" << false << QStringList() << QStringList {ev(15, -1, 5, false, "c")};
    // The group id is given as a string and the large item id has to come back with all its
    // digits.
    QTest::addRow("getBoardContentList")
        << "getBoardContentList"
        << R"({"groupID":"42"})" << false
        << QStringList {R"(c|{"hasAuthority":1,"result":[{"itemID":11,"type":1},)"
                        R"({"itemID":123456789012,"type":2}]}|0)"}
        << QStringList();
    QTest::addRow("getBoardContentList, empty board, no right")
        << "getBoardContentList"
        << R"({"groupID":43})" << false << QStringList {R"(c|{"hasAuthority":0,"result":[]}|0)"}
        << QStringList();
    // "abc" is read as group 0, which is not in the kernel data, and the answer is an empty object
    // instead of silence.
    QTest::addRow("getBoardContentList, group abc is 0")
        << "getBoardContentList"
        << R"({"groupID":"abc"})" << false << QStringList {"c|{}|0"} << QStringList();
    QTest::addRow("deviceManagement")
        << "deviceManagement"
        << "" << false
        << QStringList {QStringLiteral(R"(c|{"businessDomain":"yyy_zbtob","tracertNo":"%1"}|0)")
                            .arg(ComputerInfo::getLocalMachineMac())}
        << QStringList();

    // Parameters that are no JSON object: served, nothing done, no answer.
    const char *const takesParams[]
        = {"OpenUrl", "enterGroup", "addGroup", "singleChat", "openWebview", "openBrowser",
            "openWindow", "getRemarkName", "getSignature", "previewImage", "openFile",
            "openFileDialog", "setRemarkName", "addBoardContentItem", "removeBoardContentItem"};
    // The name goes in through %s because addRow() takes a printf-style format, not plain text.
    for (const char *name : takesParams) {
        QTest::addRow("%s, malformed", name)
            << name << "not json" << false << QStringList() << QStringList();
    }
    // Kept out of the loop because this command does answer malformed parameters, with an empty
    // object. "[1,2]" is valid JSON but an array, so it covers the other way of not being an
    // object.
    QTest::addRow("getBoardContentList, malformed")
        << "getBoardContentList"
        << "[1,2]" << false << QStringList {"c|{}|0"} << QStringList();
}

void tst_PageCommandDispatcher::commandsAnswerAndPost()
{
    QFETCH(QString, name);
    QFETCH(QString, params);
    QFETCH(bool, chinese);
    QFETCH(QStringList, replies);
    QFETCH(QStringList, events);

    load(m_server.url("/page", "localhost"));
    kz::KernelDriver::setAppLanguage(chinese ? QLocale::Chinese : QLocale::English);
    // Fills in what the rows left open: the avatar path, the spaced empty reply and, below, the id
    // of the widget made for this row.
    replies.replaceInStrings("%1", m_strAvatar);
    replies.replaceInStrings("|| 0", "||0");
    events.replaceInStrings("CustomEvent(12, -1,",
        QStringLiteral("CustomEvent(12, %1,").arg(m_pWidget->getInstanceId()));
    events.replaceInStrings("CustomEvent(15, -1,",
        QStringLiteral("CustomEvent(15, %1,").arg(m_pWidget->getInstanceId()));

    // The spy and the catcher start after the page has loaded, so what they hold comes from the
    // command alone.
    QSignalSpy toForm(m_pWidget, &ZBWebCombinationWidget::jsInvoke);
    CustomEventCatcher catcher;
    QCOMPARE(call(name, params, "c"), replies);
    QCOMPARE(catcher.delivered(), events);
    // A known command must be handled completely here. It may not also turn up at the form, push a
    // notify or leave a file dialog open, which matters most for the malformed rows.
    QCOMPARE(toForm.size(), 0);
    QVERIFY(CommonNotify::getInstance()->pushedNotifies().isEmpty());
    QVERIFY(!m_pWidget->findChild<QFileDialog *>());
}

void tst_PageCommandDispatcher::unknownCommandsGoToTheForm()
{
    load(m_server.url("/page", "localhost"));
    QSignalSpy toForm(m_pWidget, &ZBWebCombinationWidget::jsInvoke);
    // The name begins like the known getVersion, which shows that the whole name is compared and
    // not just its start.
    QCOMPARE(call("getVersionX", "{\"a\":1}", "c1"), QStringList());
    QCOMPARE(call("password_focus", "", ""), QStringList());
    // Two, not four: the getVersion call that call() adds each time is served here and never
    // reaches the form.
    QCOMPARE(toForm.size(), 2);
    QCOMPARE(toForm.at(0), (QVariantList {"getVersionX", "{\"a\":1}", "c1"}));
    QCOMPARE(toForm.at(1), (QVariantList {"password_focus", "", ""}));
}

void tst_PageCommandDispatcher::refreshReloads()
{
    const QString url = m_server.url("/page", "localhost");
    load(url);
    // Forgets the request of the first load, so the single request expected below is the reload's.
    m_server.clearRequests();
    QSignalSpy finished(m_pWidget, &ZBWebCombinationWidget::loadFinished);
    // Sent without call(), because the reload replaces the document and with it the replies array
    // that call() would poll.
    WebTest::evalJs(page(), "invokeQT('refresh', '', 'r'); 1");
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QCOMPARE(m_server.requestsFor("/page").size(), 1);
}

void tst_PageCommandDispatcher::openFileOpensOnlyPlainLocalFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("opens");

    const QString dir = m_dir.path();
    QTest::addRow("a local document") << dir + "/notes.txt" << true;
    QTest::addRow("missing") << dir + "/missing.txt" << false;
    QTest::addRow("a folder") << dir << false;
    QTest::addRow("an executable") << dir + "/tool" << false;
    QTest::addRow("a launcher file") << dir + "/start.desktop" << false;
    // The name ends in .txt but the link leads to the executable "tool", so judging by the name
    // alone would let it through.
    QTest::addRow("a link to an executable") << dir + "/link.txt" << false;
    QTest::addRow("relative") << "notes.txt" << false;
    QTest::addRow("a network share") << "//server/share/notes.txt" << false;
    QTest::addRow("a Windows share") << "\\\\server\\share\\notes.txt" << false;
    QTest::addRow("empty") << "" << false;
}

void tst_PageCommandDispatcher::openFileOpensOnlyPlainLocalFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, opens);

    for (const char *name : {"notes.txt", "tool", "start.desktop"}) {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    QFile::setPermissions(m_dir.filePath("tool"), QFile::ReadOwner | QFile::ExeOwner);
    QFile::link(m_dir.filePath("tool"), m_dir.filePath("link.txt"));

    OpenRecorder recorder;
    // Sends file addresses in this process to the recorder, so no desktop program is started while
    // the test runs.
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    load(m_server.url("/page", "localhost"));
    const QStringList replies = call("openFile",
        QJsonDocument(QJsonObject {{"path", path}}).toJson(QJsonDocument::Compact), "f");
    // Taken off before the checks, because a failed check returns from the function and the
    // recorder goes with it.
    QDesktopServices::unsetUrlHandler("file");
    if (opens) {
        QCOMPARE(replies, QStringList {R"(f|{"code":0}|0)"});
        QCOMPARE(recorder.opened, QList<QUrl> {QUrl::fromLocalFile(path)});
    } else {
        // A refused file is still answered, with 1 both in the data and as the code, so the page
        // is not left waiting.
        QCOMPARE(replies, QStringList {R"(f|{"code":1}|1)"});
        QVERIFY(recorder.opened.isEmpty());
    }
}

void tst_PageCommandDispatcher::fileDialogsAnswerTheirOwnCall()
{
    // The raw strings below need the J delimiter because the filter text contains )" and would
    // otherwise end them.
    load(m_server.url("/page", "localhost"));
    QCOMPARE(call("openFileDialog",
                 R"J({"title":"<b>Pick</b>","type":1,"accept":"Texts (*.txt)",)J"
                 R"J("fileName":"/tmp"})J",
                 "d1"),
        QStringList());
    QCOMPARE(call("openFileDialog", R"({"title":"Open","type":0})", "d2"), QStringList());
    // Both dialogs are open at once, so opening one neither blocks the bridge nor replaces the
    // other.
    const QList<QFileDialog *> dialogs = m_pWidget->findChildren<QFileDialog *>();
    QCOMPARE(dialogs.size(), 2);
    // Tells the dialogs apart by title, so the test does not depend on the order in which
    // findChildren() returns them.
    QFileDialog *save = dialogs.at(0)->windowTitle() == "Open" ? dialogs.at(1) : dialogs.at(0);
    QFileDialog *open = save == dialogs.at(0) ? dialogs.at(1) : dialogs.at(0);
    QCOMPARE(save->windowTitle(), QString("<b>Pick</b>"));
    QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(save->fileMode(), QFileDialog::AnyFile);
    QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(open->fileMode(), QFileDialog::ExistingFile);

    WebTest::evalJs(page(), "replies = []; 1");
    // The dialog opened second answers first. The expected text, d2 before d1, shows that each
    // path goes to the id of its own call and not to the oldest one waiting.
    emit open->fileSelected("/tmp/b.txt");
    emit save->fileSelected("/tmp/a.txt");
    const QString replies
        = QStringLiteral("replies.map(function(r) { return r.join('|'); }).join(' ')");
    QTRY_COMPARE_WITH_TIMEOUT(WebTest::evalJs(page(), replies).toString(),
        QString(R"(d2|{"path":"/tmp/b.txt"}|0 d1|{"path":"/tmp/a.txt"}|0)"), 10000);

    // Each dialog goes when it closes.
    const QPointer<QFileDialog> gone(save);
    // Closing leads to deletion. The QPointer turns null when the dialog is gone, and QTRY_VERIFY
    // keeps the event loop running until then.
    save->reject();
    QTRY_VERIFY(!gone);
}

void tst_PageCommandDispatcher::boardChangesNameTheWidgetById()
{
    load(m_server.url("/page", "localhost"));
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: it would become 9007199254740992.
    // Sent as a string it has to arrive exactly.
    QCOMPARE(call("addBoardContentItem",
                 R"({"type":3,"groupID":"42","itemID":"9007199254740993","title":"T"})", "a1"),
        QStringList());
    QCOMPARE(call("removeBoardContentItem", R"({"type":3,"groupID":"42","itemID":5})", "r1"),
        QStringList());
    const QVector<NotifyParam> pushed = CommonNotify::getInstance()->pushedNotifies();
    QCOMPARE(pushed.size(), 2);
    // Puts the fields into one list, so a mismatch in any of them fails a single comparison.
    const auto fields = [](const NotifyParam &p) {
        return QVariantList {p.type, p.param1, p.param2, p.param3, p.param4, p.param5, p.param6};
    };
    const quint64 id = m_pWidget->getInstanceId();
    QCOMPARE(fields(pushed.at(0)),
        (QVariantList {22, id, 42u, 3u, quint64(9007199254740993ull), "a1", "T"}));
    // The call gave no title, so the last field is expected to be empty.
    QCOMPARE(fields(pushed.at(1)), (QVariantList {23, id, 42u, 3u, quint64(5), "r1", QString()}));

    // The answer finds its widget while it lives, and nothing after.
    QCOMPARE(ZBWebCombinationWidget::fromInstanceId(uint(id)), m_pWidget);
    // Deleted in the middle of the test to show that the id stops leading anywhere once the widget
    // is gone, so a late answer cannot reach a dead object.
    delete m_pWidget;
    m_pWidget = nullptr;
    QCOMPARE(ZBWebCombinationWidget::fromInstanceId(uint(id)), nullptr);
    m_pWidget = new ZBWebCombinationWidget;
}

// Points the page's link at the target and clicks it at (150, 30), the middle of its 300 by 60
// pixels. The focus proxy is clicked because that inner widget, not the view, takes the engine's
// input.
void tst_PageCommandDispatcher::clickLink(const QString &target)
{
    WebTest::evalJs(page(),
        QStringLiteral("document.getElementById('link').href = %1; 1")
            .arg(WebTest::jsString(target)));
    // A real click: the engine hands unknown schemes over only on a user gesture.
    QTest::mouseClick(
        m_pWidget->findChild<WebviewPC *>()->focusProxy(), Qt::LeftButton, {}, QPoint(150, 30));
}

void tst_PageCommandDispatcher::ownPageLinksAndWindowsReachTheClient()
{
    load(m_server.url("/page", "localhost"));
    CustomEventCatcher catcher;
    // The encoded params decode to {"id":5}, so the link acts like enterGroup called with group 5
    // and is expected as ev(5, 4, 5, false, "").
    clickLink("deredazi://x/invoke?method=enterGroup&params=%7B%22id%22%3A5%7D&callbackId=c1");
    // Waits for the link's event before opening the window, which fixes the order of the two
    // events compared below.
    QTRY_COMPARE_WITH_TIMEOUT(catcher.seen().size(), 1, 10000);
    WebTest::evalJs(page(), "window.open('https://a.test/x'); 1");
    QTRY_COMPARE_WITH_TIMEOUT(catcher.seen().size(), 2, 10000);
    QCOMPARE(catcher.seen(),
        (QStringList {ev(5, 4, 5, false, ""), ev(7, 1, 0, false, "https://a.test/x")}));
    // Compared with zero and not with an earlier count, so this holds only while no test before it
    // causes a refusal. Qt Test runs the slots in the order they are declared, so the foreign-page
    // tests must stay behind this one.
    QCOMPARE(refusals(), 0);
}

void tst_PageCommandDispatcher::foreignPagesReachNothing_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");

    QTest::addRow("foreign host") << m_server.url("/page", "foreign.localhost")
                                  << "foreign.localhost";
    QTest::addRow("own domain over plain http")
        << m_server.url("/page", "own.localhost") << "own.localhost";
    QTest::addRow("loopback address not named") << m_server.url("/page") << "127.0.0.1";
    // "file" is a marker: the test writes the page to disk and loads it from there. Such an
    // address has no host, so the log is expected to show an empty one.
    QTest::addRow("file page") << "file"
                               << "";
}

void tst_PageCommandDispatcher::foreignPagesReachNothing()
{
    QFETCH(QString, url);
    QFETCH(QString, host);

    if (url == "file") {
        const QString path = m_dir.filePath("page.html");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(kPage).replace("%1", ""));
        file.close();
        url = QUrl::fromLocalFile(path).toString();
    }
    load(url);
    QSignalSpy toForm(m_pWidget, &ZBWebCombinationWidget::jsInvoke);
    QSignalSpy jumps(m_pWidget, &ZBWebCombinationWidget::openJumpUrl);
    CustomEventCatcher catcher;
    const int before = refusals();

    // Bridge calls, a known command and one for the form: each refused.
    WebTest::evalJs(page(),
        "invokeQT('getAuthUserInfo', '', 'c1'); "
        "invokeQT('enterGroup', '{\"id\":5,\"secret\":\"s3cret\"}', 'c2'); "
        "invokeQT('password_focus', '', ''); 1");
    // Waiting for the exact count after each step ties every refusal to the action that caused it.
    QTRY_COMPARE_WITH_TIMEOUT(refusals(), before + 3, 10000);
    // An "invoke" link and a new window: each refused.
    clickLink("deredazi://x/invoke?method=enterGroup&params=%7B%22id%22%3A5%7D&callbackId=c3");
    QTRY_COMPARE_WITH_TIMEOUT(refusals(), before + 4, 10000);
    WebTest::evalJs(page(), "window.open('https://a.test/x'); 1");
    QTRY_COMPARE_WITH_TIMEOUT(refusals(), before + 5, 10000);

    // A refused call gets no error reply either, so the page's array stays empty.
    QCOMPARE(WebTest::evalJs(page(), "replies.length").toInt(), 0);
    QCOMPARE(catcher.delivered(), QStringList());
    QCOMPARE(toForm.size(), 0);
    QCOMPARE(jumps.size(), 0);
    // One line a refusal, naming the command and the host, never the parameters.
    const QString log = logText();
    QVERIFY(log.contains(
        QStringLiteral("page command \"enterGroup\" refused from host \"%1\"").arg(host)));
    QVERIFY(log.contains(
        QStringLiteral("jump address \"deredazi:invoke\" refused from host \"%1\"").arg(host)));
    QVERIFY(
        log.contains(QStringLiteral("jump address \"https:\" refused from host \"%1\"").arg(host)));
    // The parameters of the refused call carried this word, so its absence shows that they are not
    // written to the log.
    QVERIFY(!log.contains("s3cret"));
    QVERIFY(!log.contains("callbackId"));
}

void tst_PageCommandDispatcher::foreignFrameReachesNothing()
{
    // The main page's load ends after its frame's.
    load(m_server.url("/framed", "localhost"));
    // Makes sure the frame was really fetched. Without it the click below would land on nothing.
    QCOMPARE(m_server.requestsFor("/frame").size(), 1);
    CustomEventCatcher catcher;
    QSignalSpy toForm(m_pWidget, &ZBWebCombinationWidget::jsInvoke);
    const int before = refusals();

    // The frame's own link, clicked, inside an own page.
    QTest::mouseClick(
        m_pWidget->findChild<WebviewPC *>()->focusProxy(), Qt::LeftButton, {}, QPoint(150, 90));
    QTRY_COMPARE_WITH_TIMEOUT(refusals(), before + 1, 10000);
    // The host named is that of the page shown, "localhost", although the link belongs to a
    // document from foreign.localhost. "from a frame" is what explains the refusal.
    QVERIFY(logText().contains(
        "jump address \"deredazi:imchat\" refused from host \"localhost\" (http): from a frame"));
    QCOMPARE(catcher.delivered(), QStringList());
    QCOMPARE(toForm.size(), 0);
    QCOMPARE(WebTest::evalJs(page(), "replies.length").toInt(), 0);
}

ZEMBRA_WEB_TEST_MAIN(tst_PageCommandDispatcher)
#include "tst_pagecommanddispatcher.moc"
