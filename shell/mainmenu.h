#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class QPoint;
class QWidget;

// The client's menu of global commands, opened from the left bar's settings
// button and by a right click on the notification-area icon. Signed out (no
// main window) the same call shows the two-entry menu instead. Each pop-up
// replaces the previous menu of its kind.
class MainMenu : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(MainMenu)

public:
    // Entry ids of the signed-in menu; no entry has id 7.
    enum Entry : int {
        EntryCheckAssist = 1,
        EntrySetting = 2,
        EntryAccountSecurity = 3,
        EntryUpdate = 4,
        EntryHelp = 5,
        EntryHelpCenter = 6,
        EntryHelpAbout = 8,
        EntryOpenMainPanel = 9,
        EntryChangeCompany = 10,
        EntryChangeAccount = 11,
        EntryQuit = 12,
    };
    // Entry ids of the signed-out menu.
    enum SignedOutEntry : int {
        EntryShowLoginPanel = 1,
        EntrySignedOutQuit = 2,
    };

    struct Item
    {
        int nId = 0;
        // The translation key of its text.
        const char *lpText = "";
        // The entry whose sub-menu holds it; 0 at the top level.
        int nParent = 0;
    };

    static MainMenu *getInstance();

    // The signed-in entries, in menu order, for the edition (app-store as
    // configured, app-store as built) and the caller.
    static QVector<Item> signedInItems(
        bool forAppStore, bool forAppStoreStatic, bool hideOpenMainPanel);
    static QVector<Item> signedOutItems();

    void popupMenu(QWidget *parent, bool arrowFlag, const QPoint &pos, bool hideOpenMainPanel,
        bool checkAssistEnabled);
    void popupLoggedOutMenu(QWidget *parent, bool arrowFlag, const QPoint &pos);

    // The ArrowMenu ids of the last menus shown, 0 before the first.
    int signedInMenuId() const { return m_nSignedInMenuId; }
    int signedOutMenuId() const { return m_nSignedOutMenuId; }

signals:
    void logout();

public slots:
    void onMenuItemClicked(int menuId, int itemId);
    void onLogout(bool checkOperationResult);

private:
    MainMenu() = default;

    int buildMenu(int &nStoredId, QWidget *parent, bool arrowFlag, const QVector<Item> &items);
    void runSignedIn(int itemId);
    void runSignedOut(int itemId);
    void confirmChangeAccount();
    void confirmQuit();

    int m_nSignedInMenuId = 0;
    int m_nSignedOutMenuId = 0;
};
