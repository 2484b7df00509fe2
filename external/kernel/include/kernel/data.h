#pragma once

// The kernel's data objects: users, groups, channels, official accounts,
// conversations and the data centre that holds them. Objects belong to the
// kernel's store and stay valid after the service pointer that found them is
// released; a caller uses them within the one operation and keeps no pointer.
// Texts are UTF-8 and live as long as their object.

#include <QtGlobal>

#include "kernel/messages.h"
#include "kernel/unknown.h"

// A conversation the kernel keeps in the user's recent list.
class IRecentChat : public IUnknown
{
    KZ_INTERFACE(IRecentChat, 0x200)
public:
    virtual quint64 GetChatKey() = 0;
    // 1 buddy, 2 group, 3 official account, 4 group notifications.
    virtual unsigned char GetKind() = 0;
    virtual unsigned GetObjectID() = 0;
    // Time of the last activity, Unix seconds.
    virtual quint32 GetTimeValue() = 0;
    // Non-zero while the conversation is stuck to the top; larger is higher.
    virtual unsigned GetStickyValue() = 0;
};

// What creating a chat object needs; opaque to callers.
class IChatCreateParam : public IUnknown
{
    KZ_INTERFACE(IChatCreateParam, 0x201)
};

class IMyselfUser : public IUnknown
{
    KZ_INTERFACE(IMyselfUser, 0x202)
public:
    virtual unsigned GetUserID() = 0;
    virtual const char *GetUserName() = 0;
    virtual const char *GetNickName() = 0;
    virtual const char *GetExtraName() = 0;
    // 6: an organisation account.
    virtual int GetUserKind() = 0;
};

class IFriendUser : public IUnknown
{
    KZ_INTERFACE(IFriendUser, 0x203)
public:
    virtual unsigned GetUserID() = 0;
    virtual const char *GetUserName() = 0;
    virtual const char *GetNickName() = 0;
    virtual const char *GetExtraName() = 0;
    virtual const char *GetRemarkName() = 0;
    virtual const char *GetSignature() = 0;
    // The friend group the friend is filed under (0: the default group).
    virtual unsigned GetFriendGroupID() = 0;
};

class ITgroupUser : public IUnknown
{
    KZ_INTERFACE(ITgroupUser, 0x204)
public:
    virtual unsigned GetUserID() = 0;
    virtual const char *GetUserName() = 0;
    virtual const char *GetNickName() = 0;
    virtual const char *GetExtraName() = 0;
    // 0 member, 1 administrator, 2 owner, 3 teacher, 4 assistant.
    virtual int GetRole() = 0;
};

class ITgroupSimpleInfo : public IUnknown
{
    KZ_INTERFACE(ITgroupSimpleInfo, 0x205)
public:
    virtual unsigned GetTgroupId() = 0;
    virtual const char *GetTgroupName() = 0;
    // The group's public number.
    virtual unsigned GetTgroupValue() = 0;
    // 0 member, 1 administrator, 2 owner, 3 teacher, 4 assistant.
    virtual int GetMyRole() = 0;
    virtual unsigned GetOwnerId() = 0;
    virtual unsigned GetSortValue() = 0;
    // 1: joining the group costs.
    virtual int GetChargeFlag() = 0;
    virtual int GetVipFlag() = 0;
    virtual bool HasUnreadAtMe() = 0;
    virtual bool HasUnreadNotice() = 0;
    virtual bool HasAuthority(int iRight) = 0;
    // The user is a full member (not only a visitor of its class channel).
    virtual bool IsAvailable() = 0;
    virtual bool IsLiveGroup() = 0;
    virtual bool IsNew() = 0;
    virtual bool IsNoDisturb() = 0;
    virtual void SetNew(bool bNew) = 0;
    virtual void ResetUnreadMark() = 0;
    virtual void SetUnreadAtMe(bool bUnread) = 0;
    virtual void SetUnreadNotice(bool bUnread) = 0;
};

class IBoardContentItem : public IUnknown
{
    KZ_INTERFACE(IBoardContentItem, 0x206)
public:
    virtual int GetType() = 0;
    virtual quint64 GetItemID() = 0;
};

// The items pinned to a group channel's board.
class IBoardContent : public IUnknown
{
    KZ_INTERFACE(IBoardContent, 0x207)
public:
    virtual int GetCount() = 0;
    // Writes up to iCount items into ppItems; returns how many it wrote.
    virtual int GetItems(IBoardContentItem **ppItems, int iCount) = 0;
};

// A group's class channel: its live session and its recovery after a drop.
class ITgroupChannel : public IUnknown
{
    KZ_INTERFACE(ITgroupChannel, 0x208)
public:
    virtual unsigned GetTgroupID() = 0;
    virtual unsigned GetHostID() = 0;
    virtual unsigned GetSelfID() = 0;
    // 1: the user is in the channel's session.
    virtual int GetSessionState() = 0;
    virtual bool GetStateA() = 0;
    virtual bool IsLiving() = 0;
    virtual bool IsRecovering() = 0;
    // 3: the recovery failed.
    virtual int GetRecoverState() = 0;
    // The text that names the user in an @ message of this channel.
    virtual const char *GetAtText() = 0;
    virtual IBoardContent *GetBoardContent() = 0;
};

// What the kernel keeps about a channel the user entered.
class ITgroupChannelRecord : public IUnknown
{
    KZ_INTERFACE(ITgroupChannelRecord, 0x209)
public:
    virtual void SetTgroupName(const char *lpName) = 0;
    virtual void SetTgroupValue(unsigned uValue) = 0;
    virtual const char *GetTgroupName() = 0;
    virtual unsigned GetTgroupValue() = 0;
};

class ITgroupMsgSetting : public IUnknown
{
    KZ_INTERFACE(ITgroupMsgSetting, 0x20a)
public:
    virtual bool IsSoundOff() = 0;
};

class IOfficialAccountDetail : public IUnknown
{
    KZ_INTERFACE(IOfficialAccountDetail, 0x20b)
public:
    virtual const char *GetText() = 0;
};

class IOfficialAccount : public IUnknown
{
    KZ_INTERFACE(IOfficialAccount, 0x20c)
public:
    virtual unsigned GetOfficialAccountID() = 0;
    virtual const char *GetName() = 0;
    // False while the account is muted.
    virtual bool IsNotifyOn() = 0;
    // Null when the account has no description.
    virtual IOfficialAccountDetail *GetDetail() = 0;
};

class IFriendGroup : public IUnknown
{
    KZ_INTERFACE(IFriendGroup, 0x20d)
public:
    virtual unsigned GetFriendGroupID() = 0;
    virtual const char *GetName() = 0;
    virtual int GetOrder() = 0;
};

// The organisation the user signed in for.
class ICompany : public IUnknown
{
    KZ_INTERFACE(ICompany, 0x20e)
public:
    virtual unsigned GetCompanyID() = 0;
    virtual const char *GetName() = 0;
};

enum FileBaseSwitch : int {
    FileBaseSwitchMessageSound = 1,
};

// The user's client settings kept by the kernel.
class IFileBaseSetting : public IUnknown
{
    KZ_INTERFACE(IFileBaseSetting, 0x20f)
public:
    virtual bool IsSwitchOn(int iSwitch) = 0;
};

namespace kz {

// The network state of an audio/video channel; 4 while its media is connected.
class IAvChannelNetwork : public IUnknown
{
    KZ_INTERFACE(IAvChannelNetwork, 0x210)
public:
    virtual int GetNetworkState() = 0;
};

} // namespace kz

class IDataCenter : public IUnknown
{
    KZ_INTERFACE(IDataCenter, 0x211)
public:
    // Chat objects of the recent list.
    virtual IRecentChat *GetBuddyChat(unsigned uBuddyId) = 0;
    virtual IRecentChat *GetTgroupChat(unsigned uGroupId) = 0;
    virtual IRecentChat *GetOAChat(unsigned uOAId) = 0;
    virtual IRecentChat *GetNotifyChat() = 0;
    virtual IRecentChat *GetChatByKey(quint64 uChatKey) = 0;
    virtual IChatCreateParam *GetChatCreateParam() = 0;
    // Create returns the existing object when there is one.
    virtual IRecentChat *CreateBuddyChat(unsigned uBuddyId, IChatCreateParam *pParam) = 0;
    virtual IRecentChat *CreateTgroupChat(unsigned uGroupId, IChatCreateParam *pParam) = 0;
    virtual IRecentChat *CreateOAChat(unsigned uOAId, IChatCreateParam *pParam) = 0;
    virtual IRecentChat *CreateNotifyChat(IChatCreateParam *pParam) = 0;
    virtual void PrepareBuddyChat(unsigned uBuddyId) = 0;
    virtual void CloseBuddyChat(unsigned uBuddyId) = 0;
    virtual void CloseTgroupChat(unsigned uGroupId) = 0;
    virtual int GetRecentChatCount() = 0;
    // Writes up to iCount chat objects, most recent first; returns how many.
    virtual int GetRecentChats(IRecentChat **ppChats, int iCount) = 0;

    // The last message of a conversation, null when there is none.
    virtual IChatMsg *GetBuddyRecent(unsigned uBuddyId) = 0;
    virtual IChatMsg *GetTgroupRecent(unsigned uGroupId) = 0;
    virtual IOAMsg *GetOARecent(unsigned uOAId) = 0;

    // Users.
    virtual IMyselfUser *GetMyselfUser() = 0;
    virtual IFriendUser *GetFriendUser(unsigned uUserId) = 0;
    virtual bool IsFriend(unsigned uUserId) = 0;
    // Service accounts of the platform itself.
    virtual bool IsSpecialUser(unsigned uUserId) = 0;
    virtual ITgroupUser *GetTgroupUser(unsigned uGroupId, unsigned uUserId) = 0;

    // Groups. iFlag 1 looks among the groups the user belongs to or visits.
    virtual ITgroupSimpleInfo *GetTgroup(unsigned uGroupId, int iFlag) = 0;
    virtual int GetTgroupCount() = 0;
    // Writes up to iCount groups; returns how many.
    virtual int GetTgroupList(ITgroupSimpleInfo **ppGroups, int iCount) = 0;
    virtual ITgroupChannel *GetTgroupChannel(unsigned uGroupId) = 0;
    virtual ITgroupMsgSetting *GetTgroupMsgSetting(unsigned uGroupId) = 0;
    // Created on first request.
    virtual ITgroupChannelRecord *GetTgroupChannelRecord(unsigned uGroupId) = 0;
    virtual void RemoveTgroupChannelRecord(unsigned uGroupId) = 0;

    // Official accounts.
    virtual IOfficialAccount *GetOfficialAccountInfo(unsigned uOAId) = 0;
    virtual int GetOfficialAccountCount() = 0;
    virtual int GetOfficialAccountList(IOfficialAccount **ppAccounts, int iCount) = 0;

    // Friend groups.
    virtual IFriendGroup *GetFriendGroup(unsigned uFriendGroupId) = 0;
    // Writes up to iCount friend-group ids; returns how many.
    virtual int GetFriendGroupIds(unsigned *pIds, int iCount) = 0;
    virtual int GetFriendGroupMemberCount(unsigned uFriendGroupId) = 0;
    virtual int GetFriendGroupMembers(unsigned uFriendGroupId, unsigned *pIds, int iCount) = 0;

    virtual ICompany *GetCurrentCompany() = 0;

    // Whether an address is one of the client's own pages.
    virtual bool IsClientPageUrl(const char *lpUrl) = 0;
    virtual bool IsMessageSoundBlocked() = 0;
};
