/*
 * Drives the conversation rows, the forms that show them, the row menu and the list's shadow
 * against a fake kernel, and compares what ends up visible or requested. A test loads kernel data
 * through ConversationKernel, sets up an item with id and type, and refreshes it either in a real
 * tree view, which gives it a pooled form, or against a form made by hand. It then reads the
 * form's widgets, the item's counters or the kernel driver's request log. Kernel, settings, menu
 * and widget pools are reached through static calls, so the tests depend on init() running before
 * each of them.
 */
#include "conversation/conversationitem.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "conversation/conversationlistshadow.h"
#include "conversation/conversationmenu.h"
#include "conversation/conversationutil.h"
#include "conversation/frienditem.h"
#include "conversation/itemformfriend.h"
#include "conversation/itemformnotify.h"
#include "conversation/itemformoa.h"
#include "conversation/itemformtgroup.h"
#include "conversation/notifyitem.h"
#include "conversation/oaitem.h"
#include "conversation/tgroupitem.h"
#include "features/urluseravatarwidget.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "support/conversationfixture.h"
#include "toolkit/arrowmenu.h"
#include "toolkit/arrowmenuitemwiget.h"
#include "toolkit/commontreeview.h"
#include "toolkit/elidedlabel.h"

using kz::KernelDriver;

namespace {

// A shown view to put items in, so that they get their row widgets.
class ViewHost
{
public:
    ViewHost()
    {
        // The view fills the host exactly, and the host is shown so that rows laid out inside it
        // count as visible and receive widgets.
        m_host.resize(360, 600);
        m_pView = new CommonTreeView(&m_host);
        m_pView->setGeometry(0, 0, 360, 600);
        m_host.show();
    }

    // Id and type are set before the insert, so that whatever the insert and the relayout build
    // for the row already sees them. The relayout is requested here because callers ask for
    // getItemWidget() straight after.
    template<class Item> Item *add(uint uId, ChatFrameType type)
    {
        auto *pItem = new Item;
        pItem->setId(uId);
        pItem->setType(type);
        m_pView->insertItem(
            CommonTreeViewItem::kRootHandle, pItem, CommonTreeViewItem::kLastHandle, false);
        m_pView->requestRelayout(true);
        return pItem;
    }

    CommonTreeView *view() const { return m_pView; }

private:
    QWidget m_host;
    // Child of m_host, which deletes it, so this class has no destructor of its own.
    CommonTreeView *m_pView = nullptr;
};

// Records the parts a refresh runs, in their order.
template<class Base> class PartRecorder : public Base
{
public:
    QList<int> parts;

protected:
    void updatePart(ConversationItemForm *pForm, int part) override
    {
        // Noted before forwarding, so a part is listed at the moment it starts, and the base class
        // still does the real work on the form.
        parts.append(part);
        Base::updatePart(pForm, part);
    }
};

// Refreshes an item that is in no view by handing it a form directly, and returns the parts it ran
// for the given mask.
template<class Item, class Form> QList<int> partsRun(ChatFrameType type, int mask)
{
    PartRecorder<Item> item;
    item.setType(type);
    item.setId(1);
    Form form;
    item.updateItemWidget(&form, mask);
    return item.parts;
}

// Looks only for the entry ids 1 and 2. A menu that does not exist gives the same empty list as
// one without entries, so a caller that needs to tell them apart has to check findMenu() itself,
// as menuEntries() does.
QStringList shownEntries(int menuId)
{
    QStringList entries;
    ArrowMenu *pMenu = ArrowMenu::findMenu(menuId);
    if (!pMenu)
        return entries;
    for (int id : {1, 2}) {
        if (pMenu->itemWidget(id))
            entries.append(QString::number(id));
    }
    return entries;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row.
class TestConversationItem : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void badgeTexts_data();
    void badgeTexts();
    void mutedCountIsGrey();
    void newGroupShowsItsMarkInsteadOfTheCount();
    void feedCountNeverGoesBelowZero();
    void clearUnreadOfHiddenRowChangesNothing();
    void touchKeepsTheChatTime();
    void backgroundColours_data();
    void backgroundColours();
    void refreshOrder_data();
    void refreshOrder();
    void rowWidgetsComeFromAndReturnToThePool();
    void friendWithoutMessageShowsSignature();
    void officialAccountMuteMark();
    void accountMuteRecoloursTheCountAtOnce();
    void closeButtonReportsOnlyWhenBound();
    void hoverShowsCloseOnFriendsAndFeed();
    void stateTimerFiresOnce();
    void groupDecorations_data();
    void groupDecorations();
    void notifyFormHasNoLastLine();
    void utilityMappings();
    void menuEntries_data();
    void menuEntries();
    void menuChoices_data();
    void menuChoices();
    void muteChoiceSwitchesTheAccount_data();
    void muteChoiceSwitchesTheAccount();
    void shadowLetsClicksThrough();

private:
    std::unique_ptr<FakeConversationShell> m_pShell;
    std::unique_ptr<QWidget> m_pMainForm;
};

// Qt Test calls this before each test and again before each row of a table. Several tests leave
// global state changed: groupDecorations() turns appStore on, utilityMappings() switches a kernel
// service off and menuChoices() stops the automatic answers. Without the resets those changes
// would reach the tests that follow.
void TestConversationItem::init()
{
    // Lets QSignalSpy store an argument of this pointer type, which it keeps as a QVariant.
    qRegisterMetaType<ConversationItem *>("ConversationItem*");
    KernelDriver::reset();
    Settings::instance()->resetToDefaults();
}

// The count shown is the sum of locally noted message ids and the server's number, so 3 + 120 =
// 123 is cut to "99+" and 4 + 95 = 99 is still written out. The rows sit on both sides of each
// change in width: 9 and 10, then 99 and 100.
void TestConversationItem::badgeTexts_data()
{
    QTest::addColumn<int>("ids");
    QTest::addColumn<uint>("server");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");

    QTest::addRow("3 + 120") << 3 << 120u << "99+" << 30;
    QTest::addRow("9") << 0 << 9u << "9" << 15;
    QTest::addRow("10") << 0 << 10u << "10" << 25;
    QTest::addRow("99") << 4 << 95u << "99" << 25;
    QTest::addRow("100") << 0 << 100u << "99+" << 30;
}

void TestConversationItem::badgeTexts()
{
    QFETCH(int, ids);
    QFETCH(uint, server);
    QFETCH(QString, text);
    QFETCH(int, width);

    ViewHost host;
    FriendItem *pItem = host.add<FriendItem>(20001, ChatFrameBuddy);
    // The ids differ from one another, so each adds one to the count.
    for (int i = 0; i < ids; ++i)
        pItem->addUnreadMsgId(quint64(i + 1));
    pItem->setServerUnreadCount(server);
    // With a null form the item refreshes the widget it currently holds in the view.
    pItem->updateItemWidget(nullptr, ConversationItem::PartBadge);

    auto *pForm = qobject_cast<ConversationItemForm *>(pItem->getItemWidget());
    QVERIFY(pForm);
    QCOMPARE(pForm->redNumber()->text(), text);
    // Both labels carry the text whichever of them is shown, so a change of mute state only has to
    // swap the badges.
    QCOMPARE(pForm->grayNumber()->text(), text);
    QCOMPARE(pForm->msgNum()->width(), width);
    QCOMPARE(pForm->redNumber()->width(), width);
    QVERIFY(pForm->msgNum()->isVisibleTo(pForm));
}

void TestConversationItem::mutedCountIsGrey()
{
    ViewHost host;
    FriendItem *pItem = host.add<FriendItem>(20001, ChatFrameBuddy);
    auto *pForm = qobject_cast<ConversationItemForm *>(pItem->getItemWidget());
    // Nothing is unread yet, so the whole badge area has to be hidden, not show a zero.
    pItem->updateItemWidget(nullptr, ConversationItem::PartBadge);
    QVERIFY(!pForm->msgNum()->isVisibleTo(pForm));

    // Setting the flag and adding an id change only the item; the form follows at the next badge
    // refresh.
    pItem->setMuted(true);
    pItem->addUnreadMsgId(1);
    pItem->updateItemWidget(nullptr, ConversationItem::PartBadge);
    QVERIFY(pForm->grayBadge()->isVisibleTo(pForm));
    QVERIFY(!pForm->redBadge()->isVisibleTo(pForm));
}

void TestConversationItem::newGroupShowsItsMarkInsteadOfTheCount()
{
    // The group is marked as new in the kernel data, and the badge refresh reads that mark from
    // there, not from the item.
    QVERIFY(ConversationKernel().group(30001, "Physics", 0, {{"new", true}}).load());
    ViewHost host;
    TgroupItem *pItem = host.add<TgroupItem>(30001, ChatFrameTgroup);
    pItem->setServerUnreadCount(120);
    pItem->updateItemWidget(nullptr, ConversationItem::PartBadge);
    auto *pForm = qobject_cast<ItemFormTGroup *>(pItem->getItemWidget());
    QVERIFY(pForm);
    QVERIFY(pForm->newMark()->isVisibleTo(pForm));
    QVERIFY(!pForm->msgNum()->isVisibleTo(pForm));

    // Only the mark is taken away. The 120 set earlier must still be in the item, hidden until
    // now, and appear as "99+".
    Util::Data::getTgroupSimpleInfo(30001)->SetNew(false);
    pItem->updateItemWidget(nullptr, ConversationItem::PartBadge);
    QVERIFY(!pForm->newMark()->isVisibleTo(pForm));
    QVERIFY(pForm->msgNum()->isVisibleTo(pForm));
    QCOMPARE(pForm->redNumber()->text(), QStringLiteral("99+"));
}

// One noted id plus 4 from the server makes 5. A read count of 3 leaves 2 and one of 5 leaves 0. A
// read count of 6 exceeds the total and is not subtracted at all, so the full 5 comes back; the
// result is unsigned, and 5 - 6 would wrap to a huge number.
void TestConversationItem::feedCountNeverGoesBelowZero()
{
    NotifyItem item;
    item.addUnreadMsgId(1);
    item.setServerUnreadCount(4);
    item.setNotifyReadCount(3);
    QCOMPARE(item.getUnreadMsgNum(), 2u);
    item.setNotifyReadCount(5);
    QCOMPARE(item.getUnreadMsgNum(), 0u);
    item.setNotifyReadCount(6);
    QCOMPARE(item.getUnreadMsgNum(), 5u);
}

void TestConversationItem::clearUnreadOfHiddenRowChangesNothing()
{
    QVERIFY(ConversationKernel().group(30001, "Physics", 0, {{"unreadAtMe", true}}).load());
    TgroupItem item;
    item.setId(30001);
    item.setType(ChatFrameTgroup);
    item.addUnreadMsgId(5);
    item.setServerUnreadCount(2);
    // Hiding the row also makes it unselectable, which the next check confirms.
    item.setHidden(true);
    QVERIFY(item.m_bNotSelectable);
    // For a hidden row this must return without effect: the count stays at 1 + 2 = 3, and the
    // group's unread @me flag in the kernel data stays set. The same call after setHidden(false)
    // clears both.
    item.clearUnread();
    QCOMPARE(item.getUnreadMsgNum(), 3u);
    QVERIFY(Util::Data::getTgroupSimpleInfo(30001)->HasUnreadAtMe());

    item.setHidden(false);
    item.clearUnread();
    QCOMPARE(item.getUnreadMsgNum(), 0u);
    QVERIFY(!Util::Data::getTgroupSimpleInfo(30001)->HasUnreadAtMe());
}

// The sort time packs two numbers into 64 bits. touch() puts the server time into the upper 32 and
// leaves the lower 32 alone, so the pair (10, 5) becomes (7000, 5).
void TestConversationItem::touchKeepsTheChatTime()
{
    FriendItem item;
    item.setSortTime((quint64(10) << 32) | 5);
    KernelDriver::setServerTime(7000);
    item.touch();
    QCOMPARE(item.getSortTime() >> 32, quint64(7000));
    QCOMPARE(item.getSortTime() & 0xffffffffu, quint64(5));
}

// The type column uses this table's own codes: 2 makes a friend, 4 a group and anything else an
// official account. Any priority above zero here gives the stuck colour, and selection wins over
// it.
void TestConversationItem::backgroundColours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("priority");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("colour");

    QTest::addRow("friend") << 2 << 0u << false << "#F4F7FC";
    QTest::addRow("stuck friend") << 2 << 3u << false << "#EAF3FF";
    QTest::addRow("selected stuck") << 2 << 3u << true << "#FFFFFF";
    // The same shade as the friend's #F4F7FC (F4 is 244, F7 is 247, FC is 252), but the test
    // compares style sheet text, so the spelling matters.
    QTest::addRow("group") << 4 << 0u << false << "rgb(244, 247, 252)";
    QTest::addRow("account") << 8 << 40001u << false << "#EAF3FF";
}

void TestConversationItem::backgroundColours()
{
    QFETCH(int, type);
    QFETCH(uint, priority);
    QFETCH(bool, selected);
    QFETCH(QString, colour);

    ViewHost host;
    ConversationItem *pItem = nullptr;
    if (type == 2)
        pItem = host.add<FriendItem>(1, ChatFrameBuddy);
    else if (type == 4)
        pItem = host.add<TgroupItem>(1, ChatFrameTgroup);
    else
        pItem = host.add<OAItem>(1, ChatFrameOA);
    // Both setters have to repaint by themselves, as no refresh is asked for before the style
    // sheet is read.
    pItem->setPriority(priority);
    pItem->setSelectedLook(selected);
    auto *pForm = qobject_cast<ConversationItemForm *>(pItem->getItemWidget());
    QCOMPARE(pForm->contentBackground()->styleSheet(),
        QStringLiteral("#formContentBk { background-color: %1; }").arg(colour));
}

// The refreshes run here, while the table is being built, which Qt Test does before it calls
// init() for the rows. The test itself only compares the two lists.
void TestConversationItem::refreshOrder_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<int>>("expected");

    // 65535 sets the low 16 bits and so asks for every part tested here. What runs is up to the
    // item: a friend takes 8 before 4 where a group takes 4 before 8, only an account adds 32, and
    // the feed is left with three parts.
    QTest::addRow("friend") << partsRun<FriendItem, ItemFormFriend>(ChatFrameBuddy, 65535)
                            << QList<int> {8, 4, 16, 1, 2};
    QTest::addRow("group") << partsRun<TgroupItem, ItemFormTGroup>(ChatFrameTgroup, 65535)
                           << QList<int> {4, 8, 16, 1, 2};
    QTest::addRow("account") << partsRun<OAItem, ItemFormOA>(ChatFrameOA, 65535)
                             << QList<int> {4, 8, 16, 1, 2, 32};
    QTest::addRow("feed") << partsRun<NotifyItem, ItemFormNotify>(ChatFrameNotify, 65535)
                          << QList<int> {16, 1, 2};
    // 17 is 16 + 1. The order comes from the item and not from the value of the bits, so 16 still
    // runs first.
    QTest::addRow("friend, badge and colour")
        << partsRun<FriendItem, ItemFormFriend>(ChatFrameBuddy, 17) << QList<int> {16, 1};
    // A part the row does not have is skipped before updatePart() is reached, so nothing is
    // recorded.
    QTest::addRow("feed has no name")
        << partsRun<NotifyItem, ItemFormNotify>(ChatFrameNotify, 4) << QList<int> {};
}

void TestConversationItem::refreshOrder()
{
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, expected);
    QCOMPARE(order, expected);
}

void TestConversationItem::rowWidgetsComeFromAndReturnToThePool()
{
    ViewHost host;
    FriendItem *pFirst = host.add<FriendItem>(20001, ChatFrameBuddy);
    FriendItem *pSecond = host.add<FriendItem>(20002, ChatFrameBuddy);
    CommonTreeViewItemWidgetPool &pool = FriendItem::widgetPool();
    // The pool counts references per view, one for each of the two rows.
    QCOMPARE(pool.refCount(host.view()), 2);
    // A QPointer, so that the test can follow this one widget through the pool and would see null
    // if it were deleted on the way.
    QPointer<QWidget> pWidget = pSecond->getItemWidget();
    QVERIFY(pWidget);
    QCOMPARE(qobject_cast<ConversationItemForm *>(pWidget.data())->treeItem(), pSecond);

    // Going out of sight hands the widget back to the pool and unbinds it. A pooled form that kept
    // its item would go on acting for a row it no longer shows.
    pSecond->setItemVisible(false);
    QCOMPARE(pool.cachedCount(host.view()), 1);
    QVERIFY(!qobject_cast<ConversationItemForm *>(pWidget.data())->treeItem());

    // The next row that needs a widget takes that one, bound to itself.
    const QRect rect(0, 0, 360, 75);
    pSecond->setItemVisible(true, &rect);
    QCOMPARE(pSecond->getItemWidget(), pWidget.data());
    QCOMPARE(pool.cachedCount(host.view()), 0);
    auto *pForm = qobject_cast<ConversationItemForm *>(pWidget.data());
    QCOMPARE(pForm->treeItem(), pSecond);
    // Being bound again is not enough: the contents have to be filled in for the row as well, here
    // the avatar.
    QCOMPARE(qobject_cast<UrlUserAvatarWidget *>(pForm->head())->avatarId(), 20002u);

    // A foreign widget in the pool is dropped, not shown as a row.
    pSecond->setItemVisible(false);
    QPointer<QWidget> pForeign = new QWidget(host.view());
    // The pool now holds the second row's form and then the foreign widget, and the first row's
    // form joins them next. With the foreign one in the middle, two rows taking widgets must come
    // across it whichever end the pool serves from.
    pool.putWidget(host.view(), pForeign);
    pFirst->setItemVisible(false);
    pFirst->setItemVisible(true, &rect);
    QVERIFY(qobject_cast<ItemFormFriend *>(pFirst->getItemWidget()));
    pSecond->setItemVisible(true, &rect);
    // Waits in the event loop, since the widget may be deleted later and not within the call that
    // dropped it.
    QTRY_VERIFY(!pForeign);

    // Emptying the view releases both rows' references, and at zero the pool must forget the view
    // altogether, not keep an entry for a view that may soon be gone.
    host.view()->clear();
    QCOMPARE(pool.refCount(host.view()), 0);
    QVERIFY(!pool.hasEntry(host.view()));
}

void TestConversationItem::friendWithoutMessageShowsSignature()
{
    // The signature has spaces at both ends and a line break inside. The row shows a single line,
    // so each run of white space becomes one space and the ends are trimmed.
    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann", "  Keep\n  learning  ")
                .recent("buddy", 20001, 100)
                .load());
    FriendItem item;
    item.setId(20001);
    item.setType(ChatFrameBuddy);
    const eChatMsgType kind = ChatMsgNoSummary;
    // No text and a kind without a summary send the item to the friend's signature, and the row
    // then counts as having a last message.
    item.updateLastMsg(20001, nullptr, kind, false);
    QCOMPARE(item.getLastText(), QStringLiteral("Keep learning"));
    QVERIFY(item.hasLastMessage());

    // Another conversation's message is not this row's.
    item.setLastText(QString());
    item.updateLastMsg(20002, "hi", kind, false);
    QVERIFY(item.getLastText().isEmpty());
}

void TestConversationItem::officialAccountMuteMark()
{
    // The last argument tells whether the account notifies; false makes it muted. The item is
    // never told so by the test: it picks the state up from the kernel data.
    QVERIFY(ConversationKernel().account(40001, "News", false).load());
    ViewHost host;
    OAItem *pItem = host.add<OAItem>(40001, ChatFrameOA);
    auto *pForm = qobject_cast<ItemFormOA *>(pItem->getItemWidget());
    QVERIFY(pItem->isMuted());
    QVERIFY(pForm->muteMark()->isVisibleTo(pForm));
    QCOMPARE(pForm->nameLabel()->text(), QStringLiteral("News"));

    // With something unread the grey badge already tells that the account is muted, so it replaces
    // the separate mark.
    pItem->addUnreadMsgId(40001);
    pItem->updateItemWidget(nullptr, ConversationItem::PartAll);
    QVERIFY(!pForm->muteMark()->isVisibleTo(pForm));
    QVERIFY(pForm->grayBadge()->isVisibleTo(pForm));
}

// The refresh that finds the account muted (or notifying again) shows the
// count in the new colour, not only at the refresh after it.
void TestConversationItem::accountMuteRecoloursTheCountAtOnce()
{
    QVERIFY(ConversationKernel().account(40001, "News").load());
    ViewHost host;
    OAItem *pItem = host.add<OAItem>(40001, ChatFrameOA);
    auto *pForm = qobject_cast<ItemFormOA *>(pItem->getItemWidget());
    pItem->addUnreadMsgId(40001);
    pItem->updateItemWidget(nullptr, ConversationItem::PartAll);
    QVERIFY(pForm->redBadge()->isVisibleTo(pForm));
    QVERIFY(!pForm->grayBadge()->isVisibleTo(pForm));

    // Loading the account again changes only the kernel data. The single refresh below has to take
    // over the mute state before it settles which badge to show.
    QVERIFY(ConversationKernel().account(40001, "News", false).load());
    pItem->updateItemWidget(nullptr, ConversationItem::PartAll);
    QVERIFY(pItem->isMuted());
    QVERIFY(pForm->grayBadge()->isVisibleTo(pForm));
    QVERIFY(!pForm->redBadge()->isVisibleTo(pForm));

    QVERIFY(ConversationKernel().account(40001, "News", true).load());
    pItem->updateItemWidget(nullptr, ConversationItem::PartAll);
    QVERIFY(!pItem->isMuted());
    QVERIFY(pForm->redBadge()->isVisibleTo(pForm));
    QVERIFY(!pForm->grayBadge()->isVisibleTo(pForm));
}

void TestConversationItem::closeButtonReportsOnlyWhenBound()
{
    // Created before the clicks, since it records the calls that reach the conversation page.
    FakeConversationPage page;
    ItemFormFriend form;
    QSignalSpy clicks(&form, &ConversationItemForm::onElementClicked);
    // Without an item there is nothing to report on, so the click emits no signal.
    form.closeButton()->click();
    QCOMPARE(clicks.size(), 0);

    FriendItem item;
    item.setId(20001);
    form.setTreeItem(&item);
    form.closeButton()->click();
    QCOMPARE(clicks.size(), 1);
    // The second argument of the signal names the element. The page must be told the same name
    // together with the row's id.
    QCOMPARE(clicks.at(0).at(1).toString(), QStringLiteral("ItemButtonClose"));
    QCOMPARE(page.m_lstCalls, QStringList {"element(20001, ItemButtonClose)"});
}

// The flag tells whether hovering brings up the close button for that kind of row.
void TestConversationItem::hoverShowsCloseOnFriendsAndFeed()
{
    ViewHost host;
    const QList<QPair<ConversationItem *, bool>> rows {
        {host.add<FriendItem>(1, ChatFrameBuddy), true},
        {host.add<TgroupItem>(2, ChatFrameTgroup), false},
        {host.add<OAItem>(3, ChatFrameOA), false},
        {host.add<NotifyItem>(kNotifyChatId, ChatFrameNotify), true}};
    for (const auto &row : rows) {
        auto *pForm = qobject_cast<ConversationItemForm *>(row.first->getItemWidget());
        QVERIFY(pForm);
        row.first->showCloseButton();
        QCOMPARE(pForm->closeButton()->isVisibleTo(pForm), row.second);
        // Shown by hand, because hovering did not show it for groups and accounts; otherwise the
        // check that it gets hidden would pass without anything having happened.
        pForm->closeButton()->show();
        row.first->hideCloseButton();
        // An account's row keeps whatever it shows: its button is never used.
        QCOMPARE(pForm->closeButton()->isVisibleTo(pForm), row.first->getType() == ChatFrameOA);
    }
}

void TestConversationItem::stateTimerFiresOnce()
{
    TgroupItem item;
    item.setId(30001);
    ItemFormTGroup form;
    form.setTreeItem(&item);
    form.startStateTimer();
    const int nTimer = form.stateTimerId();
    QVERIFY(nTimer != 0);
    // Starting a running timer again must keep it, so repeated calls neither add a second timer
    // nor push the first one back.
    form.startStateTimer();
    QCOMPARE(form.stateTimerId(), nTimer);

    // Hidden: the timer ends without a request.
    QTimerEvent hidden(nTimer);
    QCoreApplication::sendEvent(&form, &hidden);
    QCOMPARE(form.stateTimerId(), 0);
    QVERIFY(!KernelDriver::requestNames().contains("RequestTgroupState"));

    form.show();
    form.startStateTimer();
    QTimerEvent shown(form.stateTimerId());
    QCoreApplication::sendEvent(&form, &shown);
    // The group's id in the request comes from the bound item. After firing the timer id is back
    // at 0, so another request needs another start.
    QCOMPARE(KernelDriver::requestLog(), QStringList {"RequestTgroupState(30001, 1)"});
    QCOMPARE(form.stateTimerId(), 0);

    // The form is still visible, so only the missing item can hold the request back, and the log
    // stays at its one entry.
    form.setTreeItem(nullptr);
    form.startStateTimer();
    QTimerEvent unbound(form.stateTimerId());
    QCoreApplication::sendEvent(&form, &unbound);
    QCOMPARE(KernelDriver::requestLog().size(), 1);
}

// Where several marks apply, one is shown: live wins over charge, and charge over vip. The app
// store setting removes charge and vip. An unread @me counts only while the row has unread
// messages; without them the notice mark takes its place, or nothing if there is no notice.
void TestConversationItem::groupDecorations_data()
{
    QTest::addColumn<QJsonObject>("group");
    QTest::addColumn<bool>("appStore");
    QTest::addColumn<int>("unread");
    QTest::addColumn<QString>("marks");

    const QJsonObject living {{"channel", QJsonObject {{"living", true}}}};
    QTest::addRow("live, charge and vip")
        << QJsonObject {{"liveGroup", true}, {"charge", 1}, {"vip", 1}} << false << 0 << "live";
    QTest::addRow("charge and vip")
        << QJsonObject {{"charge", 1}, {"vip", 1}} << false << 0 << "charge";
    QTest::addRow("vip") << QJsonObject {{"vip", 1}} << false << 0 << "vip";
    QTest::addRow("app store") << QJsonObject {{"charge", 1}, {"vip", 1}} << true << 0 << "";
    QTest::addRow("living channel") << living << false << 0 << "anime";
    QTest::addRow("@me with unread")
        << QJsonObject {{"unreadAtMe", true}, {"unreadNotice", true}} << false << 1 << "atMe";
    QTest::addRow("@me without unread")
        << QJsonObject {{"unreadAtMe", true}, {"unreadNotice", true}} << false << 0 << "notice";
    QTest::addRow("@me alone without unread")
        << QJsonObject {{"unreadAtMe", true}} << false << 0 << "";
}

void TestConversationItem::groupDecorations()
{
    QFETCH(QJsonObject, group);
    QFETCH(bool, appStore);
    QFETCH(int, unread);
    QFETCH(QString, marks);

    QVERIFY(ConversationKernel().group(30001, "Physics", 0, group).load());
    if (appStore)
        QVERIFY(Settings::instance()->loadJson("{\"appStore\": true}"));
    TgroupItem item;
    item.setId(30001);
    item.setType(ChatFrameTgroup);
    for (int i = 0; i < unread; ++i)
        item.addUnreadMsgId(quint64(i + 1));
    ItemFormTGroup form;
    form.setTreeItem(&item);
    form.updateGroupDecorate();

    QStringList shown;
    // The form itself is never shown, so isVisible() would be false for all its children.
    // isVisibleTo() asks whether the widget would appear if the form did.
    const auto note = [&](QWidget *pWidget, const char *lpName) {
        if (pWidget->isVisibleTo(&form))
            shown.append(QLatin1String(lpName));
    };
    note(form.liveRing(), "live");
    note(form.chargeMark(), "charge");
    note(form.vipMark(), "vip");
    note(form.liveAnimation(), "anime");
    note(form.atMeMark(), "atMe");
    note(form.noticeMark(), "notice");
    // The whole list is compared, so a mark too many fails as much as a missing one.
    QCOMPARE(shown.join(QLatin1Char(' ')), marks);
}

void TestConversationItem::notifyFormHasNoLastLine()
{
    ItemFormNotify form;
    QCOMPARE(form.nameLabel()->text(), QStringLiteral("Group Notification"));
    // The feed's form is built without these two widgets, so the accessors return null. Code that
    // handles any kind of form has to check for that.
    QVERIFY(!form.lastMessageLabel());
    QVERIFY(!form.grayBadge());
    QVERIFY(!form.findChild<QWidget *>(QStringLiteral("LastMessageLabel")));
    QVERIFY(!form.findChild<QWidget *>(QStringLiteral("FormGrayMsgNum")));
    QCOMPARE(form.msgNum()->objectName(), QStringLiteral("FormMsgNum"));

    ItemFormTGroup group;
    QVERIFY(group.liveMovie());
    QCOMPARE(group.liveMovie()->interval(), 200);
    // Tested with isHidden(), which is true only for a widget hidden explicitly and not merely
    // because its parent has not been shown.
    QVERIFY(group.findChild<QLabel *>(QStringLiteral("labelAtMe"))->isHidden());
}

void TestConversationItem::utilityMappings()
{
    // A type without a row gives null, so callers have to check the result.
    QVERIFY(!createConversationItem(ChatFrameNone));
    std::unique_ptr<ConversationItem> pItem(createConversationItem(ChatFrameOA));
    QVERIFY(dynamic_cast<OAItem *>(pItem.get()));
    QCOMPARE(pItem->getLastKind(), ChatMsgNoSummary);
    // Of the two values tried, 3 maps to the official account and 4 falls through to 0.
    QCOMPARE(toKernelChatType((unsigned char)(3)), KernelChatOA);
    QCOMPARE(int(toKernelChatType((unsigned char)(4))), 0);
    QCOMPARE(chatObjectFrameType(nullptr), ChatFrameNone);

    // The two flags run in opposite directions: a group is muted when noDisturb is true, an
    // account when its last argument, the notify state, is false.
    QVERIFY(ConversationKernel()
                .group(30001, "Physics", 0, {{"noDisturb", true}})
                .account(40001, "News", false)
                .load());
    QVERIFY(isConversationMuted(ChatFrameTgroup, 30001));
    QVERIFY(isConversationMuted(ChatFrameOA, 40001));
    QVERIFY(!isConversationMuted(ChatFrameBuddy, 20001));
    // Looking up must not create anything: the chat is missing until getOrCreateChatObject() makes
    // it, and from then on both calls give the same object.
    QVERIFY(!findChatObject(ChatFrameBuddy, 20001));
    IRecentChat *pChat = getOrCreateChatObject(ChatFrameBuddy, 20001);
    QVERIFY(pChat);
    QCOMPARE(chatObjectFrameType(pChat), ChatFrameBuddy);
    QCOMPARE(findChatObject(ChatFrameBuddy, 20001), pChat);
    // The lookup depends on this service. With it switched off the result is null even though the
    // chat was created just above, so null does not prove that there is no such chat.
    KernelDriver::setServiceEnabled(kz::KernelService::DataCenter, false);
    QVERIFY(!findChatObject(ChatFrameBuddy, 20001));
}

// Entry 1 is sticking to the top and entry 2 is muting. A friend offers only the first, an account
// only the second, a group both, but only while the user belongs to it. An empty stickText means
// that the label is not looked for.
void TestConversationItem::menuEntries_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<uint>("id");
    QTest::addColumn<uint>("sticky");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("stickText");

    QTest::addRow("friend") << "buddy" << 20001u << 0u << QStringList {"1"} << "Stick to top";
    QTest::addRow("stuck friend") << "buddy" << 20001u << 2u << QStringList {"1"}
                                  << "Unstick from top";
    QTest::addRow("member group") << "group" << 30001u << 0u << QStringList {"1", "2"}
                                  << "Stick to top";
    QTest::addRow("left group") << "group" << 30002u << 0u << QStringList() << "";
    QTest::addRow("account") << "oa" << 40001u << 0u << QStringList {"2"} << "";
    QTest::addRow("feed") << "notify" << 9527u << 0u << QStringList() << "";
}

void TestConversationItem::menuEntries()
{
    QFETCH(QString, kind);
    QFETCH(uint, id);
    QFETCH(uint, sticky);
    QFETCH(QStringList, entries);
    QFETCH(QString, stickText);

    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann")
                .group(30001, "Physics", 0)
                .group(30002, "Left", 0, {{"available", false}})
                .account(40001, "News")
                .recent(kind, id, 100, sticky)
                .load());
    QWidget mainForm;
    mainForm.resize(400, 400);
    mainForm.show();
    FakeConversationShell shell;
    // The menu needs a main form, which the shell supplies. The form is declared before the shell
    // and so outlives it.
    shell.m_pMainForm = &mainForm;

    // The numbers are the kernel's chat types, 1 for a friend up to 4 for the feed, turned into
    // the frame types the rows use.
    IRecentChat *pChat = findChatObject(chatObjectToChatFrameType(kind == "buddy" ? 1
                                                : kind == "group"                 ? 2
                                                : kind == "oa"                    ? 3
                                                                                  : 4),
        id);
    QVERIFY(pChat);
    std::unique_ptr<ConversationItem> pItem(createConversationItem(chatObjectFrameType(pChat)));
    pItem->setId(id);
    pItem->setChatKey(pChat->GetChatKey());
    pItem->setType(chatObjectFrameType(pChat));

    ConversationMenu *pMenu = ConversationMenu::getInstance();
    QCOMPARE(ConversationMenu::getInstance(), pMenu);
    pMenu->showMenu(pItem.get());
    QCOMPARE(shownEntries(pMenu->menuId()), entries);
    // A row that offers nothing leaves no menu behind.
    QPointer<ArrowMenu> pArrow = ArrowMenu::findMenu(pMenu->menuId());
    // Even an empty menu still exists right after showMenu(); it is only kept from showing and
    // then deleted once the event loop runs. That is why its absence is awaited and not checked at
    // once.
    QVERIFY(pArrow);
    if (entries.isEmpty()) {
        QVERIFY(!pArrow->isVisible());
        QTRY_VERIFY(!pArrow);
        return;
    }
    QTRY_VERIFY(pArrow->isVisible());
    if (!stickText.isEmpty()) {
        ArrowMenu *pArrowMenu = ArrowMenu::findMenu(pMenu->menuId());
        QVERIFY(pArrowMenu->findChildren<QLabel *>().size() > 0);
        bool bFound = false;
        for (QLabel *pLabel : pArrowMenu->findChildren<QLabel *>())
            bFound = bFound || pLabel->text() == stickText;
        QVERIFY(bFound);
    }
    // The menu object is shared and keeps its id, so an arrow menu left open here would still be
    // found by the next row of the table.
    ArrowMenu::destroyMenu(pMenu->menuId());
}

// The sticky requests start with the chat type, 1 for a friend and 2 for a group. Any sticky value
// other than 0, such as the 4 here, turns the first entry into unsticking.
void TestConversationItem::menuChoices_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<uint>("id");
    QTest::addColumn<uint>("sticky");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("requests");

    QTest::addRow("stick group") << "group" << 30001u << 0u << 1
                                 << QStringList {"RequestAddStickySession(2, 30001)"};
    QTest::addRow("unstick friend")
        << "buddy" << 20001u << 4u << 1 << QStringList {"RequestDelStickySession(1, 20001)"};
    QTest::addRow("unmute group") << "group" << 30003u << 0u << 2
                                  << QStringList {"RequestSetTgroupMute(30003, false)"};
    QTest::addRow("mute group") << "group" << 30001u << 0u << 2
                                << QStringList {"RequestSetTgroupMute(30001, true)"};
    // Here false means that notifications go off, so muting an account sends false where muting a
    // group sends true. An account's change is also reported, along with its name.
    QTest::addRow("mute account") << "oa" << 40001u << 0u << 2
                                  << QStringList {"RequestSetOAMute(40001, false)",
                                         "ReportOAMuteChange(40001, \"News\", false)"};
}

void TestConversationItem::menuChoices()
{
    QFETCH(QString, kind);
    QFETCH(uint, id);
    QFETCH(uint, sticky);
    QFETCH(int, choice);
    QFETCH(QStringList, requests);

    QVERIFY(ConversationKernel()
                .buddy(20001, "Ann")
                .group(30001, "Physics", 0)
                .group(30003, "Quiet", 0, {{"noDisturb", true}})
                .account(40001, "News")
                .recent(kind, id, 100, sticky)
                .load());
    QWidget mainForm;
    mainForm.show();
    FakeConversationShell shell;
    shell.m_pMainForm = &mainForm;
    // This test looks only at what a choice sends. What happens once the kernel answers is
    // followed in muteChoiceSwitchesTheAccount().
    KernelDriver::setAutoRespond(false);

    const ChatFrameType type = kind == "buddy" ? ChatFrameBuddy
        : kind == "group"                      ? ChatFrameTgroup
                                               : ChatFrameOA;
    IRecentChat *pChat = findChatObject(type, id);
    std::unique_ptr<ConversationItem> pItem(createConversationItem(type));
    pItem->setId(id);
    pItem->setType(type);
    pItem->setChatKey(pChat->GetChatKey());
    ConversationMenu *pMenu = ConversationMenu::getInstance();
    pMenu->showMenu(pItem.get());
    // A muted conversation's entry carries the check image.
    if (choice == 2) {
        // Only group 30003 was loaded with noDisturb, so it alone may start out as muted.
        QCOMPARE(pMenu->isMuted(), id == 30003);
        QWidget *pIcon = ArrowMenu::findMenu(pMenu->menuId())->itemWidget(2)->iconWidget();
        QCOMPARE(pIcon->styleSheet().contains(QLatin1String("check_blue.png")), id == 30003);
    }
    // Drops whatever loading and opening the menu requested, so the log holds only what the choice
    // causes.
    KernelDriver::clearRequests();
    // The row may go while its menu is open; the choice still applies.
    pItem.reset();

    // Clicks are matched by menu id, so one that belongs to another menu must send nothing.
    pMenu->onMenuItemClicked(pMenu->menuId() + 1, choice);
    QVERIFY(KernelDriver::requestLog().isEmpty());
    pMenu->onMenuItemClicked(pMenu->menuId(), choice);
    QCOMPARE(KernelDriver::requestLog(), requests);
    ArrowMenu::destroyMenu(pMenu->menuId());
}

void TestConversationItem::muteChoiceSwitchesTheAccount_data()
{
    QTest::addColumn<bool>("notifying");

    QTest::addRow("notifying account is muted") << true;
    QTest::addRow("muted account notifies again") << false;
}

// Through the kernel's answer: the choice turns a muted account's
// notifications on and an unmuted one's off.
void TestConversationItem::muteChoiceSwitchesTheAccount()
{
    QFETCH(bool, notifying);

    QVERIFY(ConversationKernel().account(40001, "News", notifying).recent("oa", 40001, 100).load());
    QWidget mainForm;
    mainForm.show();
    FakeConversationShell shell;
    shell.m_pMainForm = &mainForm;

    IRecentChat *pChat = findChatObject(ChatFrameOA, 40001);
    QVERIFY(pChat);
    std::unique_ptr<ConversationItem> pItem(createConversationItem(ChatFrameOA));
    pItem->setId(40001);
    pItem->setType(ChatFrameOA);
    pItem->setChatKey(pChat->GetChatKey());
    ConversationMenu *pMenu = ConversationMenu::getInstance();
    // The menu reads the mute state when it opens. For a notifying account it starts as not muted;
    // after the choice the account no longer notifies and the menu reports it as muted.
    pMenu->showMenu(pItem.get());
    QCOMPARE(pMenu->isMuted(), !notifying);

    pMenu->onMenuItemClicked(pMenu->menuId(), ConversationMenu::MenuItemMute);
    // The kernel's answer arrives through the event loop, so the new state is waited for. The
    // menu's own flag is compared only after that.
    QTRY_COMPARE(Util::Data::GetOfficialAccount(40001)->IsNotifyOn(), !notifying);
    QCOMPARE(pMenu->isMuted(), notifying);
    ArrowMenu::destroyMenu(pMenu->menuId());
}

void TestConversationItem::shadowLetsClicksThrough()
{
    ConversationListShadow shadow;
    // The shadow lies over the list, so neither it nor the strip inside it may take mouse events
    // meant for the rows below.
    QVERIFY(shadow.testAttribute(Qt::WA_TransparentForMouseEvents));
    QWidget *pStrip = shadow.findChild<QWidget *>(QStringLiteral("shadow"));
    QVERIFY(pStrip);
    QVERIFY(pStrip->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The width may vary only between 14 and 16 pixels.
    QCOMPARE(shadow.minimumWidth(), 14);
    QCOMPARE(shadow.maximumWidth(), 16);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestConversationItem)
#include "tst_conversationitem.moc"
