/*
 * Builds a fresh arrow menu for one contact row and turns the chosen entry into its effect.
 * showMenu stores kind and id, drops the previous menu and lets the builder for that kind add
 * entries; a click comes back through onClickContactMenuItem, which hands the stored id to the
 * handler for the same kind. Handlers look up the group, account or friend again where they need
 * its state, since it may have changed while the menu was open. Kernel services are checked for
 * null before use, and without one the request is not sent.
 */
#include "contact/contactmenu.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <vector>

#include "features/uifeatures.h"
#include "kernel/kernel.h"
#include "log/kzlog.h"
#include "settings/urlentries.h"
#include "shell/kinds.h"
#include "toolkit/arrowmenu.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/customevent.h"

namespace {

ContactMenu *g_pMenu = nullptr;

const char kCheckIcon[] = "url(:/res/arrow_menu/check_blue.png)";
const char kCheckIconDisabled[] = "url(:/res/arrow_menu/check_gray.png)";

const char kDismissContent[]
    = "<html><head/><body><p align=\"center\"><span style=\" font-size:12pt; "
      "font-weight:600;\">%1</span></p>                        <p align=\"center\"><span "
      "style=\" font-size:12pt; font-weight:600;\">%2</span></p></body></html>";

// Where a two-button box puts Yes, and which button it highlights.
constexpr int kYesOnTheLeft = 1;
constexpr int kHighlightNo = 1;

// The id travels as an int, so one above 2147483647 turns negative: 3000000000 is posted as
// -1294967296. Casting it back to uint restores the id.
void openChat(ChatFrameType type, uint uId)
{
    CustomEvent::post(new CustomEvent(CustomCmdOpenChat, int(type), int(uId)));
}

} // namespace

ContactMenu *ContactMenu::getInstance()
{
    if (!g_pMenu)
        g_pMenu = new ContactMenu;
    return g_pMenu;
}

ContactMenu::ContactMenu() = default;

// Clears the global pointer, so a later getInstance makes a new object instead of returning a
// dangling one.
ContactMenu::~ContactMenu()
{
    if (g_pMenu == this)
        g_pMenu = nullptr;
}

// Kind and id are overwritten on each call, so whatever outlives the menu, such as a question box,
// must hold its own copy of the id.
void ContactMenu::showMenu(int kind, uint id)
{
    m_nKind = kind;
    m_uId = id;
    // One contact menu at a time; the last one may still be on screen.
    if (m_pMenu && ArrowMenu::findMenu(m_nMenuId) == m_pMenu)
        ArrowMenu::destroyMenu(m_nMenuId);

    // The same window serves as the menu's parent and as the origin for its position below, so it
    // is read once; it is null when no window of the application is active.
    QWidget *pWindow = QApplication::activeWindow();
    m_nMenuId = ArrowMenu::createMenu(ArrowMenu::RightNoArrow, pWindow, false);
    ArrowMenu *pMenu = ArrowMenu::findMenu(m_nMenuId);
    m_pMenu = pMenu;
    if (!pMenu)
        return;
    pMenu->setIconSize(QSize(15, 10));
    pMenu->setItemSpacing(5);

    // Stays false for an unknown kind and for a row whose data the kernel no longer has; in both
    // cases the new menu is destroyed unseen.
    bool bAny = false;
    switch (kind) {
    case KindGroup:
        bAny = addGroupEntries(pMenu);
        break;
    case KindOfficial:
        bAny = addOfficialEntries(pMenu);
        break;
    case KindFriend:
        bAny = addFriendEntries(pMenu);
        break;
    case KindFriendGroup:
        bAny = addFriendGroupEntries(pMenu);
        break;
    default:
        break;
    }
    if (!bAny) {
        // An empty menu would stay registered, hidden, for the process's life.
        ArrowMenu::destroyMenu(m_nMenuId);
        return;
    }
    // Each menu is new, so connecting here gives one connection per menu and a click is handled
    // once.
    connect(pMenu, &ArrowMenu::onMenuItemClicked, this, &ContactMenu::onClickContactMenuItem);
    pMenu->setWindowMargins(QMargins(30, 30, 30, 30));
    // A menu without a window is a tool window placed in screen coordinates.
    const QPoint cursor = QCursor::pos();
    pMenu->popup(pWindow ? pWindow->mapFromGlobal(cursor) : cursor, nullptr);
}

void ContactMenu::addCheckItem(ArrowMenu *pMenu, int itemId, const QString &strText)
{
    const QString strIcon = QLatin1String(kCheckIcon);
    pMenu->addIconItem(itemId, strIcon, strIcon, QLatin1String(kCheckIconDisabled), strText, false);
}

// Returns false without adding anything when the group is unknown, which makes showMenu drop the
// menu. Open and Mute are there for every known group; Dismiss and Quit depend on authority.
bool ContactMenu::addGroupEntries(ArrowMenu *pMenu)
{
    ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(m_uId);
    if (!pInfo)
        return false;
    pMenu->addItem(GroupOpen, tr("Open"));
    if (pInfo->HasAuthority(1))
        pMenu->addItem(GroupDismiss, tr("Dismiss group"));
    // Quit needs all three: the authority, a group still available, and a user who is not its
    // owner.
    if (pInfo->HasAuthority(95) && pInfo->GetOwnerId() != Util::Data::getMyselfID()
        && pInfo->IsAvailable())
        pMenu->addItem(GroupQuit, tr("Quit group"));
    if (pInfo->IsAvailable() && pInfo->IsNoDisturb())
        addCheckItem(pMenu, GroupMute, tr("Mute Notifications"));
    else
        pMenu->addItem(GroupMute, tr("Mute Notifications"));
    return true;
}

bool ContactMenu::addOfficialEntries(ArrowMenu *pMenu)
{
    IOfficialAccount *pAccount = Util::Data::GetOfficialAccount(m_uId);
    if (!pAccount)
        return false;
    // The account stores whether it notifies, the reverse of muted, so the check mark stands for
    // notifications being off.
    if (!pAccount->IsNotifyOn())
        addCheckItem(pMenu, OfficialMute, tr("Mute Notifications"));
    else
        pMenu->addItem(OfficialMute, tr("Mute Notifications"));
    return true;
}

// Used both to fill the sub-menu and to check the choice after a click, so the two follow the same
// rules. The result is empty without a data center.
QVector<ContactMenu::FriendGroupEntry> ContactMenu::movableFriendGroups(uint uFriendId)
{
    QVector<FriendGroupEntry> entries;
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return entries;
    IFriendUser *pFriend = pDataCenter->GetFriendUser(uFriendId);
    std::vector<unsigned> ids(kMaxFriendGroups, 0);
    // The kernel's count is clamped to the buffer, so a negative or too large answer cannot drive
    // the loop past the end of ids.
    const int nListed = std::clamp(
        pDataCenter->GetFriendGroupIds(ids.data(), kMaxFriendGroups), 0, kMaxFriendGroups);
    for (int i = 0; i < nListed; ++i) {
        const uint uGroupId = ids[size_t(i)];
        // Leaves out the fixed group and the one the friend is already in. For an unknown friend
        // only the fixed group is left out here.
        if (uGroupId == kFixedFriendGroupId || (pFriend && pFriend->GetFriendGroupID() == uGroupId))
            continue;
        // An item id is an int: a group id beyond it cannot be offered.
        if (uGroupId > uint(std::numeric_limits<int>::max() - FriendMoveToGroupBase))
            continue;
        IFriendGroup *pGroup = pDataCenter->GetFriendGroup(uGroupId);
        if (!pGroup)
            continue;
        entries.append({uGroupId, pGroup->GetOrder(), QString::fromUtf8(pGroup->GetName())});
    }
    // Equal orders are settled by id, so the sequence does not vary between calls: ids 9, 4 and 2
    // with orders 1, 2 and 1 come out as 2, 9, 4.
    std::sort(
        entries.begin(), entries.end(), [](const FriendGroupEntry &a, const FriendGroupEntry &b) {
            return a.nOrder != b.nOrder ? a.nOrder < b.nOrder : a.uId < b.uId;
        });
    return entries;
}

bool ContactMenu::addFriendEntries(ArrowMenu *pMenu)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return false;
    pMenu->addItem(FriendSendMessage, tr("Send msg"));
    if (pDataCenter->IsFriend(m_uId))
        pMenu->addItem(FriendEditNickname, tr("Edit nickname"));
    else
        pMenu->addItem(FriendFollow, tr("Follow"));
    std::vector<unsigned> ids(kMaxFriendGroups, 0);
    const int nListed = pDataCenter->GetFriendGroupIds(ids.data(), kMaxFriendGroups);
    // The count is taken before filtering. With three groups listed, among them the fixed one and
    // the friend's own, the sub-menu gets one entry.
    if (!pDataCenter->IsSpecialUser(m_uId) && nListed > 2) {
        if (ArrowMenu *pSubMenu = pMenu->addSubMenu(FriendMoveTo, tr("Move to group"))) {
            for (const FriendGroupEntry &entry : movableFriendGroups(m_uId)) {
                // Group 7 gets item id 1031. The largest group id let through, 2147482623, gives
                // 2147483647, the highest int, so the sum cannot overflow.
                const int itemId = FriendMoveToGroupBase + int(entry.uId);
                pSubMenu->addItem(itemId, entry.strName);
                pSubMenu->setItemEnabled(itemId, true);
            }
        }
    }
    pMenu->addItem(FriendReport, tr("Report him"));
    pMenu->addItem(FriendUnfollow, tr("Unfollow"));
    return true;
}

bool ContactMenu::addFriendGroupEntries(ArrowMenu *pMenu)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter || !pDataCenter->GetFriendGroup(m_uId))
        return false;
    // The fixed group keeps its Rename and Delete entries, but disabled; Add stays usable, as it
    // does not touch the clicked group.
    const bool bEditable = m_uId != kFixedFriendGroupId;
    pMenu->addItem(FriendGroupAdd, tr("Add group"));
    pMenu->addItem(FriendGroupRename, tr("Edit group name"));
    pMenu->setItemEnabled(FriendGroupRename, bEditable);
    pMenu->addItem(FriendGroupDelete, tr("Delete group"));
    pMenu->setItemEnabled(FriendGroupDelete, bEditable);
    return true;
}

void ContactMenu::onClickContactMenuItem(int menuID, int menuItemID)
{
    // A click from an earlier menu is dropped, because kind and id already describe the newer row
    // and the action would hit the wrong contact.
    if (menuID != m_nMenuId)
        return;
    // Item ids repeat between kinds: 0 is open for a group, mute for an official account and send
    // message for a friend. The kind must therefore be settled first.
    switch (m_nKind) {
    case KindGroup:
        onGroupItem(menuItemID, m_uId);
        break;
    case KindOfficial:
        onOfficialItem(menuItemID, m_uId);
        break;
    case KindFriend:
        onFriendItem(menuItemID, m_uId);
        break;
    case KindFriendGroup:
        onFriendGroupItem(menuItemID, m_uId);
        break;
    default:
        break;
    }
}

void ContactMenu::onGroupItem(int itemId, uint uGroupId)
{
    switch (itemId) {
    case GroupOpen:
        openChat(ChatFrameTgroup, uGroupId);
        break;
    case GroupDismiss:
        askDismissTgroup(uGroupId);
        break;
    case GroupQuit: {
        ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(uGroupId);
        if (!pInfo)
            return;
        // Only a charge flag of 1 brings up the question; with other values the quit request goes
        // out at once.
        if (pInfo->GetChargeFlag() != 1) {
            quitTgroup(uGroupId);
            return;
        }
        auto *pBox = new CommonMessageBox(QApplication::activeWindow(), MessageBoxOkCancel);
        pBox->setContent(
            tr("This group charges fee,you'll have to pay again when you come back."), false);
        pBox->setTitle(tr("Prompt"));
        // The group is the one asked about, whatever the menu shows later.
        connect(pBox, &CommonMessageBox::onEndByClickedYes, this,
            [this, uGroupId](bool) { quitTgroup(uGroupId); });
        pBox->show();
        break;
    }
    case GroupMute: {
        kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup();
        if (!pTgroup)
            return;
        // The new state is the reverse of the one read at the click, not of the one drawn in the
        // menu. A group without info counts as unmuted, so it is asked to be muted.
        ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(uGroupId);
        const bool bMuted = pInfo && pInfo->IsNoDisturb();
        pTgroup->RequestSetTgroupMute(uGroupId, !bMuted);
        break;
    }
    default:
        break;
    }
}

void ContactMenu::askDismissTgroup(uint uGroupId)
{
    auto *pBox = new CommonMessageBox(QApplication::activeWindow(), MessageBoxOkCancel);
    pBox->setButtonOrder(kYesOnTheLeft);
    pBox->setHighlightButton(kHighlightNo);
    pBox->setTitle(QString());
    // Both texts go into one arg call, which replaces %1 and %2 in a single pass, so a percent
    // sequence inside a translation is not taken for a placeholder.
    pBox->setContent(QLatin1String(kDismissContent)
                         .arg(tr("Are you sure to delete this group?"),
                             tr("The deleted Zembra group will not recover.")),
        true);
    pBox->setButtonTexts(tr("Confirm"), tr("Cancel"));
    // The group id is captured by value and the kernel service is fetched when Yes is clicked, as
    // the box may stay open for long.
    connect(pBox, &CommonMessageBox::onEndByClickedYes, this, [uGroupId](bool) {
        if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup())
            pTgroup->RequestDismissTgroup(uGroupId);
    });
    pBox->show();
}

// Reached directly for a group without the charge flag, or after Yes in the fee question. The log
// line records that the request was made, not that it succeeded.
void ContactMenu::quitTgroup(uint uGroupId)
{
    kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup();
    if (!pTgroup)
        return;
    pTgroup->RequestQuitTgroup(uGroupId);
    kz::KzLog::Add(kz::TraceLevelNote, kz::TraceModuleUi, 0, "%s. Quit group by self.",
        "ContactMenu::quitTgroup");
}

void ContactMenu::onOfficialItem(int itemId, uint uOAId)
{
    if (itemId != OfficialMute)
        return;
    kz::scoped_refptr<IOfficialAccountDataReport> pReport = kz::UtilKzBase::getDataReportOfficial();
    kz::scoped_refptr<IMessageOfficialAccount> pOA = kz::UtilKzBase::getMessageOfficialAccount();
    IOfficialAccount *pAccount = Util::Data::GetOfficialAccount(uOAId);
    // All three are needed before either call, so a mute change is not reported unless it was also
    // requested.
    if (!pReport || !pOA || !pAccount)
        return;
    // The flag names the state now: a muted account is asked to notify again.
    const bool bMuted = !pAccount->IsNotifyOn();
    pOA->RequestSetOAMute(uOAId, bMuted);
    pReport->ReportOAMuteChange(uOAId, pAccount->GetName(), bMuted);
}

// The fixed entries return from the switch; any other id falls through to the move-to-group
// handling below.
void ContactMenu::onFriendItem(int itemId, uint uFriendId)
{
    Uifeatures *pFeatures = Uifeatures::getInstance();
    switch (itemId) {
    case FriendSendMessage:
        openChat(ChatFrameBuddy, uFriendId);
        return;
    // The UTF-8 bytes of the address are a temporary that lives until the call returns, so the
    // pointer is valid only during the request.
    case FriendFollow:
        if (kz::scoped_refptr<IMessageBuddy> pBuddy = kz::UtilKzBase::getMessageBuddy())
            pBuddy->RequestStartWatching(
                uFriendId, UrlEntries::newStartWatchingUrl().toUtf8().constData());
        return;
    case FriendEditNickname:
        if (pFeatures)
            pFeatures->showModifyFriendAlias(uFriendId);
        return;
    // This is the entry that holds the sub-menu; the choice itself arrives with the id of a group.
    case FriendMoveTo:
        return;
    case FriendReport:
        if (pFeatures)
            pFeatures->showReportUserWnd(uFriendId, 0, 0);
        return;
    case FriendUnfollow:
        if (kz::scoped_refptr<IMessageBuddy> pBuddy = kz::UtilKzBase::getMessageBuddy())
            pBuddy->RequestStopWatching(
                uFriendId, UrlEntries::newStopWatchingUrl().toUtf8().constData());
        return;
    default:
        break;
    }
    // Ids from 6 to 1023 belong to no entry and are ignored.
    if (itemId < FriendMoveToGroupBase)
        return;
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    kz::scoped_refptr<IMessageBuddy> pBuddy = kz::UtilKzBase::getMessageBuddy();
    if (!pDataCenter || !pBuddy || !pDataCenter->GetFriendUser(uFriendId))
        return;
    // Undoes the offset added when the sub-menu was filled: 1031 gives group 7.
    const uint uTarget = uint(itemId - FriendMoveToGroupBase);
    // The list is built anew, so a group deleted since the menu opened, or one the friend has
    // already joined, finds no match and nothing is sent.
    for (const FriendGroupEntry &entry : movableFriendGroups(uFriendId)) {
        if (entry.uId == uTarget) {
            pBuddy->RequestMoveBuddiesToGroup(uTarget, {uFriendId});
            return;
        }
    }
}

void ContactMenu::onFriendGroupItem(int itemId, uint uFriendGroupId)
{
    Uifeatures *pFeatures = Uifeatures::getInstance();
    switch (itemId) {
    case FriendGroupAdd:
        if (pFeatures)
            pFeatures->showCreateFriendGroupWnd();
        break;
    case FriendGroupRename:
        if (pFeatures)
            pFeatures->showRenameFriendGroupWnd(uFriendGroupId);
        break;
    case FriendGroupDelete: {
        kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
        kz::scoped_refptr<IMessageBuddy> pBuddy = kz::UtilKzBase::getMessageBuddy();
        // Group 0 is refused because it is where the members are sent below, and the fixed group
        // because it cannot be edited, even though its entry is disabled already.
        if (!pDataCenter || !pBuddy || uFriendGroupId == 0 || uFriendGroupId == kFixedFriendGroupId)
            return;
        // Its friends go back to the default group first, so none is lost.
        const int nCount = pDataCenter->GetFriendGroupMemberCount(uFriendGroupId);
        if (nCount > 0) {
            std::vector<unsigned> members(size_t(nCount), 0);
            // The read may return fewer members than were counted, so only the filled part is
            // moved: with 5 counted and 3 read, the first 3 ids are sent and the zero padding is
            // not.
            const int nRead = std::clamp(
                pDataCenter->GetFriendGroupMembers(uFriendGroupId, members.data(), nCount), 0,
                nCount);
            if (nRead > 0)
                pBuddy->RequestMoveBuddiesToGroup(
                    0, QList<unsigned>(members.begin(), members.begin() + nRead));
        }
        // Requested after the move, and also for an empty group, where no move is sent.
        pBuddy->RequestDeleteFriendGroup(uFriendGroupId);
        break;
    }
    default:
        break;
    }
}
