/*
 * Implements the kernel's service interfaces on top of one shared KernelStore; the services keep
 * no state of their own. A typical request is recorded through KZ_REQUEST, which returns at once
 * if the store refuses it, and then hands a lambda to answerLater that updates the store's data
 * and fires the observers. The method itself returns before its answer, so lambdas capture copies
 * and look objects up again by ID. Some requests change data right away, and some are only
 * recorded. createService builds the object for a service number, and the UtilKzBase getters at
 * the end fetch it from the store and cast it back to its interface.
 */
#include "store.h"

#include "kernel/services.h"

#include <QVariant>

namespace kzstub {

namespace {

// Makes a text argument fit for the record; a null pointer is recorded as an empty string.
QVariant utf8(const char *lpText)
{
    return QString::fromUtf8(lpText ? lpText : "");
}

// Turns the IDs into variants for the record, keeping their order and any duplicates.
QVariantList idList(const QList<unsigned> &ids)
{
    QVariantList list;
    for (unsigned uId : ids)
        list.append(uId);
    return list;
}

// Copies a caller's array, which also lets the answer run after that array is gone. A null pointer
// or a count of zero or less gives an empty list.
QVariantList idArray(const unsigned *pIds, int iCount)
{
    QVariantList list;
    for (int i = 0; pIds && i < iCount; ++i)
        list.append(pIds[i]);
    return list;
}

// Goes through the singleton, so lambdas can reach the data without capturing a service object.
KernelStore &store()
{
    return KernelStore::instance();
}

// Translates the chat type used in requests into the store's chat kind. This numbering isn't that
// of MessageData::iMsgType: a group is 2 here and 6 there. An unlisted type gives 0, which
// RequestCloseSession takes as "no such kind".
unsigned char chatKindOf(int iKernelChatType)
{
    switch (iKernelChatType) {
    case 1:
        return ChatKindBuddy;
    case 2:
        return ChatKindTgroup;
    case 3:
        return ChatKindOA;
    default:
        return 0;
    }
}

// A request: recorded, then answered later unless the script refuses it.
#define KZ_REQUEST(name, ...)                                                                      \
    const int iReturn = store().record(QStringLiteral(#name), {__VA_ARGS__});                      \
    const int iResult = store().responseResult(QStringLiteral(#name));                             \
    Q_UNUSED(iResult)                                                                              \
    if (iReturn != 0)                                                                              \
        return iReturn;

// Observers are filed in the store under the interface's name, not in the service. That is why one
// service can fire observers that were added through another: RequestSetTgroupMute in
// TgroupService reaches those added by AddMuteGroupObserver in UserInfoService.
#define KZ_OBSERVER_PAIR(Name, Interface)                                                          \
    void Add##Name(Interface *pObserver) override                                                  \
    {                                                                                              \
        store().addObserver(Interface::interfaceName(), pObserver);                                \
    }                                                                                              \
    void Remove##Name(Interface *pObserver) override                                               \
    {                                                                                              \
        store().removeObserver(Interface::interfaceName(), pObserver);                             \
    }

class LoginService final : public KernelObject<IMessageLogin>
{
public:
    KZ_OBSERVER_PAIR(LoginObserver, IMessageLoginObserver)
    KZ_OBSERVER_PAIR(LoginNetObserver, IMessageLoginNetObserver)

    int RequestReconnect(int iReason) override
    {
        // The macro declares iReturn and iResult, so it can stand only once in a scope. A non-zero
        // iReturn goes straight back to the caller and no answer follows; iResult is the outcome
        // that the later answer reports.
        KZ_REQUEST(RequestReconnect, iReason)
        store().answerLater([iResult]() {
            // The state is set before the observers are told, so one that reads it from the
            // callback sees the new value. Result 0 means reconnected; any other result leaves the
            // network marked as reconnecting.
            store().setNetworkReconnecting(iResult != 0);
            store().fire<IMessageLoginNetObserver>(
                [=](IMessageLoginNetObserver *p) { p->OnReconnectingStop(iResult == 0); });
        });
        return 0;
    }
};

// Buddy requests differ in when they act: the unread and list queries only answer later, moving
// buddies changes the data at once and notifies later, and deleting a friend group acts at once
// and notifies nobody.
class BuddyService final : public KernelObject<IMessageBuddy>
{
public:
    KZ_OBSERVER_PAIR(BuddyChatObserver, IMessageBuddyChatObserver)
    KZ_OBSERVER_PAIR(BuddyBuildObserver, IMessageBuddyBuildObserver)
    KZ_OBSERVER_PAIR(BuddyHistoryChatObserver, IMessageBuddyHistoryChatObserver)
    KZ_OBSERVER_PAIR(BuddyUpdateObserver, IMessageBuddyUpdateObserver)
    KZ_OBSERVER_PAIR(BuddyMultiterminalSyncObserver, IMessageBuddyMultiterminalSyncObserver)
    KZ_OBSERVER_PAIR(BuddyChatRecallObserver, IMessageBuddyChatRecallObserver)
    KZ_OBSERVER_PAIR(BuddyUnreadMsgNumObserver, IMessageBuddyUnreadMsgNumObserver)
    KZ_OBSERVER_PAIR(WatchingOrWatchedObserver, IMessageWatchingOrWatchedObserver)

    int RequestBuddyUnreadMsgNum(const QList<unsigned> &buddyIds) override
    {
        // The result isn't used here: once the request is accepted, the counts are always sent.
        KZ_REQUEST(RequestBuddyUnreadMsgNum, idList(buddyIds))
        store().answerLater([buddyIds]() {
            for (unsigned uId : buddyIds) {
                // Read when the answer runs, so a count that changed since the request is reported
                // at its new value. Asking for 5 and 9 while the store holds only 5 -> 3 yields
                // the pairs (5, 3) and (9, 0).
                const unsigned uCount = store().data().buddyUnread.value(uId);
                store().fire<IMessageBuddyUnreadMsgNumObserver>(
                    [=](IMessageBuddyUnreadMsgNumObserver *p) {
                        p->OnBuddyUnreadMsgNumResponse(uId, uCount);
                    });
            }
        });
        return 0;
    }

    int RequestBuddyListState(const unsigned *pBuddyIds, int iCount) override
    {
        // Copied before recording because both the record and the answer need the IDs, and the
        // caller's array may not outlive this call. iCount is recorded as passed, even if the list
        // came out empty.
        const QVariantList ids = idArray(pBuddyIds, iCount);
        KZ_REQUEST(RequestBuddyListState, ids, iCount)
        store().answerLater([ids]() {
            for (const QVariant &id : ids) {
                // One event goes out for each ID, duplicates included. Capturing by reference
                // relies on fire calling the observers before it returns, since id belongs to the
                // loop.
                store().fire<IMessageBuddyHistoryChatObserver>(
                    [&](IMessageBuddyHistoryChatObserver *p) {
                        p->OnBuddyHistoryChatResponse(id.toUInt());
                    });
            }
        });
        return 0;
    }

    int RequestStartWatching(unsigned uUserId, const char *lpUrl) override
    {
        // Only recorded: an accepted call returns 0 and no observer hears of it. The same goes for
        // RequestStopWatching.
        KZ_REQUEST(RequestStartWatching, uUserId, utf8(lpUrl))
        return 0;
    }

    int RequestStopWatching(unsigned uUserId, const char *lpUrl) override
    {
        KZ_REQUEST(RequestStopWatching, uUserId, utf8(lpUrl))
        return 0;
    }

    int RequestMoveBuddiesToGroup(unsigned uFriendGroupId, const QList<unsigned> &buddyIds) override
    {
        // Two kinds of failure part here. A refusal returns its code from inside the macro, while
        // a non-zero result returns 0 to the caller, moves nobody and fires nothing.
        KZ_REQUEST(RequestMoveBuddiesToGroup, uFriendGroupId, idList(buddyIds))
        if (iResult != 0)
            return 0;
        // The move is done before the method returns, so a caller that reads the data next already
        // sees the new group; only the notification waits.
        for (unsigned uId : buddyIds) {
            // An ID that isn't among the friends gives a null pointer and is skipped, though the
            // loop below still announces an update for it.
            if (FriendUserObject *pFriend = store().data().friends.value(uId).get())
                pFriend->u.uFriendGroupId = uFriendGroupId;
        }
        store().answerLater([buddyIds]() {
            for (unsigned uId : buddyIds) {
                store().fire<IMessageBuddyUpdateObserver>(
                    [=](IMessageBuddyUpdateObserver *p) { p->OnBuddyInfoUpdate(uId); });
            }
        });
        return 0;
    }

    int RequestDeleteFriendGroup(unsigned uFriendGroupId) override
    {
        // Acts within the call and fires no observer, so a caller that shows the list has to
        // refresh it itself. A non-zero result leaves the group in place, and the return value is
        // 0 either way.
        KZ_REQUEST(RequestDeleteFriendGroup, uFriendGroupId)
        if (iResult == 0)
            store().data().friendGroups.remove(uFriendGroupId);
        return 0;
    }
};

// Answers here look the group up again by ID instead of capturing a pointer, because a quit or
// dismissal answered in between removes the group from the store.
class TgroupService final : public KernelObject<IMessageTgroup>
{
public:
    KZ_OBSERVER_PAIR(TgroupChatObserver, IMessageTgroupChatObserver)
    KZ_OBSERVER_PAIR(TgroupVerifyObserver, IMessageTgroupVerifyObserver)
    KZ_OBSERVER_PAIR(TgroupMemberShipObserver, IMessageTgroupMemberShipObserver)
    KZ_OBSERVER_PAIR(TgroupDissolveObserver, IMessageTgroupDissolveObserver)
    KZ_OBSERVER_PAIR(TgroupUnreadMsgNumObserver, IMessageTgroupUnreadMsgNumObserver)
    KZ_OBSERVER_PAIR(TgroupExceptionLiveObserver, IMessageTgroupExceptionLiveObserver)
    KZ_OBSERVER_PAIR(TgroupSessionObserver, IMessageTgroupSessionObserver)
    KZ_OBSERVER_PAIR(TgroupRecoverObserver, IMessageTgroupRecoverObserver)
    KZ_OBSERVER_PAIR(TgroupJoinObserver, IMessageTgroupJoinObserver)
    KZ_OBSERVER_PAIR(TgroupInviteMicObserver, IMessageTgroupInviteMicObserver)
    KZ_OBSERVER_PAIR(TgroupMicObserver, IMessageTgroupMicObserver)
    KZ_OBSERVER_PAIR(TgroupInviteVideoObserver, IMessageTgroupInviteVideoObserver)
    KZ_OBSERVER_PAIR(TgroupAuthorizeWBObserver, IMessageTgroupAuthorizeWBObserver)
    KZ_OBSERVER_PAIR(TgroupAuthorizePPTObserver, IMessageTgroupAuthorizePPTObserver)
    KZ_OBSERVER_PAIR(TgroupFlowerObserver, IMessageTgroupFlowerObserver)
    KZ_OBSERVER_PAIR(TgroupCourseIllegalObserver, IMessageTgroupCourseIllegalObserver)
    KZ_OBSERVER_PAIR(TgroupRecentObserver, IMessageTgroupRecentObserver)
    KZ_OBSERVER_PAIR(TgroupListObserver, IMessageTgroupListObserver)
    KZ_OBSERVER_PAIR(TgroupHeaderChangeObserver, IMessageTgroupHeaderChangeObserver)
    KZ_OBSERVER_PAIR(TgroupModelObserver, IMessageTgroupModelObserver)
    KZ_OBSERVER_PAIR(TgroupChatMsgCfgObserver, IMessageTgroupChatMsgCfgObserver)
    KZ_OBSERVER_PAIR(TgroupCreateObserver, IMessageTgroupCreateObserver)
    KZ_OBSERVER_PAIR(TgroupHistoryChatObserver, IMessageTgroupHistoryChatObserver)
    KZ_OBSERVER_PAIR(TgroupChatAckObserver, IMessageTgroupChatAckObserver)
    KZ_OBSERVER_PAIR(TgroupMultiterminalSyncObserver, IMessageTgroupMultiterminalSyncObserver)
    KZ_OBSERVER_PAIR(TgroupRecallObserver, IMessageTgroupRecallObserver)
    KZ_OBSERVER_PAIR(TgroupAtMsgObserver, IMessageTgroupAtMsgObserver)
    KZ_OBSERVER_PAIR(TgroupOperationMessageObserver, IMessageTgroupOperationMessageObserver)
    KZ_OBSERVER_PAIR(TgroupAuthorityObserver, IMessageTgroupAuthorityObserver)

    int RequestJoinTgroupChannel(unsigned uGroupId) override
    {
        KZ_REQUEST(RequestJoinTgroupChannel, uGroupId)
        store().answerLater([uGroupId, iResult]() {
            // Both 0 and 32822 count as having entered; with any other result the channel is left
            // alone. This comes before the callbacks so that an observer finds the channel in
            // place when it hears of the join.
            if (iResult == 0 || iResult == 32822)
                enterChannel(uGroupId);
            // Observers get the result in either case, narrowed to 16 unsigned bits. 32822 fits,
            // but a value above 65535 would lose its upper bits, and 65536 would arrive as 0.
            store().fire<IMessageTgroupJoinObserver>([=](IMessageTgroupJoinObserver *p) {
                p->OnTgroupJoinByIDResponse(
                    uGroupId, static_cast<unsigned short>(iResult), "", 0, "", 0);
            });
        });
        return 0;
    }

    int RequestLeaveTgroupChannel(unsigned uGroupId) override
    {
        KZ_REQUEST(RequestLeaveTgroupChannel, uGroupId)
        if (TgroupObject *pGroup = store().group(uGroupId)) {
            // Leaving takes effect at once, while the end of the join is announced later. The
            // channel object itself is kept, so the next join reuses it along with its host and
            // board.
            if (pGroup->channel) {
                pGroup->channel->bActive = false;
                pGroup->channel->iSessionState = 0;
            }
        }
        // Sent even if the group or its channel is unknown, so a caller waiting for the end always
        // gets one once the request was accepted.
        store().answerLater([uGroupId]() {
            store().fire<IMessageTgroupJoinObserver>(
                [=](IMessageTgroupJoinObserver *p) { p->OnTgroupJoinEnd(uGroupId); });
        });
        return 0;
    }

    int RequestLeaveTgroupSession(unsigned uGroupId) override
    {
        KZ_REQUEST(RequestLeaveTgroupSession, uGroupId)
        store().answerLater([uGroupId]() {
            // Unlike leaving the channel, this waits for the answer and resets only the session
            // state; bActive stays as it is.
            if (TgroupObject *pGroup = store().group(uGroupId)) {
                if (pGroup->channel)
                    pGroup->channel->iSessionState = 0;
            }
            store().fire<IMessageTgroupSessionObserver>(
                [=](IMessageTgroupSessionObserver *p) { p->OnTgroupSessionEnd(uGroupId, 0); });
        });
        return 0;
    }

    int RequestTgroupRight(unsigned uGroupId) override
    {
        // Only recorded; an accepted call brings no callback.
        KZ_REQUEST(RequestTgroupRight, uGroupId)
        return 0;
    }

    int RequestTgroupState(unsigned uGroupId, int iFlag) override
    {
        KZ_REQUEST(RequestTgroupState, uGroupId, iFlag)
        store().answerLater([uGroupId]() {
            // The answer names only the group. iFlag goes into the record and has no effect on
            // what is sent.
            store().fire<IMessageTgroupListObserver>([=](IMessageTgroupListObserver *p) {
                p->OnTgroupListActivityInfoResponse(uGroupId);
            });
        });
        return 0;
    }

    int RequestTgroupListState(const unsigned *pGroupIds, int iCount) override
    {
        // Works as RequestBuddyListState does, with one history callback for each group ID.
        const QVariantList ids = idArray(pGroupIds, iCount);
        KZ_REQUEST(RequestTgroupListState, ids, iCount)
        store().answerLater([ids]() {
            for (const QVariant &id : ids) {
                store().fire<IMessageTgroupHistoryChatObserver>(
                    [&](IMessageTgroupHistoryChatObserver *p) {
                        p->OnTgroupHistoryChatResponse(id.toUInt());
                    });
            }
        });
        return 0;
    }

    int RequestTgroupOperationUnreadMsgNum() override
    {
        KZ_REQUEST(RequestTgroupOperationUnreadMsgNum)
        store().answerLater([]() {
            const unsigned uCount = store().data().uOperationUnread;
            store().fire<IMessageTgroupOperationMessageObserver>(
                [=](IMessageTgroupOperationMessageObserver *p) {
                    // The first argument only says whether there is anything unread: a count of 3
                    // is sent as (1, 3), a count of 0 as (0, 0).
                    p->OnTgroupOperationUnreadMsgNumResponse(uCount > 0 ? 1 : 0, uCount);
                });
        });
        return 0;
    }

    int RequestSetTgroupMute(unsigned uGroupId, bool bMute) override
    {
        KZ_REQUEST(RequestSetTgroupMute, uGroupId, bMute)
        store().answerLater([uGroupId, bMute, iResult]() {
            // The group may be gone by now, hence the null test. The failure flag below depends on
            // the result alone, so an unknown group with result 0 is reported as a success though
            // nothing was changed.
            TgroupObject *pGroup = store().group(uGroupId);
            if (iResult == 0 && pGroup)
                pGroup->bNoDisturb = bMute;
            // The flag is inverted, with 0 for success, and every non-zero result is reduced to 1.
            const unsigned char ucFailed = iResult == 0 ? 0 : 1;
            store().fire<IMessageMuteGroupObserver>(
                [=](IMessageMuteGroupObserver *p) { p->OnMuteGroupResponse(uGroupId, ucFailed); });
        });
        return 0;
    }

    int RequestQuitTgroup(unsigned uGroupId) override
    {
        KZ_REQUEST(RequestQuitTgroup, uGroupId)
        store().answerLater([uGroupId, iResult]() {
            // The group is dropped before the callbacks, so an observer that looks it up on
            // hearing of a successful quit no longer finds it. Dismissal below works in the
            // opposite order.
            if (iResult == 0)
                forgetGroup(uGroupId);
            store().fire<IMessageTgroupMemberShipObserver>(
                [=](IMessageTgroupMemberShipObserver *p) {
                    p->OnTgroupMemberShip4(uGroupId, static_cast<unsigned short>(iResult));
                });
        });
        return 0;
    }

    int RequestDismissTgroup(unsigned uGroupId) override
    {
        KZ_REQUEST(RequestDismissTgroup, uGroupId)
        store().answerLater([uGroupId, iResult]() {
            // Sent for a failure too; in that case the group stays in the store.
            store().fire<IMessageTgroupDissolveObserver>([=](IMessageTgroupDissolveObserver *p) {
                p->OnTgroupDissolveResponse(uGroupId, static_cast<unsigned short>(iResult));
            });
            // Observers read the group's name while they hear of its end.
            if (iResult == 0)
                forgetGroup(uGroupId);
        });
        return 0;
    }

private:
    // Marks the user as present in the group's channel, creating the channel on first entry. It is
    // static, so the join answer can call it without capturing the service.
    static void enterChannel(unsigned uGroupId)
    {
        TgroupObject *pGroup = store().group(uGroupId);
        // Joining an unknown group changes nothing, yet the join answer still reports its result.
        if (!pGroup)
            return;
        // The host is taken from the group's owner only when the channel is created. A channel
        // that already exists keeps its own host, even if the owner has changed since.
        if (!pGroup->channel) {
            pGroup->channel = Ref<TgroupChannelObject>(new TgroupChannelObject);
            pGroup->channel->uGroupId = uGroupId;
            pGroup->channel->uHostId = pGroup->uOwnerId;
        }
        // Set on every entry, not just the first, so a reused channel follows the current user.
        // Without a user record the old value stays.
        if (MyselfUserObject *pMyself = store().data().myself.get())
            pGroup->channel->uSelfId = pMyself->u.uId;
        pGroup->channel->bActive = true;
        // Entering a channel that isn't live leaves the user active but without a session: bLiving
        // true gives state 1, false gives 0.
        pGroup->channel->iSessionState = pGroup->channel->bLiving ? 1 : 0;
    }

    // Removes the group together with its last message, its unread count and its recent chat
    // entry. These are kept separately, so leaving one out would keep data for a group that no
    // longer exists. Raw TgroupObject pointers got earlier must not be used after this.
    static void forgetGroup(unsigned uGroupId)
    {
        store().data().groups.remove(uGroupId);
        store().data().groupLast.remove(uGroupId);
        store().data().groupUnread.remove(uGroupId);
        store().removeRecent(ChatKindTgroup, uGroupId);
    }
};

// Requests about the user's own account and session list. It also registers the mute observers,
// which TgroupService fires.
class UserInfoService final : public KernelObject<IMessageUserInfo>
{
public:
    KZ_OBSERVER_PAIR(UserInfoObserver, IMessageUserInfoObserver)
    KZ_OBSERVER_PAIR(AvatarShowHotSpotObserver, IMessageAvatarShowHotSpotObserver)
    KZ_OBSERVER_PAIR(ClassChartShowHotSpotObserver, IMessageClassChartShowHotSpotObserver)
    KZ_OBSERVER_PAIR(MuteGroupObserver, IMessageMuteGroupObserver)
    KZ_OBSERVER_PAIR(StickySessionObserver, IMessageStickySessionObserver)
    KZ_OBSERVER_PAIR(UserFlowerObserver, IMessageUserFlowerObserver)
    KZ_OBSERVER_PAIR(UserClassInfoMacSyncObserver, IMessageUserClassInfoMacSyncObserver)

    int RequestAvatarHotSpotShowInfo(const char *lpUrl) override
    {
        KZ_REQUEST(RequestAvatarHotSpotShowInfo, utf8(lpUrl))
        store().answerLater([]() {
            // Read when the answer runs, so a removal answered in between is already taken into
            // account.
            const bool bShow = store().data().bAvatarHotSpot;
            store().fire<IMessageAvatarShowHotSpotObserver>(
                [=](IMessageAvatarShowHotSpotObserver *p) { p->OnAvatarHotSpotShow(bShow); });
        });
        return 0;
    }

    int RequestClassChartHotSpotShow(const char *lpUrl) override
    {
        KZ_REQUEST(RequestClassChartHotSpotShow, utf8(lpUrl))
        store().answerLater([]() {
            const bool bShow = store().data().bClassChartHotSpot;
            store().fire<IMessageClassChartShowHotSpotObserver>(
                [=](IMessageClassChartShowHotSpotObserver *p) {
                    p->OnClassChartHotSpotShow(bShow);
                });
        });
        return 0;
    }

    int RequestAvatarHotSpotRemove(const char *lpUrl) override
    {
        KZ_REQUEST(RequestAvatarHotSpotRemove, utf8(lpUrl))
        store().answerLater([iResult]() {
            // The flag is cleared only on success, but observers are told either way and get false
            // for a failure.
            if (iResult == 0)
                store().data().bAvatarHotSpot = false;
            store().fire<IMessageAvatarShowHotSpotObserver>(
                [=](IMessageAvatarShowHotSpotObserver *p) {
                    p->OnAvatarHotSpotClear(iResult == 0);
                });
        });
        return 0;
    }

    int RequestClassChartHotSpotRemove(const char *lpUrl) override
    {
        KZ_REQUEST(RequestClassChartHotSpotRemove, utf8(lpUrl))
        store().answerLater([iResult]() {
            // Follows the avatar hot spot's removal, with a flag and an observer interface of its
            // own, so clearing one doesn't affect the other.
            if (iResult == 0)
                store().data().bClassChartHotSpot = false;
            store().fire<IMessageClassChartShowHotSpotObserver>(
                [=](IMessageClassChartShowHotSpotObserver *p) {
                    p->OnClassChartHotSpotClear(iResult == 0);
                });
        });
        return 0;
    }

    int RequestSelfcenterInfo() override
    {
        KZ_REQUEST(RequestSelfcenterInfo)
        store().answerLater([]() {
            // The number is read from the store at answer time; the result of the request plays no
            // part.
            const unsigned uFlowers = store().data().uSendFlowerNum;
            store().fire<IMessageUserFlowerObserver>(
                [=](IMessageUserFlowerObserver *p) { p->OnUserFlower3(uFlowers); });
        });
        return 0;
    }

    int RequestModifySignature(const char *lpSignature) override
    {
        // The text is copied because the answer runs after the caller's buffer may be gone. Null
        // is treated as an empty signature, which clears the current one.
        const QByteArray signature(lpSignature ? lpSignature : "");
        KZ_REQUEST(RequestModifySignature, QString::fromUtf8(signature))
        store().answerLater([signature, iResult]() {
            // A failure is silent: the caller already got 0 and no observer is fired.
            if (iResult != 0)
                return;
            // The store is updated first, so an observer that reads it finds the new text. If
            // there is no user record, the observers are still told.
            if (MyselfUserObject *pMyself = store().data().myself.get())
                pMyself->u.signature = signature;
            // The pointer refers to the lambda's own copy, so an observer that wants to keep the
            // text has to copy it during the callback.
            store().fire<IMessageUserInfoObserver>(
                [&](IMessageUserInfoObserver *p) { p->OnSignatureUpdate(signature.constData()); });
        });
        return 0;
    }

    int RequestAddStickySession(int iKernelChatType, unsigned uId) override
    {
        KZ_REQUEST(RequestAddStickySession, iKernelChatType, uId)
        store().answerLater([iKernelChatType, uId, iResult]() {
            // The response goes out first, whatever the result, and the session is made sticky
            // only afterwards. A handler for the response therefore runs before this request has
            // changed anything.
            store().fire<IMessageStickySessionObserver>(
                [=](IMessageStickySessionObserver *p) { p->OnAddStickySessionResponse(iResult); });
            if (iResult != 0)
                return;
            kz::KernelDriver::stickySession(iKernelChatType, uId, true);
        });
        return 0;
    }

    int RequestDelStickySession(int iKernelChatType, unsigned uId) override
    {
        KZ_REQUEST(RequestDelStickySession, iKernelChatType, uId)
        store().answerLater([iKernelChatType, uId, iResult]() {
            // Keeps the order used for adding: first the response, then the change, and no change
            // at all on a non-zero result.
            store().fire<IMessageStickySessionObserver>(
                [=](IMessageStickySessionObserver *p) { p->OnDelStickySessionResponse(iResult); });
            if (iResult != 0)
                return;
            kz::KernelDriver::unstickySession(iKernelChatType, uId);
        });
        return 0;
    }

    int RequestCloseSession(int iKernelChatType, unsigned uId) override
    {
        // Works within the call and fires no observer here. Type 2 removes the group entry, the
        // same one forgetGroup drops; type 4 maps to kind 0, so nothing is removed and the call
        // still returns 0.
        KZ_REQUEST(RequestCloseSession, iKernelChatType, uId)
        if (iResult == 0 && chatKindOf(iKernelChatType) != 0)
            store().removeRecent(chatKindOf(iKernelChatType), uId);
        return 0;
    }
};

class OfficialAccountService final : public KernelObject<IMessageOfficialAccount>
{
public:
    KZ_OBSERVER_PAIR(OANewMessageObserver, IMessageOANewMessageObserver)
    KZ_OBSERVER_PAIR(OARecentObserver, IMessageOARecentObserver)
    KZ_OBSERVER_PAIR(OASettingObserver, IMessageOASettingObserver)
    KZ_OBSERVER_PAIR(OAHistoryMessageObserver, IMessageOAHistoryMessageObserver)
    KZ_OBSERVER_PAIR(OAMessageImgObserver, IMessageOAMessageImgObserver)

    int RequestSetOAMute(unsigned uOAId, bool bMutedNow) override
    {
        KZ_REQUEST(RequestSetOAMute, uOAId, bMutedNow)
        store().answerLater([uOAId, bMutedNow, iResult]() {
            // With a non-zero result the setting stays as it was and no observer is fired; the
            // caller can't tell this from its return value, which was 0.
            if (iResult != 0)
                return;
            if (OfficialAccountObject *pAccount = store().data().accounts.value(uOAId).get())
                pAccount->bNotifyOn = bMutedNow;
            store().fire<IMessageOASettingObserver>(
                [=](IMessageOASettingObserver *p) { p->OnOASettingChange(uOAId); });
        });
        return 0;
    }
};

// The one service here whose accepted request returns something other than 0: a sequence number,
// by which the caller matches the later answer to its check.
class MiscellaneousService final : public KernelObject<IMessageMiscellaneous>
{
public:
    KZ_OBSERVER_PAIR(LegalityCheckObserver, IMessageLegalityCheckObserver)

    int RequestLegalityCheck(
        unsigned uUserId, int iType, int iFlag, const char *lpText, int iReserved) override
    {
        const QByteArray text(lpText ? lpText : "");
        KZ_REQUEST(RequestLegalityCheck, uUserId, iType, iFlag, QString::fromUtf8(text), iReserved)
        const unsigned uSeq = store().nextLegalitySeq();
        const QByteArray refusal = store().legalityRefusalText();
        // The refusal text replaces the checked text only if the check didn't pass and such a text
        // is set. Otherwise the caller's own text is sent back, even for a failed check. The
        // choice is made now, so a refusal text changed before the answer runs has no effect on
        // this request.
        const QByteArray answer
            = iResult != LegalityCheckPassed && !refusal.isEmpty() ? refusal : text;
        store().answerLater([uUserId, uSeq, iType, answer, iResult]() {
            // The result goes out with the number that the call returned. The text pointer is good
            // only during the callback, as it belongs to the lambda's copy.
            store().fire<IMessageLegalityCheckObserver>([&](IMessageLegalityCheckObserver *p) {
                p->OnLegalityCheckResponse(uUserId, uSeq, iType, answer.constData(), 0, iResult, 0);
            });
        });
        // A refusal code comes back through the same int, so a caller has to tell the two apart by
        // value.
        return int(uSeq);
    }
};

// Both requests are only recorded: the caller gets the refusal code or 0, and no observer is
// involved.
class HttpService final : public KernelObject<IMessageHttp>
{
public:
    int RequestReportDevice(const char *lpDeviceId, const char *lpVersion) override
    {
        KZ_REQUEST(RequestReportDevice, utf8(lpDeviceId), utf8(lpVersion))
        return 0;
    }

    int RequestInterestList(const char *lpUrl) override
    {
        KZ_REQUEST(RequestInterestList, utf8(lpUrl))
        return 0;
    }
};

// Reports go to the record directly because KZ_REQUEST returns a value and can't be used in a void
// method. What record returns is dropped, so a scripted refusal has no effect on a report.
class PanelDataReport final : public KernelObject<IPanelDataReport>
{
public:
    void ReportLeftBarEvent(unsigned uUserId, const char *lpPlatformName) override
    {
        store().record(QStringLiteral("ReportLeftBarEvent"), {uUserId, utf8(lpPlatformName)});
    }
    void ReportMainMenuClick(unsigned uUserId, int iReserved, int iEntry) override
    {
        store().record(QStringLiteral("ReportMainMenuClick"), {uUserId, iReserved, iEntry});
    }
    void ReportAccountSecurityClick(unsigned uUserId, const char *lpPlatformName) override
    {
        store().record(
            QStringLiteral("ReportAccountSecurityClick"), {uUserId, utf8(lpPlatformName)});
    }
    void ReportContactClick(unsigned uId, int iReserved, int iKind) override
    {
        store().record(QStringLiteral("ReportContactClick"), {uId, iReserved, iKind});
    }
};

// Works like the panel reports: null texts are recorded as empty, and nothing is answered.
class OfficialAccountDataReport final : public KernelObject<IOfficialAccountDataReport>
{
public:
    void ReportOAOpen(unsigned uOAId, const char *lpName, const char *lpText) override
    {
        store().record(QStringLiteral("ReportOAOpen"), {uOAId, utf8(lpName), utf8(lpText)});
    }
    void ReportOAMuteChange(unsigned uOAId, const char *lpName, bool bMute) override
    {
        store().record(QStringLiteral("ReportOAMuteChange"), {uOAId, utf8(lpName), bMute});
    }
};

class AvEngineCenter final : public KernelObject<IAvEngineCenter>
{
public:
    // Leaves a trace in the record only; the group's channel object keeps its state.
    void CloseAvChannel(int iKind, unsigned uGroupId) override
    {
        store().record(QStringLiteral("CloseAvChannel"), {iKind, uGroupId});
    }
};

class UserFace final : public KernelObject<IUserFace>
{
public:
    bool GetFacePath(unsigned uUserId, int iSize, char *lpBuffer) override;
};

} // namespace

// Creates a new object on each call and passes it to the caller as a raw pointer. Each object is
// first cast to its own interface, because serviceOf later casts the IUnknown pointer straight
// down to that interface. A case that named another interface than the matching getter would make
// that cast invalid.
IUnknown *createService(kz::KernelService service)
{
    switch (service) {
    case kz::KernelService::Login:
        return static_cast<IMessageLogin *>(new LoginService);
    case kz::KernelService::Buddy:
        return static_cast<IMessageBuddy *>(new BuddyService);
    case kz::KernelService::Tgroup:
        return static_cast<IMessageTgroup *>(new TgroupService);
    case kz::KernelService::UserInfo:
        return static_cast<IMessageUserInfo *>(new UserInfoService);
    case kz::KernelService::OfficialAccount:
        return static_cast<IMessageOfficialAccount *>(new OfficialAccountService);
    case kz::KernelService::Miscellaneous:
        return static_cast<IMessageMiscellaneous *>(new MiscellaneousService);
    case kz::KernelService::Http:
        return static_cast<IMessageHttp *>(new HttpService);
    case kz::KernelService::DataCenter:
        // Comes from its own factory, but the same rule holds: getDataCenter casts the result to
        // IDataCenter.
        return createDataCenter();
    case kz::KernelService::DataReportPanel:
        return static_cast<IPanelDataReport *>(new PanelDataReport);
    case kz::KernelService::DataReportOfficial:
        return static_cast<IOfficialAccountDataReport *>(new OfficialAccountDataReport);
    case kz::KernelService::AvEngineCenter:
        return static_cast<IAvEngineCenter *>(new AvEngineCenter);
    case kz::KernelService::UserFace:
        return static_cast<IUserFace *>(new UserFace);
    }
    // Reached only for a value that has no case above. There is no default label, so compilers
    // that check switches over enums can point out a newly added service.
    return nullptr;
}

// Writes the avatar's path into the caller's buffer, which must have room for FacePathSize bytes.
// It returns true only if there is a path and all of it fitted; a null buffer gives false.
bool UserFace::GetFacePath(unsigned uUserId, int iSize, char *lpBuffer)
{
    if (!lpBuffer)
        return false;
    const QByteArray path = avatarPath(AvatarUser, uUserId, iSize).toUtf8();
    // Counted in UTF-8 bytes, not characters, with one byte kept back for the terminator. A path
    // of FacePathSize - 1 bytes still fits whole, while one of FacePathSize bytes loses its last
    // byte.
    const int iLength = qMin(path.size(), int(IUserFace::FacePathSize) - 1);
    memcpy(lpBuffer, path.constData(), size_t(iLength));
    // The buffer is terminated on failure too: it then holds an empty string if there is no path,
    // or the cut-off beginning of one that is too long.
    lpBuffer[iLength] = '\0';
    return iLength > 0 && iLength == path.size();
}

} // namespace kzstub

namespace kz {

namespace {

// The cast isn't checked at run time, so T has to be the interface that createService used for the
// same service number. Keeping the pair in one call per getter is what holds the two together.
template<class T> scoped_refptr<T> serviceOf(KernelService service)
{
    return scoped_refptr<T>(static_cast<T *>(kzstub::KernelStore::instance().service(service)));
}

} // namespace

// This getter and those after it differ only in their pairing of interface and service number. A
// new service needs an enum value, a case in createService and a getter here that names the same
// interface.
scoped_refptr<IMessageLogin> UtilKzBase::getMessageLogin()
{
    return serviceOf<IMessageLogin>(KernelService::Login);
}

scoped_refptr<IMessageBuddy> UtilKzBase::getMessageBuddy()
{
    return serviceOf<IMessageBuddy>(KernelService::Buddy);
}

scoped_refptr<IMessageTgroup> UtilKzBase::getMessageTgroup()
{
    return serviceOf<IMessageTgroup>(KernelService::Tgroup);
}

// Also the place to add mute observers, although the request that fires them belongs to the group
// service.
scoped_refptr<IMessageUserInfo> UtilKzBase::getMessageUserInfo()
{
    return serviceOf<IMessageUserInfo>(KernelService::UserInfo);
}

scoped_refptr<IMessageOfficialAccount> UtilKzBase::getMessageOfficialAccount()
{
    return serviceOf<IMessageOfficialAccount>(KernelService::OfficialAccount);
}

scoped_refptr<IMessageMiscellaneous> UtilKzBase::getMessageMiscellaneous()
{
    return serviceOf<IMessageMiscellaneous>(KernelService::Miscellaneous);
}

scoped_refptr<IMessageHttp> UtilKzBase::getMessageHttp()
{
    return serviceOf<IMessageHttp>(KernelService::Http);
}

scoped_refptr<IDataCenter> UtilKzBase::getDataCenter()
{
    return serviceOf<IDataCenter>(KernelService::DataCenter);
}

// The two report getters return separate objects, but what is reported through either ends up in
// the same store record.
scoped_refptr<IPanelDataReport> UtilKzBase::getDataReportPanel()
{
    return serviceOf<IPanelDataReport>(KernelService::DataReportPanel);
}

scoped_refptr<IOfficialAccountDataReport> UtilKzBase::getDataReportOfficial()
{
    return serviceOf<IOfficialAccountDataReport>(KernelService::DataReportOfficial);
}

scoped_refptr<IAvEngineCenter> UtilKzBase::getAvEngineCenter()
{
    return serviceOf<IAvEngineCenter>(KernelService::AvEngineCenter);
}

// The face service has no observers or delayed answers; GetFacePath gives its result within the
// call.
scoped_refptr<IUserFace> UtilKzBase::getUserFace()
{
    return serviceOf<IUserFace>(KernelService::UserFace);
}

} // namespace kz
