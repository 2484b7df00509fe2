#include "contact/contactutil.h"

#include <algorithm>
#include <vector>

#include "kernel/kernel.h"

QString contactGroupName(uint uGroupId)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    ITgroupSimpleInfo *pGroup = pDataCenter ? pDataCenter->GetTgroup(uGroupId, 1) : nullptr;
    return pGroup ? QString::fromUtf8(pGroup->GetTgroupName()) : QString();
}

QString contactOfficialName(uint uOAId)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    IOfficialAccount *pAccount = pDataCenter ? pDataCenter->GetOfficialAccountInfo(uOAId) : nullptr;
    return pAccount ? QString::fromUtf8(pAccount->GetName()) : QString();
}

QString contactFriendName(uint uUserId)
{
    return Util::Form::GetUniformUserDisplayName(uUserId);
}

QString contactFriendGroupTitle(uint uFriendGroupId)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    IFriendGroup *pGroup = pDataCenter ? pDataCenter->GetFriendGroup(uFriendGroupId) : nullptr;
    if (!pGroup)
        return QString();
    const int nMembers = pDataCenter->GetFriendGroupMemberCount(uFriendGroupId);
    // Two blanks before the bracket.
    return QString::fromUtf8(pGroup->GetName()) + QStringLiteral("  (%1)").arg(nMembers);
}

int contactAvailableGroupCount()
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return 0;
    const int nCount = pDataCenter->GetTgroupCount();
    if (nCount <= 0)
        return 0;
    std::vector<ITgroupSimpleInfo *> groups(size_t(nCount), nullptr);
    const int nFilled = std::min(pDataCenter->GetTgroupList(groups.data(), nCount), nCount);
    int nAvailable = 0;
    for (int i = 0; i < nFilled; ++i)
        nAvailable += groups[size_t(i)] && groups[size_t(i)]->IsAvailable() ? 1 : 0;
    return nAvailable;
}
