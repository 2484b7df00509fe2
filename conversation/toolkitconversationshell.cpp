#include "conversation/toolkitconversationshell.h"

#include "toolkit/commonmessagebox.h"

ToolkitConversationShell *ToolkitConversationShell::fallback()
{
    static ToolkitConversationShell shell;
    return &shell;
}

void ToolkitConversationShell::closeChatForm(ChatFrameType, unsigned) { }

QWidget *ToolkitConversationShell::getMainForm()
{
    return nullptr;
}

void ToolkitConversationShell::openJumpUrl(const QString &, bool, FormMainTabType, bool) { }

void ToolkitConversationShell::showMessageBox(
    QWidget *pOwner, int buttonSet, const QString &title, const QString &content)
{
    // Once shown, the box lives in a window under the owner's and deletes
    // itself when that window closes; nothing here keeps it.
    auto *pBox = new CommonMessageBox(pOwner, buttonSet);
    if (!title.isNull())
        pBox->setTitle(title);
    pBox->setContent(content, false);
    pBox->show();
}
