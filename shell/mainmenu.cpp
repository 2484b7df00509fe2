/*
 * Builds the pop-up menu of global commands from plain item lists and runs the command the user
 * picks. popupMenu chooses the signed-in or signed-out list by whether a main window exists, and
 * buildMenu turns that list into an ArrowMenu whose id is kept in a member. A click comes back
 * with the menu's id, which decides whether runSignedIn or runSignedOut reads the item id.
 * Commands then go to the feature libraries, out as custom events, or to the host as
 * notifications, some after a confirmation box.
 */
#include "shell/mainmenu.h"

#include <QHash>
#include <QMargins>
#include <QPoint>
#include <QWidget>

#include <algorithm>

#include "common/commonnotify.h"
#include "features/uifeatures.h"
#include "features/ztupdatemgr.h"
#include "kernel/kernel.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "shell/im.h"
#include "toolkit/arrowmenu.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/customevent.h"

namespace {

// The message box's Yes/No button set.
constexpr int kYesNoButtons = 2;

// Report numbers of the entries ReportMainMenuClick counts.
enum MainMenuReport : int {
    ReportSetting = 1,
    ReportUpdate = 2,
    ReportHelpCenter = 3,
    ReportHelpAbout = 4,
    ReportChangeAccount = 5,
    ReportQuit = 6,
};

// Looked up afresh at each use, because the main window can go while the menu object lives on.
// Null without an IM or without a window, so callers must expect null.
QWidget *mainForm()
{
    IM *pIM = IM::getInstance();
    return pIM ? pIM->getMainForm() : nullptr;
}

void bringMainFormForward()
{
    QWidget *pForm = mainForm();
    if (!pForm)
        return;
    if (!pForm->isVisible())
        pForm->showNormal();
    // Raising and activating act on top-level windows, so the calls go to window(), which may be
    // an ancestor of the form.
    pForm->window()->raise();
    pForm->window()->activateWindow();
}

void pushNotify(int type)
{
    // The notification lives on this stack frame, so the pointer handed over is valid only until
    // this function returns.
    NotifyParam param(type);
    CommonNotify::getInstance()->pushNotify(&param, true);
}

// A missing report service costs the report, never the command.
void reportMainMenuClick(int entry)
{
    if (kz::scoped_refptr<IPanelDataReport> pReport = kz::UtilKzBase::getDataReportPanel())
        pReport->ReportMainMenuClick(Util::Data::getMyselfID(), 0, entry);
}

// Account security has a report call of its own, which takes the platform name, and so has no
// number in MainMenuReport.
void reportAccountSecurityClick()
{
    if (kz::scoped_refptr<IPanelDataReport> pReport = kz::UtilKzBase::getDataReportPanel())
        pReport->ReportAccountSecurityClick(
            Util::Data::getMyselfID(), Util::Data::getPlatformName());
}

} // namespace

MainMenu *MainMenu::getInstance()
{
    static MainMenu menu;
    return &menu;
}

// With all three flags false the list has 11 items, 9 of them at the top level. With all three
// true it has 6: check assist, setting, about, change company, change account and quit. The texts
// are only marked for translation here; buildMenu translates them when the menu is built.
QVector<MainMenu::Item> MainMenu::signedInItems(
    bool forAppStore, bool forAppStoreStatic, bool hideOpenMainPanel)
{
    QVector<Item> items;
    items.append({EntryCheckAssist, QT_TR_NOOP("Check Assist"), 0});
    items.append({EntrySetting, QT_TR_NOOP("setting"), 0});
    if (!forAppStore)
        items.append({EntryAccountSecurity, QT_TR_NOOP("Account Security"), 0});
    if (!forAppStoreStatic)
        items.append({EntryUpdate, QT_TR_NOOP("update"), 0});
    if (!forAppStore) {
        // The parent must come before its children, since buildMenu finds a child's sub-menu among
        // the entries it has already added.
        items.append({EntryHelp, QT_TR_NOOP("help"), 0});
        items.append({EntryHelpCenter, QT_TR_NOOP("help_center"), EntryHelp});
        items.append({EntryHelpAbout, QT_TR_NOOP("help_about"), EntryHelp});
    } else {
        // Without a help centre there is no sub-menu, so the about entry moves to the top level by
        // having parent 0.
        items.append({EntryHelpAbout, QT_TR_NOOP("help_about"), 0});
    }
    if (!hideOpenMainPanel)
        items.append({EntryOpenMainPanel, QT_TR_NOOP("open main panel"), 0});
    items.append({EntryChangeCompany, QT_TR_NOOP("change company"), 0});
    items.append({EntryChangeAccount, QT_TR_NOOP("change account"), 0});
    items.append({EntryQuit, QT_TR_NOOP("quit"), 0});
    return items;
}

QVector<MainMenu::Item> MainMenu::signedOutItems()
{
    return {{EntryShowLoginPanel, QT_TR_NOOP("Show Login panel"), 0},
        {EntrySignedOutQuit, QT_TR_NOOP("quit"), 0}};
}

// nStoredId refers to one of the two id members, so the member already holds the new id when this
// returns. The previous menu of that kind is destroyed first; otherwise its id would be
// overwritten and lost.
int MainMenu::buildMenu(int &nStoredId, QWidget *parent, bool arrowFlag, const QVector<Item> &items)
{
    ArrowMenu::destroyMenu(nStoredId);
    nStoredId = ArrowMenu::createMenu(
        arrowFlag ? ArrowMenu::LeftNoArrow : ArrowMenu::RightNoArrow, parent, true);
    ArrowMenu *pMenu = ArrowMenu::findMenu(nStoredId);
    if (!pMenu)
        return nStoredId;
    QHash<int, ArrowMenu *> subMenus;
    for (const Item &item : items) {
        if (item.nParent != 0) {
            // A child whose parent is not in the map yet is left out of the menu.
            if (ArrowMenu *pSubMenu = subMenus.value(item.nParent))
                pSubMenu->addItem(item.nId, tr(item.lpText));
            continue;
        }
        // An entry becomes a sub-menu when some other item names it as parent. EntryHelp (5) does,
        // because EntryHelpCenter and EntryHelpAbout carry nParent 5.
        const bool bHasChildren = std::any_of(items.begin(), items.end(),
            [&](const Item &other) { return other.nParent == item.nId; });
        if (bHasChildren)
            subMenus.insert(item.nId, pMenu->addSubMenu(item.nId, tr(item.lpText)));
        else
            pMenu->addItem(item.nId, tr(item.lpText));
    }
    connect(pMenu, &ArrowMenu::onMenuItemClicked, this, &MainMenu::onMenuItemClicked);
    return nStoredId;
}

void MainMenu::popupMenu(QWidget *parent, bool arrowFlag, const QPoint &pos, bool hideOpenMainPanel,
    bool checkAssistEnabled)
{
    IM *pIM = IM::getInstance();
    if (!pIM)
        return;
    if (!pIM->getMainForm()) {
        popupLoggedOutMenu(parent, arrowFlag, pos);
        return;
    }
    const int nId = buildMenu(m_nSignedInMenuId, parent, arrowFlag,
        signedInItems(Settings::forAppStore(), Settings::forAppStoreStatic(), hideOpenMainPanel));
    ArrowMenu *pMenu = ArrowMenu::findMenu(nId);
    if (!pMenu)
        return;
    pMenu->setItemEnabled(EntryCheckAssist, checkAssistEnabled);
    pMenu->setWindowMargins(QMargins(30, 30, 30, 30));
    pMenu->popup(pos, parent);
}

void MainMenu::popupLoggedOutMenu(QWidget *parent, bool arrowFlag, const QPoint &pos)
{
    const int nId = buildMenu(m_nSignedOutMenuId, parent, arrowFlag, signedOutItems());
    ArrowMenu *pMenu = ArrowMenu::findMenu(nId);
    if (!pMenu)
        return;
    pMenu->setWindowMargins(QMargins(30, 30, 30, 30));
    pMenu->popup(pos, parent);
}

void MainMenu::onMenuItemClicked(int menuId, int itemId)
{
    // Both stored ids start at 0, so an id of 0 would otherwise match a menu that was never shown.
    if (menuId <= 0)
        return;
    // The menu must be told apart before the item id is read, because the two id ranges overlap:
    // item 2 is the settings entry in the signed-in menu but quit in the signed-out one.
    if (menuId == m_nSignedInMenuId)
        runSignedIn(itemId);
    else if (menuId == m_nSignedOutMenuId)
        runSignedOut(itemId);
}

// Check assist, open main panel and change company are not reported. EntryHelp has no case because
// it just holds the sub-menu.
void MainMenu::runSignedIn(int itemId)
{
    switch (itemId) {
    case EntryCheckAssist:
        if (Uifeatures *pFeatures = Uifeatures::getInstance())
            pFeatures->showCheckAssistant();
        break;
    case EntrySetting:
        if (Uifeatures *pFeatures = Uifeatures::getInstance())
            pFeatures->showSysSetting(mainForm(), 0);
        reportMainMenuClick(ReportSetting);
        break;
    case EntryAccountSecurity:
        CustomEvent::post(
            new CustomEvent(CustomCmdOpenUrl, UrlEntries::accountSecurity(), true, 1));
        reportAccountSecurityClick();
        break;
    case EntryUpdate:
        ZTUpdateMgr::getInstance().onUpgradeButtonClicked();
        reportMainMenuClick(ReportUpdate);
        break;
    case EntryHelpCenter:
        CustomEvent::post(new CustomEvent(CustomCmdOpenUrl, UrlEntries::helpCenter(), true, 1));
        reportMainMenuClick(ReportHelpCenter);
        break;
    case EntryHelpAbout:
        // The window is brought forward first, so that the about box, which gets it as its parent,
        // does not belong to a hidden window.
        bringMainFormForward();
        if (Uifeatures *pFeatures = Uifeatures::getInstance())
            pFeatures->showAbout(mainForm());
        reportMainMenuClick(ReportHelpAbout);
        break;
    case EntryOpenMainPanel:
        bringMainFormForward();
        break;
    case EntryChangeCompany:
        pushNotify(NotifyParam::NotifyChangeCompany);
        break;
    case EntryChangeAccount:
        // Reported before the question is asked, so the count includes users who then answer No.
        // Quit does the same.
        reportMainMenuClick(ReportChangeAccount);
        confirmChangeAccount();
        break;
    case EntryQuit:
        reportMainMenuClick(ReportQuit);
        confirmQuit();
        break;
    default:
        break;
    }
}

void MainMenu::runSignedOut(int itemId)
{
    if (itemId == EntryShowLoginPanel)
        pushNotify(NotifyParam::NotifyShowLoginPanel);
    else if (itemId == EntrySignedOutQuit)
        pushNotify(NotifyParam::NotifyQuit);
}

// show() does not wait for an answer. The account change is pushed later, from the box's Yes
// signal, and a No pushes nothing.
void MainMenu::confirmChangeAccount()
{
    auto *pBox = new CommonMessageBox(mainForm(), kYesNoButtons);
    pBox->setContent(tr("Are you sure to log out and log in with another Dravelo ID?"), false);
    connect(pBox, &CommonMessageBox::onEndByClickedYes, this,
        [] { pushNotify(NotifyParam::NotifyChangeAccount); });
    pBox->show();
}

// Asks just when the user hosts the first active class channel and there is a main window to carry
// the box. Otherwise the quit notification goes out at once.
void MainMenu::confirmQuit()
{
    ITgroupChannel *pChannel = Util::Data::getFirstActivityTgroupChannel();
    const bool bHosting = pChannel && pChannel->GetHostID() == Util::Data::getMyselfID();
    QWidget *pForm = mainForm();
    if (!bHosting || !pForm) {
        pushNotify(NotifyParam::NotifyQuit);
        return;
    }
    auto *pBox = new CommonMessageBox(pForm, kYesNoButtons);
    pBox->setContent(tr("Hint_to_end_live"), false);
    connect(pBox, &CommonMessageBox::onEndByClickedYes, this,
        [] { pushNotify(NotifyParam::NotifyQuit); });
    pBox->show();
}

void MainMenu::onLogout(bool) { }
