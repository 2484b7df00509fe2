/*
 * Declares the abstract interfaces through which the client talks to the kernel, and the static
 * getters that hand them out. A caller takes a service from its getter, tests the holder for null,
 * makes the call and lets the holder drop the reference. Control goes down through the Request
 * methods and comes back through observer callbacks, so an observer should be added before the
 * request whose answer it wants. The usage reports, the audio and video channels, the avatar
 * lookup and the web requests have no observers here, so their calls report nothing beyond a
 * return value, if they have one.
 */
#pragma once

// The kernel's services. Each is fetched for one operation through
// kz::UtilKzBase and released at the end of it. Observers are added and
// removed in pairs; removing one never added, or removing it twice, is
// harmless, and the kernel never asks an observer for its interfaces nor
// touches its reference count. Requests return at once (0 accepted, -1
// refused) and their results arrive later through the matching observer, on
// the GUI thread.

#include <QList>

#include "kernel/data.h"
#include "kernel/observers_buddy.h"
#include "kernel/observers_login.h"
#include "kernel/observers_misc.h"
#include "kernel/observers_oa.h"
#include "kernel/observers_tgroup.h"
#include "kernel/observers_userinfo.h"
#include "kernel/scopedrefptr.h"
#include "kernel/unknown.h"

// The signed-in session and the connection.
class IMessageLogin : public IUnknown
{
    // The interfaces in these headers carry different numbers, services from 0x2001 up and the
    // login observers 0x1001 and 0x1002. When a new interface starts as a copy of an existing one,
    // the number has to be changed with the name.
    KZ_INTERFACE(IMessageLogin, 0x2001)
public:
    // The kernel takes a plain pointer and no reference, so the observer's owner must remove it
    // before destroying it. Otherwise the next callback would go to a dead object.
    virtual void AddLoginObserver(IMessageLoginObserver *pObserver) = 0;
    virtual void RemoveLoginObserver(IMessageLoginObserver *pObserver) = 0;
    virtual void AddLoginNetObserver(IMessageLoginNetObserver *pObserver) = 0;
    virtual void RemoveLoginNetObserver(IMessageLoginNetObserver *pObserver) = 0;

    // The return value tells whether the request was accepted, not whether the connection is back.
    // The reconnect callbacks, OnReconnecting and OnReconnectingStop with its success flag, belong
    // to IMessageLoginNetObserver.
    virtual int RequestReconnect(int iReason) = 0;
};

// Buddies: chats, history, unread counts, following and friend groups.
class IMessageBuddy : public IUnknown
{
    // The order of the virtual methods is part of the binary interface: with the usual compilers a
    // call goes through the method's position in the table. Inserting or moving a method shifts
    // those after it, so the kernel and the client must be built from the same declaration.
    KZ_INTERFACE(IMessageBuddy, 0x2002)
public:
    // A class that implements several observer interfaces has to be added once for each of them.
    // Every base has its own address inside the object, and the implicit conversion picks the
    // right one in both the Add and the Remove call, so don't pass the pointer through void * or a
    // reinterpreting cast.
    virtual void AddBuddyChatObserver(IMessageBuddyChatObserver *pObserver) = 0;
    virtual void RemoveBuddyChatObserver(IMessageBuddyChatObserver *pObserver) = 0;
    virtual void AddBuddyBuildObserver(IMessageBuddyBuildObserver *pObserver) = 0;
    virtual void RemoveBuddyBuildObserver(IMessageBuddyBuildObserver *pObserver) = 0;
    virtual void AddBuddyHistoryChatObserver(IMessageBuddyHistoryChatObserver *pObserver) = 0;
    virtual void RemoveBuddyHistoryChatObserver(IMessageBuddyHistoryChatObserver *pObserver) = 0;
    virtual void AddBuddyUpdateObserver(IMessageBuddyUpdateObserver *pObserver) = 0;
    virtual void RemoveBuddyUpdateObserver(IMessageBuddyUpdateObserver *pObserver) = 0;
    virtual void AddBuddyMultiterminalSyncObserver(
        IMessageBuddyMultiterminalSyncObserver *pObserver)
        = 0;
    virtual void RemoveBuddyMultiterminalSyncObserver(
        IMessageBuddyMultiterminalSyncObserver *pObserver)
        = 0;
    virtual void AddBuddyChatRecallObserver(IMessageBuddyChatRecallObserver *pObserver) = 0;
    virtual void RemoveBuddyChatRecallObserver(IMessageBuddyChatRecallObserver *pObserver) = 0;
    virtual void AddBuddyUnreadMsgNumObserver(IMessageBuddyUnreadMsgNumObserver *pObserver) = 0;
    virtual void RemoveBuddyUnreadMsgNumObserver(IMessageBuddyUnreadMsgNumObserver *pObserver) = 0;
    virtual void AddWatchingOrWatchedObserver(IMessageWatchingOrWatchedObserver *pObserver) = 0;
    virtual void RemoveWatchingOrWatchedObserver(IMessageWatchingOrWatchedObserver *pObserver) = 0;

    // Answered through IMessageBuddyUnreadMsgNumObserver, one call per id.
    virtual int RequestBuddyUnreadMsgNum(const QList<unsigned> &buddyIds) = 0;
    // Takes a bare array where its neighbours take a QList, so nothing checks the length: iCount
    // is the number of ids, not of bytes, and pBuddyIds must point to at least that many.
    virtual int RequestBuddyListState(const unsigned *pBuddyIds, int iCount) = 0;
    virtual int RequestStartWatching(unsigned uUserId, const char *lpUrl) = 0;
    virtual int RequestStopWatching(unsigned uUserId, const char *lpUrl) = 0;
    // uFriendGroupId names a group in the user's buddy list. It is not interchangeable with the
    // uGroupId of IMessageTgroup, though both are plain unsigned and the compiler accepts either.
    virtual int RequestMoveBuddiesToGroup(unsigned uFriendGroupId, const QList<unsigned> &buddyIds)
        = 0;
    virtual int RequestDeleteFriendGroup(unsigned uFriendGroupId) = 0;
};

// Groups (the courses): chats, membership, class channels and sessions.
class IMessageTgroup : public IUnknown
{
    // Many observers here are split by topic, so a panel adds just those it needs and inherits
    // empty bodies for the callbacks it leaves out. A callback overridden with a slightly
    // different signature would silently never be called; marking it override makes the compiler
    // catch that.
    KZ_INTERFACE(IMessageTgroup, 0x2003)
public:
    // Brings both incoming messages and the answers to sent ones, the latter with a 64-bit message
    // id that must not be cut to unsigned. The message object stays the kernel's, so the observer
    // must not release it as its own.
    virtual void AddTgroupChatObserver(IMessageTgroupChatObserver *pObserver) = 0;
    virtual void RemoveTgroupChatObserver(IMessageTgroupChatObserver *pObserver) = 0;
    virtual void AddTgroupVerifyObserver(IMessageTgroupVerifyObserver *pObserver) = 0;
    virtual void RemoveTgroupVerifyObserver(IMessageTgroupVerifyObserver *pObserver) = 0;
    // The user's own quit and changes to other members come through this one observer, in
    // different slots. Code that handles RequestQuitTgroup therefore has to override slot 4, not
    // the removal slots 5 and 7.
    virtual void AddTgroupMemberShipObserver(IMessageTgroupMemberShipObserver *pObserver) = 0;
    virtual void RemoveTgroupMemberShipObserver(IMessageTgroupMemberShipObserver *pObserver) = 0;
    // Has two separate paths: the response answers this client's own RequestDismissTgroup with a
    // result code, while the notification names the operator, the group, the time and the reason.
    virtual void AddTgroupDissolveObserver(IMessageTgroupDissolveObserver *pObserver) = 0;
    virtual void RemoveTgroupDissolveObserver(IMessageTgroupDissolveObserver *pObserver) = 0;
    virtual void AddTgroupUnreadMsgNumObserver(IMessageTgroupUnreadMsgNumObserver *pObserver) = 0;
    virtual void RemoveTgroupUnreadMsgNumObserver(IMessageTgroupUnreadMsgNumObserver *pObserver)
        = 0;
    virtual void AddTgroupExceptionLiveObserver(IMessageTgroupExceptionLiveObserver *pObserver) = 0;
    virtual void RemoveTgroupExceptionLiveObserver(IMessageTgroupExceptionLiveObserver *pObserver)
        = 0;
    // Test the low byte of the end reason, not the whole value. A reason of 0x0100 is not zero,
    // but 0x0100 & 0xff is 0, which is a plain end. In the same way a notify code of 0x0302 has
    // the low byte 2, a ban.
    virtual void AddTgroupSessionObserver(IMessageTgroupSessionObserver *pObserver) = 0;
    virtual void RemoveTgroupSessionObserver(IMessageTgroupSessionObserver *pObserver) = 0;
    virtual void AddTgroupRecoverObserver(IMessageTgroupRecoverObserver *pObserver) = 0;
    virtual void RemoveTgroupRecoverObserver(IMessageTgroupRecoverObserver *pObserver) = 0;
    // Success has two values, 0 and 32822, so a test for zero alone would show an error to a user
    // who has in fact joined.
    virtual void AddTgroupJoinObserver(IMessageTgroupJoinObserver *pObserver) = 0;
    virtual void RemoveTgroupJoinObserver(IMessageTgroupJoinObserver *pObserver) = 0;
    virtual void AddTgroupInviteMicObserver(IMessageTgroupInviteMicObserver *pObserver) = 0;
    virtual void RemoveTgroupInviteMicObserver(IMessageTgroupInviteMicObserver *pObserver) = 0;
    // Mask the result with 0xffff before comparing it. For instance 0x0001808d masked is 0x808d,
    // which is 32909, while the unmasked value equals no 16-bit code.
    virtual void AddTgroupMicObserver(IMessageTgroupMicObserver *pObserver) = 0;
    virtual void RemoveTgroupMicObserver(IMessageTgroupMicObserver *pObserver) = 0;
    virtual void AddTgroupInviteVideoObserver(IMessageTgroupInviteVideoObserver *pObserver) = 0;
    virtual void RemoveTgroupInviteVideoObserver(IMessageTgroupInviteVideoObserver *pObserver) = 0;
    // Unlike the microphone and video invitations, the whiteboard and PPT answers carry no user
    // id. A caller that has to know whom the answer concerns must remember it from its own
    // request.
    virtual void AddTgroupAuthorizeWBObserver(IMessageTgroupAuthorizeWBObserver *pObserver) = 0;
    virtual void RemoveTgroupAuthorizeWBObserver(IMessageTgroupAuthorizeWBObserver *pObserver) = 0;
    virtual void AddTgroupAuthorizePPTObserver(IMessageTgroupAuthorizePPTObserver *pObserver) = 0;
    virtual void RemoveTgroupAuthorizePPTObserver(IMessageTgroupAuthorizePPTObserver *pObserver)
        = 0;
    virtual void AddTgroupFlowerObserver(IMessageTgroupFlowerObserver *pObserver) = 0;
    virtual void RemoveTgroupFlowerObserver(IMessageTgroupFlowerObserver *pObserver) = 0;
    virtual void AddTgroupCourseIllegalObserver(IMessageTgroupCourseIllegalObserver *pObserver) = 0;
    virtual void RemoveTgroupCourseIllegalObserver(IMessageTgroupCourseIllegalObserver *pObserver)
        = 0;
    virtual void AddTgroupRecentObserver(IMessageTgroupRecentObserver *pObserver) = 0;
    virtual void RemoveTgroupRecentObserver(IMessageTgroupRecentObserver *pObserver) = 0;
    virtual void AddTgroupListObserver(IMessageTgroupListObserver *pObserver) = 0;
    virtual void RemoveTgroupListObserver(IMessageTgroupListObserver *pObserver) = 0;
    virtual void AddTgroupHeaderChangeObserver(IMessageTgroupHeaderChangeObserver *pObserver) = 0;
    virtual void RemoveTgroupHeaderChangeObserver(IMessageTgroupHeaderChangeObserver *pObserver)
        = 0;
    virtual void AddTgroupModelObserver(IMessageTgroupModelObserver *pObserver) = 0;
    virtual void RemoveTgroupModelObserver(IMessageTgroupModelObserver *pObserver) = 0;
    virtual void AddTgroupChatMsgCfgObserver(IMessageTgroupChatMsgCfgObserver *pObserver) = 0;
    virtual void RemoveTgroupChatMsgCfgObserver(IMessageTgroupChatMsgCfgObserver *pObserver) = 0;
    virtual void AddTgroupCreateObserver(IMessageTgroupCreateObserver *pObserver) = 0;
    virtual void RemoveTgroupCreateObserver(IMessageTgroupCreateObserver *pObserver) = 0;
    virtual void AddTgroupHistoryChatObserver(IMessageTgroupHistoryChatObserver *pObserver) = 0;
    virtual void RemoveTgroupHistoryChatObserver(IMessageTgroupHistoryChatObserver *pObserver) = 0;
    virtual void AddTgroupChatAckObserver(IMessageTgroupChatAckObserver *pObserver) = 0;
    virtual void RemoveTgroupChatAckObserver(IMessageTgroupChatAckObserver *pObserver) = 0;
    virtual void AddTgroupMultiterminalSyncObserver(
        IMessageTgroupMultiterminalSyncObserver *pObserver)
        = 0;
    virtual void RemoveTgroupMultiterminalSyncObserver(
        IMessageTgroupMultiterminalSyncObserver *pObserver)
        = 0;
    virtual void AddTgroupRecallObserver(IMessageTgroupRecallObserver *pObserver) = 0;
    virtual void RemoveTgroupRecallObserver(IMessageTgroupRecallObserver *pObserver) = 0;
    virtual void AddTgroupAtMsgObserver(IMessageTgroupAtMsgObserver *pObserver) = 0;
    virtual void RemoveTgroupAtMsgObserver(IMessageTgroupAtMsgObserver *pObserver) = 0;
    // These callbacks carry counts and no group id: they describe the notification feed as a
    // whole, not the unread messages of one group.
    virtual void AddTgroupOperationMessageObserver(
        IMessageTgroupOperationMessageObserver *pObserver)
        = 0;
    virtual void RemoveTgroupOperationMessageObserver(
        IMessageTgroupOperationMessageObserver *pObserver)
        = 0;
    virtual void AddTgroupAuthorityObserver(IMessageTgroupAuthorityObserver *pObserver) = 0;
    virtual void RemoveTgroupAuthorityObserver(IMessageTgroupAuthorityObserver *pObserver) = 0;

    // Answered through IMessageTgroupJoinObserver::OnTgroupJoinByIDResponse.
    virtual int RequestJoinTgroupChannel(unsigned uGroupId) = 0;
    // Leaving the channel, leaving the session (RequestLeaveTgroupSession) and giving up
    // membership (RequestQuitTgroup) are separate requests. This one is the counterpart of
    // RequestJoinTgroupChannel.
    virtual int RequestLeaveTgroupChannel(unsigned uGroupId) = 0;
    // Answered through IMessageTgroupSessionObserver::OnTgroupSessionEnd.
    virtual int RequestLeaveTgroupSession(unsigned uGroupId) = 0;
    // The returned 0 means the request was accepted; it says nothing about whether the user holds
    // the right.
    virtual int RequestTgroupRight(unsigned uGroupId) = 0;
    virtual int RequestTgroupState(unsigned uGroupId, int iFlag) = 0;
    // As with RequestBuddyListState, iCount must match the ids actually present at pGroupIds.
    virtual int RequestTgroupListState(const unsigned *pGroupIds, int iCount) = 0;
    // Answered through IMessageTgroupOperationMessageObserver.
    virtual int RequestTgroupOperationUnreadMsgNum() = 0;
    // Answered through IMessageMuteGroupObserver.
    virtual int RequestSetTgroupMute(unsigned uGroupId, bool bMute) = 0;
    // Answered through IMessageTgroupMemberShipObserver::OnTgroupMemberShip4.
    virtual int RequestQuitTgroup(unsigned uGroupId) = 0;
    // Answered through IMessageTgroupDissolveObserver::OnTgroupDissolveResponse.
    virtual int RequestDismissTgroup(unsigned uGroupId) = 0;
};

// The user's own information, red-dot hot spots, mutes and sticky sessions.
class IMessageUserInfo : public IUnknown
{
    KZ_INTERFACE(IMessageUserInfo, 0x2004)
public:
    // OnSignatureUpdate follows a successful change, so a caller of RequestModifySignature must
    // not wait for it as the sign that the attempt is over.
    virtual void AddUserInfoObserver(IMessageUserInfoObserver *pObserver) = 0;
    virtual void RemoveUserInfoObserver(IMessageUserInfoObserver *pObserver) = 0;
    virtual void AddAvatarShowHotSpotObserver(IMessageAvatarShowHotSpotObserver *pObserver) = 0;
    virtual void RemoveAvatarShowHotSpotObserver(IMessageAvatarShowHotSpotObserver *pObserver) = 0;
    virtual void AddClassChartShowHotSpotObserver(IMessageClassChartShowHotSpotObserver *pObserver)
        = 0;
    virtual void RemoveClassChartShowHotSpotObserver(
        IMessageClassChartShowHotSpotObserver *pObserver)
        = 0;
    // Group mutes span two services: the change is requested with RequestSetTgroupMute on
    // IMessageTgroup, but its answer comes to the observer added here. ucFailed is an inverted
    // flag, 0 being success.
    virtual void AddMuteGroupObserver(IMessageMuteGroupObserver *pObserver) = 0;
    virtual void RemoveMuteGroupObserver(IMessageMuteGroupObserver *pObserver) = 0;
    // The add and delete responses carry a result but no conversation. The notifications carry the
    // chat type and id, so a list that moves entries has to take them from there.
    virtual void AddStickySessionObserver(IMessageStickySessionObserver *pObserver) = 0;
    virtual void RemoveStickySessionObserver(IMessageStickySessionObserver *pObserver) = 0;
    virtual void AddUserFlowerObserver(IMessageUserFlowerObserver *pObserver) = 0;
    virtual void RemoveUserFlowerObserver(IMessageUserFlowerObserver *pObserver) = 0;
    virtual void AddUserClassInfoMacSyncObserver(IMessageUserClassInfoMacSyncObserver *pObserver)
        = 0;
    virtual void RemoveUserClassInfoMacSyncObserver(IMessageUserClassInfoMacSyncObserver *pObserver)
        = 0;

    // Answered through IMessageAvatarShowHotSpotObserver and
    // IMessageClassChartShowHotSpotObserver.
    virtual int RequestAvatarHotSpotShowInfo(const char *lpUrl) = 0;
    virtual int RequestClassChartHotSpotShow(const char *lpUrl) = 0;
    virtual int RequestAvatarHotSpotRemove(const char *lpUrl) = 0;
    virtual int RequestClassChartHotSpotRemove(const char *lpUrl) = 0;
    virtual int RequestSelfcenterInfo() = 0;
    // Answered through IMessageUserInfoObserver::OnSignatureUpdate.
    virtual int RequestModifySignature(const char *lpSignature) = 0;
    // Chat types in the kernel's numbering (1 buddy, 2 group, 3 official
    // account); answered through IMessageStickySessionObserver.
    virtual int RequestAddStickySession(int iKernelChatType, unsigned uId) = 0;
    // The type and the id together name the conversation: 1 with 500 is buddy 500, 2 with 500 is
    // group 500. Pass the same pair that was used to add it.
    virtual int RequestDelStickySession(int iKernelChatType, unsigned uId) = 0;
    virtual int RequestCloseSession(int iKernelChatType, unsigned uId) = 0;
};

// Official accounts.
class IMessageOfficialAccount : public IUnknown
{
    KZ_INTERFACE(IMessageOfficialAccount, 0x2005)
public:
    virtual void AddOANewMessageObserver(IMessageOANewMessageObserver *pObserver) = 0;
    virtual void RemoveOANewMessageObserver(IMessageOANewMessageObserver *pObserver) = 0;
    virtual void AddOARecentObserver(IMessageOARecentObserver *pObserver) = 0;
    virtual void RemoveOARecentObserver(IMessageOARecentObserver *pObserver) = 0;
    // OnOASettingChange passes just the account id, not the new setting, so after RequestSetOAMute
    // the receiver has to look up the current state itself.
    virtual void AddOASettingObserver(IMessageOASettingObserver *pObserver) = 0;
    virtual void RemoveOASettingObserver(IMessageOASettingObserver *pObserver) = 0;
    virtual void AddOAHistoryMessageObserver(IMessageOAHistoryMessageObserver *pObserver) = 0;
    virtual void RemoveOAHistoryMessageObserver(IMessageOAHistoryMessageObserver *pObserver) = 0;
    virtual void AddOAMessageImgObserver(IMessageOAMessageImgObserver *pObserver) = 0;
    virtual void RemoveOAMessageImgObserver(IMessageOAMessageImgObserver *pObserver) = 0;

    // Switches the account's notifications over; the flag tells how they
    // stand now: true (the account is muted) turns them on, false turns them
    // off. Answered through IMessageOASettingObserver.
    virtual int RequestSetOAMute(unsigned uOAId, bool bMutedNow) = 0;
};

// Checks of texts the user wants to publish.
class IMessageMiscellaneous : public IUnknown
{
    KZ_INTERFACE(IMessageMiscellaneous, 0x2006)
public:
    // Match answers by sequence number. If the request returned 7, an answer with uSeq 6 belongs
    // to an earlier check and must not release the newer text. Publish on LegalityCheckPassed
    // alone, since any other result lets nothing through. Test the returned int for -1 before
    // storing it as unsigned, where it would become 4294967295. Acceptance is a positive number
    // here, so the == 0 test that suits other requests would be wrong.
    virtual void AddLegalityCheckObserver(IMessageLegalityCheckObserver *pObserver) = 0;
    virtual void RemoveLegalityCheckObserver(IMessageLegalityCheckObserver *pObserver) = 0;

    // Returns the check's sequence number (above 0), which its answer through
    // IMessageLegalityCheckObserver carries, or -1 when it cannot be sent.
    virtual int RequestLegalityCheck(
        unsigned uUserId, int iType, int iFlag, const char *lpText, int iReserved)
        = 0;
};

// Web requests made for the client.
class IMessageHttp : public IUnknown
{
    KZ_INTERFACE(IMessageHttp, 0x2007)
public:
    // This interface offers no observer, so the caller learns from it whether the request was
    // accepted and nothing about the outcome.
    virtual int RequestReportDevice(const char *lpDeviceId, const char *lpVersion) = 0;
    virtual int RequestInterestList(const char *lpUrl) = 0;
};

// Usage reports of the client's panels.
class IPanelDataReport : public IUnknown
{
    KZ_INTERFACE(IPanelDataReport, 0x2008)
public:
    // The report methods return nothing, so a caller cannot tell whether a report was made and
    // must not let its own work depend on it.
    virtual void ReportLeftBarEvent(unsigned uUserId, const char *lpPlatformName) = 0;
    virtual void ReportMainMenuClick(unsigned uUserId, int iReserved, int iEntry) = 0;
    virtual void ReportAccountSecurityClick(unsigned uUserId, const char *lpPlatformName) = 0;
    virtual void ReportContactClick(unsigned uId, int iReserved, int iKind) = 0;
};

// Usage reports of official accounts.
class IOfficialAccountDataReport : public IUnknown
{
    KZ_INTERFACE(IOfficialAccountDataReport, 0x2009)
public:
    virtual void ReportOAOpen(unsigned uOAId, const char *lpName, const char *lpText) = 0;
    virtual void ReportOAMuteChange(unsigned uOAId, const char *lpName, bool bMute) = 0;
};

// The audio and video channels of group sessions.
class IAvEngineCenter : public IUnknown
{
    KZ_INTERFACE(IAvEngineCenter, 0x200a)
public:
    // The kind comes before the group id. Both are integers and convert silently, so swapped
    // arguments would compile and name the wrong channel.
    virtual void CloseAvChannel(int iKind, unsigned uGroupId) = 0;
};

// Users' avatars as local files.
class IUserFace : public IUnknown
{
    KZ_INTERFACE(IUserFace, 0x200b)
public:
    // GetFacePath is not told the buffer's length, so this constant is the contract: declare the
    // buffer as char[IUserFace::FacePathSize]. The 256 bytes include the terminator, leaving 255
    // for the path, and UTF-8 may need several bytes per character: at three bytes each, 85
    // characters fill it.
    enum { FacePathSize = 256 };
    // Writes the UTF-8 path of the user's avatar at the given size into
    // lpBuffer (FacePathSize bytes, always terminated); false, with an empty
    // text, when there is none.
    virtual bool GetFacePath(unsigned uUserId, int iSize, char *lpBuffer) = 0;
};

namespace kz {

// The service getters. Each returns null while its service is not available.
class UtilKzBase
{
public:
    // Keep the holder in a local variable while the service is in use. A raw pointer taken with
    // get() from the temporary holds no reference, and the temporary releases its own at the end
    // of the statement. Test the holder before using ->, which hands out the stored pointer
    // unchecked. This matters at shutdown too, when observers are being removed and the service
    // may already be unavailable.
    static scoped_refptr<IMessageLogin> getMessageLogin();
    static scoped_refptr<IMessageBuddy> getMessageBuddy();
    static scoped_refptr<IMessageTgroup> getMessageTgroup();
    static scoped_refptr<IMessageUserInfo> getMessageUserInfo();
    static scoped_refptr<IMessageOfficialAccount> getMessageOfficialAccount();
    static scoped_refptr<IMessageMiscellaneous> getMessageMiscellaneous();
    static scoped_refptr<IMessageHttp> getMessageHttp();
    // The data centre follows the same rules as the other getters, although its interface is not
    // among those declared above.
    static scoped_refptr<IDataCenter> getDataCenter();
    static scoped_refptr<IPanelDataReport> getDataReportPanel();
    static scoped_refptr<IOfficialAccountDataReport> getDataReportOfficial();
    static scoped_refptr<IAvEngineCenter> getAvEngineCenter();
    // A scoped_refptr built from a raw pointer adds a reference of its own. A getter that returns
    // a pointer whose reference it already owns would leave the count one too high, and the
    // service would not be freed.
    static scoped_refptr<IUserFace> getUserFace();
};

} // namespace kz
