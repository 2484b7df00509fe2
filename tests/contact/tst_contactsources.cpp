/*
 * Drives the two sources that fill the contact tree, ContactGroup and ContactOfficial, with kernel
 * data and observer calls that the tests choose, and checks which rows appear and in what order.
 * The sources register their observers when they are built, so a service is switched off before
 * that, and an event is fired after it. Rows come and go as soon as an event arrives, while their
 * new order follows from a sort the tree merges and runs later; checks of a changed order
 * therefore poll. Kernel data and settings are shared by the whole process and are put back before
 * each test.
 */
#include "contact/contactgroup.h"
#include "contact/contactlistshadow.h"
#include "contact/contactofficial.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "contact/contactmenu.h"
#include "contact/contacttoptreeitem.h"
#include "contact/contactutil.h"
#include "contact/grouptreeitem.h"
#include "contact/officialtreeitem.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "support/contactfixture.h"
#include "toolkit/arrowmenu.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/commontreeview.h"
#include "toolkit/platformelidedlabel.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

using kz::KernelDriver;

namespace {

// The user's own id as the membership events carry it. A departure takes a row away when it is
// about this id; kOther just has to differ from it.
constexpr unsigned kMe = ContactKernel::kMyself;
constexpr unsigned kOther = 20099;

// 30003 is the user's own; 30004 is visited only, so it is not loaded; 30009
// is not loaded either and arrives by the events that add a row.
ContactKernel kernel()
{
    // Returned without load(), so that a test can add entries first. Naming an id again replaces
    // its entry: the rename test appends 30001 as "Zeta" and the row then shows that name. The
    // third argument is the role: 2 for an own group, 1 for a managed one, 0 for a joined one.
    return ContactKernel()
        .group(30001, "Algebra", 0)
        .group(30002, "Biology", 0)
        .group(30003, "Chemistry", 2)
        .group(30004, "Drama", 0, {{"available", false}})
        .group(30009, "Zoology", 0, {{"available", false}})
        .account(40001, "News")
        .account(40002, "Daily")
        .account(40009, "Late");
}

// Searches the widgets of the whole application, because a box has no parent to be found through.
// A box that is closed but not yet destroyed is still counted, so callers that expect none have to
// wait.
QList<CommonMessageBox *> liveBoxes()
{
    QList<CommonMessageBox *> boxes;
    for (QWidget *pWidget : QApplication::allWidgets()) {
        if (auto *pBox = qobject_cast<CommonMessageBox *>(pWidget))
            boxes.append(pBox);
    }
    return boxes;
}

// A row of another kind of list.
class PlainItem : public CommonTreeViewItem
{
};

// Hears the answers to the user's quits, after the sources have.
class QuitAnswers : public CUnknownObject<IMessageTgroupMemberShipObserver>
{
public:
    // Build it after the fixture: it then registers behind the sources, and once a result is in
    // the list the sources have dealt with the same answer.
    QuitAnswers() { kz::UtilKzBase::getMessageTgroup()->AddTgroupMemberShipObserver(this); }
    ~QuitAnswers() override
    {
        // The service keeps a plain pointer to the observer, so it has to be withdrawn before the
        // object goes out of scope.
        kz::UtilKzBase::getMessageTgroup()->RemoveTgroupMemberShipObserver(this);
    }
    void OnTgroupMemberShip4(unsigned, unsigned short usResult) override
    {
        // Answers for any group are recorded, so a test that counts them must have one quit under
        // way.
        m_lstResults.append(usResult);
    }
    QList<int> m_lstResults;
};

// Calls every pair equal. The tests hand it to requestSort for the official accounts' header,
// which makes the tree work through its sorts without asking for one of the groups.
class NoSort : public CommonTreeSortDelegate
{
public:
    int compare(CommonTreeViewItem *, CommonTreeViewItem *) override { return 0; }
};

// Turns an event name from a data table into the observer call. What uArg means depends on the
// event: a member's id for the membership slots, a result code for the two answers, the new role
// for a role change; the other events ignore it. An unknown name fails the test, but QFAIL returns
// from this function alone, so the caller's next lines still run.
void fireGroupEvent(const QString &strEvent, uint uId, uint uArg)
{
    using namespace kz;
    // The answers carry 16 bits, so the argument loses anything above them: 0xffff arrives whole,
    // while 0x10000 would arrive as 0, which means success.
    const auto result = static_cast<unsigned short>(uArg);
    if (strEvent == "list response")
        KernelDriver::fire<IMessageTgroupListObserver>(
            [=](IMessageTgroupListObserver *p) { p->OnTgroupListResponse(uId); });
    else if (strEvent == "list remove")
        KernelDriver::fire<IMessageTgroupListObserver>(
            [=](IMessageTgroupListObserver *p) { p->OnTgroupListRemove(uId); });
    else if (strEvent == "base info response")
        KernelDriver::fire<IMessageTgroupListObserver>(
            [=](IMessageTgroupListObserver *p) { p->OnTgroupListBaseInfoResponse(uId); });
    else if (strEvent == "base info notify")
        KernelDriver::fire<IMessageTgroupListObserver>(
            [=](IMessageTgroupListObserver *p) { p->OnTgroupListBaseInfoNotify(uId); });
    else if (strEvent == "activity response")
        KernelDriver::fire<IMessageTgroupListObserver>(
            [=](IMessageTgroupListObserver *p) { p->OnTgroupListActivityInfoResponse(uId); });
    else if (strEvent == "activity notify")
        KernelDriver::fire<IMessageTgroupListObserver>(
            [=](IMessageTgroupListObserver *p) { p->OnTgroupListActivityInfoNotify(uId); });
    else if (strEvent == "membership 3")
        KernelDriver::fire<IMessageTgroupMemberShipObserver>(
            [=](IMessageTgroupMemberShipObserver *p) { p->OnTgroupMemberShip3(uId, uArg); });
    else if (strEvent == "quit answer")
        KernelDriver::fire<IMessageTgroupMemberShipObserver>(
            [=](IMessageTgroupMemberShipObserver *p) { p->OnTgroupMemberShip4(uId, result); });
    else if (strEvent == "membership 5")
        KernelDriver::fire<IMessageTgroupMemberShipObserver>(
            [=](IMessageTgroupMemberShipObserver *p) { p->OnTgroupMemberShip5(uId, 1, uArg, 0); });
    else if (strEvent == "membership 6")
        KernelDriver::fire<IMessageTgroupMemberShipObserver>(
            [=](IMessageTgroupMemberShipObserver *p) { p->OnTgroupMemberShip6(uId, uArg); });
    else if (strEvent == "membership 7")
        KernelDriver::fire<IMessageTgroupMemberShipObserver>(
            [=](IMessageTgroupMemberShipObserver *p) {
                // The table varies the group and the third argument; the rest is constant. A third
                // argument equal to kMe is expected to remove the row, and another id to leave it.
                p->OnTgroupMemberShip7(uId, 1, uArg, 0, "");
            });
    else if (strEvent == "membership 8")
        KernelDriver::fire<IMessageTgroupMemberShipObserver>(
            [=](IMessageTgroupMemberShipObserver *p) { p->OnTgroupMemberShip8(uId, uArg); });
    else if (strEvent == "membership 9")
        KernelDriver::fire<IMessageTgroupMemberShipObserver>(
            [=](IMessageTgroupMemberShipObserver *p) {
                p->OnTgroupMemberShip9(uId, 1, uArg, 0, 0, 1, "", "", 0, true);
            });
    else if (strEvent == "membership 10")
        KernelDriver::fire<IMessageTgroupMemberShipObserver>(
            [=](IMessageTgroupMemberShipObserver *p) { p->OnTgroupMemberShip10(uId); });
    else if (strEvent == "membership 11")
        KernelDriver::fire<IMessageTgroupMemberShipObserver>(
            [=](IMessageTgroupMemberShipObserver *p) {
                // Takes the same arguments as membership 9 but is expected to change nothing, even
                // when it names the user.
                p->OnTgroupMemberShip11(uId, 1, uArg, 0, 0, 1, "", "", 0, true);
            });
    else if (strEvent == "dissolve answer")
        KernelDriver::fire<IMessageTgroupDissolveObserver>(
            [=](IMessageTgroupDissolveObserver *p) { p->OnTgroupDissolveResponse(uId, result); });
    else if (strEvent == "dissolve notify")
        KernelDriver::fire<IMessageTgroupDissolveObserver>([=](IMessageTgroupDissolveObserver *p) {
            // This notice carries no result code, so it removes the row whatever uArg is; the
            // dissolve answer does so for result 0 alone.
            p->OnTgroupDissolveNotify(uId, 1, "", "", 0, 0, true);
        });
    else if (strEvent == "created")
        KernelDriver::fire<IMessageTgroupCreateObserver>(
            [=](IMessageTgroupCreateObserver *p) { p->OnTgroupCreated(uId); });
    else if (strEvent == "create notify")
        KernelDriver::fire<IMessageTgroupCreateObserver>(
            [=](IMessageTgroupCreateObserver *p) { p->OnTgroupCreateNotify(uId); });
    else if (strEvent == "role change")
        KernelDriver::changeTgroupRole(uId, int(uArg));
    else if (strEvent == "authority update")
        KernelDriver::fire<IMessageTgroupAuthorityObserver>(
            [=](IMessageTgroupAuthorityObserver *p) { p->OnTgroupAuthorityUpdate(uId); });
    else if (strEvent == "authority 3")
        KernelDriver::fire<IMessageTgroupAuthorityObserver>(
            [=](IMessageTgroupAuthorityObserver *p) { p->OnTgroupAuthority3(uId); });
    else if (strEvent == "authority 4")
        KernelDriver::fire<IMessageTgroupAuthorityObserver>(
            [=](IMessageTgroupAuthorityObserver *p) { p->OnTgroupAuthority4(uId); });
    else if (strEvent == "authority 6")
        KernelDriver::fire<IMessageTgroupAuthorityObserver>(
            [=](IMessageTgroupAuthorityObserver *p) { p->OnTgroupAuthority6(uId); });
    else
        QFAIL(qPrintable(QStringLiteral("no event ") + strEvent));
}

// Reads the name from the row's label and not from the kernel, so a test can tell a stale row from
// a refreshed one. A missing row or a widget of another type gives a text that fails the
// comparison readably instead of a null access.
QString rowName(ContactGroup *pGroups, uint uId)
{
    GroupTreeItem *pItem = pGroups->findItem(uId);
    auto *pWidget = pItem ? qobject_cast<GroupTreeItemWidget *>(pItem->getItemWidget()) : nullptr;
    return pWidget ? pWidget->nameLabel()->text() : QStringLiteral("<no widget>");
}

} // namespace

// QtTest runs the slots in the order of declaration and calls init and cleanup around each data
// row too, so every row starts from freshly loaded kernel data.
class TestContactSources : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void observersInTheirOrder();
    void noServiceNoObservers();
    void loadKeepsAvailableGroupsOnce();
    void loadWithoutTheDataCentre();
    void compareOrder_data();
    void compareOrder();
    void namesCompareAsUtf16_data();
    void namesCompareAsUtf16();
    void groupEvents_data();
    void groupEvents();
    void renamedRowsRefreshAndMove_data();
    void renamedRowsRefreshAndMove();
    void createLimitShowsOneBoxPerAnswer();
    void officialEvents();
    void quitFromTheMenu_data();
    void quitFromTheMenu();
    void destructionCancelsThePendingSort();
    void treeClearedUnderTheSources();
    void listShadow();
    void sampleUserTree();
};

// The reset comes before the load: it undoes services switched off and names changed by an earlier
// test, and would otherwise throw away the groups just loaded.
void TestContactSources::init()
{
    KernelDriver::reset();
    Settings::instance()->resetToDefaults();
    QVERIFY(kernel().load());
}

// Boxes belong to no fixture and would be counted by the next test. They are answered as a user
// would do it.
void TestContactSources::cleanup()
{
    for (CommonMessageBox *pBox : liveBoxes())
        pBox->onClickedYes();
    // The boxes are destroyed some time after the click, so the check has to let the event loop
    // run.
    QTRY_VERIFY(liveBoxes().isEmpty());
}

void TestContactSources::observersInTheirOrder()
{
    // Drops whatever was logged before, so that the list below starts with the first source's
    // constructor.
    KernelDriver::clearObserverEvents();
    {
        ContactGroup groups;
        ContactOfficial officials;
        QCOMPARE(KernelDriver::observerLog(),
            QStringList({"add IMessageTgroupListObserver", "add IMessageTgroupCreateObserver",
                "add IMessageTgroupAuthorityObserver", "add IMessageTgroupDissolveObserver",
                "add IMessageTgroupMemberShipObserver", "add IMessageOARecentObserver",
                "add IMessageOANewMessageObserver", "add IMessageOAHistoryMessageObserver",
                "add IMessageOAMessageImgObserver"}));
        // Cleared while both sources are still alive, so the second log holds what the destructors
        // do and nothing else.
        KernelDriver::clearObserverEvents();
    }
    // Locals are destroyed in reverse order, so the official accounts' observers go first. Within
    // one source the removals follow the order of adding, not its reverse.
    QCOMPARE(KernelDriver::observerLog(),
        QStringList({"remove IMessageOARecentObserver", "remove IMessageOANewMessageObserver",
            "remove IMessageOAHistoryMessageObserver", "remove IMessageOAMessageImgObserver",
            "remove IMessageTgroupListObserver", "remove IMessageTgroupCreateObserver",
            "remove IMessageTgroupAuthorityObserver", "remove IMessageTgroupDissolveObserver",
            "remove IMessageTgroupMemberShipObserver"}));
    QCOMPARE(KernelDriver::observerCount(), 0);
}

void TestContactSources::noServiceNoObservers()
{
    // Both services must be off before the fixture is built, since the sources look for them in
    // their constructors.
    KernelDriver::setServiceEnabled(kz::KernelService::Tgroup, false);
    KernelDriver::setServiceEnabled(kz::KernelService::OfficialAccount, false);
    KernelDriver::clearObserverEvents();
    {
        ContactTreeFixture fixture;
        fixture.load();
        QCOMPARE(KernelDriver::observerCount(), 0);
        // The data centre still lists what there is.
        QCOMPARE(fixture.groupRows(), QList<uint>({30003, 30001, 30002}));
    }
    // Checked after the fixture is gone: the destructors must not try to remove observers that
    // were not added.
    QVERIFY(KernelDriver::observerLog().isEmpty());
}

void TestContactSources::loadKeepsAvailableGroupsOnce()
{
    ContactTreeFixture fixture;
    fixture.load();
    // Chemistry leads because the user owns it; Algebra and Biology follow by name. 30004 and
    // 30009 are marked as not available and stay out.
    QCOMPARE(fixture.groupRows(), QList<uint>({30003, 30001, 30002}));
    // Accounts are not sorted by name: News, Daily, Late would otherwise come out as Daily, Late,
    // News.
    QCOMPARE(fixture.officialRows(), QList<uint>({40001, 40002, 40009}));
    fixture.load();
    QCOMPARE(fixture.groupRows(), QList<uint>({30003, 30001, 30002}));
    QCOMPARE(fixture.officialRows(), QList<uint>({40001, 40002, 40009}));
    // The source's own count is compared as well as the rows read through the fixture, so a
    // duplicate on either side shows.
    QCOMPARE(fixture.m_pGroups->rowCount(), 3);
    QCOMPARE(fixture.m_pOfficials->rowCount(), 3);

    // A second load adds only what is new.
    QVERIFY(kernel().group(30010, "Art", 0).account(40010, "Extra").load());
    fixture.load();
    // "Art" falls between "Algebra" and "Biology", because 'l' comes before 'r'. The new account
    // simply goes to the end.
    QCOMPARE(fixture.groupRows(), QList<uint>({30003, 30001, 30010, 30002}));
    QCOMPARE(fixture.officialRows(), QList<uint>({40001, 40002, 40009, 40010}));
}

void TestContactSources::loadWithoutTheDataCentre()
{
    ContactTreeFixture fixture;
    fixture.load();
    KernelDriver::setServiceEnabled(kz::KernelService::DataCenter, false);
    // An explicit add makes a row even though nothing can be looked up about the group at this
    // moment.
    fixture.m_pGroups->addGroup(30009);
    QCOMPARE(fixture.groupRows(), QList<uint>({30003, 30001, 30002, 30009}));
    // Nothing is removed without it.
    fixture.m_pGroups->removeGroup(30001);
    // The three loaded rows and 30009: the removal of 30001 had no effect.
    QCOMPARE(fixture.m_pGroups->rowCount(), 4);

    // A fixture built while the data centre is off has no list to read, so both sections stay
    // empty. With the other two services off instead, the rows do load.
    ContactTreeFixture empty;
    empty.load();
    QVERIFY(empty.groupRows().isEmpty());
    QVERIFY(empty.officialRows().isEmpty());
}

// The rules apply in turn: own groups first, then the name by code units, then the smaller id.
// Each row of the table makes a later rule disagree, or an earlier one tie, so that a changed
// order of the rules is noticed.
void TestContactSources::compareOrder_data()
{
    QTest::addColumn<uint>("a");
    QTest::addColumn<uint>("b");
    QTest::addColumn<int>("order");

    // 1 own "zeta", 2 and 9 joined "Same", 3 joined "alpha", 4 managed "Alpha",
    // 5 joined "Bravo", 6 joined "Alp", 7 own "Same".
    QTest::addRow("own before joined, whatever the names") << 1u << 3u << -1;
    QTest::addRow("joined after own") << 3u << 1u << 1;
    QTest::addRow("managed is not own") << 4u << 1u << 1;
    // Names and ownership tie here, so the id decides. Without this last rule the order of
    // namesakes would depend on how they arrived.
    QTest::addRow("equal names: smaller id first") << 2u << 9u << -1;
    QTest::addRow("equal names: larger id after") << 9u << 2u << 1;
    // 'B' is 0x42 and 'a' is 0x61, so "Bravo" precedes "alpha"; a comparison that ignores case
    // would turn them round.
    QTest::addRow("code units: upper case first") << 5u << 3u << -1;
    QTest::addRow("code units: 'A' before 'a'") << 4u << 3u << -1;
    QTest::addRow("a prefix first") << 6u << 4u << -1;
    // Group 7 has the larger id and the same name as 2, yet comes first: ownership is settled
    // before name and id.
    QTest::addRow("own with equal names") << 7u << 2u << -1;
    QTest::addRow("unknown group counts as joined") << 99u << 1u << 1;
    // Group 99 is not in the kernel's data. Its name counts as empty, and an empty name precedes
    // "alpha".
    QTest::addRow("unknown group by its empty name") << 99u << 3u << -1;
}

void TestContactSources::compareOrder()
{
    QFETCH(uint, a);
    QFETCH(uint, b);
    QFETCH(int, order);
    QVERIFY(ContactKernel()
                .group(1, "zeta", 2)
                .group(2, "Same", 0)
                .group(9, "Same", 0)
                .group(3, "alpha", 0)
                .group(4, "Alpha", 1)
                .group(5, "Bravo", 0)
                .group(6, "Alp", 0)
                .group(7, "Same", 2)
                .load());
    // No tree is needed: compare works from the ids of the two items and what the kernel knows
    // about them.
    ContactGroup groups;
    GroupTreeItem itemA;
    itemA.setId(a);
    GroupTreeItem itemB;
    itemB.setId(b);
    QCOMPARE(groups.compare(&itemA, &itemB), order);
    // Anything but a contact row is left where it is.
    PlainItem plain;
    // The foreign item is tried in both places, so a check of just one argument would not pass.
    QCOMPARE(groups.compare(&itemA, &plain), 0);
    QCOMPARE(groups.compare(&plain, &itemB), 0);
}

// Names are held as UTF-8 but must sort as the UTF-16 text a QString holds. The two orders differ
// in the surrogate row: by bytes 0xF0 is above 0xEF and the result would be 1, by UTF-16 units it
// is -1. A plain byte comparison therefore fails there.
void TestContactSources::namesCompareAsUtf16_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("order");

    QTest::addRow("ASCII") << QByteArray("Algebra") << QByteArray("Biology") << -1;
    QTest::addRow("equal") << QByteArray("Same") << QByteArray("Same") << 0;
    QTest::addRow("a prefix first") << QByteArray("Ab") << QByteArray("Abc") << -1;
    QTest::addRow("empty first") << QByteArray("") << QByteArray("a") << -1;
    QTest::addRow("upper case first") << QByteArray("Zoo") << QByteArray("apple") << -1;
    QTest::addRow("accented after ASCII") << QByteArray("caf\xC3\xA9") << QByteArray("cafz") << 1;
    QTest::addRow("Chinese") << QByteArray("\xE6\x95\x99") << QByteArray("\xE9\xAB\x98") << -1;
    // U+1F600 is a surrogate pair whose first unit, 0xD83D, lies below U+FF01.
    QTest::addRow("surrogates before the last plane")
        << QByteArray("\xF0\x9F\x98\x80") << QByteArray("\xEF\xBC\x81") << -1;
    // The lone lead byte decodes to the replacement character U+FFFD, which lies above the
    // complete character of the other name, so the cut name comes after it.
    QTest::addRow("a cut character") << QByteArray("x\xC3") << QByteArray("x\xC3\xA9") << 1;
    // The literals are split because a hex escape takes every hex digit that follows: without the
    // break, the letter would be read as part of the escape.
    QTest::addRow("alike after a character") << QByteArray("\xC3\xA9"
                                                           "a")
                                             << QByteArray("\xC3\xA9"
                                                           "b")
                                             << -1;
}

// The names as the rows show them decide, read straight from UTF-8.
void TestContactSources::namesCompareAsUtf16()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, order);
    // The table itself is checked against QString first, so a wrong expectation shows here and is
    // not mistaken for an error in contactCompareNames.
    const int nShown = QString::fromUtf8(a).compare(QString::fromUtf8(b));
    // QString::compare promises just the sign, so it is reduced to -1, 0 or 1, the exact values
    // expected of contactCompareNames.
    QCOMPARE(nShown == 0 ? 0 : (nShown < 0 ? -1 : 1), order);
    // The names go in as C strings; the empty one is a pointer to a terminator, not a null
    // pointer.
    QCOMPARE(contactCompareNames(a.constData(), b.constData()), order);
    // Swapping the names must flip the sign. A comparison that breaks this rule would make the
    // sort's result unpredictable.
    QCOMPARE(contactCompareNames(b.constData(), a.constData()), -order);
}

// The last column gives the rows after the event in their final order, so one table covers adding,
// removing and moving. The C strings streamed into the first column are stored as QString by
// QtTest.
void TestContactSources::groupEvents_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<uint>("id");
    QTest::addColumn<uint>("arg");
    QTest::addColumn<QList<uint>>("rows");

    const QList<uint> loaded {30003, 30001, 30002};
    const QList<uint> without30002 {30003, 30001};
    // 30009 is "Zoology" and not owned, so it ends up behind "Biology".
    const QList<uint> with30009 {30003, 30001, 30002, 30009};
    QTest::addRow("list response adds") << "list response" << 30009u << 0u << with30009;
    QTest::addRow("created adds") << "created" << 30009u << 0u << with30009;
    QTest::addRow("create notify adds") << "create notify" << 30009u << 0u << with30009;
    QTest::addRow("list response of a row there") << "list response" << 30002u << 0u << loaded;
    QTest::addRow("list remove") << "list remove" << 30002u << 0u << without30002;
    // 30004 was left out by the load, so its removal must find nothing and disturb no other row.
    QTest::addRow("list remove of a group not listed") << "list remove" << 30004u << 0u << loaded;
    QTest::addRow("quit answer, success") << "quit answer" << 30002u << 0u << without30002;
    QTest::addRow("quit answer, refused") << "quit answer" << 30002u << 1u << loaded;
    // Anything other than 0 counts as a failure, not just the code 1.
    QTest::addRow("quit answer, another failure") << "quit answer" << 30002u << 0xffffu << loaded;
    // These slots tell of one member leaving. The group goes from the list when that member is the
    // user; another member's departure leaves the row.
    for (const char *lpSlot : {"membership 5", "membership 7", "membership 9"}) {
        QTest::addRow("%s about me", lpSlot) << lpSlot << 30002u << kMe << without30002;
        QTest::addRow("%s about another member", lpSlot) << lpSlot << 30002u << kOther << loaded;
    }
    // These slots are fired with the user's own id on purpose: even then they must not take the
    // row away.
    for (const char *lpSlot :
        {"membership 3", "membership 6", "membership 8", "membership 10", "membership 11"})
        QTest::addRow("%s", lpSlot) << lpSlot << 30002u << kMe << loaded;
    QTest::addRow("dissolve answer, success") << "dissolve answer" << 30002u << 0u << without30002;
    QTest::addRow("dissolve answer, refused") << "dissolve answer" << 30002u << 1u << loaded;
    QTest::addRow("dissolve notify") << "dissolve notify" << 30002u << 0u << without30002;
    // Role 5 is that of a visitor, and groups merely visited are not listed, so the row goes as if
    // the user had left.
    QTest::addRow("role change to visitor") << "role change" << 30002u << 5u << without30002;
    // Two own groups now lead, ordered by name: Biology, Chemistry, then the joined Algebra.
    QTest::addRow("role change to owner")
        << "role change" << 30002u << 2u << QList<uint> {30002, 30003, 30001};
    // With no own group left the name alone decides: Algebra, Biology, Chemistry.
    QTest::addRow("role change of my own group")
        << "role change" << 30003u << 0u << QList<uint> {30001, 30002, 30003};
    // A role change for a group without a row must not create one.
    QTest::addRow("role change of an unknown group") << "role change" << 39999u << 0u << loaded;
    for (const char *lpSlot : {"authority 3", "authority 4", "authority 6"})
        QTest::addRow("%s", lpSlot) << lpSlot << 30002u << 0u << loaded;
}

void TestContactSources::groupEvents()
{
    QFETCH(QString, event);
    QFETCH(uint, id);
    QFETCH(uint, arg);
    QFETCH(QList<uint>, rows);

    ContactTreeFixture fixture;
    fixture.load();
    fixture.show();
    QCOMPARE(fixture.groupRows(), QList<uint>({30003, 30001, 30002}));
    fireGroupEvent(event, id, arg);
    // The rows themselves at once, their order with the tree's merged sort.
    QTRY_COMPARE(fixture.groupRows(), rows);
    // Tree and source must agree afterwards: the same number of rows, and each id found by the
    // source's own lookup.
    QCOMPARE(fixture.m_pGroups->rowCount(), rows.size());
    for (uint uId : rows)
        QVERIFY(fixture.m_pGroups->findItem(uId));
}

// Each of these events refreshes the row's label; the flag tells whether it also asks for a sort.
// The base info response does not, so a renamed row keeps its place there.
void TestContactSources::renamedRowsRefreshAndMove_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("sorted");

    QTest::addRow("base info response") << "base info response" << false;
    QTest::addRow("base info notify") << "base info notify" << true;
    QTest::addRow("activity response") << "activity response" << true;
    QTest::addRow("activity notify") << "activity notify" << true;
    QTest::addRow("authority update") << "authority update" << true;
}

void TestContactSources::renamedRowsRefreshAndMove()
{
    QFETCH(QString, event);
    QFETCH(bool, sorted);

    ContactTreeFixture fixture;
    fixture.load();
    fixture.show();
    QCOMPARE(rowName(fixture.m_pGroups, 30001), QStringLiteral("Algebra"));
    // The kernel learns a new name; the row follows when it is told.
    QVERIFY(kernel().group(30001, "Zeta", 0).load());
    // Loading data into the kernel tells nobody. This shows that the later change of the label is
    // due to the event.
    QCOMPARE(rowName(fixture.m_pGroups, 30001), QStringLiteral("Algebra"));
    // Created after the fixture has loaded, so sorts finished during loading are not counted.
    QSignalSpy sorts(fixture.m_pTree.data(), &CommonTreeView::onTreeViewSortCompleted);
    fireGroupEvent(event, 30001, 0);
    // Compared at once, without polling: the label changes within the event's call, before any
    // sort.
    QCOMPARE(rowName(fixture.m_pGroups, 30001), QStringLiteral("Zeta"));
    if (sorted) {
        // "Zeta" belongs behind "Biology", so 30001 moves to the end when the merged sort has run.
        QTRY_COMPARE(fixture.groupRows(), QList<uint>({30003, 30002, 30001}));
        QCOMPARE(sorts.count(), 1);
    } else {
        // Drive the tree's timer by asking for an unrelated sort: none of
        // the groups' is waiting.
        NoSort other;
        // With true as the last argument the sort runs during the call, since its signal is
        // counted on the next line. A sort waiting for the groups would be finished too and raise
        // the count to 2.
        fixture.m_pTree->requestSort(fixture.m_pOfficialHeader, &other, true);
        QCOMPARE(sorts.count(), 1);
        // The signal names the header whose rows were sorted: it is the accounts' and not the
        // groups'.
        QCOMPARE(sorts.first().first().value<CommonTreeViewItem *>(),
            static_cast<CommonTreeViewItem *>(fixture.m_pOfficialHeader));
        // The row already reads "Zeta" but still stands where "Algebra" was.
        QCOMPARE(fixture.groupRows(), QList<uint>({30003, 30001, 30002}));
    }
}

// Result 2 means that the limit on groups is reached. Success and other failures must stay silent
// here, and each answer of 2 opens a box of its own.
void TestContactSources::createLimitShowsOneBoxPerAnswer()
{
    // The source works without a tree here: the create answer needs neither header nor rows.
    ContactGroup groups;
    const auto answer = [](unsigned short usCode) {
        KernelDriver::fire<IMessageTgroupCreateObserver>(
            [=](IMessageTgroupCreateObserver *p) { p->OnTgroupCreateResponse(0, usCode); });
    };
    answer(3);
    answer(0);
    QVERIFY(liveBoxes().isEmpty());
    answer(2);
    QList<CommonMessageBox *> boxes = liveBoxes();
    QCOMPARE(boxes.size(), 1);
    QPointer<CommonMessageBox> pBox = boxes.first();
    // The box stands in a window without a parent, so nothing else deletes it; cleanup has to
    // close it.
    QVERIFY(pBox->boxWindow() && !pBox->boxWindow()->parentWidget());
    QCOMPARE(pBox->findChild<PlatformLabelBig *>("contentText")->text(),
        QStringLiteral(
            "Fail to create group! Because the number of group has reached to the maximum."));
    // Plain text keeps the label from guessing at markup in what it shows.
    QCOMPARE(pBox->findChild<PlatformLabelBig *>("contentText")->textFormat(), Qt::PlainText);
    QCOMPARE(pBox->findChild<PlatformPushButtonBig *>("btnYes")->text(), QStringLiteral("Ok"));
    // isHidden asks about the button itself; isVisible would also be false merely because the box
    // around it is not shown.
    QVERIFY(pBox->findChild<PlatformPushButtonBig *>("btnNo")->isHidden());
    answer(2);
    QCOMPARE(liveBoxes().size(), 2);
}

// Of all the events fired here, just the add of an unknown account changes the list. Repeated
// adds, removals from the recent list, updates and messages leave the rows as they are.
void TestContactSources::officialEvents()
{
    QVERIFY(kernel().account(40011, "Newer").load());
    ContactTreeFixture fixture;
    fixture.load();
    QCOMPARE(fixture.officialRows(), QList<uint>({40001, 40002, 40009, 40011}));
    // A new account comes in last; nothing moves the rows after that.
    KernelDriver::fire<IMessageOARecentObserver>(
        [](IMessageOARecentObserver *p) { p->OnOARecentAdd(40005, 0); });
    // 40001 already has a row; a second add must not duplicate it.
    KernelDriver::fire<IMessageOARecentObserver>(
        [](IMessageOARecentObserver *p) { p->OnOARecentAdd(40001, 0); });
    // Leaving the recent conversations does not end the contact: 40002 keeps its row.
    KernelDriver::fire<IMessageOARecentObserver>([](IMessageOARecentObserver *p) {
        p->OnOARecentRemove(40002);
        p->OnOARecentUpdate(40009);
    });
    KernelDriver::fire<IMessageOANewMessageObserver>(
        [](IMessageOANewMessageObserver *p) { p->OnOANewMessage(nullptr); });
    KernelDriver::fire<IMessageOAHistoryMessageObserver>(
        [](IMessageOAHistoryMessageObserver *p) { p->OnOAHistoryMessage3(40002); });
    KernelDriver::fire<IMessageOAMessageImgObserver>(
        [](IMessageOAMessageImgObserver *p) { p->OnOAMessageImg3(40002, "x.png"); });
    // 40005 stands last although its id is smaller than 40009, which shows that ids do not order
    // the rows either.
    QCOMPARE(fixture.officialRows(), QList<uint>({40001, 40002, 40009, 40011, 40005}));
}

void TestContactSources::quitFromTheMenu_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<uint>>("rows");
    QTest::addRow("the kernel lets the user go") << 0 << QList<uint> {30003, 30001};
    QTest::addRow("the kernel refuses") << 1 << QList<uint> {30003, 30001, 30002};
}

// End to end: the free group's quit goes at once, and only a successful
// answer takes the row away.
void TestContactSources::quitFromTheMenu()
{
    QFETCH(int, result);
    QFETCH(QList<uint>, rows);
    QVERIFY(kernel().group(30002, "Biology", 0, {{"authorities", QJsonArray {95}}}).load());
    // The answer is fixed in advance, because the request itself is sent inside the menu call
    // below.
    KernelDriver::setResponseResult(QStringLiteral("RequestQuitTgroup"), result);
    ContactTreeFixture fixture;
    fixture.load();
    fixture.show();
    // Declared after the fixture so that it registers behind the sources and is destroyed before
    // them.
    QuitAnswers answers;
    fixture.m_pGroups->findItem(30002)->onRClicked();
    ContactMenu *pMenu = ContactMenu::getInstance();
    // The menu is a shared instance, so the test makes sure it was opened for this row before
    // using it.
    QCOMPARE(pMenu->id(), 30002u);
    pMenu->onClickContactMenuItem(pMenu->menuId(), ContactMenu::GroupQuit);
    // The request is already logged when the menu call returns, so no question to the user came in
    // between.
    QCOMPARE(KernelDriver::requestLog().last(), QStringLiteral("RequestQuitTgroup(30002)"));
    // Still three rows: sending the request must not remove one, since the kernel may refuse.
    QCOMPARE(fixture.m_pGroups->rowCount(), 3);
    // The answer comes on a later turn of the event loop.
    QTRY_VERIFY(answers.m_lstResults.size() == 1);
    QCOMPARE(answers.m_lstResults.first(), result);
    // Needs no polling, because the sources heard the answer before the recorder did.
    QCOMPARE(fixture.groupRows(), rows);
    // The menu is not part of the fixture and would stay behind for the next test.
    ArrowMenu::destroyMenu(pMenu->menuId());
}

void TestContactSources::destructionCancelsThePendingSort()
{
    ContactTreeFixture fixture;
    fixture.load();
    QSignalSpy sorts(fixture.m_pTree.data(), &CommonTreeView::onTreeViewSortCompleted);
    // The rename asks for a sort, merged and run later by the tree.
    KernelDriver::renameTgroup(30001, QStringLiteral("Zeta"));
    // The groups' source also supplies their comparison, so a sort left waiting would call a
    // deleted object. Its destructor has to withdraw the request.
    delete fixture.m_pGroups;
    QVERIFY(!fixture.m_pGroups);
    QCOMPARE(KernelDriver::observerCount("IMessageTgroupListObserver"), 0);

    NoSort other;
    fixture.m_pTree->requestSort(fixture.m_pOfficialHeader, &other, true);
    // One sort completed, the one asked for here; the groups' request from the rename went with
    // its source.
    QCOMPARE(sorts.count(), 1);
    QCOMPARE(sorts.first().first().value<CommonTreeViewItem *>(),
        static_cast<CommonTreeViewItem *>(fixture.m_pOfficialHeader));
    // The rows stay the tree's.
    QCOMPARE(fixture.groupRows(), QList<uint>({30003, 30001, 30002}));
}

void TestContactSources::treeClearedUnderTheSources()
{
    ContactTreeFixture fixture;
    fixture.load();
    fixture.show();
    // Takes the items away, headers included, while both sources stay alive. They have to notice
    // this themselves.
    fixture.m_pTree->clear();
    QCOMPARE(fixture.m_pGroups->header(), nullptr);
    QCOMPARE(fixture.m_pGroups->rowCount(), 0);
    QCOMPARE(fixture.m_pOfficials->rowCount(), 0);
    // The fixture's header pointers refer to deleted items now, so they are nulled before anything
    // can use them.
    fixture.m_pGroupHeader = nullptr;
    fixture.m_pOfficialHeader = nullptr;
    // Events about rows that went with the tree's items find nothing to do.
    fireGroupEvent("list remove", 30001, 0);
    fireGroupEvent("base info notify", 30002, 0);
    // This event would normally add a row, but without a header there is nowhere to put it. The
    // load further down ends the same way.
    fireGroupEvent("list response", 30009, 0);
    KernelDriver::fire<IMessageOARecentObserver>(
        [](IMessageOARecentObserver *p) { p->OnOARecentAdd(40005, 0); });
    fixture.m_pGroups->load();
    QCOMPARE(fixture.m_pTree->getItemCount(), 0);
}

// The conversation list's strip, under the contact page's name.
void TestContactSources::listShadow()
{
    QWidget list;
    auto *pShadow = new ContactListShadow(&list);
    // The contact page's class adds no drawing rules that the test expects; it must remain usable
    // wherever the conversation list's shadow is.
    QVERIFY(qobject_cast<ConversationListShadow *>(pShadow));
    QCOMPARE(pShadow->objectName(), QStringLiteral("ContactListShadow"));
    QCOMPARE(pShadow->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(pShadow->size(), QSize(14, 300));
    QCOMPARE(pShadow->minimumWidth(), 14);
    QCOMPARE(pShadow->maximumWidth(), 16);
    // The shadow overlaps the list, so the mouse has to pass through it; otherwise clicks near the
    // edge would not reach the rows.
    QVERIFY(pShadow->testAttribute(Qt::WA_TransparentForMouseEvents));
    auto *pStrip = pShadow->findChild<QWidget *>(QStringLiteral("shadow"));
    QVERIFY(pStrip && pStrip->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestContactSources::sampleUserTree()
{
    QVERIFY(KernelDriver::loadJsonFile(KernelDriver::samplePath()));
    ContactTreeFixture fixture;
    fixture.m_pTree->setStyleSheet(QStringLiteral("background-color: #F2F6FC;"));
    fixture.m_pTree->resize(270, 1100);
    fixture.load();
    fixture.show();
    // Visibility and the grabbed picture depend on a window that is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(fixture.m_pTree));

    // Every group but the visited one; the two the user owns come first.
    const QList<uint> groups = fixture.groupRows();
    QCOMPARE(groups.size(), 11);
    QVERIFY(!groups.contains(30012));
    // The order of the two own groups depends on their names in the sample, so the ids are sorted
    // and compared as a set.
    QList<uint> owned = groups.mid(0, 2);
    std::sort(owned.begin(), owned.end());
    QCOMPARE(owned, QList<uint>({30001, 30006}));
    QCOMPARE(fixture.officialRows().size(), 5);
    auto *pGroups
        = qobject_cast<ContactTopTreeItemWidget *>(fixture.m_pGroupHeader->getItemWidget());
    auto *pOfficials
        = qobject_cast<ContactTopTreeItemWidget *>(fixture.m_pOfficialHeader->getItemWidget());
    QVERIFY(pGroups && pOfficials);
    // The header's caption carries the number of rows, so it has to match the 11 counted above.
    QCOMPARE(pGroups->nameLabel()->text(), QStringLiteral("Group (11)"));
    QCOMPARE(pOfficials->nameLabel()->text(), QStringLiteral("Official Account (5)"));
    // 30002 charges: its row shows the money mark.
    auto *pPaid
        = qobject_cast<GroupTreeItemWidget *>(fixture.m_pGroups->findItem(30002)->getItemWidget());
    QVERIFY(pPaid && pPaid->iconWrapper()->isVisible());

    const QImage grab = fixture.m_pTree->grab().toImage();
    QVERIFY(!grab.isNull());
    // The variable lets a run collect the picture elsewhere. The directory must exist already:
    // saving does not create it, and a failed save fails the test.
    const QString strDir = qEnvironmentVariable("ZEMBRA_GRAB_DIR", QDir::tempPath());
    QVERIFY(grab.save(QDir(strDir).filePath(QStringLiteral("contact-tree-sample.png"))));
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(TestContactSources)
#include "tst_contactsources.moc"
