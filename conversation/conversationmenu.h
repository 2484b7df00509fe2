#pragma once

#include <QObject>

#include "shell/kinds.h"

class ConversationItem;

// The right-click menu of a conversation row: stick the conversation to the
// top of its list or unstick it, and mute a group or official account. The
// choice becomes a kernel request; the rows change when the kernel's events
// come back through the conversation hub. One instance for the process.
class ConversationMenu : public QObject
{
    Q_OBJECT

public:
    enum MenuItem : int {
        MenuItemSticky = 1,
        MenuItemMute = 2,
    };

    // Made, without a parent, on the first call.
    static ConversationMenu *getInstance();

    // Builds a new menu for the row and pops it up at the cursor; a row that
    // offers nothing gets no menu.
    void showMenu(ConversationItem *pItem);
    // Whether the conversation the menu was last opened for is stuck or muted.
    bool isSticky() const;
    bool isMuted() const;
    int menuId() const { return m_nMenuId; }

public slots:
    void onMenuItemClicked(int menuId, int itemId);

private:
    ConversationMenu();
    ~ConversationMenu() override;

    void toggleSticky();
    void toggleMute();

    // What the menu acts on is copied from the row: the row may be removed
    // while its menu is open.
    bool m_bHasItem = false;
    quint64 m_uChatKey = 0;
    ChatFrameType m_type = ChatFrameNone;
    uint m_uId = 0;
    int m_nMenuId = 0;

    Q_DISABLE_COPY(ConversationMenu)
};
