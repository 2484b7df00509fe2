/*
 * Keeps the group rows under one header of the contact tree in step with the kernel's group list.
 * Kernel notifications come down to adding, removing or refreshing a row by group id, followed by
 * a sort request where the order may change; the object is itself the comparator for that sort.
 * m_mapItems finds a row by id but does not own it, so the tree's deleting notification has to
 * clear entries before they dangle. The tree and the header must be set before load, because rows
 * are added only under a header.
 */
#include "contact/contactgroup.h"

#include <algorithm>
#include <vector>

#include "contact/contacttoptreeitem.h"
#include "contact/contactutil.h"
#include "contact/grouptreeitem.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/commontreeview.h"

namespace {

// The user's role that makes a group the user's own.
constexpr int kRoleOwner = 2;

} // namespace

ContactGroup::ContactGroup(QObject *parent)
    : QObject(parent)
{
    kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup();
    if (!pTgroup)
        return;
    // Each registration here has its counterpart in the destructor. One without it would leave the
    // kernel calling a destroyed object.
    pTgroup->AddTgroupListObserver(this);
    pTgroup->AddTgroupCreateObserver(this);
    pTgroup->AddTgroupAuthorityObserver(this);
    pTgroup->AddTgroupDissolveObserver(this);
    pTgroup->AddTgroupMemberShipObserver(this);
}

ContactGroup::~ContactGroup()
{
    if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup()) {
        pTgroup->RemoveTgroupListObserver(this);
        pTgroup->RemoveTgroupCreateObserver(this);
        pTgroup->RemoveTgroupAuthorityObserver(this);
        pTgroup->RemoveTgroupDissolveObserver(this);
        pTgroup->RemoveTgroupMemberShipObserver(this);
    }
    // A header still in the tree means the tree is whole: while the tree is
    // being destroyed its items go first, and with them the pending sort.
    if (m_pTree && m_pHeader && m_pHeader->getViewWidget() == m_pTree.data())
        m_pTree->cancelSort(this);
    m_mapItems.clear();
}

void ContactGroup::setTreeView(CommonTreeView *pTree)
{
    // Returning early for the same tree also keeps the deleting signal from being connected twice.
    if (pTree == m_pTree)
        return;
    if (m_pTree) {
        disconnect(m_pTree, nullptr, this, nullptr);
        m_pTree->cancelSort(this);
        // Without a tree the row pointers could no longer be kept current by its deleting signal,
        // so they are forgotten. No row is deleted here.
        if (!pTree) {
            m_pHeader = nullptr;
            m_mapItems.clear();
        }
    }
    m_pTree = pTree;
    if (m_pTree)
        connect(m_pTree, &CommonTreeView::onTreeViewItemDeletingNotify, this,
            &ContactGroup::onItemDeleting);
}

CommonTreeView *ContactGroup::treeView() const
{
    return m_pTree;
}

void ContactGroup::setHeader(ContactTopTreeItem *pHeader)
{
    // The entries belong to rows under the old header. Clearing the map forgets those rows without
    // deleting them; setting the same header again keeps them.
    if (pHeader != m_pHeader)
        m_mapItems.clear();
    m_pHeader = pHeader;
}

void ContactGroup::load()
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return;
    const int nCount = pDataCenter->GetTgroupCount();
    if (nCount > 0) {
        // Slots the kernel leaves unfilled stay null and are skipped below. The clamp also turns a
        // negative result into 0.
        std::vector<ITgroupSimpleInfo *> groups(size_t(nCount), nullptr);
        // The kernel may fill fewer entries than it counted.
        const int nFilled
            = std::clamp(pDataCenter->GetTgroupList(groups.data(), nCount), 0, nCount);
        struct Entry
        {
            bool bOwn;
            QString strName;
            uint uId;
        };
        std::vector<Entry> entries;
        entries.reserve(size_t(nFilled));
        for (int i = 0; i < nFilled; ++i) {
            ITgroupSimpleInfo *pGroup = groups[size_t(i)];
            if (pGroup && pGroup->IsAvailable())
                entries.push_back({pGroup->GetMyRole() == kRoleOwner,
                    QString::fromUtf8(pGroup->GetTgroupName()), pGroup->GetTgroupId()});
        }
        // The rows go in already in the order compare gives, each name read
        // once, so the sort asked for below finds nothing to move.
        std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
            // The user's own groups come first, then names by code unit, then ids: an own "Zoo"
            // goes before a joined "Art", and "B" before "a". This has to agree with compare.
            if (a.bOwn != b.bOwn)
                return a.bOwn;
            const int nByName = a.strName.compare(b.strName, Qt::CaseSensitive);
            return nByName != 0 ? nByName < 0 : a.uId < b.uId;
        });
        for (const Entry &entry : entries)
            addGroup(entry.uId);
    }
    // Rows from an earlier load are skipped by addGroup and new ones go in behind them, so on a
    // second load this sort is what merges the two.
    requestSort();
}

void ContactGroup::setExpanded(bool bExpanded)
{
    if (m_pTree && m_pHeader)
        m_pTree->setItemExpanded(m_pHeader, bExpanded);
}

void ContactGroup::addGroup(uint uGroupId)
{
    // Several notifications can announce the same group; from the second on nothing happens, so
    // there is one row per id.
    if (!m_pHeader || m_mapItems.count(uGroupId))
        return;
    auto *pItem = new GroupTreeItem;
    pItem->setId(uGroupId);
    // Appends at the end and does not sort: callers ask for that themselves, so load can add many
    // rows for one request. The tree owns the row from here on.
    m_pHeader->insertChild(pItem, CommonTreeViewItem::kLastHandle, false);
    m_mapItems.emplace(uGroupId, pItem);
    refreshHeader();
}

void ContactGroup::removeGroup(uint uGroupId)
{
    const auto it = m_mapItems.find(uGroupId);
    if (it == m_mapItems.end() || !kz::UtilKzBase::getDataCenter())
        return;
    GroupTreeItem *pItem = it->second;
    // The entry goes before the row does. Deleting the row makes the tree call onItemDeleting,
    // which would erase the same entry and leave this iterator invalid.
    m_mapItems.erase(it);
    if (m_pTree)
        m_pTree->deleteItem(pItem);
    else if (CommonTreeViewItem *pParent = pItem->getParent())
        pParent->deleteChild(pItem);
    refreshHeader();
}

GroupTreeItem *ContactGroup::findItem(uint uGroupId) const
{
    const auto it = m_mapItems.find(uGroupId);
    return it == m_mapItems.end() ? nullptr : it->second;
}

int ContactGroup::compare(CommonTreeViewItem *a, CommonTreeViewItem *b)
{
    auto *pA = dynamic_cast<ContactBaseItem *>(a);
    auto *pB = dynamic_cast<ContactBaseItem *>(b);
    if (!pA || !pB)
        return 0;
    // A sort asks for this some n log n times: the group rows read their
    // role and name from one kernel object each, and their UTF-8 names are
    // compared as they stand.
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    // The quick path needs two group rows and the kernel's data. Other rows are compared through
    // their display names, which costs a QString for each.
    const bool bRows
        = pDataCenter && pA->getKind() == ContactKindGroup && pB->getKind() == ContactKindGroup;
    ITgroupSimpleInfo *pInfoA = bRows ? pDataCenter->GetTgroup(pA->getId(), 1)
                                      : Util::Data::getTgroupSimpleInfo(pA->getId());
    ITgroupSimpleInfo *pInfoB = bRows ? pDataCenter->GetTgroup(pB->getId(), 1)
                                      : Util::Data::getTgroupSimpleInfo(pB->getId());
    // A group the kernel does not describe counts as one the user only joined.
    const bool bOwnA = pInfoA && pInfoA->GetMyRole() == kRoleOwner;
    const bool bOwnB = pInfoB && pInfoB->GetMyRole() == kRoleOwner;
    if (bOwnA != bOwnB)
        return bOwnA ? -1 : 1;
    // Plain UTF-16 code-unit order, so the order is the same in every locale.
    int nByName = 0;
    // A group without a description compares as an empty name, so it comes first among the joined
    // ones.
    if (bRows)
        nByName = contactCompareNames(
            pInfoA ? pInfoA->GetTgroupName() : "", pInfoB ? pInfoB->GetTgroupName() : "");
    else
        nByName = pA->getDisplayName().compare(pB->getDisplayName(), Qt::CaseSensitive);
    if (nByName != 0)
        return nByName < 0 ? -1 : 1;
    // Ids settle equal names, so two different groups never tie: two named "Class" with ids 7 and
    // 9 keep 7 first, whatever order they arrived in.
    return pA->getId() < pB->getId() ? -1 : 1;
}

void ContactGroup::requestSort()
{
    // The last argument asks for a deferred sort, which is why this object has to cancel it before
    // it goes or changes trees.
    if (m_pTree && m_pHeader)
        m_pTree->requestSort(m_pHeader, this, false);
}

void ContactGroup::refreshRow(uint uGroupId)
{
    if (GroupTreeItem *pItem = findItem(uGroupId))
        pItem->updateItemWidget();
}

void ContactGroup::refreshHeader()
{
    if (m_pHeader)
        m_pHeader->updateItemWidget();
}

void ContactGroup::removeMemberRow(uint uGroupId, uint uMemberId)
{
    // Other members leaving do not touch the row; it goes only when the user is the one who left.
    if (uMemberId == Util::Data::getMyselfID())
        removeGroup(uGroupId);
}

// Called for items of the whole tree, other sections included, hence the cast below.
void ContactGroup::onItemDeleting(CommonTreeViewItem *pItem)
{
    if (!pItem)
        return;
    if (pItem == m_pHeader) {
        // The section goes as a whole; its rows follow.
        m_pHeader = nullptr;
        // The rows' own notifications come later and then find an empty map.
        m_mapItems.clear();
        return;
    }
    auto *pRow = dynamic_cast<GroupTreeItem *>(pItem);
    if (!pRow)
        return;
    const auto it = m_mapItems.find(pRow->getId());
    // The id alone is not enough: after a change of header the map may hold a new row for the same
    // group, and that entry must survive the old row's deletion.
    if (it != m_mapItems.end() && it->second == pRow)
        m_mapItems.erase(it);
}

// --- the group list ------------------------------------------------------------------------

void ContactGroup::OnTgroupListResponse(unsigned uGroupId)
{
    addGroup(uGroupId);
    requestSort();
}

void ContactGroup::OnTgroupListRemove(unsigned uGroupId)
{
    removeGroup(uGroupId);
}

void ContactGroup::OnTgroupListBaseInfoResponse(unsigned uGroupId)
{
    refreshRow(uGroupId);
}

void ContactGroup::OnTgroupListBaseInfoNotify(unsigned uGroupId)
{
    // The refresh redraws the row where it stands. Only the sort can move it if its name has
    // changed.
    refreshRow(uGroupId);
    requestSort();
}

void ContactGroup::OnTgroupListActivityInfoResponse(unsigned uGroupId)
{
    refreshRow(uGroupId);
    requestSort();
}

void ContactGroup::OnTgroupListActivityInfoNotify(unsigned uGroupId)
{
    refreshRow(uGroupId);
    requestSort();
}

// --- membership ----------------------------------------------------------------------------

// The answer to the user's own quit: a refused quit leaves the user in the
// group, so the row stays.
void ContactGroup::OnTgroupMemberShip4(unsigned uGroupId, unsigned short usResult)
{
    // A result of 0 means success.
    if (usResult == 0)
        removeGroup(uGroupId);
}

void ContactGroup::OnTgroupMemberShip5(
    unsigned uGroupId, unsigned, unsigned uMemberId, unsigned short)
{
    removeMemberRow(uGroupId, uMemberId);
}

void ContactGroup::OnTgroupMemberShip7(
    unsigned uGroupId, unsigned, unsigned uMemberId, unsigned short, const char *)
{
    removeMemberRow(uGroupId, uMemberId);
}

void ContactGroup::OnTgroupMemberShip9(unsigned uGroupId, unsigned, unsigned uMemberId,
    unsigned short, int, int, const char *, const char *, unsigned, bool)
{
    removeMemberRow(uGroupId, uMemberId);
}

// --- dissolving ----------------------------------------------------------------------------

void ContactGroup::OnTgroupDissolveResponse(unsigned uGroupId, unsigned short usResult)
{
    if (usResult == 0)
        removeGroup(uGroupId);
}

void ContactGroup::OnTgroupDissolveNotify(
    unsigned uGroupId, unsigned, const char *, const char *, unsigned, unsigned short, bool)
{
    // May follow a dissolve response that already took the row out; removeGroup ignores an id it
    // does not know.
    removeGroup(uGroupId);
}

// --- creating ------------------------------------------------------------------------------

void ContactGroup::OnTgroupCreateResponse(unsigned, unsigned short usCode)
{
    // Other codes end here without a message. The row for a new group comes through
    // OnTgroupCreated or OnTgroupCreateNotify, not from this answer.
    if (usCode != kCreateLimitReached)
        return;
    auto *pBox = new CommonMessageBox(nullptr, MessageBoxOk);
    pBox->setContent(
        tr("Fail to create group! Because the number of group has reached to the maximum."), false);
    // show() returns at once, so the box has to live on the heap to outlast this callback.
    pBox->show();
}

void ContactGroup::OnTgroupCreated(unsigned uGroupId)
{
    addGroup(uGroupId);
    requestSort();
}

void ContactGroup::OnTgroupCreateNotify(unsigned uGroupId)
{
    addGroup(uGroupId);
    requestSort();
}

// --- roles and rights ----------------------------------------------------------------------

void ContactGroup::OnTgroupRoleChange(unsigned uGroupId, int)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    // Three outcomes: a group the kernel does not describe keeps its row as it is, an available
    // one is redrawn, and an unavailable one loses its row, by the same test load uses.
    if (ITgroupSimpleInfo *pGroup = pDataCenter ? pDataCenter->GetTgroup(uGroupId, 1) : nullptr) {
        if (pGroup->IsAvailable())
            refreshRow(uGroupId);
        else
            removeGroup(uGroupId);
    }
    // The owner role is the first sort key: a user who becomes owner sees the group move up from
    // the joined ones to the own ones.
    requestSort();
}

void ContactGroup::OnTgroupAuthorityUpdate(unsigned uGroupId)
{
    refreshRow(uGroupId);
    requestSort();
}
