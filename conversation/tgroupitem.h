/*
 * Declares the group row, which extends the pooled row with timers on its form that must be
 * stopped on release.
 */
#pragma once

#include "conversation/itemformtgroup.h"
#include "conversation/pooledconversationitem.h"

// The row of a conversation with a group (course).
class TgroupItem : public PooledConversationItem<ItemFormTGroup, 70>
{
public:
    TgroupItem() = default;

    // CommonTreeViewItem
    QWidget *createItemWidget() override;
    // Stops the form's timers, then lets the base class take the widget back.
    void releaseItemWidget(QWidget *widget) override;

    // ConversationItem
    void updateAvatar() override;
    void updateItemWidget(QWidget *w, int parts) override;
    void updateLastMsg(
        uint uId, const char *lpText, const eChatMsgType &kind, bool isAtAll) override;
    void showCloseButton() override;
    void hideCloseButton() override;
    void updateUnreadBadge(QWidget *w) override;
    void updateToolTip(QWidget *w) override;

protected:
    // Reads the group's current name before the base class draws the name part.
    void updatePart(ConversationItemForm *pForm, int part) override;
};
