#pragma once

#include "contact/contactbaseitem.h"
#include "contact/officialtreeitemwidget.h"

// A followed official account, under the official-accounts header.
class OfficialTreeItem : public PooledContactItem<OfficialTreeItemWidget, 60>
{
public:
    OfficialTreeItem();
    ~OfficialTreeItem() override;

    // ContactBaseItem
    int getKind() override { return ContactKindOfficial; }
    QString getDisplayName() override;

    // CommonTreeViewItem
    QWidget *createItemWidget() override;
    void onRClicked() override;
};
