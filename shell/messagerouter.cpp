/*
 * Listens to the kernel's buddy, group and official-account services and turns their events into
 * signals, sounds, taskbar flashes, tray entries and message boxes. An incoming message first
 * passes shouldPlaySound, then goes out as onRemoteMessage, and reaches the taskbar and tray only
 * while the client is in the background. Group messages, official-account messages and
 * verification notices share announce for the last two steps; buddy messages do them in their own
 * handler. Answers about joining, leaving or dissolving a group mostly remove tray entries or show
 * a result box. The object must stay registered only while it lives, which removeObservers
 * ensures.
 */
#include "shell/messagerouter.h"

#include <QApplication>

#include <algorithm>
#include <initializer_list>

#include "chatframe/chatframemanager.h"
#include "features/convenienttoast.h"
#include "features/uifeatures.h"
#include "kernel/utildata.h"
#include "settings/urlentries.h"
#include "shell/formcontentbottom.h"
#include "shell/im.h"
#include "shell/messagesound.h"
#include "shell/systrayhelper.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/customevent.h"
#include "win32/win32.h"

namespace {

// The message object's chat, as IChatMsg::GetMsgType tells it.
constexpr int kBuddyChat = 0;
constexpr int kTgroupChat = 6;
constexpr int kOAChat = 8;

constexpr int kAcknowledgeBox = 4;
constexpr int kDissolveToastMs = 3000;
constexpr unsigned kFlashCount = 4;
constexpr unsigned kFlashTimeoutMs = 400;

// Linear search; the lists passed in hold at most seven values.
bool isOneOf(unsigned value, std::initializer_list<unsigned> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The client is in the background: no window of it active, nothing focused.
bool inBackground()
{
    return !QApplication::activeWindow() && !QApplication::focusWidget();
}

bool conversationInFront()
{
    IM *pIm = IM::getInstance();
    return pIm && pIm->isConversationFocus();
}

void flashTaskbar()
{
    IM *pIm = IM::getInstance();
    QWidget *pMain = pIm ? pIm->getMainForm() : nullptr;
    if (!pMain)
        return;
    // The taskbar button belongs to the top-level window, hence window(). The structure asks for 4
    // flashes at 400 ms.
    win32::FLASHWINFO info;
    info.cbSize = win32::kFlashInfoSize;
    info.hwnd = pMain->window();
    info.dwFlags = win32::FlashTray | win32::FlashTimer;
    info.uCount = kFlashCount;
    info.dwTimeout = kFlashTimeoutMs;
    win32::FlashWindowEx(&info);
}

// The unread count the conversation page holds for the chat; 0 also when
// there is no content area, which the callers test first.
unsigned unreadOf(ChatFrameType type, unsigned id)
{
    FormContentBottom *pContent = FormContentBottom::getInstance();
    return pContent ? pContent->getUnreadMsgNum(type, id) : 0;
}

bool oaNotificationsOff(unsigned uOAId)
{
    // An account that is not known counts as having its notifications on, so its messages are
    // still announced.
    IOfficialAccount *pAccount = Util::Data::GetOfficialAccount(uOAId);
    return pAccount && !pAccount->IsNotifyOn();
}

} // namespace

// A service the kernel does not hand out is skipped, and its events then do not arrive here. Every
// observer added here needs its counterpart in removeObservers, or the service would keep a
// pointer to a destroyed object.
MessageRouter::MessageRouter(QObject *parent)
    : QObject(parent)
{
    if (kz::scoped_refptr<IMessageBuddy> pBuddy = kz::UtilKzBase::getMessageBuddy()) {
        pBuddy->AddBuddyChatObserver(this);
        pBuddy->AddBuddyBuildObserver(this);
    }
    if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup()) {
        pTgroup->AddTgroupChatObserver(this);
        pTgroup->AddTgroupVerifyObserver(this);
        pTgroup->AddTgroupMemberShipObserver(this);
        pTgroup->AddTgroupDissolveObserver(this);
        pTgroup->AddTgroupUnreadMsgNumObserver(this);
    }
    if (kz::scoped_refptr<IMessageOfficialAccount> pOA
        = kz::UtilKzBase::getMessageOfficialAccount())
        pOA->AddOANewMessageObserver(this);
    m_bRegistered = true;
}

MessageRouter::~MessageRouter()
{
    removeObservers();
}

void MessageRouter::removeObservers()
{
    // The flag makes a second call harmless: after an explicit call the destructor finds it false
    // and returns.
    if (!m_bRegistered)
        return;
    m_bRegistered = false;
    if (kz::scoped_refptr<IMessageBuddy> pBuddy = kz::UtilKzBase::getMessageBuddy()) {
        pBuddy->RemoveBuddyChatObserver(this);
        pBuddy->RemoveBuddyBuildObserver(this);
    }
    if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup()) {
        pTgroup->RemoveTgroupChatObserver(this);
        pTgroup->RemoveTgroupVerifyObserver(this);
        pTgroup->RemoveTgroupMemberShipObserver(this);
        pTgroup->RemoveTgroupDissolveObserver(this);
        pTgroup->RemoveTgroupUnreadMsgNumObserver(this);
    }
    if (kz::scoped_refptr<IMessageOfficialAccount> pOA
        = kz::UtilKzBase::getMessageOfficialAccount())
        pOA->RemoveOANewMessageObserver(this);
}

// Tests run from the general to the particular: the global block, the user's sound switch, the
// main window's focus, then rules for the kind of chat. The unread tests expect the message not to
// be counted yet, so callers ask before they emit onRemoteMessage.
bool MessageRouter::shouldPlaySound(IChatMsg *pMsg)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter || pDataCenter->IsMessageSoundBlocked())
        return false;
    IFileBaseSetting *pSetting = Util::Data::getFileBaseSetting();
    if (!pSetting || !pSetting->IsSwitchOn(FileBaseSwitchMessageSound))
        return false;
    IM *pIm = IM::getInstance();
    if (!pIm)
        return false;
    // Plain pointer comparisons: with no main window and no active window
    // there is no sound either.
    QWidget *pMain = pIm->getMainForm();
    if (pMain == QApplication::activeWindow() || pMain == QApplication::focusWidget())
        return false;
    if (!pMsg)
        return false;

    const unsigned uContent = pMsg->GetContentType();
    switch (pMsg->GetMsgType()) {
    case kBuddyChat:
        // Kinds not listed stay silent. A voice message (8) or an audio invitation (100) in a
        // buddy chat, for example, makes no sound.
        return isOneOf(uContent,
            {ChatMsgText, ChatMsgKind2, ChatMsgTgroupFile, ChatMsgFile, ChatMsgCard, ChatMsgEmotion,
                ChatMsgSysHint});
    case kTgroupChat: {
        const unsigned uGroupId = pMsg->GetObjectID();
        if (!FormContentBottom::getInstance())
            return false;
        ITgroupMsgSetting *pGroupSetting = pDataCenter->GetTgroupMsgSetting(uGroupId);
        // A group without a setting object counts as having its sound on, whereas one without
        // group information, tested below, stays silent.
        if (pGroupSetting && pGroupSetting->IsSoundOff())
            return false;
        // Only the first unread message of a conversation sounds.
        if (unreadOf(ChatFrameTgroup, uGroupId) != 0)
            return false;
        ITgroupSimpleInfo *pGroup = Util::Data::getTgroupSimpleInfo(uGroupId);
        if (!pGroup || pGroup->IsNoDisturb())
            return false;
        // Unlike the buddy list, this one has the start of a class but no cards and no system
        // hints.
        return isOneOf(uContent,
            {ChatMsgText, ChatMsgKind2, ChatMsgTgroupFile, ChatMsgFile, ChatMsgEmotion,
                ChatMsgBeginClass});
    }
    case kOAChat: {
        const unsigned uOAId = pMsg->GetOAID();
        // Stricter than the test above: any active window of the client silences official
        // accounts, not just the main window. The content type plays no part for them.
        if (QApplication::activeWindow() || !FormContentBottom::getInstance())
            return false;
        if (unreadOf(ChatFrameOA, uOAId) != 0)
            return false;
        return !oaNotificationsOff(uOAId);
    }
    default:
        return false;
    }
}

// Works out whose conversation the message belongs to, then handles an audio invitation, the
// sound, the signal and the background notice, in that order.
void MessageRouter::OnBuddyChatMessage(IChatMsg *pMsg)
{
    if (!pMsg || pMsg->GetContentType() == ChatMsgIgnored)
        return;
    unsigned uPeer = pMsg->GetSenderID();
    if (uPeer == Util::Data::getMyselfID()) {
        // Sent by the user on another device: the conversation is the other
        // party's. Without one there is no conversation to announce.
        auto *pSingle = dynamic_cast<ISingleMsg *>(pMsg);
        // A message that is not an ISingleMsg gives peer 0 and is dropped by the test below.
        uPeer = pSingle ? pSingle->GetPeerID() : 0;
    }
    if (uPeer == 0)
        return;

    // An invitation with audio flag 0 opens the chat by itself. The hint is decided after that, so
    // it appears only when the conversation page has not come to the front. The message then
    // continues through the ordinary steps.
    if (pMsg->GetMsgType() == kBuddyChat && pMsg->GetContentType() == ChatMsgAudioInvite
        && pMsg->GetAudioFlag() == 0) {
        if (IM *pIm = IM::getInstance())
            pIm->showChatForm(ChatFrameBuddy, uPeer);
        if (!conversationInFront()) {
            if (Uifeatures *pFeatures = Uifeatures::getInstance())
                pFeatures->showRecvAudioHint(uPeer);
        }
    }
    if (shouldPlaySound(pMsg))
        MessageSound::play();
    emit onRemoteMessage(ChatFrameBuddy, uPeer, pMsg);
    // The signal above goes out whatever the window state; the flash and the tray entry are for a
    // client in the background.
    if (inBackground() && IM::getInstance() && !conversationInFront()) {
        flashTaskbar();
        SysTrayHelper::getInstance()->addUnread(MessageTypeBuddy, uPeer, 1);
    }
}

void MessageRouter::OnBuddyChatSendResponse(unsigned uObjectId, quint64 uMsgId, unsigned)
{
    emit onSendMessage(ChatFrameBuddy, 0, uObjectId, uMsgId);
}

void MessageRouter::OnTgroupChatMessage(IChatMsg *pMsg)
{
    if (!pMsg)
        return;
    // The sound must be decided before announce emits the signal. shouldPlaySound wants an unread
    // count of 0 for the group, and a listener that had already counted this message would make it
    // 1 and silence it.
    if (shouldPlaySound(pMsg))
        MessageSound::play();
    announce(ChatFrameTgroup, MessageTypeTgroup, pMsg->GetObjectID(), pMsg);
}

void MessageRouter::OnTgroupChatSendResponse(unsigned uGroupId, quint64 uMsgId)
{
    // Acknowledged only while the chat-frame library is there to hear it.
    ChatFrameManager *pManager = ChatFrameManager::getInstance();
    if (!pManager)
        return;
    // The chat-frame library hears of the acknowledgement before the listeners of onSendMessage
    // do.
    pManager->onSendMessageSyn(uGroupId, uMsgId);
    emit onSendMessage(ChatFrameTgroup, 0, uGroupId, uMsgId);
}

void MessageRouter::OnOANewMessage(IChatMsg *pMsg)
{
    if (!pMsg)
        return;
    if (shouldPlaySound(pMsg))
        MessageSound::play();
    announce(ChatFrameOA, MessageTypeOA, pMsg->GetOAID(), pMsg);
}

// The signal goes out for every non-null message, muted or not; the mute rules further down decide
// just the flash and the tray entry. uGroupId goes to the tray with the entry, so a notice filed
// under the shared notification id still names its group.
void MessageRouter::announce(ChatFrameType chatType, MessageType trayType, unsigned id,
    IMessage *pMessage, unsigned uGroupId)
{
    if (!pMessage)
        return;
    // A notice is no chat message: it has no kind to force a flash with.
    auto *pChat = dynamic_cast<IChatMsg *>(pMessage);
    // A system hint in a group passes the group's flicker shield, though it can still be stopped
    // by its subtype below.
    const bool bForceFlash
        = pChat && pChat->GetMsgType() == kTgroupChat && pChat->GetContentType() == ChatMsgSysHint;
    const unsigned uAnnounced = announcedChatId(chatType, id);
    emit onRemoteMessage(chatType, uAnnounced, pMessage);
    if (!inBackground())
        return;

    // The mute lookups use the real id, not uAnnounced, because they ask about the group or
    // account itself.
    if (chatType == ChatFrameTgroup && Util::Data::isShieldMessageFlicker(id) && !bForceFlash)
        return;
    if (chatType == ChatFrameOA && oaNotificationsOff(id))
        return;
    if (trayType == MessageTypeTgroup && pChat) {
        // A running class channel that is not living keeps its messages
        // quiet, unless they carry one of the two marks.
        ITgroupChannel *pChannel = Util::Data::getTgroupChannel(pChat->GetObjectID());
        if (pChannel && !pChat->GetMarkA() && !pChat->GetMarkB() && pChannel->GetStateA()
            && !pChannel->IsLiving())
            return;
        // These subtypes are not announced in the tray even though system hints pass the shield.
        // In a shielded group a hint of subtype 7 gets past the shield test and stops here, while
        // one of subtype 5 goes on to flash.
        if (pChat->GetContentType() == ChatMsgSysHint
            && isOneOf(unsigned(pChat->GetSubType()), {7, 8, 9, 11}))
            return;
    }
    if (IM::getInstance() && !conversationInFront()) {
        flashTaskbar();
        SysTrayHelper::getInstance()->addUnread(trayType, uAnnounced, 1, uGroupId);
    }
}

// Lets through the notice kinds listed here and drops the rest, including those with notice id 0.
// What passes is announced under the one notification conversation, with the group's id alongside.
void MessageRouter::OnTgroupVerifyNotify(ITgroupVerifyNotice *pNotice)
{
    if (!pNotice)
        return;
    const unsigned uMyself = Util::Data::getMyselfID();
    const int iKind = pNotice->GetKind();
    switch (iKind) {
    case 1:
    case 30:
        // For kinds 1 and 30 both conditions must hold: a notice the user sent is still announced
        // when its state is not 1.
        if (pNotice->GetSenderID() == uMyself && pNotice->GetState() == 1)
            return;
        break;
    case 21:
    case 22:
        // For these two kinds the target decides: a notice about another member is announced, one
        // about the user is not.
        if (pNotice->GetTargetID() == uMyself)
            return;
        break;
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
        break;
    default:
        return;
    }
    if (pNotice->GetNoticeID() == 0)
        return;
    announce(
        ChatFrameNotify, MessageTypeTgroupNotify, kNotifyChatId, pNotice, pNotice->GetTgroupID());
}

// Without a main window nothing is shown and the text is dropped. show() does not wait, so callers
// carry on before the user has acknowledged the box. An empty title leaves the box's own.
void MessageRouter::showResultBox(const QString &strContent, const QString &strTitle)
{
    IM *pIm = IM::getInstance();
    QWidget *pMain = pIm ? pIm->getMainForm() : nullptr;
    if (!pMain)
        return;
    auto *pBox = new CommonMessageBox(pMain->window(), kAcknowledgeBox);
    if (!strTitle.isEmpty())
        pBox->setTitle(strTitle);
    pBox->setContent(strContent, false);
    pBox->show();
}

// Maps the result code of a group verification to its effect: removing the matching tray entry,
// telling the user, or opening the group's page. Codes without a case do nothing.
void MessageRouter::OnTgroupVerifyResponse(unsigned uGroupId, unsigned uResult, unsigned uKey,
    unsigned, const char *lpText1, const char *lpText2)
{
    switch (uResult) {
    case 1:
    case 3:
    case 4:
        // The entry is looked up by the result code itself along with group and key, so a result
        // of 3 removes the entry filed under 3.
        SysTrayHelper::getInstance()->removeUnreadEntry(
            MessageTypeTgroupNotify, uResult, uGroupId, uKey);
        break;
    case 5:
        showResultBox(tr("Tgroup_join_limit"));
        break;
    case 6:
        showResultBox(tr("Tgroup_join_already_joined"));
        break;
    case 7:
        showResultBox(tr("Tgroup_join_dismiss"));
        break;
    case 8:
        CustomEvent::post(new CustomEvent(CustomCmdOpenUrl, UrlEntries::groupHome().arg(uGroupId)));
        break;
    case 9: {
        // A group that is not known locally gets the ordinary text about needing an invitation,
        // not the one for charged groups.
        ITgroupSimpleInfo *pGroup = Util::Data::getTgroupSimpleInfo(uGroupId);
        showResultBox(pGroup && pGroup->GetChargeFlag() == 1 ? tr("Tgroup_charge_join_need_invited")
                                                             : tr("Tgroup_join_need_invited"));
        break;
    }
    case 11:
        // Either text may be null and is then passed on as an empty string.
        if (Uifeatures *pFeatures = Uifeatures::getInstance())
            pFeatures->showBlackUserHint(QString::fromUtf8(lpText1 ? lpText1 : ""),
                QString::fromUtf8(lpText2 ? lpText2 : ""));
        break;
    case 13:
        showResultBox(tr("The group get out of line. Can't join now"));
        break;
    case 16:
        // The entry of this answer was made under 15.
        SysTrayHelper::getInstance()->removeUnreadEntry(
            MessageTypeTgroupNotify, 15, uGroupId, uKey);
        break;
    case 17:
        showResultBox(tr("Add_group_has_send_authinfo"), tr("Add_group"));
        break;
    case 28:
        showResultBox(tr("Add_group_user_full_hint"));
        break;
    case 29:
        showResultBox(tr("join tgroup error, please retry."));
        // This code does both: the user is told, and the entry filed under 29 goes as well.
        SysTrayHelper::getInstance()->removeUnreadEntry(
            MessageTypeTgroupNotify, 29, uGroupId, uKey);
        break;
    case 34:
        showResultBox(tr("You are not an administrator of the group, so can't operate."));
        break;
    default:
        break;
    }
}

void MessageRouter::dropTgroupEntries(unsigned uGroupId)
{
    // The group's messages, then the verification notices about it: a group
    // that is gone leaves nothing in the tray to open.
    SysTrayHelper::getInstance()->removeUnread(MessageTypeTgroup, uGroupId);
    // Notices are announced under the shared id 9527, yet they are removed here by the group id
    // that announce handed to the tray with them.
    SysTrayHelper::getInstance()->removeUnread(MessageTypeTgroupNotify, uGroupId);
}

void MessageRouter::OnTgroupMemberShip4(unsigned uGroupId, unsigned short usResult)
{
    // Any other result leaves the group's tray entries in place.
    if (usResult == 0)
        dropTgroupEntries(uGroupId);
}

void MessageRouter::OnTgroupMemberShip7(
    unsigned uGroupId, unsigned, unsigned, unsigned short, const char *)
{
    dropTgroupEntries(uGroupId);
}

void MessageRouter::OnTgroupMemberShip9(unsigned uGroupId, unsigned, unsigned uMemberId,
    unsigned short, int, int, const char *, const char *, unsigned, bool)
{
    // The event also arrives for other members; their change leaves the group in the user's list,
    // so its entries must stay.
    if (Util::Data::isMySelf(uMemberId))
        dropTgroupEntries(uGroupId);
}

void MessageRouter::OnTgroupMemberShip11(unsigned uGroupId, unsigned, unsigned uMemberId,
    unsigned short, int, int, const char *, const char *, unsigned, bool)
{
    if (Util::Data::isMySelf(uMemberId))
        dropTgroupEntries(uGroupId);
}

void MessageRouter::OnTgroupDissolveResponse(unsigned uGroupId, unsigned short usResult)
{
    if (usResult != 0)
        return;
    // The toast needs the group's name, so a group no longer known gets none. Its tray entries are
    // removed either way.
    if (ITgroupSimpleInfo *pGroup = Util::Data::getTgroupSimpleInfo(uGroupId)) {
        const QString strName = QString::fromUtf8(pGroup->GetTgroupName());
        ConvenientToast::showToast(0, uGroupId, tr("\"%1\" is deleted already").arg(strName), true,
            kDissolveToastMs, false, 0, 30);
    }
    dropTgroupEntries(uGroupId);
}

void MessageRouter::OnTgroupDissolveNotify(
    unsigned uGroupId, unsigned, const char *, const char *, unsigned, unsigned short, bool)
{
    // No toast here: unlike the response above, this handler just clears the tray, whatever the
    // other arguments say.
    dropTgroupEntries(uGroupId);
}

void MessageRouter::OnTgroupUnreadMsgNumResponse(unsigned uGroupId, unsigned uNum)
{
    // Adds the whole number in one call, so a response of 12 gives an entry of 12. There is no
    // sound, no flash and no test for the background here; a count of 0 or a shielded group adds
    // nothing.
    if (uNum != 0 && !Util::Data::isShieldMessageFlicker(uGroupId))
        SysTrayHelper::getInstance()->addUnread(MessageTypeTgroup, uGroupId, uNum);
}
