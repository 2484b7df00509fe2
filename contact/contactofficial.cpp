/*
 * Keeps one tree row per official account under a header, with a map from account id to row for
 * lookups. Rows come from load or from the kernel's recent-account event, and both go through
 * addOfficial, which needs a header, so setHeader must come before load. The tree's deleting
 * signal removes entries from the map, so it does not keep pointers to rows the tree has deleted.
 */
#include "contact/contactofficial.h"

#include <algorithm>
#include <vector>

#include "contact/contacttoptreeitem.h"
#include "contact/officialtreeitem.h"
#include "toolkit/commontreeview.h"

// Without the kernel service no observer is registered, and nothing here tries again later; rows
// then come only from direct calls.
ContactOfficial::ContactOfficial(QObject *parent)
    : QObject(parent)
{
    kz::scoped_refptr<IMessageOfficialAccount> pOA = kz::UtilKzBase::getMessageOfficialAccount();
    if (!pOA)
        return;
    pOA->AddOARecentObserver(this);
    pOA->AddOANewMessageObserver(this);
    pOA->AddOAHistoryMessageObserver(this);
    pOA->AddOAMessageImgObserver(this);
}

// Takes back each registration of the constructor, so the kernel does not call a destroyed
// observer. The rows are forgotten, not deleted.
ContactOfficial::~ContactOfficial()
{
    if (kz::scoped_refptr<IMessageOfficialAccount> pOA
        = kz::UtilKzBase::getMessageOfficialAccount()) {
        pOA->RemoveOARecentObserver(this);
        pOA->RemoveOANewMessageObserver(this);
        pOA->RemoveOAHistoryMessageObserver(this);
        pOA->RemoveOAMessageImgObserver(this);
    }
    m_mapItems.clear();
}

void ContactOfficial::setTreeView(CommonTreeView *pTree)
{
    // Setting the same tree again must stop here, or onItemDeleting would be connected twice.
    if (pTree == m_pTree)
        return;
    if (m_pTree) {
        disconnect(m_pTree, nullptr, this, nullptr);
        if (!pTree) {
            m_pHeader = nullptr;
            m_mapItems.clear();
        }
    }
    m_pTree = pTree;
    if (m_pTree)
        connect(m_pTree, &CommonTreeView::onTreeViewItemDeletingNotify, this,
            &ContactOfficial::onItemDeleting);
}

CommonTreeView *ContactOfficial::treeView() const
{
    return m_pTree;
}

void ContactOfficial::setHeader(ContactTopTreeItem *pHeader)
{
    // The map describes rows under the old header, so a new header starts empty and needs another
    // load.
    if (pHeader != m_pHeader)
        m_mapItems.clear();
    m_pHeader = pHeader;
}

void ContactOfficial::load()
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return;
    const int nCount = pDataCenter->GetOfficialAccountCount();
    if (nCount <= 0)
        return;
    std::vector<IOfficialAccount *> accounts(size_t(nCount), nullptr);
    const int nFilled
        = std::clamp(pDataCenter->GetOfficialAccountList(accounts.data(), nCount), 0, nCount);
    // Empty slots are skipped, and accounts already shown are ignored by addOfficial, so loading
    // again adds no duplicates.
    for (int i = 0; i < nFilled; ++i) {
        if (IOfficialAccount *pAccount = accounts[size_t(i)])
            addOfficial(pAccount->GetOfficialAccountID());
    }
}

void ContactOfficial::setExpanded(bool bExpanded)
{
    if (m_pTree && m_pHeader)
        m_pTree->setItemExpanded(m_pHeader, bExpanded);
}

void ContactOfficial::addOfficial(uint uOAId)
{
    if (!m_pHeader || m_mapItems.count(uOAId))
        return;
    auto *pItem = new OfficialTreeItem;
    pItem->setId(uOAId);
    m_pHeader->insertChild(pItem, CommonTreeViewItem::kLastHandle, false);
    m_mapItems.emplace(uOAId, pItem);
    m_pHeader->updateItemWidget();
}

OfficialTreeItem *ContactOfficial::findItem(uint uOAId) const
{
    const auto it = m_mapItems.find(uOAId);
    return it == m_mapItems.end() ? nullptr : it->second;
}

void ContactOfficial::OnOARecentAdd(unsigned uOAId, unsigned)
{
    addOfficial(uOAId);
}

void ContactOfficial::onItemDeleting(CommonTreeViewItem *pItem)
{
    if (!pItem)
        return;
    // Once the header goes, its rows cannot be used either, so the whole map is dropped.
    if (pItem == m_pHeader) {
        m_pHeader = nullptr;
        m_mapItems.clear();
        return;
    }
    auto *pRow = dynamic_cast<OfficialTreeItem *>(pItem);
    if (!pRow)
        return;
    const auto it = m_mapItems.find(pRow->getId());
    // The pointer is compared too, so deleting a row that is no longer the registered one leaves
    // the current entry for that id in place.
    if (it != m_mapItems.end() && it->second == pRow)
        m_mapItems.erase(it);
}
