#pragma once

#include "conversation/itemformnotify.h"
#include "conversation/pooledconversationitem.h"

// The row of a conversation with the group-notification feed.
class NotifyItem : public PooledConversationItem<ItemFormNotify, 70>
{
public:
    NotifyItem() = default;

    // CommonTreeViewItem
    QWidget *createItemWidget() override;

    // ConversationItem
    // The feed subtracts what its synchronisation reported as read, never
    // going below the unread ids and server count it holds.
    uint getUnreadMsgNum() const override;
    void updateItemWidget(QWidget *w, int parts) override;
    void updateLastMsg(
        uint uId, const char *lpText, const eChatMsgType &kind, bool isAtAll) override;
    void showCloseButton() override;
    void hideCloseButton() override;
    void updateUnreadBadge(QWidget *w) override;
    void updateToolTip(QWidget *w) override;
};
