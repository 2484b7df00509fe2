/*
 * Binds a group's id to a pooled row widget and refreshes that widget in place. A refresh writes
 * the mark and name again but leaves the avatar alone.
 */
#include "contact/grouptreeitem.h"

#include "contact/contactmenu.h"
#include "contact/contactutil.h"
#include "features/urltgroupavatarwidget.h"

GroupTreeItem::GroupTreeItem() = default;
GroupTreeItem::~GroupTreeItem() = default;

void GroupTreeItem::updateItemWidget()
{
    auto *pWidget = qobject_cast<GroupTreeItemWidget *>(getItemWidget());
    if (!pWidget)
        return;
    pWidget->updateDecoration();
    pWidget->clearName();
    pWidget->writeName();
}

QString GroupTreeItem::getDisplayName()
{
    return contactGroupName(getId());
}

QWidget *GroupTreeItem::createItemWidget()
{
    GroupTreeItemWidget *pWidget = takeWidget();
    // Also applies the mark, so no updateDecoration call is needed here.
    pWidget->setId(getId());
    pWidget->clearName();
    pWidget->writeName();
    pWidget->avatar()->setAvatar(getId());
    return pWidget;
}

void GroupTreeItem::onRClicked()
{
    ContactMenu::getInstance()->showMenu(ContactMenu::KindGroup, getId());
}
