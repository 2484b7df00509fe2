// The driver's run-time change of a group's class channel.

#include <QtTest>

#include "kernel/kerneldriver.h"

using kz::KernelDriver;

namespace {

// Both callbacks write into one list as digit, group and value, so a single comparison checks the
// calls, their arguments and their order.
class RecoverRecorder : public CUnknownObject<IMessageTgroupRecoverObserver>
{
public:
    void OnTgroupRecover3(unsigned uGroupId, int iState) override
    {
        calls << QStringLiteral("3(%1, %2)").arg(uGroupId).arg(iState);
    }
    void OnTgroupRecover4(unsigned uGroupId, int iState) override
    {
        calls << QStringLiteral("4(%1, %2)").arg(uGroupId).arg(iState);
    }
    QStringList calls;
};

} // namespace

class tst_TgroupChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void changesTheChannelAndTellsTheObservers();
    void makesAMissingChannel();
    void unknownGroupsAreLeftAlone();
};

void tst_TgroupChannel::init()
{
    // QtTest runs init before each test function, so a channel changed or made by one test does
    // not reach the next.
    KernelDriver::reset();
    QString error;
    QVERIFY2(KernelDriver::loadJsonFile(KernelDriver::samplePath(), &error), qPrintable(error));
}

void tst_TgroupChannel::changesTheChannelAndTellsTheObservers()
{
    RecoverRecorder recorder;
    kz::UtilKzBase::getMessageTgroup()->AddTgroupRecoverObserver(&recorder);
    QVERIFY(!Util::Data::getFirstActivityTgroupChannel());

    // The state is read, altered and written back whole: fields left alone here go back with the
    // values the driver gave.
    kz::KernelChannelState state = KernelDriver::tgroupChannel(30003);
    QCOMPARE(state.uHostId, 20001u);
    state.bActive = true;
    state.uHostId = 10001;
    state.uSelfId = 10001;
    state.iRecoverState = 3;
    state.bRecovering = true;
    state.iNetworkState = 1;
    KernelDriver::setTgroupChannel(30003, state);
    // One write gives one call of each kind, 3 before 4: iRecoverState 3 goes out with the first,
    // iNetworkState 1 with the second.
    QCOMPARE(recorder.calls, (QStringList {"3(30003, 3)", "4(30003, 1)"}));

    ITgroupChannel *pChannel = Util::Data::getFirstActivityTgroupChannel();
    QVERIFY(pChannel);
    QCOMPARE(pChannel->GetTgroupID(), 30003u);
    QCOMPARE(pChannel->GetHostID(), 10001u);
    QCOMPARE(pChannel->GetSelfID(), 10001u);
    QCOMPARE(pChannel->GetRecoverState(), 3);
    QVERIFY(pChannel->IsRecovering());
    QCOMPARE(Util::Data::getAvNetwork(2, 30003)->GetNetworkState(), 1);
    // What the channel held besides stays.
    QVERIFY(pChannel->IsLiving());
    QCOMPARE(pChannel->GetBoardContent()->GetCount(), 2);

    // Only bActive differs from the state written above, and that alone leaves no group active.
    state.bActive = false;
    KernelDriver::setTgroupChannel(30003, state);
    QVERIFY(!Util::Data::getFirstActivityTgroupChannel());
    kz::UtilKzBase::getMessageTgroup()->RemoveTgroupRecoverObserver(&recorder);
}

void tst_TgroupChannel::makesAMissingChannel()
{
    QVERIFY(!Util::Data::getTgroupChannel(30002));
    // A group without a channel still yields a state, with host 0, so getting a state back does
    // not prove that a channel exists.
    QCOMPARE(KernelDriver::tgroupChannel(30002).uHostId, 0u);
    kz::KernelChannelState state;
    state.bActive = true;
    state.iNetworkState = 4;
    KernelDriver::setTgroupChannel(30002, state);
    ITgroupChannel *pChannel = Util::Data::getTgroupChannel(30002);
    QVERIFY(pChannel);
    QCOMPARE(pChannel->GetTgroupID(), 30002u);
    QVERIFY(pChannel->GetBoardContent());
    QCOMPARE(Util::Data::getAvNetwork(2, 30002)->GetNetworkState(), 4);
    QCOMPARE(KernelDriver::tgroupChannel(30002).iNetworkState, 4);
}

void tst_TgroupChannel::unknownGroupsAreLeftAlone()
{
    RecoverRecorder recorder;
    kz::UtilKzBase::getMessageTgroup()->AddTgroupRecoverObserver(&recorder);
    kz::KernelChannelState state;
    // With bActive true, a channel made for 39999 would be found as the first active one.
    state.bActive = true;
    KernelDriver::setTgroupChannel(39999, state);
    QVERIFY(recorder.calls.isEmpty());
    QVERIFY(!Util::Data::getFirstActivityTgroupChannel());
    kz::UtilKzBase::getMessageTgroup()->RemoveTgroupRecoverObserver(&recorder);
}

QTEST_MAIN(tst_TgroupChannel)
#include "tst_tgroupchannel.moc"
