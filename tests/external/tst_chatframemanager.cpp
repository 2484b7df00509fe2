/*
 * Drives a ChatFrameManager as its host would: opens, hides and closes chat panels on pages,
 * closes live panels, and reads back the calls it recorded. A chat panel is found again by page
 * tab, chat kind and id together, while a live panel needs only its id. Closing has two forms, at
 * once or held until confirmPendingClose(), and the return value tells them apart. Panels are
 * children of their page and may vanish with it, so the tests hold them in QPointer where deletion
 * matters.
 */
#include "chatframe/chatframemanager.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

class tst_ChatFrameManager : public QObject
{
    Q_OBJECT

private slots:
    void instanceLivesWithItsOwner();
    void openingShowsOnePanelPerPage();
    void panelsOfKindsWithoutChatsAreRefused();
    void panelDeletedWithItsPageIsForgotten();
    void deferredCloseEmitsCloseSignalWhenConfirmed();
    void immediateCloseReturnsNull();
    void livePanelLifecycle();
    void callsAreRecordedInOrder();
};

// Relies on no other manager being alive, so each test has to let its manager go at the end.
void tst_ChatFrameManager::instanceLivesWithItsOwner()
{
    QCOMPARE(ChatFrameManager::getInstance(), nullptr);
    auto *owner = new QObject;
    auto *manager = new ChatFrameManager(owner);
    QCOMPARE(ChatFrameManager::getInstance(), manager);
    // The manager dies as a child of its owner and must clear the instance pointer on the way, or
    // getInstance() would return a deleted object.
    delete owner;
    QCOMPARE(ChatFrameManager::getInstance(), nullptr);
}

void tst_ChatFrameManager::openingShowsOnePanelPerPage()
{
    QWidget page;
    QWidget contacts;
    // Declared after the page that owns it, so it is destroyed first and leaves the page's child
    // list. In the other order the page would try to delete an object on the stack.
    ChatFrameManager manager(&page);
    QSignalSpy notified(&manager, &ChatFrameManager::notifyData);

    ChatPanelBaseWidget *group
        = manager.openChatFramePanel(&page, FormMainTabConversation, ChatFrameTgroup, 7, 0, true);
    QVERIFY(group);
    QCOMPARE(group->parentWidget(), &page);
    QVERIFY(manager.isOpenPanel(FormMainTabConversation, ChatFrameTgroup, 7));
    // The same chat under another tab counts as a different panel.
    QVERIFY(!manager.isOpenPanel(FormMainTabSelfcenter, ChatFrameTgroup, 7));
    QVERIFY(manager.panelVisible(ChatFrameTgroup, 7));

    // Opening again gives the same panel, not a second one.
    QCOMPARE(
        manager.openChatFramePanel(&page, FormMainTabConversation, ChatFrameTgroup, 7, 3, true),
        group);

    ChatPanelBaseWidget *buddy
        = manager.openChatFramePanel(&page, FormMainTabConversation, ChatFrameBuddy, 9, 0, true);
    QVERIFY(buddy && buddy != group);
    // Opening a second chat on the same page hides the first one.
    QVERIFY(!manager.panelVisible(ChatFrameTgroup, 7));
    QVERIFY(manager.panelVisible(ChatFrameBuddy, 9));

    // Another page keeps its own panel beside the conversation page's.
    ChatPanelBaseWidget *official
        = manager.openChatFramePanel(&contacts, FormMainTabSelfcenter, ChatFrameOA, 5, 0, true);
    QVERIFY(official);
    QVERIFY(manager.panelVisible(ChatFrameBuddy, 9));

    // Hiding returns the panel and keeps it open; only its visibility changes. An id that was
    // never opened gives null.
    QCOMPARE(manager.hideChatFramePanel(FormMainTabConversation, ChatFrameBuddy, 9), buddy);
    QVERIFY(!manager.panelVisible(ChatFrameBuddy, 9));
    QVERIFY(manager.isOpenPanel(FormMainTabConversation, ChatFrameBuddy, 9));
    QCOMPARE(manager.hideChatFramePanel(FormMainTabConversation, ChatFrameBuddy, 10), nullptr);

    // Three panels opened and one hidden make four. More is allowed, because reopening a panel or
    // replacing one may notify as well.
    QVERIFY(notified.count() >= 4);
    QCOMPARE(notified.first().at(0).value<uichatframe::NotifyDataType>(),
        uichatframe::NotifyPanelOpened);
    QCOMPARE(
        notified.last().at(0).value<uichatframe::NotifyDataType>(), uichatframe::NotifyPanelHidden);
}

void tst_ChatFrameManager::panelsOfKindsWithoutChatsAreRefused()
{
    QWidget page;
    ChatFrameManager manager(&page);
    // Three refusals: no chat kind, a value cast from 6 that has no panel, and no page to put the
    // panel on.
    QCOMPARE(manager.openChatFramePanel(&page, FormMainTabConversation, ChatFrameNone, 1, 0, true),
        nullptr);
    QCOMPARE(
        manager.openChatFramePanel(&page, FormMainTabConversation, ChatFrameType(6), 1, 0, true),
        nullptr);
    QCOMPARE(
        manager.openChatFramePanel(nullptr, FormMainTabConversation, ChatFrameBuddy, 1, 0, true),
        nullptr);
    // A refused call must not leave an entry behind.
    QVERIFY(!manager.isOpenPanel(FormMainTabConversation, ChatFrameBuddy, 1));
}

void tst_ChatFrameManager::panelDeletedWithItsPageIsForgotten()
{
    // The manager's owner is separate from the page, so deleting the page takes the panel but
    // leaves the manager to be asked about it.
    QObject owner;
    ChatFrameManager manager(&owner);
    auto *page = new QWidget;
    manager.openChatFramePanel(page, FormMainTabConversation, ChatFrameBuddy, 3, 0, true);
    delete page;
    // The manager gets no call about the deletion. It has to notice by itself, or these lookups
    // would touch a dead panel.
    QVERIFY(!manager.isOpenPanel(FormMainTabConversation, ChatFrameBuddy, 3));
    QVERIFY(!manager.panelVisible(ChatFrameBuddy, 3));
    QCOMPARE(
        manager.closeChatFramePanel(FormMainTabConversation, ChatFrameBuddy, 3, true), nullptr);
}

void tst_ChatFrameManager::deferredCloseEmitsCloseSignalWhenConfirmed()
{
    QWidget page;
    ChatFrameManager manager(&page);
    // From here on a close with the last argument true waits for an answer.
    manager.setCloseDeferred(true);
    QPointer<ChatPanelBaseWidget> panel
        = manager.openChatFramePanel(&page, FormMainTabConversation, ChatFrameBuddy, 42, 0, true);
    QSignalSpy closed(panel.data(), &ChatPanelBaseWidget::closeSignal);

    // A returned panel means the close is pending; null means there is nothing left to wait for.
    QCOMPARE(manager.closeChatFramePanel(FormMainTabConversation, ChatFrameBuddy, 42, true),
        panel.data());
    QVERIFY(panel->isClosePending());
    // Gives queued work a chance to run, to show that the panel does not close by itself later.
    QCoreApplication::processEvents();
    QCOMPARE(closed.count(), 0);
    QVERIFY(manager.isOpenPanel(FormMainTabConversation, ChatFrameBuddy, 42));

    // Nothing pending elsewhere: confirming another chat does nothing.
    QVERIFY(!manager.confirmPendingClose(FormMainTabConversation, ChatFrameBuddy, 43));

    QVERIFY(manager.confirmPendingClose(FormMainTabConversation, ChatFrameBuddy, 42));
    QCOMPARE(closed.count(), 1);
    // The signal packs the chat into one number, kind in the upper 32 bits and id in the lower.
    // The kind is widened to 64 bits before the shift, which a 32-bit value could not take.
    QCOMPARE(closed.first().at(0).toULongLong(), (quint64(ChatFrameBuddy) << 32) | 42);
    QVERIFY(!manager.isOpenPanel(FormMainTabConversation, ChatFrameBuddy, 42));
    // The confirmation used up the pending close, so a second one finds nothing.
    QVERIFY(!manager.confirmPendingClose(FormMainTabConversation, ChatFrameBuddy, 42));
    // The panel object may outlive the close until the event loop runs, hence the wait.
    QTRY_VERIFY(panel.isNull());
}

void tst_ChatFrameManager::immediateCloseReturnsNull()
{
    QWidget page;
    ChatFrameManager manager(&page);
    manager.setCloseDeferred(true);
    QPointer<ChatPanelBaseWidget> panel
        = manager.openChatFramePanel(&page, FormMainTabConversation, ChatFrameOA, 8, 0, true);
    QSignalSpy closed(panel.data(), &ChatPanelBaseWidget::closeSignal);

    // Without the check the user is not asked, deferred or not.
    QCOMPARE(manager.closeChatFramePanel(FormMainTabConversation, ChatFrameOA, 8, false), nullptr);
    QVERIFY(!manager.isOpenPanel(FormMainTabConversation, ChatFrameOA, 8));
    QTRY_VERIFY(panel.isNull());
    // Counted after the panel is gone, so a signal sent during its deletion would show too. This
    // way of closing emits none.
    QCOMPARE(closed.count(), 0);
}

void tst_ChatFrameManager::livePanelLifecycle()
{
    QWidget page;
    ChatFrameManager manager(&page);
    QSignalSpy closeLive(&manager, &ChatFrameManager::notifyCloseLive);

    QPointer<QWidget> live = manager.openLivePanel(&page, 9);
    QVERIFY(live);
    QCOMPARE(live->parentWidget(), &page);
    QVERIFY(manager.isLivePanel(9));
    QVERIFY(!manager.isLivePanel(10));
    // Opening the same live id again returns the existing panel.
    QCOMPARE(manager.openLivePanel(&page, 9), live.data());

    // A request only emits notifyCloseLive, and only for an id that is open: 10 is ignored, 9 is
    // passed on.
    manager.requestCloseLive(10);
    QCOMPARE(closeLive.count(), 0);
    manager.requestCloseLive(9);
    QCOMPARE(closeLive.count(), 1);
    QCOMPARE(closeLive.first().at(0).toUInt(), 9u);
    QVERIFY(manager.isLivePanel(9)); // the system closes it in answer

    // Closing takes effect at once for isLivePanel(), so a second close returns false even while
    // the widget still awaits deletion.
    QVERIFY(manager.closeLivePanel(9));
    QVERIFY(!manager.isLivePanel(9));
    QVERIFY(!manager.closeLivePanel(9));
    QTRY_VERIFY(live.isNull());

    // Refused, as the library does when it cannot show the panel: asked and
    // recorded, no panel made.
    manager.setLivePanelsRefused(true);
    // Empties the record, so that the single call counted below is the refused one.
    manager.clearCalls();
    QVERIFY(!manager.openLivePanel(&page, 9));
    QVERIFY(!manager.isLivePanel(9));
    QCOMPARE(manager.calls().size(), 1);
    QCOMPARE(manager.calls().first().name, QStringLiteral("openLivePanel"));
    manager.setLivePanelsRefused(false);
    // The refusal leaves nothing behind: the same id opens once it is lifted.
    QVERIFY(manager.openLivePanel(&page, 9));
}

void tst_ChatFrameManager::callsAreRecordedInOrder()
{
    QObject owner;
    ChatFrameManager manager(&owner);
    // A made-up address that must never be read. The manager may only record it as a number, and a
    // call that looked into the message would crash here.
    auto *message = reinterpret_cast<IMessage *>(quintptr(0x1234));

    manager.loginSuccess();
    manager.onRemoteMessage(ChatFrameBuddy, 77, message);
    // Larger than 32 bits on purpose: cut to 32 bits it would be recorded as 2.
    manager.onSendMessageSyn(77, 0x100000002ULL);
    manager.livePanel(true);
    // The first text is one character of three UTF-8 bytes and the second is null, to show that
    // texts are recorded as decoded strings and null as an empty one.
    manager.tgroupCourseIllegalNotify(5, 2, "\xe8\xaf\xbe", nullptr, "c");

    const QList<ChatFrameCall> calls = manager.calls();
    QStringList names;
    for (const ChatFrameCall &call : calls)
        names << call.name;
    // Compares names and order in one go, so a missing, extra or swapped call fails as well.
    QCOMPARE(names,
        QStringList({"loginSuccess", "onRemoteMessage", "onSendMessageSyn", "livePanel",
            "tgroupCourseIllegalNotify"}));
    QCOMPARE(calls.at(1).args, QVariantList({unsigned(ChatFrameBuddy), 77u, qulonglong(0x1234)}));
    QCOMPARE(calls.at(2).args.at(1).toULongLong(), 0x100000002ULL);
    QCOMPARE(calls.at(3).args, QVariantList({true}));
    QCOMPARE(calls.at(4).args,
        QVariantList({5u, 2u, QString::fromUtf8("\xe8\xaf\xbe"), QString(), "c"}));

    manager.clearCalls();
    QVERIFY(manager.calls().isEmpty());
}

QTEST_MAIN(tst_ChatFrameManager)
#include "tst_chatframemanager.moc"
