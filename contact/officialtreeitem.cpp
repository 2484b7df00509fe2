/*
 * Fills a pooled row widget with an official account's name and avatar, both found by the item's
 * id, and opens the contact menu for that id.
 */
#include "contact/officialtreeitem.h"

#include "contact/contactmenu.h"
#include "contact/contactutil.h"
#include "features/urloaavatarwidget.h"

OfficialTreeItem::OfficialTreeItem() = default;
OfficialTreeItem::~OfficialTreeItem() = default;

QString OfficialTreeItem::getDisplayName()
{
    return contactOfficialName(getId());
}

QWidget *OfficialTreeItem::createItemWidget()
{
    OfficialTreeItemWidget *pWidget = takeWidget();
    // Must precede writeName, which looks the name up by this id.
    pWidget->setId(getId());
    pWidget->clearName();
    pWidget->writeName();
    pWidget->avatar()->setAvatar(getId());
    return pWidget;
}

void OfficialTreeItem::onRClicked()
{
    ContactMenu::getInstance()->showMenu(ContactMenu::KindOfficial, getId());
}
