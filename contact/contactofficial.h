#pragma once

#include <QObject>
#include <QPointer>

#include <map>

#include "kernel/kernel.h"

class CommonTreeView;
class CommonTreeViewItem;
class ContactTopTreeItem;
class OfficialTreeItem;

// The official-accounts section of the contact tree: it loads the accounts
// the user follows under its header and adds the ones the kernel reports as
// new. Rows keep the order they came in; an account that is unfollowed stays
// until the next start. The rows belong to the tree.
class ContactOfficial : public QObject,
                        public CUnknownObject<IMessageOARecentObserver>,
                        public CUnknownObject<IMessageOANewMessageObserver>,
                        public CUnknownObject<IMessageOAHistoryMessageObserver>,
                        public CUnknownObject<IMessageOAMessageImgObserver>
{
    Q_OBJECT

public:
    explicit ContactOfficial(QObject *parent = nullptr);
    ~ContactOfficial() override;

    // As ContactGroup::setTreeView: taking the tree away detaches the source.
    void setTreeView(CommonTreeView *pTree);
    void setHeader(ContactTopTreeItem *pHeader);
    CommonTreeView *treeView() const;
    ContactTopTreeItem *header() const { return m_pHeader; }

    void load();
    void setExpanded(bool bExpanded);
    void addOfficial(uint uOAId);
    OfficialTreeItem *findItem(uint uOAId) const;
    int rowCount() const { return int(m_mapItems.size()); }

protected:
    // IMessageOARecentObserver
    void OnOARecentAdd(unsigned uOAId, unsigned uTime) override;

private slots:
    void onItemDeleting(CommonTreeViewItem *pItem);

private:
    Q_DISABLE_COPY(ContactOfficial)

    std::map<uint, OfficialTreeItem *> m_mapItems;
    QPointer<CommonTreeView> m_pTree;
    ContactTopTreeItem *m_pHeader = nullptr;
};
