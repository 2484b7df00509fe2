/*
 * Reads names and counts afresh from the kernel and copies the texts into a QString before
 * returning, so callers hold no kernel pointers. Lookups through the data centre give an empty
 * text or 0 when the centre or the entry is missing. contactCompareNames works on the bytes alone
 * and needs no kernel.
 */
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
    // Count and list are separate calls, so the result is capped at the slots allocated: with 5
    // counted and 7 reported, 5 are read. Null entries count as unavailable.
    const int nFilled = std::min(pDataCenter->GetTgroupList(groups.data(), nCount), nCount);
    int nAvailable = 0;
    for (int i = 0; i < nFilled; ++i)
        nAvailable += groups[size_t(i)] && groups[size_t(i)]->IsAvailable() ? 1 : 0;
    return nAvailable;
}

int contactCompareNames(const char *lpA, const char *lpB)
{
    // Unsigned bytes matter: as signed char, a byte from 0x80 up would be negative and pass the
    // ASCII test below. A null name is read as an empty one.
    const auto *pA = reinterpret_cast<const unsigned char *>(lpA ? lpA : "");
    const auto *pB = reinterpret_cast<const unsigned char *>(lpB ? lpB : "");
    // Stops at the first difference or at the end of both. For "ab" and "abc" it stops at 0
    // against 'c', which gives -1.
    while (*pA && *pA == *pB) {
        ++pA;
        ++pB;
    }
    // Where both differ in ASCII (or one ends) the bytes before are whole
    // characters alike, and an ASCII byte is its own code unit. Anything
    // else is decoded as the names show.
    if (*pA < 0x80 && *pB < 0x80)
        return *pA == *pB ? 0 : (*pA < *pB ? -1 : 1);
    // Byte order is not enough here: U+FF5E starts with EF and U+1F600 with F0, yet in UTF-16 FF5E
    // lies above the surrogate D83D, so the result is 1.
    const int nOrder = QString::fromUtf8(lpA).compare(QString::fromUtf8(lpB), Qt::CaseSensitive);
    return nOrder == 0 ? 0 : (nOrder < 0 ? -1 : 1);
}
