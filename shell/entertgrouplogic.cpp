/*
 * Joins and leaves class channels and reacts to the kernel's answers about them. m_pendingGroups
 * ties the steps together: a group is added once its join request was not refused, stays there
 * after a successful answer, and goes when the channel is left or its panel turns out to be open.
 * Join answers and session ends for groups outside the set are ignored. A successful join is
 * checked against the broadcast already active, which may lead to a message box whose answer
 * switches or leaves. Separately, answers reporting a missing right end in checkRight, which asks
 * the kernel for it.
 */
#include "shell/entertgrouplogic.h"

#include <QApplication>
#include <QDebug>
#include <QTimer>

#include "chatframe/chatframemanager.h"
#include "features/convenienttoast.h"
#include "kernel/utildata.h"
#include "shell/im.h"
#include "toolkit/commonmessagebox.h"

namespace {

// Kernel answers.
constexpr int kJoinRefused = -1;
constexpr unsigned short kJoined = 0;
// Accepted as success beside kJoined in OnTgroupJoinByIDResponse; other results there make the
// channel be left again.
constexpr unsigned short kJoinedAgain = 32822;
constexpr unsigned kRightMissing = 32909; // 0x808D
constexpr int kIdentityVisitor = 5;
constexpr int kLeaveAfterSessionMs = 20;
constexpr int kToastMs = 3000;

// Button sets of the message box.
constexpr int kAcknowledge = 4;
constexpr int kYesNo = 2;

// Without a chat frame manager this reports false, so joining and leaving go ahead as if no panel
// were open.
bool isPanelOpenOnConversations(unsigned groupId)
{
    ChatFrameManager *pManager = ChatFrameManager::getInstance();
    return pManager && pManager->isOpenPanel(FormMainTabConversation, ChatFrameTgroup, groupId);
}

} // namespace

// Registers for seven kinds of kernel answer. The destructor removes the same seven, so an
// observer added here needs its counterpart there, or the kernel would keep a pointer to a
// destroyed object.
EnterTgroupLogic::EnterTgroupLogic(QObject *parent)
    : QObject(parent)
{
    kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup();
    if (!pTgroup)
        return;
    pTgroup->AddTgroupJoinObserver(this);
    pTgroup->AddTgroupSessionObserver(this);
    pTgroup->AddTgroupInviteMicObserver(this);
    pTgroup->AddTgroupMicObserver(this);
    pTgroup->AddTgroupInviteVideoObserver(this);
    pTgroup->AddTgroupAuthorizeWBObserver(this);
    pTgroup->AddTgroupAuthorizePPTObserver(this);
}

EnterTgroupLogic::~EnterTgroupLogic()
{
    kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup();
    if (!pTgroup)
        return;
    pTgroup->RemoveTgroupJoinObserver(this);
    pTgroup->RemoveTgroupSessionObserver(this);
    pTgroup->RemoveTgroupInviteMicObserver(this);
    pTgroup->RemoveTgroupMicObserver(this);
    pTgroup->RemoveTgroupInviteVideoObserver(this);
    pTgroup->RemoveTgroupAuthorizeWBObserver(this);
    pTgroup->RemoveTgroupAuthorizePPTObserver(this);
}

// The result tells the caller which route the group takes, not whether the join succeeded.
bool EnterTgroupLogic::enterTgroup(ChatFrameType type, unsigned groupId)
{
    if (type != ChatFrameTgroup)
        return false;
    ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(groupId);
    if (pInfo && pInfo->IsAvailable())
        return false;
    // A repeated call for a pending group sends no second request, yet still returns true.
    if (!m_pendingGroups.contains(groupId))
        joinTgroupChannel(groupId);
    return true;
}

void EnterTgroupLogic::joinTgroupChannel(unsigned groupId)
{
    if (groupId == 0)
        return;
    // An open conversation panel makes the class channel unnecessary: the pending mark is dropped
    // and no request is sent.
    if (isPanelOpenOnConversations(groupId)) {
        m_pendingGroups.remove(groupId);
        return;
    }
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    ITgroupChannelRecord *pRecord
        = pDataCenter ? pDataCenter->GetTgroupChannelRecord(groupId) : nullptr;
    ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(groupId);
    // The channel record gets the group's name and value before the join is requested. If either
    // the record or the group information is missing, the join goes ahead without them.
    if (pRecord && pInfo) {
        pRecord->SetTgroupName(pInfo->GetTgroupName());
        pRecord->SetTgroupValue(pInfo->GetTgroupValue());
    }
    kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup();
    if (!pTgroup || pTgroup->RequestJoinTgroupChannel(groupId) == kJoinRefused)
        return;
    // Reached only when the request was not refused, so a refused group can be tried again by the
    // next enterTgroup.
    m_pendingGroups.insert(groupId);
    qDebug() << "EnterTgroupLogic::joinTgroupChannel"
             << "joinTgroupChannel" << groupId;
}

void EnterTgroupLogic::leaveTgroupChannel(unsigned groupId)
{
    if (groupId == 0)
        return;
    // The mark goes before the panel check. Even when an open panel keeps the channel alive, later
    // join answers and session ends for this group are no longer handled here.
    m_pendingGroups.remove(groupId);
    if (isPanelOpenOnConversations(groupId))
        return;
    ITgroupChannel *pChannel = Util::Data::getTgroupChannel(groupId);
    if (!pChannel)
        return;
    // Teardown runs from the inside out: the audio/video channel of a living broadcast, then the
    // data record, then the request to the kernel. pChannel is not used after its record has been
    // removed.
    if (pChannel->IsLiving()) {
        if (kz::scoped_refptr<IAvEngineCenter> pAv = kz::UtilKzBase::getAvEngineCenter())
            pAv->CloseAvChannel(2, groupId);
    }
    if (kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter())
        pDataCenter->RemoveTgroupChannelRecord(groupId);
    if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup())
        pTgroup->RequestLeaveTgroupChannel(groupId);
    qDebug() << "EnterTgroupLogic::leaveTgroupChannel"
             << "leaveTgroupChannel" << groupId;
}

void EnterTgroupLogic::OnTgroupJoinByIDResponse(
    unsigned uGroupId, unsigned short usResult, const char *, unsigned, const char *, unsigned)
{
    qDebug() << "EnterTgroupLogic::OnTgroupJoinByIDResponse" << uGroupId << usResult;
    // The conversation hub answers the joins it did not start here.
    if (!m_pendingGroups.contains(uGroupId))
        return;
    if (usResult == kJoined || usResult == kJoinedAgain)
        onTgroupChannelJoined(uGroupId);
    else
        leaveTgroupChannel(uGroupId);
}

void EnterTgroupLogic::OnTgroupJoinEnd(unsigned uGroupId)
{
    qDebug() << "EnterTgroupLogic::OnTgroupJoinEnd" << uGroupId;
}

void EnterTgroupLogic::OnTgroupSessionStart(unsigned uGroupId)
{
    qDebug() << "EnterTgroupLogic::OnTgroupSessionStart" << uGroupId;
}

void EnterTgroupLogic::OnTgroupSessionEnd(unsigned uGroupId, unsigned uReason)
{
    qDebug() << "EnterTgroupLogic::OnTgroupSessionEnd" << uGroupId;
    if (!m_pendingGroups.contains(uGroupId))
        return;
    // After a right was requested, the next session end of a pending group only leaves the session
    // and keeps the channel. The flag is cleared first, so this detour is taken once per request.
    if (m_bRightRequested) {
        m_bRightRequested = false;
        if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup())
            pTgroup->RequestLeaveTgroupSession(uGroupId);
        return;
    }
    ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(uGroupId);
    // Only the low byte of the reason counts: 0x0100 gives 0 and passes, 0x0101 gives 1 and does
    // not. The leave waits 20 ms, and since this object is the timer's context, the call is
    // dropped if the object is destroyed first.
    if (pInfo && (uReason & 0xFF) == 0 && !pInfo->IsAvailable())
        QTimer::singleShot(
            kLeaveAfterSessionMs, this, [this, uGroupId]() { leaveTgroupChannel(uGroupId); });
}

void EnterTgroupLogic::OnTgroupInviteMicResponse(
    unsigned uGroupId, unsigned, unsigned uResult, unsigned)
{
    checkRight(uGroupId, uResult == kRightMissing);
}

// An answer of 0x0001808D is masked to 0x808D and counts as a missing right; comparing the whole
// value would miss it.
void EnterTgroupLogic::OnTgroupMicResponse(unsigned uGroupId, unsigned uResult)
{
    // Only the low half of this answer is the code; the high half is not.
    checkRight(uGroupId, (uResult & 0xFFFF) == kRightMissing);
}

void EnterTgroupLogic::OnTgroupInviteVideoResponse(
    unsigned uGroupId, unsigned, unsigned uResult, unsigned)
{
    checkRight(uGroupId, uResult == kRightMissing);
}

void EnterTgroupLogic::OnTgroupAuthorizeWBResponse(unsigned uGroupId, unsigned uResult)
{
    checkRight(uGroupId, uResult == kRightMissing);
}

void EnterTgroupLogic::OnTgroupAuthorizePPTResponse(unsigned uGroupId, unsigned uResult)
{
    checkRight(uGroupId, uResult == kRightMissing);
}

// Requests the right only for a user whose identity in the group is kIdentityVisitor; for other
// identities the refusal has no consequence here. The flag it sets changes how OnTgroupSessionEnd
// treats the next end.
void EnterTgroupLogic::checkRight(unsigned groupId, bool bRightMissing)
{
    if (!bRightMissing || Util::Data::getMyselfIdentity(groupId) != kIdentityVisitor)
        return;
    if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup())
        pTgroup->RequestTgroupRight(groupId);
    m_bRightRequested = true;
}

void EnterTgroupLogic::onTgroupChannelJoined(unsigned groupId)
{
    // With no active broadcast, or with this group's own as the active one, there is no conflict
    // and the group simply stays joined and pending.
    ITgroupChannel *pOther = Util::Data::getFirstActivityTgroupChannel();
    if (!pOther || pOther->GetTgroupID() == groupId)
        return;
    // A question for this group is open already: the user answers that one.
    if (m_boxes.value(groupId))
        return;
    // The user hosts the other broadcast, so there is no choice to offer: the new channel is left
    // at once and the box only informs.
    if (pOther->GetHostID() == pOther->GetSelfID()) {
        leaveTgroupChannel(groupId);
        showBox(groupId, kAcknowledge,
            tr("You cannot participate in this broadcast while broadcasting."));
        return;
    }
    CommonMessageBox *pBox = showBox(groupId, kYesNo,
        tr("You are listening to other broadcast.Do you want to switch to this broadcast?"));
    connect(pBox, &CommonMessageBox::onEndByClickedYes, this,
        [this, groupId](bool) { switchToTgroup(groupId); });
    connect(pBox, &CommonMessageBox::onEndByClickedNo, this,
        [this, groupId](bool) { leaveTgroupChannel(groupId); });
}

void EnterTgroupLogic::switchToTgroup(unsigned groupId)
{
    ITgroupChannel *pChannel = Util::Data::getTgroupChannel(groupId);
    // The session may have changed while the question stood open. A channel that has gone, or
    // whose session state is no longer 1, is left and the user is told by a toast.
    if (pChannel && pChannel->GetSessionState() == 1) {
        kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup();
        if (pTgroup && pTgroup->RequestLeaveTgroupSession(groupId) != 0)
            leaveTgroupChannel(groupId);
        return;
    }
    leaveTgroupChannel(groupId);
    ConvenientToast::showToast(
        0, groupId, tr("The broadcast is over."), true, kToastMs, false, 1, 0);
}

CommonMessageBox *EnterTgroupLogic::openBox(unsigned groupId) const
{
    return m_boxes.value(groupId).data();
}

CommonMessageBox *EnterTgroupLogic::showBox(unsigned groupId, int buttonSet, const QString &text)
{
    // The main form stands in as owner when no window of the application is active. If that is
    // missing too, the box has no owner.
    QWidget *pOwner = QApplication::activeWindow();
    if (!pOwner && IM::getInstance())
        pOwner = IM::getInstance()->getMainForm();
    auto *pBox = new CommonMessageBox(pOwner, buttonSet);
    pBox->setContent(text, false);
    // Replaces an earlier entry for the group. The QPointer reads null once the box is deleted, so
    // a finished question does not block a new one in onTgroupChannelJoined.
    m_boxes.insert(groupId, pBox);
    pBox->show();
    return pBox;
}
