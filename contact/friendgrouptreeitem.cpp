/*
 * Keeps a friend group's expanded state in the item and copies it to the row widget when one is
 * created or the state changes. Right clicks go to the contact menu with the group's id.
 */
#include "contact/friendgrouptreeitem.h"

#include "contact/contactmenu.h"
#include "contact/contactutil.h"

FriendGroupTreeItem::FriendGroupTreeItem()
{
    // Collapsed at first, in the tree as in its own state.
    m_bExpanded = false;
}

FriendGroupTreeItem::~FriendGroupTreeItem() = default;

QString FriendGroupTreeItem::getDisplayName()
{
    return contactFriendGroupTitle(getId());
}

QWidget *FriendGroupTreeItem::createItemWidget()
{
    FriendGroupTreeItemWidget *pWidget = takeWidget();
    pWidget->setId(getId());
    pWidget->clearName();
    pWidget->writeName();
    // A pooled widget may still show another group's icon, so the state is applied at each
    // binding.
    pWidget->setExpanded(m_bGroupExpanded);
    return pWidget;
}

void FriendGroupTreeItem::onRClicked()
{
    ContactMenu::getInstance()->showMenu(ContactMenu::KindFriendGroup, getId());
}

void FriendGroupTreeItem::onExpandChanged(bool expanded)
{
    // Stored before the widget test: a change made without a widget reaches the next one created.
    m_bGroupExpanded = expanded;
    if (auto *pWidget = qobject_cast<FriendGroupTreeItemWidget *>(getItemWidget()))
        pWidget->setExpanded(expanded);
}
