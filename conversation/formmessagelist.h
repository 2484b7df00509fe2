#pragma once

#include <QPointer>
#include <QWidget>

#include "shell/kinds.h"

class CommonTreeViewItem;
class ConversationItem;
class FormConversationItemList;
class IMessage;

// The message pane of the conversation page: friends, official accounts and
// the group-notification conversation. The rows are the list's work; the
// pane passes the page's calls on.
class FormMessageList : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FormMessageList)

public:
    explicit FormMessageList(QWidget *parent = nullptr);
    ~FormMessageList() override;

    FormConversationItemList *list() const;

    void addTreeItem(ChatFrameType type, uint id, SortType sortType, bool bTopmost);
    void clearConversationUnreadMsg(uint id);
    void refreshSelection(bool bReopen);
    ConversationItem *getSelectedItem() const;
    uint getUnreadMsgNum(ChatFrameType type, uint id) const;
    void reselectItem();
    void clearAllUnread();
    bool scrollToNextUnread();
    void removeConversation(ChatFrameType type, uint id);
    // Closes the chat (with the panel's own check), then removes the row.
    void closeConversation(ChatFrameType type, uint id, bool bSort);
    void showChat(ChatFrameType type, uint id);
    // Every part of the shown rows, whatever parts asks for.
    void updateItemWidgets(int parts);

signals:
    void notifyUpdateAllUnreadMsgNum(uint msgNum);

public slots:
    void onNotifyRemoteMessage(
        ChatFrameType chatType, uint id, IMessage *pMessage, bool isCurrentTabSelected);
    // A send acknowledgement clears the selected row, whichever chat it names.
    void onSendMessage(ChatFrameType chatType, uint objectID, qulonglong msgID);
    void onNotifyTreeItemElementClicked(ConversationItem *pItemClicked, QString strElementName);

private:
    QPointer<FormConversationItemList> m_pList;
};
