/*
 * Checks the rules that the kernel and its driver keep towards the library: how services are
 * switched off, how observers are added, called and removed, when requests are answered, and how
 * test data is loaded or refused. The Recorder implements three observer interfaces, writes down
 * what it hears and counts any use of its reference counting. The driver is reset before each
 * test, so a test that needs data loads it itself. Received messages are delivered within the
 * driver's call, while answers to requests need a turn of the event loop.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "kernel/kerneldriver.h"
#include "kernel/utilmiscapp.h"

using kz::KernelDriver;
using kz::KernelService;

namespace {

// An observer that counts every callback it gets and every touch of its
// reference count, which the kernel must never make.
class Recorder : public CUnknownObject<IMessageBuddyChatObserver>,
                 public CUnknownObject<IMessageStickySessionObserver>,
                 public CUnknownObject<IMessageTgroupJoinObserver>
{
public:
    void OnBuddyChatMessage(IChatMsg *pMsg) override
    {
        calls.append(QStringLiteral("message %1").arg(QString::fromUtf8(pMsg->GetText())));
        // The call is written down first and only then is the other observer taken off, in the
        // middle of the delivery. That is the situation removalDuringACallbackIsHonoured() is
        // about.
        if (pRemoveDuring)
            removeFrom(pRemoveDuring);
    }
    void OnBuddyChatUpdate(unsigned uBuddyId) override
    {
        calls.append(QStringLiteral("update %1").arg(uBuddyId));
    }
    void OnAddStickySessionResponse(int iResult) override
    {
        calls.append(QStringLiteral("add response %1").arg(iResult));
    }
    void OnAddStickySessionNotify(int iType, unsigned uId, bool bTop) override
    {
        // The bool is written as 1 or 0, hence "add notify 1 20001 1" for a conversation put on
        // top.
        calls.append(QStringLiteral("add notify %1 %2 %3").arg(iType).arg(uId).arg(bTop));
    }
    void OnTgroupJoinByIDResponse(unsigned uGroupId, unsigned short usResult, const char *,
        unsigned, const char *, unsigned) override
    {
        calls.append(QStringLiteral("join %1 %2").arg(uGroupId).arg(usResult));
    }

    // Reference counting and interface queries, from any base.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void **) override
    {
        ++iCountTouches;
        return S_OK;
    }
    // The returned number is the count of touches and not of owners. Release() deletes nothing, as
    // the recorders live on the stack of the tests.
    long STDMETHODCALLTYPE AddRef() override { return ++iCountTouches; }
    long STDMETHODCALLTYPE Release() override { return ++iCountTouches; }

    // Registers with three services in a fixed order, which removingWhatWasNotAddedIsHarmless()
    // relies on when it reads the event log.
    void addTo()
    {
        kz::UtilKzBase::getMessageBuddy()->AddBuddyChatObserver(this);
        kz::UtilKzBase::getMessageUserInfo()->AddStickySessionObserver(this);
        kz::UtilKzBase::getMessageTgroup()->AddTgroupJoinObserver(this);
    }
    // Takes the recorder off the buddy chat list only; it stays registered for sticky sessions and
    // group joins. Being static with a pointer, it lets one recorder remove another.
    static void removeFrom(Recorder *pRecorder)
    {
        kz::UtilKzBase::getMessageBuddy()->RemoveBuddyChatObserver(pRecorder);
    }

    QStringList calls;
    int iCountTouches = 0;
    // Not owned. Null, the default, means that messages are only recorded.
    Recorder *pRemoveDuring = nullptr;
};

// Fills in the sender and the text; the other fields of the spec keep their defaults.
kz::KernelMessageSpec buddyMessage(unsigned uSender, const QString &strText)
{
    kz::KernelMessageSpec spec;
    spec.uSenderId = uSender;
    spec.strText = strText;
    return spec;
}

// An empty result means the data was accepted. A test that looks for an expected fault in it then
// fails, as it should.
QString sampleError(const QByteArray &json)
{
    QString strError;
    return KernelDriver::loadJson(json, &strError) ? QString() : strError;
}

} // namespace

class TestKernelStandIn : public QObject
{
    Q_OBJECT

private slots:
    void init() { KernelDriver::reset(); }

    void switchedOffServiceIsNull_data()
    {
        QTest::addColumn<int>("service");
        // The loop needs the services to be numbered without gaps from Login to UserFace. The
        // number is also the row's index into the list of getters.
        for (int i = int(KernelService::Login); i <= int(KernelService::UserFace); ++i)
            QTest::addRow("service %d", i) << i;
    }

    void switchedOffServiceIsNull()
    {
        QFETCH(int, service);
        // The order must be that of KernelService, because position is all that links a getter to
        // its service. The plus sign turns each lambda into a plain function pointer; without it
        // every lambda would have its own type and the list could not be deduced.
        const auto getters = {
            +[]() -> bool { return bool(kz::UtilKzBase::getMessageLogin()); },
            +[]() -> bool { return bool(kz::UtilKzBase::getMessageBuddy()); },
            +[]() -> bool { return bool(kz::UtilKzBase::getMessageTgroup()); },
            +[]() -> bool { return bool(kz::UtilKzBase::getMessageUserInfo()); },
            +[]() -> bool { return bool(kz::UtilKzBase::getMessageOfficialAccount()); },
            +[]() -> bool { return bool(kz::UtilKzBase::getMessageMiscellaneous()); },
            +[]() -> bool { return bool(kz::UtilKzBase::getMessageHttp()); },
            +[]() -> bool { return bool(kz::UtilKzBase::getDataCenter()); },
            +[]() -> bool { return bool(kz::UtilKzBase::getDataReportPanel()); },
            +[]() -> bool { return bool(kz::UtilKzBase::getDataReportOfficial()); },
            +[]() -> bool { return bool(kz::UtilKzBase::getAvEngineCenter()); },
            +[]() -> bool { return bool(kz::UtilKzBase::getUserFace()); },
        };
        KernelDriver::setServiceEnabled(KernelService(service), false);
        int i = 0;
        // Only the getter at the position of the switched-off service may give null. With service
        // 2 off, the first two give true, the third, for getMessageTgroup(), gives false and the
        // rest give true.
        for (auto getter : getters)
            QCOMPARE(getter(), i++ != service);
        // Switching the service on again must bring it back without a reset.
        KernelDriver::setServiceEnabled(KernelService(service), true);
        for (auto getter : getters)
            QVERIFY(getter());
    }

    void removedObserverHearsNothing()
    {
        Recorder recorder;
        recorder.addTo();
        KernelDriver::receiveBuddyMessage(buddyMessage(20001, QStringLiteral("first")));
        Recorder::removeFrom(&recorder);
        KernelDriver::receiveBuddyMessage(buddyMessage(20001, QStringLiteral("second")));
        // One received message brings two callbacks, the message and then the update of its buddy.
        // Only the first message left a trace.
        QCOMPARE(recorder.calls,
            QStringList({QStringLiteral("message first"), QStringLiteral("update 20001")}));
        // Observers are counted per interface. The recorder is still on the other two lists, and
        // those do not count here.
        QCOMPARE(KernelDriver::observerCount(IMessageBuddyChatObserver::interfaceName()), 0);
    }

    void removingWhatWasNotAddedIsHarmless()
    {
        Recorder stranger;
        Recorder member;
        member.addTo();
        Recorder::removeFrom(&stranger);
        Recorder::removeFrom(&member);
        Recorder::removeFrom(&member);
        QCOMPARE(KernelDriver::observerCount(IMessageBuddyChatObserver::interfaceName()), 0);
        const QVector<kz::KernelObserverEvent> events = KernelDriver::observerEvents();
        // Three additions at 0 to 2 are followed by three removals at 3 to 5. A removal that finds
        // nothing is logged too, but marked as not effective.
        QCOMPARE(events.size(), 6);
        QCOMPARE(events.at(3).bEffective, false); // the stranger
        QCOMPARE(events.at(4).bEffective, true);
        QCOMPARE(events.at(5).bEffective, false); // the second removal
        QCOMPARE(KernelDriver::observerLog().mid(0, 3),
            QStringList({QStringLiteral("add IMessageBuddyChatObserver"),
                QStringLiteral("add IMessageStickySessionObserver"),
                QStringLiteral("add IMessageTgroupJoinObserver")}));
    }

    void removalDuringACallbackIsHonoured()
    {
        Recorder first;
        Recorder second;
        // The order of adding is the order of delivery here, so the first recorder hears the
        // message while the second is still waiting for it.
        first.addTo();
        second.addTo();
        first.pRemoveDuring = &second;
        KernelDriver::receiveBuddyMessage(buddyMessage(20001, QStringLiteral("hi")));
        // The first recorder gets its message and its update as usual. The second hears neither,
        // not even the message whose delivery had begun when it was removed.
        QCOMPARE(first.calls.size(), 2);
        QVERIFY(second.calls.isEmpty());
    }

    void observersAreNeverQueriedNorCounted()
    {
        Recorder recorder;
        recorder.addTo();
        KernelDriver::receiveBuddyMessage(buddyMessage(20001, QStringLiteral("hi")));
        kz::UtilKzBase::getMessageUserInfo()->RequestAddStickySession(1, 20001);
        // The four calls are the message, its update, the response to the request and its notice.
        QTRY_COMPARE(recorder.calls.size(), 4);
        Recorder::removeFrom(&recorder);
        // Adding, delivering, answering, removing and resetting have all happened before the count
        // is read, so a touch in any of them would show.
        KernelDriver::reset();
        QCOMPARE(recorder.iCountTouches, 0);
    }

    void requestIsAnsweredOnTheNextLoopTurn()
    {
        Recorder recorder;
        recorder.addTo();
        QCOMPARE(kz::UtilKzBase::getMessageUserInfo()->RequestAddStickySession(1, 20001), 0);
        QVERIFY(recorder.calls.isEmpty());
        // The request is in the log as soon as it is made, before its answer is delivered.
        QCOMPARE(KernelDriver::requestLog(),
            QStringList(QStringLiteral("RequestAddStickySession(1, 20001)")));
        QTRY_COMPARE(recorder.calls,
            QStringList(
                {QStringLiteral("add response 0"), QStringLiteral("add notify 1 20001 1")}));
        // The answer goes along with a change in the store: the conversation now has a sticky
        // value above zero.
        IRecentChat *pChat = kz::UtilKzBase::getDataCenter()->GetBuddyChat(20001);
        QVERIFY(pChat);
        QVERIFY(pChat->GetStickyValue() > 0);
    }

    void scriptedOutcomes()
    {
        Recorder recorder;
        recorder.addTo();
        // The two settings fail at different points. A request result makes the call itself return
        // -1 and no answer follows; a response result lets the call succeed and puts the failure
        // into the answer.
        KernelDriver::setRequestResult(QStringLiteral("RequestJoinTgroupChannel"), -1);
        KernelDriver::setResponseResult(QStringLiteral("RequestAddStickySession"), 1);
        QCOMPARE(kz::UtilKzBase::getMessageTgroup()->RequestJoinTgroupChannel(30001), -1);
        kz::UtilKzBase::getMessageUserInfo()->RequestAddStickySession(2, 30001);
        QTRY_COMPARE(recorder.calls, QStringList(QStringLiteral("add response 1")));
        // Gives anything still waiting one more turn, so that a late callback would be counted.
        QCoreApplication::processEvents();
        QCOMPARE(recorder.calls.size(), 1); // no join answer, no sticky notify
    }

    void resetDropsPendingAnswers()
    {
        Recorder recorder;
        kz::UtilKzBase::getMessageTgroup()->AddTgroupJoinObserver(&recorder);
        kz::UtilKzBase::getMessageTgroup()->RequestJoinTgroupChannel(30001);
        KernelDriver::reset();
        // Added again after the reset, so that a leftover answer would find a listener. Otherwise
        // the empty list would prove nothing.
        kz::UtilKzBase::getMessageTgroup()->AddTgroupJoinObserver(&recorder);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QVERIFY(recorder.calls.isEmpty());
    }

    void sampleLoads()
    {
        QString strError;
        QVERIFY2(KernelDriver::loadJsonFile(KernelDriver::samplePath(), &strError),
            qPrintable(strError));
        QCOMPARE(Util::Data::getMyselfID(), 10001u);
        QCOMPARE(
            QString::fromUtf8(Util::Data::getMySelfUser()->GetNickName()), QStringLiteral("李伟"));

        kz::scoped_refptr<IDataCenter> dataCenter = kz::UtilKzBase::getDataCenter();
        const int iCount = dataCenter->GetRecentChatCount();
        // A lower bound, so conversations can be added to the sample without touching this test.
        QVERIFY(iCount >= 24);
        QVector<IRecentChat *> chats(iCount);
        QCOMPARE(dataCenter->GetRecentChats(chats.data(), iCount), iCount);
        // Compares only the two ends of the list: what is stuck must not sort below what is not.
        QVERIFY(chats.first()->GetStickyValue() >= chats.last()->GetStickyValue());
        QSet<int> kinds;
        for (IRecentChat *pChat : chats)
            kinds.insert(pChat->GetKind());
        // The sample has to hold conversations of all four kinds and of no other.
        QCOMPARE(kinds, QSet<int>({1, 2, 3, 4}));

        // Last messages are reached by their chat kind's cast only.
        IChatMsg *pBuddyLast = dataCenter->GetBuddyRecent(20001);
        QVERIFY(dynamic_cast<ISingleMsg *>(pBuddyLast));
        QVERIFY(!dynamic_cast<ITgroupMsg *>(pBuddyLast));
        IChatMsg *pGroupLast = dataCenter->GetTgroupRecent(30002);
        QVERIFY(dynamic_cast<ITgroupMsg *>(pGroupLast));
        // The extra interface is reached by a cast from the same message object, and the pointer
        // must not be null for the call to work.
        QCOMPARE(
            QByteArray(dynamic_cast<IChatMsgExtra *>(pGroupLast)->GetString(16)), QByteArray("0"));

        // Data objects outlive the service pointer that found them.
        ITgroupSimpleInfo *pGroup = dataCenter->GetTgroup(30001, 1);
        // Gives up the reference held here; the group pointer taken before is used afterwards on
        // purpose.
        dataCenter.reset();
        QCOMPARE(pGroup->GetMyRole(), 2);
        QCOMPARE(Util::Form::GetUniformUserDisplayName(20001), QStringLiteral("王老师"));
        QCOMPARE(Util::Form::GetUniformUserDisplayName(20003), QStringLiteral("张敏"));
        // For 99999 the display name is the number itself, so a caller gets something to show.
        QCOMPARE(Util::Form::GetUniformUserDisplayName(99999), QStringLiteral("99999"));
        QVERIFY(QFileInfo(UtilAvatar::userFaceLocalPath(20001, 200)).isFile());
        // No path is given for this user's picture: the result is empty and not the name of a file
        // that does not exist.
        QCOMPARE(UtilAvatar::userFaceLocalPath(20006, 200), QString());
    }

    void malformedDataIsRefusedWhole_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        // The comma before the closing brace is the fault, and it stands on the second line. The
        // expected text stops before the column number, as it is only searched for within the
        // error.
        QTest::addRow("syntax") << QByteArray("{\n  \"self\": {\"id\": 1,}\n}")
                                << QStringLiteral("line 2, column");
        QTest::addRow("not an object") << QByteArray("[1, 2]") << QStringLiteral("JSON object");
        QTest::addRow("no self") << QByteArray("{\"buddies\": []}")
                                 << QStringLiteral("self: missing");
        // Faults are located by a path with indexes from 0, so the first group is groups[0].
        QTest::addRow("bad id") << QByteArray("{\"self\": {\"id\": 1}, \"groups\": [{\"id\": -3}]}")
                                << QStringLiteral("groups[0].id: must be an integer");
        QTest::addRow("bad kind") << QByteArray(
            "{\"self\": {\"id\": 1}, \"recent\": [{\"kind\": \"x\", \"id\": 2}]}")
                                  << QStringLiteral("recent[0].kind");
        // The second entry is the one reported, hence index 1 for the repeated buddy 2.
        QTest::addRow("twice") << QByteArray(
            "{\"self\": {\"id\": 1}, \"buddies\": [{\"id\": 2}, {\"id\": 2}]}")
                               << QStringLiteral("buddies[1]: buddy 2 appears twice");
        // Group 5 is well formed and comes before the fault in the text. This row shows whether
        // loading takes over anything before all of it has been checked.
        QTest::addRow("late fault")
            << QByteArray("{\"self\": {\"id\": 1}, \"groups\": [{\"id\": 5}],"
                          " \"recent\": [{\"kind\": \"group\", \"id\": 5, \"last\": 7}]}")
            << QStringLiteral("recent[0].last: must be an object");
    }

    void malformedDataIsRefusedWhole()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        // Good data goes in first, so that the test can tell whether a refused load disturbs it.
        QVERIFY(KernelDriver::loadJsonFile(KernelDriver::samplePath()));
        const int iChats = kz::UtilKzBase::getDataCenter()->GetRecentChatCount();
        const QString strError = sampleError(json);
        QVERIFY2(strError.contains(expected), qPrintable(strError));
        // The data loaded before stays whole.
        QCOMPARE(Util::Data::getMyselfID(), 10001u);
        QCOMPARE(kz::UtilKzBase::getDataCenter()->GetRecentChatCount(), iChats);
        QVERIFY(Util::Data::getTgroupSimpleInfo(30001));
        // Group 5 occurs only in the refused data of the "late fault" row and must not have
        // slipped into the store.
        QVERIFY(!Util::Data::getTgroupSimpleInfo(5));
    }

    void avatarPathOnlyForAnExistingFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(KernelDriver::loadJson("{\"self\": {\"id\": 1}, \"groups\": [{\"id\": 7}]}"));
        KernelDriver::setAvatarFolder(dir.path());
        // The group is known but has no picture in the folder yet, so the path is empty.
        QCOMPARE(UtilAvatar::groupFaceLocalPath(7, 110), QString());
        // The name is made from the kind and the id. The requested size, 110, plays no part in it,
        // and an empty file is enough because only its existence matters.
        QFile file(dir.filePath(QStringLiteral("group_7.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(UtilAvatar::groupFaceLocalPath(7, 110), file.fileName());
        // The same id asked for as a user finds nothing: the picture of group 7 does not stand in
        // for that of user 7.
        QCOMPARE(UtilAvatar::userFaceLocalPath(7, 200), QString());
    }

    void clientPagesMatchSchemeAndHostExactly_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("clientPage");
        QTest::addRow("the page itself") << "https://own.example/course" << true;
        QTest::addRow("below it") << "https://own.example/course/7?x=1" << true;
        // Host names do not depend on case, so capitals must still match.
        QTest::addRow("host in capitals") << "https://OWN.example/course/7" << true;
        QTest::addRow("another path") << "https://own.example/profile" << false;
        QTest::addRow("plain http") << "http://own.example/course" << false;
        // The host merely begins with the expected one. Hosts have to be compared whole, since a
        // comparison by leading text could accept a longer host.
        QTest::addRow("host continued") << "https://own.example.evil.test/course" << false;
        // Everything before the @ is user information, so the host of this address is evil.test.
        QTest::addRow("own host as user part") << "https://own.example@evil.test/course" << false;
        // The port is part of the match: 8443 is not the default port of https that the listed
        // page implies.
        QTest::addRow("another port") << "https://own.example:8443/course" << false;
        QTest::addRow("root of a host-only prefix") << "https://m.own.example/" << true;
        QTest::addRow("anything on a host-only prefix") << "https://m.own.example/a/b" << true;
        QTest::addRow("prefix without a slash") << "https://bare.example/any" << true;
        QTest::addRow("host continuing a prefix without a slash")
            << "https://bare.example.evil.test/any" << false;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("not an address") << "own.example/course" << false;
    }

    void clientPagesMatchSchemeAndHostExactly()
    {
        // Three shapes of prefix are loaded: one with a path, one with a bare slash and one that
        // ends with the host. The last two admit any path on their host.
        QVERIFY(
            KernelDriver::loadJson("{\"self\": {\"id\": 1}, \"clientPages\": "
                                   "[\"https://own.example/course\", \"https://m.own.example/\", "
                                   "\"https://bare.example\"]}"));
        QFETCH(QString, url);
        QFETCH(bool, clientPage);
        kz::scoped_refptr<IDataCenter> dataCenter = kz::UtilKzBase::getDataCenter();
        QCOMPARE(dataCenter->IsClientPageUrl(url.toUtf8().constData()), clientPage);
    }

    void webProfileFoldersLieUnderTheUsersFolders()
    {
        const QString strCookies = kz::UtilPath::cookiePath(false);
        const QString strCache = kz::UtilPath::cachePath(false);
        // The path ends in a slash, so a name can be appended to it directly.
        QVERIFY(strCookies.endsWith(QLatin1Char('/')));
        // The folders must exist by the time their paths are returned, as nothing here creates
        // them.
        QVERIFY(QFileInfo(strCookies).isDir());
        QVERIFY(QFileInfo(strCache).isDir());
        // The argument selects between two separate cookie folders, which must not share a path.
        QVERIFY(strCookies != kz::UtilPath::cookiePath(true));
        QVERIFY(strCookies.startsWith(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
        QVERIFY(strCache.startsWith(
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)));
    }

    // The application's language, as its host set the default locale, until
    // the user's data or the driver names one.
    void appLanguage()
    {
        // A default-constructed QLocale takes on the current default, which is put back at the end
        // because setDefault() affects the whole process.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        QCOMPARE(Util::Misc::getAppLanguage(), QLocale::Chinese);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Util::Misc::getAppLanguage(), QLocale::English);
        // The default locale is English at this point, so getting Chinese shows that the loaded
        // data takes precedence over it.
        QVERIFY(KernelDriver::loadJson("{\"self\": {\"id\": 1}, \"language\": \"zh_CN\"}"));
        QCOMPARE(Util::Misc::getAppLanguage(), QLocale::Chinese);
        // The driver's setting in turn overrides the language in the data, which still says zh_CN.
        KernelDriver::setAppLanguage(QLocale::English);
        QCOMPARE(Util::Misc::getAppLanguage(), QLocale::English);
        QLocale::setDefault(before);
    }
};

// Creates a QCoreApplication without a display, which is enough for the event loop that the
// answers need.
QTEST_GUILESS_MAIN(TestKernelStandIn)
#include "tst_kernelstandin.moc"
