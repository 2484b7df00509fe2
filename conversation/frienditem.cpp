/*
 * Supplies the row of a friend chat: it fills a pooled form, refreshes chosen parts in a fixed
 * order and keeps the summary line up to date. updateLastMsg() only changes the stored text;
 * drawing happens when the parts are updated.
 */
#include "conversation/frienditem.h"

#include <QPushButton>

#include "conversation/conversationutil.h"
#include "conversation/itemformfriend.h"
#include "conversation/lastmessagetext.h"
#include "kernel/kernel.h"

namespace {

// Last message first: the name label's elision does not depend on it.
const int kPartOrder[] = {ConversationItem::PartLastMessage, ConversationItem::PartName,
    ConversationItem::PartBackground, ConversationItem::PartBadge, ConversationItem::PartToolTip};

} // namespace

QWidget *FriendItem::createItemWidget()
{
    ItemFormFriend *pForm = takePooledForm();
    // Without a last message the buddy's state is requested for this single id. The form is filled
    // straight after, whatever the request brings.
    if (!hasLastMessage()) {
        if (kz::scoped_refptr<IMessageBuddy> pBuddy = kz::UtilKzBase::getMessageBuddy()) {
            const unsigned uId = getId();
            pBuddy->RequestBuddyListState(&uId, 1);
        }
    }
    updateItemWidget(pForm, PartAll);
    showAvatar(pForm);
    return pForm;
}

void FriendItem::updateItemWidget(QWidget *w, int parts)
{
    updateParts(w, parts, kPartOrder, int(std::size(kPartOrder)));
}

// The name is read again before the base class draws the part, so the label gets the current
// display name.
void FriendItem::updatePart(ConversationItemForm *pForm, int part)
{
    if (part == PartName)
        setName(Util::Form::GetUniformUserDisplayName(getId()));
    ConversationItem::updatePart(pForm, part);
}

// Picks the summary in steps: the recent message in the data centre, else the passed text, else
// the summary already stored, else the friend's signature. Calls for another id or an unknown chat
// change nothing.
void FriendItem::updateLastMsg(
    uint uId, const char *lpText, const eChatMsgType &kind, bool /*isAtAll*/)
{
    if (uId != getId())
        return;
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter || !findChatObject(ChatFrameBuddy, uId))
        return;
    takeLastMessage(lpText, kind);
    IChatMsg *pRecent = pDataCenter->GetBuddyRecent(uId);
    const QString strSummary
        = pRecent ? conversationLastMessageText(pRecent) : groupLastMessageText(lpText, kind);
    // An empty summary does not wipe the stored one.
    if (!strSummary.isEmpty())
        m_strLastText = strSummary;
    if (m_strLastText.isEmpty()) {
        if (IFriendUser *pFriend = pDataCenter->GetFriendUser(uId))
            m_strLastText = summaryFromUtf8(pFriend->GetSignature());
    }
    // Bounded first, then simplified() trims the ends and folds inner whitespace, line breaks
    // included, so "a\n\n b" becomes "a b" on one line.
    m_strLastText = boundedSummary(m_strLastText).simplified();
}

void FriendItem::showCloseButton()
{
    setCloseButtonVisible(true);
}

void FriendItem::hideCloseButton()
{
    setCloseButtonVisible(false);
}

void FriendItem::updateUnreadBadge(QWidget *w)
{
    // A widget for which formFor() returns null is skipped.
    if (ConversationItemForm *pForm = formFor(w))
        showCountBadge(pForm);
}

void FriendItem::updateToolTip(QWidget *w)
{
    if (ConversationItemForm *pForm = formFor(w))
        showNameToolTip(pForm, getName());
}
