/*
 * Offers sticking and muting for one conversation and turns the choice into kernel requests.
 * showMenu copies the row's key, type and id, builds an ArrowMenu and connects its click signal;
 * onMenuItemClicked then works from those copies and not from the row. The state is read from the
 * kernel data both when the menu is built and when an entry is chosen.
 */
#include "conversation/conversationmenu.h"

#include <QCursor>
#include <QWidget>

#include "conversation/conversationitem.h"
#include "conversation/conversationshell.h"
#include "conversation/conversationutil.h"
#include "kernel/kernel.h"
#include "toolkit/arrowmenu.h"

namespace {

ConversationMenu *g_pMenu = nullptr;

const char kCheckImage[] = "url(:/res/arrow_menu/check_blue.png)";

} // namespace

ConversationMenu *ConversationMenu::getInstance()
{
    if (!g_pMenu)
        g_pMenu = new ConversationMenu;
    return g_pMenu;
}

ConversationMenu::ConversationMenu() = default;

// Clearing the pointer lets getInstance make a new menu object instead of returning a deleted one.
ConversationMenu::~ConversationMenu()
{
    if (g_pMenu == this)
        g_pMenu = nullptr;
}

void ConversationMenu::showMenu(ConversationItem *pItem)
{
    ConversationShell *pShell = ConversationShell::instance();
    QWidget *pMainForm = pShell ? pShell->getMainForm() : nullptr;
    QWidget *pWindow = pMainForm ? pMainForm->window() : nullptr;
    if (!pItem || !pWindow)
        return;
    m_bHasItem = true;
    m_uChatKey = pItem->getChatKey();
    m_type = pItem->getType();
    m_uId = pItem->getId();

    m_nMenuId = ArrowMenu::createMenu(ArrowMenu::RightNoArrow, pWindow, false);
    ArrowMenu *pMenu = ArrowMenu::findMenu(m_nMenuId);
    if (!pMenu)
        return;
    const bool bSticky = isSticky();
    const bool bMuted = isMuted();
    pMenu->setIconSize(QSize(15, 10));
    pMenu->setItemSpacing(5);

    // The entries follow from type and membership: a group the user belongs to gets both, an
    // official account only mute, and a group the user is not in gets neither, so its menu is
    // destroyed again below.
    const bool bGroupMember = m_type == ChatFrameTgroup && Util::Data::isMyselfTgroupMember(m_uId);
    bool bAny = false;
    if (m_type != ChatFrameOA && m_type != ChatFrameNotify && m_type != ChatFrameNone
        && (m_type != ChatFrameTgroup || bGroupMember)) {
        pMenu->addItem(MenuItemSticky, bSticky ? tr("Unstick from top") : tr("Stick to top"));
        bAny = true;
    }
    if (bGroupMember || m_type == ChatFrameOA) {
        const QString strText = tr("Mute Notifications");
        const QString strCheck = QLatin1String(kCheckImage);
        if (bMuted)
            pMenu->addIconItem(MenuItemMute, strCheck, strCheck, strCheck, strText, false);
        else
            pMenu->addItem(MenuItemMute, strText);
        bAny = true;
    }
    if (!bAny) {
        // An empty menu would stay registered, hidden, for the process's life.
        ArrowMenu::destroyMenu(m_nMenuId);
        return;
    }
    connect(pMenu, &ArrowMenu::onMenuItemClicked, this, &ConversationMenu::onMenuItemClicked);
    pMenu->setWindowMargins(QMargins(30, 30, 30, 30));
    // The menu was created inside pWindow, so the global cursor position is converted to that
    // window's coordinates.
    pMenu->popup(pWindow->mapFromGlobal(QCursor::pos()), nullptr);
}

// Answers false when the data centre or the chat is missing, so a conversation without a chat
// entry is offered sticking.
bool ConversationMenu::isSticky() const
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter || !m_bHasItem)
        return false;
    IRecentChat *pChat = pDataCenter->GetChatByKey(m_uChatKey);
    return pChat && pChat->GetStickyValue() != 0;
}

bool ConversationMenu::isMuted() const
{
    return m_bHasItem && isConversationMuted(m_type, m_uId);
}

void ConversationMenu::onMenuItemClicked(int menuId, int itemId)
{
    // Clicks from a menu other than the latest are dropped, because the stored conversation
    // belongs to the latest one.
    if (menuId != m_nMenuId)
        return;
    if (itemId == MenuItemSticky)
        toggleSticky();
    else if (itemId == MenuItemMute)
        toggleMute();
}

void ConversationMenu::toggleSticky()
{
    kz::scoped_refptr<IMessageUserInfo> pUserInfo = kz::UtilKzBase::getMessageUserInfo();
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pUserInfo || !m_bHasItem || !pDataCenter)
        return;
    IRecentChat *pChat = pDataCenter->GetChatByKey(m_uChatKey);
    if (!pChat)
        return;
    const int iKernelType = toKernelChatType(pChat->GetKind());
    // The state is looked up at the click, so a change made while the menu was open decides which
    // request goes out.
    if (isSticky())
        pUserInfo->RequestDelStickySession(iKernelType, pChat->GetObjectID());
    else
        pUserInfo->RequestAddStickySession(iKernelType, pChat->GetObjectID());
}

void ConversationMenu::toggleMute()
{
    kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup();
    kz::scoped_refptr<IMessageOfficialAccount> pOA = kz::UtilKzBase::getMessageOfficialAccount();
    kz::scoped_refptr<IOfficialAccountDataReport> pReport = kz::UtilKzBase::getDataReportOfficial();
    // All three services are required before anything is sent, even for a group, which uses only
    // the first.
    if (!pTgroup || !pOA || !m_bHasItem || !pReport)
        return;
    const bool bMuted = isMuted();
    if (m_type == ChatFrameTgroup) {
        pTgroup->RequestSetTgroupMute(m_uId, !bMuted);
    } else if (m_type == ChatFrameOA) {
        // The flag names the state now: a muted account is asked to notify.
        pOA->RequestSetOAMute(m_uId, bMuted);
        if (IOfficialAccount *pAccount = Util::Data::GetOfficialAccount(m_uId))
            pReport->ReportOAMuteChange(m_uId, pAccount->GetName(), !pAccount->IsNotifyOn());
    }
}
