/*
 * Drives the contact context menu end to end against a fake kernel loaded with a small set of
 * groups, official accounts, friends and friend groups. A test shows the menu for a kind and id,
 * finds the live menu or message box widgets, triggers an entry, and then compares what came out:
 * kernel requests, custom events, feature calls or a box. The menu object, kernel driver and
 * settings are shared by all tests, so setup reloads the data and opens a fresh active window,
 * while cleanup closes what a test left open. The request log is cleared after the menu is shown,
 * so that it holds just what the choice caused.
 */
#include "contact/contactmenu.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "support/contactfixture.h"
#include "support/customeventcatcher.h"
#include "toolkit/arrowmenu.h"
#include "toolkit/arrowmenuitemwiget.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/platformcheckbox.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

using kz::KernelDriver;

namespace {

// Typed uint because the value is also streamed into a uint test column, and QtTest insists on the
// exact column type; the ids in the tables carry a u suffix for the same reason.
constexpr uint kFixedGroup = ContactMenu::kFixedFriendGroupId;

// Groups, by what the user may do there:
//   30001 own (authorities 1, 95)        30002 joined, may dismiss and quit
//   30003 joined, no rights               30004 visited only, muted, may quit
//   30005 joined, muted                   30006 joined, charging, may quit
// Official accounts 40001 notifying, 40002 muted. Friend 20001 in friend
// group 7; 20005 is not a friend; 5000 is one of the platform's own users.
bool loadKernel()
{
    // Expected rows all over the tests depend on these values. The friend groups' last number is
    // their order: 8 and 9 share order 1 and 7 has order 2, so a full move list reads 8, 9, 7. The
    // fixed group has order 0 and would come first if it were not left out. Group 30006 differs
    // from the other groups by its charge, which is what makes quitting ask first.
    return ContactKernel()
        .group(30001, "Own", 2, {{"authorities", QJsonArray {1, 95}}})
        .group(30002, "Joined", 0, {{"authorities", QJsonArray {1, 95}}})
        .group(30003, "Plain", 0)
        .group(30004, "Visited", 0,
            {{"authorities", QJsonArray {95}}, {"available", false}, {"noDisturb", true}})
        .group(30005, "Quiet", 0, {{"noDisturb", true}})
        .group(30006, "Paid", 0, {{"authorities", QJsonArray {95}}, {"charge", 1}})
        .account(40001, "News")
        .account(40002, "Muted", false)
        .buddy(20001, "Ann", 7)
        .buddy(20002, "Bob", 8)
        .buddy(5000, "Service")
        .friendGroup(7, "Classmates", 2)
        .friendGroup(8, "Family", 1)
        .friendGroup(9, "Work", 1)
        .friendGroup(kFixedGroup, "Blacklist", 0)
        .load();
}

ArrowMenu *shownMenu()
{
    // Looked up by the current menu id on every call, so the result changes after another
    // showMenu(). Tests that outlive a show keep the result in a QPointer, which turns null once
    // the menu is destroyed.
    return ArrowMenu::findMenu(ContactMenu::getInstance()->menuId());
}

ArrowMenu *subMenuOf(ArrowMenu *pRoot)
{
    // Searches every widget of the application and matches on the parent, so a sub menu of an
    // earlier root that is still on its way out is not taken for this one. Check the root for null
    // before calling: a null root would match a menu that has no parent menu.
    for (QWidget *pWidget : QApplication::allWidgets()) {
        auto *pMenu = qobject_cast<ArrowMenu *>(pWidget);
        if (pMenu && pMenu->parentMenu() == pRoot)
            return pMenu;
    }
    return nullptr;
}

// "id text", with " (checked)" for a check icon and " (disabled)".
QStringList entriesOf(ArrowMenu *pMenu, const QList<int> &ids)
{
    QStringList entries;
    // A missing menu gives an empty list rather than a crash, so the comparison in the test
    // reports it.
    if (!pMenu)
        return entries;
    for (int id : ids) {
        // An id without an item is skipped. Passing more ids than expected therefore also proves
        // that the others are absent: asking for 0 to 5 on group 30003 must give just entries 0
        // and 3. The result follows the order of the ids passed in, not the order on screen.
        ArrowMenuItemWiget *pItem = pMenu->itemWidget(id);
        if (!pItem)
            continue;
        QString strEntry = QStringLiteral("%1 %2").arg(id).arg(pItem->textLabel()->text());
        // State is read from what the user would see, the icon's style sheet here and the text
        // colour below. Renaming the icon or changing the grey in the menu code needs the same
        // change here, or the marks vanish from the results.
        if (pItem->iconWidget()->styleSheet().contains(QLatin1String("check_blue.png")))
            strEntry += QStringLiteral(" (checked)");
        if (pItem->textLabel()->palette().color(QPalette::WindowText) == QColor(187, 187, 187))
            strEntry += QStringLiteral(" (disabled)");
        entries.append(strEntry);
    }
    return entries;
}

QList<CommonMessageBox *> liveBoxes()
{
    // Includes hidden boxes and those waiting for deferred deletion, so right after an answer the
    // box may still be listed. That is why tests poll for its end instead of checking once.
    QList<CommonMessageBox *> boxes;
    for (QWidget *pWidget : QApplication::allWidgets()) {
        if (auto *pBox = qobject_cast<CommonMessageBox *>(pWidget))
            boxes.append(pBox);
    }
    return boxes;
}

QString textOf(CommonMessageBox *pBox, const char *lpName)
{
    // The same lookup serves buttons, labels and the title, each tried by its widget type. The
    // marker at the end keeps a missing widget apart from an empty text, which matters for the
    // dismiss box, whose title must exist and be empty.
    if (auto *pButton = pBox->findChild<PlatformPushButtonBig *>(QLatin1String(lpName)))
        return pButton->text();
    if (auto *pLabel = pBox->findChild<PlatformLabelBig *>(QLatin1String(lpName)))
        return pLabel->text();
    if (auto *pTitle = pBox->findChild<PlatformCheckBoxCustom *>(QLatin1String(lpName)))
        return pTitle->text();
    return QStringLiteral("<none>");
}

} // namespace

// QtTest calls init() and cleanup() around every data row, not just around every function, so each
// row starts with newly loaded data and its own window.
class TestContactMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void entries_data();
    void entries();
    void choices_data();
    void choices();
    void freeGroupQuitsAtOnce();
    void chargingGroupQuitsOnlyAfterYes_data();
    void chargingGroupQuitsOnlyAfterYes();
    void dismissNeedsConfirm_data();
    void dismissNeedsConfirm();
    void newMenuForEveryShow();
    void worksWithoutAnActiveWindow();
    void clicksOfOtherMenusAreIgnored();

private:
    // Created in init() and deleted in cleanup(). A test that deletes it earlier must set it to
    // null, or cleanup() would delete it twice.
    QWidget *m_pWindow = nullptr;
};

void TestContactMenu::initTestCase()
{
    // Set once, before any test shows a menu. freeGroupQuitsAtOnce() reads the log back from this
    // same path, so the two must stay equal.
    qputenv("KZLOG_FILE", QFile::encodeName(QDir::temp().filePath("tst_contactmenu.log")));
}

void TestContactMenu::init()
{
    // Reset comes before the load, as the driver outlives the tests and would otherwise carry
    // contacts and requests from one row into the next.
    KernelDriver::reset();
    Settings::instance()->resetToDefaults();
    QVERIFY(loadKernel());
    KernelDriver::setAutoRespond(false);
    m_pWindow = new QWidget;
    m_pWindow->setGeometry(100, 100, 600, 500);
    m_pWindow->show();
    // The menu and its boxes attach themselves to the active window, and tests compare their
    // parent with this one. Without the wait below, a test could show its menu before the window
    // is active.
    QApplication::setActiveWindow(m_pWindow);
    QVERIFY(QTest::qWaitForWindowActive(m_pWindow));
    // The menu opens at the cursor, so the cursor is put at a known point well inside the 600 by
    // 500 window.
    QCursor::setPos(m_pWindow->mapToGlobal(QPoint(200, 200)));
}

void TestContactMenu::cleanup()
{
    if (ArrowMenu *pMenu = shownMenu())
        ArrowMenu::destroyMenu(pMenu->menuId());
    // Boxes get the answer No, so tidying up does not send the request a box is asking about. This
    // happens before the window is deleted because boxes may be parented to it.
    for (CommonMessageBox *pBox : liveBoxes())
        pBox->onClickedNo();
    delete m_pWindow;
    m_pWindow = nullptr;
    // Polling runs the event loop, which lets deferred deletions happen. A box left over here
    // would be counted by the next test, which expects exactly one or none.
    QTRY_VERIFY(liveBoxes().isEmpty());
}

void TestContactMenu::entries_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("id");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("subEntries");

    const QStringList none;
    // The ids in front of the texts are the menu's item ids, and gaps are part of the expectation:
    // here 2 is missing because an own group can be dismissed but not quit, even though it has the
    // same authorities as 30002.
    QTest::addRow("own group") << 1 << 30001u
                               << QStringList {"0 Open", "1 Dismiss group", "3 Mute Notifications"}
                               << none;
    QTest::addRow("joined group with rights")
        << 1 << 30002u
        << QStringList {"0 Open", "1 Dismiss group", "2 Quit group", "3 Mute Notifications"}
        << none;
    QTest::addRow("joined group without rights")
        << 1 << 30003u << QStringList {"0 Open", "3 Mute Notifications"} << none;
    // A visitor cannot quit, and its mute mark is not shown.
    QTest::addRow("visited group")
        << 1 << 30004u << QStringList {"0 Open", "3 Mute Notifications"} << none;
    QTest::addRow("muted group") << 1 << 30005u
                                 << QStringList {"0 Open", "3 Mute Notifications (checked)"}
                                 << none;
    QTest::addRow("unknown group") << 1 << 39999u << none << none;
    QTest::addRow("official account")
        << 2 << 40001u << QStringList {"0 Mute Notifications"} << none;
    QTest::addRow("muted official account")
        << 2 << 40002u << QStringList {"0 Mute Notifications (checked)"} << none;
    QTest::addRow("unknown official account") << 2 << 49999u << none << none;
    // Friend groups by order, then id; neither the fixed one nor the
    // friend's own.
    QTest::addRow("friend") << 0 << 20001u
                            << QStringList {"0 Send msg", "2 Edit nickname", "3 Move to group",
                                   "4 Report him", "5 Unfollow"}
                            << QStringList {"1032 Family", "1033 Work"};
    // Without a group of their own nothing is left out of the move list, so Classmates appears
    // too, last because of its order. Sub menu ids are 1024 plus the group id: group 8 gives 1032,
    // 9 gives 1033 and 7 gives 1031.
    QTest::addRow("not a friend") << 0 << 20005u
                                  << QStringList {"0 Send msg", "1 Follow", "3 Move to group",
                                         "4 Report him", "5 Unfollow"}
                                  << QStringList {"1032 Family", "1033 Work", "1031 Classmates"};
    QTest::addRow("platform user")
        << 0 << 5000u << QStringList {"0 Send msg", "2 Edit nickname", "4 Report him", "5 Unfollow"}
        << none;
    QTest::addRow("friend group") << 3 << 7u
                                  << QStringList {"0 Add group", "1 Edit group name",
                                         "2 Delete group"}
                                  << none;
    // The entries stay in the menu but greyed, unlike rights missing on a group, where the entry
    // is left out altogether.
    QTest::addRow("fixed friend group")
        << 3 << kFixedGroup
        << QStringList {"0 Add group", "1 Edit group name (disabled)", "2 Delete group (disabled)"}
        << none;
    QTest::addRow("unknown friend group") << 3 << 99u << none << none;
}

void TestContactMenu::entries()
{
    QFETCH(int, kind);
    QFETCH(uint, id);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, subEntries);

    ContactMenu *pContactMenu = ContactMenu::getInstance();
    QCOMPARE(ContactMenu::getInstance(), pContactMenu);
    pContactMenu->showMenu(kind, id);
    // Kind and id are taken over even when the contact is unknown and no menu results, so these
    // two checks come before the early return for empty rows.
    QCOMPARE(pContactMenu->kind(), kind);
    QCOMPARE(pContactMenu->id(), id);
    QPointer<ArrowMenu> pMenu = shownMenu();
    if (entries.isEmpty()) {
        // Nothing to offer: no menu, and none left behind.
        QVERIFY(!pMenu || !pMenu->isVisible());
        QTRY_VERIFY(!pMenu);
        return;
    }
    QVERIFY(pMenu);
    QCOMPARE(entriesOf(pMenu, {0, 1, 2, 3, 4, 5}), entries);
    ArrowMenu *pSubMenu = subMenuOf(pMenu);
    // A sub menu must exist exactly when the move entry does. The platform user has neither, so a
    // stray sub menu fails that row as well.
    QCOMPARE(pSubMenu != nullptr, entries.contains(QStringLiteral("3 Move to group")));
    if (pSubMenu) {
        // In the order they were added: the friend groups' order, then id.
        QStringList shown;
        // Labels are collected from the widget tree because entriesOf() follows the ids it is
        // given and so cannot reveal a wrong order.
        for (PlatformLabelNormal *pLabel : pSubMenu->findChildren<PlatformLabelNormal *>())
            shown.append(QStringLiteral("%1").arg(pLabel->text()));
        QList<int> ids;
        QStringList names;
        // Splits at the first space: "1032 Family" becomes id 1032 and name "Family". The second
        // part runs to the end, so a name with spaces stays whole.
        for (const QString &strEntry : subEntries) {
            ids.append(strEntry.section(QLatin1Char(' '), 0, 0).toInt());
            names.append(strEntry.section(QLatin1Char(' '), 1));
        }
        QCOMPARE(shown, names);
        QCOMPARE(entriesOf(pSubMenu, ids), subEntries);
    }
    QTRY_VERIFY(pMenu->isVisible());
    // Inside the active window, at the cursor.
    QCOMPARE(pMenu->window(), m_pWindow);
}

void TestContactMenu::choices_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("features");

    const QStringList none;
    QTest::addRow("open group") << 1 << 30002u << 0 << none
                                << QStringList {"CustomEvent(5, 4, 30002, false, \"\")"} << "";
    QTest::addRow("mute group") << 1 << 30002u << 3
                                << QStringList {"RequestSetTgroupMute(30002, true)"} << none << "";
    QTest::addRow("unmute group") << 1 << 30005u << 3
                                  << QStringList {"RequestSetTgroupMute(30005, false)"} << none
                                  << "";
    // The flag has the opposite sense to the group request: here it says whether the account
    // notifies. Muting 40001 sends false, while muting group 30002 sends true. Two requests are
    // expected per choice, in this order.
    QTest::addRow("mute official account") << 2 << 40001u << 0
                                           << QStringList {"RequestSetOAMute(40001, false)",
                                                  "ReportOAMuteChange(40001, \"News\", false)"}
                                           << none << "";
    QTest::addRow("unmute official account") << 2 << 40002u << 0
                                             << QStringList {"RequestSetOAMute(40002, true)",
                                                    "ReportOAMuteChange(40002, \"Muted\", true)"}
                                             << none << "";
    QTest::addRow("send a message")
        << 0 << 20001u << 0 << none << QStringList {"CustomEvent(5, 2, 20001, false, \"\")"} << "";
    QTest::addRow("follow") << 0 << 20005u << 1
                            << QStringList {QStringLiteral("RequestStartWatching(20005, \"%1\")")
                                                .arg(UrlEntries::newStartWatchingUrl())}
                            << none << "";
    QTest::addRow("edit nickname")
        << 0 << 20001u << 2 << none << none << "showModifyFriendAlias(20001)";
    QTest::addRow("move-to entry itself") << 0 << 20001u << 3 << none << none << "";
    QTest::addRow("report") << 0 << 20001u << 4 << none << none << "showReportUserWnd(20001, 0, 0)";
    QTest::addRow("unfollow") << 0 << 20001u << 5
                              << QStringList {QStringLiteral("RequestStopWatching(20001, \"%1\")")
                                                  .arg(UrlEntries::newStopWatchingUrl())}
                              << none << "";
    QTest::addRow("move to a group")
        << 0 << 20001u << 1024 + 8 << QStringList {"RequestMoveBuddiesToGroup(8, [20001])"} << none
        << "";
    // The menu does not offer this group or the unknown one below, yet their ids are sent anyway:
    // the handler must ignore such a target by itself and send nothing.
    QTest::addRow("move to the friend's own group")
        << 0 << 20001u << 1024 + 7 << none << none << "";
    QTest::addRow("move to an unknown group") << 0 << 20001u << 1024 + 77 << none << none << "";
    QTest::addRow("add friend group")
        << 3 << 7u << 0 << none << none << "showCreateFriendGroupWnd()";
    QTest::addRow("rename friend group")
        << 3 << 7u << 1 << none << none << "showRenameFriendGroupWnd(7)";
    // Its friend goes back to the default group first; nothing is asked.
    QTest::addRow("delete friend group")
        << 3 << 7u << 2
        << QStringList {"RequestMoveBuddiesToGroup(0, [20001])", "RequestDeleteFriendGroup(7)"}
        << none << "";
    QTest::addRow("delete empty friend group")
        << 3 << 9u << 2 << QStringList {"RequestDeleteFriendGroup(9)"} << none << "";
}

void TestContactMenu::choices()
{
    QFETCH(int, kind);
    QFETCH(uint, id);
    QFETCH(int, item);
    QFETCH(QStringList, requests);
    QFETCH(QStringList, events);
    QFETCH(QString, features);

    // Both recorders have to exist before the choice is made, since they collect calls and events
    // while it is being handled.
    Uifeatures uifeatures(nullptr);
    CustomEventCatcher catcher;
    ContactMenu *pContactMenu = ContactMenu::getInstance();
    pContactMenu->showMenu(kind, id);
    QPointer<ArrowMenu> pMenu = shownMenu();
    QVERIFY(pMenu);
    KernelDriver::clearRequests();
    // As the menu reports a choice: with the root menu's id.
    emit pMenu->onMenuItemClicked(pMenu->menuId(), item);
    // Checked straight after the signal without running the event loop, so a choice has to act
    // synchronously. Each row compares all three outputs, so a row that expects a request also
    // proves that no event or feature call came along.
    QCOMPARE(KernelDriver::requestLog(), requests);
    QCOMPARE(catcher.delivered(), events);
    QStringList calls;
    // Flattens the recorded calls into one string, for example "showReportUserWnd(20001, 0, 0)".
    // Several calls would be joined by a semicolon, and no call gives the empty string used in
    // most rows.
    for (const FeaturesCall &call : uifeatures.calls()) {
        QStringList args;
        for (const QVariant &arg : call.args)
            args.append(arg.toString());
        calls.append(QStringLiteral("%1(%2)").arg(call.name, args.join(QStringLiteral(", "))));
    }
    QCOMPARE(calls.join(QStringLiteral("; ")), features);
    QVERIFY(liveBoxes().isEmpty());
}

void TestContactMenu::freeGroupQuitsAtOnce()
{
    // Removed first so that a line from an earlier run cannot satisfy the search below.
    QFile::remove(QDir::temp().filePath("tst_contactmenu.log"));
    ContactMenu *pContactMenu = ContactMenu::getInstance();
    pContactMenu->showMenu(ContactMenu::KindGroup, 30002);
    KernelDriver::clearRequests();
    pContactMenu->onClickContactMenuItem(pContactMenu->menuId(), ContactMenu::GroupQuit);
    QCOMPARE(KernelDriver::requestLog(), QStringList {"RequestQuitTgroup(30002)"});
    QVERIFY(liveBoxes().isEmpty());
    QFile log(QDir::temp().filePath("tst_contactmenu.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString strLog = QString::fromUtf8(log.readAll());
    QVERIFY2(
        strLog.contains(QLatin1String("[2048/7] ContactMenu::quitTgroup. Quit group by self.")),
        qPrintable(strLog));
}

void TestContactMenu::chargingGroupQuitsOnlyAfterYes_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addRow("yes") << true;
    QTest::addRow("no") << false;
}

void TestContactMenu::chargingGroupQuitsOnlyAfterYes()
{
    QFETCH(bool, yes);
    ContactMenu *pContactMenu = ContactMenu::getInstance();
    pContactMenu->showMenu(ContactMenu::KindGroup, 30006);
    KernelDriver::clearRequests();
    pContactMenu->onClickContactMenuItem(pContactMenu->menuId(), ContactMenu::GroupQuit);
    // Nothing may be sent while the question is still open; the request belongs to the Yes click
    // alone.
    QVERIFY(KernelDriver::requestLog().isEmpty());
    const QList<CommonMessageBox *> boxes = liveBoxes();
    QCOMPARE(boxes.size(), 1);
    QPointer<CommonMessageBox> pBox = boxes.first();
    QCOMPARE(pBox->boxWindow()->parentWidget(), m_pWindow);
    QCOMPARE(textOf(pBox, "title"), QStringLiteral("Prompt"));
    QCOMPARE(textOf(pBox, "contentText"),
        QStringLiteral("This group charges fee,you'll have to pay again when you come back."));
    QCOMPARE(textOf(pBox, "btnYes"), QStringLiteral("Ok"));
    QCOMPARE(textOf(pBox, "btnNo"), QStringLiteral("Cancel"));

    // Another right click meanwhile does not change which group is left.
    pContactMenu->showMenu(ContactMenu::KindGroup, 30002);
    // The box must remember group 30006 from when it was opened. If it asked the menu for its
    // current id on the click, 30002 would be quit instead. The click acts at once, so the log is
    // compared directly, while the box itself may go a little later.
    pBox->findChild<PlatformPushButtonBig *>(yes ? "btnYes" : "btnNo")->click();
    QCOMPARE(
        KernelDriver::requestLog(), yes ? QStringList {"RequestQuitTgroup(30006)"} : QStringList());
    QTRY_VERIFY(!pBox);
}

void TestContactMenu::dismissNeedsConfirm_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("requests");
    QTest::addRow("confirm") << "btnYes" << QStringList {"RequestDismissTgroup(30002)"};
    QTest::addRow("cancel") << "btnNo" << QStringList();
    // An empty answer stands for closing the box window without pressing a button, which must
    // count as a refusal.
    QTest::addRow("closed") << "" << QStringList();
}

void TestContactMenu::dismissNeedsConfirm()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, requests);
    ContactMenu *pContactMenu = ContactMenu::getInstance();
    pContactMenu->showMenu(ContactMenu::KindGroup, 30002);
    KernelDriver::clearRequests();
    pContactMenu->onClickContactMenuItem(pContactMenu->menuId(), ContactMenu::GroupDismiss);
    QVERIFY(KernelDriver::requestLog().isEmpty());
    const QList<CommonMessageBox *> boxes = liveBoxes();
    QCOMPARE(boxes.size(), 1);
    QPointer<CommonMessageBox> pBox = boxes.first();
    QCOMPARE(pBox->boxWindow()->parentWidget(), m_pWindow);
    QCOMPARE(textOf(pBox, "title"), QString());
    QCOMPARE(textOf(pBox, "btnYes"), QStringLiteral("Confirm"));
    QCOMPARE(textOf(pBox, "btnNo"), QStringLiteral("Cancel"));
    auto *pContent = pBox->findChild<PlatformLabelBig *>("contentText");
    QCOMPARE(pContent->textFormat(), Qt::RichText);
    QVERIFY(pContent->text().contains(QLatin1String("Are you sure to delete this group?")));
    QVERIFY(pContent->text().contains(QLatin1String("The deleted Zembra group will not recover.")));
    // The No button carries the highlight, and Yes sits on the left.
    auto *pYes = pBox->findChild<PlatformPushButtonBig *>("btnYes");
    auto *pNo = pBox->findChild<PlatformPushButtonBig *>("btnNo");
    QCOMPARE(pNo->styleSheet(), MessageBoxClient::highlightedButtonStyle());
    // Both positions are mapped to the box, as x() alone is relative to each button's own parent
    // and could not be compared if the parents differ.
    QVERIFY(pYes->mapTo(pBox, QPoint()).x() < pNo->mapTo(pBox, QPoint()).x());

    if (answer.isEmpty())
        pBox->boxWindow()->close();
    else
        pBox->findChild<PlatformPushButtonBig *>(answer)->click();
    // Waits for the box to go before reading the log, so a request sent while it closes would be
    // noticed too.
    QTRY_VERIFY(!pBox);
    QCOMPARE(KernelDriver::requestLog(), requests);
}

void TestContactMenu::newMenuForEveryShow()
{
    ContactMenu *pContactMenu = ContactMenu::getInstance();
    pContactMenu->showMenu(ContactMenu::KindGroup, 30002);
    QPointer<ArrowMenu> pFirst = shownMenu();
    QVERIFY(pFirst);
    // Kept as a number because menuId() reports the new menu after the next show.
    const int nFirst = pContactMenu->menuId();

    // The first menu closes; the second is a menu of its own, not the first
    // one filled again while it goes.
    pContactMenu->showMenu(ContactMenu::KindOfficial, 40001);
    QPointer<ArrowMenu> pSecond = shownMenu();
    QVERIFY(pSecond && pSecond != pFirst);
    QVERIFY(pContactMenu->menuId() != nFirst);
    // Ids 1 to 3 belong to the group menu shown before; if its items had been carried over, they
    // would turn up here.
    QCOMPARE(entriesOf(pSecond, {0, 1, 2, 3}), QStringList {"0 Mute Notifications"});
    QTRY_VERIFY(!pFirst);

    // One connection per menu: a choice acts once.
    KernelDriver::clearRequests();
    emit pSecond->onMenuItemClicked(pSecond->menuId(), ContactMenu::OfficialMute);
    // One mute choice on an official account sends two requests, so a doubled connection would
    // show as four.
    QCOMPARE(KernelDriver::requestLog().size(), 2);

    // A menu that would be empty is destroyed; the last one goes with it.
    pContactMenu->showMenu(ContactMenu::KindGroup, 39999);
    QPointer<ArrowMenu> pEmpty = shownMenu();
    QTRY_VERIFY(!pSecond && !pEmpty);
}

void TestContactMenu::worksWithoutAnActiveWindow()
{
    // The application in the background: no window of it is active.
    delete m_pWindow;
    // Null keeps cleanup() from deleting the window a second time.
    m_pWindow = nullptr;
    QApplication::setActiveWindow(nullptr);
    QCOMPARE(QApplication::activeWindow(), nullptr);
    const QPoint cursor(300, 250);
    QCursor::setPos(cursor);
    ContactMenu *pContactMenu = ContactMenu::getInstance();
    pContactMenu->showMenu(ContactMenu::KindGroup, 30002);
    QPointer<ArrowMenu> pMenu = shownMenu();
    QVERIFY(pMenu);
    // A window of its own, on the cursor's screen.
    QVERIFY(pMenu->isWindow());
    QTRY_VERIFY(pMenu->isVisible());
    // The rectangle is widened by 40 pixels on every side, so the menu may sit slightly off the
    // cursor but not somewhere else on the screen.
    QVERIFY(pMenu->geometry().adjusted(-40, -40, 40, 40).contains(cursor));

    // And so do its boxes: shown without an owner.
    KernelDriver::clearRequests();
    pContactMenu->onClickContactMenuItem(pContactMenu->menuId(), ContactMenu::GroupDismiss);
    const QList<CommonMessageBox *> boxes = liveBoxes();
    QCOMPARE(boxes.size(), 1);
    // Polls for the box window to exist as well as to be visible, so the test does not rely on it
    // being there right after the choice.
    QTRY_VERIFY(boxes.first()->boxWindow() && boxes.first()->boxWindow()->isVisible());
    boxes.first()->findChild<PlatformPushButtonBig *>("btnYes")->click();
    QCOMPARE(KernelDriver::requestLog(), QStringList {"RequestDismissTgroup(30002)"});
}

void TestContactMenu::clicksOfOtherMenusAreIgnored()
{
    CustomEventCatcher catcher;
    ContactMenu *pContactMenu = ContactMenu::getInstance();
    pContactMenu->showMenu(ContactMenu::KindGroup, 30002);
    KernelDriver::clearRequests();
    // One above the current id is certain not to be this menu's. Mute would send a request and
    // open would post an event, so the two choices cover both outputs checked below.
    pContactMenu->onClickContactMenuItem(pContactMenu->menuId() + 1, ContactMenu::GroupMute);
    pContactMenu->onClickContactMenuItem(pContactMenu->menuId() + 1, ContactMenu::GroupOpen);
    QVERIFY(KernelDriver::requestLog().isEmpty());
    QVERIFY(catcher.delivered().isEmpty());
    QVERIFY(liveBoxes().isEmpty());
}

// Widgets need a QApplication, which this main creates. The moc output is included after it
// because the Q_OBJECT class is declared in this source file rather than in a header.
QTEST_MAIN(TestContactMenu)
#include "tst_contactmenu.moc"
