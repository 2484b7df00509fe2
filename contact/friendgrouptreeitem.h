#pragma once

#include "contact/contactbaseitem.h"
#include "contact/friendgrouptreeitemwidget.h"

// A friend group with its friends as children. Built for a friend list that
// the contact page does not have yet: no source creates these nodes.
class FriendGroupTreeItem : public PooledContactItem<FriendGroupTreeItemWidget, 48>
{
public:
    FriendGroupTreeItem();
    ~FriendGroupTreeItem() override;

    bool isGroupExpanded() const { return m_bGroupExpanded; }

    // ContactBaseItem
    int getKind() override { return ContactKindFriendGroup; }
    QString getDisplayName() override;

    // CommonTreeViewItem
    QWidget *createItemWidget() override;
    void onRClicked() override;
    void onExpandChanged(bool expanded) override;

private:
    bool m_bGroupExpanded = false;
};
