#pragma once

#include <QString>
#include <QtGlobal>

#include "shell/kinds.h"

class QWidget;

// What the conversation subsystem asks of the application shell: the facade's
// chat closing, main-window getter and URL jump, and the toolkit's message
// box over that window. The facade installs its implementation while it lives;
// with none installed the toolkit's shell serves: real message boxes, and the
// facade's requests skipped.
class ConversationShell
{
public:
    // The installed shell, else the toolkit's; never null.
    static ConversationShell *instance();
    // Replaces the installed shell (null goes back to the toolkit's).
    static void install(ConversationShell *pShell);

    virtual void closeChatForm(ChatFrameType type, unsigned id) = 0;
    // The main window's frame; null while there is no main window.
    virtual QWidget *getMainForm() = 0;
    virtual void openJumpUrl(const QString &url, bool withToken, FormMainTabType tab, bool external)
        = 0;
    // Shows a message box owned by pOwner, window-modal over it, and returns
    // at once; nobody waits for the answer. A null title keeps the box's own
    // caption; the content is plain text.
    virtual void showMessageBox(
        QWidget *pOwner, int buttonSet, const QString &title, const QString &content)
        = 0;
    // The page the left bar remembers as selected (a FormMainTabType); -1
    // while there is no left bar.
    virtual int leftBarRememberedPage() { return -1; }
    // The page the content area shows (a FormMainTabType); -1 while there is
    // no content area.
    virtual int contentCurrentTab() { return -1; }

    // What the conversation page asks of the left bar, the content area and
    // the tray; nothing happens while no shell is installed.
    // Whether the left bar exists; the page connects its unread totals and
    // loads the conversations only then.
    virtual bool hasLeftBar() { return false; }
    // The conversation button's badge: the unread total of both lists.
    virtual void leftBarUpdateUnreadMsgNum(uint msgNum) { Q_UNUSED(msgNum) }
    // Selects a page as the user would; the left bar announces it.
    virtual void leftBarUserSwitchTab(FormMainTabType tab) { Q_UNUSED(tab) }
    // Switches the content area; true reloads a page that is already in front.
    virtual void contentSwitchToTab(FormMainTabType tab, bool reloadIfCurrent)
    {
        Q_UNUSED(tab)
        Q_UNUSED(reloadIfCurrent)
    }
    // The tray hears the unread total too (and keeps its own count).
    virtual void trayUpdateUnreadMsgCount(uint msgNum) { Q_UNUSED(msgNum) }

protected:
    ConversationShell() = default;
    // A shell that goes uninstalls itself, so no request reaches it afterwards.
    virtual ~ConversationShell();
    Q_DISABLE_COPY(ConversationShell)
};
