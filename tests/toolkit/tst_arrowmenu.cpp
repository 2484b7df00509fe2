// The arrow menu: sizes, placement and clamping, flips at the window's edges,
// clicks through sub-menus, closing rules, the id registry, and what it shows.

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "support/testimages.h"
#include "toolkit/arrowmenu.h"
#include "toolkit/arrowmenuitemwiget.h"
#include "toolkit/platformcheckbox.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

namespace {

// The same colour as in the fixture's style sheet; pixel checks beside a menu compare with it, so
// the two must change together.
const QColor WindowGrey(0xD0, 0xD4, 0xDA);

// A window with a few controls for menus to open over.
struct Fixture
{
    // The controls are children of the window and are deleted with it, so the plain pointers hold
    // as long as the fixture does.
    QWidget window;
    PlatformPushButtonNormal *button;
    PlatformCheckBoxNormal *check;
    PlatformLabelNormal *label;

    Fixture()
    {
        // The edge tests calculate with this 600 by 400 size. The places of the controls matter as
        // well: a menu opened at (300, 100) must leave the label at (20, 350) free for a click
        // outside.
        window.setGeometry(100, 100, 600, 400);
        window.setObjectName(QStringLiteral("fixture"));
        window.setStyleSheet(QStringLiteral("#fixture { background: #D0D4DA; }"));
        button = new PlatformPushButtonNormal(&window);
        button->setText(QStringLiteral("Send"));
        button->setGeometry(260, 60, 80, 28);
        check = new PlatformCheckBoxNormal(&window);
        check->setText(QStringLiteral("Mute notifications"));
        check->setGeometry(20, 20, 180, 24);
        label = new PlatformLabelNormal(&window);
        label->setText(QStringLiteral("Course: Linear algebra"));
        label->setGeometry(20, 350, 200, 24);
        window.show();
    }
};

ArrowMenu *makeMenu(QWidget *parent, int position, const QStringList &texts)
{
    // Without a parent the menu is a window of its own, and the false then makes it refuse the
    // focus, as itemsAndIds() checks.
    ArrowMenu *menu = ArrowMenu::findMenu(ArrowMenu::createMenu(position, parent, false));
    for (int i = 0; i < texts.size(); ++i)
        menu->addItem(i + 1, texts[i]);
    return menu;
}

void cursorTo(QWidget *widget, const QPoint &pos)
{
    // Moves the real cursor, so code that asks for the cursor position sees the place the test
    // means, even when no event is sent.
    QCursor::setPos(widget->mapToGlobal(pos));
}

void hover(QWidget *widget, const QPoint &pos)
{
    cursorTo(widget, pos);
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    // sendEvent() returns after the event has been handled, so a test can check on its next line
    // whether a sub-menu opened.
    QCoreApplication::sendEvent(widget, &move);
}

// The cursor goes along first, so that the press, the release and the cursor position all agree.
void click(QWidget *widget, const QPoint &pos)
{
    cursorTo(widget, pos);
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

QWidget *itemText(ArrowMenu *menu, int itemId)
{
    // Mouse events are aimed at the label inside the row, where a user's click would land, so
    // these tests also cover their way from the label to the menu. The item must exist, as the
    // result is used unchecked.
    return menu->itemWidget(itemId)->textLabel();
}

int widestText(const QStringList &texts)
{
    // Measures with the label class the rows use, so expected widths follow the font of the
    // machine instead of fixed numbers.
    PlatformLabelNormal probe;
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, probe.fontMetrics().horizontalAdvance(text));
    return widest;
}

} // namespace

// QtTest keeps column values in a QVariant, so the type must be declared before a QMargins column
// can be added or fetched.
Q_DECLARE_METATYPE(QMargins)

class TestArrowMenu : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void sizes_data();
    void sizes();
    void itemsAndIds();
    void placementClamps_data();
    void placementClamps();
    void popupTakesParentCoordinates();
    void flipsAtEdges_data();
    void flipsAtEdges();
    void clickReportsAndCloses();
    void disabledAndSubMenuItems();
    void subMenuClickReportsRoot();
    void subMenuKeepsToItsArea();
    void closesOnPressOutsideAndResize();
    void hoverModeClosesWhenLeft();
    void topLevelMenuTakesTheActivation();
    void reusedIdKeepsNewEntry();
    void rendersFrameAndHighlight();
    void rendersIconsAndRedDot();
    void toolWindowKeepsToScreen();
};

void TestArrowMenu::sizes_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("topBottom");
    const QStringList three = {"Open chat", "Mute this conversation", "Quit"};
    // "sides" is the frame's share of the width and "topBottom" its share of the height. With an
    // arrow above or below the height grows by 7, from 35 to 42; with one at the side the width
    // grows by 12, from 20 to 32. Three rows here make 42 + 3 * 30 = 132 high.
    QTest::addRow("below, arrow") << 3 << three << 20 << 42;
    QTest::addRow("above, arrow") << 1 << three << 20 << 42;
    QTest::addRow("left, arrow") << 0 << three << 32 << 35;
    QTest::addRow("right, no arrow") << 6 << three << 20 << 35;
    QTest::addRow("below, no arrow") << 7 << three << 20 << 35;
    // With 20 for the sides and 40 around the text, a text narrower than 40 px falls under the
    // minimum width of 100.
    QTest::addRow("one short item") << 3 << QStringList {"Ok"} << 20 << 42;
}

void TestArrowMenu::sizes()
{
    QFETCH(int, position);
    QFETCH(QStringList, texts);
    QFETCH(int, sides);
    QFETCH(int, topBottom);
    Fixture fixture;
    ArrowMenu *menu = makeMenu(&fixture.window, position, texts);
    menu->popup(QPoint(300, 200), &fixture.window);
    // The size is fixed by popup() itself, so it can be compared before the menu is on screen.
    QCOMPARE(menu->width(), qMax(100, widestText(texts) + sides + 40));
    QCOMPARE(menu->height(), topBottom + 30 * texts.size());
    ArrowMenu::destroyMenu(menu->menuId());

    // With icons the icon and its spacing count too, and the widest text
    // still fits its row.
    menu = makeMenu(&fixture.window, position, {});
    menu->setIconSize(QSize(16, 16));
    menu->setItemSpacing(8);
    for (int i = 0; i < texts.size(); ++i)
        menu->addIconItem(
            i + 1, "url(:/res/arrow_menu/check_blue.png)", QString(), QString(), texts[i], false);
    menu->popup(QPoint(300, 200), &fixture.window);
    // A widest text of 150 px with sides of 20 gives 16 + 8 + 20 + 150 + 40 = 234.
    QCOMPARE(menu->width(), qMax(100, 16 + 8 + sides + widestText(texts) + 40));
    // The label widths are read only once the menu is shown, when its layout has been applied.
    QTRY_VERIFY(menu->isVisible());
    for (int i = 0; i < texts.size(); ++i) {
        const PlatformLabelNormal *text = menu->itemWidget(i + 1)->textLabel();
        QVERIFY(text->width() >= text->fontMetrics().horizontalAdvance(texts[i]));
    }
    ArrowMenu::destroyMenu(menu->menuId());
}

void TestArrowMenu::itemsAndIds()
{
    const int first = ArrowMenu::createMenu(3, nullptr, false);
    const int second = ArrowMenu::createMenu(3, nullptr, true);
    // Ids are handed out in sequence, so no other menu may be created between these two calls.
    QCOMPARE(second, first + 1);
    ArrowMenu *menu = ArrowMenu::findMenu(first);
    QVERIFY(menu);
    // A menu without a parent is a top-level window, and the last argument of createMenu() decides
    // whether it may take the focus.
    QVERIFY(menu->isWindow());
    QVERIFY(menu->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(!(ArrowMenu::findMenu(second)->windowFlags() & Qt::WindowDoesNotAcceptFocus));

    QVERIFY(menu->addItem(1, "Open"));
    // An id belongs to one item: both ways of adding refuse a taken one, whatever the text.
    QVERIFY(!menu->addItem(1, "Again"));
    QVERIFY(!menu->addIconItem(1, "url(:/x.png)", "", "", "Again", false));
    ArrowMenu *sub = menu->addSubMenu(2, "More");
    QVERIFY(sub);
    // Asking again for an existing sub-menu returns the same one, while an id taken by a plain
    // item gives null.
    QCOMPARE(menu->addSubMenu(2, "More"), sub);
    QCOMPARE(menu->addSubMenu(1, "Open"), nullptr);
    QCOMPARE(sub->parentMenu(), menu);
    // The sub-menu of a top-level menu is a top-level window too, and it has an id of its own in
    // the registry.
    QVERIFY(sub->isWindow());
    QCOMPARE(sub->arrowPosition(), int(ArrowMenu::RightNoArrow));
    QCOMPARE(ArrowMenu::findMenu(sub->menuId()), sub);

    // Kernel strings reach item texts: they are never read as markup.
    menu->addItem(3, "<b>bold</b>");
    QCOMPARE(menu->itemWidget(3)->textLabel()->textFormat(), Qt::PlainText);

    // Unknown menu and item ids must be ignored; these two calls pass by doing nothing.
    ArrowMenu::destroyMenu(424242);
    menu->setItemEnabled(99, false);
    // The sub-menu is deleted once the deferred deletes run: keep its id.
    const int subId = sub->menuId();
    // Destroying a sub-menu takes the whole tree with it, so the root's id has to vanish as well.
    ArrowMenu::destroyMenu(subId);
    QTRY_VERIFY(!ArrowMenu::findMenu(first));
    QVERIFY(!ArrowMenu::findMenu(subId));
    ArrowMenu::destroyMenu(second);
    QTRY_VERIFY(!ArrowMenu::findMenu(second));
}

void TestArrowMenu::placementClamps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QMargins>("windowMargins");
    // How x and y come out: 'c' by the position's rule, 'l'/'t' clamped to the
    // area's left/top, 'r'/'b' clamped to its right/bottom.
    QTest::addColumn<char>("xRule");
    QTest::addColumn<char>("yRule");
    QTest::addRow("below, free") << 3 << QPoint(300, 100) << QMargins() << 'c' << 'c';
    // At least 100 wide and centred on 590, the menu would reach 640 or more, so it is moved left
    // to end at 600.
    QTest::addRow("below, right edge") << 3 << QPoint(590, 100) << QMargins() << 'r' << 'c';
    QTest::addRow("below, left edge") << 3 << QPoint(5, 100) << QMargins() << 'l' << 'c';
    QTest::addRow("below, bottom edge") << 3 << QPoint(300, 390) << QMargins() << 'c' << 'b';
    QTest::addRow("above, top edge") << 1 << QPoint(300, 20) << QMargins() << 'c' << 't';
    QTest::addRow("left margin") << 3 << QPoint(40, 100) << QMargins(50, 0, 0, 0) << 'l' << 'c';
    QTest::addRow("top margin") << 1 << QPoint(300, 60) << QMargins(0, 40, 0, 0) << 'c' << 't';
    QTest::addRow("right margin") << 3 << QPoint(500, 100) << QMargins(0, 0, 120, 0) << 'r' << 'c';
    // Three rows make the menu 132 high. From 300 it would reach 432, past the area's end at 350,
    // so it starts at 350 - 132 = 218.
    QTest::addRow("bottom margin") << 3 << QPoint(300, 300) << QMargins(0, 0, 0, 50) << 'c' << 'b';
}

void TestArrowMenu::placementClamps()
{
    QFETCH(int, position);
    QFETCH(QPoint, point);
    QFETCH(QMargins, windowMargins);
    QFETCH(char, xRule);
    QFETCH(char, yRule);
    Fixture fixture;
    ArrowMenu *menu = makeMenu(&fixture.window, position, {"Stick to top", "Mute", "Close"});
    menu->setWindowMargins(windowMargins);
    menu->popup(point, &fixture.window);
    const int w = menu->width();
    const int h = menu->height();
    const QRect area(windowMargins.left(), windowMargins.top(),
        600 - windowMargins.left() - windowMargins.right(),
        400 - windowMargins.top() - windowMargins.bottom());
    // Centring rounds half the width down: a menu 131 wide opened at 300 starts at 300 - 65 = 235.
    const int byRuleX = point.x() - w / 2;
    const int byRuleY = position == 1 ? point.y() - h : point.y();
    // The far edge is taken as x plus width, since QRect::right() lies one pixel before it.
    const int x = xRule == 'c' ? byRuleX : xRule == 'l' ? area.left() : area.x() + area.width() - w;
    const int y = yRule == 'c' ? byRuleY : yRule == 't' ? area.top() : area.y() + area.height() - h;
    QCOMPARE(menu->pos(), QPoint(x, y));
    // popup() places the menu at once but shows it later from the event loop, so a caller must not
    // count on seeing it straight away.
    QVERIFY(!menu->isVisible());
    QTRY_VERIFY(menu->isVisible());
    ArrowMenu::destroyMenu(menu->menuId());
}

void TestArrowMenu::popupTakesParentCoordinates()
{
    // A menu made in a panel of the window: the point is the panel's, the
    // area it keeps to is still the window's.
    Fixture fixture;
    auto *panel = new QWidget(&fixture.window);
    panel->setGeometry(200, 100, 300, 250);
    panel->show();
    ArrowMenu *menu = makeMenu(panel, 3, {"Stick to top", "Mute"});
    // The menu is a child of the panel, so its position is compared in the panel's coordinates
    // too.
    menu->popup(QPoint(100, 50), panel);
    QCOMPARE(menu->pos(), QPoint(100 - menu->width() / 2, 50));
    ArrowMenu::destroyMenu(menu->menuId());

    // Past the window's right edge (the panel's own edge lies further left).
    ArrowMenu *clamped = makeMenu(panel, 3, {"Stick to top", "Mute"});
    clamped->popup(QPoint(380, 50), panel);
    // The panel starts at 200, so the window's right edge is 400 in its coordinates. Centred on
    // 380, a menu at least 100 wide would reach 430.
    QCOMPARE(clamped->pos(), QPoint(600 - 200 - clamped->width(), 50));
    ArrowMenu::destroyMenu(clamped->menuId());
}

void TestArrowMenu::flipsAtEdges_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("finalPosition");
    // The menu edge facing the anchor, in window coordinates: its left, right
    // (exclusive), top or bottom (exclusive), by the final position.
    QTest::addColumn<int>("facingEdge");
    // To the right of the anchor the menu would start at 590 + 8 = 598 and run out of the window.
    // It flips to the left, and the offset along that axis changes sign, so its right edge lies at
    // 560 - 8 = 552.
    QTest::addRow("right edge: 2 to 0")
        << 2 << QRect(560, 180, 30, 20) << QPoint(8, 3) << 0 << 560 - 8;
    QTest::addRow("left edge: 0 to 2")
        << 0 << QRect(10, 180, 30, 20) << QPoint(8, 3) << 2 << 40 - 8;
    QTest::addRow("top edge: 1 to 3") << 1 << QRect(280, 10, 40, 20) << QPoint(3, 5) << 3 << 30 - 5;
    QTest::addRow("bottom edge: 3 to 1")
        << 3 << QRect(280, 370, 40, 20) << QPoint(3, 5) << 1 << 370 - 5;
    // With room below nothing flips, and the offset keeps its sign: the top is at 120 + 5 = 125.
    QTest::addRow("fits: 3 stays") << 3 << QRect(280, 100, 40, 20) << QPoint(3, 5) << 3 << 120 + 5;
    QTest::addRow("no arrow: 6 to 4")
        << 6 << QRect(560, 180, 30, 20) << QPoint(8, 3) << 4 << 560 - 8;
}

void TestArrowMenu::flipsAtEdges()
{
    QFETCH(int, position);
    QFETCH(QRect, anchor);
    QFETCH(QPoint, offset);
    QFETCH(int, finalPosition);
    QFETCH(int, facingEdge);
    Fixture fixture;
    auto *target = new QWidget(&fixture.window);
    target->setGeometry(anchor);
    ArrowMenu *menu = makeMenu(&fixture.window, position, {"Group home page", "Members"});
    // With false the menu is not in hover mode, so the position of the cursor does not matter
    // here.
    menu->popupAtWidget(target, false, offset);
    QCOMPARE(menu->arrowPosition(), finalPosition);
    const QRect placed = menu->geometry();
    switch (finalPosition) {
    case 0:
    case 4:
        QCOMPARE(placed.x() + placed.width(), facingEdge);
        // The offset has to leave a gap to the anchor, not push the menu over it.
        QVERIFY(placed.x() + placed.width() <= anchor.left());
        break;
    case 2:
        QCOMPARE(placed.x(), facingEdge);
        break;
    case 1:
        QCOMPARE(placed.y() + placed.height(), facingEdge);
        break;
    default:
        // Only position 3 gets here. In the x check below, center() rounds down: an anchor at 280,
        // 40 wide, gives 299, so 1 is added to reach the true middle of 300.
        QCOMPARE(placed.y(), facingEdge);
        // The other offset component is kept.
        QCOMPARE(placed.x(), anchor.center().x() + 1 - placed.width() / 2 + offset.x());
        break;
    }
    ArrowMenu::destroyMenu(menu->menuId());

    // Never for an anchor of another window, nor for a tool-window menu.
    QWidget elsewhere;
    ArrowMenu *other = makeMenu(&fixture.window, position, {"x"});
    other->popupAtWidget(&elsewhere, false, offset);
    other->popupAtWidget(nullptr, false, offset);
    // Not placed: placing fixes the menu's size.
    QCOMPARE(other->minimumSize(), QSize(0, 0));
    ArrowMenu::destroyMenu(other->menuId());
}

void TestArrowMenu::clickReportsAndCloses()
{
    Fixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    ArrowMenu *menu = makeMenu(&fixture.window, 3, {"Stick to top", "Mute", "Close"});
    const int id = menu->menuId();
    // One list takes both signals, because two separate spies could not show which came first.
    QList<QString> events;
    connect(menu, &ArrowMenu::onMenuItemClicked, this, [&](int menuId, int itemId) {
        events << QStringLiteral("clicked %1 %2").arg(menuId == id).arg(itemId);
    });
    connect(menu, &ArrowMenu::onMenuDestroy, this, [&] { events << QStringLiteral("destroy"); });
    menu->popup(QPoint(300, 100), &fixture.window);
    QTRY_VERIFY(menu->isVisible());

    click(itemText(menu, 2), QPoint(5, 5));
    // The menu hides during the click, but the report comes later from the event loop. A handler
    // therefore never runs inside the menu's own mouse handling.
    QVERIFY(events.isEmpty());
    QVERIFY(!menu->isVisible());
    QTRY_COMPARE(events, (QList<QString> {"clicked 1 2", "destroy"}));
    // The lambdas write to locals of this function, so the menu has to be gone before it returns.
    QTRY_VERIFY(!ArrowMenu::findMenu(id));
}

void TestArrowMenu::disabledAndSubMenuItems()
{
    Fixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    ArrowMenu *menu = makeMenu(&fixture.window, 3, {"Dismiss group"});
    ArrowMenu *sub = menu->addSubMenu(2, "Move to");
    sub->addItem(21, "Friends");
    menu->setItemEnabled(1, false);
    QSignalSpy clicked(menu, &ArrowMenu::onMenuItemClicked);
    menu->popup(QPoint(300, 100), &fixture.window);
    QTRY_VERIFY(menu->isVisible());

    click(itemText(menu, 1), QPoint(5, 5));
    // Clicks are reported from the event loop, so a count of zero right after the click would
    // prove nothing.
    QTest::qWait(20);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(menu->isVisible());

    hover(itemText(menu, 2), QPoint(5, 5));
    QVERIFY(sub->isVisible());
    // Clicking an item that has a sub-menu neither reports nor closes anything; both menus stay
    // open.
    click(itemText(menu, 2), QPoint(5, 5));
    QTest::qWait(20);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(menu->isVisible());
    QVERIFY(sub->isVisible());
    // Beside its item, overlapping it by 5 px.
    QCOMPARE(sub->x(), menu->x() + menu->itemWidget(2)->geometry().right() - 5);
    ArrowMenu::destroyMenu(menu->menuId());
}

void TestArrowMenu::subMenuClickReportsRoot()
{
    Fixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    ArrowMenu *menu = makeMenu(&fixture.window, 3, {"Open"});
    ArrowMenu *sub = menu->addSubMenu(2, "Move to");
    sub->addItem(21, "Friends");
    sub->addItem(22, "Classmates");
    // Both ids are taken now, as the menus are deleted before the last checks.
    const int rootId = menu->menuId();
    const int subId = sub->menuId();
    QList<QString> events;
    connect(menu, &ArrowMenu::onMenuItemClicked, this, [&](int menuId, int itemId) {
        events << QStringLiteral("clicked %1 %2").arg(menuId == rootId).arg(itemId);
    });
    connect(menu, &ArrowMenu::onMenuDestroy, this, [&] { events << QStringLiteral("destroy"); });
    menu->popup(QPoint(300, 100), &fixture.window);
    QTRY_VERIFY(menu->isVisible());

    hover(itemText(menu, 2), QPoint(5, 5));
    QVERIFY(sub->isVisible());
    hover(itemText(sub, 22), QPoint(5, 5));
    // hoverIndex() counts rows from 0, so item 22 in the second row gives 1.
    QCOMPARE(sub->hoverIndex(), 1);
    click(itemText(sub, 22), QPoint(5, 5));
    // The click comes out of the root with the root's id and the sub-menu's item id. A handler is
    // not told which sub-menu was used, so equal item ids within one tree could not be told apart.
    QTRY_COMPARE(events, (QList<QString> {"clicked 1 22", "destroy"}));
    QTRY_VERIFY(!ArrowMenu::findMenu(rootId));
    QTRY_VERIFY(!ArrowMenu::findMenu(subId));
}

void TestArrowMenu::subMenuKeepsToItsArea()
{
    // The sub-menu's area starts below the window's top: opened from the
    // first row, whose top lies above that, it stays inside its area.
    Fixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    ArrowMenu *menu = ArrowMenu::findMenu(ArrowMenu::createMenu(3, &fixture.window, false));
    ArrowMenu *sub = menu->addSubMenu(1, "Move to");
    sub->addItem(11, "Friends");
    sub->setWindowMargins(QMargins(0, 150, 0, 0));
    menu->popup(QPoint(300, 100), &fixture.window);
    QTRY_VERIFY(menu->isVisible());
    // Makes sure the case is real: ten pixels above the row lies higher than 150, so without the
    // clamp the sub-menu would start outside its area.
    QVERIFY(menu->y() + menu->itemWidget(1)->y() - 10 < 150);

    hover(itemText(menu, 1), QPoint(5, 5));
    QVERIFY(sub->isVisible());
    QCOMPARE(sub->y(), 150);
    ArrowMenu::destroyMenu(menu->menuId());
}

void TestArrowMenu::closesOnPressOutsideAndResize()
{
    Fixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    ArrowMenu *menu = makeMenu(&fixture.window, 3, {"Open", "Quit"});
    // The menu is deleted while the test waits for it to go: keep its id.
    const int firstId = menu->menuId();
    QSignalSpy destroyed(menu, &ArrowMenu::onMenuDestroy);
    menu->popup(QPoint(300, 100), &fixture.window);
    QTRY_VERIFY(menu->isVisible());
    click(fixture.label, QPoint(5, 5));
    // onMenuDestroy is emitted during the press itself, so it is counted without waiting; only the
    // deletion follows later.
    QCOMPARE(destroyed.count(), 1);
    QTRY_VERIFY(!ArrowMenu::findMenu(firstId));

    menu = makeMenu(&fixture.window, 3, {"Open", "Quit"});
    const int id = menu->menuId();
    QSignalSpy destroyedToo(menu, &ArrowMenu::onMenuDestroy);
    menu->popup(QPoint(300, 100), &fixture.window);
    QTRY_VERIFY(menu->isVisible());
    // Any change of the window's size could leave the menu misplaced, so growing it closes the
    // menu as well.
    fixture.window.resize(640, 420);
    QCOMPARE(destroyedToo.count(), 1);
    QTRY_VERIFY(!ArrowMenu::findMenu(id));
}

void TestArrowMenu::topLevelMenuTakesTheActivation()
{
    // Opened from the notification area while a window of the client is
    // active: that window's deactivation is the menu's own doing.
    Fixture fixture;
    // The window must be active first, or opening the menu would take no activation away from it.
    fixture.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    const int id = ArrowMenu::createMenu(ArrowMenu::RightNoArrow, nullptr, true);
    ArrowMenu *menu = ArrowMenu::findMenu(id);
    menu->addItem(1, "Open");
    menu->popup(QPoint(300, 200), nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), menu);
    // Gives a wrongly triggered close the time to happen before the menu is looked up again.
    QTest::qWait(50);
    QVERIFY(ArrowMenu::findMenu(id));
    QVERIFY(menu->isVisible());

    // Its own window losing the activation closes it.
    fixture.window.activateWindow();
    QTRY_VERIFY(!ArrowMenu::findMenu(id));
}

void TestArrowMenu::hoverModeClosesWhenLeft()
{
    Fixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    ArrowMenu *menu = makeMenu(&fixture.window, 3, {"Profile", "Settings"});
    const int id = menu->menuId();
    // The cursor is on the anchor before the menu opens, since a menu in hover mode goes away when
    // the cursor is on neither of the two.
    cursorTo(fixture.button, QPoint(10, 10));
    menu->popupAtWidget(fixture.button, true, QPoint(0, 4));
    QTRY_VERIFY(menu->isVisible());
    // On the anchor, then on the menu, it stays open.
    QTest::qWait(450);
    QVERIFY(ArrowMenu::findMenu(id));
    cursorTo(itemText(menu, 1), QPoint(3, 3));
    QTest::qWait(450);
    QVERIFY(ArrowMenu::findMenu(id));

    // The label belongs to neither the anchor nor the menu, so the menu has to go without a click.
    cursorTo(fixture.label, QPoint(5, 5));
    QTRY_VERIFY_WITH_TIMEOUT(!ArrowMenu::findMenu(id), 1000);
}

void TestArrowMenu::reusedIdKeepsNewEntry()
{
    const int id = ArrowMenu::createMenu(3, nullptr, false);
    // Turns null when the first menu is deleted, which is how its deferred deletion is noticed.
    QPointer<ArrowMenu> old = ArrowMenu::findMenu(id);
    // Constructing a menu with a taken id replaces the registry entry at once and has the earlier
    // menu deleted later.
    auto *replacement = new ArrowMenu(nullptr, 3, id, false);
    QCOMPARE(ArrowMenu::findMenu(id), replacement);
    QTRY_VERIFY(old.isNull());
    // The earlier menu's destructor must remove the entry only if it is its own; otherwise the id
    // would now lead nowhere.
    QCOMPARE(ArrowMenu::findMenu(id), replacement);
    delete replacement;
    QVERIFY(!ArrowMenu::findMenu(id));
}

void TestArrowMenu::rendersFrameAndHighlight()
{
    Fixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    ArrowMenu *menu = makeMenu(&fixture.window, 3, {"Stick to top", "Mute notifications"});
    ArrowMenu *sub = menu->addSubMenu(3, "Move to group");
    sub->addItem(31, "Friends");
    menu->popupAtWidget(fixture.button, false, QPoint(0, 4));
    QTRY_VERIFY(menu->isVisible());
    hover(itemText(menu, 2), QPoint(5, 5));

    // The menu is a child of the window, so grabbing the window includes it, and its geometry can
    // be used as picture coordinates.
    const QImage shot = fixture.window.grab().toImage();
    if (qEnvironmentVariableIsSet("ZEMBRA_SCREENSHOT_DIR"))
        shot.save(qEnvironmentVariable("ZEMBRA_SCREENSHOT_DIR") + "/arrowmenu.png");

    const QRect placed = menu->geometry();
    const int middle = placed.center().x();
    // Below the button, the arrow's tip white above the panel, window grey
    // beside the tip.
    QCOMPARE(placed.top(), fixture.button->geometry().bottom() + 1 + 4);
    // The middle column crosses the arrow, while the next point lies at the same band's left end,
    // where the window must show through.
    QVERIFY(pixelIs(shot, middle, placed.top() + 10, Qt::white));
    QVERIFY(pixelIs(shot, placed.left() + 12, placed.top() + 6, WindowGrey));
    QVERIFY(pixelIs(shot, placed.left() + 20, placed.top() + 25, Qt::white));

    // The hovered row: highlight behind, text in the highlight colour.
    const QRect row = menu->itemWidget(2)->geometry().translated(placed.topLeft());
    // Taken close to the row's right end, where no text covers the highlight.
    QVERIFY(pixelIs(shot, row.right() - 4, row.center().y(), QColor(230, 238, 255)));
    bool blueText = false;
    // Glyph edges are blended with the background, so the search goes over the whole row for one
    // pixel in the full text colour.
    for (int x = row.left(); x < row.right() && !blueText; ++x)
        for (int y = row.top(); y < row.bottom() && !blueText; ++y)
            blueText = pixelIs(shot, x, y, QColor(47, 90, 255));
    QVERIFY(blueText);
    ArrowMenu::destroyMenu(menu->menuId());
}

void TestArrowMenu::rendersIconsAndRedDot()
{
    Fixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    ArrowMenu *menu = makeMenu(&fixture.window, ArrowMenu::BelowNoArrow, {});
    menu->setIconSize(QSize(16, 16));
    menu->setItemSpacing(8);
    const QString check = QStringLiteral("url(:/res/arrow_menu/check_blue.png)");
    // The last icon item decides whether the menu lays out icons.
    menu->addIconItem(2, QString(), QString(), QString(), "Class reminders", true);
    menu->addIconItem(1, check, check, QStringLiteral("url(:/res/arrow_menu/check_gray.png)"),
        "Message notifications", false);
    // A plain item is mixed in to check that its text is indented like that of the icon items.
    menu->addItem(3, "Quit group");
    menu->popup(QPoint(200, 150), &fixture.window);
    QTRY_VERIFY(menu->isVisible());
    QCoreApplication::processEvents();

    const QImage shot = fixture.window.grab().toImage();
    if (qEnvironmentVariableIsSet("ZEMBRA_SCREENSHOT_DIR"))
        shot.save(qEnvironmentVariable("ZEMBRA_SCREENSHOT_DIR") + "/arrowmenu_icons.png");
    const QPoint origin = menu->pos();
    // Scans column by column from the left, so the match it returns is the leftmost one; (-1, -1)
    // means that the colour was not found.
    const auto findColour = [&](const QRect &area, const QColor &colour) {
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (pixelIs(shot, x, y, colour))
                    return QPoint(x, y);
        return QPoint(-1, -1);
    };
    // The check icon in the first row, left of the text; the red dot at the
    // second row's text, top right.
    const QWidget *first = menu->itemWidget(1);
    // A QColor made from a plain RGB number is opaque, which matters because pixelIs() compares
    // alpha too.
    const QPoint tick = findColour(first->geometry().translated(origin), QColor(0x2F5AFF));
    QVERIFY(tick.x() >= 0);
    QVERIFY(tick.x()
        < origin.x() + first->geometry().x() + menu->itemWidget(1)->textLabel()->geometry().x());
    const QWidget *second = menu->itemWidget(2);
    // Only whether the red appears in this row is checked, not its exact place.
    QVERIFY(findColour(second->geometry().translated(origin), QColor(0xF5453D)).x() >= 0);
    // Rows without icon are indented so all texts line up.
    QCOMPARE(menu->itemWidget(2)->textLabel()->geometry().x(),
        menu->itemWidget(1)->textLabel()->geometry().x());
    QCOMPARE(menu->itemWidget(3)->textLabel()->geometry().x(),
        menu->itemWidget(1)->textLabel()->geometry().x());
    ArrowMenu::destroyMenu(menu->menuId());
}

void TestArrowMenu::toolWindowKeepsToScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    ArrowMenu *menu = makeMenu(nullptr, ArrowMenu::BelowArrowUp, {"Open", "Close"});
    // Puts the cursor on the screen whose geometry the expected values come from.
    QCursor::setPos(available.center());
    // Centred on the right edge and starting at the bottom one, the menu would leave the screen on
    // both axes, so this one call tests both clamps.
    menu->popup(available.bottomRight(), nullptr);
    // The area reaches 10 px below the available geometry.
    QCOMPARE(menu->geometry().right(), available.right());
    QCOMPARE(menu->geometry().bottom(), available.bottom() + 10);
    // The same menu is placed a second time, this time from beyond the top left corner, so both
    // coordinates must come back to the screen's own.
    menu->popup(available.topLeft() - QPoint(50, 50), nullptr);
    QCOMPARE(menu->pos(), available.topLeft());
    ArrowMenu::destroyMenu(menu->menuId());
}

QTEST_MAIN(TestArrowMenu)
#include "tst_arrowmenu.moc"
