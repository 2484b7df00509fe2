#pragma once

#include "conversation/conversationitem.h"

// The row of a conversation with a friend.
class FriendItem : public ConversationItem
{
public:
    FriendItem() = default;

    // The row widgets of this class, shared by every view.
    static CommonTreeViewItemWidgetPool &widgetPool();

    // CommonTreeViewItem
    int getItemHeight() override;
    QWidget *createItemWidget() override;
    void releaseItemWidget(QWidget *widget) override;
    void onAttached() override;
    void onDetached() override;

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
