/*
 * Keeps a section header's kind and expanded flag in the tree item and passes them to its widget,
 * which may not exist at a given moment. Hover and expand events reach the widget only when there
 * is one; what the item holds is given to the next one made.
 */
#include "contact/contacttoptreeitem.h"

ContactTopTreeItem::ContactTopTreeItem()
{
    // A header starts collapsed, in the tree as in its own state.
    m_bExpanded = false;
}

ContactTopTreeItem::~ContactTopTreeItem() = default;

void ContactTopTreeItem::updateItemWidget()
{
    auto *pWidget = qobject_cast<ContactTopTreeItemWidget *>(getItemWidget());
    if (!pWidget)
        return;
    pWidget->setKind(m_nKind);
    pWidget->setId(getId());
    pWidget->setExpanded(m_bHeaderExpanded);
    pWidget->startRefresh();
}

QString ContactTopTreeItem::getDisplayName()
{
    return ContactTopTreeItemWidget::sectionTitle(m_nKind);
}

QWidget *ContactTopTreeItem::createItemWidget()
{
    // A pooled widget can still carry another header's look, so kind, id, arrow and button are all
    // set again. The kind comes before writeName, which picks the title by it.
    ContactTopTreeItemWidget *pWidget = takeWidget();
    pWidget->setKind(m_nKind);
    pWidget->setId(getId());
    pWidget->setExpanded(m_bHeaderExpanded);
    pWidget->setCreateButtonShown(false);
    pWidget->clearName();
    pWidget->writeName();
    return pWidget;
}

void ContactTopTreeItem::onMouseHover()
{
    if (m_nKind != ContactKindGroupHeader)
        return;
    if (auto *pWidget = qobject_cast<ContactTopTreeItemWidget *>(getItemWidget()))
        pWidget->setCreateButtonShown(true);
}

void ContactTopTreeItem::onMouseLeave()
{
    if (m_nKind != ContactKindGroupHeader)
        return;
    if (auto *pWidget = qobject_cast<ContactTopTreeItemWidget *>(getItemWidget()))
        pWidget->setCreateButtonShown(false);
}

void ContactTopTreeItem::onExpandChanged(bool expanded)
{
    // Stored before the widget is looked up, so an expand without a widget still shows when
    // createItemWidget runs.
    m_bHeaderExpanded = expanded;
    if (auto *pWidget = qobject_cast<ContactTopTreeItemWidget *>(getItemWidget()))
        pWidget->setExpanded(expanded);
}
