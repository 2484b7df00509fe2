// The live page: the live panel opened when a group's session starts and
// closed when it ends, when the user's membership ends or when the chat-frame
// library closes it; the panel it is given tested (null shows nothing), the
// panel of an earlier session closed before a new one's opens; the banned
// notice, the course-violation routing, and nothing at all without the
// chat-frame library.

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStackedLayout>
#include <QtTest>

#include <memory>

#include "chatframe/chatframemanager.h"
#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "shell/formliveboardcast.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/platformlabel.h"

using kz::KernelDriver;

namespace {

// The ids must match the JSON in loadKernel(): 30007 has an active channel, 30008 an inactive one
// and 30009 none, so a channel that is off can be told from one that is absent.
constexpr unsigned kLive = 30007;
constexpr unsigned kOther = 30008;
constexpr unsigned kNoChannel = 30009;

// On a load error this returns false, so the QVERIFY in init() fails and the test function does
// not run on a kernel without its groups.
bool loadKernel()
{
    const char *lpJson = R"({"self": {"id": 10001, "name": "me"},
        "groups": [{"id": 30007, "name": "Maths", "channel": {"active": true}},
                   {"id": 30008, "name": "Physics", "channel": {"active": false}},
                   {"id": 30009, "name": "Art"}]})";
    QString strError;
    if (KernelDriver::loadJson(QByteArray(lpJson), &strError))
        return true;
    qWarning() << strError;
    return false;
}

void memberShip4(unsigned groupId, unsigned short result)
{
    KernelDriver::fire<IMessageTgroupMemberShipObserver>(
        [=](IMessageTgroupMemberShipObserver *p) { p->OnTgroupMemberShip4(groupId, result); });
}

void sessionNotify(unsigned groupId, unsigned code)
{
    KernelDriver::fire<IMessageTgroupSessionObserver>(
        [=](IMessageTgroupSessionObserver *p) { p->OnTgroupSessionNotify(groupId, code); });
}

// Turns each recorded call of one name into a string of its arguments, so one list compare checks
// the number, order and values of the calls. openLivePanel for group 30007 gives "30007"; an empty
// last argument still leaves a trailing ", ".
QStringList callsOf(const ChatFrameManager &manager, const char *name)
{
    QStringList calls;
    for (const ChatFrameCall &call : manager.calls()) {
        if (call.name != QLatin1String(name))
            continue;
        QStringList args;
        for (const QVariant &arg : call.args)
            args << arg.toString();
        calls << args.join(QLatin1String(", "));
    }
    return calls;
}

// Keeps the calls of all names in the order made, which shows that a close came before an open or,
// when empty after clearCalls(), that the library was not called.
QStringList chatFrameNames(const ChatFrameManager &manager)
{
    QStringList names;
    for (const ChatFrameCall &call : manager.calls())
        names << call.name;
    return names;
}

// The page shown, with the chat-frame library beside it.
struct Live
{
    // The page has to be shown, because isVisible() on a panel is true only when its ancestors are
    // visible too.
    Live()
    {
        page.resize(480, 320);
        page.show();
    }

    QStackedLayout *stack() const { return qobject_cast<QStackedLayout *>(page.layout()); }

    // Declared before the page, so the manager exists when the page is built and outlives it. It
    // is a pointer so that a test can reset it and leave the page without a library.
    std::unique_ptr<ChatFrameManager> pManager = std::make_unique<ChatFrameManager>(nullptr);
    FormLiveBoardcast page;
};

} // namespace

// Results are read both from the page's accessors and from the manager's call record, so a page
// that merely forgets its panel without closing it in the library is caught.
class tst_FormLiveBoardcast : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test row. The kernel is shared static state, so it is loaded anew to keep
    // one row's sessions out of the next.
    void init()
    {
        KernelDriver::reset();
        QVERIFY(loadKernel());
    }

    // The inner scope destroys the page so that its removals can be read from the log. Observers
    // are removed in the order they were added, not in reverse.
    void observersInOrder()
    {
        KernelDriver::clearObserverEvents();
        {
            FormLiveBoardcast page;
            QCOMPARE(KernelDriver::observerLog(),
                (QStringList {"add IMessageTgroupCourseIllegalObserver",
                    "add IMessageTgroupSessionObserver", "add IMessageTgroupMemberShipObserver"}));
            KernelDriver::clearObserverEvents();
        }
        QCOMPARE(KernelDriver::observerLog(),
            (QStringList {"remove IMessageTgroupCourseIllegalObserver",
                "remove IMessageTgroupSessionObserver",
                "remove IMessageTgroupMemberShipObserver"}));
    }

    void aSessionShowsItsPanel()
    {
        Live live;
        QCOMPARE(live.stack()->stackingMode(), QStackedLayout::StackOne);
        QCOMPARE(live.stack()->contentsMargins(), QMargins());
        KernelDriver::startTgroupSession(kLive);
        QCOMPARE(live.page.liveGroup(), kLive);
        QWidget *pPanel = live.page.livePanel();
        QVERIFY(pPanel);
        QCOMPARE(callsOf(*live.pManager, "openLivePanel"), QStringList {QString::number(kLive)});
        QCOMPARE(pPanel->parentWidget(), &live.page);
        QCOMPARE(live.stack()->currentWidget(), pPanel);
        QVERIFY(pPanel->isVisible());
        // The layout may size the panel only when a posted layout request is handled, so this
        // waits on the event loop.
        QTRY_COMPARE(pPanel->geometry(), live.page.rect());

        const QString shot = QDir(qEnvironmentVariable("ZEMBRA_SHOT_DIR", QDir::tempPath()))
                                 .filePath(QStringLiteral("liveboardcast.png"));
        QVERIFY(live.page.grab().save(shot));
    }

    // The event text is a small command for closing(): its first word picks the call, its end the
    // reason or result.
    void closing_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<uint>("group");
        QTest::addColumn<bool>("closes");
        QTest::addRow("its session ends") << "end" << kLive << true;
        QTest::addRow("its session ends for a reason") << "end 0x0103" << kLive << true;
        QTest::addRow("another session ends") << "end" << kOther << false;
        QTest::addRow("the user left the group") << "membership 0" << kLive << true;
        QTest::addRow("a membership answer of another kind") << "membership 1" << kLive << false;
        QTest::addRow("another group's membership") << "membership 0" << kOther << false;
        QTest::addRow("the library closed it") << "closed" << kLive << true;
        QTest::addRow("the library closed another") << "closed" << kOther << false;
        // 0 is also what liveGroup() returns when no session is shown; it must not close the panel
        // of 30007.
        QTest::addRow("the library closed none") << "closed" << 0u << false;
    }

    void closing()
    {
        QFETCH(QString, event);
        QFETCH(uint, group);
        QFETCH(bool, closes);
        Live live;
        KernelDriver::startTgroupSession(kLive);
        QPointer<QWidget> pPanel = live.page.livePanel();
        live.pManager->clearCalls();

        // "end 0x0103" ends the session with reason 0x0103, plain "end" with 0, and "membership 0"
        // sends result 0. The "closed" rows call the page directly.
        if (event.startsWith(QLatin1String("end")))
            KernelDriver::endTgroupSession(group, event.endsWith("0x0103") ? 0x0103 : 0);
        else if (event.startsWith(QLatin1String("membership")))
            memberShip4(group, event.endsWith('0') ? 0 : 1);
        else
            live.page.notifyCloseLive(group);

        QCOMPARE(live.page.liveGroup(), closes ? 0u : kLive);
        QCOMPARE(live.page.livePanel(), closes ? static_cast<QWidget *>(nullptr) : pPanel.data());
        // The panel has to leave the layout at once, though its deletion may come later.
        QCOMPARE(live.stack()->count(), closes ? 0 : 1);
        // Even when the library reports the closing itself, the page still makes its own
        // closeLivePanel call.
        QCOMPARE(callsOf(*live.pManager, "closeLivePanel"),
            closes ? QStringList {QString::number(kLive)} : QStringList());
        if (closes) {
            QVERIFY(!live.pManager->isLivePanel(kLive));
            // The library deletes its panel; the page holds no pointer to it.
            QTRY_VERIFY(!pPanel);
        } else {
            QVERIFY(pPanel->isVisible());
        }
    }

    // 30007 has not ended when 30008 starts, so the page itself has to close the first panel.
    void aNewSessionClosesTheEarlierPanelFirst()
    {
        Live live;
        KernelDriver::startTgroupSession(kLive);
        QPointer<QWidget> pFirst = live.page.livePanel();
        live.pManager->clearCalls();
        KernelDriver::startTgroupSession(kOther);
        // Closed before the new one opens, so no stream of it keeps running
        // behind the new panel.
        QCOMPARE(chatFrameNames(*live.pManager),
            (QStringList {QStringLiteral("closeLivePanel"), QStringLiteral("openLivePanel")}));
        QCOMPARE(callsOf(*live.pManager, "closeLivePanel"), QStringList {QString::number(kLive)});
        QCOMPARE(live.page.liveGroup(), kOther);
        QCOMPARE(live.stack()->count(), 1);
        QCOMPARE(live.stack()->currentWidget(), live.page.livePanel());
        QVERIFY(live.page.livePanel() != pFirst);
        QVERIFY(!live.pManager->isLivePanel(kLive));
        QTRY_VERIFY(!pFirst);

        // The end of the first session no longer concerns the page.
        live.pManager->clearCalls();
        KernelDriver::endTgroupSession(kLive);
        QCOMPARE(live.page.liveGroup(), kOther);
        QVERIFY(chatFrameNames(*live.pManager).isEmpty());
    }

    // A repeated start asks the library again, but no close is recorded and the same widget stays.
    // The count of 1 shows that it is not added to the layout twice.
    void theSameSessionAgainKeepsItsPanel()
    {
        Live live;
        KernelDriver::startTgroupSession(kLive);
        QWidget *pPanel = live.page.livePanel();
        live.pManager->clearCalls();
        KernelDriver::startTgroupSession(kLive);
        QCOMPARE(chatFrameNames(*live.pManager), QStringList {QStringLiteral("openLivePanel")});
        QCOMPARE(live.page.livePanel(), pPanel);
        QCOMPARE(live.stack()->count(), 1);
    }

    void aNullPanelShowsNothing()
    {
        Live live;
        live.pManager->setLivePanelsRefused(true);
        KernelDriver::startTgroupSession(kLive);
        QCOMPARE(callsOf(*live.pManager, "openLivePanel"), QStringList {QString::number(kLive)});
        // The group is remembered even without a panel, which lets the session's end match below
        // and still reach closeLivePanel.
        QCOMPARE(live.page.liveGroup(), kLive);
        QVERIFY(!live.page.livePanel());
        QCOMPARE(live.stack()->count(), 0);
        // The session's end still lets the library close what it has.
        KernelDriver::endTgroupSession(kLive);
        QCOMPARE(live.page.liveGroup(), 0u);
        QCOMPARE(callsOf(*live.pManager, "closeLivePanel"), QStringList {QString::number(kLive)});

        // A shown panel, then a session whose panel cannot be made: the old
        // one is gone and nothing is shown.
        live.pManager->setLivePanelsRefused(false);
        KernelDriver::startTgroupSession(kLive);
        QVERIFY(live.page.livePanel());
        live.pManager->setLivePanelsRefused(true);
        KernelDriver::startTgroupSession(kOther);
        QVERIFY(!live.page.livePanel());
        QCOMPARE(live.stack()->count(), 0);
        QVERIFY(!live.pManager->isLivePanel(kLive));
    }

    // Only the low byte of the code counts: 0x0102 and 0x0002 both give 2 and raise the notice,
    // while 0x0103 gives 3 and 0x0201 gives 1. The group's chat panel must be visible as well.
    void bannedNotice_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<uint>("noticeFor");
        QTest::addColumn<bool>("notice");
        QTest::addRow("banned, panel visible") << 0x0102u << true << kLive << true;
        QTest::addRow("banned, low byte only") << 0x0002u << true << kLive << true;
        QTest::addRow("banned, panel hidden") << 0x0102u << false << kLive << false;
        QTest::addRow("another code") << 0x0103u << true << kLive << false;
        QTest::addRow("2 in the high byte only") << 0x0201u << true << kLive << false;
        QTest::addRow("another group's notice") << 0x0102u << true << kOther << false;
    }

    // No live session is started: the notice depends on the group's chat panel on the conversation
    // tab, not on the live panel.
    void bannedNotice()
    {
        QFETCH(uint, code);
        QFETCH(bool, panelShown);
        QFETCH(uint, noticeFor);
        QFETCH(bool, notice);
        Live live;
        QWidget active;
        // The notice takes the application's active window as its parent, so one is set here
        // rather than left to the platform.
        active.show();
        QApplication::setActiveWindow(&active);
        // The group's chat panel on the conversation page.
        QWidget conversations;
        live.pManager->openChatFramePanel(
            &conversations, FormMainTabConversation, ChatFrameTgroup, kLive, 0, true);
        if (!panelShown)
            live.pManager->hideChatFramePanel(FormMainTabConversation, ChatFrameTgroup, kLive);

        sessionNotify(noticeFor, code);
        CommonMessageBox *pBox = live.page.bannedNotice();
        QCOMPARE(pBox != nullptr, notice);
        if (!pBox)
            return;
        QCOMPARE(pBox->boxWindow()->parentWidget(), &active);
        QCOMPARE(pBox->findChild<PlatformLabelBig *>(QStringLiteral("contentText"))->text(),
            QStringLiteral("The group has been banned for living because of violarions"));
        QVERIFY(pBox->findChild<QWidget *>(QStringLiteral("btnNo"))->isHidden());
        // Told again while the notice is open: still one notice.
        sessionNotify(noticeFor, code);
        QCOMPARE(live.page.bannedNotice(), pBox);
        // The box may be deleted only later, hence the wait; bannedNotice() must then read null
        // and not a stale pointer.
        pBox->onClickedYes();
        QTRY_VERIFY(!live.page.bannedNotice());
    }

    // Having a channel is what counts, not its being active: 30008 has "active": false and still
    // goes to the chat frame. 99 is not in the loaded JSON and is handled like a group without a
    // channel.
    void courseViolations_data()
    {
        QTest::addColumn<uint>("group");
        QTest::addColumn<QString>("to");
        QTest::addRow("a group with its class channel") << kOther << "chat frame";
        QTest::addRow("a group without one") << kNoChannel << "features";
        QTest::addRow("an unknown group") << 99u << "features";
    }

    void courseViolations()
    {
        QFETCH(uint, group);
        QFETCH(QString, to);
        Uifeatures features(nullptr);
        Live live;
        KernelDriver::fire<IMessageTgroupCourseIllegalObserver>(
            [=](IMessageTgroupCourseIllegalObserver *p) {
                // The bytes c3 a9 are the UTF-8 form of one accented letter, so the compare below
                // fails if they are decoded as Latin-1. The null last argument must arrive as an
                // empty string, hence the trailing comma and space in the expected text.
                p->OnTgroupCourseIllegal(group, 5, "t\xc3\xa9xt1", "text2", nullptr);
            });
        const QString expected = QStringLiteral("%1, 5, t\u00e9xt1, text2, ").arg(group);
        QCOMPARE(callsOf(*live.pManager, "tgroupCourseIllegalNotify"),
            to == QLatin1String("chat frame") ? QStringList {expected} : QStringList());
        QStringList hints;
        for (const FeaturesCall &call : features.calls())
            hints << call.name;
        QCOMPARE(hints.count(QStringLiteral("showCourseIllegalHint")),
            to == QLatin1String("features") ? 1 : 0);
    }

    // The page is built while the library exists and loses it afterwards, so a manager pointer
    // kept from construction would dangle here.
    void nothingWithoutTheChatFrameLibrary()
    {
        Uifeatures features(nullptr);
        Live live;
        live.pManager.reset();
        QVERIFY(!ChatFrameManager::getInstance());
        KernelDriver::startTgroupSession(kLive);
        QCOMPARE(live.page.liveGroup(), 0u);
        QCOMPARE(live.stack()->count(), 0);
        sessionNotify(kLive, 0x0102);
        QVERIFY(!live.page.bannedNotice());
        // 30009 has no channel and goes to the features when the library is there, so the empty
        // call list shows that this route is closed too.
        KernelDriver::fire<IMessageTgroupCourseIllegalObserver>(
            [](IMessageTgroupCourseIllegalObserver *p) {
                p->OnTgroupCourseIllegal(kNoChannel, 1, "a", "b", "c");
            });
        QVERIFY(features.calls().isEmpty());
        // No crash for the closing paths either.
        KernelDriver::endTgroupSession(kLive);
        memberShip4(kLive, 0);
        live.page.notifyCloseLive(kLive);
    }
};

// The test class is defined in a .cpp file, so its moc output has to be included below for the
// Q_OBJECT parts to link.
QTEST_MAIN(tst_FormLiveBoardcast)
#include "tst_formliveboardcast.moc"
