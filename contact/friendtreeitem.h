#pragma once

#include "contact/contactbaseitem.h"
#include "contact/friendtreeitemwidget.h"

// A friend, under a friend group. Built for a friend list that the contact
// page does not have yet: no source creates these rows.
class FriendTreeItem : public PooledContactItem<FriendTreeItemWidget, 60>
{
public:
    FriendTreeItem();
    ~FriendTreeItem() override;

    // ContactBaseItem
    int getKind() override { return ContactKindFriend; }
    QString getDisplayName() override;

    // CommonTreeViewItem
    QWidget *createItemWidget() override;
    void onRClicked() override;
};
