/*
 * Sends requests to the kernel's services and checks the answers that come back through the
 * observer interfaces. The Wiretap registers itself with the services and turns the callbacks it
 * overrides into lines of text, so that a whole exchange can be compared as a list of strings.
 * Before each test the driver is reset and the sample data loaded, and the ids and counts expected
 * below depend on that sample. A request returns at once and its answer arrives only when the
 * event loop runs, so the tests register first, then send, then wait.
 */
#include <QtTest>

#include <functional>

#include "kernel/kerneldriver.h"

using kz::KernelDriver;
using kz::UtilKzBase;

namespace {

using Request = std::function<int()>;

// Listens on every interface through which a request is answered and writes
// each answer down as text.
class Wiretap : public CUnknownObject<IMessageLoginNetObserver>,
                public CUnknownObject<IMessageBuddyUnreadMsgNumObserver>,
                public CUnknownObject<IMessageBuddyHistoryChatObserver>,
                public CUnknownObject<IMessageTgroupJoinObserver>,
                public CUnknownObject<IMessageTgroupSessionObserver>,
                public CUnknownObject<IMessageTgroupListObserver>,
                public CUnknownObject<IMessageTgroupHistoryChatObserver>,
                public CUnknownObject<IMessageTgroupOperationMessageObserver>,
                public CUnknownObject<IMessageTgroupMemberShipObserver>,
                public CUnknownObject<IMessageTgroupDissolveObserver>,
                public CUnknownObject<IMessageMuteGroupObserver>,
                public CUnknownObject<IMessageAvatarShowHotSpotObserver>,
                public CUnknownObject<IMessageUserFlowerObserver>,
                public CUnknownObject<IMessageUserInfoObserver>,
                public CUnknownObject<IMessageStickySessionObserver>,
                public CUnknownObject<IMessageOASettingObserver>,
                public CUnknownObject<IMessageLegalityCheckObserver>
{
public:
    // Must run before the request under test is sent, or its answer would go unheard. Each call
    // converts this to a different base, so every service holds a pointer to the part of the
    // object that implements its own interface.
    Wiretap()
    {
        UtilKzBase::getMessageLogin()->AddLoginNetObserver(this);
        kz::scoped_refptr<IMessageBuddy> buddy = UtilKzBase::getMessageBuddy();
        buddy->AddBuddyUnreadMsgNumObserver(this);
        buddy->AddBuddyHistoryChatObserver(this);
        kz::scoped_refptr<IMessageTgroup> tgroup = UtilKzBase::getMessageTgroup();
        tgroup->AddTgroupJoinObserver(this);
        tgroup->AddTgroupSessionObserver(this);
        tgroup->AddTgroupListObserver(this);
        tgroup->AddTgroupHistoryChatObserver(this);
        tgroup->AddTgroupOperationMessageObserver(this);
        tgroup->AddTgroupMemberShipObserver(this);
        tgroup->AddTgroupDissolveObserver(this);
        kz::scoped_refptr<IMessageUserInfo> userInfo = UtilKzBase::getMessageUserInfo();
        userInfo->AddMuteGroupObserver(this);
        userInfo->AddAvatarShowHotSpotObserver(this);
        userInfo->AddUserFlowerObserver(this);
        userInfo->AddUserInfoObserver(this);
        userInfo->AddStickySessionObserver(this);
        UtilKzBase::getMessageOfficialAccount()->AddOASettingObserver(this);
        UtilKzBase::getMessageMiscellaneous()->AddLegalityCheckObserver(this);
    }

    void OnReconnectingStop(bool b) override { note("OnReconnectingStop", {b}); }
    void OnBuddyUnreadMsgNumResponse(unsigned uId, unsigned uCount) override
    {
        note("OnBuddyUnreadMsgNumResponse", {uId, uCount});
    }
    void OnBuddyHistoryChatResponse(unsigned uId) override
    {
        note("OnBuddyHistoryChatResponse", {uId});
    }
    // Only the group and the result are written down. The unnamed parameters are dropped, so a
    // change in them does not show in the expected texts.
    void OnTgroupJoinByIDResponse(unsigned uId, unsigned short usResult, const char *, unsigned,
        const char *, unsigned) override
    {
        note("OnTgroupJoinByIDResponse", {uId, usResult});
    }
    void OnTgroupJoinEnd(unsigned uId) override { note("OnTgroupJoinEnd", {uId}); }
    void OnTgroupSessionEnd(unsigned uId, unsigned uReason) override
    {
        note("OnTgroupSessionEnd", {uId, uReason});
    }
    void OnTgroupListActivityInfoResponse(unsigned uId) override
    {
        note("OnTgroupListActivityInfoResponse", {uId});
    }
    void OnTgroupHistoryChatResponse(unsigned uId) override
    {
        note("OnTgroupHistoryChatResponse", {uId});
    }
    void OnTgroupOperationUnreadMsgNumResponse(int iHas, unsigned uCount) override
    {
        note("OnTgroupOperationUnreadMsgNumResponse", {iHas, uCount});
    }
    void OnTgroupMemberShip4(unsigned uId, unsigned short usResult) override
    {
        note("OnTgroupMemberShip4", {uId, usResult});
    }
    // The third value is not part of the callback: it is looked up in the store at the moment of
    // the call, and true means the group was still there.
    void OnTgroupDissolveResponse(unsigned uId, unsigned short usResult) override
    {
        // The group is still known while its end is told.
        note("OnTgroupDissolveResponse",
            {uId, usResult, bool(Util::Data::getTgroupSimpleInfo(uId))});
    }
    void OnMuteGroupResponse(unsigned uId, unsigned char ucFailed) override
    {
        // The unsigned char becomes an int inside the QVariant, so it is written as the number 0
        // or 1 and not as a character.
        note("OnMuteGroupResponse", {uId, ucFailed});
    }
    void OnAvatarHotSpotShow(bool b) override { note("OnAvatarHotSpotShow", {b}); }
    void OnAvatarHotSpotClear(bool b) override { note("OnAvatarHotSpotClear", {b}); }
    void OnUserFlower3(unsigned uCount) override { note("OnUserFlower3", {uCount}); }
    void OnSignatureUpdate(const char *lpSign) override
    {
        note("OnSignatureUpdate", {QString::fromUtf8(lpSign)});
    }
    void OnAddStickySessionResponse(int iResult) override
    {
        note("OnAddStickySessionResponse", {iResult});
    }
    void OnAddStickySessionNotify(int iType, unsigned uId, bool bTop) override
    {
        note("OnAddStickySessionNotify", {iType, uId, bTop});
    }
    void OnDelStickySessionResponse(int iResult) override
    {
        note("OnDelStickySessionResponse", {iResult});
    }
    void OnDelStickySessionNotify(int iType, unsigned uId) override
    {
        note("OnDelStickySessionNotify", {iType, uId});
    }
    void OnOASettingChange(unsigned uId) override { note("OnOASettingChange", {uId}); }
    void OnLegalityCheckResponse(unsigned uUser, unsigned uSeq, int iType, const char *lpText,
        unsigned, int iResult, unsigned) override
    {
        // The sequence number is noted as well, because it is what ties an answer to its check.
        // Two of the seven parameters are unnamed and left out.
        note("OnLegalityCheckResponse", {uUser, uSeq, iType, QString::fromUtf8(lpText), iResult});
    }

    // Answers in the order they arrived. Tests read it directly and may clear it between steps.
    QStringList heard;

private:
    void note(const char *lpName, const QVariantList &args)
    {
        // Borrows the text form of KernelRequest: a name with its arguments in brackets, bools as
        // words and strings in quotes. A call with 30002 and 0 becomes "OnTgroupMemberShip4(30002,
        // 0)", and the rows of answers_data() must be spelled the same way.
        heard.append(kz::KernelRequest {QString::fromLatin1(lpName), args}.toString());
    }
};

} // namespace

// Lets a std::function be stored in a column of the test table and fetched again. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Request)

class TestKernelRequests : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each row of answers(), so results
    // scripted for one row do not reach the next. If the sample fails to load, the test itself is
    // not run.
    void init()
    {
        KernelDriver::reset();
        QVERIFY(KernelDriver::loadJsonFile(KernelDriver::samplePath()));
    }

    // A row holds the name under which the request is logged, the result its answer shall report,
    // the expected answers in order, and the request itself as a function to be called later.
    void answers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("responseResult");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<Request>("request");
        auto row = [](const char *lpTag, const char *lpName, int iResult,
                       const QStringList &expected, Request request) {
            QTest::newRow(lpTag) << QString::fromLatin1(lpName) << iResult << expected << request;
        };
        // The services are fetched inside lambdas because this function runs before init() does
        // for the rows. A service pointer taken here would date from before the reset and the
        // loading of the sample.
        auto buddy = [] { return UtilKzBase::getMessageBuddy(); };
        auto tgroup = [] { return UtilKzBase::getMessageTgroup(); };
        auto userInfo = [] { return UtilKzBase::getMessageUserInfo(); };

        row("reconnect", "RequestReconnect", 0, {"OnReconnectingStop(true)"},
            [] { return UtilKzBase::getMessageLogin()->RequestReconnect(1); });
        // One request for two buddies brings one answer for each, in the order of the ids.
        row("buddy unread numbers", "RequestBuddyUnreadMsgNum", 0,
            {"OnBuddyUnreadMsgNumResponse(20001, 2)", "OnBuddyUnreadMsgNumResponse(20002, 1)"},
            [=] {
                return buddy()->RequestBuddyUnreadMsgNum({20001, 20002});
            });
        row("buddy list state", "RequestBuddyListState", 0, {"OnBuddyHistoryChatResponse(20004)"},
            [=] {
                // The array is gone once the lambda returns, while the answer comes later, so the
                // ids must have been taken over during the call.
                const unsigned ids[] = {20004};
                return buddy()->RequestBuddyListState(ids, 1);
            });
        row("join channel", "RequestJoinTgroupChannel", 0, {"OnTgroupJoinByIDResponse(30012, 0)"},
            [=] { return tgroup()->RequestJoinTgroupChannel(30012); });
        // The call itself still returns 0, as answers() checks for every row. The refusal, 8,
        // shows only in the result carried by the answer.
        row("join channel refused later", "RequestJoinTgroupChannel", 8,
            {"OnTgroupJoinByIDResponse(30012, 8)"},
            [=] { return tgroup()->RequestJoinTgroupChannel(30012); });
        row("leave channel", "RequestLeaveTgroupChannel", 0, {"OnTgroupJoinEnd(30003)"},
            [=] { return tgroup()->RequestLeaveTgroupChannel(30003); });
        // Leaving the session also reports a reason, here 0, whereas leaving the channel above
        // reports the group alone.
        row("leave session", "RequestLeaveTgroupSession", 0, {"OnTgroupSessionEnd(30003, 0)"},
            [=] { return tgroup()->RequestLeaveTgroupSession(30003); });
        row("group state", "RequestTgroupState", 0, {"OnTgroupListActivityInfoResponse(30001)"},
            [=] { return tgroup()->RequestTgroupState(30001, 1); });
        // The state of a list is announced through the history interface, once per group, while
        // the state of a single group in the row above comes through the list interface.
        row("group list state", "RequestTgroupListState", 0,
            {"OnTgroupHistoryChatResponse(30001)", "OnTgroupHistoryChatResponse(30002)"}, [=] {
                const unsigned ids[] = {30001, 30002};
                return tgroup()->RequestTgroupListState(ids, 2);
            });
        row("notification feed unread", "RequestTgroupOperationUnreadMsgNum", 0,
            {"OnTgroupOperationUnreadMsgNumResponse(1, 3)"},
            [=] { return tgroup()->RequestTgroupOperationUnreadMsgNum(); });
        row("mute group", "RequestSetTgroupMute", 0, {"OnMuteGroupResponse(30001, 0)"},
            [=] { return tgroup()->RequestSetTgroupMute(30001, true); });
        // The same request as above, with the scripted result 1 arriving as the failure flag. The
        // answer does not repeat whether muting was asked for or lifted.
        row("mute group failed", "RequestSetTgroupMute", 1, {"OnMuteGroupResponse(30001, 1)"},
            [=] { return tgroup()->RequestSetTgroupMute(30001, true); });
        row("quit group", "RequestQuitTgroup", 0, {"OnTgroupMemberShip4(30002, 0)"},
            [=] { return tgroup()->RequestQuitTgroup(30002); });
        // The final true is the lookup made by the Wiretap during the callback: the group may
        // leave the store only after its observers have been told.
        row("dismiss group", "RequestDismissTgroup", 0,
            {"OnTgroupDissolveResponse(30006, 0, true)"},
            [=] { return tgroup()->RequestDismissTgroup(30006); });
        row("avatar hot spot", "RequestAvatarHotSpotShowInfo", 0, {"OnAvatarHotSpotShow(true)"},
            [=] { return userInfo()->RequestAvatarHotSpotShowInfo("u"); });
        row("avatar hot spot removed", "RequestAvatarHotSpotRemove", 0,
            {"OnAvatarHotSpotClear(true)"},
            [=] { return userInfo()->RequestAvatarHotSpotRemove("u"); });
        row("self-centre information", "RequestSelfcenterInfo", 0, {"OnUserFlower3(18)"},
            [=] { return userInfo()->RequestSelfcenterInfo(); });
        // The text goes out and comes back as UTF-8. The quotes around it are added by the text
        // form and are not part of the signature.
        row("signature", "RequestModifySignature", 0, {"OnSignatureUpdate(\"新的签名\")"},
            [=] { return userInfo()->RequestModifySignature("新的签名"); });
        // A failed change of signature is not announced at all, unlike a failed mute, so the
        // expected list is empty.
        row("signature failed", "RequestModifySignature", 1, {},
            [=] { return userInfo()->RequestModifySignature("x"); });
        // Success brings two callbacks, first the response to the request and then the notice of
        // what changed, and their order is part of the check.
        row("unstick", "RequestDelStickySession", 0,
            {"OnDelStickySessionResponse(0)", "OnDelStickySessionNotify(2, 30001)"},
            [=] { return userInfo()->RequestDelStickySession(2, 30001); });
        // The answer names the account but not its new state; answersChangeTheData() reads that
        // from the store.
        row("mute account", "RequestSetOAMute", 0, {"OnOASettingChange(40001)"},
            [] { return UtilKzBase::getMessageOfficialAccount()->RequestSetOAMute(40001, true); });
    }

    void answers()
    {
        QFETCH(QString, name);
        QFETCH(int, responseResult);
        QFETCH(QStringList, expected);
        QFETCH(Request, request);
        Wiretap wiretap;
        // Set before the request is made, since the outcome is settled at that time and not when
        // the answer is delivered.
        KernelDriver::setResponseResult(name, responseResult);
        // Zero means that the request was accepted, which holds even in the rows whose answer
        // reports a failure.
        QCOMPARE(request(), 0);
        // Exactly one request may be logged, so a call that set off a second one would fail here.
        QCOMPARE(KernelDriver::requestNames(), QStringList(name));
        // An answer given from within the call would already be in the list. Callers may rely on
        // having returned before they hear anything.
        QVERIFY(wiretap.heard.isEmpty());
        // Runs the event loop until the lists are equal or the time limit is reached. For an empty
        // expected list it succeeds at once, which is why a further turn of the loop and a second
        // comparison follow.
        QTRY_COMPARE(wiretap.heard, expected);
        // Nothing more comes after the answer.
        QCoreApplication::processEvents();
        QCOMPARE(wiretap.heard, expected);
    }

    void legalityChecksAreNumbered()
    {
        Wiretap wiretap;
        IMessageMiscellaneous *pMisc = UtilKzBase::getMessageMiscellaneous().get();
        // Each check has a number of its own, which its answer carries.
        QCOMPARE(pMisc->RequestLegalityCheck(10001, 6, 0, "fine", 0), 1);
        // The first check is not answered yet, but its answer below still says 0 and "fine". The
        // script therefore applies to requests made from here on, not to answers already waiting.
        KernelDriver::setResponseResult("RequestLegalityCheck", LegalityCheckRefused);
        // Takes the place of the checked text in a refusal: "bad" is sent and "b*d" comes back.
        KernelDriver::setLegalityRefusalText("b*d");
        QCOMPARE(pMisc->RequestLegalityCheck(10001, 6, 0, "bad", 0), 2);
        QTRY_COMPARE(wiretap.heard,
            (QStringList {"OnLegalityCheckResponse(10001, 1, 6, \"fine\", 0)",
                "OnLegalityCheckResponse(10001, 2, 6, \"b*d\", 1)"}));

        // A check that cannot be sent takes no number and gets no answer.
        wiretap.heard.clear();
        KernelDriver::setRequestResult("RequestLegalityCheck", -1);
        QCOMPARE(pMisc->RequestLegalityCheck(10001, 6, 0, "x", 0), -1);
        KernelDriver::setRequestResult("RequestLegalityCheck", 0);
        // With no refusal text set, the answer carries the text as it was sent. The check of "y"
        // is still refused, with result 1, because the response result from above remains in
        // force.
        KernelDriver::setLegalityRefusalText(QString());
        QCOMPARE(pMisc->RequestLegalityCheck(10001, 6, 0, "y", 0), 3);
        // Number 3 follows 2 directly, and it is the only answer heard, so the failed check of "x"
        // used up no number and left nothing waiting.
        QTRY_COMPARE(wiretap.heard, QStringList {"OnLegalityCheckResponse(10001, 3, 6, \"y\", 1)"});

        // A reset starts the numbering at 1 again. The service is fetched anew instead of being
        // reached through the pointer taken before the reset.
        KernelDriver::reset();
        QCOMPARE(
            UtilKzBase::getMessageMiscellaneous()->RequestLegalityCheck(10001, 6, 0, "z", 0), 1);
    }

    void answersChangeTheData()
    {
        Wiretap wiretap;
        UtilKzBase::getMessageTgroup()->RequestSetTgroupMute(30001, true);
        UtilKzBase::getMessageTgroup()->RequestQuitTgroup(30002);
        // The account flag tells how the account stands now: an account that
        // notifies (40001) is muted, a muted one (40003) notifies again.
        QVERIFY(Util::Data::GetOfficialAccount(40001)->IsNotifyOn());
        QVERIFY(!Util::Data::GetOfficialAccount(40003)->IsNotifyOn());
        UtilKzBase::getMessageOfficialAccount()->RequestSetOAMute(40001, false);
        UtilKzBase::getMessageOfficialAccount()->RequestSetOAMute(40003, true);
        UtilKzBase::getMessageUserInfo()->RequestAddStickySession(3, 40002);
        // Five requests bring six answers: one each for the mute, the quit and the two account
        // changes, and two for the sticky conversation. The store is read only after the last of
        // them.
        QTRY_COMPARE(wiretap.heard.size(), 6);
        QVERIFY(Util::Data::getTgroupSimpleInfo(30001)->IsNoDisturb());
        // Quitting removes both the group and its conversation, so neither lookup may find
        // anything.
        QVERIFY(!Util::Data::getTgroupSimpleInfo(30002));
        QVERIFY(!UtilKzBase::getDataCenter()->GetTgroupChat(30002));
        QVERIFY(!Util::Data::GetOfficialAccount(40001)->IsNotifyOn());
        QVERIFY(Util::Data::GetOfficialAccount(40003)->IsNotifyOn());
        // The newly stuck conversation comes first.
        IRecentChat *pFirst = nullptr;
        // The caller provides the array and its size, and the return value is the number of
        // entries filled. Asking for 1 needs room for one pointer only.
        QCOMPARE(UtilKzBase::getDataCenter()->GetRecentChats(&pFirst, 1), 1);
        QCOMPARE(pFirst->GetObjectID(), 40002u);
    }
};

QTEST_GUILESS_MAIN(TestKernelRequests)
#include "tst_kernelrequests.moc"
