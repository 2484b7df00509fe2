#include "shell/im.h"

#include <QtTest>

#include <QCloseEvent>

#include "common/commonnotify.h"
#include "common/utilurl.h"
#include "conversation/conversationitem.h"
#include "conversation/formconversation.h"
#include "conversation/formconversationitemlist.h"
#include "conversation/formmessagelist.h"
#include "kernel/kerneldriver.h"
#include "settings/urlentries.h"
#include "shell/formcontentbottom.h"
#include "shell/formfoundpage.h"
#include "shell/systrayhelper.h"
#include "shell/winsystrayhelper.h"
#include "support/shellfixture.h"
#include "toolkit/commonwndlife.h"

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
    static int s_nDeleted;
};
int CountedWnd::s_nDeleted = 0;

QVector<int> pushedTypes()
{
    QVector<int> types;
    for (const NotifyParam &param : CommonNotify::getInstance()->pushedNotifies())
        types.append(param.type);
    return types;
}

} // namespace

class tst_IM : public QObject
{
    Q_OBJECT

private slots:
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
    void destroyingTheFacadeTearsDown();
    void pageOperationsReachTheContentArea();
    void theConversationPageReachesTheShellThroughIt();
};

void tst_IM::init()
{
    KernelDriver::reset();
    QString error;
    QVERIFY2(KernelDriver::loadJsonFile(KernelDriver::samplePath(), &error), qPrintable(error));
    CommonNotify::getInstance()->clearPushed();
}

void tst_IM::cleanup()
{
    SysTrayHelper::getInstance()->destroySysTray();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_IM::singletonAndObservers()
{
    QVERIFY(!IM::getInstance());
    auto *pFirst = new IM;
    QCOMPARE(IM::getInstance(), pFirst);
    QCOMPARE(KernelDriver::observerLog(),
        (QStringList {"add IMessageLoginObserver", "add IMessageLoginNetObserver"}));
    QCOMPARE(pFirst->CUnknownObject<IMessageLoginObserver>::GetRef(), 0L);

    // A second facade takes the pointer; the first going leaves it alone.
    auto *pSecond = new IM;
    QCOMPARE(IM::getInstance(), pSecond);
    delete pFirst;
    QCOMPARE(IM::getInstance(), pSecond);
    QCOMPARE(KernelDriver::observerCount("IMessageLoginObserver"), 1);
    delete pSecond;
    QVERIFY(!IM::getInstance());
    QCOMPARE(KernelDriver::observerCount(), 0);
}

void tst_IM::withoutTheLoginService()
{
    KernelDriver::setServiceEnabled(KernelService::Login, false);
    IM im;
    QCOMPARE(IM::getInstance(), &im);
    QVERIFY(KernelDriver::observerLog().isEmpty());
    // No broadcasts are heard either.
    CommonNotify::getInstance()->broadcastNotify(NotifyParam::NotifyShowMainWindow);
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
    QCOMPARE(pushedTypes().size(), 1);
    im.showMainForm(false);
    QVERIFY(!pWnd->window()->isVisible());
}

void tst_IM::signInReportsTheDevice_data()
{
    QTest::addColumn<short>("result");
    QTest::addColumn<bool>("http");
    QTest::addColumn<QStringList>("requests");

    const QString device = Util::SystemInfo::getDeviceID();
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
    KernelDriver::updateSelfInfo();
    QVERIFY(pTray->isLoggedIn());
    KernelDriver::logoutRemote();
    QVERIFY(!pTray->isLoggedIn());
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
    QVERIFY(!pFrame->close());
    QVERIFY(!pFrame->isVisible());
    QVERIFY(pFrame);
    QCOMPARE(im.getMainForm(), pFrame.data());

    im.destroyMainForm();
    QVERIFY(!pFrame);
    QVERIFY(!im.getMainForm());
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
    delete pFrame;
    QVERIFY(!im.getMainForm());
    QCOMPARE(CountedWnd::s_nDeleted, 1);
    im.destroyMainForm();
    im.showMainForm(true);
    QCOMPARE(pushedTypes(), QVector<int> {NotifyParam::NotifyShowLoginPanel});
}

void tst_IM::destroyingTheFacadeTearsDown()
{
    auto *pIM = new IM;
    pIM->createSysTray();
    SysTrayHelper::getInstance()->setLoggedIn(true);
    SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, 20001, 1);
    QPointer<QWidget> pFrame = adoptTestMainWindow(*pIM)->window();
    delete pIM;
    QVERIFY(!pFrame);
    QVERIFY(SysTrayHelper::getInstance()->platformTray()->unreadEntries().empty());
    QCOMPARE(KernelDriver::observerCount(), 0);
}

void tst_IM::pageOperationsReachTheContentArea()
{
    QVERIFY(KernelDriver::loadJson(R"({"self": {"id": 10001, "name": "me"},
        "buddies": [{"id": 20001, "nick": "Wang"}]})"));
    IM im;
    QWidget window;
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
    QVERIFY(ConversationShell::instance() != nullptr);
    {
        IM im;
        QCOMPARE(ConversationShell::instance(), &im);
        QVERIFY(!im.hasLeftBar());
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
        QCOMPARE(Util::URL::openedUrls(),
            QStringList({QStringLiteral("https://passport.zembra.com/web/verify?token=tok&url="
                                        "https%3A%2F%2Fwww.zembra.com%2Fa"),
                QStringLiteral("https://example.org/a")}));
    }
    // Gone, it is no longer the shell.
    QVERIFY(ConversationShell::instance() != nullptr);
    QCOMPARE(ConversationShell::instance()->getMainForm(), nullptr);
}

QTEST_MAIN(tst_IM)
#include "tst_im.moc"
