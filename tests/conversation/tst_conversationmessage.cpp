/*
 * Exercises ConversationMessage from both ends: KernelDriver plays the kernel that calls its
 * observers, and HubRecorder turns the signals it emits into text lines that are compared with
 * expected lists. The driver's state and the settings are process-wide, so init() rebuilds both
 * ahead of each test row. Registration tests read the driver's observer log, while the large
 * callbacks table pairs fired calls with the signals they must produce. Effects that are not
 * signals are caught elsewhere: by FakeConversationShell, Uifeatures, CustomEventCatcher and the
 * log file. A test builds its hub after init(), since the constructor is what registers the
 * observers.
 */
#include "conversation/conversationmessage.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "support/conversationfixture.h"
#include "support/customeventcatcher.h"

using kz::KernelDriver;
using kz::KernelService;

namespace {

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Keeps a null pointer apart from an empty string: null prints as the bare word null, while ""
// prints as two quotes. The expected lines depend on this, because a null text in UPD or LAST is a
// different signal from an empty one.
QString textArg(const char *lpText)
{
    return lpText ? QLatin1Char('"') + QString::fromUtf8(lpText) + QLatin1Char('"')
                  : QStringLiteral("null");
}

// Writes every signal of the hub as one line, in the short forms the lists
// read them by: ADD, REM, UPD, LAST and the six counters.
class HubRecorder
{
public:
    // The lambdas capture this and are connected without a context object, so the connections last
    // until the hub dies. The recorder must therefore not be copied or moved, and must stay alive
    // as long as the hub can still emit.
    explicit HubRecorder(ConversationMessage *pHub)
    {
        QObject::connect(pHub, &ConversationMessage::notifyAddTreeItem,
            [this](ChatFrameType t, uint id, SortType s, bool top) {
                // The enums are written as plain numbers, so expected lines show 2 for buddies, 4
                // for groups, 8 for official accounts and 16 for the notification feed.
                add(QStringLiteral("ADD(%1, %2, %3, %4)").arg(t).arg(id).arg(s).arg(boolText(top)));
            });
        QObject::connect(pHub, &ConversationMessage::notifyRemoveTreeItem,
            [this](ChatFrameType t, uint id, bool sort, bool check) {
                add(QStringLiteral("REM(%1, %2, %3, %4)")
                        .arg(t)
                        .arg(id)
                        .arg(boolText(sort), boolText(check)));
            });
        QObject::connect(pHub, &ConversationMessage::notifyUpdateTreeItem,
            [this](
                ChatFrameType t, uint id, const char *lpText, SortType s, bool avatar, bool top) {
                // The text pointer is turned into a QString while the signal is being delivered,
                // so it need not stay valid after the emission.
                add(QStringLiteral("UPD(%1, %2, %3, %4, %5, %6)")
                        .arg(t)
                        .arg(id)
                        .arg(textArg(lpText))
                        .arg(s)
                        .arg(boolText(avatar), boolText(top)));
            });
        QObject::connect(pHub, &ConversationMessage::notifyUpdateLastMsg,
            [this](ChatFrameType t, uint id, const char *lpText, const eChatMsgType &kind,
                bool atAll) {
                add(QStringLiteral("LAST(%1, %2, %3, %4, %5)")
                        .arg(t)
                        .arg(id)
                        .arg(textArg(lpText))
                        .arg(kind)
                        .arg(boolText(atAll)));
            });
        QObject::connect(pHub, &ConversationMessage::notifyTgroupClearUnread,
            [this](uint id) { add(QStringLiteral("TgroupClear(%1)").arg(id)); });
        QObject::connect(pHub, &ConversationMessage::notifyBuddyClearUnread,
            [this](uint id) { add(QStringLiteral("BuddyClear(%1)").arg(id)); });
        QObject::connect(pHub, &ConversationMessage::notifyTgroupUnreadMsgNumRsp,
            [this](uint32_t id, uint32_t n) {
                add(QStringLiteral("TgroupUnread(%1, %2)").arg(id).arg(n));
            });
        QObject::connect(pHub, &ConversationMessage::notifyBuddyUnreadMsgNumRsp,
            [this](uint id, uint n) { add(QStringLiteral("BuddyUnread(%1, %2)").arg(id).arg(n)); });
        QObject::connect(pHub, &ConversationMessage::notifyTgroupOperationUnreadMsgNumRsp,
            [this](int n) { add(QStringLiteral("OperationUnread(%1)").arg(n)); });
        QObject::connect(pHub, &ConversationMessage::notifyTgroupOperationSyn,
            [this](int n) { add(QStringLiteral("OperationSyn(%1)").arg(n)); });
    }

    // Lines stand in emission order, and the tests compare the whole list, so an extra, missing or
    // reordered signal fails them.
    QStringList lines;

private:
    void add(const QString &line) { lines.append(line); }
};

// The order of names inside a block is the order in which the hub must register them. The blocks
// hold 7, 3, 18 and 2 names, which makes the 30 observers the tests count.
const QStringList kBuddyBlock = {"IMessageBuddyHistoryChatObserver", "IMessageBuddyChatObserver",
    "IMessageBuddyUpdateObserver", "IMessageBuddyBuildObserver",
    "IMessageBuddyMultiterminalSyncObserver", "IMessageBuddyChatRecallObserver",
    "IMessageBuddyUnreadMsgNumObserver"};
// The mute and sticky session observers belong here because they hang on the user information
// service: without it the whole block is left out, as the "user information" row below shows.
const QStringList kUserInfoBlock
    = {"IMessageUserInfoObserver", "IMessageMuteGroupObserver", "IMessageStickySessionObserver"};
const QStringList kTgroupBlock = {"IMessageTgroupRecentObserver", "IMessageTgroupListObserver",
    "IMessageTgroupMemberShipObserver", "IMessageTgroupDissolveObserver",
    "IMessageTgroupHeaderChangeObserver", "IMessageTgroupSessionObserver",
    "IMessageTgroupModelObserver", "IMessageTgroupChatMsgCfgObserver", "IMessageTgroupJoinObserver",
    "IMessageTgroupCreateObserver", "IMessageTgroupHistoryChatObserver",
    "IMessageTgroupChatAckObserver", "IMessageTgroupMultiterminalSyncObserver",
    "IMessageTgroupUnreadMsgNumObserver", "IMessageTgroupRecallObserver",
    "IMessageTgroupAtMsgObserver", "IMessageTgroupOperationMessageObserver",
    "IMessageTgroupAuthorityObserver"};
const QStringList kOABlock = {"IMessageOARecentObserver", "IMessageOASettingObserver"};

// Builds the lines expected from observerLog(), such as "add IMessageTgroupJoinObserver". An empty
// block list gives an empty list, which matches a log with no events.
QStringList prefixed(const char *lpVerb, const QStringList &interfaces)
{
    QStringList lines;
    for (const QString &name : interfaces)
        lines.append(QString::fromLatin1(lpVerb) + QLatin1Char(' ') + name);
    return lines;
}

// Me (1), my friend Bob (5), a group (100) whose last message Ann (8)
// recalled from another member, and Bob's last message "hi".
const char kStore[] = R"({
    "self": {"id": 1, "name": "me"},
    "buddies": [{"id": 5, "name": "bob", "nick": "Bob"}],
    "groups": [{"id": 100, "name": "Physics", "role": 0, "available": true,
                "members": [{"id": 1, "name": "me"}, {"id": 7, "name": "carl"},
                            {"id": 8, "name": "ann", "nick": "Ann"}]}],
    "recent": [
        {"kind": "buddy", "id": 5, "time": 10, "unread": 3, "last": {"sender": 5, "text": "hi"}},
        {"kind": "group", "id": 100, "time": 20,
         "last": {"sender": 7, "text": "secret", "recall": 1, "recaller": 8,
                  "recallerName": "Ann"}}
    ]
})";

} // namespace

using Fire = std::function<void()>;
// QTest columns and QFETCH need their types known to the meta-type system. Without these two
// declarations, addColumn<Fire> and addColumn<KernelService> would not compile.
Q_DECLARE_METATYPE(Fire)
Q_DECLARE_METATYPE(kz::KernelService)

template<class I, class F> Fire fireOn(F f)
{
    // Nothing is fired here. The returned closure keeps its own copy of f, because the row's
    // lambda is a temporary that is gone by the time callbacks() runs the closure against a live
    // hub.
    return [f]() { KernelDriver::fire<I>(f); };
}

// Qt Test runs the private slots in declaration order, feeds each test from the slot of the same
// name ending in _data, and calls init() again ahead of each data row.
class tst_ConversationMessage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void registersThirtyObserversInOrder();
    void withoutDataCentreRegistersNothing();
    void missingServiceSkipsItsBlock_data();
    void missingServiceSkipsItsBlock();
    void serviceGoneAtDestructionKeepsNoObserver_data();
    void serviceGoneAtDestructionKeepsNoObserver();

    void callbacks_data();
    void callbacks();
    void stickyFailuresAreOnlyLogged();

    void joinByIdFailures_data();
    void joinByIdFailures();
    void joinAndMembershipPostCommands();
    void removedFromGroupClosesItsChat();

    void buddyUnreadQueryNeedsNoHub();
    void driverMessageComesOutAsListSignals();

private:
    // A member, so the directory outlives the single tests: initTestCase() points the log into it
    // and stickyFailuresAreOnlyLogged() reads the file back. QTemporaryDir deletes it with the
    // test object.
    QTemporaryDir m_logDir;
};

void tst_ConversationMessage::initTestCase()
{
    // The log is opened on its first line; nothing has logged yet.
    qputenv("KZLOG_FILE", QFile::encodeName(m_logDir.filePath(QStringLiteral("kz.log"))));
}

void tst_ConversationMessage::init()
{
    // Undoes what an earlier row left in the driver. missingServiceSkipsItsBlock() never enables
    // its service again, yet its next row expects that service to be there.
    KernelDriver::reset();
    QString error;
    // A QVERIFY2 that fails in init() makes Qt Test skip the test body, so no test runs against a
    // half-loaded store.
    QVERIFY2(KernelDriver::loadJson(kStore, &error), qPrintable(error));
    // Both logs have to start empty, since the tests compare them whole rather than searching
    // them.
    KernelDriver::clearObserverEvents();
    KernelDriver::clearRequests();
    // joinByIdFailures() loads appType 32 for some rows. Without this reset the setting would
    // carry over into rows that expect the other branch.
    Settings::instance()->resetToDefaults();
}

void tst_ConversationMessage::registersThirtyObserversInOrder()
{
    // Held by pointer so that the test can destroy the hub at a chosen point and look at the
    // driver afterwards.
    auto pHub = std::make_unique<ConversationMessage>();
    const QStringList adds
        = prefixed("add", kBuddyBlock + kUserInfoBlock + kTgroupBlock + kOABlock);
    // Guards the expectation itself: if a name were dropped from a block list, the size would no
    // longer be 7 + 3 + 18 + 2 = 30.
    QCOMPARE(adds.size(), 30);
    QCOMPARE(KernelDriver::observerLog(), adds);

    KernelDriver::clearObserverEvents();
    pHub.reset();
    // Removal runs in the same order as registration, not in reverse.
    QCOMPARE(KernelDriver::observerLog(),
        prefixed("remove", kBuddyBlock + kUserInfoBlock + kTgroupBlock + kOABlock));
    // A remove is logged even when it matches no registration, so the log alone does not prove
    // that the observers are gone. bEffective and the final count of 0 do.
    for (const kz::KernelObserverEvent &event : KernelDriver::observerEvents())
        QVERIFY2(event.bEffective, qPrintable(event.strInterface));
    QCOMPARE(KernelDriver::observerCount(), 0);
}

void tst_ConversationMessage::withoutDataCentreRegistersNothing()
{
    // Has to come before the hub is built, because the services are looked up in the constructor.
    KernelDriver::setServiceEnabled(KernelService::DataCenter, false);
    auto pHub = std::make_unique<ConversationMessage>();
    QCOMPARE(KernelDriver::observerCount(), 0);

    HubRecorder recorder(pHub.get());
    // With its observers registered, the hub would answer this call with an ADD and an
    // OperationUnread line, as driverMessageComesOutAsListSignals() shows. An empty list proves it
    // is not listening.
    KernelDriver::setTgroupOperationUnread(3);
    QCOMPARE(recorder.lines, QStringList());
    pHub.reset();
    QCOMPARE(KernelDriver::observerCount(), 0);
}

void tst_ConversationMessage::missingServiceSkipsItsBlock_data()
{
    QTest::addColumn<KernelService>("missing");
    QTest::addColumn<QStringList>("adds");
    QTest::addColumn<QStringList>("removes");

    // Registration stops at the first missing service, whereas removal passes over just that
    // service. Here nothing is added although three services are present, yet the destructor still
    // issues 3 + 18 + 2 = 23 removes.
    QTest::addRow("buddy") << KernelService::Buddy << QStringList()
                           << kUserInfoBlock + kTgroupBlock + kOABlock;
    // The 7 buddy observers are in before the lookup fails, and the later blocks are not tried.
    // The destructor then asks for 7 + 18 + 2 = 27 removes, of which 7 have a matching add.
    QTest::addRow("user information")
        << KernelService::UserInfo << kBuddyBlock << kBuddyBlock + kTgroupBlock + kOABlock;
    // Adds stop after 7 + 3 = 10. The 12 removes include the two official account observers that
    // were never added.
    QTest::addRow("group") << KernelService::Tgroup << kBuddyBlock + kUserInfoBlock
                           << kBuddyBlock + kUserInfoBlock + kOABlock;
    // The last service in the order is the missing one, so adds and removes cover the same 28
    // observers.
    QTest::addRow("official account")
        << KernelService::OfficialAccount << kBuddyBlock + kUserInfoBlock + kTgroupBlock
        << kBuddyBlock + kUserInfoBlock + kTgroupBlock;
}

void tst_ConversationMessage::missingServiceSkipsItsBlock()
{
    QFETCH(KernelService, missing);
    QFETCH(QStringList, adds);
    QFETCH(QStringList, removes);

    KernelDriver::setServiceEnabled(missing, false);
    auto pHub = std::make_unique<ConversationMessage>();
    QCOMPARE(KernelDriver::observerLog(), prefixed("add", adds));

    KernelDriver::clearObserverEvents();
    pHub.reset();
    // Unlike registersThirtyObserversInOrder(), this does not check bEffective, since it could not
    // hold for removes that had no add. The count of 0 below is what shows that no observer stays
    // behind.
    QCOMPARE(KernelDriver::observerLog(), prefixed("remove", removes));
    QCOMPARE(KernelDriver::observerCount(), 0);
}

void tst_ConversationMessage::serviceGoneAtDestructionKeepsNoObserver_data()
{
    QTest::addColumn<KernelService>("gone");
    QTest::addRow("buddy") << KernelService::Buddy;
    QTest::addRow("user information") << KernelService::UserInfo;
    QTest::addRow("group") << KernelService::Tgroup;
    QTest::addRow("official account") << KernelService::OfficialAccount;
}

// The kernel stops handing out a service the hub registered with: the hub
// still removes its observers from it, or a later callback reaches a deleted
// hub.
void tst_ConversationMessage::serviceGoneAtDestructionKeepsNoObserver()
{
    QFETCH(KernelService, gone);
    auto pHub = std::make_unique<ConversationMessage>();
    // Makes sure the service was really in use before it is taken away; otherwise the removals
    // below would prove nothing.
    QCOMPARE(KernelDriver::observerCount(), 30);
    KernelDriver::setServiceEnabled(gone, false);
    KernelDriver::clearObserverEvents();
    pHub.reset();
    // All 30 removes are expected, also for the service that is gone. This differs from
    // missingServiceSkipsItsBlock(), where the service was already missing at construction and its
    // block is absent from the removes.
    QCOMPARE(KernelDriver::observerLog(),
        prefixed("remove", kBuddyBlock + kUserInfoBlock + kTgroupBlock + kOABlock));
    QCOMPARE(KernelDriver::observerCount(), 0);

    // With the service back, the driver calls whatever observers are still registered. There is
    // nothing to compare here: an observer left behind would be called on the destroyed hub.
    KernelDriver::setServiceEnabled(gone, true);
    KernelDriver::setTgroupOperationUnread(3);
    KernelDriver::stickySession(KernelChatBuddy, 5);
    KernelDriver::setBuddyUnread(5, 2);
    // Lets answers that the driver has queued arrive as well, before the test ends.
    QCoreApplication::processEvents();
}

void tst_ConversationMessage::callbacks_data()
{
    QTest::addColumn<Fire>("fire");
    QTest::addColumn<QStringList>("expected");

    using UI = IMessageUserInfoObserver;
    using BH = IMessageBuddyHistoryChatObserver;
    using BC = IMessageBuddyChatObserver;
    using BU = IMessageBuddyUpdateObserver;
    using BB = IMessageBuddyBuildObserver;
    using BR = IMessageBuddyChatRecallObserver;
    using BN = IMessageBuddyUnreadMsgNumObserver;
    using BS = IMessageBuddyMultiterminalSyncObserver;
    using GR = IMessageTgroupRecentObserver;
    using GL = IMessageTgroupListObserver;
    using GD = IMessageTgroupDissolveObserver;
    using GM = IMessageTgroupMemberShipObserver;
    using GS = IMessageTgroupSessionObserver;
    using GC = IMessageTgroupChatMsgCfgObserver;
    using GJ = IMessageTgroupJoinObserver;
    using GK = IMessageTgroupCreateObserver;
    using GH = IMessageTgroupHistoryChatObserver;
    using GA = IMessageTgroupAuthorityObserver;
    using GO = IMessageTgroupOperationMessageObserver;
    using MU = IMessageMuteGroupObserver;
    using ST = IMessageStickySessionObserver;
    using OR = IMessageOARecentObserver;

    // Static because the row lambdas take the addresses of these two without capturing them, and
    // run long after this function has returned. In the expected lines ChatMsgFile prints as 4 and
    // ChatMsgText as 0.
    static eChatMsgType file = ChatMsgFile;
    static eChatMsgType text = ChatMsgText;

    // The plain refresh carries no text and has sort 0 and both flags false. avatar100 differs in
    // sort 1 and the avatar flag, so the rows tell a name or picture change from a mere redraw.
    const QString refresh5 = QStringLiteral("UPD(2, 5, null, 0, false, false)");
    const QString refresh100 = QStringLiteral("UPD(4, 100, null, 0, false, false)");
    const QString avatar100 = QStringLiteral("UPD(4, 100, null, 1, true, false)");
    const QStringList none;

    auto row = [](const char *name, Fire fire, const QStringList &expected) {
        // The name goes in as an argument of "%s" because addRow() takes a printf format; a
        // percent sign in a row name would otherwise be read as a placeholder.
        QTest::addRow("%s", name) << fire << expected;
    };

    // Buddies and the user's recent list.
    row("recent buddy add", fireOn<UI>([](UI *p) { p->OnRecentBuddyAdd(5); }),
        {"ADD(2, 5, 0, false)"});
    row("recent buddy remove", fireOn<UI>([](UI *p) { p->OnRecentBuddyRemove(5); }),
        {"REM(2, 5, false, true)"});
    row("user info 3", fireOn<UI>([](UI *p) { p->OnUserInfo3(5); }), none);
    // The callback brings just an id, so the hub fetches the last message itself: "hi" comes from
    // kStore. Buddy 6 in the next row has no entry there, and no signal goes out.
    row("buddy history from the data centre",
        fireOn<BH>([](BH *p) { p->OnBuddyHistoryChatResponse(5); }),
        {"LAST(2, 5, \"hi\", 99, false)"});
    row("buddy history without a last message",
        fireOn<BH>([](BH *p) { p->OnBuddyHistoryChatResponse(6); }), none);
    row("buddy last message",
        fireOn<BH>([](BH *p) { p->OnBuddyHistoryChatLastMsg(5, 5, "yo", &file, 0); }),
        {"LAST(2, 5, \"yo\", 4, false)"});
    // The last argument marks the message as recalled, and the second is the sender. Sender 5 is
    // found among the buddies, so the text "yo" is replaced by a sentence with the nick "Bob", not
    // the name "bob". The message kind stays 4.
    row("buddy last message recalled by a friend",
        fireOn<BH>([](BH *p) { p->OnBuddyHistoryChatLastMsg(5, 5, "yo", &file, 1); }),
        {"LAST(2, 5, \"Bob has recalled a message\", 4, false)"});
    // Sender 1 is the store's own user, which selects the "You've" wording instead of a buddy's
    // nick.
    row("buddy last message recalled by me",
        fireOn<BH>([](BH *p) { p->OnBuddyHistoryChatLastMsg(5, 1, "yo", &text, 1); }),
        {"LAST(2, 5, \"You've recalled a message\", 0, false)"});
    // Id 9 is not in the buddy list, so there is no name to build the sentence from, and the
    // original text passes through although the recall mark is set.
    row("buddy last message recalled by a stranger",
        fireOn<BH>([](BH *p) { p->OnBuddyHistoryChatLastMsg(9, 9, "yo", &text, 1); }),
        {"LAST(2, 9, \"yo\", 0, false)"});
    row("buddy chat update", fireOn<BC>([](BC *p) { p->OnBuddyChatUpdate(5); }), {refresh5});
    row("buddy info update", fireOn<BU>([](BU *p) { p->OnBuddyInfoUpdate(5); }),
        {"UPD(2, 5, null, 1, true, false)"});
    row("buddy update 4 to 7", fireOn<BU>([](BU *p) {
        p->OnBuddyUpdate4(5);
        p->OnBuddyUpdate5(5);
        p->OnBuddyUpdate6(5);
        p->OnBuddyUpdate7(5);
    }),
        {refresh5, refresh5, refresh5, refresh5});
    row("buddy build remove", fireOn<BB>([](BB *p) { p->OnBuddyBuildRemove(5); }),
        {"REM(2, 5, false, true)"});
    row("buddy build add", fireOn<BB>([](BB *p) { p->OnBuddyBuildAdd(5); }), none);
    // Unlike the history callback, a recall sends a null text with kind 99 and does not look up
    // the stored "hi". Response and notify each give their own signal.
    row("buddy recall response and notify", fireOn<BR>([](BR *p) {
        p->OnBuddyChatRecallResponse(5);
        p->OnBuddyChatRecallNotify(5);
    }),
        {"LAST(2, 5, null, 99, false)", "LAST(2, 5, null, 99, false)"});
    row("buddy unread count", fireOn<BN>([](BN *p) { p->OnBuddyUnreadMsgNumResponse(5, 3); }),
        {"BuddyUnread(5, 3)"});
    row("buddy read elsewhere", fireOn<BS>([](BS *p) { p->OnBuddyReadSync(5); }),
        {"BuddyClear(5)"});
    row("buddy sync 3", fireOn<BS>([](BS *p) { p->OnBuddyMultiterminalSync3(5); }), none);

    // Groups.
    row("group recent add", fireOn<GR>([](GR *p) { p->OnTgroupRecentAdd(100); }),
        {"ADD(4, 100, 0, false)"});
    // An update of a recent group is an ADD with sort 2, not an UPD, so receivers of ADD must cope
    // with a group they already have.
    row("group recent update", fireOn<GR>([](GR *p) { p->OnTgroupRecentUpdate(100); }),
        {"ADD(4, 100, 2, false)"});
    row("group recent remove", fireOn<GR>([](GR *p) { p->OnTgroupRecentRemove(100); }),
        {"REM(4, 100, false, true)"});
    row("group list 3 and 4", fireOn<GL>([](GL *p) {
        p->OnTgroupListResponse(100);
        p->OnTgroupListRemove(100);
    }),
        none);
    row("group base info", fireOn<GL>([](GL *p) {
        p->OnTgroupListBaseInfoResponse(100);
        p->OnTgroupListBaseInfoNotify(100);
    }),
        {avatar100, avatar100});
    row("group activity info", fireOn<GL>([](GL *p) {
        p->OnTgroupListActivityInfoResponse(100);
        p->OnTgroupListActivityInfoNotify(100);
    }),
        {refresh100, refresh100});
    // Here the result code decides: 0 removes the group, while 1 and 32 in the next row leave it
    // alone. The check flag is false, where removal from the recent list sends true.
    row("dissolve response 0", fireOn<GD>([](GD *p) { p->OnTgroupDissolveResponse(100, 0); }),
        {"REM(4, 100, false, false)"});
    row("dissolve response refused", fireOn<GD>([](GD *p) {
        p->OnTgroupDissolveResponse(100, 1);
        p->OnTgroupDissolveResponse(100, 32);
    }),
        none);
    row("dissolve notify",
        fireOn<GD>([](GD *p) { p->OnTgroupDissolveNotify(100, 8, "", "", 0, 0, true); }),
        {"REM(4, 100, false, false)"});
    row("membership 3", fireOn<GM>([](GM *p) { p->OnTgroupMemberShip3(100, 7); }), {avatar100});
    // The result 3 is not looked at, in contrast to the dissolve response: the group is removed
    // regardless.
    row("membership 4 whatever the result",
        fireOn<GM>([](GM *p) { p->OnTgroupMemberShip4(100, 3); }), {"REM(4, 100, false, false)"});
    row("membership 5, 6, 8, 10, 11", fireOn<GM>([](GM *p) {
        p->OnTgroupMemberShip5(100, 8, 1, 0);
        p->OnTgroupMemberShip6(100, 1);
        p->OnTgroupMemberShip8(100, 1);
        p->OnTgroupMemberShip10(100);
        p->OnTgroupMemberShip11(100, 8, 1, 0, 0, 1, "", "", 0, true);
    }),
        none);
    // The third argument is the member concerned. Member 7 is not the store's own user, so nothing
    // is emitted; removedFromGroupClosesItsChat() covers callback 9 for user 1.
    row("membership 7 and 9 of another member", fireOn<GM>([](GM *p) {
        p->OnTgroupMemberShip7(100, 8, 7, 0, "");
        p->OnTgroupMemberShip9(100, 8, 7, 0, 0, 1, "", "", 0, true);
    }),
        none);
    row("session start", fireOn<GS>([](GS *p) { p->OnTgroupSessionStart(100); }),
        {"ADD(4, 100, 0, false)"});
    row("session end", fireOn<GS>([](GS *p) { p->OnTgroupSessionEnd(100, 0); }), {refresh100});
    row("session notify", fireOn<GS>([](GS *p) { p->OnTgroupSessionNotify(100, 2); }), none);
    row("model change", fireOn<IMessageTgroupModelObserver>([](IMessageTgroupModelObserver *p) {
        p->OnTgroupModelChange(100);
    }),
        {refresh100});
    row("header change",
        fireOn<IMessageTgroupHeaderChangeObserver>(
            [](IMessageTgroupHeaderChangeObserver *p) { p->OnTgroupHeaderChange(100); }),
        {refresh100});
    row("mute notify", fireOn<MU>([](MU *p) { p->OnMuteGroupNotify(100); }), {refresh100});
    row("mute 4", fireOn<MU>([](MU *p) { p->OnMuteGroup4(100); }), none);
    // Result 0 refreshes the group and 1 does nothing. The config and join responses below follow
    // the same pattern, each with its own signal.
    row("mute response made", fireOn<MU>([](MU *p) { p->OnMuteGroupResponse(100, 0); }),
        {refresh100});
    row("mute response failed", fireOn<MU>([](MU *p) { p->OnMuteGroupResponse(100, 1); }), none);
    row("message config response 0",
        fireOn<GC>([](GC *p) { p->OnTgroupChatMsgCfgResponse(100, 5, 0); }), {refresh100});
    row("message config response 1",
        fireOn<GC>([](GC *p) { p->OnTgroupChatMsgCfgResponse(100, 5, 1); }), none);
    row("message config notify", fireOn<GC>([](GC *p) { p->OnTgroupChatMsgCfgNotify(100); }),
        {refresh100});
    row("message config 3 and 4", fireOn<GC>([](GC *p) {
        p->OnTgroupChatMsgCfg3(100);
        p->OnTgroupChatMsgCfg4(100);
    }),
        none);
    row("join response 0", fireOn<GJ>([](GJ *p) { p->OnTgroupJoinResponse(100, 0); }),
        {"ADD(4, 100, 0, false)"});
    row("join response 1", fireOn<GJ>([](GJ *p) { p->OnTgroupJoinResponse(100, 1); }), none);
    row("join by id 0 and 32822", fireOn<GJ>([](GJ *p) {
        p->OnTgroupJoinByIDResponse(100, 0, "a", 0, "b", 0);
        p->OnTgroupJoinByIDResponse(100, 32822, "a", 0, "b", 0);
    }),
        none);
    row("join end", fireOn<GJ>([](GJ *p) { p->OnTgroupJoinEnd(100); }), none);
    row("group created", fireOn<GK>([](GK *p) { p->OnTgroupCreated(100); }),
        {"ADD(4, 100, 0, false)"});
    row("group create response and notify", fireOn<GK>([](GK *p) {
        p->OnTgroupCreateResponse(100, 2);
        p->OnTgroupCreateNotify(100);
    }),
        none);
    // In kStore the sender is 7 and the recaller is 8, so the sentence names Ann and speaks of a
    // group member's message. Both ids are needed to pick the wording.
    row("group history from the data centre",
        fireOn<GH>([](GH *p) { p->OnTgroupHistoryChatResponse(100); }),
        {"LAST(4, 100, \"Ann has recalled a group member's message\", 99, false)"});
    row("group history without a last message",
        fireOn<GH>([](GH *p) { p->OnTgroupHistoryChatResponse(101); }), none);
    // The arguments after the kind are sender, recaller, recaller's name, recall mark and the
    // at-all flag. With recall mark 0 the text is kept and the flag is passed on.
    row("group last message for all", fireOn<GH>([](GH *p) {
        p->OnTgroupHistoryChatLastMsg(100, "class at 8", &text, 7, 0, "", 0, true);
    }),
        {"LAST(4, 100, \"class at 8\", 0, true)"});
    // Sender and recaller are both 1, the own user. The at-all flag goes in as true and comes out
    // as false: a recalled message no longer calls on the whole group.
    row("group last message I recalled", fireOn<GH>([](GH *p) {
        p->OnTgroupHistoryChatLastMsg(100, "oops", &file, 1, 1, "me", 1, true);
    }),
        {"LAST(4, 100, \"You've recalled a message\", 4, false)"});
    // The recaller is still 1, but the sender is 7, so the sentence changes from "a message" to "a
    // group member's message".
    row("group member's message I recalled", fireOn<GH>([](GH *p) {
        p->OnTgroupHistoryChatLastMsg(100, "oops", &file, 7, 1, "me", 1, false);
    }),
        {"LAST(4, 100, \"You've recalled a group member's message\", 4, false)"});
    // Sender and recaller are both 8 and not the own user: the name is used, with the short form
    // of the sentence.
    row("group message its sender recalled", fireOn<GH>([](GH *p) {
        p->OnTgroupHistoryChatLastMsg(100, "oops", &text, 8, 8, "Ann", 1, false);
    }),
        {"LAST(4, 100, \"Ann has recalled a message\", 0, false)"});
    // The one row in which an UPD carries sort 2 together with a true last flag; the other updates
    // leave that flag false.
    row("chat ack", fireOn<IMessageTgroupChatAckObserver>([](IMessageTgroupChatAckObserver *p) {
        p->OnTgroupChatAck(100);
    }),
        {"UPD(4, 100, null, 2, false, true)"});
    row("group read elsewhere",
        fireOn<IMessageTgroupMultiterminalSyncObserver>(
            [](IMessageTgroupMultiterminalSyncObserver *p) { p->OnTgroupReadSync(100); }),
        {"TgroupClear(100)"});
    row("group unread count",
        fireOn<IMessageTgroupUnreadMsgNumObserver>(
            [](IMessageTgroupUnreadMsgNumObserver *p) { p->OnTgroupUnreadMsgNumResponse(100, 4); }),
        {"TgroupUnread(100, 4)"});
    row("group recall response and notify",
        fireOn<IMessageTgroupRecallObserver>([](IMessageTgroupRecallObserver *p) {
            p->OnTgroupRecallResponse(100);
            p->OnTgroupRecallNotify(100);
        }),
        {"LAST(4, 100, null, 99, false)", "LAST(4, 100, null, 99, false)"});
    row("at message", fireOn<IMessageTgroupAtMsgObserver>([](IMessageTgroupAtMsgObserver *p) {
        p->OnTgroupAtMsg(100);
    }),
        {refresh100});
    row("notification feed sync", fireOn<GO>([](GO *p) { p->OnTgroupOperationSyn(3); }),
        {"OperationSyn(3)"});
    row("notification feed 4", fireOn<GO>([](GO *p) { p->OnTgroupOperationMessage4(3); }), none);
    // The second argument decides whether anything happens, and the first is the number reported:
    // (5, 3) emits an ADD followed by OperationUnread(5), while (5, 0) in the next row emits
    // nothing. The feed has the fixed id 9527.
    row("notification feed unread",
        fireOn<GO>([](GO *p) { p->OnTgroupOperationUnreadMsgNumResponse(5, 3); }),
        {"ADD(16, 9527, 0, false)", "OperationUnread(5)"});
    row("notification feed read",
        fireOn<GO>([](GO *p) { p->OnTgroupOperationUnreadMsgNumResponse(5, 0); }), none);
    row("authority update", fireOn<GA>([](GA *p) { p->OnTgroupAuthorityUpdate(100); }),
        {refresh100});
    row("authority 3 to 6", fireOn<GA>([](GA *p) {
        p->OnTgroupAuthority3(100);
        p->OnTgroupAuthority4(100);
        p->OnTgroupRoleChange(100, 2);
        p->OnTgroupAuthority6(100);
    }),
        none);

    // Sticky sessions.
    row("sticky add of an account",
        fireOn<ST>([](ST *p) { p->OnAddStickySessionNotify(3, 77, true); }),
        {"ADD(8, 77, 2, true)"});
    // The kernel's session kind is translated into the list's frame type: 3 becomes 8 in the row
    // above and 1 becomes 2 in the row below. Kind 4 has no mapping and goes out as 255, yet the
    // signal is still emitted.
    row("sticky add of an unmapped kind",
        fireOn<ST>([](ST *p) { p->OnAddStickySessionNotify(4, 77, false); }),
        {"ADD(255, 77, 2, false)"});
    // Taking a session off the sticky list keeps its entry: the result is an UPD with sort 2, not
    // a REM.
    row("sticky delete of a buddy", fireOn<ST>([](ST *p) { p->OnDelStickySessionNotify(1, 5); }),
        {"UPD(2, 5, null, 2, false, false)"});
    row("sticky responses", fireOn<ST>([](ST *p) {
        p->OnAddStickySessionResponse(0);
        p->OnDelStickySessionResponse(1);
    }),
        none);

    // Official accounts.
    row("account recent add", fireOn<OR>([](OR *p) { p->OnOARecentAdd(300, 0); }),
        {"ADD(8, 300, 0, false)"});
    row("account recent update", fireOn<OR>([](OR *p) { p->OnOARecentUpdate(300); }),
        {"UPD(8, 300, null, 0, false, false)"});
    // An official account leaving the recent list emits nothing, unlike a buddy or a group, which
    // both send REM.
    row("account recent remove", fireOn<OR>([](OR *p) { p->OnOARecentRemove(300); }), none);
    row("account setting", fireOn<IMessageOASettingObserver>([](IMessageOASettingObserver *p) {
        p->OnOASettingChange(300);
    }),
        {"UPD(8, 300, null, 0, false, false)"});
}

void tst_ConversationMessage::callbacks()
{
    QFETCH(Fire, fire);
    QFETCH(QStringList, expected);

    ConversationMessage hub;
    HubRecorder recorder(&hub);
    // Two lists hear the one emission of each event.
    HubRecorder secondList(&hub);
    fire();
    // Compared with no event loop turn in between, so the signals must be emitted while the
    // callback itself runs. Rows that expect none also fail on any signal at all.
    QCOMPARE(recorder.lines, expected);
    QCOMPARE(secondList.lines, expected);
}

void tst_ConversationMessage::stickyFailuresAreOnlyLogged()
{
    QFile log(m_logDir.filePath(QStringLiteral("kz.log")));
    // Append lets open() create the file if nothing has been logged yet, where ReadOnly alone
    // would fail.
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Append));
    // Earlier tests may have logged to the same file; remembering its size lets the check read
    // just what this test adds.
    const qint64 before = log.size();

    ConversationMessage hub;
    HubRecorder recorder(&hub);
    // Three calls but two log lines: 1 and -1 both count as failures, while 0 is success and is
    // not logged.
    KernelDriver::fire<IMessageStickySessionObserver>([](IMessageStickySessionObserver *p) {
        p->OnAddStickySessionResponse(1);
        p->OnDelStickySessionResponse(-1);
        p->OnAddStickySessionResponse(0);
    });
    QCOMPARE(recorder.lines, QStringList());

    QVERIFY(log.seek(before));
    // Without trimmed(), the newline that ends the last entry would give an empty extra item, and
    // the size would be 3.
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    // Only the end of the line is compared, so whatever precedes the level does not matter.
    QVERIFY2(lines[0].endsWith("[4/7] ConversationMessage::OnAddStickySessionResponse : "
                               "Request add sticky session failed!"),
        lines[0].constData());
    QVERIFY2(lines[1].endsWith("[4/7] ConversationMessage::OnDelStickySessionResponse : "
                               "Request delete sticky session failed!"),
        lines[1].constData());
}

void tst_ConversationMessage::joinByIdFailures_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("appType32");
    QTest::addColumn<bool>("mainForm");
    QTest::addColumn<QStringList>("shellCalls");
    QTest::addColumn<QStringList>("featureCalls");

    const QString close = QStringLiteral("closeChatForm(4, 100)");
    const QString jump
        = QStringLiteral("openJumpUrl(https://www.zembra.com/group/100, true, 4, false)");

    // For 0 and 32822 the chat is not even closed. The other rows start with the close call,
    // whether or not there is a main form.
    QTest::addRow("0") << 0 << true << true << QStringList() << QStringList();
    QTest::addRow("32822") << 32822 << true << true << QStringList() << QStringList();
    // The two texts of the callback, "Banned" and "Until May", go to the hint; the numbers passed
    // between and after them do not appear there.
    QTest::addRow("32813 black user") << 32813 << false << true << QStringList {close}
                                      << QStringList {"showBlackUserHint(Banned, Until May)"};
    QTest::addRow("7 guests forbidden")
        << 7 << false << true
        << QStringList {close, "showMessageBox(window, 4, \"Tgroup_ForbidGuest\", \"\")"}
        << QStringList();
    // A message box needs the main form, so without one just the close call is left. The last row
    // checks the same for result 11.
    QTest::addRow("7 without a main form")
        << 7 << false << false << QStringList {close} << QStringList();
    // Result 8 depends on the app type: normally the group's page is opened, while type 32 in the
    // next row shows a message box instead.
    QTest::addRow("8 opens the home page")
        << 8 << false << true << QStringList {close, jump} << QStringList();
    QTest::addRow("8 in type 32") << 8 << true << true
                                  << QStringList {close,
                                         "showMessageBox(window, 4, null, "
                                         "\"the group is full.\")"}
                                  << QStringList();
    QTest::addRow("11 in type 32") << 11 << true << true
                                   << QStringList {close,
                                          "showMessageBox(window, 4, null, "
                                          "\"need adminstrator invite.\")"}
                                   << QStringList();
    QTest::addRow("11 in type 32 without a main form")
        << 11 << true << false << QStringList {close} << QStringList();
}

void tst_ConversationMessage::joinByIdFailures()
{
    QFETCH(int, result);
    QFETCH(bool, appType32);
    QFETCH(bool, mainForm);
    QFETCH(QStringList, shellCalls);
    QFETCH(QStringList, featureCalls);

    // Must precede the callback, since the app type selects the branch for result 8. init() puts
    // the setting back for the next row.
    if (appType32)
        QVERIFY(Settings::instance()->loadJson(R"({"appType": 32})"));
    QWidget featuresParent;
    // The hub is given neither the features nor the shell; it reaches them on its own when the
    // callback runs, so both have to exist before the fire below.
    Uifeatures features(&featuresParent);
    FakeConversationShell shell;
    QWidget window;
    // Declared after its parent on purpose: locals are destroyed in reverse order, so the child
    // leaves first and the parent does not try to delete an object on the stack.
    QWidget mainFormWidget(&window);
    if (mainForm)
        shell.m_pMainForm = &mainFormWidget;

    ConversationMessage hub;
    HubRecorder recorder(&hub);
    KernelDriver::fire<IMessageTgroupJoinObserver>([=](IMessageTgroupJoinObserver *p) {
        // The cast matches the callback's parameter type. Codes such as 32813 fit an unsigned
        // short but exceed the signed limit of 32767.
        p->OnTgroupJoinByIDResponse(
            100, static_cast<unsigned short>(result), "Banned", 1, "Until May", 2);
    });
    QCOMPARE(shell.m_lstCalls, shellCalls);
    QStringList calls;
    // Flattens each recorded call into one string, for example showBlackUserHint(Banned, Until
    // May), so it can be compared as a list like the shell calls.
    for (const FeaturesCall &call : features.calls()) {
        QStringList args;
        for (const QVariant &arg : call.args)
            args.append(arg.toString());
        calls.append(call.name + QLatin1Char('(') + args.join(QLatin1String(", ")) + ')');
    }
    QCOMPARE(calls, featureCalls);
    QCOMPARE(recorder.lines, QStringList());
}

void tst_ConversationMessage::joinAndMembershipPostCommands()
{
    // Created before the hub acts, so that no command is posted before the catcher is there to see
    // it.
    CustomEventCatcher catcher;
    ConversationMessage hub;
    HubRecorder recorder(&hub);

    KernelDriver::fire<IMessageTgroupJoinObserver>(
        [](IMessageTgroupJoinObserver *p) { p->OnTgroupJoinResponse(100, 0); });
    // Group 101 with result 5 must leave neither a signal nor a command.
    KernelDriver::fire<IMessageTgroupJoinObserver>(
        [](IMessageTgroupJoinObserver *p) { p->OnTgroupJoinResponse(101, 5); });
    KernelDriver::removeTgroupMember(100, 7); // someone else
    KernelDriver::removeTgroupMember(100, 1); // me
    // My own removal shows up as a command and not as a signal, so the join's ADD stays the single
    // line.
    QCOMPARE(recorder.lines, QStringList {"ADD(4, 100, 0, false)"});
    // Two events from four calls: the successful join and my removal. The parentheses around the
    // list keep its commas from splitting the macro's arguments.
    QCOMPARE(catcher.delivered(),
        (QStringList {
            "CustomEvent(5, 4, 100, false, \"\")", "CustomEvent(6, 4, 100, false, \"\")"}));
}

void tst_ConversationMessage::removedFromGroupClosesItsChat()
{
    // Built before the shell exists, so the later close call shows that the hub looks for the
    // shell when the callback comes and not in its constructor.
    ConversationMessage hub;
    auto fire9 = [](unsigned uMember) {
        KernelDriver::fire<IMessageTgroupMemberShipObserver>(
            [=](IMessageTgroupMemberShipObserver *p) {
                p->OnTgroupMemberShip9(100, 8, uMember, 0, 0, 1, "", "", 0, true);
            });
    };
    // Without a facade there is nobody to close the chat: nothing happens.
    fire9(1);

    FakeConversationShell shell;
    // Someone else leaving must not close the chat. The list below holds one call, which is the
    // one for user 1.
    fire9(7);
    fire9(1);
    QCOMPARE(shell.m_lstCalls, QStringList {"closeChatForm(4, 100)"});
}

void tst_ConversationMessage::buddyUnreadQueryNeedsNoHub()
{
    // The query is static: it goes straight to the buddy service, and the request is logged even
    // though no hub exists.
    ConversationMessage::queryBuddyUnreadNum(ChatFrameBuddy, 5);
    QCOMPARE(KernelDriver::requestLog(), QStringList {"RequestBuddyUnreadMsgNum(5)"});

    KernelDriver::setServiceEnabled(KernelService::Buddy, false);
    ConversationMessage::queryBuddyUnreadNum(ChatFrameBuddy, 6);
    // Still 1: with the buddy service off, the query for buddy 6 is dropped without a request.
    QCOMPARE(KernelDriver::requestLog().size(), 1);
    KernelDriver::setServiceEnabled(KernelService::Buddy, true);
    // The first answer goes to nobody.
    QCoreApplication::processEvents();

    // The answer comes back through a live hub, on a later turn.
    ConversationMessage hub;
    HubRecorder recorder(&hub);
    ConversationMessage::queryBuddyUnreadNum(ChatFrameBuddy, 5);
    // The answer is queued, not delivered inside the query, so callers cannot expect it on return.
    // Draining the queue before the hub was built keeps the first query's answer from being
    // counted here.
    QCOMPARE(recorder.lines, QStringList());
    // QTRY_COMPARE runs the event loop until the line appears or the time is up. The 3 is the
    // unread count of buddy 5 in kStore.
    QTRY_COMPARE(recorder.lines, QStringList {"BuddyUnread(5, 3)"});
}

void tst_ConversationMessage::driverMessageComesOutAsListSignals()
{
    ConversationMessage hub;
    HubRecorder recorder(&hub);

    kz::KernelMessageSpec spec;
    spec.uSenderId = 5;
    spec.strText = QStringLiteral("see you");
    // Goes through the driver's own message path instead of firing an observer by hand, so this
    // test covers the chain that the callbacks table cuts short.
    const IChatMsg *pMsg = KernelDriver::receiveBuddyMessage(spec);
    QVERIFY(pMsg);
    KernelDriver::recallBuddyMessage(5, 0, 5);
    // The driver is set to 2, but the signal below says OperationUnread(1): as in the callbacks
    // table, the signal carries the callback's first argument, and the second just has to be
    // nonzero.
    KernelDriver::setTgroupOperationUnread(2);
    KernelDriver::stickySession(KernelChatTgroup, 100);
    // Five lines from four driver calls, in call order and without an event loop turn. The
    // incoming message refreshes the entry with a null text rather than sending "see you" along.
    QCOMPARE(recorder.lines,
        (QStringList {"UPD(2, 5, null, 0, false, false)", "LAST(2, 5, null, 99, false)",
            "ADD(16, 9527, 0, false)", "OperationUnread(1)", "ADD(4, 100, 2, true)"}));
}

// Creates the QApplication that the widgets in joinByIdFailures() need. The moc include after it
// is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_ConversationMessage)
#include "tst_conversationmessage.moc"
