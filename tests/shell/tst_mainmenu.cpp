#include "shell/mainmenu.h"

#include <QtTest>

#include <QApplication>
#include <QCursor>

#include "common/commonnotify.h"
#include "features/uifeatures.h"
#include "features/ztupdatemgr.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "shell/im.h"
#include "support/customeventcatcher.h"
#include "support/shellfixture.h"
#include "toolkit/arrowmenu.h"
#include "toolkit/arrowmenuitemwiget.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/platformlabel.h"

using kz::KernelDriver;
using kz::KernelService;

namespace {

// The signed-in user of the loaded sample. The same number is written out as 10001 in some
// expected report lines.
constexpr unsigned kMe = 10001;

// Keeps the order of the items, so a comparison also checks their sequence. Parent 0 selects the
// top level, EntryHelp the help sub-menu.
QVector<int> idsOf(const QVector<MainMenu::Item> &items, int parent)
{
    QVector<int> ids;
    for (const MainMenu::Item &item : items) {
        if (item.nParent == parent)
            ids.append(item.nId);
    }
    return ids;
}

QVector<int> pushedTypes()
{
    QVector<int> types;
    for (const NotifyParam &param : CommonNotify::getInstance()->pushedNotifies())
        types.append(param.type);
    return types;
}

// Filters the request log by prefix, so that other kernel requests do not disturb the comparison.
QStringList reports()
{
    QStringList lines;
    for (const QString &line : KernelDriver::requestLog()) {
        if (line.startsWith(QLatin1String("Report")))
            lines.append(line);
    }
    return lines;
}

// Gives an empty list when there is no features object, the same as when nothing was called.
QStringList featureCalls()
{
    QStringList names;
    if (Uifeatures *pFeatures = Uifeatures::getInstance()) {
        for (const FeaturesCall &call : pFeatures->calls())
            names.append(call.name);
    }
    return names;
}

// Finds the sub-menu through its link to the parent, searching all widgets of the application. It
// returns the first match, which is enough while a root has one sub-menu, and null when it has
// none.
ArrowMenu *subMenuOf(ArrowMenu *pRoot)
{
    for (QWidget *pWidget : QApplication::allWidgets()) {
        auto *pMenu = qobject_cast<ArrowMenu *>(pWidget);
        if (pMenu && pMenu->parentMenu() == pRoot)
            return pMenu;
    }
    return nullptr;
}

} // namespace

// The objects below are built anew for each test and each data row, so a test may destroy the main
// form or the facade without affecting the next.
class tst_MainMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entries_data();
    void entries();
    void signedOutEntries();
    void checkAssistFollowsTheCaller();
    void actions_data();
    void actions();
    void questionsComeAfterTheirReport();
    void quitWhileHosting();
    void missingReportServiceSkipsOnlyTheReport();
    void subMenuClickReachesTheRootHandler();
    void eachPopupReplacesItsKind();
    void nothingWithoutAFacade();

private:
    void popupSignedIn(bool hideOpenMainPanel = false, bool checkAssist = true);
    void click(int itemId);
    // Null means no box or more than one, so a non-null result also proves that no second question
    // is open.
    CommonMessageBox *onlyBox() const;

    // Owned by the test. A test that deletes it early must also set it to null, because cleanup()
    // deletes it again.
    IM *m_pIM = nullptr;
    Uifeatures *m_pFeatures = nullptr;
    // Not deleted here; cleanup() only drops the pointer, after m_pIM is gone.
    CommonWnd<TestMainForm> *m_pWnd = nullptr;
};

void tst_MainMenu::init()
{
    KernelDriver::reset();
    QString error;
    QVERIFY2(KernelDriver::loadJsonFile(KernelDriver::samplePath(), &error), qPrintable(error));
    Settings::instance()->resetToDefaults();
    CommonNotify::getInstance()->clearPushed();
    m_pIM = new IM;
    m_pFeatures = new Uifeatures(nullptr);
    m_pWnd = adoptTestMainWindow(*m_pIM);
    // Must come after the objects are built, so that requests made during set-up do not show up in
    // the log a test reads.
    KernelDriver::clearRequests();
    // Popups open at the cursor, so a fixed position keeps them independent of where the pointer
    // happens to be.
    QCursor::setPos(400, 300);
}

void tst_MainMenu::cleanup()
{
    // MainMenu keeps the ids of its latest menus between tests, so an open menu can still be
    // reached and removed here.
    ArrowMenu::destroyMenu(MainMenu::getInstance()->signedInMenuId());
    ArrowMenu::destroyMenu(MainMenu::getInstance()->signedOutMenuId());
    delete m_pFeatures;
    delete m_pIM;
    m_pIM = nullptr;
    m_pWnd = nullptr;
    Settings::instance()->resetToDefaults();
    // No event loop runs between tests, so objects waiting for deferred deletion are deleted here.
    // Otherwise the search through all widgets in a later test could still meet them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_MainMenu::popupSignedIn(bool hideOpenMainPanel, bool checkAssist)
{
    MainMenu::getInstance()->popupMenu(
        nullptr, false, QCursor::pos(), hideOpenMainPanel, checkAssist);
}

// Opens a new menu first, so the id passed on is the current one, then calls the handler directly
// without any mouse event.
void tst_MainMenu::click(int itemId)
{
    popupSignedIn();
    MainMenu::getInstance()->onMenuItemClicked(MainMenu::getInstance()->signedInMenuId(), itemId);
}

CommonMessageBox *tst_MainMenu::onlyBox() const
{
    const auto boxes = m_pWnd->window()->findChildren<CommonMessageBox *>();
    return boxes.size() == 1 ? boxes.first() : nullptr;
}

// Entry 9 depends on the caller: it is missing when the menu comes from the left bar. Entry 4
// follows appStoreStatic alone. Entries 3 and 5 follow appStore, and so does the place of 8: under
// help in the full edition, at the top level in the app store, where there is no help sub-menu.
void tst_MainMenu::entries_data()
{
    QTest::addColumn<bool>("appStore");
    QTest::addColumn<bool>("appStoreStatic");
    QTest::addColumn<bool>("fromLeftBar");
    QTest::addColumn<QVector<int>>("top");
    QTest::addColumn<QVector<int>>("help");

    QTest::addRow("full edition from the tray")
        << false << false << false << QVector<int> {1, 2, 3, 4, 5, 9, 10, 11, 12}
        << QVector<int> {6, 8};
    QTest::addRow("full edition from the left bar")
        << false << false << true << QVector<int> {1, 2, 3, 4, 5, 10, 11, 12}
        << QVector<int> {6, 8};
    QTest::addRow("app store, built for the full edition")
        << true << false << false << QVector<int> {1, 2, 4, 8, 9, 10, 11, 12} << QVector<int> {};
    QTest::addRow("app store as built")
        << true << true << false << QVector<int> {1, 2, 8, 9, 10, 11, 12} << QVector<int> {};
    QTest::addRow("built for the app store, run as full")
        << false << true << false << QVector<int> {1, 2, 3, 5, 9, 10, 11, 12}
        << QVector<int> {6, 8};
}

void tst_MainMenu::entries()
{
    QFETCH(bool, appStore);
    QFETCH(bool, appStoreStatic);
    QFETCH(bool, fromLeftBar);
    QFETCH(QVector<int>, top);
    QFETCH(QVector<int>, help);

    // The item list is checked first with the flags passed in, then the real menu is built from
    // the same flags read through the settings.
    const QVector<MainMenu::Item> items
        = MainMenu::signedInItems(appStore, appStoreStatic, fromLeftBar);
    QCOMPARE(idsOf(items, 0), top);
    QCOMPARE(idsOf(items, MainMenu::EntryHelp), help);

    // The menu the edition's settings build.
    QVERIFY(Settings::instance()->loadJson(
        QStringLiteral("{\"appStore\": %1, \"appStoreStatic\": %2}")
            .arg(appStore ? "true" : "false", appStoreStatic ? "true" : "false")
            .toUtf8()));
    popupSignedIn(fromLeftBar);
    ArrowMenu *pMenu = ArrowMenu::findMenu(MainMenu::getInstance()->signedInMenuId());
    QVERIFY(pMenu);
    // Walks all ids from 1 to 12, so an entry too many fails as well as a missing one. In the full
    // edition 6 and 8 must be absent here, as they sit in the sub-menu.
    for (int id = 1; id <= 12; ++id) {
        ArrowMenuItemWiget *pItem = pMenu->itemWidget(id);
        QCOMPARE(pItem != nullptr, top.contains(id));
        if (pItem)
            QVERIFY(!pItem->textLabel()->text().isEmpty());
    }
    QCOMPARE(pMenu->itemWidget(MainMenu::EntryQuit)->textLabel()->text(), QStringLiteral("quit"));
    ArrowMenu *pHelp = subMenuOf(pMenu);
    QCOMPARE(pHelp != nullptr, !help.isEmpty());
    if (pHelp) {
        for (int id : help)
            QVERIFY(pHelp->itemWidget(id));
        QCOMPARE(pHelp->itemWidget(MainMenu::EntryHelpAbout)->textLabel()->text(),
            QStringLiteral("help_about"));
    }
    // Waits with the event loop running, since the menu need not be visible as soon as popupMenu()
    // returns.
    QTRY_VERIFY(pMenu->isVisible());
}

void tst_MainMenu::signedOutEntries()
{
    // Without a main form popupMenu() builds the signed-out menu, which is stored under its own
    // id.
    m_pIM->destroyMainForm();
    MainMenu::getInstance()->popupMenu(nullptr, false, QCursor::pos(), false, true);
    ArrowMenu *pMenu = ArrowMenu::findMenu(MainMenu::getInstance()->signedOutMenuId());
    QVERIFY(pMenu);
    // Numbers 1 and 2 are also used in the signed-in menu, for check assist and settings. Only the
    // menu id tells them apart.
    QCOMPARE(pMenu->itemWidget(1)->textLabel()->text(), QStringLiteral("Show Login panel"));
    QCOMPARE(pMenu->itemWidget(2)->textLabel()->text(), QStringLiteral("quit"));
    QVERIFY(!pMenu->itemWidget(3));
    QTRY_VERIFY(pMenu->isVisible());

    // Quit without a question; the other asks for the sign-in panel.
    MainMenu::getInstance()->onMenuItemClicked(pMenu->menuId(), MainMenu::EntrySignedOutQuit);
    MainMenu::getInstance()->onMenuItemClicked(pMenu->menuId(), MainMenu::EntryShowLoginPanel);
    QCOMPARE(
        pushedTypes(), (QVector<int> {NotifyParam::NotifyQuit, NotifyParam::NotifyShowLoginPanel}));
    QVERIFY(reports().isEmpty());
    QVERIFY(CommonNotify::getInstance()->pushedNotifies().first().param1.isNull());
}

void tst_MainMenu::checkAssistFollowsTheCaller()
{
    // The disabled state is recognised by the label's text colour, this grey.
    const QColor disabled(187, 187, 187);
    popupSignedIn(true, false);
    ArrowMenu *pMenu = ArrowMenu::findMenu(MainMenu::getInstance()->signedInMenuId());
    QCOMPARE(pMenu->itemWidget(MainMenu::EntryCheckAssist)
                 ->textLabel()
                 ->palette()
                 .color(QPalette::WindowText),
        disabled);
    popupSignedIn(false, true);
    // The second popup replaces the first menu, so the pointer has to be fetched again.
    pMenu = ArrowMenu::findMenu(MainMenu::getInstance()->signedInMenuId());
    QVERIFY(pMenu->itemWidget(MainMenu::EntryCheckAssist)
                ->textLabel()
                ->palette()
                .color(QPalette::WindowText)
        != disabled);
}

// The four list columns stand for the four ways a click can act. An empty list is a check too:
// nothing may have happened there.
void tst_MainMenu::actions_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("features");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QVector<int>>("pushed");
    QTest::addColumn<QStringList>("reported");

    const QString me = QString::number(kMe);
    QTest::addRow("check assist") << 1 << QStringList {"showCheckAssistant"} << QStringList {}
                                  << QVector<int> {} << QStringList {};
    // The last number in a report is its own count, not the item id: item 2 reports 1, item 12
    // reports 6.
    QTest::addRow("setting") << 2 << QStringList {"showSysSetting"} << QStringList {}
                             << QVector<int> {}
                             << QStringList {
                                    QStringLiteral("ReportMainMenuClick(%1, 0, 1)").arg(me)};
    QTest::addRow("account security")
        << 3 << QStringList {}
        << QStringList {QStringLiteral("CustomEvent(7, 1, 0, true, \"%1\")")
                            .arg(UrlEntries::accountSecurity())}
        << QVector<int> {}
        << QStringList {QStringLiteral("ReportAccountSecurityClick(%1, \"Zembra\")").arg(me)};
    QTest::addRow("update") << 4 << QStringList {} << QStringList {} << QVector<int> {}
                            << QStringList {
                                   QStringLiteral("ReportMainMenuClick(%1, 0, 2)").arg(me)};
    QTest::addRow("help itself") << 5 << QStringList {} << QStringList {} << QVector<int> {}
                                 << QStringList {};
    QTest::addRow("help centre")
        << 6 << QStringList {}
        << QStringList {QStringLiteral("CustomEvent(7, 1, 0, true, \"%1\")")
                            .arg(UrlEntries::helpCenter())}
        << QVector<int> {} << QStringList {QStringLiteral("ReportMainMenuClick(%1, 0, 3)").arg(me)};
    QTest::addRow("about") << 8 << QStringList {"showAbout"} << QStringList {} << QVector<int> {}
                           << QStringList {QStringLiteral("ReportMainMenuClick(%1, 0, 4)").arg(me)};
    // All lists are empty because the effect is the main window being shown, which actions()
    // checks for itself.
    QTest::addRow("open main panel")
        << 9 << QStringList {} << QStringList {} << QVector<int> {} << QStringList {};
    QTest::addRow("change company")
        << 10 << QStringList {} << QStringList {} << QVector<int> {NotifyParam::NotifyChangeCompany}
        << QStringList {};
    QTest::addRow("quit, not hosting")
        << 12 << QStringList {} << QStringList {} << QVector<int> {NotifyParam::NotifyQuit}
        << QStringList {QStringLiteral("ReportMainMenuClick(%1, 0, 6)").arg(me)};
    // 7 lies inside the range of ids but belongs to no entry; such a click must be ignored.
    QTest::addRow("no such entry")
        << 7 << QStringList {} << QStringList {} << QVector<int> {} << QStringList {};
}

void tst_MainMenu::actions()
{
    QFETCH(int, item);
    QFETCH(QStringList, features);
    QFETCH(QStringList, events);
    QFETCH(QVector<int>, pushed);
    QFETCH(QStringList, reported);

    CustomEventCatcher catcher;
    // The counter belongs to a singleton and keeps growing from row to row, so only the difference
    // is compared.
    const int nUpdates = ZTUpdateMgr::getInstance().upgradeRequests();
    // Hidden first, so that a visible window afterwards can only come from the click.
    m_pWnd->window()->hide();
    click(item);
    QCOMPARE(featureCalls(), features);
    QCOMPARE(catcher.delivered(), events);
    QCOMPARE(pushedTypes(), pushed);
    QCOMPARE(reports(), reported);
    QCOMPARE(ZTUpdateMgr::getInstance().upgradeRequests() - nUpdates, item == 4 ? 1 : 0);
    // About and the main panel bring the main window forward.
    QCOMPARE(m_pWnd->window()->isVisible(), item == 8 || item == 9);
    // Both calls get the main window as their first argument.
    if (item == 2 || item == 8)
        QCOMPARE(m_pFeatures->calls().first().args.first().value<QObject *>(),
            static_cast<QObject *>(m_pWnd->window()));
    QVERIFY(!onlyBox());
}

// The report is sent on the click, before the answer is known; the notification is pushed only
// after Yes.
void tst_MainMenu::questionsComeAfterTheirReport()
{
    click(MainMenu::EntryChangeAccount);
    QCOMPARE(reports(), QStringList {"ReportMainMenuClick(10001, 0, 5)"});
    QVERIFY(pushedTypes().isEmpty());
    // A QPointer turns null when the box is deleted, which is how the test sees it close.
    QPointer<CommonMessageBox> pBox = onlyBox();
    QVERIFY(pBox);
    QCOMPARE(pBox->findChild<PlatformLabelBig *>("contentText")->text(),
        QStringLiteral("Are you sure to log out and log in with another Dravelo ID?"));
    pBox->onClickedNo();
    QVERIFY(pushedTypes().isEmpty());
    // The old box must be gone before the next click, or onlyBox() would find two and return null.
    QTRY_VERIFY(!pBox);

    click(MainMenu::EntryChangeAccount);
    pBox = onlyBox();
    QVERIFY(pBox);
    pBox->onClickedYes();
    QCOMPARE(pushedTypes(), QVector<int> {NotifyParam::NotifyChangeAccount});
}

// The question appears only if a channel is active and its host is the signed-in user. Each half
// is then broken in turn.
void tst_MainMenu::quitWhileHosting()
{
    kz::KernelChannelState channel;
    channel.bActive = true;
    channel.uHostId = kMe;
    KernelDriver::setTgroupChannel(30003, channel);

    click(MainMenu::EntryQuit);
    QCOMPARE(reports(), QStringList {"ReportMainMenuClick(10001, 0, 6)"});
    QPointer<CommonMessageBox> pBox = onlyBox();
    QVERIFY(pBox);
    QCOMPARE(pBox->findChild<PlatformLabelBig *>("contentText")->text(),
        QStringLiteral("Hint_to_end_live"));
    pBox->onClickedNo();
    QVERIFY(pushedTypes().isEmpty());
    QTRY_VERIFY(!pBox);

    click(MainMenu::EntryQuit);
    pBox = onlyBox();
    QVERIFY(pBox);
    pBox->onClickedYes();
    QCOMPARE(pushedTypes(), QVector<int> {NotifyParam::NotifyQuit});

    // Someone else's broadcast, or none running: no question.
    CommonNotify::getInstance()->clearPushed();
    channel.uHostId = 20001;
    KernelDriver::setTgroupChannel(30003, channel);
    click(MainMenu::EntryQuit);
    QCOMPARE(pushedTypes(), QVector<int> {NotifyParam::NotifyQuit});
    // Now the host matches but the channel is inactive. The list was not cleared after the
    // previous quit, so two quits are expected.
    channel.uHostId = kMe;
    channel.bActive = false;
    KernelDriver::setTgroupChannel(30003, channel);
    click(MainMenu::EntryQuit);
    QCOMPARE(pushedTypes(), (QVector<int> {NotifyParam::NotifyQuit, NotifyParam::NotifyQuit}));
}

// Runs the actions with the report service switched off: each must still take effect, and the log
// must stay without reports to the end.
void tst_MainMenu::missingReportServiceSkipsOnlyTheReport()
{
    KernelDriver::setServiceEnabled(KernelService::DataReportPanel, false);
    click(MainMenu::EntrySetting);
    click(MainMenu::EntryChangeCompany);
    click(MainMenu::EntryQuit);
    QCOMPARE(featureCalls(), QStringList {"showSysSetting"});
    QCOMPARE(
        pushedTypes(), (QVector<int> {NotifyParam::NotifyChangeCompany, NotifyParam::NotifyQuit}));
    click(MainMenu::EntryChangeAccount);
    QPointer<CommonMessageBox> pBox = onlyBox();
    QVERIFY(pBox);
    pBox->onClickedYes();
    QCOMPARE(pushedTypes().last(), int(NotifyParam::NotifyChangeAccount));
    QVERIFY(reports().isEmpty());
}

void tst_MainMenu::subMenuClickReachesTheRootHandler()
{
    CustomEventCatcher catcher;
    popupSignedIn();
    ArrowMenu *pRoot = ArrowMenu::findMenu(MainMenu::getInstance()->signedInMenuId());
    ArrowMenu *pHelp = subMenuOf(pRoot);
    QVERIFY(pHelp);
    // The ids must differ for this test to mean anything: the handler goes by the root's id, so
    // the click has to be passed on under it.
    QVERIFY(pHelp->menuId() != pRoot->menuId());
    // The sub-menu reports its own id; the root passes the click on with its.
    emit pHelp->onMenuItemClicked(pHelp->menuId(), MainMenu::EntryHelpCenter);
    QCOMPARE(catcher.delivered(),
        QStringList {
            QStringLiteral("CustomEvent(7, 1, 0, true, \"%1\")").arg(UrlEntries::helpCenter())});
    QCOMPARE(reports(), QStringList {"ReportMainMenuClick(10001, 0, 3)"});
}

void tst_MainMenu::eachPopupReplacesItsKind()
{
    MainMenu *pMenu = MainMenu::getInstance();
    popupSignedIn();
    const int nFirst = pMenu->signedInMenuId();
    // Watches the first menu, whose deletion may come only after the second popup has returned.
    QPointer<ArrowMenu> pFirst = ArrowMenu::findMenu(nFirst);
    popupSignedIn();
    QVERIFY(pMenu->signedInMenuId() != nFirst);
    QTRY_VERIFY(!pFirst);
    QVERIFY(ArrowMenu::findMenu(pMenu->signedInMenuId()));

    // A click on the replaced menu is not the current one's.
    pMenu->onMenuItemClicked(nFirst, MainMenu::EntryQuit);
    QVERIFY(pushedTypes().isEmpty());

    // The two kinds are kept apart.
    const int nSignedIn = pMenu->signedInMenuId();
    m_pIM->destroyMainForm();
    pMenu->popupMenu(nullptr, false, QCursor::pos(), false, true);
    QVERIFY(ArrowMenu::findMenu(pMenu->signedOutMenuId()));
    // Opening the signed-out menu leaves the signed-in one alive, and clicks on both are still
    // accepted below.
    QVERIFY(ArrowMenu::findMenu(nSignedIn));
    pMenu->onMenuItemClicked(nSignedIn, MainMenu::EntryChangeCompany);
    pMenu->onMenuItemClicked(pMenu->signedOutMenuId(), MainMenu::EntryShowLoginPanel);
    QCOMPARE(pushedTypes(),
        (QVector<int> {NotifyParam::NotifyChangeCompany, NotifyParam::NotifyShowLoginPanel}));
}

// Each popup that builds a menu stores a new id, so unchanged ids show that no menu was made.
void tst_MainMenu::nothingWithoutAFacade()
{
    MainMenu *pMenu = MainMenu::getInstance();
    const int nSignedIn = pMenu->signedInMenuId();
    const int nSignedOut = pMenu->signedOutMenuId();
    delete m_pIM;
    m_pIM = nullptr;
    pMenu->popupMenu(nullptr, false, QCursor::pos(), false, true);
    QCOMPARE(pMenu->signedInMenuId(), nSignedIn);
    QCOMPARE(pMenu->signedOutMenuId(), nSignedOut);
}

// Menus and message boxes are widgets, so this test needs a full QApplication.
QTEST_MAIN(tst_MainMenu)
#include "tst_mainmenu.moc"
