#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

class CommonTreeView;
class ContactGroup;
class ContactOfficial;
class ContactTopTreeItem;

// The kernel data of a contact test, written as the kernel stand-in's JSON:
// the signed-in user 10001 with the groups, official accounts, friends and
// friend groups a test adds.
class ContactKernel
{
public:
    static constexpr unsigned kMyself = 10001;

    // role: the user's role (2 owner); the owner is the user for role 2 and
    // 20099 otherwise. extra adds or overrides keys ("available", "charge",
    // "vip", "noDisturb", "authorities", "owner", ...). A group added again
    // takes the place of the first.
    ContactKernel &group(
        unsigned uId, const QString &strName, int iRole, const QJsonObject &extra = QJsonObject());
    // strDetail: the account's description (none when empty).
    ContactKernel &account(unsigned uId, const QString &strName, bool bNotify = true,
        const QString &strDetail = QString());
    ContactKernel &buddy(unsigned uId, const QString &strNick, unsigned uFriendGroupId = 0);
    ContactKernel &friendGroup(unsigned uId, const QString &strName, int iOrder = 0);

    QByteArray json() const;
    // Replaces the stand-in's store; false (with a warning) when it refuses.
    bool load() const;

private:
    QJsonArray m_groups;
    QJsonArray m_accounts;
    QJsonArray m_buddies;
    QJsonArray m_friendGroups;
};

// The contact tree as the contact page builds it: the groups header and the
// official-accounts header under the root, each handed to its source, the
// sources children of the tree. The tree is a top-level widget of 270 x 600.
class ContactTreeFixture
{
public:
    explicit ContactTreeFixture(bool bOfficials = true);
    ~ContactTreeFixture();

    // Loads both sections and opens them.
    void load();
    void show();
    // The ids of a header's rows, top down.
    QList<uint> rows(ContactTopTreeItem *pHeader) const;
    QList<uint> groupRows() const { return rows(m_pGroupHeader); }
    QList<uint> officialRows() const { return rows(m_pOfficialHeader); }
    // Runs the sort the sources asked for now instead of in 300 ms.
    void sortNow();

    QPointer<CommonTreeView> m_pTree;
    ContactTopTreeItem *m_pGroupHeader = nullptr;
    ContactTopTreeItem *m_pOfficialHeader = nullptr;
    QPointer<ContactGroup> m_pGroups;
    QPointer<ContactOfficial> m_pOfficials;
};
