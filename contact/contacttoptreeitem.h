#pragma once

#include "contact/contactbaseitem.h"
#include "contact/contacttoptreeitemwidget.h"

// A section header of the contact tree (groups, official accounts, or the
// grey friends header). Its kind is set after construction; the rows of the
// section are its children, shown while it is expanded.
class ContactTopTreeItem : public PooledContactItem<ContactTopTreeItemWidget, 48>
{
public:
    ContactTopTreeItem();
    ~ContactTopTreeItem() override;

    void setKind(int nKind) { m_nKind = nKind; }
    bool isHeaderExpanded() const { return m_bHeaderExpanded; }
    // Passes kind, id and expanded state to the widget, if there is one, and
    // restarts its title refresh so the count follows.
    void updateItemWidget();

    // ContactBaseItem
    int getKind() override { return m_nKind; }
    QString getDisplayName() override;

    // CommonTreeViewItem
    QWidget *createItemWidget() override;
    void onMouseHover() override;
    void onMouseLeave() override;
    void onExpandChanged(bool expanded) override;

private:
    int m_nKind = ContactKindFriendGroup;
    bool m_bHeaderExpanded = false;
};
