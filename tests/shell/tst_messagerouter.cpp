// The message router: the road of buddy, group and official-account messages
// from the kernel through the router and the content area to the chat-frame
// library, the conversation lists and the left bar's badge; the sound and
// flash decisions; the notices, the join answers, the dissolution toast and
// the send acknowledgements. Every kernel event is fired through the
// stand-in's driver.

#include <QApplication>
#include <QAudioDeviceInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSoundEffect>
#include <QtTest>

#include "chatframe/chatframemanager.h"
#include "conversation/conversationitem.h"
#include "conversation/formconversation.h"
#include "conversation/formconversationitemlist.h"
#include "conversation/formcourselist.h"
#include "conversation/formmessagelist.h"
#include "features/convenienttoast.h"
#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "shell/messagesound.h"
#include "shell/systrayhelper.h"
#include "shell/winsystrayhelper.h"
#include "support/customeventcatcher.h"
#include "support/mainformfixture.h"
#include "support/webtestmain.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/commontreeview.h"
#include "toolkit/customevent.h"
#include "toolkit/platformlabel.h"
#include "win32/win32.h"

using kz::KernelDriver;

namespace {

// Each id has a record in kernelJson(). The groups after kGroup and the account kMutedAccount
// differ from the plain ones by a setting or a channel, so a table row chooses the rule it tests
// by choosing its id. A new id needs a record there too, unless the test wants an unknown one, as
// 40009 and 40404 are.
constexpr unsigned kMe = 10001;
constexpr unsigned kBuddy = 20001;
constexpr unsigned kOtherBuddy = 20002;
constexpr unsigned kGroup = 30001;
constexpr unsigned kNoDisturb = 30002;
constexpr unsigned kSoundOff = 30003;
constexpr unsigned kShielded = 30004;
constexpr unsigned kQuietChannel = 30005;
constexpr unsigned kCharged = 30006;
constexpr unsigned kAccount = 40001;
constexpr unsigned kMutedAccount = 40002;

// Builds the whole state that loadKernel() hands to the driver: the user, two buddies, six groups
// and two accounts. The entries of extra are laid over it at the top level.
QByteArray kernelJson(const QJsonObject &extra = QJsonObject())
{
    // The ids go in as double because QJsonValue has no constructor for unsigned, and the
    // conversion would be ambiguous. The ids used here are small enough to be exact as doubles.
    QJsonObject root {{"self", QJsonObject {{"id", double(kMe)}, {"name", "me"}}},
        {"buddies",
            QJsonArray {QJsonObject {{"id", double(kBuddy)}, {"nick", "Wang"}},
                QJsonObject {{"id", double(kOtherBuddy)}, {"nick", "Li"}}}},
        {"groups",
            QJsonArray {QJsonObject {{"id", double(kGroup)}, {"name", "<b>Maths</b>"}},
                QJsonObject {{"id", double(kNoDisturb)}, {"name", "Art"}, {"noDisturb", true}},
                QJsonObject {{"id", double(kSoundOff)}, {"name", "Music"}, {"soundOff", true}},
                QJsonObject {{"id", double(kShielded)}, {"name", "Sport"}, {"shieldFlicker", true}},
                QJsonObject {{"id", double(kQuietChannel)}, {"name", "Live"},
                    {"channel", QJsonObject {{"stateA", true}, {"living", false}}}},
                QJsonObject {{"id", double(kCharged)}, {"name", "Paid"}, {"charge", 1}}}},
        {"officialAccounts",
            QJsonArray {QJsonObject {{"id", double(kAccount)}, {"name", "News"}, {"notify", true}},
                QJsonObject {{"id", double(kMutedAccount)}, {"name", "Ads"}, {"notify", false}}}}};
    // insert() replaces a value whole and merges nothing: an extra "groups" would drop the six
    // groups above, while a new key such as "messageSound" is simply added.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        root.insert(it.key(), it.value());
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Reports failure by its result instead of asserting, because QVERIFY returns only from the
// function it stands in. Callers wrap the call in QVERIFY so that a bad state ends their own test,
// with the driver's reason already printed.
bool loadKernel(const QJsonObject &extra = QJsonObject())
{
    QString strError;
    if (KernelDriver::loadJson(kernelJson(extra), &strError))
        return true;
    qWarning() << strError;
    return false;
}

// Delivers one message and returns the kernel's object for it. For a buddy uId is the sender; for
// a group or an account it is the object, and the sender falls back to kBuddy. So receive("group",
// 30001) has object 30001 and sender 20001. A sender of 0 means "use the default".
IChatMsg *receive(const QString &strChat, unsigned uId, unsigned uContent = ChatMsgText,
    int iSubType = 0, unsigned uSender = 0)
{
    kz::KernelMessageSpec spec;
    spec.uContentType = uContent;
    spec.iSubType = iSubType;
    spec.strText = QStringLiteral("hello");
    if (strChat == QLatin1String("buddy")) {
        // A buddy message leaves uObjectId and uPeerId unset. Tests that need a peer, a mark or an
        // audio flag fill in a spec of their own.
        spec.uSenderId = uSender ? uSender : uId;
        return KernelDriver::receiveBuddyMessage(spec);
    }
    spec.uObjectId = uId;
    spec.uSenderId = uSender ? uSender : kBuddy;
    if (strChat == QLatin1String("group"))
        return KernelDriver::receiveTgroupMessage(spec);
    // Every name other than "buddy" and "group" ends up here, so a misspelt chat kind would be
    // delivered as an account message.
    return KernelDriver::receiveOAMessage(spec);
}

// Who has the keyboard: the main window, another window of the client, or
// nothing (the client is in the background).
void focusOn(const QString &strWho, QWidget *pMain, QWidget *pOther)
{
    // The function has to return void, since the QTRY macros leave it with a plain return on a
    // timeout. That return ends only this helper: the calling test is marked as failed but runs
    // on.
    if (strWho == QLatin1String("main")) {
        // The window is shown before it is activated, for a hidden window cannot become the active
        // one. Tests that ask for "none" do not get the main window shown by this helper.
        pMain->window()->show();
        QApplication::setActiveWindow(pMain->window());
        QTRY_COMPARE(QApplication::activeWindow(), pMain->window());
    } else if (strWho == QLatin1String("other")) {
        pOther->show();
        QApplication::setActiveWindow(pOther);
        QTRY_COMPARE(QApplication::activeWindow(), pOther);
    } else {
        QApplication::setActiveWindow(nullptr);
        // The macros keep the event loop turning until both the active window and the focus widget
        // are gone, so a message fired afterwards meets a client that is fully in the background.
        QTRY_VERIFY(!QApplication::activeWindow());
        QTRY_VERIFY(!QApplication::focusWidget());
    }
}

// The messages the chat-frame library was handed.
QStringList chatFrameCalls()
{
    // Gives each onRemoteMessage call as text with its first two arguments, for example
    // "onRemoteMessage(2, 20001)"; the third, the message's address, is left out because it
    // changes from run to run. Other calls are skipped, and without a manager the list is empty,
    // which a test cannot tell from a manager that was handed nothing.
    QStringList names;
    if (ChatFrameManager *pManager = ChatFrameManager::getInstance())
        for (const ChatFrameCall &call : pManager->calls())
            if (call.name == QLatin1String("onRemoteMessage"))
                names << QStringLiteral("%1(%2, %3)")
                             .arg(call.name)
                             .arg(call.args.value(0).toString(), call.args.value(1).toString());
    return names;
}

// The cast is unchecked and the callers use the result at once, so a message must have put a row
// into the list before this is called.
ConversationItem *topRow(FormConversationItemList *pList)
{
    return static_cast<ConversationItem *>(
        pList->treeView()->getFirstChildItem(CommonTreeViewItem::kRootHandle));
}

// An empty string means that the badge is hidden, whatever text its label still holds.
QString badgeText(FormLeftBar *pBar)
{
    // isHidden() is asked and not isVisible(): it tells whether the badge itself was hidden, and
    // so also works while the main window has not been shown.
    QWidget *pBadge = pBar->findChild<QWidget *>(QStringLiteral("FormMsgNum"));
    if (pBadge->isHidden())
        return QString();
    return pBar->findChild<QLabel *>(QStringLiteral("labelMsgNum"))->text();
}

// The contents of the message boxes on a window, oldest first.
QStringList boxTexts(QWidget *pOwner)
{
    // A box keeps its own caption unless given one.
    const QString defaultTitle = CommonMessageBox(nullptr, 4)
                                     .findChild<QWidget *>(QStringLiteral("title"))
                                     ->property("text")
                                     .toString();
    QStringList texts;
    // Only boxes that are children of pOwner, at any depth, are found; a box with another parent
    // does not appear in the result.
    for (CommonMessageBox *pBox : pOwner->findChildren<CommonMessageBox *>()) {
        const QString strTitle
            = pBox->findChild<QWidget *>(QStringLiteral("title"))->property("text").toString();
        const QString strContent
            = pBox->findChild<PlatformLabelBig *>(QStringLiteral("contentText"))->text();
        // A box with its default caption gives its content alone, such as "Tgroup_join_limit". One
        // with a caption of its own gives both, such as "Add_group: Add_group_has_send_authinfo".
        texts << (strTitle == defaultTitle ? strContent
                                           : strTitle + QStringLiteral(": ") + strContent);
    }
    return texts;
}

} // namespace

class tst_MessageRouter : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, not only once for each test function. The state is loaded last,
    // after reset() has emptied the kernel, and if that fails Qt Test does not run the test
    // function.
    void init()
    {
        KernelDriver::reset();
        Settings::instance()->resetToDefaults();
        ConvenientToast::clearRecord();
        win32::clearFlashRecord();
        m_played.clear();
        // Sounds are recorded here instead of being played. The lambda holds this, so it must not
        // outlive the test object; cleanup() takes it out again.
        MessageSound::setPlayer([this](const QString &strPath) { m_played << strPath; });
        QVERIFY(loadKernel());
    }

    void cleanup()
    {
        // An empty player drops the recording lambda, and with it the pointer to this object.
        MessageSound::setPlayer(MessageSound::Player());
        // A window left active would make the next test start in the foreground, where sounds and
        // flashes are held back.
        QApplication::setActiveWindow(nullptr);
    }

    void eightObserversRemovedOnceOrTwice()
    {
        // Clears the log so that it holds only what this router adds. The comparison below fixes
        // the order of registration as well as the set.
        KernelDriver::clearObserverEvents();
        auto *pRouter = new MessageRouter;
        QCOMPARE(KernelDriver::observerLog(),
            QStringList({"add IMessageBuddyChatObserver", "add IMessageBuddyBuildObserver",
                "add IMessageTgroupChatObserver", "add IMessageTgroupVerifyObserver",
                "add IMessageTgroupMemberShipObserver", "add IMessageTgroupDissolveObserver",
                "add IMessageTgroupUnreadMsgNumObserver", "add IMessageOANewMessageObserver"}));
        KernelDriver::clearObserverEvents();
        pRouter->removeObservers();
        // A count of zero shows that this router's observers went and also that no other router is
        // alive in this test.
        QCOMPARE(KernelDriver::observerCount(), 0);
        // The number of events is kept to be compared after the second removal and the delete: it
        // is eight here and has to be eight still.
        const int removals = KernelDriver::observerEvents().size();
        QCOMPARE(removals, 8);
        // The main window removed them; the destructor's second removal is
        // harmless and asks the kernel nothing more.
        pRouter->removeObservers();
        delete pRouter;
        QCOMPARE(KernelDriver::observerEvents().size(), removals);

        // Services that are missing are skipped.
        KernelDriver::setServiceEnabled(kz::KernelService::Buddy, false);
        MessageRouter withoutBuddies;
        // With the buddy service off, the two buddy observers of the log above are not added: 8 -
        // 2 = 6.
        QCOMPARE(KernelDriver::observerCount(), 6);
    }

    // Sends one message of each kind and follows it to every place it must reach. The steps build
    // on each other: the badge counts 1, 2, 3 and the tray gathers all three senders.
    void theRoadOfThreeMessages()
    {
        MainFormFixture main;
        QWidget other;
        // In the background no chat is being read, so each message counts as unread, sounds and
        // flashes, which the totals at the end rely on.
        focusOn(QStringLiteral("none"), main.frame(), &other);
        FormConversation *pPage = main.pContent->conversationPage();

        IChatMsg *pBuddyMsg = receive(QStringLiteral("buddy"), kBuddy);
        // The first argument is the chat kind as the library knows it: 2 for a buddy, 4 for a
        // group, 8 for an account. The tray entries further down use 0, 6 and 8 for the same
        // three, so the two sets of numbers must not be mixed.
        QCOMPARE(
            chatFrameCalls(), QStringList {QStringLiteral("onRemoteMessage(2, %1)").arg(kBuddy)});
        // The third argument carries the message's address as a number, so the library is handed
        // the very object that receive() returned and not a copy.
        QCOMPARE(main.pContent->chatFrameManager()->calls().last().args.at(2).toULongLong(),
            qulonglong(quintptr(pBuddyMsg)));
        QCOMPARE(topRow(pPage->messageList()->list())->getId(), kBuddy);
        QCOMPARE(pPage->getUnreadMsgNum(ChatFrameBuddy, kBuddy), 1u);
        QCOMPARE(badgeText(main.pLeftBar), QStringLiteral("1"));

        receive(QStringLiteral("group"), kGroup);
        QCOMPARE(chatFrameCalls().last(), QStringLiteral("onRemoteMessage(4, %1)").arg(kGroup));
        // Groups are listed in the course list, while buddies and accounts share the message list.
        QCOMPARE(topRow(pPage->courseList()->list())->getId(), kGroup);
        QCOMPARE(badgeText(main.pLeftBar), QStringLiteral("2"));

        receive(QStringLiteral("oa"), kAccount);
        QCOMPARE(chatFrameCalls().last(), QStringLiteral("onRemoteMessage(8, %1)").arg(kAccount));
        // The account now stands above the buddy, who was on top of the same list before: the
        // newest conversation comes first.
        QCOMPARE(topRow(pPage->messageList()->list())->getId(), kAccount);
        QCOMPARE(badgeText(main.pLeftBar), QStringLiteral("3"));

        // The tray holds the three senders, newest first.
        QCOMPARE(MainFormFixture::trayEntries(),
            QStringList({QStringLiteral("8:%1").arg(kAccount), QStringLiteral("6:%1").arg(kGroup),
                QStringLiteral("0:%1").arg(kBuddy)}));
        // In the background each one sounded and flashed the main window.
        QCOMPARE(m_played.size(), 3);
        QCOMPARE(m_played.first(), MessageSound::path());
        const QVector<win32::FLASHWINFO> flashes = win32::flashRecord();
        QCOMPARE(flashes.size(), 3);
        for (const win32::FLASHWINFO &flash : flashes) {
            // The flash has to name the top-level window, not the frame inside it, since the frame
            // has no taskbar button of its own.
            QCOMPARE(flash.hwnd, main.frame()->window());
            QCOMPARE(flash.cbSize, 20u);
            QCOMPARE(flash.dwFlags, 6u);
            QCOMPARE(flash.uCount, 4u);
            QCOMPARE(flash.dwTimeout, 400u);
        }
        // Shown on the conversation page, for a look at the whole window.
        if (qEnvironmentVariableIsSet("ZEMBRA_GRAB_DIR")) {
            // Opening the chat changes the page's state, so this optional part comes after all the
            // checks, and new checks belong above it.
            main.pContent->showChatForm(ChatFrameBuddy, kBuddy);
            main.frame()->window()->resize(1180, 728);
            main.frame()->window()->show();
            QVERIFY(QTest::qWaitForWindowExposed(main.frame()->window()));
            // Only for the picture: the lists' coarse relayout comes first.
            QTest::qWait(400);
            main.pWnd->client()->grab().save(
                qEnvironmentVariable("ZEMBRA_GRAB_DIR") + QStringLiteral("/mainwindow.png"));
        }
    }

    // An empty announced list marks a message that must be dropped. Its length, 0 or 1, also
    // serves as the expected number of sounds, flashes and tray entries.
    void buddyPeers_data()
    {
        QTest::addColumn<unsigned>("content");
        QTest::addColumn<unsigned>("sender");
        QTest::addColumn<unsigned>("peer");
        QTest::addColumn<QStringList>("announced");
        QTest::addRow("from the buddy")
            << unsigned(ChatMsgText) << kBuddy << 0u
            << QStringList {QStringLiteral("onRemoteMessage(2, %1)").arg(kBuddy)};
        // When the user is the sender, the conversation is that of the peer: 10001 writing to
        // 20002 is announced under 20002. Going by the sender would open a chat of the user with
        // themselves.
        QTest::addRow("sent by the user on another device")
            << unsigned(ChatMsgText) << kMe << kOtherBuddy
            << QStringList {QStringLiteral("onRemoteMessage(2, %1)").arg(kOtherBuddy)};
        // Without a peer the conversation's id would be 0, so the message is dropped altogether.
        QTest::addRow("sent by the user to nobody")
            << unsigned(ChatMsgText) << kMe << 0u << QStringList();
        // Here the sender is a known buddy, so the content kind alone is what drops the message.
        QTest::addRow("content kind 1")
            << unsigned(ChatMsgIgnored) << kBuddy << 0u << QStringList();
    }

    void buddyPeers()
    {
        QFETCH(unsigned, content);
        QFETCH(unsigned, sender);
        QFETCH(unsigned, peer);
        QFETCH(QStringList, announced);
        MainFormFixture main;
        QWidget other;
        focusOn(QStringLiteral("none"), main.frame(), &other);
        // The spec is filled in by hand because receive() has no way to set a peer.
        kz::KernelMessageSpec spec;
        spec.uSenderId = sender;
        spec.uPeerId = peer;
        spec.uContentType = content;
        KernelDriver::receiveBuddyMessage(spec);
        QCOMPARE(chatFrameCalls(), announced);
        // A message that is dropped makes no conversation 0, no sound, no flash.
        QCOMPARE(
            main.pContent->conversationPage()->messageList()->list()->findItem(ChatFrameBuddy, 0),
            nullptr);
        QCOMPARE(m_played.size(), announced.size());
        QCOMPARE(win32::flashRecord().size(), announced.size());
        // Nor a tray entry for a buddy 0.
        QCOMPARE(MainFormFixture::trayEntries().size(), announced.size());
        QVERIFY(!MainFormFixture::trayEntries().contains(QStringLiteral("0:0")));
    }

    // Each row changes one condition against a plain message of its chat kind. Sound and flash
    // have separate columns because they follow separate rules; every combination of the two
    // occurs below.
    void soundAndFlash_data()
    {
        QTest::addColumn<QString>("chat");
        QTest::addColumn<unsigned>("id");
        QTest::addColumn<unsigned>("content");
        QTest::addColumn<int>("subType");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("flash");

        const QStringList none;
        const unsigned text = ChatMsgText;
        const unsigned hint = ChatMsgSysHint;
        // Buddies sound on every message of the sounding kinds.
        QTest::addRow("buddy, main window focused")
            << "buddy" << kBuddy << text << 0 << "main" << none << false << false;
        // Another window of the client in front still lets a buddy's message sound, but it no
        // longer flashes; the flash needs the client to be in the background.
        QTest::addRow("buddy, another window focused")
            << "buddy" << kBuddy << text << 0 << "other" << none << true << false;
        QTest::addRow("buddy, in the background")
            << "buddy" << kBuddy << text << 0 << "none" << none << true << true;
        QTest::addRow("buddy, second message")
            << "buddy" << kBuddy << text << 0 << "none" << QStringList {"unread"} << true << true;
        // Switching the sound off, or blocking it as in the next row, touches only the sound; the
        // taskbar still flashes.
        QTest::addRow("buddy, sound switched off") << "buddy" << kBuddy << text << 0 << "none"
                                                   << QStringList {"switchOff"} << false << true;
        QTest::addRow("buddy, sounds blocked")
            << "buddy" << kBuddy << text << 0 << "none" << QStringList {"blocked"} << false << true;
        QTest::addRow("buddy, a card")
            << "buddy" << kBuddy << unsigned(ChatMsgCard) << 0 << "none" << none << true << true;
        // A voice message shows that the sounding kinds are a limited set for buddies as well: it
        // flashes without a sound.
        QTest::addRow("buddy, a voice message")
            << "buddy" << kBuddy << unsigned(ChatMsgVoice) << 0 << "none" << none << false << true;
        QTest::addRow("buddy, a system hint")
            << "buddy" << kBuddy << hint << 0 << "none" << none << true << true;
        // Groups sound on the first unread message only.
        QTest::addRow("group, main window focused")
            << "group" << kGroup << text << 0 << "main" << none << false << false;
        QTest::addRow("group, another window focused")
            << "group" << kGroup << text << 0 << "other" << none << true << false;
        QTest::addRow("group, in the background")
            << "group" << kGroup << text << 0 << "none" << none << true << true;
        QTest::addRow("group, second message")
            << "group" << kGroup << text << 0 << "none" << QStringList {"unread"} << false << true;
        // No-disturb, like the group's own sound switch in the next row, silences the group but
        // does not stop its flash.
        QTest::addRow("group, no-disturb")
            << "group" << kNoDisturb << text << 0 << "none" << none << false << true;
        QTest::addRow("group, its sound off")
            << "group" << kSoundOff << text << 0 << "none" << none << false << true;
        QTest::addRow("group, class begins") << "group" << kGroup << unsigned(ChatMsgBeginClass)
                                             << 0 << "none" << none << true << true;
        // The sounding kinds of groups differ from those of buddies: a card sounds from a buddy
        // but not from a group.
        QTest::addRow("group, a card")
            << "group" << kGroup << unsigned(ChatMsgCard) << 0 << "none" << none << false << true;
        // Shielding is the reverse of no-disturb: the flash is held back and the sound stays.
        QTest::addRow("group, flashing shielded")
            << "group" << kShielded << text << 0 << "none" << none << true << false;
        QTest::addRow("group, a hint flashes even when shielded")
            << "group" << kShielded << hint << 3 << "none" << none << false << true;
        // This group is not shielded, so it is the hint's sub-type that prevents the flash here
        // and in the three rows that follow.
        QTest::addRow("group, hint 7 never flashes")
            << "group" << kGroup << hint << 7 << "none" << none << false << false;
        QTest::addRow("group, hint 8 never flashes")
            << "group" << kGroup << hint << 8 << "none" << none << false << false;
        QTest::addRow("group, hint 9 never flashes")
            << "group" << kGroup << hint << 9 << "none" << none << false << false;
        QTest::addRow("group, hint 11 never flashes")
            << "group" << kGroup << hint << 11 << "none" << none << false << false;
        // The channel holds back the flash only. A message with bMarkA set, as in the next row,
        // flashes all the same.
        QTest::addRow("group, a channel that is not living")
            << "group" << kQuietChannel << text << 0 << "none" << none << true << false;
        QTest::addRow("group, a marked message in that channel")
            << "group" << kQuietChannel << text << 0 << "none" << QStringList {"marked"} << true
            << true;
        // Official accounts sound only while no window of the client is active.
        QTest::addRow("account, another window focused")
            << "oa" << kAccount << text << 0 << "other" << none << false << false;
        QTest::addRow("account, in the background")
            << "oa" << kAccount << text << 0 << "none" << none << true << true;
        QTest::addRow("account, second message")
            << "oa" << kAccount << text << 0 << "none" << QStringList {"unread"} << false << true;
        // Unlike the settings of a group, notify set to false takes away both the sound and the
        // flash.
        QTest::addRow("account, notifications off")
            << "oa" << kMutedAccount << text << 0 << "none" << none << false << false;
        // No record has the id 40009. An account the kernel does not know is treated like one
        // whose notifications are on.
        QTest::addRow("account, not known")
            << "oa" << 40009u << text << 0 << "none" << none << true << true;
    }

    void soundAndFlash()
    {
        QFETCH(QString, chat);
        QFETCH(unsigned, id);
        QFETCH(unsigned, content);
        QFETCH(int, subType);
        QFETCH(QString, focus);
        QFETCH(QStringList, setup);
        QFETCH(bool, sound);
        QFETCH(bool, flash);

        // The sound settings are top-level keys of the kernel's state, so they can be laid over
        // the standard one without repeating it.
        QJsonObject extra;
        if (setup.contains(QStringLiteral("switchOff")))
            extra.insert(QStringLiteral("messageSound"), false);
        if (setup.contains(QStringLiteral("blocked")))
            extra.insert(QStringLiteral("messageSoundBlocked"), true);
        // Loads the state once more over that of init(), before the main window is built, so that
        // the window and its router meet the row's settings from the start.
        QVERIFY(loadKernel(extra));
        MainFormFixture main;
        QWidget other;
        // This first message has to come before the records are cleared. Its own sound and flash
        // would otherwise be taken for those of the second message, which is the one under test.
        if (setup.contains(QStringLiteral("unread")))
            receive(chat, id);
        focusOn(focus, main.frame(), &other);
        m_played.clear();
        win32::clearFlashRecord();
        SysTrayHelper::getInstance()->stopFlash();

        kz::KernelMessageSpec spec;
        spec.uContentType = content;
        spec.iSubType = subType;
        spec.bMarkA = setup.contains(QStringLiteral("marked"));
        // The ids are placed as in receive(): a buddy's id is the sender and the object stays 0.
        // The spec is written out because receive() cannot set the mark.
        spec.uSenderId = chat == QLatin1String("buddy") ? id : kBuddy;
        spec.uObjectId = chat == QLatin1String("buddy") ? 0 : id;
        if (chat == QLatin1String("buddy"))
            KernelDriver::receiveBuddyMessage(spec);
        else if (chat == QLatin1String("group"))
            KernelDriver::receiveTgroupMessage(spec);
        else
            KernelDriver::receiveOAMessage(spec);

        // Only whether something was played or flashed is compared here, not how often;
        // theRoadOfThreeMessages() checks the counts.
        QCOMPARE(!m_played.isEmpty(), sound);
        QCOMPARE(!win32::flashRecord().isEmpty(), flash);
        // What flashes the taskbar enters the tray too.
        const int kind = chat == QLatin1String("buddy") ? 0
            : chat == QLatin1String("group")            ? 6
                                                        : 8;
        // An entry reads kind, then id, so a group's message gives "6:30001". Where no flash is
        // expected, the entry must be missing too.
        QCOMPARE(MainFormFixture::trayEntries().contains(QStringLiteral("%1:%2").arg(kind).arg(id)),
            flash);
        // A null message must give false and not be dereferenced. This does not depend on the row.
        QCOMPARE(MessageRouter::shouldPlaySound(nullptr), false);
    }

    void audioInvitationOpensItsChat()
    {
        QWidget form;
        Uifeatures features(&form);
        MainFormFixture main;
        QWidget other;
        focusOn(QStringLiteral("none"), main.frame(), &other);
        // Cleared after the main window is built and the focus is set, so that only calls caused
        // by the invitation are counted.
        features.clearCalls();
        receive(QStringLiteral("buddy"), kBuddy, ChatMsgAudioInvite);
        QCOMPARE(main.pContent->getCurrentTab(), FormMainTabConversation);
        ConversationItem *pSelected
            = main.pContent->conversationPage()->messageList()->list()->getSelectedItem();
        QVERIFY(pSelected);
        QCOMPARE(pSelected->getId(), kBuddy);
        QCOMPARE(features.calls().size(), 1);
        QCOMPARE(features.calls().first().name, QStringLiteral("showRecvAudioHint"));
        QCOMPARE(features.calls().first().args, QVariantList {kBuddy});

        // With the conversation page in front of an active window, no hint.
        focusOn(QStringLiteral("other"), main.frame(), &other);
        features.clearCalls();
        receive(QStringLiteral("buddy"), kBuddy, ChatMsgAudioInvite);
        QVERIFY(features.calls().isEmpty());

        // An invitation whose audio flag is set opens nothing.
        main.pLeftBar->userSwitchTab(FormMainTabFoundpage);
        kz::KernelMessageSpec spec;
        spec.uSenderId = kOtherBuddy;
        spec.uContentType = ChatMsgAudioInvite;
        spec.iAudioFlag = 1;
        KernelDriver::receiveBuddyMessage(spec);
        QCOMPARE(main.pContent->getCurrentTab(), FormMainTabFoundpage);
    }

    // Who sent the notice, its state and its target count differently for each kind, so the rows
    // come in pairs or groups that show both outcomes.
    void verificationNotices_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<unsigned>("sender");
        QTest::addColumn<int>("state");
        QTest::addColumn<unsigned>("target");
        QTest::addColumn<quint64>("noticeId");
        QTest::addColumn<bool>("announced");
        QTest::addRow("a join request") << 1 << kBuddy << 1 << 0u << quint64(7) << true;
        // A kind 1 notice that the user sent, in state 1, is not announced; the same kind and
        // state from a buddy, in the row above, is.
        QTest::addRow("the user's own request, sent") << 1 << kMe << 1 << 0u << quint64(7) << false;
        QTest::addRow("the user's own request, answered")
            << 30 << kMe << 2 << 0u << quint64(7) << true;
        QTest::addRow("an invitation of someone else")
            << 21 << kBuddy << 0 << kBuddy << quint64(7) << true;
        // For kinds 21 and 22 the target is what these rows vary: an invitation aimed at the user
        // is held back, one aimed at someone else is announced.
        QTest::addRow("an invitation of the user")
            << 22 << kBuddy << 0 << kMe << quint64(7) << false;
        // Sender and target are both the user here and the notice is announced even so; for this
        // kind neither holds it back.
        QTest::addRow("kinds 23 to 27") << 25 << kMe << 1 << kMe << quint64(7) << true;
        QTest::addRow("another kind") << 28 << kBuddy << 0 << 0u << quint64(7) << false;
        // Kind 23 would be announced, so it is the notice id of 0 that suppresses this one.
        QTest::addRow("no notice id") << 23 << kBuddy << 0 << 0u << quint64(0) << false;
    }

    void verificationNotices()
    {
        QFETCH(int, kind);
        QFETCH(unsigned, sender);
        QFETCH(int, state);
        QFETCH(unsigned, target);
        QFETCH(quint64, noticeId);
        QFETCH(bool, announced);
        MainFormFixture main;
        QWidget other;
        focusOn(QStringLiteral("none"), main.frame(), &other);
        KernelDriver::receiveVerifyNotice(kind, sender, state, target, noticeId, kGroup);
        // Notices of every group arrive in one conversation with the fixed id 9527 and the chat
        // kind 16. The group appears only in the tray entry, as its third part: "7:9527:30001".
        QCOMPARE(chatFrameCalls(),
            announced ? QStringList {QStringLiteral("onRemoteMessage(16, 9527)")} : QStringList());
        // A notice is no chat message: it never forces a flash past its rules,
        // and it does not sound.
        QCOMPARE(win32::flashRecord().size(), announced ? 1 : 0);
        QVERIFY(m_played.isEmpty());
        // The notice is entered as the group-notification conversation, with
        // the group it is about.
        QCOMPARE(MainFormFixture::trayEntries(),
            announced ? QStringList {QStringLiteral("7:9527:%1").arg(kGroup)} : QStringList());
    }

    // Each answer has at most one visible effect: a message box, a custom event or a call to the
    // features. Rows with all three empty expect nothing to be shown, though the tray may still
    // change.
    void joinAnswers_data()
    {
        QTest::addColumn<unsigned>("group");
        QTest::addColumn<unsigned>("result");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("hint");

        const QStringList none;
        QTest::addRow("1") << kGroup << 1u << none << ""
                           << "";
        QTest::addRow("5") << kGroup << 5u << QStringList {"Tgroup_join_limit"} << ""
                           << "";
        QTest::addRow("6") << kGroup << 6u << QStringList {"Tgroup_join_already_joined"} << ""
                           << "";
        QTest::addRow("7") << kGroup << 7u << QStringList {"Tgroup_join_dismiss"} << ""
                           << "";
        // This answer shows nothing in the main window; it sends a custom event whose last field
        // has the group's id filled in.
        QTest::addRow("8")
            << kGroup << 8u << none
            << QStringLiteral("CustomEvent(7, 0, 0, false, \"https://www.zembra.com/group/%1\")")
                   .arg(kGroup)
            << "";
        QTest::addRow("9") << kGroup << 9u << QStringList {"Tgroup_join_need_invited"} << ""
                           << "";
        // Answer 9 looks at the group as well: the same number gives another text when the group
        // has a charge.
        QTest::addRow("9, paid group")
            << kCharged << 9u << QStringList {"Tgroup_charge_join_need_invited"} << ""
            << "";
        QTest::addRow("11") << kGroup << 11u << none << ""
                            << "showBlackUserHint";
        QTest::addRow("13") << kGroup << 13u
                            << QStringList {"The group get out of line. Can't join now"} << ""
                            << "";
        // The one box with a caption of its own, which is why boxTexts() puts "Add_group: " in
        // front of the content.
        QTest::addRow("17") << kGroup << 17u
                            << QStringList {"Add_group: Add_group_has_send_authinfo"} << ""
                            << "";
        QTest::addRow("28") << kGroup << 28u << QStringList {"Add_group_user_full_hint"} << ""
                            << "";
        QTest::addRow("29") << kGroup << 29u << QStringList {"join tgroup error, please retry."}
                            << ""
                            << "";
        QTest::addRow("34") << kGroup << 34u
                            << QStringList {"You are not an administrator of the group, so can't "
                                            "operate."}
                            << ""
                            << "";
        // An answer outside the handled ones shows nothing and leaves both notices in the tray.
        QTest::addRow("another") << kGroup << 35u << none << ""
                                 << "";
    }

    void joinAnswers()
    {
        QFETCH(unsigned, group);
        QFETCH(unsigned, result);
        QFETCH(QStringList, boxes);
        QFETCH(QString, event);
        QFETCH(QString, hint);
        QWidget form;
        Uifeatures features(&form);
        MainFormFixture main;
        CustomEventCatcher catcher;
        features.clearCalls();
        // The group's notice waits in the tray, beside another group's.
        SysTrayHelper::getInstance()->addUnread(
            MessageTypeTgroupNotify, kNotifyChatId, 1, kNoDisturb);
        // Added after the other group's notice, so it is listed first. The removal below counts on
        // that order.
        SysTrayHelper::getInstance()->addUnread(MessageTypeTgroupNotify, kNotifyChatId, 1, group);
        KernelDriver::fire<IMessageTgroupVerifyObserver>([&](IMessageTgroupVerifyObserver *p) {
            // "black" and "list" appear only with answer 11, which passes them on unchanged as the
            // arguments of showBlackUserHint; the other rows show no sign of them.
            p->OnTgroupVerifyResponse(group, result, 3, 0, "black", "list");
        });
        // Answers 1, 3, 4 and 16 take the group's notice out of the tray. (A
        // box brings the main window forward, whose activation empties the
        // tray anyway.)
        if (boxes.isEmpty()) {
            // With answer 1 the group's notice goes and only "7:9527:30002" stays, which shows
            // that the removal goes by the group and not by the shared id 9527. With answer 8 both
            // entries stay.
            const bool bDropped = QList<unsigned>({1, 3, 4, 16}).contains(result);
            QStringList tray {QStringLiteral("7:9527:%1").arg(group),
                QStringLiteral("7:9527:%1").arg(kNoDisturb)};
            if (bDropped)
                tray.removeFirst();
            QCOMPARE(MainFormFixture::trayEntries(), tray);
        }
        QCOMPARE(boxTexts(main.frame()->window()), boxes);
        QCOMPARE(catcher.delivered(), event.isEmpty() ? QStringList() : QStringList {event});
        // The features may be called only in a row that names a hint; an unexpected call fails the
        // row even when its boxes and events are right.
        QCOMPARE(features.calls().isEmpty(), hint.isEmpty());
        if (!hint.isEmpty()) {
            QCOMPARE(features.calls().first().name, hint);
            QCOMPARE(features.calls().first().args, QVariantList({"black", "list"}));
        }
    }

    void joinAnswersWithoutAMainWindowShowNothing()
    {
        // The router stands alone here. Answer 5 opens a box in joinAnswers(), so an empty result
        // is due to the missing main window and not to the answer.
        MessageRouter router;
        KernelDriver::fire<IMessageTgroupVerifyObserver>([&](IMessageTgroupVerifyObserver *p) {
            p->OnTgroupVerifyResponse(kGroup, 5, 3, 0, "", "");
        });
        for (QWidget *pWidget : QApplication::topLevelWidgets())
            QVERIFY(pWidget->findChildren<CommonMessageBox *>().isEmpty());
    }

    // The two cases that must stay silent come first, so the record is still empty when the one
    // that counts is fired and its size of 1 is that toast alone.
    void dissolutionToast()
    {
        MainFormFixture main;
        QWidget area;
        // Area 0 is given a widget so that the toast has somewhere to appear. Its label is looked
        // up in this widget at the end.
        ConvenientToast::connectAreaWidget(0, 0, &area);
        KernelDriver::fire<IMessageTgroupDissolveObserver>(
            [](IMessageTgroupDissolveObserver *p) { p->OnTgroupDissolveResponse(kGroup, 1); });
        QVERIFY(ConvenientToast::toasts().isEmpty());
        // The result is 0, a success, but no group has the id 40404, so there is no name to show
        // and no toast.
        KernelDriver::fire<IMessageTgroupDissolveObserver>(
            [](IMessageTgroupDissolveObserver *p) { p->OnTgroupDissolveResponse(40404, 0); });
        QVERIFY(ConvenientToast::toasts().isEmpty());
        KernelDriver::fire<IMessageTgroupDissolveObserver>(
            [](IMessageTgroupDissolveObserver *p) { p->OnTgroupDissolveResponse(kGroup, 0); });
        QCOMPARE(ConvenientToast::toasts().size(), 1);
        const ConvenientToast::Toast toast = ConvenientToast::toasts().first();
        QCOMPARE(toast.area, 0);
        QCOMPARE(toast.key, kGroup);
        // The group's name holds markup on purpose and must come through letter by letter.
        QCOMPARE(toast.text, QStringLiteral("\"<b>Maths</b>\" is deleted already"));
        QCOMPARE(toast.duration, 3000);
        auto *pLabel = area.findChild<QLabel *>(QStringLiteral("ConvenientToast"));
        // A QLabel left on its automatic format would take the name for rich text and show it in
        // bold without the tags.
        QCOMPARE(pLabel->textFormat(), Qt::PlainText);
    }

    // The first word of an event chooses the callback. The last one, where there is one, gives the
    // result code, 0 for success, or tells whether the member is the user.
    void trayEntriesOfAGroupGo_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("dropped");
        QTest::addRow("dissolved by the user") << "dissolveResponse 0" << true;
        QTest::addRow("a dissolution that failed") << "dissolveResponse 1" << false;
        QTest::addRow("dissolved") << "dissolveNotify" << true;
        QTest::addRow("the user quit") << "memberShip4 0" << true;
        QTest::addRow("a quit that failed") << "memberShip4 5" << false;
        // The member removed is kBuddy, not the user, and the group's entries go nevertheless.
        // Changes of role or state below clear them only when they concern the user.
        QTest::addRow("a member removed") << "memberShip7" << true;
        QTest::addRow("the user's role changed") << "memberShip9 me" << true;
        QTest::addRow("another member's role changed") << "memberShip9 other" << false;
        QTest::addRow("the user's state changed") << "memberShip11 me" << true;
        QTest::addRow("another member's state changed") << "memberShip11 other" << false;
    }

    void trayEntriesOfAGroupGo()
    {
        QFETCH(QString, event);
        QFETCH(bool, dropped);
        MainFormFixture main;
        // Each group has its messages and a verification notice in the tray;
        // the notices are stored under 9527 with their group beside.
        SysTrayHelper::getInstance()->addUnread(
            MessageTypeTgroupNotify, kNotifyChatId, 1, kNoDisturb);
        SysTrayHelper::getInstance()->addUnread(MessageTypeTgroupNotify, kNotifyChatId, 1, kGroup);
        SysTrayHelper::getInstance()->addUnread(MessageTypeTgroup, kNoDisturb, 1);
        // Added last, so it heads the list. The four calls give, newest first, the messages of
        // 30001 and 30002, then the notices of 30001 and 30002.
        SysTrayHelper::getInstance()->addUnread(MessageTypeTgroup, kGroup, 2);
        // Only the role and state events read this; for all the others it holds kBuddy and is not
        // used.
        const unsigned uMember = event.endsWith(QLatin1String("me")) ? kMe : kBuddy;
        if (event.startsWith(QLatin1String("dissolveResponse")))
            KernelDriver::fire<IMessageTgroupDissolveObserver>(
                [&](IMessageTgroupDissolveObserver *p) {
                    p->OnTgroupDissolveResponse(kGroup, event.endsWith(QLatin1String("0")) ? 0 : 1);
                });
        else if (event == QLatin1String("dissolveNotify"))
            KernelDriver::dissolveTgroup(kGroup);
        else if (event.startsWith(QLatin1String("memberShip4")))
            KernelDriver::fire<IMessageTgroupMemberShipObserver>(
                [&](IMessageTgroupMemberShipObserver *p) {
                    p->OnTgroupMemberShip4(kGroup, event.endsWith(QLatin1String("0")) ? 0 : 5);
                });
        else if (event == QLatin1String("memberShip7"))
            KernelDriver::removeTgroupMember(kGroup, kBuddy);
        else if (event.startsWith(QLatin1String("memberShip9")))
            KernelDriver::fire<IMessageTgroupMemberShipObserver>(
                [&](IMessageTgroupMemberShipObserver *p) {
                    p->OnTgroupMemberShip9(kGroup, kBuddy, uMember, 0, 0, 1, "", "", 0, true);
                });
        else
            KernelDriver::fire<IMessageTgroupMemberShipObserver>(
                [&](IMessageTgroupMemberShipObserver *p) {
                    p->OnTgroupMemberShip11(kGroup, kBuddy, uMember, 0, 0, 1, "", "", 0, true);
                });
        QStringList tray {QStringLiteral("6:%1").arg(kGroup),
            QStringLiteral("6:%1").arg(kNoDisturb), QStringLiteral("7:9527:%1").arg(kGroup),
            QStringLiteral("7:9527:%1").arg(kNoDisturb)};
        if (dropped) {
            // The group's messages and its notices go together.
            tray.removeAt(2);
            // The later index has to go first. Were the first entry taken out before, index 2
            // would be the notice of the other group, which must stay.
            tray.removeFirst();
        }
        QCOMPARE(MainFormFixture::trayEntries(), tray);
    }

    // Counts set by the kernel enter the tray without any message being delivered.
    void unreadCountsFromTheServerReachTheTray()
    {
        MainFormFixture main;
        KernelDriver::setTgroupUnread(kGroup, 0);
        // A shielded group stays out of the tray even with 4 unread, just as a count of 0 does for
        // a group that is not shielded.
        KernelDriver::setTgroupUnread(kShielded, 4);
        QVERIFY(MainFormFixture::trayEntries().isEmpty());
        KernelDriver::setTgroupUnread(kGroup, 5);
        QCOMPARE(MainFormFixture::trayEntries(), QStringList {QStringLiteral("6:%1").arg(kGroup)});
        // The entry carries the count as it was given, 5, and is not raised one by one.
        QCOMPARE(SysTrayHelper::getInstance()->platformTray()->unreadEntries().front().uCount, 5u);
    }

    void sendAcknowledgements()
    {
        MainFormFixture main;
        FormConversation *pPage = main.pContent->conversationPage();
        receive(QStringLiteral("group"), kGroup);
        receive(QStringLiteral("buddy"), kBuddy);
        // Opening the chat selects the buddy's row, which the acknowledgement needs because the
        // message list clears the selected one. The message after it makes sure that there is
        // something unread to clear.
        main.pContent->showChatForm(ChatFrameBuddy, kBuddy);
        receive(QStringLiteral("buddy"), kBuddy);
        QCOMPARE(pPage->getUnreadMsgNum(ChatFrameTgroup, kGroup), 1u);
        QVERIFY(pPage->getUnreadMsgNum(ChatFrameBuddy, kBuddy) > 0);
        // Cleared after the set-up, so that the count of one further down covers only the two
        // acknowledgements.
        main.pContent->chatFrameManager()->clearCalls();

        // The page takes each acknowledgement as the chat read: the message
        // list its selected row, the course list the group.
        KernelDriver::fire<IMessageBuddyChatObserver>(
            [](IMessageBuddyChatObserver *p) { p->OnBuddyChatSendResponse(kBuddy, 71, 0); });
        QCOMPARE(pPage->getUnreadMsgNum(ChatFrameBuddy, kBuddy), 0u);
        KernelDriver::fire<IMessageTgroupChatObserver>(
            [](IMessageTgroupChatObserver *p) { p->OnTgroupChatSendResponse(kGroup, 72); });
        QCOMPARE(pPage->getUnreadMsgNum(ChatFrameTgroup, kGroup), 0u);
        // Two acknowledgements were fired but the library was called once: the group's is passed
        // on to it with the group and the number 72, the buddy's reaches only the page.
        QCOMPARE(main.pContent->chatFrameManager()->calls().size(), 1);
        QCOMPARE(main.pContent->chatFrameManager()->calls().first().name,
            QStringLiteral("onSendMessageSyn"));
        QCOMPARE(main.pContent->chatFrameManager()->calls().first().args,
            QVariantList({kGroup, qulonglong(72)}));

        // Without the chat-frame library the group's acknowledgement is not
        // passed on.
        MessageRouter router;
        // The spy watches this test's own router, so the signals counted are not mixed with those
        // of the main window's router.
        QSignalSpy spy(&router, &MessageRouter::onSendMessage);
        // The chat-frame library goes with the content area. Everything that uses pContent or
        // pPage must therefore come before this line.
        delete main.pContent;
        KernelDriver::fire<IMessageTgroupChatObserver>(
            [](IMessageTgroupChatObserver *p) { p->OnTgroupChatSendResponse(kGroup, 73); });
        QVERIFY(spy.isEmpty());
        KernelDriver::fire<IMessageBuddyChatObserver>(
            [](IMessageBuddyChatObserver *p) { p->OnBuddyChatSendResponse(kBuddy, 74, 0); });
        // A buddy's acknowledgement is announced even without the library; only the group's
        // depends on it.
        QCOMPARE(spy.size(), 1);
    }

    void theSoundPlaysForReal()
    {
        // Takes out the recorder that init() installed, so that play() goes to the real sound
        // effect.
        MessageSound::setPlayer(MessageSound::Player());
        // Checked before the skip, so a missing sound file also fails on machines that have no
        // audio output.
        QVERIFY2(QFileInfo(MessageSound::path()).isFile(), qPrintable(MessageSound::path()));
        if (QAudioDeviceInfo::defaultOutputDevice().isNull())
            QSKIP("No audio output device on this machine: the sound file and the player are "
                  "in place, but nothing can be heard.");
        MessageSound::play();
        QSoundEffect *pEffect = MessageSound::effect();
        QVERIFY(pEffect);
        // The effect loads in the background. Waiting for either end state lets a file that cannot
        // be loaded fail at once in the next comparison instead of running into the timeout.
        QTRY_VERIFY(
            pEffect->status() == QSoundEffect::Ready || pEffect->status() == QSoundEffect::Error);
        QCOMPARE(pEffect->status(), QSoundEffect::Ready);
        QTRY_VERIFY(pEffect->isPlaying());
        // The sound has to end by itself within the macro's default wait of five seconds; a
        // looping or much longer sound would fail here.
        QTRY_VERIFY(!pEffect->isPlaying());
    }

private:
    // The path of each sound asked for, in order, one entry per sound. init() empties it for every
    // row, and soundAndFlash() does so again after its set-up message.
    QStringList m_played;
};

// The moc file is included below because the Q_OBJECT class is declared in this source file, so
// its meta-object code has to be compiled together with it.
ZEMBRA_WEB_TEST_MAIN(tst_MessageRouter)
#include "tst_messagerouter.moc"
