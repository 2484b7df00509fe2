/*
 * Changes groups and the watched flag through the driver while an observer listens, and compares
 * everything it heard with one expected list. Inside its callbacks the Listener reads the store
 * and puts what it finds into its text, so the test shows that a change is stored before it is
 * announced. The changes are announced within the driver's calls, with no event loop needed.
 */
#include <QtTest>

#include "kernel/kerneldriver.h"

using kz::KernelDriver;

namespace {

// Hears what the run-time changes announce, and reads the store meanwhile.
class Listener : public CUnknownObject<IMessageTgroupAuthorityObserver>,
                 public CUnknownObject<IMessageTgroupListObserver>,
                 public CUnknownObject<IMessageWatchingOrWatchedObserver>
{
public:
    void OnTgroupRoleChange(unsigned uGroupId, int iRole) override
    {
        // A role may be announced for a group the store does not hold, and the pointer is then
        // null.
        ITgroupSimpleInfo *pGroup = Util::Data::getTgroupSimpleInfo(uGroupId);
        calls.append(QStringLiteral("role %1 %2: %3")
                         .arg(uGroupId)
                         .arg(iRole)
                         .arg(pGroup ? QStringLiteral("%1 %2 %3")
                                           .arg(pGroup->GetMyRole())
                                           .arg(pGroup->IsAvailable() ? "available" : "visited")
                                           .arg(pGroup->GetOwnerId())
                                     : QStringLiteral("unknown")));
    }
    void OnTgroupListBaseInfoNotify(unsigned uGroupId) override
    {
        calls.append(QStringLiteral("renamed %1: %2")
                         .arg(uGroupId)
                         .arg(Util::Form::getTgroupDisplayName(uGroupId)));
    }
    void OnWatchedChange(IWatchingOrWatchedInfo *pInfo) override
    {
        // A missing info and a cleared flag both give "watched 0".
        calls.append(QStringLiteral("watched %1").arg(pInfo && pInfo->GetChangeFlag()));
    }
    QStringList calls;
};

} // namespace

class TestKernelRunChanges : public QObject
{
    Q_OBJECT

private slots:
    void groupChangesAreStoredAndAnnounced();
};

void TestKernelRunChanges::groupChangesAreStoredAndAnnounced()
{
    KernelDriver::reset();
    // The group starts with role 0 and owner 20001, so each later value in the list comes from a
    // change below.
    QVERIFY(KernelDriver::loadJson(R"({"self": {"id": 10001, "name": "me"},
        "groups": [{"id": 30001, "name": "Physics", "role": 0, "owner": 20001}]})"));
    Listener listener;
    kz::UtilKzBase::getMessageTgroup()->AddTgroupAuthorityObserver(&listener);
    kz::UtilKzBase::getMessageTgroup()->AddTgroupListObserver(&listener);
    kz::UtilKzBase::getMessageBuddy()->AddWatchingOrWatchedObserver(&listener);

    // Role 5 makes the group visited and role 3 makes it available, both leaving owner 20001. Role
    // 2 also makes the user, 10001, its owner. Group 39999 is not loaded, yet its change is
    // announced.
    KernelDriver::changeTgroupRole(30001, 5);
    KernelDriver::changeTgroupRole(30001, 3);
    KernelDriver::changeTgroupRole(30001, 2);
    KernelDriver::changeTgroupRole(39999, 1);
    KernelDriver::renameTgroup(30001, QStringLiteral("Chemistry"));
    KernelDriver::watchedChange();
    KernelDriver::watchedChange(false);
    QCOMPARE(listener.calls,
        QStringList({"role 30001 5: 5 visited 20001", "role 30001 3: 3 available 20001",
            "role 30001 2: 2 available 10001", "role 39999 1: unknown", "renamed 30001: Chemistry",
            "watched 1", "watched 0"}));

    // The listener is a local object, so it is taken off the three lists before it goes out of
    // scope.
    kz::UtilKzBase::getMessageTgroup()->RemoveTgroupAuthorityObserver(&listener);
    kz::UtilKzBase::getMessageTgroup()->RemoveTgroupListObserver(&listener);
    kz::UtilKzBase::getMessageBuddy()->RemoveWatchingOrWatchedObserver(&listener);
}

QTEST_GUILESS_MAIN(TestKernelRunChanges)
#include "tst_kernelrunchanges.moc"
