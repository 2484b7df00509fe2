#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class ArrowMenu;

// The right-click menu of a contact row: open, dismiss, quit or mute a
// group, mute an official account, and the friend and friend-group entries.
// A choice becomes an application command, a kernel request, a features
// window or a question first. One instance for the process; every right click
// builds a new menu, so a menu that is still closing is never filled again.
class ContactMenu : public QObject
{
    Q_OBJECT

public:
    // The menu kinds, as the rows ask for them.
    enum Kind : int {
        KindFriend = 0,
        KindGroup = 1,
        KindOfficial = 2,
        KindFriendGroup = 3,
    };
    // Item ids of each kind, as the menu reports them.
    enum GroupItem : int {
        GroupOpen = 0,
        GroupDismiss = 1,
        GroupQuit = 2,
        GroupMute = 3,
    };
    enum OfficialItem : int {
        OfficialMute = 0,
    };
    enum FriendItem : int {
        FriendSendMessage = 0,
        FriendFollow = 1,
        FriendEditNickname = 2,
        FriendMoveTo = 3,
        FriendReport = 4,
        FriendUnfollow = 5,
        // The sub-menu entry of friend group g is FriendMoveToGroupBase + g.
        FriendMoveToGroupBase = 1024,
    };
    enum FriendGroupItem : int {
        FriendGroupAdd = 0,
        FriendGroupRename = 1,
        FriendGroupDelete = 2,
    };
    // The kernel's own friend group, which can be neither edited nor chosen.
    static constexpr uint kFixedFriendGroupId = 4294967295u;
    // The kernel lists at most this many friend groups to choose from.
    static constexpr int kMaxFriendGroups = 256;

    // Made, without a parent, on the first call.
    static ContactMenu *getInstance();

    // Builds a new menu for the row and pops it up at the cursor, inside the
    // active window or, when the application has none, on the cursor's
    // screen. A row that offers nothing gets no menu.
    void showMenu(int kind, uint id);

    int menuId() const { return m_nMenuId; }
    int kind() const { return m_nKind; }
    uint id() const { return m_uId; }

public slots:
    void onClickContactMenuItem(int menuID, int menuItemID);

private:
    ContactMenu();
    ~ContactMenu() override;

    struct FriendGroupEntry
    {
        uint uId;
        int nOrder;
        QString strName;
    };

    bool addGroupEntries(ArrowMenu *pMenu);
    bool addOfficialEntries(ArrowMenu *pMenu);
    bool addFriendEntries(ArrowMenu *pMenu);
    bool addFriendGroupEntries(ArrowMenu *pMenu);
    static void addCheckItem(ArrowMenu *pMenu, int itemId, const QString &strText);
    // The friend groups a friend can be moved to, by order then id.
    static QVector<FriendGroupEntry> movableFriendGroups(uint uFriendId);

    void onGroupItem(int itemId, uint uGroupId);
    void onOfficialItem(int itemId, uint uOAId);
    void onFriendItem(int itemId, uint uFriendId);
    void onFriendGroupItem(int itemId, uint uFriendGroupId);
    void askDismissTgroup(uint uGroupId);
    void quitTgroup(uint uGroupId);

    uint m_uId = 0;
    int m_nMenuId = 0;
    int m_nKind = 0;
    QPointer<ArrowMenu> m_pMenu;

    Q_DISABLE_COPY(ContactMenu)
};
