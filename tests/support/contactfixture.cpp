/*
 * Builds kernel data as JSON and sets up a contact tree for tests to load and read back. The
 * kernel builder's methods gather objects into arrays and return the builder, so calls can be
 * chained; json() joins the arrays under one root and load() hands the text to the kernel driver.
 * The two classes hold no reference to each other, so a test loads its kernel data itself before
 * it calls the fixture's load().
 */
#include "support/contactfixture.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>

#include "contact/contactbaseitem.h"
#include "contact/contactgroup.h"
#include "contact/contactofficial.h"
#include "contact/contacttoptreeitem.h"
#include "kernel/kerneldriver.h"
#include "toolkit/commontreeview.h"

ContactKernel &ContactKernel::group(
    unsigned uId, const QString &strName, int iRole, const QJsonObject &extra)
{
    // Ids are stored as double because QJsonValue has no unsigned constructor; a double holds
    // every 32-bit id exactly, so 3000000000 does not turn negative.
    QJsonObject group {{"id", double(uId)}, {"name", strName}, {"role", iRole},
        {"owner", double(iRole == 2 ? kMyself : 20099)}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        group.insert(it.key(), it.value());
    for (int i = 0; i < m_groups.size(); ++i) {
        if (m_groups.at(i).toObject().value(QStringLiteral("id")).toDouble() == double(uId)) {
            // The new object takes over the old index and nothing is merged: after adding 100, 200
            // and 100 again, the order is still 100, 200, and extra keys given only the first time
            // are gone.
            m_groups.replace(i, group);
            return *this;
        }
    }
    m_groups.append(group);
    return *this;
}

ContactKernel &ContactKernel::account(
    unsigned uId, const QString &strName, bool bNotify, const QString &strDetail)
{
    QJsonObject account {{"id", double(uId)}, {"name", strName}, {"notify", bNotify}};
    if (!strDetail.isEmpty())
        account.insert(QStringLiteral("detail"), strDetail);
    m_accounts.append(account);
    return *this;
}

ContactKernel &ContactKernel::buddy(unsigned uId, const QString &strNick, unsigned uFriendGroupId)
{
    // The name is derived from the id, so 20001 becomes "u20001". Unlike groups, a repeated id
    // adds a second entry.
    m_buddies.append(QJsonObject {{"id", double(uId)}, {"name", QStringLiteral("u%1").arg(uId)},
        {"nick", strNick}, {"group", double(uFriendGroupId)}});
    return *this;
}

ContactKernel &ContactKernel::friendGroup(unsigned uId, const QString &strName, int iOrder)
{
    m_friendGroups.append(QJsonObject {{"id", double(uId)}, {"name", strName}, {"order", iOrder}});
    return *this;
}

QByteArray ContactKernel::json() const
{
    const QJsonObject root {
        {"self", QJsonObject {{"id", double(kMyself)}, {"name", "me"}, {"nick", "Me"}}},
        {"serverTime", 1000}, {"groups", m_groups}, {"officialAccounts", m_accounts},
        {"buddies", m_buddies}, {"friendGroups", m_friendGroups}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool ContactKernel::load() const
{
    QString strError;
    if (kz::KernelDriver::loadJson(json(), &strError))
        return true;
    qWarning() << "kernel data refused:" << strError;
    return false;
}

ContactTreeFixture::ContactTreeFixture(bool bOfficials)
{
    m_pTree = new CommonTreeView;
    m_pTree->resize(270, 600);

    m_pGroups = new ContactGroup(m_pTree);
    m_pGroupHeader = new ContactTopTreeItem;
    m_pGroupHeader->setKind(ContactKindGroupHeader);
    m_pTree->insertItem(
        CommonTreeViewItem::kRootHandle, m_pGroupHeader, CommonTreeViewItem::kLastHandle, false);
    m_pGroups->setHeader(m_pGroupHeader);
    m_pGroups->setTreeView(m_pTree);

    // Without officials both official pointers stay null, which the other methods check for.
    if (!bOfficials)
        return;
    m_pOfficials = new ContactOfficial(m_pTree);
    m_pOfficialHeader = new ContactTopTreeItem;
    m_pOfficialHeader->setKind(ContactKindOfficialHeader);
    m_pTree->insertItem(
        CommonTreeViewItem::kRootHandle, m_pOfficialHeader, CommonTreeViewItem::kLastHandle, false);
    m_pOfficials->setHeader(m_pOfficialHeader);
    m_pOfficials->setTreeView(m_pTree);
}

ContactTreeFixture::~ContactTreeFixture()
{
    // As the page does: the sources let go of the tree before it goes.
    if (m_pGroups)
        m_pGroups->setTreeView(nullptr);
    // Null when the fixture was built without officials, or when the source has already been
    // destroyed, since QPointer clears itself.
    if (m_pOfficials)
        m_pOfficials->setTreeView(nullptr);
    delete m_pTree;
}

void ContactTreeFixture::load()
{
    m_pGroups->load();
    if (m_pOfficials)
        m_pOfficials->load();
    m_pGroups->setExpanded(true);
    if (m_pOfficials)
        m_pOfficials->setExpanded(true);
    sortNow();
}

void ContactTreeFixture::show()
{
    m_pTree->show();
    m_pTree->requestRelayout(true);
    QCoreApplication::processEvents();
}

QList<uint> ContactTreeFixture::rows(ContactTopTreeItem *pHeader) const
{
    QList<uint> ids;
    if (!pHeader)
        return ids;
    // The cast is unchecked, so every child of the header must be a ContactBaseItem.
    for (CommonTreeViewItem *pRow : pHeader->getChildren())
        ids.append(static_cast<ContactBaseItem *>(pRow)->getId());
    return ids;
}

void ContactTreeFixture::sortNow()
{
    // Only the groups section is sorted; the official accounts are merely laid out again with the
    // rest of the tree.
    if (m_pGroups && m_pGroupHeader)
        m_pTree->requestSort(m_pGroupHeader, m_pGroups, true);
    m_pTree->requestRelayout(true);
}
