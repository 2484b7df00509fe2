#pragma once

#include "contact/contactbaseitem.h"
#include "contact/grouptreeitemwidget.h"

// A group the user belongs to, under the groups header.
class GroupTreeItem : public PooledContactItem<GroupTreeItemWidget, 60>
{
public:
    GroupTreeItem();
    ~GroupTreeItem() override;

    // Writes the name (and the mark) again when the row has a widget: the
    // group's information has changed.
    void updateItemWidget();

    // ContactBaseItem
    int getKind() override { return ContactKindGroup; }
    QString getDisplayName() override;

    // CommonTreeViewItem
    QWidget *createItemWidget() override;
    void onRClicked() override;
};
