/*
 * Fills a pooled row widget with a friend's name and avatar, both found by the item's id, and
 * opens the contact menu for that id.
 */
#include "contact/friendtreeitem.h"

#include "contact/contactmenu.h"
#include "contact/contactutil.h"
#include "features/urluseravatarwidget.h"

FriendTreeItem::FriendTreeItem() = default;
FriendTreeItem::~FriendTreeItem() = default;

QString FriendTreeItem::getDisplayName()
{
    return contactFriendName(getId());
}

QWidget *FriendTreeItem::createItemWidget()
{
    FriendTreeItemWidget *pWidget = takeWidget();
    // The id goes first: writeName reads it back from the widget.
    pWidget->setId(getId());
    pWidget->clearName();
    pWidget->writeName();
    pWidget->avatar()->setAvatar(getId(), 0, nullptr, false);
    return pWidget;
}

void FriendTreeItem::onRClicked()
{
    ContactMenu::getInstance()->showMenu(ContactMenu::KindFriend, getId());
}
