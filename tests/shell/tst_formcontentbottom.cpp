// The content area: the chat-frame manager made before the pages, the pages
// in their stack, tab switching with its reloads, the cover-page jumps, chat
// showing with group entry, the outside jump with its card, and the
// incoming-message order (chat-frame library first, conversation page
// second).

#include <QSignalSpy>
#include <QStackedLayout>
#include <QtTest>

#include "chatframe/chatframemanager.h"
#include "common/utilurl.h"
#include "conversation/formconversationitemlist.h"
#include "features/autologin.h"
#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "shell/conversationpagestand.h"
#include "shell/entertgrouplogic.h"
#include "shell/formclasscharts.h"
#include "shell/formcontentbottom.h"
#include "shell/formfoundpage.h"
#include "shell/formjumpbrowser.h"
#include "shell/formliveboardcast.h"
#include "shell/formselfcenter.h"
#include "toolkit/commontreeview.h"

using kz::KernelDriver;

Q_DECLARE_METATYPE(FormMainTabType)

namespace {

constexpr unsigned kBuddy = 20001;
constexpr unsigned kMember = 30001; // a group the user belongs to
constexpr unsigned kVisitor = 30002; // a group entered through its channel
const FormMainTabType kAllTabs[] = {FormMainTabSelfcenter, FormMainTabFoundpage,
    FormMainTabConversation, FormMainTabClasscharts, FormMainTabLive};

bool loadKernel()
{
    const char *lpJson = R"({"self": {"id": 10001, "name": "me"},
        "buddies": [{"id": 20001, "nick": "Wang"}],
        "groups": [{"id": 30001, "name": "Maths"},
                   {"id": 30002, "name": "Physics", "available": false}],
        "clientPages": ["https://www.zembra.com/course/"]})";
    QString strError;
    if (KernelDriver::loadJson(QByteArray(lpJson), &strError))
        return true;
    qWarning() << strError;
    return false;
}

// The content area as the main window holds it; its page switches come back
// to it as the left bar would send them.
struct Content
{
    explicit Content(bool bFollowSwitches = true)
    {
        window.resize(800, 600);
        pContent = new FormContentBottom(&window);
        pContent->resize(800, 600);
        if (bFollowSwitches)
            QObject::connect(pContent, &FormContentBottom::userSwitchTab, pContent,
                [this](FormMainTabType tab) { pContent->tabSelectChanged(tab, false); });
        clearCalls();
    }

    StandInPage *page(FormMainTabType tab) const
    {
        switch (tab) {
        case FormMainTabSelfcenter:
            return pContent->selfcenterPage();
        case FormMainTabFoundpage:
            return pContent->foundPage();
        case FormMainTabConversation:
            return pContent->conversationPage();
        case FormMainTabClasscharts:
            return pContent->classchartsPage();
        case FormMainTabLive:
            return pContent->livePage();
        default:
            return nullptr;
        }
    }

    QList<StandInPage *> pages() const
    {
        QList<StandInPage *> all;
        for (FormMainTabType tab : {FormMainTabConversation, FormMainTabFoundpage,
                 FormMainTabSelfcenter, FormMainTabLive, FormMainTabClasscharts})
            if (StandInPage *pPage = page(tab))
                all << pPage;
        return all;
    }

    void clearCalls()
    {
        for (StandInPage *pPage : pages())
            pPage->clearCalls();
        pContent->chatFrameManager()->clearCalls();
    }

    // Every page's calls but those of the tab selection.
    QStringList callsOf(FormMainTabType tab) const
    {
        QStringList calls;
        for (const QString &call : page(tab)->calls())
            if (!call.startsWith(QLatin1String("tabSelectChanged")))
                calls << call;
        return calls;
    }

    QWidget window;
    FormContentBottom *pContent = nullptr;
};

QStringList chatFrameCalls(ChatFrameManager *pManager)
{
    QStringList names;
    for (const ChatFrameCall &call : pManager->calls())
        names << call.name;
    return names;
}

} // namespace

class tst_FormContentBottom : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        KernelDriver::reset();
        KernelDriver::setAutoRespond(false);
        Settings::instance()->resetToDefaults();
        Util::URL::clearRecord();
        AutoLogin::clearRecord();
        QVERIFY(loadKernel());
    }

    void pagesInTheirStack()
    {
        QCOMPARE(FormContentBottom::getInstance(), nullptr);
        QCOMPARE(ChatFrameManager::getInstance(), nullptr);
        {
            Content content;
            FormContentBottom *pContent = content.pContent;
            QCOMPARE(FormContentBottom::getInstance(), pContent);
            QCOMPARE(ChatFrameManager::getInstance(), pContent->chatFrameManager());
            QCOMPARE(pContent->chatFrameManager()->parent(), pContent);
            QCOMPARE(pContent->getCurrentTab(), FormMainTabFoundpage);
            QVERIFY(pContent->enterTgroupLogic());
            QCOMPARE(pContent->enterTgroupLogic()->parent(), pContent);

            auto *pStack = qobject_cast<QStackedLayout *>(
                pContent->findChild<QWidget *>(QStringLiteral("contentArea"))->layout());
            QVERIFY(pStack);
            QCOMPARE(pStack->count(), 5);
            const QList<StandInPage *> order = content.pages();
            for (int i = 0; i < order.size(); ++i)
                QCOMPARE(pStack->widget(i), order.at(i));
            // The conversation page found the manager when it was made: its
            // lists read the kernel's recent conversations.
            QVERIFY(pContent->conversationPage()->messageList());
        }
        QCOMPARE(FormContentBottom::getInstance(), nullptr);
        QCOMPARE(ChatFrameManager::getInstance(), nullptr);
    }

    void noClassChartsInTheAppStoreEdition()
    {
        QVERIFY(Settings::instance()->loadJson(R"({"appStore": true})"));
        Content content;
        QVERIFY(!content.pContent->classchartsPage());
        content.pContent->tabSelectChanged(FormMainTabConversation, true);
        content.pContent->tabSelectChanged(FormMainTabClasscharts, true);
        // Nothing is raised for it: the page before stays in front.
        QCOMPARE(content.pContent->currentPage(), content.pContent->conversationPage());
        QCOMPARE(content.pContent->getCurrentTab(), FormMainTabClasscharts);
    }

    void tabSelection_data()
    {
        QTest::addColumn<FormMainTabType>("tab");
        QTest::addColumn<FormMainTabType>("shown");
        QTest::addRow("own centre") << FormMainTabSelfcenter << FormMainTabSelfcenter;
        QTest::addRow("discovery") << FormMainTabFoundpage << FormMainTabFoundpage;
        QTest::addRow("conversations") << FormMainTabConversation << FormMainTabConversation;
        QTest::addRow("class charts") << FormMainTabClasscharts << FormMainTabClasscharts;
        QTest::addRow("live") << FormMainTabLive << FormMainTabLive;
        QTest::addRow("no page") << FormMainTabNone << FormMainTabConversation;
    }

    void tabSelection()
    {
        QFETCH(FormMainTabType, tab);
        QFETCH(FormMainTabType, shown);
        Content content;
        content.pContent->tabSelectChanged(FormMainTabConversation, true);
        content.clearCalls();
        content.pContent->tabSelectChanged(tab, true);
        QCOMPARE(content.pContent->getCurrentTab(), tab);
        QCOMPARE(content.pContent->currentPage(), content.page(shown));
        // Every page hears every selection.
        const QString call = QStringLiteral("tabSelectChanged(%1, true)").arg(int(tab));
        for (StandInPage *pPage : content.pages())
            QCOMPARE(pPage->calls(), QStringList {call});
        // Only the live page asks for the live panel.
        QCOMPARE(chatFrameCalls(content.pContent->chatFrameManager()),
            tab == FormMainTabLive ? QStringList {QStringLiteral("livePanel")} : QStringList());
    }

    void switchingReloadsThePageInFront_data()
    {
        QTest::addColumn<FormMainTabType>("before");
        QTest::addColumn<FormMainTabType>("tab");
        QTest::addColumn<bool>("reload");
        QTest::addColumn<QString>("restart");
        QTest::addRow("own centre again")
            << FormMainTabSelfcenter << FormMainTabSelfcenter << true << "loadHome";
        QTest::addRow("discovery again")
            << FormMainTabFoundpage << FormMainTabFoundpage << true << "loadHome";
        QTest::addRow("conversations again")
            << FormMainTabConversation << FormMainTabConversation << true << "reloadMainPage";
        QTest::addRow("class charts again")
            << FormMainTabClasscharts << FormMainTabClasscharts << true << "loadHome";
        QTest::addRow("live again") << FormMainTabLive << FormMainTabLive << true << "";
        QTest::addRow("discovery again, no reload")
            << FormMainTabFoundpage << FormMainTabFoundpage << false << "";
        QTest::addRow("another page")
            << FormMainTabConversation << FormMainTabFoundpage << true << "";
    }

    void switchingReloadsThePageInFront()
    {
        QFETCH(FormMainTabType, before);
        QFETCH(FormMainTabType, tab);
        QFETCH(bool, reload);
        QFETCH(QString, restart);
        Content content;
        content.pContent->switchToTab(before, false);
        content.clearCalls();
        content.pContent->switchToTab(tab, reload);
        QCOMPARE(content.pContent->currentPage(), content.page(tab));
        // The switch itself is not a click.
        QCOMPARE(content.page(tab)->calls().first(),
            QStringLiteral("tabSelectChanged(%1, false)").arg(int(tab)));
        for (FormMainTabType each : kAllTabs)
            QCOMPARE(content.callsOf(each),
                each == tab && !restart.isEmpty() ? QStringList {restart} : QStringList());
    }

    void coverPageGoesToThePageInFront_data()
    {
        QTest::addColumn<FormMainTabType>("front");
        QTest::addColumn<FormMainTabType>("target");
        QTest::addColumn<QString>("call");
        const QString url = QStringLiteral("https://www.zembra.com/group/7");
        QTest::addRow("own centre")
            << FormMainTabSelfcenter << FormMainTabSelfcenter << "loadUrl(" + url + ")";
        QTest::addRow("discovery")
            << FormMainTabFoundpage << FormMainTabFoundpage << "loadUrl(" + url + ")";
        QTest::addRow("conversations")
            << FormMainTabConversation << FormMainTabConversation << "jumpToCoverPage(" + url + ")";
        QTest::addRow("class charts")
            << FormMainTabClasscharts << FormMainTabClasscharts << "loadUrl(" + url + ")";
        QTest::addRow("live, through the conversations")
            << FormMainTabLive << FormMainTabConversation << "jumpToCoverPage(" + url + ")";
    }

    void coverPageGoesToThePageInFront()
    {
        QFETCH(FormMainTabType, front);
        QFETCH(FormMainTabType, target);
        QFETCH(QString, call);
        Content content;
        content.pContent->tabSelectChanged(front, true);
        content.clearCalls();
        QSignalSpy switches(content.pContent, &FormContentBottom::userSwitchTab);
        content.pContent->jumpToCoverPage(QStringLiteral("https://www.zembra.com/group/7"));
        QCOMPARE(content.callsOf(target), QStringList {call});
        QCOMPARE(content.pContent->currentPage(), content.page(target));
        QCOMPARE(switches.count(), front == target ? 0 : 1);
    }

    void reloadCoverPage_data()
    {
        QTest::addColumn<FormMainTabType>("tab");
        QTest::addColumn<QString>("call");
        QTest::addRow("own centre") << FormMainTabSelfcenter << "reload";
        QTest::addRow("discovery") << FormMainTabFoundpage << "reload";
        QTest::addRow("conversations") << FormMainTabConversation << "reloadCoverPage";
        QTest::addRow("class charts") << FormMainTabClasscharts << "reload";
        QTest::addRow("live") << FormMainTabLive << "";
    }

    void reloadCoverPage()
    {
        QFETCH(FormMainTabType, tab);
        QFETCH(QString, call);
        Content content;
        content.pContent->reloadCoverPage(tab);
        for (FormMainTabType each : kAllTabs)
            QCOMPARE(content.callsOf(each),
                each == tab && !call.isEmpty() ? QStringList {call} : QStringList());
    }

    void showChat_data()
    {
        QTest::addColumn<FormMainTabType>("front");
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("id");
        QTest::addColumn<bool>("livePanel");
        QTest::addColumn<FormMainTabType>("after");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("joined");

        const QString home = QStringLiteral("https://www.zembra.com/group/%1").arg(kVisitor);
        QTest::addRow("a buddy's chat")
            << FormMainTabFoundpage << int(ChatFrameBuddy) << kBuddy << false
            << FormMainTabConversation << QStringLiteral("showChatForm(2, %1)").arg(kBuddy)
            << false;
        QTest::addRow("a member's group")
            << FormMainTabFoundpage << int(ChatFrameTgroup) << kMember << false
            << FormMainTabConversation << QStringLiteral("showChatForm(4, %1)").arg(kMember)
            << false;
        QTest::addRow("a visited group on the discovery page")
            << FormMainTabFoundpage << int(ChatFrameTgroup) << kVisitor << false
            << FormMainTabFoundpage << "loadUrl(" + home + ")" << true;
        QTest::addRow("a visited group on the conversation page")
            << FormMainTabConversation << int(ChatFrameTgroup) << kVisitor << false
            << FormMainTabConversation << "jumpToCoverPage(" + home + ")" << true;
        QTest::addRow("a visited group from the live page")
            << FormMainTabLive << int(ChatFrameTgroup) << kVisitor << false
            << FormMainTabConversation << "jumpToCoverPage(" + home + ")" << true;
        QTest::addRow("a visited group with its live panel")
            << FormMainTabFoundpage << int(ChatFrameTgroup) << kVisitor << true << FormMainTabLive
            << "loadUrl(" + home + ")" << true;
    }

    void showChat()
    {
        QFETCH(FormMainTabType, front);
        QFETCH(int, type);
        QFETCH(uint, id);
        QFETCH(bool, livePanel);
        QFETCH(FormMainTabType, after);
        QFETCH(QString, call);
        QFETCH(bool, joined);
        Content content;
        if (livePanel)
            content.pContent->chatFrameManager()->openLivePanel(content.pContent->livePage(), id);
        content.pContent->tabSelectChanged(front, true);
        content.clearCalls();
        KernelDriver::clearRequests();

        content.pContent->showChatForm(ChatFrameType(type), id);
        QCOMPARE(content.pContent->getCurrentTab(), after);
        const FormMainTabType target
            = call.startsWith(QLatin1String("loadUrl")) ? front : FormMainTabConversation;
        QCOMPARE(content.callsOf(target), QStringList {call});
        QCOMPARE(KernelDriver::requestNames().contains(QStringLiteral("RequestJoinTgroupChannel")),
            joined);
    }

    void outsideJumpShowsTheCard()
    {
        Content content;
        content.window.show();
        KernelDriver::setAccessToken(QByteArrayLiteral("tok"));
        QSignalSpy switches(content.pContent, &FormContentBottom::userSwitchTab);

        // A client page loads in the page the jump selects, without the card.
        const QString client = QStringLiteral("https://www.zembra.com/course/7");
        content.pContent->openJumpUrl(client, true, FormMainTabSelfcenter);
        QCOMPARE(switches.count(), 1);
        QCOMPARE(content.pContent->getCurrentTab(), FormMainTabSelfcenter);
        QCOMPARE(content.callsOf(FormMainTabSelfcenter), QStringList {"loadUrl(" + client + ")"});
        QVERIFY(!content.pContent->jumpBrowser());
        QVERIFY(Util::URL::openedUrls().isEmpty());

        // Any other address goes outside while the card shows, centred.
        const QString own = QStringLiteral("https://www.zembra.com/help");
        content.pContent->openJumpUrl(own, true, FormMainTabFoundpage);
        FormJumpBrowser *pCard = content.pContent->jumpBrowser();
        QVERIFY(pCard);
        QVERIFY(pCard->isVisible());
        QCOMPARE(pCard->parentWidget(), content.pContent->findChild<QWidget *>("contentArea"));
        QCOMPARE(pCard->pos(), QPoint((800 - 170) / 2, (600 - 170) / 2));
        QCOMPARE(Util::URL::openedUrls(),
            QStringList {QStringLiteral("https://passport.zembra.com/web/verify?token=tok&url=")
                + QString::fromLatin1(QUrl::toPercentEncoding(own))});

        // A foreign address never gets the token; the same card shows again.
        content.pContent->openJumpUrl(
            QStringLiteral("https://example.org/"), true, FormMainTabFoundpage);
        QCOMPARE(content.pContent->jumpBrowser(), pCard);
        QCOMPARE(Util::URL::openedUrls().last(), QStringLiteral("https://example.org/"));

        // The card stays in the middle when the area is resized.
        content.pContent->resize(600, 400);
        QCOMPARE(pCard->pos(), QPoint((600 - 170) / 2, (400 - 170) / 2));
    }

    void searchEndsOnTheDiscoveryPage()
    {
        Content content;
        content.pContent->tabSelectChanged(FormMainTabConversation, true);
        content.pContent->searchByNetwork(
            QStringLiteral("abc"), QStringLiteral("course"), QStringLiteral("x=1"), QString());
        QCOMPARE(content.pContent->getCurrentTab(), FormMainTabFoundpage);
        QCOMPARE(content.callsOf(FormMainTabFoundpage),
            QStringList {QStringLiteral("search(abc, course, x=1, )")});
    }

    void messagesReachTheChatFrameLibraryFirst()
    {
        Content content;
        ChatFrameManager *pManager = content.pContent->chatFrameManager();
        FormConversationItemList *pMessages = content.pContent->conversationPage()->messageList();
        QStringList seenByTheList;
        connect(pMessages, &FormConversationItemList::notifyUpdateAllUnreadMsgNum, this,
            [&](uint) { seenByTheList = chatFrameCalls(pManager); });

        kz::KernelMessageSpec spec;
        spec.uSenderId = kBuddy;
        spec.strText = QStringLiteral("hello");
        IChatMsg *pMsg = KernelDriver::receiveBuddyMessage(spec);
        emit content.pContent->onRemoteMessage(ChatFrameBuddy, kBuddy, pMsg);
        QCOMPARE(seenByTheList, QStringList {QStringLiteral("onRemoteMessage")});
        QCOMPARE(pManager->calls().first().args,
            QVariantList({unsigned(ChatFrameBuddy), kBuddy, qulonglong(quintptr(pMsg))}));
        QCOMPARE(content.pContent->getUnreadMsgNum(ChatFrameBuddy, kBuddy), 1u);

        // The send acknowledgement's int arrives as the page's uint.
        emit content.pContent->onSendMessage(ChatFrameTgroup, 0, kMember, 77);
        QCOMPARE(content.callsOf(FormMainTabConversation),
            QStringList {QStringLiteral("onSendMessage(4, 0, %1, 77)").arg(kMember)});
    }

    void liveEndsAndFeatureNotificationsArePassedOn()
    {
        QWidget form;
        Uifeatures features(&form);
        Content content;
        ChatFrameManager *pManager = content.pContent->chatFrameManager();
        pManager->openLivePanel(content.pContent->livePage(), kVisitor);
        content.clearCalls();
        pManager->requestCloseLive(kVisitor);
        QCOMPARE(content.callsOf(FormMainTabLive),
            QStringList {QStringLiteral("notifyCloseLive(%1)").arg(kVisitor)});

        features.sendWebNotify(uifeatures::NotifyDataType(6), uifeatures::WebNotifyData());
        QCOMPARE(chatFrameCalls(pManager).last(), QStringLiteral("onNotifyUifeaturesData"));

        content.pContent->onLoginSuccess();
        QCOMPARE(chatFrameCalls(pManager).last(), QStringLiteral("loginSuccess"));
    }

    void closingAndIgnoringGoToTheConversationPage()
    {
        Content content;
        content.pContent->closeChatForm(ChatFrameBuddy, kBuddy);
        content.pContent->ignoreAllUnreadMessage();
        QCOMPARE(content.callsOf(FormMainTabConversation),
            QStringList({QStringLiteral("closeChatForm(2, %1)").arg(kBuddy),
                QStringLiteral("ignoreAllUnreadMessage")}));
    }
};

QTEST_MAIN(tst_FormContentBottom)
#include "tst_formcontentbottom.moc"
