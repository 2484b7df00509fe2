#pragma once

#include "conversation/conversationshell.h"

// The shell the conversation subsystem falls back on while no facade is
// installed: message boxes are the toolkit's own; chats cannot be closed, there
// is no main window and no URL is opened. A facade can derive from it and keep
// its message boxes.
class ToolkitConversationShell : public ConversationShell
{
public:
    ToolkitConversationShell() = default;
    ~ToolkitConversationShell() override = default;

    // The one that serves while nothing else is installed.
    static ToolkitConversationShell *fallback();

    void closeChatForm(ChatFrameType type, unsigned id) override;
    QWidget *getMainForm() override;
    void openJumpUrl(
        const QString &url, bool withToken, FormMainTabType tab, bool external) override;
    void showMessageBox(
        QWidget *pOwner, int buttonSet, const QString &title, const QString &content) override;

private:
    Q_DISABLE_COPY(ToolkitConversationShell)
};
