#include "kernel/utildata.h"

#include "kernel/services.h"
#include "store.h"

using kzstub::KernelStore;

namespace {

kzstub::StoreData &data()
{
    return KernelStore::instance().data();
}

// Plain lookups go through the data centre, so that a switched-off data
// centre hides the data here too.
bool hasDataCenter()
{
    return KernelStore::instance().isEnabled(kz::KernelService::DataCenter);
}

QString firstNonEmpty(std::initializer_list<const char *> texts)
{
    for (const char *lpText : texts) {
        if (lpText && *lpText)
            return QString::fromUtf8(lpText);
    }
    return QString();
}

} // namespace

namespace Util {
namespace Data {

unsigned getMyselfID()
{
    IMyselfUser *pMyself = getMySelfUser();
    return pMyself ? pMyself->GetUserID() : 0;
}

unsigned GetKzMyselfID()
{
    if (!hasDataCenter())
        return 0;
    return data().uKzMyselfId ? data().uKzMyselfId : getMyselfID();
}

IMyselfUser *getMySelfUser()
{
    return hasDataCenter() ? data().myself.get() : nullptr;
}

bool isMySelf(unsigned uUserId)
{
    return uUserId != 0 && uUserId == getMyselfID();
}

int getMyselfIdentity(unsigned uGroupId)
{
    ITgroupSimpleInfo *pGroup = getTgroupSimpleInfo(uGroupId);
    if (!pGroup)
        return -1;
    // A group the user only visits through its class channel.
    return pGroup->IsAvailable() ? pGroup->GetMyRole() : 5;
}

int getSelfStatus()
{
    return data().iSelfStatus;
}

bool isNetworkReconnecting()
{
    return KernelStore::instance().isNetworkReconnecting();
}

unsigned getCurServerTime()
{
    return KernelStore::instance().serverTime();
}

const char *getAccessToken()
{
    return data().accessToken.constData();
}

const char *getPlatformName()
{
    return data().platformName.constData();
}

unsigned getSendFlowerNum()
{
    return data().uSendFlowerNum;
}

IFileBaseSetting *getFileBaseSetting()
{
    return hasDataCenter() ? data().fileBaseSetting.get() : nullptr;
}

ITgroupSimpleInfo *getTgroupSimpleInfo(unsigned uGroupId)
{
    return hasDataCenter() ? KernelStore::instance().group(uGroupId) : nullptr;
}

ITgroupChannel *getTgroupChannel(unsigned uGroupId)
{
    kzstub::TgroupObject *pGroup
        = hasDataCenter() ? KernelStore::instance().group(uGroupId) : nullptr;
    return pGroup ? pGroup->channel.get() : nullptr;
}

ITgroupChannel *getFirstActivityTgroupChannel()
{
    if (!hasDataCenter())
        return nullptr;
    for (const kzstub::Ref<kzstub::TgroupObject> &group : qAsConst(data().groups)) {
        if (group->channel && group->channel->bActive)
            return group->channel.get();
    }
    return nullptr;
}

ITgroupUser *getTgroupUser(unsigned uGroupId, unsigned uUserId)
{
    kzstub::TgroupObject *pGroup
        = hasDataCenter() ? KernelStore::instance().group(uGroupId) : nullptr;
    return pGroup ? pGroup->members.value(uUserId).get() : nullptr;
}

bool isMyselfTgroupMember(unsigned uGroupId)
{
    ITgroupSimpleInfo *pGroup = getTgroupSimpleInfo(uGroupId);
    return pGroup && pGroup->IsAvailable();
}

bool isShieldMessageFlicker(unsigned uGroupId)
{
    kzstub::TgroupObject *pGroup
        = hasDataCenter() ? KernelStore::instance().group(uGroupId) : nullptr;
    return pGroup && pGroup->bShieldFlicker;
}

bool canDoSthWithSelf(unsigned uGroupId, int iRight)
{
    ITgroupSimpleInfo *pGroup = getTgroupSimpleInfo(uGroupId);
    return pGroup && pGroup->HasAuthority(iRight);
}

kz::IAvChannelNetwork *getAvNetwork(int, unsigned uGroupId)
{
    kzstub::TgroupObject *pGroup
        = hasDataCenter() ? KernelStore::instance().group(uGroupId) : nullptr;
    return pGroup ? pGroup->avNetwork.get() : nullptr;
}

IOfficialAccount *GetOfficialAccount(unsigned uOAId)
{
    return hasDataCenter() ? data().accounts.value(uOAId).get() : nullptr;
}

IFriendUser *getFriendUser(unsigned uUserId)
{
    return hasDataCenter() ? data().friends.value(uUserId).get() : nullptr;
}

QString getRemarkName(unsigned uUserId)
{
    IFriendUser *pFriend = getFriendUser(uUserId);
    return pFriend ? QString::fromUtf8(pFriend->GetRemarkName()) : QString();
}

QString getSignature(unsigned uUserId)
{
    if (IMyselfUser *pMyself = getMySelfUser()) {
        if (pMyself->GetUserID() == uUserId)
            return QString::fromUtf8(data().myself->u.signature);
    }
    IFriendUser *pFriend = getFriendUser(uUserId);
    return pFriend ? QString::fromUtf8(pFriend->GetSignature()) : QString();
}

} // namespace Data

namespace Form {

QString getFriendUserDisplayName(
    unsigned uUserId, const char *lpUserName, const char *lpNickName, const char *lpExtraName)
{
    const QString strRemark = Data::getRemarkName(uUserId);
    if (!strRemark.isEmpty())
        return strRemark;
    const QString strName = firstNonEmpty({lpNickName, lpUserName, lpExtraName});
    return strName.isEmpty() ? QString::number(uUserId) : strName;
}

QString getTgroupUserDisplayName(
    unsigned uUserId, const char *lpUserName, const char *lpNickName, const char *lpExtraName)
{
    // In a group the name the member gave the group comes first.
    const QString strName = firstNonEmpty({lpExtraName, lpNickName, lpUserName});
    if (!strName.isEmpty())
        return strName;
    return getFriendUserDisplayName(uUserId, nullptr, nullptr, nullptr);
}

QString GetUniformUserDisplayName(unsigned uUserId)
{
    if (IFriendUser *pFriend = Data::getFriendUser(uUserId)) {
        return getFriendUserDisplayName(
            uUserId, pFriend->GetUserName(), pFriend->GetNickName(), pFriend->GetExtraName());
    }
    if (IMyselfUser *pMyself = Data::getMySelfUser()) {
        if (pMyself->GetUserID() == uUserId) {
            return getFriendUserDisplayName(
                uUserId, pMyself->GetUserName(), pMyself->GetNickName(), pMyself->GetExtraName());
        }
    }
    // A stranger may still be known as a member of one of the user's groups.
    if (hasDataCenter()) {
        for (const kzstub::Ref<kzstub::TgroupObject> &group : qAsConst(data().groups)) {
            if (kzstub::TgroupUserObject *pMember = group->members.value(uUserId).get()) {
                return getFriendUserDisplayName(uUserId, pMember->GetUserName(),
                    pMember->GetNickName(), pMember->GetExtraName());
            }
        }
    }
    return QString::number(uUserId);
}

QString getTgroupDisplayName(unsigned uGroupId)
{
    ITgroupSimpleInfo *pGroup = Data::getTgroupSimpleInfo(uGroupId);
    const QString strName = pGroup ? QString::fromUtf8(pGroup->GetTgroupName()) : QString();
    return strName.isEmpty() ? QString::number(uGroupId) : strName;
}

QString getOfficialDisplayName(unsigned uOAId)
{
    IOfficialAccount *pAccount = Data::GetOfficialAccount(uOAId);
    const QString strName = pAccount ? QString::fromUtf8(pAccount->GetName()) : QString();
    return strName.isEmpty() ? QString::number(uOAId) : strName;
}

} // namespace Form
} // namespace Util

namespace UtilAvatar {

QString userFaceLocalPath(unsigned uUserId, int iSize)
{
    return kzstub::avatarPath(kzstub::AvatarUser, uUserId, iSize);
}

QString groupFaceLocalPath(unsigned uGroupId, int iSize)
{
    return kzstub::avatarPath(kzstub::AvatarTgroup, uGroupId, iSize);
}

QString officialFaceLocalPath(unsigned uOAId, int iSize)
{
    return kzstub::avatarPath(kzstub::AvatarOA, uOAId, iSize);
}

} // namespace UtilAvatar
