/*
 * Declares the tree item that binds a friend's conversation to an ItemFormFriend row: one override
 * creates the widget, and the others refresh its parts, last message, close button, unread badge
 * and tooltip on an already created row.
 */
#pragma once

#include "conversation/itemformfriend.h"
#include "conversation/pooledconversationitem.h"

// The row of a conversation with a friend.
class FriendItem : public PooledConversationItem<ItemFormFriend, 75>
{
public:
    FriendItem() = default;

    // CommonTreeViewItem
    QWidget *createItemWidget() override;

    // ConversationItem
    void updateItemWidget(QWidget *w, int parts) override;
    void updateLastMsg(
        uint uId, const char *lpText, const eChatMsgType &kind, bool isAtAll) override;
    void showCloseButton() override;
    void hideCloseButton() override;
    void updateUnreadBadge(QWidget *w) override;
    void updateToolTip(QWidget *w) override;

protected:
    void updatePart(ConversationItemForm *pForm, int part) override;
};
