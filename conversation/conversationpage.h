#pragma once

#include <QString>

#include "shell/kinds.h"

class ConversationItem;

// What the conversation lists and row forms ask of the one conversation page:
// the chat panels beside the list and the close request. The page implements
// it and is the installed link while it lives; with none installed every
// request is skipped, as the lists do without a page.
class ConversationPage
{
public:
    // The installed page, or null.
    static ConversationPage *instance();

    virtual void onOpenChatFrame(ChatFrameType type, unsigned id, unsigned newMsgNum) = 0;
    // True when the panel is gone and the row may go too; false when the
    // close waits for the user (the page removes the row itself later).
    virtual bool onCloseChatFrame(ChatFrameType type, unsigned id, bool bCloseCheck) = 0;
    virtual bool onHideChatFrame(ChatFrameType type, unsigned id) = 0;
    // Asks the kernel to close the session.
    virtual void requesetClose(ChatFrameType type, unsigned id) = 0;
    // A row form's element was clicked; the page passes it to the row's list.
    virtual void onNotifyTreeItemElementClicked(
        ConversationItem *pItemClicked, const QString &strElementName)
        = 0;

protected:
    // A page installs itself for its whole life.
    ConversationPage();
    virtual ~ConversationPage();
    Q_DISABLE_COPY(ConversationPage)
};
