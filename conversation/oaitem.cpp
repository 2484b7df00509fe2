/*
 * Keeps an official account's row in step with the account data. A refresh enters through
 * updateItemWidget, and updatePart looks up the account for the name and the mute mark before the
 * row draws them. The mute state it stores there also decides how the unread count looks, so the
 * two are refreshed together. The last-message text comes from the data centre.
 */
#include "conversation/oaitem.h"

#include <QLabel>

#include "conversation/conversationutil.h"
#include "conversation/itemformoa.h"
#include "conversation/lastmessagetext.h"
#include "kernel/kernel.h"

namespace {

// The name stands before the tooltip because updateToolTip reads getName(), which the name part
// may just have changed.
const int kPartOrder[] = {ConversationItem::PartName, ConversationItem::PartLastMessage,
    ConversationItem::PartBackground, ConversationItem::PartBadge, ConversationItem::PartToolTip,
    ConversationItem::PartMuteMark};

} // namespace

QWidget *OAItem::createItemWidget()
{
    ItemFormOA *pForm = takePooledForm();
    showAvatar(pForm);
    updateItemWidget(pForm, PartAll);
    return pForm;
}

void OAItem::updateItemWidget(QWidget *w, int parts)
{
    const bool bMutedBefore = isMuted();
    updateParts(w, parts, kPartOrder, int(std::size(kPartOrder)));
    // The mute mark comes last and reads the account's mute anew: a count
    // drawn earlier in this refresh still has the colour of the old state.
    if ((parts & PartBadge) && (parts & PartMuteMark) && isMuted() != bMutedBefore)
        updateUnreadBadge(w);
}

void OAItem::updatePart(ConversationItemForm *pForm, int part)
{
    IOfficialAccount *pAccount = nullptr;
    if (part == PartName || part == PartMuteMark)
        pAccount = Util::Data::GetOfficialAccount(getId());
    // With no account found, the row keeps the name it already had.
    if (part == PartName && pAccount)
        setName(QString::fromUtf8(pAccount->GetName()));
    if (part != PartMuteMark) {
        ConversationItem::updatePart(pForm, part);
        return;
    }
    // A muted account with unread messages shows its grey count instead.
    auto *pOAForm = qobject_cast<ItemFormOA *>(pForm);
    if (!pAccount || !pOAForm)
        return;
    setMuted(!pAccount->IsNotifyOn());
    // The mark needs both conditions: a muted account with 0 unread shows it, with 3 unread it
    // stays hidden.
    pOAForm->muteMark()->setVisible(isMuted() && getUnreadMsgNum() == 0);
}

void OAItem::updateLastMsg(
    uint uId, const char * /*lpText*/, const eChatMsgType & /*kind*/, bool /*isAtAll*/)
{
    if (uId != getId())
        return;
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter || !findChatObject(ChatFrameOA, uId))
        return;
    IOAMsg *pRecent = pDataCenter->GetOARecent(uId);
    // Having no recent message clears the text; otherwise simplified() folds line breaks and runs
    // of spaces into single spaces.
    m_strLastText = pRecent ? summaryFromUtf8(pRecent->GetText()).simplified() : QString();
}

void OAItem::showCloseButton() { }

void OAItem::hideCloseButton() { }

void OAItem::updateUnreadBadge(QWidget *w)
{
    if (ConversationItemForm *pForm = formFor(w))
        showCountBadge(pForm);
}

void OAItem::updateToolTip(QWidget *w)
{
    if (ConversationItemForm *pForm = formFor(w))
        showNameToolTip(pForm, getName());
}
