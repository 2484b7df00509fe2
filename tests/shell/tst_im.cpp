/*
 * Drives the IM facade with Qt Test against a scripted kernel: KernelDriver plays the services,
 * fires sign-in, logout and message events, and records the facade's requests and observer
 * registrations. Results are read from process-wide records (pushed notifies, opened addresses,
 * chat-frame calls), so init() resets them and order inside a test matters. Some tests adopt a
 * light test window, others build the real main form through createAndShowMainForm(). Window
 * deletion is deferred, so tests send the DeferredDelete events themselves where they need one
 * turn of the event loop, and use QTRY macros for what arrives in its own time.
 */
#include "shell/im.h"

#include <QtTest>

#include <QCloseEvent>
#include <QFile>
#include <QTemporaryDir>

#include "chatframe/chatframemanager.h"
#include "common/commonnotify.h"
#include "common/sharedmemorymgr.h"
#include "common/utilurl.h"
#include "common/winsystemmonitor.h"
#include "conversation/conversationitem.h"
#include "conversation/conversationmenu.h"
#include "conversation/formconversation.h"
#include "conversation/formconversationitemlist.h"
#include "conversation/formmessagelist.h"
#include "conversation/toolkitconversationshell.h"
#include "features/autologin.h"
#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "shell/formcontentbottom.h"
#include "shell/formfoundpage.h"
#include "shell/formjumpbrowser.h"
#include "shell/formleftbar.h"
#include "shell/formmain.h"
#include "shell/mainmenu.h"
#include "shell/systrayhelper.h"
#include "shell/winsystrayhelper.h"
#include "support/shellfixture.h"
#include "toolkit/arrowmenu.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/commonwndlife.h"
#include "toolkit/customtitlebarwin.h"
#include "toolkit/formcommondialog.h"
#include "toolkit/platformpushbutton.h"
#include "webview/zbwebcombinationwidget.h"

using kz::KernelDriver;
using kz::KernelService;

namespace {

// A main window whose container tells when it goes.
class CountedWnd : public CommonWnd<TestMainForm>
{
public:
    CountedWnd()
        : CommonWnd<TestMainForm>(0, 0, false)
    {
    }
    ~CountedWnd() override { ++s_nDeleted; }
    // Static because it is read after the container itself is gone. Nothing resets it between
    // tests, so a test sets it to 0 just before the deletion it measures.
    static int s_nDeleted;
};
int CountedWnd::s_nDeleted = 0;

// Reduces the pushes recorded since the last clearPushed() to their types, in order. Comparing the
// whole list makes an extra push fail a test just as a missing one does.
QVector<int> pushedTypes()
{
    QVector<int> types;
    for (const NotifyParam &param : CommonNotify::getInstance()->pushedNotifies())
        types.append(param.type);
    return types;
}

// Looks through all widgets of the application, hidden ones and those still waiting for deferred
// deletion included. A test that expects exactly one dialog therefore depends on earlier tests
// having let theirs go, which cleanup() completes.
template<class T> QList<T *> widgetsOf()
{
    QList<T *> found;
    for (QWidget *pWidget : QApplication::allWidgets()) {
        if (auto *p = qobject_cast<T *>(pWidget))
            found.append(p);
    }
    return found;
}

// Whether widget lies in ancestor's tree, child windows included.
bool inWindowOf(const QWidget *pAncestor, const QWidget *pWidget)
{
    // The walk starts at the widget itself, so a widget lies in its own tree, and null gives
    // false. QWidget::isAncestorOf() would not do here, as it stops at the edge of a window, while
    // parentWidget() leads from a dialog on to its owner.
    for (; pWidget; pWidget = pWidget->parentWidget()) {
        if (pWidget == pAncestor)
            return true;
    }
    return false;
}

// Everything but letters, digits and - . _ ~ becomes UTF-8 bytes in percent form, so "x=1" turns
// into "x%3D1". The result is plain ASCII, hence Latin-1 loses nothing.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The facade with its own main window, as a host makes it.
struct Client
{
    // The window exists before the test body starts, and the facade goes with this object at the
    // end of the scope.
    Client() { im.createAndShowMainForm(); }

    ClipedWindowForWin *frame() const
    {
        // Asks the facade afresh at each call: null while there is no main window, and the new
        // window after a destroy and create. A pointer kept from an earlier call may belong to a
        // window that is gone.
        return qobject_cast<ClipedWindowForWin *>(im.getMainForm());
    }

    IM im;
};

// Turns each recorded call of that name into one string of its arguments, so a call with 4, 2 and
// 20001 first reads "4, 2, 20001" and so on. Without a manager the list is empty, which looks the
// same as no call made.
QStringList chatFrameCalls(const char *name)
{
    QStringList found;
    if (ChatFrameManager *pManager = ChatFrameManager::getInstance()) {
        for (const ChatFrameCall &call : pManager->calls()) {
            if (call.name != QLatin1String(name))
                continue;
            QStringList args;
            for (const QVariant &arg : call.args)
                args.append(arg.toString());
            found.append(args.join(QLatin1String(", ")));
        }
    }
    return found;
}

// Where the test's screen-information program records what it was started
// with, one argument a line.
QString screenInfoArgsPath()
{
    // Has to name the same file as the redirection in the script that initTestCase() writes.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sync_scinfo.args");
}

// How often the program was started for the memory of that id: each start
// writes "/shareMemID" and the id. Programs that earlier tests started may
// still be writing theirs; they name other ids.
int screenInfoStarts(const QString &strMemoryId)
{
    QFile file(screenInfoArgsPath());
    // Before the program has written anything there is no file. That counts as no start, so a QTRY
    // macro can poll this function from the beginning.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QStringList lines
        = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int starts = 0;
    // Begins at 1 because a line counts only together with the one before it. The lines
    // "/shareMemID", "A", "/shareMemID", "A" give 2 for the id "A" and 0 for "B"; an id without
    // the option in front of it is passed over.
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i] == strMemoryId && lines[i - 1] == QLatin1String("/shareMemID"))
            ++starts;
    }
    return starts;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows for its namesake. init() and cleanup() run around each row as well, so a
// row starts from the same kernel data as a test without rows.
class tst_IM : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void singletonAndObservers();
    void withoutTheLoginService();
    void showMainFormWithoutWindowAsksForSignIn_data();
    void showMainFormWithoutWindowAsksForSignIn();
    void broadcasts();
    void signInReportsTheDevice_data();
    void signInReportsTheDevice();
    void signInStateReachesTheTray();
    void mainWindowCloseOnlyHides();
    void mainWindowDeletedElsewhere();
    void destroyMainFormDeletesTheContainerLater();
    void destroyingTheFacadeTearsDown();
    void pageOperationsReachTheContentArea();
    void theConversationPageReachesTheShellThroughIt();
    void openCustomService();
    void customServiceNeedsTheUser();
    void createAndShowMainForm();
    void startUpAndShutDown_data();
    void startUpAndShutDown();
    void screenInformation();
    void broadcastsReachThePages();
    void closingFromTheTitleBarHides();
    void destroyThenCreateAgain_data();
    void destroyThenCreateAgain();
    void createAndDestroyTwentyTimes();
    void changeAccountFromItsOwnMessageBox();
    void pagesFromTheFacade();
    void signInReachesTheContentArea();
    void openJumpUrl_data();
    void openJumpUrl();
    void conversationShellWithTheMainWindow();
    void joinFailureClosesItsChat();
    void selectedRowIsBeingRead();

private:
    // Holds the log for the whole run and is removed with the test object. openCustomService()
    // reads the log back from here.
    QTemporaryDir m_logDir;
};

void tst_IM::initTestCase()
{
    // The log library opens its file at its first line.
    QVERIFY(m_logDir.isValid());
    // Belongs here and not in init(): once the file is open, another value would come too late.
    qputenv("KZLOG_FILE", QFile::encodeName(m_logDir.filePath(QStringLiteral("kzlog.txt"))));
    // A screen-information program of our own beside the test, recording the
    // arguments it gets.
    QFile program(QCoreApplication::applicationDirPath() + QStringLiteral("/sync_scinfo.exe"));
    // The name ends in .exe but the content is a shell script; a Unix system goes by the "#!"
    // line, not by the suffix.
    QVERIFY(program.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The quoted "$@" puts one argument on a line, even one with spaces. Appending keeps the
    // record of earlier starts, which screenInformation() needs to count a second one, and dirname
    // of "$0" places the file beside the program whatever the working directory is.
    program.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/sync_scinfo.args\"\n");
    // Closing writes out what is still buffered, so that a start of the program finds the whole
    // script.
    program.close();
    // A newly written file has no execute permission, and without it the program could not be
    // started.
    QVERIFY(program.setPermissions(program.permissions() | QFile::ExeOwner));
}

// Both files lie in the application's directory, not in the temporary one, so they would stay
// behind after the run.
void tst_IM::cleanupTestCase()
{
    QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/sync_scinfo.exe"));
    QFile::remove(screenInfoArgsPath());
}

void tst_IM::init()
{
    // The reset comes before the load: it leaves a kernel without a user, as
    // customServiceNeedsTheUser() shows, and the sample file then supplies user 10001 and the
    // chats that the tests name by number.
    KernelDriver::reset();
    QString error;
    QVERIFY2(KernelDriver::loadJsonFile(KernelDriver::samplePath(), &error), qPrintable(error));
    CommonNotify::getInstance()->clearPushed();
    Settings::instance()->resetToDefaults();
    Util::URL::clearRecord();
    AutoLogin::clearRecord();
    // Starts the count of program starts from an empty record. A detached program from an earlier
    // test can still create the file again, which is why the counting goes by memory id.
    QFile::remove(screenInfoArgsPath());
}

void tst_IM::cleanup()
{
    // Deleting the facade does not take the platform tray along, so it is removed here for tests
    // that created one.
    SysTrayHelper::getInstance()->destroySysTray();
    // Carries out pending deleteLater() calls for all receivers at once. Plain processEvents() can
    // leave such events alone, and the leftover widgets would then turn up in the next test's
    // widgetsOf() and allWidgets() counts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_IM::singletonAndObservers()
{
    QVERIFY(!IM::getInstance());
    auto *pFirst = new IM;
    QCOMPARE(IM::getInstance(), pFirst);
    QCOMPARE(KernelDriver::observerLog(),
        (QStringList {"add IMessageLoginObserver", "add IMessageLoginNetObserver"}));
    // Registering leaves the reference count at 0, so the observers' side holds no counted
    // reference and the facade lives exactly until its delete. The qualified name picks the count
    // of this one base.
    QCOMPARE(pFirst->CUnknownObject<IMessageLoginObserver>::GetRef(), 0L);

    // A second facade takes the pointer; the first going leaves it alone.
    auto *pSecond = new IM;
    QCOMPARE(IM::getInstance(), pSecond);
    delete pFirst;
    QCOMPARE(IM::getInstance(), pSecond);
    // Two facades had registered; the one left belongs to pSecond. The first must withdraw its own
    // registration and not its successor's.
    QCOMPARE(KernelDriver::observerCount("IMessageLoginObserver"), 1);
    delete pSecond;
    QVERIFY(!IM::getInstance());
    QCOMPARE(KernelDriver::observerCount(), 0);
}

void tst_IM::withoutTheLoginService()
{
    // Has to come before the facade is made, since the registration happens in its constructor.
    KernelDriver::setServiceEnabled(KernelService::Login, false);
    IM im;
    QCOMPARE(IM::getInstance(), &im);
    QVERIFY(KernelDriver::observerLog().isEmpty());
    // No broadcasts are heard either.
    CommonNotify::getInstance()->broadcastNotify(NotifyParam::NotifyShowMainWindow);
    // A facade that listened would have pushed NotifyShowLoginPanel here, as it does for the same
    // broadcast in broadcasts().
    QVERIFY(pushedTypes().isEmpty());
}

void tst_IM::showMainFormWithoutWindowAsksForSignIn_data()
{
    QTest::addColumn<bool>("show");
    QTest::addRow("show") << true;
    QTest::addRow("hide") << false;
}

void tst_IM::showMainFormWithoutWindowAsksForSignIn()
{
    QFETCH(bool, show);
    IM im;
    QVERIFY(!im.getMainForm());
    im.showMainForm(show);
    // Both rows expect the same push: without a window, even a request to hide ends in asking for
    // sign-in. The loop below makes sure the notify carries its type and no parameters.
    QCOMPARE(pushedTypes(), QVector<int> {NotifyParam::NotifyShowLoginPanel});
    const NotifyParam pushed = CommonNotify::getInstance()->pushedNotifies().first();
    for (int i = 1; i <= 6; ++i)
        QVERIFY(pushed.param(i).isNull());
}

void tst_IM::broadcasts()
{
    IM im;
    // A chat or search before there is a content area does nothing.
    NotifyParam chat(NotifyParam::NotifyShowChat, {2u, 20001u});
    CommonNotify::getInstance()->broadcastNotify(&chat);
    // A null notify has to be ignored by whoever listens, so it must neither crash nor push
    // anything.
    CommonNotify::getInstance()->broadcastNotify(nullptr);
    CommonNotify::getInstance()->broadcastNotify(
        NotifyParam::NotifySearchNetwork, {"a", "b", "c", "d"});
    QVERIFY(pushedTypes().isEmpty());

    CommonNotify::getInstance()->broadcastNotify(NotifyParam::NotifyShowMainWindow);
    QCOMPARE(pushedTypes(), QVector<int> {NotifyParam::NotifyShowLoginPanel});

    CommonWnd<TestMainForm> *pWnd = adoptTestMainWindow(im);
    pWnd->window()->hide();
    CommonNotify::getInstance()->broadcastNotify(NotifyParam::NotifyShowMainWindow);
    QVERIFY(pWnd->window()->isVisible());
    // Still the single push from before the window existed, as the record is not cleared in
    // between. A second entry would mean that the broadcast asked for sign-in again instead of
    // raising the window.
    QCOMPARE(pushedTypes().size(), 1);
    im.showMainForm(false);
    QVERIFY(!pWnd->window()->isVisible());
}

void tst_IM::signInReportsTheDevice_data()
{
    QTest::addColumn<short>("result");
    QTest::addColumn<bool>("http");
    QTest::addColumn<QStringList>("requests");

    // Taken from the machine at run time, so the expected request holds wherever the test runs.
    const QString device = Util::SystemInfo::getDeviceID();
    // Result 2 is the successful one, and it leads to two requests in this order: the device
    // report, then the interest list. The other rows change one condition each, the result or the
    // web service, and expect an empty log.
    QTest::addRow("signed in")
        << short(2) << true
        << QStringList {QStringLiteral("RequestReportDevice(\"%1\", \"7.0.0.1\")").arg(device),
               QStringLiteral("RequestInterestList(\"%1\")").arg(UrlEntries::interestListUrl())};
    QTest::addRow("failed") << short(1) << true << QStringList {};
    QTest::addRow("no web service") << short(2) << false << QStringList {};
}

void tst_IM::signInReportsTheDevice()
{
    QFETCH(short, result);
    QFETCH(bool, http);
    QFETCH(QStringList, requests);

    KernelDriver::setServiceEnabled(KernelService::Http, http);
    IM im;
    KernelDriver::signIn(result);
    QCOMPARE(KernelDriver::requestLog(), requests);
}

void tst_IM::signInStateReachesTheTray()
{
    IM im;
    im.createSysTray();
    WinSystrayHelper *pTray = SysTrayHelper::getInstance()->platformTray();
    QVERIFY(pTray);
    QVERIFY(!pTray->isLoggedIn());
    // The tray turns to signed in when the user's own information arrives; this test fires no
    // sign-in result at all.
    KernelDriver::updateSelfInfo();
    QVERIFY(pTray->isLoggedIn());
    KernelDriver::logoutRemote();
    QVERIFY(!pTray->isLoggedIn());
    // From here on pTray must not be used. The helper is asked again instead and answers with
    // null.
    im.destroySysTray();
    QVERIFY(!SysTrayHelper::getInstance()->platformTray());
    // Without a tray the calls go nowhere.
    KernelDriver::updateSelfInfo();
}

void tst_IM::mainWindowCloseOnlyHides()
{
    IM im;
    CommonWnd<TestMainForm> *pWnd = adoptTestMainWindow(im);
    QPointer<QWidget> pFrame = pWnd->window();
    QCOMPARE(im.getMainForm(), pFrame.data());
    QVERIFY(pFrame->isVisible());
    // QWidget::close() returns false when the close event was refused, so the window is hidden and
    // not closed. The container and the facade keep their pointers to it.
    QVERIFY(!pFrame->close());
    QVERIFY(!pFrame->isVisible());
    QVERIFY(pFrame);
    QCOMPARE(im.getMainForm(), pFrame.data());

    im.destroyMainForm();
    // Forgotten at once, deleted when the event loop turns.
    QVERIFY(!im.getMainForm());
    QVERIFY(pFrame && !pFrame->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pFrame);
    // There is no window any more: a repeated destroy has to do nothing, and a request to show has
    // to take the path without a window.
    im.destroyMainForm();
    im.showMainForm(true);
    QCOMPARE(pushedTypes(), QVector<int> {NotifyParam::NotifyShowLoginPanel});
}

void tst_IM::mainWindowDeletedElsewhere()
{
    IM im;
    auto *pWnd = new CountedWnd;
    ImTestAccess::adoptMainWindow(im, pWnd);
    QWidget *pFrame = pWnd->window();
    QVERIFY(CommonWndLife::instance()->contains(pFrame));
    // The window goes by itself; the facade forgets it and its container.
    CountedWnd::s_nDeleted = 0;
    // Deletes the window behind the facade's back. The checks that follow allow no turn of the
    // event loop, so both the facade's pointer and the container must go within this very delete.
    delete pFrame;
    QVERIFY(!im.getMainForm());
    QCOMPARE(CountedWnd::s_nDeleted, 1);
    // If the facade had kept its pointer, this call and the next would reach into freed memory.
    im.destroyMainForm();
    im.showMainForm(true);
    QCOMPARE(pushedTypes(), QVector<int> {NotifyParam::NotifyShowLoginPanel});
}

void tst_IM::destroyMainFormDeletesTheContainerLater()
{
    IM im;
    auto *pWnd = new CountedWnd;
    ImTestAccess::adoptMainWindow(im, pWnd);
    QPointer<QWidget> pFrame = pWnd->window();
    CountedWnd::s_nDeleted = 0;
    im.destroyMainForm();
    // Not inside the caller's stack: a turn of the event loop later, the
    // window with its container, neither forgotten nor deleted twice.
    QVERIFY(pFrame);
    QCOMPARE(CountedWnd::s_nDeleted, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pFrame);
    QCOMPARE(CountedWnd::s_nDeleted, 1);
}

void tst_IM::destroyingTheFacadeTearsDown()
{
    auto *pIM = new IM;
    pIM->createSysTray();
    SysTrayHelper::getInstance()->setLoggedIn(true);
    // Gives the tray something to lose; with no unread entry the check for an empty list below
    // would prove nothing.
    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, 20001, 1);
    QPointer<QWidget> pFrame = adoptTestMainWindow(*pIM)->window();
    delete pIM;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pFrame);
    // The platform tray is still there after the facade has gone, only emptied of its entries.
    // cleanup() removes it.
    QVERIFY(SysTrayHelper::getInstance()->platformTray()->unreadEntries().empty());
    QCOMPARE(KernelDriver::observerCount(), 0);
}

void tst_IM::pageOperationsReachTheContentArea()
{
    // Replaces the sample with a single buddy, so 20001 is the one chat a broadcast can refer to.
    QVERIFY(KernelDriver::loadJson(R"({"self": {"id": 10001, "name": "me"},
        "buddies": [{"id": 20001, "nick": "Wang"}]})"));
    IM im;
    QWidget window;
    // No main form is involved: the facade finds this content area by itself, though it was never
    // handed over. The window is declared after the facade, so it is destroyed first and takes the
    // content area with it.
    auto *pContent = new FormContentBottom(&window);

    // Broadcast 13 shows the chat, 12 searches on the discovery page.
    NotifyParam chat(NotifyParam::NotifyShowChat, {2u, 20001u});
    CommonNotify::getInstance()->broadcastNotify(&chat);
    ConversationItem *pSelected
        = pContent->conversationPage()->messageList()->list()->getSelectedItem();
    QVERIFY(pSelected);
    QCOMPARE(pSelected->getId(), 20001u);
    // The fourth text is an address, not one of the client's pages: the
    // discovery page sends it to the system browser.
    Util::URL::clearRecord();
    CommonNotify::getInstance()->broadcastNotify(
        NotifyParam::NotifySearchNetwork, {"a", "b", "c", "d"});
    QCOMPARE(pContent->getCurrentTab(), FormMainTabFoundpage);
    QCOMPARE(Util::URL::openedUrls(), QStringList {QStringLiteral("d")});

    // The conversation page in front of an active window has the focus.
    im.switchToTab(FormMainTabConversation, false);
    QCOMPARE(pContent->getCurrentTab(), FormMainTabConversation);
    // The focus needs two things, the conversation page in front and an active window. The page is
    // already in front, so taking the activation away tests the second condition alone; the tab
    // switch further down tests the first.
    QApplication::setActiveWindow(nullptr);
    QTRY_VERIFY(!QApplication::activeWindow());
    QVERIFY(!im.isConversationFocus());
    window.show();
    QApplication::setActiveWindow(&window);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QVERIFY(im.isConversationFocus());
    im.switchToTab(FormMainTabFoundpage, false);
    QVERIFY(!im.isConversationFocus());

    // Closing the chat goes to the conversation page, which drops the row.
    im.closeChatForm(ChatFrameBuddy, 20001);
    QVERIFY(!pContent->conversationPage()->messageList()->list()->findItem(ChatFrameBuddy, 20001));
}

void tst_IM::theConversationPageReachesTheShellThroughIt()
{
    // A shell exists even without a facade, so conversation code can call it at any time. The
    // facade takes its place only while it lives.
    QVERIFY(ConversationShell::instance() != nullptr);
    {
        IM im;
        QCOMPARE(ConversationShell::instance(), &im);
        QVERIFY(!im.hasLeftBar());
        // The value -1 stands for no left bar and no content area; it is not a page.
        QCOMPARE(im.leftBarRememberedPage(), -1);
        QCOMPARE(im.contentCurrentTab(), -1);
        QCOMPARE(static_cast<ConversationShell &>(im).getMainForm(), nullptr);
        CommonWnd<TestMainForm> *pWnd = adoptTestMainWindow(im);
        QCOMPARE(ConversationShell::instance()->getMainForm(), pWnd->window());

        // Outside the client the address goes to the browser, wrapped with the
        // token for the client's own pages only.
        KernelDriver::setAccessToken(QByteArrayLiteral("tok"));
        Util::URL::clearRecord();
        im.openJumpUrl(
            QStringLiteral("https://www.zembra.com/a"), true, FormMainTabFoundpage, true);
        im.openJumpUrl(QStringLiteral("https://example.org/a"), true, FormMainTabFoundpage, true);
        // The second address stays as it is although a token was asked for, since its host is
        // foreign. In the first, the page is itself a field value, so its ":" and "/" become %3A
        // and %2F.
        QCOMPARE(Util::URL::openedUrls(),
            QStringList({QStringLiteral("https://passport.zembra.com/web/verify?token=tok&url="
                                        "https%3A%2F%2Fwww.zembra.com%2Fa"),
                QStringLiteral("https://example.org/a")}));
    }
    // Gone, it is no longer the shell.
    QVERIFY(ConversationShell::instance() != nullptr);
    QCOMPARE(ConversationShell::instance()->getMainForm(), nullptr);
}

void tst_IM::openCustomService()
{
    IM im;
    adoptTestMainWindow(im);
    QString groupId = QStringLiteral("456");
    // The user id comes from the sample that init() loaded. The system version is encoded like any
    // other value, since it may hold spaces.
    const QString base = UrlEntries::customService()
        + QStringLiteral("?accountType=0&userId=10001&os=")
        + encoded(WINSystemMonitor::getVersion())
        // "Dravelo网校桌面客户端" in UTF-8, byte for byte.
        + QStringLiteral("&appName=Dravelo%E7%BD%91%E6%A0%A1%E6%A1%8C%E9%9D%A2%E5%AE%A2%E6%88%B7%E7"
                         "%AB%AF&appVersion=1.0.7.3&groupId=");
    im.openCustomService(groupId);
    const QList<FormCommonDialog *> dialogs = widgetsOf<FormCommonDialog>();
    QCOMPARE(dialogs.size(), 1);
    // A guarded pointer, so that the last line of the test can see the dialog go.
    QPointer<FormCommonDialog> pDialog = dialogs.first();
    QCOMPARE(pDialog->title(), QStringLiteral("Custom Service"));
    QVERIFY(pDialog->dialogWindow() && pDialog->dialogWindow()->isVisible());
    QCOMPARE(pDialog->findChildren<ZBWebCombinationWidget *>().size(), 1);

    // Open already: the same page loads the new address. Every value is
    // percent-encoded, so a group id cannot add fields.
    groupId = QStringLiteral("4&x=1#y");
    im.openCustomService(groupId);
    QCOMPARE(widgetsOf<FormCommonDialog>().size(), 1);

    // The address is checked through the log, where the facade writes it on each call. The group
    // id "4&x=1#y" has to show as "4%26x%3D1%23y", with &, = and # all escaped.
    QFile log(m_logDir.filePath(QStringLiteral("kzlog.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QStringList lines;
    for (const QString &line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
        // Cuts off whatever the log puts in front of the message. The file is shared by the whole
        // run and init() does not empty it, so a test placed before this one that opens the
        // service would add lines to this list.
        const int at = line.indexOf(QLatin1String("IM::openCustomService "));
        if (at >= 0)
            lines.append(line.mid(at));
    }
    QCOMPARE(lines,
        (QStringList {QStringLiteral("IM::openCustomService ") + base + QStringLiteral("456"),
            QStringLiteral("IM::openCustomService ") + base + QStringLiteral("4%26x%3D1%23y")}));

    // It closes with the main window, its owner.
    im.destroyMainForm();
    // QTRY_VERIFY keeps events running while it waits, deferred deletions included, so no explicit
    // turn is sent here.
    QTRY_VERIFY(!pDialog);
}

void tst_IM::customServiceNeedsTheUser()
{
    // Throws away the sample that init() loaded. With no user there is no id for the address, and
    // no dialog may open.
    KernelDriver::reset();
    IM im;
    QString groupId = QStringLiteral("1");
    im.openCustomService(groupId);
    QVERIFY(widgetsOf<FormCommonDialog>().isEmpty());
}

void tst_IM::createAndShowMainForm()
{
    IM im;
    // The tray first: showing the window signs it in.
    im.createSysTray();
    WinSystrayHelper *pTray = SysTrayHelper::getInstance()->platformTray();
    QVERIFY(pTray && !pTray->isLoggedIn());
    im.createAndShowMainForm();

    auto *pFrame = qobject_cast<ClipedWindowForWin *>(im.getMainForm());
    QVERIFY(pFrame);
    QVERIFY(pFrame->isWindow() && pFrame->isVisible());
    auto *pForm = qobject_cast<FormMain *>(im.getClientForm());
    QVERIFY(pForm);
    QCOMPARE(pForm->window(), pFrame);
    QVERIFY(pForm->m_pWndDelegate);
    // Close, minimise and maximise, 40 high, 5 from the right, 5 apart.
    CustomTitleBarWin *pTitleBar = pFrame->getTitleBar();
    QVERIFY(pTitleBar);
    QCOMPARE(pTitleBar->buttonFlags(), 14u);
    QWidget *pBar = pTitleBar->widget();
    QCOMPARE(pBar->height(), 40);
    auto *pClose = pBar->findChild<QWidget *>(QStringLiteral("closeButton"));
    auto *pMax = pBar->findChild<QWidget *>(QStringLiteral("maxButton"));
    QVERIFY(pClose && pMax);
    // Maps the button's right edge into the window before measuring, as the button's own position
    // is relative to its parent. In a window 1000 wide the edge has to be at 995; a maximise
    // button ending at 900 puts the close button at 905.
    QCOMPARE(pFrame->width() - pClose->mapTo(pFrame, QPoint(pClose->width(), 0)).x(), 5);
    QCOMPARE(pClose->x() - (pMax->x() + pMax->width()), 5);
    QVERIFY(pFrame->isResizable());
    // The attribute acts only on a close that is accepted. The close button merely hides the
    // window, as closingFromTheTitleBarHides() shows, so the two do not conflict.
    QVERIFY(pFrame->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(pTray->isLoggedIn());

    // A window exists: nothing happens.
    im.createAndShowMainForm();
    QCOMPARE(im.getMainForm(), pFrame);
    // Counts the forms as well, because a second form could have been built while the facade kept
    // its old pointer.
    QCOMPARE(widgetsOf<FormMain>().size(), 1);
}

void tst_IM::startUpAndShutDown_data()
{
    QTest::addColumn<bool>("login");
    QTest::addColumn<bool>("tgroup");
    QTest::addRow("every service") << true << true;
    QTest::addRow("no login service") << false << true;
    QTest::addRow("no group service") << true << false;
}

void tst_IM::startUpAndShutDown()
{
    QFETCH(bool, login);
    QFETCH(bool, tgroup);
    KernelDriver::setServiceEnabled(KernelService::Login, login);
    KernelDriver::setServiceEnabled(KernelService::Tgroup, tgroup);
    // Empties the event list, so the adds and removes counted at the end are those of this facade
    // and its window.
    KernelDriver::clearObserverEvents();
    auto *pIM = new IM;
    const QStringList facade = login
        ? QStringList {"add IMessageLoginObserver", "add IMessageLoginNetObserver"}
        : QStringList {};
    QCOMPARE(KernelDriver::observerLog(), facade);

    pIM->createAndShowMainForm();
    QVERIFY(pIM->getMainForm() && pIM->getMainForm()->isVisible());
    const QStringList log = KernelDriver::observerLog();
    QCOMPARE(log.mid(0, facade.size()), facade);
    // The main form's own observer comes first of the window's; without the
    // group service the form stays empty and observes nothing.
    QCOMPARE(log.value(facade.size()),
        tgroup ? QStringLiteral("add IMessageTgroupExceptionLiveObserver") : QString());
    QCOMPARE(bool(FormContentBottom::getInstance()), tgroup);
    QCOMPARE(bool(FormLeftBar::getInstance()), tgroup);

    // The window's going removes every observer of the window; the facade's
    // going removes its own.
    pIM->destroyMainForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With the window gone, what is left is the facade's own: 2 observers with the login service,
    // 0 without.
    QCOMPARE(KernelDriver::observerCount(), int(facade.size()));
    delete pIM;
    QCOMPARE(KernelDriver::observerCount(), 0);
    int adds = 0;
    int removes = 0;
    // Only events marked effective count. The conditional expression yields the counter itself, so
    // each event raises either adds or removes, and equal totals mean that every registration was
    // taken back.
    for (const kz::KernelObserverEvent &event : KernelDriver::observerEvents())
        (event.bAdd ? adds : removes) += event.bEffective ? 1 : 0;
    QCOMPARE(removes, adds);
}

void tst_IM::screenInformation()
{
    Client client;
    SharedMemoryMgr *pMemory = SharedMemoryMgr::instance();
    QVERIFY(pMemory);
    sync_scinfo::ScreenInfo info;
    QVERIFY(pMemory->readScreenInfo(&info));
    QCOMPARE(info.processId, QCoreApplication::applicationPid());
    QCOMPARE(info.windowId, quint64(client.frame()->winId()));
    QCOMPARE(info.scale, 1.0);
    QCOMPARE(info.reserved, quint64(0));
    // QRect(0, 0, 0, 0) equals a default QRect, so this holds only when all four edges are 0.
    QCOMPARE(QRect(info.left, info.top, info.right - info.left, info.bottom - info.top), QRect());
    // Started detached beside the program, with the memory's id.
    const QString strId = pMemory->getScreenMemID();
    // The program runs detached and writes in its own time, so the test has to poll.
    QTRY_COMPARE(screenInfoStarts(strId), 1);

    // The next main window uses the same memory.
    client.im.destroyMainForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    client.im.createAndShowMainForm();
    // The memory belongs to no window: the pointer taken before the old window went is still the
    // current one, and only the window id in it changes.
    QCOMPARE(SharedMemoryMgr::instance(), pMemory);
    QVERIFY(pMemory->readScreenInfo(&info));
    QCOMPARE(info.windowId, quint64(client.frame()->winId()));
    QTRY_COMPARE(screenInfoStarts(strId), 2);
}

void tst_IM::broadcastsReachThePages()
{
    Client client;
    FormContentBottom *pContent = FormContentBottom::getInstance();
    QVERIFY(pContent);
    CommonNotify::getInstance()->broadcastNotify(
        NotifyParam::NotifySearchNetwork, {"abc", "course", "x=1", ""});
    QCOMPARE(pContent->getCurrentTab(), FormMainTabFoundpage);

    // Drops what creating the window may have recorded, so the first entry below comes from this
    // broadcast.
    ChatFrameManager::getInstance()->clearCalls();
    NotifyParam chat(NotifyParam::NotifyShowChat, {uint(ChatFrameBuddy), 20001u});
    CommonNotify::getInstance()->broadcastNotify(&chat);
    QCOMPARE(pContent->getCurrentTab(), FormMainTabConversation);
    QCOMPARE(FormLeftBar::getInstance()->rememberedPage(), FormMainTabConversation);
    // Compares the first three arguments and leaves the rest open. If no call was made, value(0)
    // gives an empty string and the comparison fails in the ordinary way.
    QCOMPARE(chatFrameCalls("openChatFramePanel").value(0).section(QLatin1String(", "), 0, 2),
        QStringLiteral("4, 2, 20001"));

    client.frame()->hide();
    CommonNotify::getInstance()->broadcastNotify(NotifyParam::NotifyShowMainWindow);
    QVERIFY(client.frame()->isVisible());
    // The hidden window was shown again, so nobody was asked to sign in.
    QVERIFY(CommonNotify::getInstance()->pushedNotifies().isEmpty());
}

void tst_IM::closingFromTheTitleBarHides()
{
    Client client;
    QPointer<QWidget> pFrame = client.frame();
    auto *pClose = pFrame->findChild<QWidget *>(QStringLiteral("closeButton"));
    QVERIFY(pClose);
    QTest::mouseClick(pClose, Qt::LeftButton);
    QVERIFY(pFrame);
    QVERIFY(pFrame->isHidden());
    // Shows that the close was not a deletion put off: after a turn of the loop the window must
    // still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(pFrame);
    QCOMPARE(client.im.getMainForm(), pFrame.data());

    // Only destroyMainForm closes it for good.
    client.im.destroyMainForm();
    QVERIFY(!client.im.getMainForm());
    QVERIFY(!client.im.getClientForm());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pFrame);
}

void tst_IM::destroyThenCreateAgain_data()
{
    QTest::addColumn<bool>("oldGoneFirst");
    // In this row the old and the new window live side by side for a while, and the old forms are
    // destroyed after the new ones have registered themselves. The other row has the old window
    // gone before the new one is built.
    QTest::addRow("at once") << false;
    QTest::addRow("after the old window went") << true;
}

void tst_IM::destroyThenCreateAgain()
{
    QFETCH(bool, oldGoneFirst);
    IM im;
    im.createAndShowMainForm();
    // A window's shadow comes a moment after the window.
    QTRY_VERIFY(qobject_cast<ClipedWindowForWin *>(im.getMainForm())->shadow());
    // Both counts are taken once the shadow is there, and compared again only when the new window
    // has its own, so like is compared with like.
    const int observers = KernelDriver::observerCount();
    const int widgets = QApplication::allWidgets().size();
    QPointer<QWidget> pOld = im.getMainForm();

    im.destroyMainForm();
    if (oldGoneFirst)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    im.createAndShowMainForm();
    QWidget *pNew = im.getMainForm();
    // When the old window went first, pOld is null by now, so a new window that happens to get the
    // same address is not mistaken for the old one.
    QVERIFY(pNew && pNew != pOld);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pOld);
    QTRY_VERIFY(qobject_cast<ClipedWindowForWin *>(pNew)->shadow());

    // The old window's going leaves the new one's forms in place.
    QCOMPARE(im.getMainForm(), pNew);
    QVERIFY(FormContentBottom::getInstance() && FormLeftBar::getInstance());
    QCOMPARE(FormContentBottom::getInstance()->window(), pNew);
    QCOMPARE(FormLeftBar::getInstance()->window(), pNew);
    QCOMPARE(Uifeatures::getInstance()->parent(), im.getClientForm());
    QVERIFY(ChatFrameManager::getInstance());
    QTRY_COMPARE(QApplication::allWidgets().size(), widgets);
    QCOMPARE(KernelDriver::observerCount(), observers);
    im.showChatForm(ChatFrameBuddy, 20001);
    QCOMPARE(FormContentBottom::getInstance()->getCurrentTab(), FormMainTabConversation);
}

void tst_IM::createAndDestroyTwentyTimes()
{
    IM im;
    // The baseline has no main window in it. Anything a round leaves behind adds up over the 20
    // rounds, so even one stray observer or widget a round shows clearly.
    const int observers = KernelDriver::observerCount();
    const int widgets = QApplication::allWidgets().size();
    for (int i = 0; i < 20; ++i) {
        im.createAndShowMainForm();
        QVERIFY(im.getMainForm());
        im.destroyMainForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Row widgets return to their pools and go a turn of the loop later.
    QTRY_COMPARE(QApplication::allWidgets().size(), widgets);
    QCOMPARE(KernelDriver::observerCount(), observers);
}

void tst_IM::changeAccountFromItsOwnMessageBox()
{
    Client client;
    IM &im = client.im;
    QPointer<QWidget> pOld = im.getMainForm();
    int nAnswered = 0;
    // The host, as one does: the window goes, and the user signs in again,
    // all while the main menu's message box is still answering.
    connect(CommonNotify::getInstance(), &CommonNotify::pushed, &im, [&](NotifyParam *pParam) {
        // Signing in again can push notifies of its own; only the change of account may tear the
        // window down.
        if (pParam->type != NotifyParam::NotifyChangeAccount)
            return;
        ++nAnswered;
        im.destroyMainForm();
        im.createAndShowMainForm();
    });
    MainMenu *pMenu = MainMenu::getInstance();
    pMenu->popupMenu(pOld, true, QPoint(20, 20), false, true);
    pMenu->onMenuItemClicked(pMenu->signedInMenuId(), MainMenu::EntryChangeAccount);
    const QList<CommonMessageBox *> boxes = widgetsOf<CommonMessageBox>();
    QCOMPARE(boxes.size(), 1);
    // The box goes down with the old window, so it is watched through a guarded pointer and not
    // used after the click.
    QPointer<CommonMessageBox> pBox = boxes.first();
    // The box lives in the main window's tree.
    QVERIFY(inWindowOf(pOld, pBox->boxWindow()));
    auto *pYes = pBox->findChild<PlatformPushButtonBig *>(QStringLiteral("btnYes"));
    QVERIFY(pYes);
    // The handler above runs inside this click: the window owning the box is destroyed and
    // replaced before the button's own code has returned. That works only because the deletion is
    // deferred; an immediate one would pull the box from under its caller.
    QTest::mouseClick(pYes, Qt::LeftButton);

    QCOMPARE(nAnswered, 1);
    // The old window is still alive at this point, so differing addresses really mean two windows.
    QVERIFY(im.getMainForm() && im.getMainForm() != pOld);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pOld);
    QVERIFY(!pBox);
    QVERIFY(im.getMainForm()->isVisible());
    ArrowMenu::destroyMenu(pMenu->signedInMenuId());
}

void tst_IM::pagesFromTheFacade()
{
    Client client;
    IM &im = client.im;
    FormContentBottom *pContent = FormContentBottom::getInstance();
    FormLeftBar *pLeftBar = FormLeftBar::getInstance();
    QCOMPARE(pContent->getCurrentTab(), FormMainTabFoundpage);

    // switchToTab moves the content area only; switchToTab2 goes through
    // the left bar.
    im.switchToTab(FormMainTabClasscharts, false);
    QCOMPARE(pContent->getCurrentTab(), FormMainTabClasscharts);
    QCOMPARE(pLeftBar->rememberedPage(), FormMainTabFoundpage);
    im.switchToTab2(FormMainTabSelfcenter);
    QCOMPARE(pContent->getCurrentTab(), FormMainTabSelfcenter);
    QCOMPARE(pLeftBar->rememberedPage(), FormMainTabSelfcenter);

    // Hidden first, so that the next call has to show the window as well as change the page in the
    // content area and the left bar.
    client.frame()->hide();
    im.showMainChangeToConversation();
    QVERIFY(client.frame()->isVisible());
    QCOMPARE(pContent->getCurrentTab(), FormMainTabConversation);
    QCOMPARE(pLeftBar->rememberedPage(), FormMainTabConversation);

    // Conversations in front of an active window.
    QApplication::setActiveWindow(client.frame());
    QTRY_COMPARE(QApplication::activeWindow(), client.frame());
    QVERIFY(im.isConversationFocus());
    im.switchToTab2(FormMainTabFoundpage);
    QVERIFY(!im.isConversationFocus());
    QVERIFY(!im.getCoverIsVisible());
}

void tst_IM::signInReachesTheContentArea()
{
    Client client;
    ChatFrameManager::getInstance()->clearCalls();
    // Result 1 is a failed sign-in and must not reach the content area. The call without an
    // argument below is a successful one and must reach it exactly once.
    KernelDriver::signIn(1);
    QVERIFY(chatFrameCalls("loginSuccess").isEmpty());
    KernelDriver::signIn();
    QCOMPARE(chatFrameCalls("loginSuccess").size(), 1);
}

void tst_IM::openJumpUrl_data()
{
    QTest::addColumn<bool>("mainWindow");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("withToken");
    QTest::addColumn<bool>("external");
    QTest::addColumn<QString>("opened"); // "" for nothing opened outside
    QTest::addColumn<bool>("jumpCard");

    // Carries a query and an escape of its own on purpose. Wrapped, its "%20" must become "%2520",
    // so that decoding the field once gives back the address as it was.
    const QString own = QStringLiteral("https://www.zembra.com/course/7?from=im&x=a%20b");
    // The token is made of characters that would break a query: "t k&=/?" has to arrive as
    // "t%20k%26%3D%2F%3F".
    const QString wrapped = QStringLiteral("https://passport.zembra.com/web/verify?token=")
        + encoded(QStringLiteral("t k&=/?")) + QStringLiteral("&url=") + encoded(own);
    const QString foreign = QStringLiteral("https://elsewhere.example/a?b=c");
    const QString clientPage = QStringLiteral("https://www.zembra.example/course/1");

    QTest::addRow("client page, inside") << true << clientPage << true << false << "" << false;
    // A page on the client's own host can still be one that the client does not show inside. It
    // then goes to the browser, and the content area shows the jump card in its place.
    QTest::addRow("own page, inside, signed in") << true << own << true << false << wrapped << true;
    QTest::addRow("foreign page, inside") << true << foreign << true << false << foreign << true;
    QTest::addRow("own page, outside, signed in")
        << true << own << true << true << wrapped << false;
    QTest::addRow("own page, outside") << true << own << false << true << own << false;
    // The token goes with the client's own pages only.
    QTest::addRow("foreign page, outside") << true << foreign << true << true << foreign << false;
    // Inside was asked for, but without a window there is no place for the page, so it opens
    // outside, still with the token.
    QTest::addRow("no main window") << false << own << true << false << wrapped << false;
}

void tst_IM::openJumpUrl()
{
    QFETCH(bool, mainWindow);
    QFETCH(QString, url);
    QFETCH(bool, withToken);
    QFETCH(bool, external);
    QFETCH(QString, opened);
    QFETCH(bool, jumpCard);

    KernelDriver::setAccessToken("t k&=/?");
    IM im;
    if (mainWindow)
        im.createAndShowMainForm();
    im.openJumpUrl(url, withToken, FormMainTabClasscharts, external);
    // Compares the whole record, so an address opened twice fails too.
    QCOMPARE(Util::URL::openedUrls(), opened.isEmpty() ? QStringList() : QStringList {opened});
    if (mainWindow) {
        FormContentBottom *pContent = FormContentBottom::getInstance();
        // Inside, the page asked for comes to the front first.
        QCOMPARE(
            pContent->getCurrentTab(), external ? FormMainTabFoundpage : FormMainTabClasscharts);
        // The jump browser may not exist when no card was needed, so the pointer is tested before
        // its visibility; null counts as no card.
        QCOMPARE(pContent->jumpBrowser() && pContent->jumpBrowser()->isVisible(), jumpCard);
    } else {
        // Without a window the host is asked for one.
        QCOMPARE(pushedTypes(), QVector<int> {NotifyParam::NotifyShowLoginPanel});
    }
}

void tst_IM::conversationShellWithTheMainWindow()
{
    {
        // Lives in a block of its own, so that the facade is gone when the fallback shell is
        // checked at the end.
        Client client;
        ConversationShell *pShell = ConversationShell::instance();
        QCOMPARE(pShell, static_cast<ConversationShell *>(&client.im));
        QCOMPARE(pShell->getMainForm(), client.im.getMainForm());
        QVERIFY(pShell->hasLeftBar());
        QCOMPARE(pShell->leftBarRememberedPage(), int(FormMainTabFoundpage));
        QCOMPARE(pShell->contentCurrentTab(), int(FormMainTabFoundpage));
        // Moves the content area alone, and the shell has to report both values separately: the
        // new page for the content, the old one for the left bar.
        client.im.switchToTab(FormMainTabLive, false);
        QCOMPARE(pShell->contentCurrentTab(), int(FormMainTabLive));
        QCOMPARE(pShell->leftBarRememberedPage(), int(FormMainTabFoundpage));
        pShell->leftBarUserSwitchTab(FormMainTabConversation);
        QCOMPARE(pShell->contentCurrentTab(), int(FormMainTabConversation));

        // A jump from a conversation page goes through the facade.
        pShell->openJumpUrl(
            QStringLiteral("https://elsewhere.example/"), false, FormMainTabFoundpage, true);
        QCOMPARE(Util::URL::openedUrls(), QStringList {"https://elsewhere.example/"});

        // A row's menu opens over the main window.
        ConversationItem *pRow
            = FormContentBottom::getInstance()->conversationPage()->messageList()->list()->findItem(
                ChatFrameBuddy, 20001);
        QVERIFY(pRow);
        ConversationMenu *pRowMenu = ConversationMenu::getInstance();
        pRowMenu->showMenu(pRow);
        const int nMenuId = pRowMenu->menuId();
        // If no menu with this id is found, inWindowOf() gets null and returns false, so the one
        // check covers both that the menu is open and where it lies.
        QVERIFY(inWindowOf(client.frame(), ArrowMenu::findMenu(nMenuId)));
        ArrowMenu::destroyMenu(nMenuId);

        client.im.destroyMainForm();
        // The window is forgotten at once, while its left bar and content area exist until the
        // deferred deletion. That is why the values of -1 are checked only after the turn of the
        // loop.
        QVERIFY(!pShell->getMainForm());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(pShell->contentCurrentTab(), -1);
        QCOMPARE(pShell->leftBarRememberedPage(), -1);
        QVERIFY(!pShell->hasLeftBar());
    }
    QCOMPARE(ConversationShell::instance(), ToolkitConversationShell::fallback());
}

void tst_IM::joinFailureClosesItsChat()
{
    Client client;
    client.im.showChatForm(ChatFrameTgroup, 30002);
    // The second number follows the kind of chat: 4 for this group, where a buddy chat gives 2.
    // The closing call must name the same chat.
    QCOMPARE(chatFrameCalls("openChatFramePanel").value(0).section(QLatin1String(", "), 0, 2),
        QStringLiteral("4, 4, 30002"));
    // Leaves only calls caused by the failed join, so the first closing call recorded is the one
    // it triggered.
    ChatFrameManager::getInstance()->clearCalls();
    KernelDriver::joinTgroupResult(30002, 7);
    QCOMPARE(chatFrameCalls("closeChatFramePanel").value(0).section(QLatin1String(", "), 0, 2),
        QStringLiteral("4, 4, 30002"));
    // Told in a box over the main window.
    const QList<CommonMessageBox *> boxes = widgetsOf<CommonMessageBox>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(inWindowOf(client.frame(), boxes.first()->boxWindow()));
}

void tst_IM::selectedRowIsBeingRead()
{
    Client client;
    // A row counts as being read only in an active window, so the activation has to be complete
    // before messages arrive.
    QApplication::setActiveWindow(client.frame());
    QTRY_COMPARE(QApplication::activeWindow(), client.frame());
    client.im.showChatForm(ChatFrameBuddy, 20001);
    FormContentBottom *pContent = FormContentBottom::getInstance();
    QCOMPARE(pContent->getUnreadMsgNum(ChatFrameBuddy, 20001), 0u);
    // The sample may already hold unread messages for this buddy, so the test expects one more
    // than before and no fixed number.
    const uint uOther = pContent->getUnreadMsgNum(ChatFrameBuddy, 20002);

    kz::KernelMessageSpec spec;
    spec.uSenderId = 20001;
    spec.strText = QStringLiteral("read as it arrives");
    KernelDriver::receiveBuddyMessage(spec);
    // The same message again with another sender, so the selected row is the only thing that can
    // make the difference.
    spec.uSenderId = 20002;
    KernelDriver::receiveBuddyMessage(spec);
    // The selected row in the conversation page of the active window is
    // being read; the other one counts.
    QCOMPARE(pContent->getUnreadMsgNum(ChatFrameBuddy, 20001), 0u);
    // If the other buddy had 3 unread messages before, there must be 4 now, while the selected one
    // stays at 0.
    QCOMPARE(pContent->getUnreadMsgNum(ChatFrameBuddy, 20002), uOther + 1);
}

// Creates a full QApplication, which widgets need, and runs the slots. The class is declared in a
// source file, so the moc output with its meta-object code has to be included below it.
QTEST_MAIN(tst_IM)
#include "tst_im.moc"
