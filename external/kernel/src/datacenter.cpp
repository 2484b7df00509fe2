#include "store.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace kzstub {

namespace {

KernelStore &store()
{
    return KernelStore::instance();
}

StoreData &data()
{
    return KernelStore::instance().data();
}

// Recent chats in list order: stuck ones first (higher sticky value first),
// then by time, newest first.
QVector<RecentChatObject *> orderedRecents()
{
    QVector<RecentChatObject *> chats;
    chats.reserve(data().recents.size());
    for (const Ref<RecentChatObject> &chat : qAsConst(data().recents))
        chats.append(chat.get());
    std::stable_sort(chats.begin(), chats.end(), [](RecentChatObject *a, RecentChatObject *b) {
        if (a->uSticky != b->uSticky)
            return a->uSticky > b->uSticky;
        return a->uTime > b->uTime;
    });
    return chats;
}

// Fills a caller's buffer with up to iCount objects of a map, in id order.
template<class Object, class Interface>
int writeObjects(const QMap<unsigned, Ref<Object>> &objects, Interface **ppOut, int iCount)
{
    if (!ppOut || iCount <= 0)
        return 0;
    int iWritten = 0;
    for (auto it = objects.constBegin(); it != objects.constEnd() && iWritten < iCount; ++it)
        ppOut[iWritten++] = it->get();
    return iWritten;
}

class DataCenter final : public KernelObject<IDataCenter>
{
public:
    IRecentChat *GetBuddyChat(unsigned uBuddyId) override
    {
        return store().recent(ChatKindBuddy, uBuddyId);
    }
    IRecentChat *GetTgroupChat(unsigned uGroupId) override
    {
        return store().recent(ChatKindTgroup, uGroupId);
    }
    IRecentChat *GetOAChat(unsigned uOAId) override { return store().recent(ChatKindOA, uOAId); }
    IRecentChat *GetNotifyChat() override { return store().recent(ChatKindNotify, 9527); }
    IRecentChat *GetChatByKey(quint64 uChatKey) override
    {
        return data().recents.value(uChatKey).get();
    }
    IChatCreateParam *GetChatCreateParam() override
    {
        if (!m_param)
            m_param = Ref<ChatCreateParamObject>(new ChatCreateParamObject);
        return m_param.get();
    }
    IRecentChat *CreateBuddyChat(unsigned uBuddyId, IChatCreateParam *) override
    {
        return uBuddyId ? store().ensureRecent(ChatKindBuddy, uBuddyId) : nullptr;
    }
    IRecentChat *CreateTgroupChat(unsigned uGroupId, IChatCreateParam *) override
    {
        return uGroupId ? store().ensureRecent(ChatKindTgroup, uGroupId) : nullptr;
    }
    IRecentChat *CreateOAChat(unsigned uOAId, IChatCreateParam *) override
    {
        return uOAId ? store().ensureRecent(ChatKindOA, uOAId) : nullptr;
    }
    IRecentChat *CreateNotifyChat(IChatCreateParam *) override
    {
        return store().ensureRecent(ChatKindNotify, 9527);
    }
    void PrepareBuddyChat(unsigned uBuddyId) override
    {
        store().record(QStringLiteral("PrepareBuddyChat"), {uBuddyId});
    }
    void CloseBuddyChat(unsigned uBuddyId) override
    {
        store().record(QStringLiteral("CloseBuddyChat"), {uBuddyId});
    }
    void CloseTgroupChat(unsigned uGroupId) override
    {
        store().record(QStringLiteral("CloseTgroupChat"), {uGroupId});
    }
    int GetRecentChatCount() override { return data().recents.size(); }
    int GetRecentChats(IRecentChat **ppChats, int iCount) override
    {
        if (!ppChats || iCount <= 0)
            return 0;
        const QVector<RecentChatObject *> chats = orderedRecents();
        const int iWritten = qMin(iCount, chats.size());
        for (int i = 0; i < iWritten; ++i)
            ppChats[i] = chats[i];
        return iWritten;
    }

    IChatMsg *GetBuddyRecent(unsigned uBuddyId) override
    {
        return data().buddyLast.value(uBuddyId).get();
    }
    IChatMsg *GetTgroupRecent(unsigned uGroupId) override
    {
        return data().groupLast.value(uGroupId).get();
    }
    IOAMsg *GetOARecent(unsigned uOAId) override { return data().oaLast.value(uOAId).get(); }

    IMyselfUser *GetMyselfUser() override { return data().myself.get(); }
    IFriendUser *GetFriendUser(unsigned uUserId) override
    {
        return data().friends.value(uUserId).get();
    }
    bool IsFriend(unsigned uUserId) override { return data().friends.contains(uUserId); }
    bool IsSpecialUser(unsigned uUserId) override { return uUserId != 0 && uUserId < 10000; }
    ITgroupUser *GetTgroupUser(unsigned uGroupId, unsigned uUserId) override
    {
        TgroupObject *pGroup = store().group(uGroupId);
        return pGroup ? pGroup->members.value(uUserId).get() : nullptr;
    }

    ITgroupSimpleInfo *GetTgroup(unsigned uGroupId, int) override
    {
        return store().group(uGroupId);
    }
    int GetTgroupCount() override { return data().groups.size(); }
    int GetTgroupList(ITgroupSimpleInfo **ppGroups, int iCount) override
    {
        return writeObjects(data().groups, ppGroups, iCount);
    }
    ITgroupChannel *GetTgroupChannel(unsigned uGroupId) override
    {
        TgroupObject *pGroup = store().group(uGroupId);
        return pGroup ? pGroup->channel.get() : nullptr;
    }
    ITgroupMsgSetting *GetTgroupMsgSetting(unsigned uGroupId) override
    {
        TgroupObject *pGroup = store().group(uGroupId);
        return pGroup ? pGroup->msgSetting.get() : nullptr;
    }
    ITgroupChannelRecord *GetTgroupChannelRecord(unsigned uGroupId) override
    {
        TgroupObject *pGroup = store().group(uGroupId);
        if (!pGroup)
            return nullptr;
        if (!pGroup->channelRecord)
            pGroup->channelRecord = Ref<TgroupChannelRecordObject>(new TgroupChannelRecordObject);
        return pGroup->channelRecord.get();
    }
    void RemoveTgroupChannelRecord(unsigned uGroupId) override
    {
        if (TgroupObject *pGroup = store().group(uGroupId))
            pGroup->channelRecord.reset();
    }

    IOfficialAccount *GetOfficialAccountInfo(unsigned uOAId) override
    {
        return data().accounts.value(uOAId).get();
    }
    int GetOfficialAccountCount() override { return data().accounts.size(); }
    int GetOfficialAccountList(IOfficialAccount **ppAccounts, int iCount) override
    {
        return writeObjects(data().accounts, ppAccounts, iCount);
    }

    IFriendGroup *GetFriendGroup(unsigned uFriendGroupId) override
    {
        return data().friendGroups.value(uFriendGroupId).get();
    }
    int GetFriendGroupIds(unsigned *pIds, int iCount) override
    {
        if (!pIds || iCount <= 0)
            return 0;
        QVector<FriendGroupObject *> groups;
        for (const Ref<FriendGroupObject> &group : qAsConst(data().friendGroups))
            groups.append(group.get());
        std::stable_sort(groups.begin(), groups.end(),
            [](FriendGroupObject *a, FriendGroupObject *b) { return a->iOrder < b->iOrder; });
        const int iWritten = qMin(iCount, groups.size());
        for (int i = 0; i < iWritten; ++i)
            pIds[i] = groups[i]->uId;
        return iWritten;
    }
    int GetFriendGroupMemberCount(unsigned uFriendGroupId) override
    {
        if (!data().friendGroups.contains(uFriendGroupId))
            return 0;
        int iCount = 0;
        for (const Ref<FriendUserObject> &user : qAsConst(data().friends))
            iCount += user->u.uFriendGroupId == uFriendGroupId ? 1 : 0;
        return iCount;
    }
    int GetFriendGroupMembers(unsigned uFriendGroupId, unsigned *pIds, int iCount) override
    {
        if (!pIds || iCount <= 0 || !data().friendGroups.contains(uFriendGroupId))
            return 0;
        int iWritten = 0;
        for (const Ref<FriendUserObject> &user : qAsConst(data().friends)) {
            if (iWritten == iCount)
                break;
            if (user->u.uFriendGroupId == uFriendGroupId)
                pIds[iWritten++] = user->u.uId;
        }
        return iWritten;
    }

    ICompany *GetCurrentCompany() override { return data().company.get(); }

    bool IsClientPageUrl(const char *lpUrl) override
    {
        // Scheme, host and port must be the page's own; only the path may
        // continue the prefix. A plain text prefix would take
        // "https://own.example.evil/" for a page of "https://own.example".
        const QUrl url(QString::fromUtf8(lpUrl ? lpUrl : ""), QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
            return false;
        for (const QString &strPrefix : qAsConst(data().clientPageUrls)) {
            const QUrl prefix(strPrefix);
            if (prefix.scheme() == url.scheme() && prefix.host() == url.host()
                && prefix.port() == url.port() && url.path().startsWith(prefix.path()))
                return true;
        }
        return false;
    }
    bool IsMessageSoundBlocked() override { return data().bMessageSoundBlocked; }

private:
    Ref<ChatCreateParamObject> m_param;
};

} // namespace

IUnknown *createDataCenter()
{
    return static_cast<IDataCenter *>(new DataCenter);
}

QString avatarPath(AvatarKind kind, unsigned uId, int)
{
    QByteArray explicitPath;
    const char *lpPrefix = "user";
    switch (kind) {
    case AvatarUser:
        if (data().myself && data().myself->u.uId == uId)
            explicitPath = data().myself->u.avatar;
        else if (FriendUserObject *pFriend = data().friends.value(uId).get())
            explicitPath = pFriend->u.avatar;
        break;
    case AvatarTgroup:
        lpPrefix = "group";
        if (TgroupObject *pGroup = store().group(uId))
            explicitPath = pGroup->avatar;
        break;
    case AvatarOA:
        lpPrefix = "oa";
        if (OfficialAccountObject *pAccount = data().accounts.value(uId).get())
            explicitPath = pAccount->avatar;
        break;
    }
    if (!explicitPath.isEmpty()) {
        const QString strPath = QString::fromUtf8(explicitPath);
        return QFileInfo(strPath).isFile() ? strPath : QString();
    }
    if (data().strAvatarFolder.isEmpty() || uId == 0)
        return QString();
    const QString strPath
        = QDir(data().strAvatarFolder)
              .filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(lpPrefix)).arg(uId));
    return QFileInfo(strPath).isFile() ? strPath : QString();
}

} // namespace kzstub
