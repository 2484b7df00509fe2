#pragma once

#include <QObject>
#include <QPointer>

#include <map>

#include "kernel/kernel.h"
#include "toolkit/commontreesortdelegate.h"

class CommonTreeView;
class CommonTreeViewItem;
class ContactTopTreeItem;
class GroupTreeItem;

// The groups section of the contact tree: it loads the user's available
// groups under its header, follows the kernel's group events to add, refresh
// and remove rows, and orders the rows (owned groups first, then by name).
// The rows belong to the tree; the source only finds them by id.
class ContactGroup : public QObject,
                     public CUnknownObject<IMessageTgroupListObserver>,
                     public CUnknownObject<IMessageTgroupMemberShipObserver>,
                     public CUnknownObject<IMessageTgroupDissolveObserver>,
                     public CUnknownObject<IMessageTgroupCreateObserver>,
                     public CUnknownObject<IMessageTgroupAuthorityObserver>,
                     public CommonTreeSortDelegate
{
    Q_OBJECT

public:
    // The create answer's code when the user has reached the most groups.
    static constexpr unsigned short kCreateLimitReached = 2;

    explicit ContactGroup(QObject *parent = nullptr);
    ~ContactGroup() override;

    // The tree the header lies in: it sorts the rows and tells of rows it
    // deletes itself. Taking the tree away detaches the source: it forgets
    // header and rows, which stay the tree's.
    void setTreeView(CommonTreeView *pTree);
    void setHeader(ContactTopTreeItem *pHeader);
    CommonTreeView *treeView() const;
    ContactTopTreeItem *header() const { return m_pHeader; }

    // Adds the available groups the kernel lists; rows already there stay.
    void load();
    void setExpanded(bool bExpanded);
    void addGroup(uint uGroupId);
    void removeGroup(uint uGroupId);
    GroupTreeItem *findItem(uint uGroupId) const;
    int rowCount() const { return int(m_mapItems.size()); }

    // CommonTreeSortDelegate
    int compare(CommonTreeViewItem *a, CommonTreeViewItem *b) override;

protected:
    // IMessageTgroupListObserver
    void OnTgroupListResponse(unsigned uGroupId) override;
    void OnTgroupListRemove(unsigned uGroupId) override;
    void OnTgroupListBaseInfoResponse(unsigned uGroupId) override;
    void OnTgroupListBaseInfoNotify(unsigned uGroupId) override;
    void OnTgroupListActivityInfoResponse(unsigned uGroupId) override;
    void OnTgroupListActivityInfoNotify(unsigned uGroupId) override;
    // IMessageTgroupMemberShipObserver
    void OnTgroupMemberShip4(unsigned uGroupId, unsigned short usResult) override;
    void OnTgroupMemberShip5(unsigned uGroupId, unsigned uOperatorId, unsigned uMemberId,
        unsigned short usResult) override;
    void OnTgroupMemberShip7(unsigned uGroupId, unsigned uOperatorId, unsigned uMemberId,
        unsigned short usResult, const char *lpText) override;
    void OnTgroupMemberShip9(unsigned uGroupId, unsigned uOperatorId, unsigned uMemberId,
        unsigned short usResult, int iOldRole, int iNewRole, const char *lpMemberName,
        const char *lpOperatorName, unsigned uTime, bool bNotify) override;
    // IMessageTgroupDissolveObserver
    void OnTgroupDissolveResponse(unsigned uGroupId, unsigned short usResult) override;
    void OnTgroupDissolveNotify(unsigned uGroupId, unsigned uOperatorId, const char *lpOperatorName,
        const char *lpTgroupName, unsigned uTime, unsigned short usReason,
        bool bByManager) override;
    // IMessageTgroupCreateObserver
    void OnTgroupCreateResponse(unsigned uGroupId, unsigned short usCode) override;
    void OnTgroupCreated(unsigned uGroupId) override;
    void OnTgroupCreateNotify(unsigned uGroupId) override;
    // IMessageTgroupAuthorityObserver
    void OnTgroupRoleChange(unsigned uGroupId, int iRole) override;
    void OnTgroupAuthorityUpdate(unsigned uGroupId) override;

private slots:
    void onItemDeleting(CommonTreeViewItem *pItem);

private:
    Q_DISABLE_COPY(ContactGroup)

    void requestSort();
    void refreshRow(uint uGroupId);
    void refreshHeader();
    void removeMemberRow(uint uGroupId, uint uMemberId);

    std::map<uint, GroupTreeItem *> m_mapItems;
    QPointer<CommonTreeView> m_pTree;
    ContactTopTreeItem *m_pHeader = nullptr;
};
