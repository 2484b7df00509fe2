/*
 * Checks what the contact tree shows for groups, official accounts, friends, friend groups and
 * section headers, and how their rows answer clicks, hovering and changes in the kernel. init()
 * puts the shared kernel driver and settings back to one known state before each test. The tests
 * on single rows build a OneSection, add rows, call show() and then read the widgets through
 * widgetOf(), because a row has a widget only while it is laid out. The tests of the header
 * refresh and the create button use ContactTreeFixture instead, where the groups and accounts come
 * from the kernel.
 */
#include <QLabel>
#include <QPointer>
#include <QTextDocument>
#include <QTimerEvent>
#include <QtTest>

#include <memory>

#include "contact/contactgroup.h"
#include "contact/contactmenu.h"
#include "contact/contacttoptreeitem.h"
#include "contact/friendgrouptreeitem.h"
#include "contact/friendtreeitem.h"
#include "contact/grouptreeitem.h"
#include "contact/officialtreeitem.h"
#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "support/contactfixture.h"
#include "support/customeventcatcher.h"
#include "toolkit/arrowmenu.h"
#include "toolkit/commontreeview.h"
#include "toolkit/platformelidedlabel.h"
#include "toolkit/platformpushbutton.h"

using kz::KernelDriver;

namespace {

// Groups: 30001 plain, 30002 VIP, 30003 charging VIP, 30004 charging, 30005
// visited only. Friends 20001 and 20002 in friend group 7.
bool loadKernel()
{
    // Several expectations below are derived from this data: two buddies in friend group 7 give
    // "Classmates  (2)", and the ids 39999, 49999 and 8 must stay unused here because the tests
    // take them as unknown. A change to a name, a flag or a count here has to be carried into the
    // data tables.
    return ContactKernel()
        .group(30001, "Physics", 0)
        .group(30002, "Chemistry", 0, {{"vip", 1}})
        .group(30003, "Biology", 2, {{"vip", 1}, {"charge", 1}})
        .group(30004, "Algebra", 0, {{"charge", 1}})
        .group(30005, "Visited", 0, {{"available", false}})
        .account(40001, "News")
        .account(40002, "Daily")
        .buddy(20001, "Ann", 7)
        .buddy(20002, "Bob", 7)
        .friendGroup(7, "Classmates")
        .load();
}

// A tree with one header of the given kind, holding the rows a test adds.
struct OneSection
{
    // The header goes under the root and is expanded at once, since rows under a collapsed header
    // get no widget and widgetOf() would return null for them. The kind is set before the
    // insertion, so the tree never holds a header without one.
    explicit OneSection(int nKind)
    {
        view.resize(270, 400);
        header = new ContactTopTreeItem;
        header->setKind(nKind);
        view.insertItem(
            CommonTreeViewItem::kRootHandle, header, CommonTreeViewItem::kLastHandle, false);
        view.setItemExpanded(header, true);
    }
    // Makes a row directly under the header and returns it for later checks. The id is set before
    // the row enters the tree, so it can already be looked up when the row is first filled. The
    // row has no widget to read until show() or a later relayout.
    template<class Item> Item *add(uint uId)
    {
        auto *pItem = new Item;
        pItem->setId(uId);
        header->insertChild(pItem, CommonTreeViewItem::kLastHandle, false);
        return pItem;
    }
    // The relayout is asked for explicitly after showing, so that a test can read the row widgets
    // on its next line without running the event loop first.
    void show()
    {
        view.show();
        view.requestRelayout(true);
    }

    CommonTreeView view;
    ContactTopTreeItem *header;
};

// Gives null both for a row without a widget and for a widget of another class, because
// qobject_cast accepts null and checks the type. otherRows() relies on this to find out which form
// a row uses; elsewhere the result is verified before use.
template<class Widget> Widget *widgetOf(CommonTreeViewItem *pItem)
{
    return qobject_cast<Widget *>(pItem->getItemWidget());
}

// What a tool tip shows, as plain text; runs of blanks show as one.
QString toolTipText(const QWidget *pWidget)
{
    // Parsing the tip as HTML shows what the user would read. A tip holding an escaped "<b>" comes
    // back with the tag as visible text, while an unescaped one loses it and fails the comparison.
    // Because blanks are collapsed here, the expected text has to be simplified as well.
    QTextDocument doc;
    doc.setHtml(pWidget->toolTip());
    return doc.toPlainText().simplified();
}

} // namespace

// Qt Test runs the private slots as tests, apart from init() and the slots ending in _data, which
// fill the table for the test of the same name. A new test must therefore be declared in this
// section to run at all.
class TestContactItems : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void rowFormStyleSheets_data();
    void rowFormStyleSheets();
    void groupRows_data();
    void groupRows();
    void otherRows_data();
    void otherRows();
    void headerTitles_data();
    void headerTitles();
    void expandIcons();
    void doubleClickOpensTheChat_data();
    void doubleClickOpensTheChat();
    void rightClickAsksForTheRowsMenu_data();
    void rightClickAsksForTheRowsMenu();
    void poolDeletesWidgetsOfOtherClasses();
    void headerRefreshRunsOnlyWhileSeen();
    void createButtonOnTheGroupsHeader();
    void namesShowAsPlainText();
};

// Runs before each test function and again before each row of its data table, so an app-store
// setting or a stopped service from one row doesn't reach the next. If the kernel data fails to
// load, the test that follows is not run.
void TestContactItems::init()
{
    KernelDriver::reset();
    Settings::instance()->resetToDefaults();
    QVERIFY(loadKernel());
}

// The style sheets are compared character by character, so tabs, line breaks and the quotes inside
// url() count. The columns are fetched by name in the test, and the names and types must match
// there.
void TestContactItems::rowFormStyleSheets_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("child");
    QTest::addColumn<QString>("styleSheet");

    // Shared by the friend group icon and the header icon, which both start with the collapsed
    // picture. Unlike the other entries it is a bare property without a selector.
    const QString strCollapse
        = QStringLiteral("image: url(:/res/content_bottom/contact/contact_collapse.png);");
    QTest::addRow("group avatar")
        << "GroupTreeItemWidget"
        << "avatar"
        << "QWidget#avatar {\n\timage: url(\":/res/avatar/avatar_group.png\");\n}";
    QTest::addRow("group name") << "GroupTreeItemWidget"
                                << "displayName"
                                << "QLabel#displayName {\n\tcolor: #4C5867;\n}";
    QTest::addRow("official account avatar")
        << "OfficialTreeItemWidget"
        << "officialAvatar"
        << "QWidget#officialAvatar {\n\timage: "
           "url(\":/res/content_bottom/conversation/avatar_oa.png\");\n}";
    // The child is found by exactly this object name and the selector repeats it, so the form,
    // this entry and the style sheet have to change together.
    QTest::addRow("official account name") << "OfficialTreeItemWidget"
                                           << "dispalyName"
                                           << "QLabel#dispalyName {\n\tcolor: #4C5867;\n}";
    QTest::addRow("friend avatar")
        << "FriendTreeItemWidget"
        << "friendAvatar"
        << "QWidget#friendAvatar {\n\timage: url(:/res/avatar/avatar_user_36.png);\n}";
    QTest::addRow("friend name") << "FriendTreeItemWidget"
                                 << "friendDisplayName"
                                 << "QLabel#friendDisplayName {\n\tcolor: #4C5867;\n}";
    QTest::addRow("friend group icon") << "FriendGroupTreeItemWidget"
                                       << "expandIcon" << strCollapse;
    QTest::addRow("friend group name") << "FriendGroupTreeItemWidget"
                                       << "groupName"
                                       << "QLabel#groupName {\n\tcolor: #4C5867;\n}";
    QTest::addRow("header icon") << "ContactTopTreeItemWidget"
                                 << "expandIcon" << strCollapse;
    QTest::addRow("header title") << "ContactTopTreeItemWidget"
                                  << "displayName"
                                  << "QLabel#displayName {\n\tcolor: #4C5867;\n}";
    QTest::addRow("header create button")
        << "ContactTopTreeItemWidget"
        << "btnCreateTgroup"
        << "#btnCreateTgroup{\n\timage: url(:/res/content_bottom/contact/plus_normal.png);\n\t"
           "border: solid;\n}\n\n#btnCreateTgroup:hover{\n\timage: "
           "url(:/res/content_bottom/contact/plus_hover.png);\n\tborder: solid;\n}";
}

// The forms as they are made, before any row fills them.
void TestContactItems::rowFormStyleSheets()
{
    QFETCH(QString, form);
    QFETCH(QString, child);
    QFETCH(QString, styleSheet);

    // The forms are made without a parent, so the smart pointer is their only owner and deletes
    // them when the test returns, also when a check fails early.
    std::unique_ptr<QWidget> pForm;
    if (form == "GroupTreeItemWidget")
        pForm = std::make_unique<GroupTreeItemWidget>();
    else if (form == "OfficialTreeItemWidget")
        pForm = std::make_unique<OfficialTreeItemWidget>();
    else if (form == "FriendTreeItemWidget")
        pForm = std::make_unique<FriendTreeItemWidget>();
    else if (form == "FriendGroupTreeItemWidget")
        pForm = std::make_unique<FriendGroupTreeItemWidget>();
    else
        pForm = std::make_unique<ContactTopTreeItemWidget>();
    // A form name that matches no branch above ends up as a ContactTopTreeItemWidget. This
    // comparison catches that, since each form carries its class name as its object name.
    QCOMPARE(pForm->objectName(), form);
    QCOMPARE(pForm->windowTitle(), QStringLiteral("Form"));
    auto *pChild = pForm->findChild<QWidget *>(child);
    QVERIFY(pChild);
    QCOMPARE(pChild->styleSheet(), styleSheet);
}

// Covers the order in which marks win. Biology is both VIP and charging and shows icon_money.png,
// so charging goes before VIP. In the app-store edition a group that would have a mark keeps the
// wrapper but hides the icon in it, while a plain group has no wrapper in either edition.
void TestContactItems::groupRows_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<bool>("appStore");
    QTest::addColumn<QString>("name");
    // none: no mark; else the icon's image, or "hidden" for a hidden icon.
    QTest::addColumn<QString>("mark");

    QTest::addRow("plain") << 30001u << false << "Physics"
                           << "none";
    QTest::addRow("VIP") << 30002u << false << "Chemistry"
                         << "icon_vip.png";
    QTest::addRow("charging VIP") << 30003u << false << "Biology"
                                  << "icon_money.png";
    QTest::addRow("charging") << 30004u << false << "Algebra"
                              << "icon_money.png";
    QTest::addRow("charging, app store") << 30004u << true << "Algebra"
                                         << "hidden";
    QTest::addRow("VIP, app store") << 30002u << true << "Chemistry"
                                    << "hidden";
    QTest::addRow("plain, app store") << 30001u << true << "Physics"
                                      << "none";
    QTest::addRow("unknown group") << 39999u << false << ""
                                   << "none";
}

void TestContactItems::groupRows()
{
    QFETCH(uint, id);
    QFETCH(bool, appStore);
    QFETCH(QString, name);
    QFETCH(QString, mark);
    // Set before any row exists, so that the rows are filled under the edition being tested.
    QVERIFY(Settings::instance()->loadJson(appStore ? "{\"appStore\": true}" : "{}"));

    OneSection section(ContactKindGroupHeader);
    // A decorated row first, so the row under test may get its pooled widget.
    section.add<GroupTreeItem>(30003);
    GroupTreeItem *pItem = section.add<GroupTreeItem>(id);
    section.show();
    QCOMPARE(pItem->getKind(), int(ContactKindGroup));
    QCOMPARE(pItem->getItemHeight(), 60);
    QCOMPARE(pItem->getDisplayName(), name);
    auto *pWidget = widgetOf<GroupTreeItemWidget>(pItem);
    QVERIFY(pWidget);
    QCOMPARE(pWidget->getId(), id);
    QCOMPARE(pWidget->nameLabel()->text(), name);
    // The wrapper and the icon are checked apart, because "hidden" means a visible wrapper around
    // an invisible icon. isVisible() is true only when all ancestors are shown too, so these
    // checks hold only after section.show().
    QCOMPARE(pWidget->iconWrapper()->isVisible(), mark != "none");
    if (mark == "hidden")
        QVERIFY(!pWidget->icon()->isVisible());
    else if (mark != "none")
        QVERIFY(pWidget->icon()->isVisible() && pWidget->icon()->styleSheet().contains(mark));

    // Rows given back and filled again show the same.
    section.view.setItemExpanded(section.header, false);
    section.view.requestRelayout(true);
    QVERIFY(!pItem->getItemWidget());
    section.view.setItemExpanded(section.header, true);
    section.view.requestRelayout(true);
    // The widget is looked up again rather than taken from pWidget: collapsing gave both rows'
    // widgets back, and the row may now hold the one that showed Biology's mark before.
    QCOMPARE(widgetOf<GroupTreeItemWidget>(pItem)->iconWrapper()->isVisible(), mark != "none");
}

// The friend group's title is its name, two blanks and the number of friends in brackets, here Ann
// and Bob. An unknown id gives an empty text without a count, and the height stays that of the
// row's kind.
void TestContactItems::otherRows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");

    QTest::addRow("official account") << "official" << 40001u << "News" << 60;
    QTest::addRow("unknown official account") << "official" << 49999u << "" << 60;
    QTest::addRow("friend") << "friend" << 20001u << "Ann" << 60;
    QTest::addRow("friend group") << "friendGroup" << 7u << "Classmates  (2)" << 48;
    QTest::addRow("unknown friend group") << "friendGroup" << 8u << "" << 48;
}

// The friend and friend-group rows have no list that feeds them: a test
// builds them here, under the grey friends header.
void TestContactItems::otherRows()
{
    QFETCH(QString, kind);
    QFETCH(uint, id);
    QFETCH(QString, name);
    QFETCH(int, height);

    OneSection section(kind == "official" ? ContactKindOfficialHeader : ContactKindGreyHeader);
    ContactBaseItem *pItem = nullptr;
    ElidedLabel *pLabel = nullptr;
    int nKind = -1;
    if (kind == "official") {
        pItem = section.add<OfficialTreeItem>(id);
        nKind = ContactKindOfficial;
    } else if (kind == "friend") {
        // A friend sits one level deeper, inside friend group 7. That group has to be expanded as
        // well as the header, or the friend row would get no widget and pLabel would stay null.
        auto *pGroup = section.add<FriendGroupTreeItem>(7);
        pGroup->setExpanded(true, true);
        pItem = new FriendTreeItem;
        pItem->setId(id);
        pGroup->insertChild(pItem, CommonTreeViewItem::kLastHandle, false);
        nKind = ContactKindFriend;
    } else {
        pItem = section.add<FriendGroupTreeItem>(id);
        nKind = ContactKindFriendGroup;
    }
    section.show();
    // The three forms share no common way to reach the label here, so each class is tried in turn.
    // At most one cast succeeds, and a row without a widget leaves pLabel null for the check
    // below.
    if (auto *pWidget = widgetOf<OfficialTreeItemWidget>(pItem))
        pLabel = pWidget->nameLabel();
    else if (auto *pWidget = widgetOf<FriendTreeItemWidget>(pItem))
        pLabel = pWidget->nameLabel();
    else if (auto *pWidget = widgetOf<FriendGroupTreeItemWidget>(pItem))
        pLabel = pWidget->nameLabel();
    QVERIFY(pLabel);
    QCOMPARE(pItem->getKind(), nKind);
    QCOMPARE(pItem->getItemHeight(), height);
    QCOMPARE(pItem->getItemWidth(), -1);
    QCOMPARE(pItem->getDisplayName(), name);
    QCOMPARE(pLabel->text(), name);
}

// Only kinds 0, 2 and 4 have a title, and only the first two add a count. Without the data centre
// the title is empty, but the grey look depends on the kind alone, as the last entry shows with an
// empty title that is still grey.
void TestContactItems::headerTitles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("dataCentre");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("grey");

    // Four of the five groups are available to the user.
    QTest::addRow("groups") << 0 << true << "Group (4)" << false;
    QTest::addRow("official accounts") << 2 << true << "Official Account (2)" << false;
    QTest::addRow("friends") << 4 << true << "Friends_Group" << true;
    QTest::addRow("kind 1") << 1 << true << "" << false;
    QTest::addRow("kind 3") << 3 << true << "" << false;
    QTest::addRow("kind 5") << 5 << true << "" << false;
    QTest::addRow("kind 6") << 6 << true << "" << false;
    QTest::addRow("groups without the data centre") << 0 << false << "" << false;
    QTest::addRow("friends without the data centre") << 4 << false << "" << true;
}

void TestContactItems::headerTitles()
{
    QFETCH(int, kind);
    QFETCH(bool, dataCentre);
    QFETCH(QString, title);
    QFETCH(bool, grey);
    // Switched before the header is made, because the title is read when the header's widget is
    // filled.
    KernelDriver::setServiceEnabled(kz::KernelService::DataCenter, dataCentre);

    OneSection section(kind);
    section.show();
    QCOMPARE(section.header->getKind(), kind);
    QCOMPARE(section.header->getItemHeight(), 48);
    QCOMPARE(section.header->getDisplayName(), title);
    auto *pWidget = widgetOf<ContactTopTreeItemWidget>(section.header);
    QVERIFY(pWidget);
    QCOMPARE(pWidget->nameLabel()->text(), title);
    // A grey header hides its expand icon and takes the lighter text colour. The other colour,
    // rgb(76, 88, 103), is the form's own #4C5867 written in decimal: 4C is 76, 58 is 88 and 67 is
    // 103.
    QCOMPARE(pWidget->expandIcon()->isVisible(), !grey);
    QCOMPARE(pWidget->nameLabel()->styleSheet(),
        grey ? QStringLiteral("color: rgb(167, 177, 189)")
             : QStringLiteral("color: rgb(76, 88, 103)"));
    // Holds for each kind, the groups header included, because the button appears only on
    // hovering.
    QVERIFY(!pWidget->createButton()->isVisible());
}

void TestContactItems::expandIcons()
{
    OneSection section(ContactKindGreyHeader);
    auto *pGroup = section.add<FriendGroupTreeItem>(7);
    auto *pFriend = new FriendTreeItem;
    pFriend->setId(20001);
    pGroup->insertChild(pFriend, CommonTreeViewItem::kLastHandle, false);
    section.show();
    auto *pGroupWidget = widgetOf<FriendGroupTreeItemWidget>(pGroup);
    // The row's own flag and the tree's flag are both checked, as they are read through different
    // methods and have to agree. While the group is collapsed, its friend gets no widget even
    // though the section is shown.
    QVERIFY(!pGroup->isGroupExpanded() && !pGroup->isExpanded());
    QVERIFY(!pFriend->getItemWidget());

    section.view.setItemExpanded(pGroup, true);
    section.view.requestRelayout(true);
    QVERIFY(pGroup->isGroupExpanded());
    // Friend groups set their picture as border-image and headers as image, so the two expected
    // strings can't be shared. pGroupWidget is still valid here because the group row stayed in
    // view through the relayout.
    QCOMPARE(pGroupWidget->expandIcon()->styleSheet(),
        "border-image: url(:/res/content_bottom/contact/contact_expand.png)");
    QVERIFY(pFriend->getItemWidget());

    // A header starts collapsed and shows what it is when it opens.
    OneSection groups(ContactKindGroupHeader);
    auto *pHeader = new ContactTopTreeItem;
    pHeader->setKind(ContactKindOfficialHeader);
    groups.view.insertItem(
        CommonTreeViewItem::kRootHandle, pHeader, CommonTreeViewItem::kLastHandle, false);
    QVERIFY(!pHeader->isExpanded() && !pHeader->isHeaderExpanded());
    groups.show();
    auto *pHeaderWidget = widgetOf<ContactTopTreeItemWidget>(pHeader);
    QVERIFY(pHeaderWidget->expandIcon()->styleSheet().contains("contact_collapse.png"));
    // No relayout follows, unlike with the friend group above: the header has to change its icon
    // as soon as it is expanded or collapsed.
    groups.view.setItemExpanded(pHeader, true);
    QCOMPARE(pHeaderWidget->expandIcon()->styleSheet(),
        "image: url(:/res/content_bottom/contact/contact_expand.png)");
    groups.view.setItemExpanded(pHeader, false);
    QCOMPARE(pHeaderWidget->expandIcon()->styleSheet(),
        "image: url(:/res/content_bottom/contact/contact_collapse.png)");
}

// The expected events differ in their second value, which goes with the row's kind, and in the id.
// An empty list means that the double click must send nothing, as for the right button, friend
// groups and headers.
void TestContactItems::doubleClickOpensTheChat_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("events");

    QTest::addRow("group") << "group" << int(Qt::LeftButton)
                           << QStringList {"CustomEvent(5, 4, 30001, false, \"\")"};
    QTest::addRow("official account") << "official" << int(Qt::LeftButton)
                                      << QStringList {"CustomEvent(5, 8, 40001, false, \"\")"};
    QTest::addRow("friend") << "friend" << int(Qt::LeftButton)
                            << QStringList {"CustomEvent(5, 2, 20001, false, \"\")"};
    QTest::addRow("group, right button") << "group" << int(Qt::RightButton) << QStringList();
    QTest::addRow("friend group") << "friendGroup" << int(Qt::LeftButton) << QStringList();
    QTest::addRow("header") << "header" << int(Qt::LeftButton) << QStringList();
}

void TestContactItems::doubleClickOpensTheChat()
{
    QFETCH(QString, kind);
    QFETCH(int, button);
    QFETCH(QStringList, events);

    OneSection section(ContactKindGroupHeader);
    // The header is the default target, so the "header" entry needs no branch of its own.
    CommonTreeViewItem *pItem = section.header;
    if (kind == "group")
        pItem = section.add<GroupTreeItem>(30001);
    else if (kind == "official")
        pItem = section.add<OfficialTreeItem>(40001);
    else if (kind == "friend")
        pItem = section.add<FriendTreeItem>(20001);
    else if (kind == "friendGroup")
        pItem = section.add<FriendGroupTreeItem>(7);
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section.view));
    QWidget *pWidget = pItem->getItemWidget();
    QVERIFY(pWidget);

    // Made after the section is shown, so that only events caused by the double click are
    // compared. The lists must be equal, so a chat opened twice by one double click fails as well.
    CustomEventCatcher catcher;
    QTest::mouseDClick(pWidget, Qt::MouseButton(button), Qt::NoModifier, QPoint(100, 20));
    QCOMPARE(catcher.delivered(), events);
    // The right-button entry can leave a menu open. It is closed here so that it doesn't stay on
    // screen into the next entry.
    if (ContactMenu::getInstance()->menuId())
        ArrowMenu::destroyMenu(ContactMenu::getInstance()->menuId());
}

void TestContactItems::rightClickAsksForTheRowsMenu_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("menuKind");

    QTest::addRow("friend") << "friend" << 20001u << int(ContactMenu::KindFriend);
    QTest::addRow("group") << "group" << 30001u << int(ContactMenu::KindGroup);
    QTest::addRow("official account") << "official" << 40001u << int(ContactMenu::KindOfficial);
    QTest::addRow("friend group") << "friendGroup" << 7u << int(ContactMenu::KindFriendGroup);
}

void TestContactItems::rightClickAsksForTheRowsMenu()
{
    QFETCH(QString, kind);
    QFETCH(uint, id);
    QFETCH(int, menuKind);

    OneSection section(ContactKindGroupHeader);
    // Another row first: the menu must come from the row clicked.
    section.add<GroupTreeItem>(30002);
    ContactBaseItem *pItem = nullptr;
    if (kind == "group")
        pItem = section.add<GroupTreeItem>(id);
    else if (kind == "official")
        pItem = section.add<OfficialTreeItem>(id);
    else if (kind == "friend")
        pItem = section.add<FriendTreeItem>(id);
    else
        pItem = section.add<FriendGroupTreeItem>(id);
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section.view));

    ContactMenu *pMenu = ContactMenu::getInstance();
    // ContactMenu is one shared object and may still hold the id of a menu from an earlier entry.
    // A new menu is therefore recognised by a changed id, not by an id other than zero.
    const int nBefore = pMenu->menuId();
    QWidget *pWidget = pItem->getItemWidget();
    QTest::mouseClick(pWidget, Qt::RightButton, Qt::NoModifier, QPoint(100, 20));
    QVERIFY(pMenu->menuId() != nBefore);
    QCOMPARE(pMenu->kind(), menuKind);
    QCOMPARE(pMenu->id(), id);
    // The QPointer turns null when the menu is deleted, which lets the test see the deletion
    // without touching a dead object. Showing and deleting may need the event loop, so both are
    // awaited with QTRY_VERIFY.
    QPointer<ArrowMenu> pArrow = ArrowMenu::findMenu(pMenu->menuId());
    QVERIFY(pArrow);
    QTRY_VERIFY(pArrow->isVisible());
    ArrowMenu::destroyMenu(pMenu->menuId());
    QTRY_VERIFY(!pArrow);

    // Headers have no menu.
    const int nLast = pMenu->menuId();
    // Called directly rather than by a click, and compared with the id read just before, so a menu
    // opened by the header would show as a changed id.
    section.header->onRClicked();
    QCOMPARE(pMenu->menuId(), nLast);
}

void TestContactItems::poolDeletesWidgetsOfOtherClasses()
{
    OneSection section(ContactKindGroupHeader);
    GroupTreeItem *pFirst = section.add<GroupTreeItem>(30001);
    // One pool serves all group rows, and it counts rows and keeps spare widgets separately for
    // each view. The single row added so far accounts for the count of 1.
    CommonTreeViewItemWidgetPool &pool = GroupTreeItem::widgetPool();
    QCOMPARE(pool.refCount(&section.view), 1);
    // Something that is not a group row ends up in the groups' pool.
    QPointer<QWidget> pForeign = new OfficialTreeItemWidget(&section.view);
    pool.putWidget(&section.view, pForeign);
    section.show();
    // The layout asked the pool for a group row widget, met the foreign one and deleted it at
    // once, so a plain check is enough here. Handing it out instead would give the row a widget of
    // the wrong class.
    QVERIFY(!pForeign);
    QPointer<GroupTreeItemWidget> pWidget = widgetOf<GroupTreeItemWidget>(pFirst);
    QVERIFY(pWidget);

    // A row given back is taken by the next row that needs one.
    section.view.setItemExpanded(section.header, false);
    section.view.requestRelayout(true);
    QCOMPARE(pool.cachedCount(&section.view), 1);
    // The second row is added before the first is deleted, so the view's row count never drops to
    // zero in between. Otherwise the cached widget would be released, as the end of this test
    // shows, and there would be nothing to reuse.
    GroupTreeItem *pSecond = section.add<GroupTreeItem>(30002);
    section.view.deleteItem(pFirst);
    section.view.setItemExpanded(section.header, true);
    section.view.requestRelayout(true);
    // Comparing the pointers proves that the very same widget was reused, and the name shows that
    // it was filled anew instead of keeping "Physics".
    QCOMPARE(widgetOf<GroupTreeItemWidget>(pSecond), pWidget.data());
    QCOMPARE(pWidget->nameLabel()->text(), QStringLiteral("Chemistry"));

    // The last row gone, the view's cached widgets go too.
    section.view.deleteItem(pSecond);
    QVERIFY(!pool.hasEntry(&section.view));
    // The pool forgets the view immediately, but the widget itself may be deleted only once the
    // event loop runs, so this check waits.
    QTRY_VERIFY(!pWidget);
}

void TestContactItems::headerRefreshRunsOnlyWhileSeen()
{
    ContactTreeFixture fixture(false);
    fixture.load();
    fixture.show();
    auto *pWidget = widgetOf<ContactTopTreeItemWidget>(fixture.m_pGroupHeader);
    QVERIFY(pWidget);
    QCOMPARE(pWidget->nameLabel()->text(), QStringLiteral("Group (4)"));
    // Delivers the timer event by hand, so the test doesn't wait for the real interval. The id is
    // read at each call, because the refresh may have been restarted with another one.
    const auto tick = [pWidget] {
        QTimerEvent event(pWidget->refreshTimerId());
        QCoreApplication::sendEvent(pWidget, &event);
    };

    // A row leaving restarts the refresh; its tick brings the count.
    KernelDriver::changeTgroupRole(30002, 5);
    // The row is gone at once, while the title goes from 4 to 3 with the tick that follows.
    QCOMPARE(fixture.groupRows().contains(30002), false);
    QVERIFY(pWidget->refreshTimerId() != 0);
    tick();
    QCOMPARE(pWidget->nameLabel()->text(), QStringLiteral("Group (3)"));
    // It keeps following the kernel while it is seen.
    QVERIFY(pWidget->refreshTimerId() != 0);

    // Hidden, nothing polls the kernel: not even a row's change starts it.
    fixture.m_pTree->hide();
    QCOMPARE(pWidget->refreshTimerId(), 0);
    // The count in the kernel is now 2, but the hidden header keeps showing 3. The gap makes the
    // check after showing again meaningful: without a tick, only the showing itself can bring the
    // 2.
    KernelDriver::changeTgroupRole(30004, 5);
    QCOMPARE(pWidget->refreshTimerId(), 0);
    QCOMPARE(pWidget->nameLabel()->text(), QStringLiteral("Group (3)"));

    // Seen again, the title is current at once and the refresh resumes.
    fixture.m_pTree->show();
    QCOMPARE(pWidget->nameLabel()->text(), QStringLiteral("Group (2)"));
    QVERIFY(pWidget->refreshTimerId() != 0);
}

void TestContactItems::createButtonOnTheGroupsHeader()
{
    // Records the calls made to the features, so it has to exist before the button is clicked.
    Uifeatures features(nullptr);
    ContactTreeFixture fixture;
    fixture.load();
    fixture.show();
    auto *pGroups = widgetOf<ContactTopTreeItemWidget>(fixture.m_pGroupHeader);
    auto *pOfficials = widgetOf<ContactTopTreeItemWidget>(fixture.m_pOfficialHeader);
    QVERIFY(pGroups && pOfficials);
    QVERIFY(!pGroups->createButton()->isVisible());

    // The hover handlers are called directly, so the result doesn't depend on where the real mouse
    // pointer is. Only the groups header answers by showing its button.
    fixture.m_pGroupHeader->onMouseHover();
    QVERIFY(pGroups->createButton()->isVisible());
    fixture.m_pOfficialHeader->onMouseHover();
    QVERIFY(!pOfficials->createButton()->isVisible());
    QTest::mouseClick(pGroups->createButton(), Qt::LeftButton);
    // A failed comparison leaves the test function, so this check and the one on the argument
    // count keep the at() calls below within range.
    QCOMPARE(features.calls().size(), 1);
    const FeaturesCall call = features.calls().at(0);
    QCOMPARE(call.name, QStringLiteral("openWebpageWindow"));
    QCOMPARE(call.args.size(), 8);
    QCOMPARE(call.args.at(0).toString(), UrlEntries::createGroup());
    QCOMPARE(call.args.at(1).toSize(), QSize(510, 580));
    QCOMPARE(call.args.at(2).toString(), QStringLiteral("Create a new group"));
    QVERIFY(!call.args.at(3).value<QObject *>());
    QCOMPARE(call.args.at(4).toBool(), true);
    QVERIFY(!call.args.at(5).isValid());
    QCOMPARE(call.args.at(6).toBool(), true);
    QCOMPARE(call.args.at(7).toBool(), false);
    fixture.m_pGroupHeader->onMouseLeave();
    QVERIFY(!pGroups->createButton()->isVisible());

    // The app-store edition creates no groups from here.
    QVERIFY(Settings::instance()->loadJson("{\"appStore\": true}"));
    // The edition changed after the widgets were made, so it has to be read at each hover. The
    // button was hidden by onMouseLeave() before, so it can't be left over from the first hover.
    fixture.m_pGroupHeader->onMouseHover();
    QVERIFY(!pGroups->createButton()->isVisible());
}

void TestContactItems::namesShowAsPlainText()
{
    // The tags and the ampersand would show if a name were treated as HTML. The %1 catches a title
    // built by chained arg() calls: with "%1  (%2)", the first call puts the name in, and the
    // second would replace the name's own %1 by the count.
    const QString strName = QStringLiteral("<b>Bold</b> & <i>%1</i>");
    // This load takes the place of the one from init(): friend group 7 now has one friend instead
    // of two, which is why its title ends in (1).
    QVERIFY(ContactKernel()
                .group(30001, strName, 0)
                .account(40001, strName)
                .buddy(20001, strName, 7)
                .friendGroup(7, strName)
                .load());
    OneSection section(ContactKindGreyHeader);
    ContactBaseItem *pItems[]
        = {section.add<GroupTreeItem>(30001), section.add<OfficialTreeItem>(40001),
            section.add<FriendTreeItem>(20001), section.add<FriendGroupTreeItem>(7)};
    section.show();
    const QString strTitle = strName + QStringLiteral("  (1)");
    for (ContactBaseItem *pItem : pItems) {
        const QString strExpected = pItem->getKind() == ContactKindFriendGroup ? strTitle : strName;
        ElidedLabel *pLabel = pItem->getItemWidget()->findChild<ElidedLabel *>();
        QVERIFY(pLabel);
        QCOMPARE(pLabel->textFormat(), Qt::PlainText);
        QCOMPARE(pLabel->text(), strExpected);
        // The tip is compared in simplified form because toolTipText() collapses blanks, so the
        // two blanks before "(1)" become one on both sides.
        QCOMPARE(toolTipText(pLabel), strExpected.simplified());
    }
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestContactItems)
#include "tst_contactitems.moc"
