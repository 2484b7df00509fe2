/*
 * Declares the official-account row, which adds its own name and mute handling to the pooled row.
 */
#pragma once

#include "conversation/itemformoa.h"
#include "conversation/pooledconversationitem.h"

// The row of a conversation with an official account.
class OAItem : public PooledConversationItem<ItemFormOA, 70>
{
public:
    OAItem() = default;

    // CommonTreeViewItem
    QWidget *createItemWidget() override;

    // ConversationItem
    void updateItemWidget(QWidget *w, int parts) override;
    void updateLastMsg(
        uint uId, const char *lpText, const eChatMsgType &kind, bool isAtAll) override;
    // Both close-button overrides do nothing, so this row never changes its button through them.
    void showCloseButton() override;
    void hideCloseButton() override;
    void updateUnreadBadge(QWidget *w) override;
    void updateToolTip(QWidget *w) override;

protected:
    // Handles the mute mark itself and passes the other parts to the base class.
    void updatePart(ConversationItemForm *pForm, int part) override;
};
