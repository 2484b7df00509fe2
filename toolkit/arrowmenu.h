#pragma once

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QVector>
#include <QWidget>

class ArrowMenuItemWiget;
class QFrame;
class QVBoxLayout;

// Every pop-up menu of the library: a nine-slice frame with an arrow pointing at
// what opened it, a column of text items (with icons, a red dot or sub-menus),
// a highlight under the mouse and the mask layer. Menus are made and found by
// id through the static functions; the chosen item is reported with the root
// menu's id, and a click closes the whole menu tree. A menu made with a parent
// lies inside that window; one without is a tool window on the cursor's screen.
class ArrowMenu : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ArrowMenu)

public:
    // Where the menu lies relative to the point it is anchored at.
    enum ArrowPosition {
        LeftArrowRight = 0,
        AboveArrowDown = 1,
        RightArrowLeft = 2,
        BelowArrowUp = 3,
        LeftNoArrow = 4,
        AboveNoArrow = 5,
        RightNoArrow = 6,
        BelowNoArrow = 7,
    };

    // A new registered menu; its id (1 to 999998, then 1 again), or -1.
    static int createMenu(int arrowPosition, QWidget *parent, bool acceptFocus);
    static ArrowMenu *findMenu(int menuId);
    // Closes the menu tree the id belongs to; nothing for an unknown id.
    static void destroyMenu(int menuId);

    ArrowMenu(QWidget *parent, int arrowPosition, int menuId, bool acceptFocus);
    ~ArrowMenu() override;

    bool addItem(int itemId, const QString &text);
    bool addIconItem(int itemId, const QString &icon, const QString &hoverIcon,
        const QString &disabledIcon, const QString &text, bool redPoint);
    // The sub-menu opened by item itemId: made, hidden, when the item is new.
    ArrowMenu *addSubMenu(int itemId, const QString &text);
    void setItemEnabled(int itemId, bool enabled);
    void setWindowMargins(const QMargins &margins);
    void setIconSize(const QSize &size);
    void setItemSpacing(int spacing);
    // The narrowest the menu gets, however short its texts (100 by default).
    void setMinWidth(int width) { m_nMinWidth = width; }

    // Root menus only: shows the menu at pos (parent coordinates for a menu in
    // a window, the screen's for a tool window); owner's resize closes it.
    void popup(const QPoint &pos, QWidget *owner);
    // Root menus in anchor's window only: anchored at anchor's edge for the
    // arrow position, flipped to the other side when it would not fit; in
    // hover mode it closes once the cursor has left both anchor and menu.
    void popupAtWidget(QWidget *anchor, bool hoverMode, const QPoint &offset);

    int menuId() const { return m_nMenuId; }
    int arrowPosition() const { return m_nArrowPosition; }
    ArrowMenu *parentMenu() const { return m_pParentMenu; }
    int hoverIndex() const { return m_nHoverIndex; }
    ArrowMenuItemWiget *itemWidget(int itemId) const;

signals:
    void onMenuItemClicked(int menuId, int itemId);
    void onMenuDestroy();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    // The anchor's destroyed; named apart from QObject::destroyed so that the
    // menu's own signal of that name stays reachable.
    void onAnchorDestroyed(QObject *obj);
    void onSubMenuIemClicked(int menuId, int itemId);

private:
    struct Item
    {
        int itemId = -1;
        int kind = 0;
        QString text;
        QString icon;
        QString hoverIcon;
        QString disabledIcon;
        bool enabled = true;
        ArrowMenuItemWiget *widget = nullptr;
        QPointer<ArrowMenu> subMenu;
        bool redPoint = false;
    };
    enum ItemKind { PlainItem = 0, SubMenuItem = 2 };

    static int takeNextId();

    Item *findItem(int itemId);
    Item *appendItem(int itemId, const QString &text);
    ArrowMenu *rootMenu();
    QRect availableArea() const;
    void applyArrowMargins();
    QSize computeSize();
    QPoint anchorPoint(const QWidget *anchor) const;
    void placeAt(const QPoint &point);
    void layOutItems(const QSize &size);
    void showPlaced();
    bool cursorInsideTree() const;
    bool cursorInside() const;
    bool isOwnWindow(const QObject *watched) const;
    void handlePress(QObject *watched, QMouseEvent *event);
    void runClickRule();
    void trackHover();
    void setHoverIndex(int index);
    void openSubMenu(const Item &item);
    void repaintItem(const Item &item, bool hovered);
    void updateOverlay();
    void hideMenuChain();
    void closeTree();
    void startHoverTimer();
    void stopHoverTimer();

    QPointer<QWidget> m_pWatched;
    bool m_bTopLevel;
    bool m_bAcceptFocus;
    QPointer<ArrowMenu> m_pParentMenu;
    bool m_bHoverMode = false;
    QPointer<QWidget> m_pHoverAnchor;
    int m_nHoverTimerId = -1;
    int m_nMinWidth = 100;
    int m_nItemHeight = 30;
    QColor m_textColor = QColor(0, 0, 0);
    QColor m_highlightColor = QColor(47, 90, 255);
    QColor m_disabledColor = QColor(187, 187, 187);
    bool m_bHasIcon = false;
    QSize m_iconSize = QSize(0, 0);
    int m_nItemSpacing = 0;
    QMargins m_margins = QMargins(10, 15, 10, 20);
    int m_nHoverIndex = -1;
    bool m_bPressHandled = false;
    QVector<Item> m_items;
    int m_nArrowPosition;
    int m_nMenuId;
    QWidget *m_pFrame = nullptr;
    int m_nFramePosition = -1;
    QMargins m_windowMargins;
    QWidget *m_pHoverOverlay;
    bool m_bOverlayEnabled = true;
    QFrame *m_pMask;
    QVBoxLayout *m_pLayout;
    bool m_bClosing = false;
    bool m_bFilterInstalled = false;
};
