/*
 * Fills the row of the notification feed on a pooled form. Every refresh goes through
 * updateItemWidget with a fixed list of parts that has neither name nor last message, and
 * updateLastMsg ignores what it is given. The badge takes its number from this class's own unread
 * count, which leaves out messages already reported as read.
 */
#include "conversation/notifyitem.h"

#include <QLabel>
#include <QPushButton>

#include "conversation/itemformnotify.h"
#include "toolkit/elidedlabel.h"

namespace {

const int kPartOrder[] = {
    ConversationItem::PartBackground, ConversationItem::PartBadge, ConversationItem::PartToolTip};

} // namespace

QWidget *NotifyItem::createItemWidget()
{
    ItemFormNotify *pForm = takePooledForm();
    updateItemWidget(pForm, PartAll);
    return pForm;
}

uint NotifyItem::getUnreadMsgNum() const
{
    // The unsigned subtraction runs only when it cannot wrap: 5 in total with 2 read gives 3.
    const uint uTotal = ConversationItem::getUnreadMsgNum();
    return uTotal >= getNotifyReadCount() ? uTotal - getNotifyReadCount() : uTotal;
}

void NotifyItem::updateItemWidget(QWidget *w, int parts)
{
    updateParts(w, parts, kPartOrder, int(std::size(kPartOrder)));
}

void NotifyItem::updateLastMsg(uint, const char *, const eChatMsgType &, bool) { }

void NotifyItem::showCloseButton()
{
    setCloseButtonVisible(true);
}

void NotifyItem::hideCloseButton()
{
    setCloseButtonVisible(false);
}

void NotifyItem::updateUnreadBadge(QWidget *w)
{
    ConversationItemForm *pForm = formFor(w);
    if (!pForm)
        return;
    const uint uCount = getUnreadMsgNum();
    pForm->msgNum()->setFixedWidth(badgeWidth(uCount));
    pForm->msgNum()->setVisible(uCount != 0);
    pForm->redNumber()->setText(badgeText(uCount));
}

void NotifyItem::updateToolTip(QWidget *w)
{
    if (ConversationItemForm *pForm = formFor(w))
        showNameToolTip(pForm, pForm->nameLabel()->text());
}
