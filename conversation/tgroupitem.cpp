/*
 * Shows a group's row, including its name, last-message summary, unread badge and "new" mark.
 * createItemWidget takes a form from the pool, fills it and may start its state timer;
 * releaseItemWidget stops the timers before the form goes back. Refreshes run through
 * updateItemWidget, which redraws the requested parts and then the group decoration. Incoming
 * messages change only the stored summary, so the row needs a PartLastMessage refresh to show it.
 */
#include "conversation/tgroupitem.h"

#include <QLabel>
#include <QObject>
#include <QPushButton>

#include "conversation/conversationutil.h"
#include "conversation/itemformtgroup.h"
#include "conversation/lastmessagetext.h"
#include "kernel/kernel.h"

namespace {

// The name is refreshed before the tooltip, which reads it back through getName().
const int kPartOrder[] = {ConversationItem::PartName, ConversationItem::PartLastMessage,
    ConversationItem::PartBackground, ConversationItem::PartBadge, ConversationItem::PartToolTip};

// An organisation account asks for no group state.
constexpr int kUserKindOrganisation = 6;

} // namespace

QWidget *TgroupItem::createItemWidget()
{
    ItemFormTGroup *pForm = takePooledForm();
    const unsigned uId = getId();
    kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup();
    // A row without a last message asks for the state of its one group, hence the list length of
    // 1.
    if (!hasLastMessage() && pTgroup)
        pTgroup->RequestTgroupListState(&uId, 1);
    updateItemWidget(pForm, PartAll);
    showAvatar(pForm);

    IMyselfUser *pMyself = Util::Data::getMySelfUser();
    if (pMyself && pTgroup && pMyself->GetUserKind() != kUserKindOrganisation) {
        ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(uId);
        // The timer is left out only when the group's info is known, says unavailable and there is
        // no channel either. Missing info counts as a reason to start it.
        if (!pInfo || pInfo->IsAvailable() || Util::Data::getTgroupChannel(uId))
            pForm->startStateTimer();
    }
    pForm->setEnabled(!isHidden());
    return pForm;
}

void TgroupItem::releaseItemWidget(QWidget *widget)
{
    // Timers must stop before the form returns to the pool, or they would keep running on a form
    // that no longer belongs to this row.
    if (auto *pForm = qobject_cast<ItemFormTGroup *>(widget))
        pForm->stopTimers();
    PooledConversationItem::releaseItemWidget(widget);
}

void TgroupItem::updateAvatar()
{
    if (ConversationItemForm *pForm = formFor(nullptr))
        showAvatar(pForm);
}

void TgroupItem::updateItemWidget(QWidget *w, int parts)
{
    updateParts(w, parts, kPartOrder, int(std::size(kPartOrder)));
    // An empty request leaves the decoration alone too; any other value refreshes it, whichever
    // parts were asked for.
    if (parts == 0)
        return;
    if (auto *pForm = qobject_cast<ItemFormTGroup *>(formFor(w)))
        pForm->updateGroupDecorate();
}

void TgroupItem::updatePart(ConversationItemForm *pForm, int part)
{
    if (part == PartName) {
        if (ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(getId()))
            setName(QString::fromUtf8(pInfo->GetTgroupName()));
    }
    ConversationItem::updatePart(pForm, part);
}

void TgroupItem::updateLastMsg(uint uId, const char *lpText, const eChatMsgType &kind, bool isAtAll)
{
    if (uId != getId())
        return;
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter || !findChatObject(ChatFrameTgroup, uId))
        return;
    takeLastMessage(lpText, kind);
    QString strSummary;
    // The stored recent message wins over the arguments. An at-all message from Ann reads "Ann
    // issued a notice"; without a stored message the sender is unknown and "Admin" stands in.
    if (IChatMsg *pRecent = pDataCenter->GetTgroupRecent(uId)) {
        strSummary = conversationLastMessageText(pRecent);
        if (isAtAll || pRecent->IsNotice())
            strSummary
                = QObject::tr("%1 issued a notice").arg(summaryFromUtf8(pRecent->GetSenderName()));
    } else if (isAtAll) {
        strSummary = QObject::tr("Admin issued a notice");
    } else {
        strSummary = groupLastMessageText(lpText, kind);
    }
    // An empty summary keeps the previous text, unlike the official-account row, which clears it.
    if (!strSummary.isEmpty())
        m_strLastText = strSummary;
    m_strLastText = boundedSummary(m_strLastText).simplified();
}

void TgroupItem::showCloseButton() { }

void TgroupItem::hideCloseButton()
{
    setCloseButtonVisible(false);
}

void TgroupItem::updateUnreadBadge(QWidget *w)
{
    auto *pForm = qobject_cast<ItemFormTGroup *>(formFor(w));
    if (!pForm)
        return;
    const uint uCount = getUnreadMsgNum();
    ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(getId());
    const bool bNew = pInfo && pInfo->IsNew();
    // A new group shows its "new" mark in place of the count.
    const QString strText = bNew ? QStringLiteral("%1").arg(uCount) : badgeText(uCount);
    // The number for a new group is not passed through badgeText, and its width is fixed at 15
    // whatever the count.
    const int nWidth = bNew ? 15 : badgeWidth(uCount);
    pForm->newMark()->setVisible(bNew);
    pForm->msgNum()->setVisible(!bNew && uCount != 0);
    pForm->grayBadge()->setVisible(isMuted());
    pForm->redBadge()->setVisible(!isMuted());
    pForm->redNumber()->setText(strText);
    pForm->msgNum()->setFixedWidth(nWidth);
    pForm->redBadge()->setFixedWidth(nWidth);
}

void TgroupItem::updateToolTip(QWidget *w)
{
    if (ConversationItemForm *pForm = formFor(w))
        showNameToolTip(pForm, getName());
}
