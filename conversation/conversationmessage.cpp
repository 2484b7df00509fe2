/*
 * Stands between the kernel's services and the conversation list: it registers as observer and
 * turns kernel callbacks into Qt signals that add, remove, update or re-sort rows. Construction
 * registers with the buddy, user info, group and official account services, and destruction undoes
 * it. Most handlers pass on just a chat type and an id, so listeners look up the current data
 * themselves. Last message texts take a path of their own, where recalled messages get a
 * substitute text. A few group events go past the list to the shell or the application, such as
 * closing a chat or explaining a failed join.
 */
#include "conversation/conversationmessage.h"

#include <QByteArray>
#include <QWidget>

#include "conversation/conversationshell.h"
#include "conversation/lastmessagetext.h"
#include "features/uifeatures.h"
#include "log/kzlog.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "toolkit/customevent.h"
#include "toolkit/messageboxclient.h"

namespace {

// Answers of a join by id: the first two need no reaction.
constexpr unsigned short kJoinResultOk = 0;
constexpr unsigned short kJoinResultAlreadyMember = 32822;
// These codes choose the reaction in handleJoinFailure; a code not listed here ends in its general
// branch.
constexpr unsigned short kJoinResultBlackUser = 32813;
constexpr unsigned short kJoinResultForbidGuest = 7;
constexpr unsigned short kJoinResultGroupFull = 8;

} // namespace

ConversationMessage::ConversationMessage(QObject *parent)
    : QObject(parent)
{
    init();
}

// The services hold plain pointers to this object, so it has to be taken off their lists before it
// goes.
ConversationMessage::~ConversationMessage()
{
    uninit();
}

void ConversationMessage::init()
{
    // Without the data centre nothing the hub reports could be looked up.
    if (!kz::UtilKzBase::getDataCenter())
        return;

    // The reference is kept so that uninit removes the observers from the same object they were
    // added to. A missing service ends the registration at that point: without user info, for
    // example, the buddy observers stay registered and the group and account observers are not
    // added.
    m_pBuddy = kz::UtilKzBase::getMessageBuddy();
    IMessageBuddy *pBuddy = m_pBuddy.get();
    if (!pBuddy)
        return;
    pBuddy->AddBuddyHistoryChatObserver(this);
    pBuddy->AddBuddyChatObserver(this);
    pBuddy->AddBuddyUpdateObserver(this);
    pBuddy->AddBuddyBuildObserver(this);
    pBuddy->AddBuddyMultiterminalSyncObserver(this);
    pBuddy->AddBuddyChatRecallObserver(this);
    pBuddy->AddBuddyUnreadMsgNumObserver(this);

    m_pUserInfo = kz::UtilKzBase::getMessageUserInfo();
    IMessageUserInfo *pUserInfo = m_pUserInfo.get();
    if (!pUserInfo)
        return;
    pUserInfo->AddUserInfoObserver(this);
    pUserInfo->AddMuteGroupObserver(this);
    pUserInfo->AddStickySessionObserver(this);

    m_pTgroup = kz::UtilKzBase::getMessageTgroup();
    IMessageTgroup *pTgroup = m_pTgroup.get();
    if (!pTgroup)
        return;
    pTgroup->AddTgroupRecentObserver(this);
    pTgroup->AddTgroupListObserver(this);
    pTgroup->AddTgroupMemberShipObserver(this);
    pTgroup->AddTgroupDissolveObserver(this);
    pTgroup->AddTgroupHeaderChangeObserver(this);
    pTgroup->AddTgroupSessionObserver(this);
    pTgroup->AddTgroupModelObserver(this);
    pTgroup->AddTgroupChatMsgCfgObserver(this);
    pTgroup->AddTgroupJoinObserver(this);
    pTgroup->AddTgroupCreateObserver(this);
    pTgroup->AddTgroupHistoryChatObserver(this);
    pTgroup->AddTgroupChatAckObserver(this);
    pTgroup->AddTgroupMultiterminalSyncObserver(this);
    pTgroup->AddTgroupUnreadMsgNumObserver(this);
    pTgroup->AddTgroupRecallObserver(this);
    pTgroup->AddTgroupAtMsgObserver(this);
    pTgroup->AddTgroupOperationMessageObserver(this);
    pTgroup->AddTgroupAuthorityObserver(this);

    m_pOA = kz::UtilKzBase::getMessageOfficialAccount();
    IMessageOfficialAccount *pOA = m_pOA.get();
    if (!pOA)
        return;
    pOA->AddOARecentObserver(this);
    pOA->AddOASettingObserver(this);
}

namespace {

// The service held since registration, taken out of its holder; else the one
// the kernel hands out now.
template<class Service>
kz::scoped_refptr<Service> registeredOrCurrent(
    kz::scoped_refptr<Service> &pRegistered, kz::scoped_refptr<Service> (*current)())
{
    kz::scoped_refptr<Service> pService;
    // The swap leaves the holder null, so the hub's reference ends with the caller's block, and a
    // second uninit would ask the kernel for its current service.
    pService.swap(pRegistered);
    return pService ? pService : current();
}

} // namespace

// Each block removes from the service it registered with, or else (nothing
// got through there) from the one the kernel hands out now: whatever
// registration got through, nothing of it may outlive the hub.
void ConversationMessage::uninit()
{
    using Kernel = kz::UtilKzBase;
    // The variable in the condition keeps the service alive until the last removal. The list
    // mirrors the one in init, so an observer added there needs its counterpart here. Unlike in
    // init, a missing service skips only its own block and the later ones still run.
    if (kz::scoped_refptr<IMessageBuddy> pBuddy
        = registeredOrCurrent(m_pBuddy, &Kernel::getMessageBuddy)) {
        pBuddy->RemoveBuddyHistoryChatObserver(this);
        pBuddy->RemoveBuddyChatObserver(this);
        pBuddy->RemoveBuddyUpdateObserver(this);
        pBuddy->RemoveBuddyBuildObserver(this);
        pBuddy->RemoveBuddyMultiterminalSyncObserver(this);
        pBuddy->RemoveBuddyChatRecallObserver(this);
        pBuddy->RemoveBuddyUnreadMsgNumObserver(this);
    }
    if (kz::scoped_refptr<IMessageUserInfo> pUserInfo
        = registeredOrCurrent(m_pUserInfo, &Kernel::getMessageUserInfo)) {
        pUserInfo->RemoveUserInfoObserver(this);
        pUserInfo->RemoveMuteGroupObserver(this);
        pUserInfo->RemoveStickySessionObserver(this);
    }
    if (kz::scoped_refptr<IMessageTgroup> pTgroup
        = registeredOrCurrent(m_pTgroup, &Kernel::getMessageTgroup)) {
        pTgroup->RemoveTgroupRecentObserver(this);
        pTgroup->RemoveTgroupListObserver(this);
        pTgroup->RemoveTgroupMemberShipObserver(this);
        pTgroup->RemoveTgroupDissolveObserver(this);
        pTgroup->RemoveTgroupHeaderChangeObserver(this);
        pTgroup->RemoveTgroupSessionObserver(this);
        pTgroup->RemoveTgroupModelObserver(this);
        pTgroup->RemoveTgroupChatMsgCfgObserver(this);
        pTgroup->RemoveTgroupJoinObserver(this);
        pTgroup->RemoveTgroupCreateObserver(this);
        pTgroup->RemoveTgroupHistoryChatObserver(this);
        pTgroup->RemoveTgroupChatAckObserver(this);
        pTgroup->RemoveTgroupMultiterminalSyncObserver(this);
        pTgroup->RemoveTgroupUnreadMsgNumObserver(this);
        pTgroup->RemoveTgroupRecallObserver(this);
        pTgroup->RemoveTgroupAtMsgObserver(this);
        pTgroup->RemoveTgroupOperationMessageObserver(this);
        pTgroup->RemoveTgroupAuthorityObserver(this);
    }
    if (kz::scoped_refptr<IMessageOfficialAccount> pOA
        = registeredOrCurrent(m_pOA, &Kernel::getMessageOfficialAccount)) {
        pOA->RemoveOARecentObserver(this);
        pOA->RemoveOASettingObserver(this);
    }
}

// The type is ignored, since the request goes to the buddy service whatever it says. The count
// does not come back from this call; OnBuddyUnreadMsgNumResponse passes it on as a signal.
void ConversationMessage::queryBuddyUnreadNum(ChatFrameType /*type*/, uint id)
{
    if (kz::scoped_refptr<IMessageBuddy> pBuddy = kz::UtilKzBase::getMessageBuddy())
        pBuddy->RequestBuddyUnreadMsgNum(QList<unsigned> {id});
}

// The plainest update, for events that say that something changed but not what: no text, no
// sorting and both flags off. Handlers that need a new order or a flag emit the signal themselves.
void ConversationMessage::refreshRow(ChatFrameType type, uint uID)
{
    emit notifyUpdateTreeItem(type, uID, nullptr, SortTypeNone, false, false);
}

// Sends a text held in a QString through a signal that takes a char pointer. The bytes live only
// until this method returns, so listeners must be connected directly and copy what they keep; a
// queued connection would read freed memory.
void ConversationMessage::emitLastMsg(
    ChatFrameType type, uint uID, const QString &text, eChatMsgType kind, bool bAtAll)
{
    const QByteArray bytes = text.toUtf8();
    // A null string becomes a null pointer, while an empty one becomes a pointer to an empty text,
    // so listeners can tell the two apart.
    emit notifyUpdateLastMsg(type, uID, text.isNull() ? nullptr : bytes.constData(), kind, bAtAll);
}

// Used when the kernel reports that history has arrived without bringing the text along: the
// latest message is read from the data centre. If there is none, no signal goes out. The recall
// mark goes to recallText, which supplies the text to show.
void ConversationMessage::emitBuddyRecent(uint uBuddyId)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return;
    IChatMsg *pMsg = pDataCenter->GetBuddyRecent(uBuddyId);
    if (!pMsg)
        return;
    emitLastMsg(ChatFrameBuddy, uBuddyId,
        recallText(uBuddyId, pMsg->GetText(), pMsg->GetRecallMark()), ChatMsgNoSummary, false);
}

// The group version also passes the sender and the recaller, because in a group these can be two
// different members.
void ConversationMessage::emitTgroupRecent(uint uGroupId)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return;
    IChatMsg *pMsg = pDataCenter->GetTgroupRecent(uGroupId);
    if (!pMsg)
        return;
    emitLastMsg(ChatFrameTgroup, uGroupId,
        groupRecallText(uGroupId, pMsg->GetText(), pMsg->GetSenderID(), pMsg->GetRecallerID(),
            pMsg->GetRecallerName(), pMsg->GetRecallMark()),
        ChatMsgNoSummary, false);
}

// Answers false when the user's own data cannot be read, so the membership handlers then treat the
// event as being about somebody else and do nothing.
bool ConversationMessage::isMyself(unsigned uUserId)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return false;
    IMyselfUser *pMyself = pDataCenter->GetMyselfUser();
    return pMyself && pMyself->GetUserID() == uUserId;
}

// --- buddies and the user's recent list --------------------------------------------------

void ConversationMessage::OnRecentBuddyAdd(unsigned uBuddyId)
{
    emit notifyAddTreeItem(ChatFrameBuddy, uBuddyId, SortTypeNone, false);
}

void ConversationMessage::OnRecentBuddyRemove(unsigned uBuddyId)
{
    emit notifyRemoveTreeItem(ChatFrameBuddy, uBuddyId, false, true);
}

void ConversationMessage::OnBuddyHistoryChatResponse(unsigned uBuddyId)
{
    emitBuddyRecent(uBuddyId);
}

// An unrecalled text (mark 0) is forwarded as the kernel's own pointer, without conversion. With
// another mark, recallText builds the text from the peer's id, and emitLastMsg converts it to
// UTF-8.
void ConversationMessage::OnBuddyHistoryChatLastMsg(unsigned uBuddyId, unsigned uPeerId,
    const char *lpText, eChatMsgType *pContentType, int iRecallMark)
{
    // The kernel may leave the content type out; the fallback is the kind that emitBuddyRecent
    // also uses.
    const eChatMsgType kind = pContentType ? *pContentType : ChatMsgNoSummary;
    if (iRecallMark == 0)
        emit notifyUpdateLastMsg(ChatFrameBuddy, uBuddyId, lpText, kind, false);
    else
        emitLastMsg(
            ChatFrameBuddy, uBuddyId, recallText(uPeerId, lpText, iRecallMark), kind, false);
}

void ConversationMessage::OnBuddyChatUpdate(unsigned uBuddyId)
{
    refreshRow(ChatFrameBuddy, uBuddyId);
}

void ConversationMessage::OnBuddyInfoUpdate(unsigned uBuddyId)
{
    // Goes beyond refreshRow by asking for a delayed sort and setting the first flag. The base
    // info handlers for groups do the same.
    emit notifyUpdateTreeItem(ChatFrameBuddy, uBuddyId, nullptr, SortTypeDelayed, true, false);
}

void ConversationMessage::OnBuddyUpdate4(unsigned uBuddyId)
{
    refreshRow(ChatFrameBuddy, uBuddyId);
}

void ConversationMessage::OnBuddyUpdate5(unsigned uBuddyId)
{
    refreshRow(ChatFrameBuddy, uBuddyId);
}

void ConversationMessage::OnBuddyUpdate6(unsigned uBuddyId)
{
    refreshRow(ChatFrameBuddy, uBuddyId);
}

void ConversationMessage::OnBuddyUpdate7(unsigned uBuddyId)
{
    refreshRow(ChatFrameBuddy, uBuddyId);
}

void ConversationMessage::OnBuddyBuildRemove(unsigned uBuddyId)
{
    emit notifyRemoveTreeItem(ChatFrameBuddy, uBuddyId, false, true);
}

void ConversationMessage::OnBuddyChatRecallResponse(unsigned uBuddyId)
{
    // The event brings just the buddy's id, so a null text goes out with it. Listeners must accept
    // null here and not pass it on as a string.
    emit notifyUpdateLastMsg(ChatFrameBuddy, uBuddyId, nullptr, ChatMsgNoSummary, false);
}

void ConversationMessage::OnBuddyChatRecallNotify(unsigned uBuddyId)
{
    emit notifyUpdateLastMsg(ChatFrameBuddy, uBuddyId, nullptr, ChatMsgNoSummary, false);
}

void ConversationMessage::OnBuddyUnreadMsgNumResponse(unsigned uBuddyId, unsigned uCount)
{
    emit notifyBuddyUnreadMsgNumRsp(uBuddyId, uCount);
}

void ConversationMessage::OnBuddyReadSync(unsigned uBuddyId)
{
    emit notifyBuddyClearUnread(uBuddyId);
}

// --- groups ------------------------------------------------------------------------------

void ConversationMessage::OnTgroupRecentAdd(unsigned uGroupId)
{
    emit notifyAddTreeItem(ChatFrameTgroup, uGroupId, SortTypeNone, false);
}

void ConversationMessage::OnTgroupRecentUpdate(unsigned uGroupId)
{
    // Sent as an add and not as an update, so a group without a row can get one, and listeners
    // have to cope with an id they already show. The immediate sort sets it apart from
    // OnTgroupRecentAdd.
    emit notifyAddTreeItem(ChatFrameTgroup, uGroupId, SortTypeImmediate, false);
}

void ConversationMessage::OnTgroupRecentRemove(unsigned uGroupId)
{
    // The last flag is true when a chat leaves the recent list, as for buddies, and false in the
    // dissolve handlers below.
    emit notifyRemoveTreeItem(ChatFrameTgroup, uGroupId, false, true);
}

void ConversationMessage::OnTgroupListBaseInfoResponse(unsigned uGroupId)
{
    emit notifyUpdateTreeItem(ChatFrameTgroup, uGroupId, nullptr, SortTypeDelayed, true, false);
}

void ConversationMessage::OnTgroupListBaseInfoNotify(unsigned uGroupId)
{
    emit notifyUpdateTreeItem(ChatFrameTgroup, uGroupId, nullptr, SortTypeDelayed, true, false);
}

void ConversationMessage::OnTgroupListActivityInfoResponse(unsigned uGroupId)
{
    refreshRow(ChatFrameTgroup, uGroupId);
}

void ConversationMessage::OnTgroupListActivityInfoNotify(unsigned uGroupId)
{
    refreshRow(ChatFrameTgroup, uGroupId);
}

void ConversationMessage::OnTgroupDissolveResponse(unsigned uGroupId, unsigned short usResult)
{
    // A refused dissolve leaves the group in place, so its row stays. The notify below carries no
    // such choice and removes the row at once.
    if (usResult == 0)
        emit notifyRemoveTreeItem(ChatFrameTgroup, uGroupId, false, false);
}

void ConversationMessage::OnTgroupDissolveNotify(
    unsigned uGroupId, unsigned, const char *, const char *, unsigned, unsigned short, bool)
{
    emit notifyRemoveTreeItem(ChatFrameTgroup, uGroupId, false, false);
}

void ConversationMessage::OnTgroupMemberShip3(unsigned uGroupId, unsigned)
{
    emit notifyUpdateTreeItem(ChatFrameTgroup, uGroupId, nullptr, SortTypeDelayed, true, false);
}

void ConversationMessage::OnTgroupMemberShip4(unsigned uGroupId, unsigned short)
{
    emit notifyRemoveTreeItem(ChatFrameTgroup, uGroupId, false, false);
}

// The user was removed from the group: the application tells the user and
// tidies up.
void ConversationMessage::OnTgroupMemberShip7(
    unsigned uGroupId, unsigned, unsigned uMemberId, unsigned short, const char *)
{
    // The event also arrives when other members are removed, and those cases are ignored. The row
    // is not removed here. The id travels as an int, so a value above 2147483647 turns negative
    // and the receiver has to cast it back to unsigned.
    if (isMyself(uMemberId))
        CustomEvent::post(
            new CustomEvent(CustomCmdRemovedFromTgroup, int(ChatFrameTgroup), int(uGroupId)));
}

void ConversationMessage::OnTgroupMemberShip9(unsigned uGroupId, unsigned, unsigned uMemberId,
    unsigned short, int, int, const char *, const char *, unsigned, bool)
{
    if (!isMyself(uMemberId))
        return;
    // Closes just the chat form; this handler sends no signal, so the list is left as it is.
    if (ConversationShell *pShell = ConversationShell::instance())
        pShell->closeChatForm(ChatFrameTgroup, uGroupId);
}

void ConversationMessage::OnTgroupSessionStart(unsigned uGroupId)
{
    emit notifyAddTreeItem(ChatFrameTgroup, uGroupId, SortTypeNone, false);
}

void ConversationMessage::OnTgroupSessionEnd(unsigned uGroupId, unsigned)
{
    // The end of a session refreshes the row that OnTgroupSessionStart asked for and does not
    // remove it.
    refreshRow(ChatFrameTgroup, uGroupId);
}

void ConversationMessage::OnTgroupModelChange(unsigned uGroupId)
{
    refreshRow(ChatFrameTgroup, uGroupId);
}

void ConversationMessage::OnTgroupHeaderChange(unsigned uGroupId)
{
    refreshRow(ChatFrameTgroup, uGroupId);
}

void ConversationMessage::OnMuteGroupNotify(unsigned uGroupId)
{
    // The signal names the group but not its new mute state, which listeners have to look up.
    refreshRow(ChatFrameTgroup, uGroupId);
}

void ConversationMessage::OnMuteGroupResponse(unsigned uGroupId, unsigned char ucFailed)
{
    // Zero means success here, as it does for the message setting below. After a failure nothing
    // has changed, so no refresh is sent.
    if (ucFailed == 0)
        refreshRow(ChatFrameTgroup, uGroupId);
}

void ConversationMessage::OnTgroupChatMsgCfgResponse(unsigned uGroupId, unsigned, unsigned uResult)
{
    if (uResult == 0)
        refreshRow(ChatFrameTgroup, uGroupId);
}

void ConversationMessage::OnTgroupChatMsgCfgNotify(unsigned uGroupId)
{
    refreshRow(ChatFrameTgroup, uGroupId);
}

void ConversationMessage::OnTgroupJoinByIDResponse(unsigned uGroupId, unsigned short usResult,
    const char *lpText1, unsigned, const char *lpText2, unsigned)
{
    // Neither code is a failure, so the open chat form is left alone. The row is not added here
    // either; OnTgroupJoinResponse does that.
    if (usResult == kJoinResultOk || usResult == kJoinResultAlreadyMember)
        return;
    handleJoinFailure(uGroupId, usResult, lpText1, lpText2);
}

// Closes the chat that could not be joined, then shows one reaction, chosen by the first match.
// Code 32813 gives the black user hint and code 7 the guest message, whatever the application
// type. For the rest the type check comes first: if it fails, the group's home page opens, even
// for code 8; if it passes, code 8 reports a full group and other codes ask for an invitation.
void ConversationMessage::handleJoinFailure(
    uint uGroupId, unsigned short usResult, const char *lpText1, const char *lpText2)
{
    ConversationShell *pShell = ConversationShell::instance();
    if (pShell)
        pShell->closeChatForm(ChatFrameTgroup, uGroupId);

    // Stays null without a shell or a main form. Since it can be set only when pShell exists, the
    // checks on pWindow below also cover the calls through pShell.
    QWidget *pWindow = nullptr;
    if (pShell) {
        if (QWidget *pMainForm = pShell->getMainForm())
            pWindow = pMainForm->window();
    }

    if (usResult == kJoinResultBlackUser) {
        // This hint needs no parent window, so it appears even when the shell is gone. The two
        // texts come from the kernel as UTF-8.
        if (Uifeatures *pFeatures = Uifeatures::getInstance())
            pFeatures->showBlackUserHint(QString::fromUtf8(lpText1), QString::fromUtf8(lpText2));
        return;
    }
    if (usResult == kJoinResultForbidGuest) {
        if (pWindow)
            pShell->showMessageBox(pWindow, MessageBoxIKnown, tr("Tgroup_ForbidGuest"), QString());
        return;
    }
    if (!Settings::checkApptype(32)) {
        // Whoever may not join through the client can still ask on the
        // group's home page.
        if (pShell)
            pShell->openJumpUrl(
                UrlEntries::groupHome().replace(QLatin1String("%1"), QString::number(uGroupId)),
                true, FormMainTabConversation, false);
        return;
    }
    const QString content = usResult == kJoinResultGroupFull ? tr("the group is full.")
                                                             : tr("need adminstrator invite.");
    if (pWindow)
        pShell->showMessageBox(pWindow, MessageBoxIKnown, QString(), content);
}

void ConversationMessage::OnTgroupJoinResponse(unsigned uGroupId, unsigned short usResult)
{
    if (usResult != 0)
        return;
    // The row is requested before the event that opens the chat, so the list hears of the group
    // first. A failed join has already returned above without a message.
    emit notifyAddTreeItem(ChatFrameTgroup, uGroupId, SortTypeNone, false);
    CustomEvent::post(new CustomEvent(CustomCmdOpenChat, int(ChatFrameTgroup), int(uGroupId)));
}

void ConversationMessage::OnTgroupCreated(unsigned uGroupId)
{
    emit notifyAddTreeItem(ChatFrameTgroup, uGroupId, SortTypeNone, false);
}

void ConversationMessage::OnTgroupHistoryChatResponse(unsigned uGroupId)
{
    emitTgroupRecent(uGroupId);
}

void ConversationMessage::OnTgroupHistoryChatLastMsg(unsigned uGroupId, const char *lpText,
    eChatMsgType *pContentType, unsigned uSenderId, unsigned uRecallerId,
    const char *lpRecallerName, int iRecallMark, bool bAtAll)
{
    const eChatMsgType kind = pContentType ? *pContentType : ChatMsgNoSummary;
    // The mention of all members is passed on for an unrecalled message only. Once recalled, the
    // substitute text no longer contains it, so the flag is sent as false.
    if (iRecallMark == 0)
        emit notifyUpdateLastMsg(ChatFrameTgroup, uGroupId, lpText, kind, bAtAll);
    else
        emitLastMsg(ChatFrameTgroup, uGroupId,
            groupRecallText(uGroupId, lpText, uSenderId, uRecallerId, lpRecallerName, iRecallMark),
            kind, false);
}

void ConversationMessage::OnTgroupChatAck(unsigned uGroupId)
{
    // The one update in this class that sets the last flag. It also sorts at once, where most
    // group updates ask for a delayed sort or none.
    emit notifyUpdateTreeItem(ChatFrameTgroup, uGroupId, nullptr, SortTypeImmediate, false, true);
}

void ConversationMessage::OnTgroupReadSync(unsigned uGroupId)
{
    emit notifyTgroupClearUnread(uGroupId);
}

void ConversationMessage::OnTgroupUnreadMsgNumResponse(unsigned uGroupId, unsigned uNum)
{
    emit notifyTgroupUnreadMsgNumRsp(uGroupId, uNum);
}

void ConversationMessage::OnTgroupRecallResponse(unsigned uGroupId)
{
    emit notifyUpdateLastMsg(ChatFrameTgroup, uGroupId, nullptr, ChatMsgNoSummary, false);
}

void ConversationMessage::OnTgroupRecallNotify(unsigned uGroupId)
{
    emit notifyUpdateLastMsg(ChatFrameTgroup, uGroupId, nullptr, ChatMsgNoSummary, false);
}

void ConversationMessage::OnTgroupAtMsg(unsigned uGroupId)
{
    refreshRow(ChatFrameTgroup, uGroupId);
}

void ConversationMessage::OnTgroupOperationSyn(int iCount)
{
    emit notifyTgroupOperationSyn(iCount);
}

// The notification feed's row is made before its count arrives, so the
// count has a row to land on.
void ConversationMessage::OnTgroupOperationUnreadMsgNumResponse(int iHasUnread, unsigned uCount)
{
    // The count decides only whether anything happens; listeners receive iHasUnread instead. A
    // count of 0 therefore neither creates the feed's row nor sends a signal that could change an
    // existing one.
    if (uCount == 0)
        return;
    emit notifyAddTreeItem(ChatFrameNotify, kNotifyChatId, SortTypeNone, false);
    emit notifyTgroupOperationUnreadMsgNumRsp(iHasUnread);
}

void ConversationMessage::OnTgroupAuthorityUpdate(unsigned uGroupId)
{
    refreshRow(ChatFrameTgroup, uGroupId);
}

// --- sticky sessions -----------------------------------------------------------------------

// A refused request changes no row: rows move only with the matching notify.
void ConversationMessage::OnAddStickySessionResponse(int iResult)
{
    if (iResult != 0)
        kz::KzLog::Add(kz::TraceLevelFailure, kz::TraceModuleUi, 0,
            "%s : Request add sticky session failed!",
            "ConversationMessage::OnAddStickySessionResponse");
}

void ConversationMessage::OnAddStickySessionNotify(int iKernelChatType, unsigned uId, bool bTopmost)
{
    // Sent as an add, so a conversation stuck to the top without having a row can get one. The
    // kernel's chat type is mapped to the list's own type, the reverse of what ConversationMenu
    // does for its request.
    emit notifyAddTreeItem(toChatFrameType(iKernelChatType), uId, SortTypeImmediate, bTopmost);
}

void ConversationMessage::OnDelStickySessionResponse(int iResult)
{
    if (iResult != 0)
        kz::KzLog::Add(kz::TraceLevelFailure, kz::TraceModuleUi, 0,
            "%s : Request delete sticky session failed!",
            "ConversationMessage::OnDelStickySessionResponse");
}

void ConversationMessage::OnDelStickySessionNotify(int iKernelChatType, unsigned uId)
{
    // Unsticking uses an update, as it is no reason to create a row. The immediate sort lets the
    // row leave its place at the top.
    emit notifyUpdateTreeItem(
        toChatFrameType(iKernelChatType), uId, nullptr, SortTypeImmediate, false, false);
}

// --- official accounts ---------------------------------------------------------------------

void ConversationMessage::OnOARecentAdd(unsigned uOAId, unsigned)
{
    emit notifyAddTreeItem(ChatFrameOA, uOAId, SortTypeNone, false);
}

void ConversationMessage::OnOARecentUpdate(unsigned uOAId)
{
    refreshRow(ChatFrameOA, uOAId);
}

void ConversationMessage::OnOASettingChange(unsigned uOAId)
{
    // The changed setting is not part of the signal; listeners read it from the account, as they
    // do after a group's mute change.
    refreshRow(ChatFrameOA, uOAId);
}
