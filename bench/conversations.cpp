// The conversation lists under load: a user with 1 000, 10 000 and 100 000 recent
// conversations (friends and groups mixed) receives messages for random rows.
// Each message goes the way the message road takes it: the kernel stores it
// and calls its observers (the conversation hub refreshes the row), then the
// page hands it to its list, which counts it unread, moves the row up, sorts
// and announces the new total. Measured from the kernel's callback to the
// list's return, against the kernel stand-in's own share of the same road;
// then once more with what each message leaves to the event loop (row
// layouts and the repaint) run after it, that share measured on its own.
//
// Start-up is the time from the kernel's data to the first paint with rows,
// measured the same way for the two lists alone (conv.startup_ms) and for the
// whole conversation page with its lists, heads, pager and chat area
// (page.startup_ms), alternating, five times each; the lists alone stand as
// the page holds them, one in front at a time at the size of its list pane.
// Opening a chat is timed from a row's selection to the page painted with the
// chat beside the list, against a bare QStackedWidget switching between the
// same panels.

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "chatframe/chatframemanager.h"
#include "conversation/conversationitem.h"
#include "conversation/conversationmessage.h"
#include "conversation/formconversation.h"
#include "conversation/formconversationitemlist.h"
#include "conversation/formcourselist.h"
#include "conversation/formmessagelist.h"
#include "conversation/toolkitconversationshell.h"
#include "kernel/kerneldriver.h"
#include "shell/formcontentbottom.h"
#include "shell/im.h"
#include "shell/messagerouter.h"
#include "shell/messagesound.h"
#include "toolkit/commontreeview.h"

using kz::KernelDriver;

namespace {

constexpr int kMessages = 2000;
constexpr int kSettledMessages = 500;
constexpr unsigned kFirstBuddy = 100000;
constexpr unsigned kFirstGroup = 500000;
constexpr unsigned kServerTime = 1700000000;

struct Conversation
{
    ChatFrameType type;
    unsigned id;
};

// A user with nConversations recent conversations, one in four with a group.
QByteArray userJson(int nConversations, std::vector<Conversation> *pConversations)
{
    QJsonArray buddies;
    QJsonArray groups;
    QJsonArray recent;
    for (int i = 0; i < nConversations; ++i) {
        const bool bGroup = i % 4 == 3;
        const unsigned id = bGroup ? kFirstGroup + unsigned(i) : kFirstBuddy + unsigned(i);
        const QString strName = QStringLiteral("Conversation %1").arg(i);
        if (bGroup)
            groups.append(QJsonObject {{"id", double(id)}, {"name", strName}, {"role", i % 3}});
        else
            buddies.append(QJsonObject {{"id", double(id)}, {"nick", strName}});
        recent.append(QJsonObject {{"kind", bGroup ? "group" : "buddy"}, {"id", double(id)},
            {"time", double(kServerTime - unsigned(i) * 60)},
            {"last",
                QJsonObject {{"sender", double(id)}, {"type", 0},
                    {"text", QStringLiteral("Message %1").arg(i)}}}});
        pConversations->push_back({bGroup ? ChatFrameTgroup : ChatFrameBuddy, id});
    }
    const QJsonObject root {{"self", QJsonObject {{"id", 10001}, {"name", "me"}}},
        {"serverTime", double(kServerTime)}, {"buddies", buddies}, {"groups", groups},
        {"recent", recent}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

IChatMsg *receive(const Conversation &conversation, int nSeq)
{
    kz::KernelMessageSpec spec;
    spec.strText = QStringLiteral("Incoming %1").arg(nSeq);
    if (conversation.type == ChatFrameBuddy) {
        spec.uSenderId = conversation.id;
        return KernelDriver::receiveBuddyMessage(spec);
    }
    spec.uSenderId = 20001;
    spec.uObjectId = conversation.id;
    return KernelDriver::receiveTgroupMessage(spec);
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[size_t(p * double(values.size() - 1))];
}

// The shell as the main window gives it: a left bar, and the page itself as
// the main form.
class BenchShell : public ToolkitConversationShell
{
public:
    BenchShell() { install(this); }
    bool hasLeftBar() override { return true; }
    QWidget *getMainForm() override { return m_pMainForm; }
    int leftBarRememberedPage() override { return FormMainTabConversation; }
    int contentCurrentTab() override { return FormMainTabConversation; }

    QWidget *m_pMainForm = nullptr;
};

// Lays out the rows the first paint shows (the views' coarse relayout would
// do it a moment later) and paints the window once.
void paintWithRows(QWidget *pWindow, const QVector<FormConversationItemList *> &lists)
{
    for (FormConversationItemList *pList : lists)
        pList->treeView()->requestRelayout(true);
    pWindow->repaint();
}

// The two lists as the page holds them, one in front at a time, the one in
// front as large as the page's list pane under its heads and tool bar.
double listsStartupMs()
{
    QElapsedTimer timer;
    timer.start();
    QWidget host;
    host.resize(240, 700 - 46 - 60);
    auto *pLayout = new QStackedLayout(&host);
    auto *pCourses = new FormConversationItemList(&host);
    auto *pMessages = new FormConversationItemList(&host);
    pMessages->setTypeMask(ChatFrameBuddy | ChatFrameOA | ChatFrameNotify);
    pLayout->addWidget(pCourses);
    pLayout->addWidget(pMessages);
    FormConversationItemList::loadRecentConversations({pCourses, pMessages});
    for (FormConversationItemList *pList : {pCourses, pMessages})
        pList->treeView()->requestSort(CommonTreeViewItem::kRootHandle, pList, true);
    host.show();
    paintWithRows(&host, {pCourses, pMessages});
    return double(timer.nsecsElapsed()) / 1e6;
}

double pageStartupMs()
{
    QElapsedTimer timer;
    timer.start();
    BenchShell shell;
    ChatFrameManager manager(nullptr);
    FormConversation page(&manager);
    shell.m_pMainForm = &page;
    page.resize(900, 700);
    page.show();
    paintWithRows(&page, {page.courseList()->list(), page.messageList()->list()});
    return double(timer.nsecsElapsed()) / 1e6;
}

void startup(int nConversations)
{
    KernelDriver::reset();
    std::vector<Conversation> conversations;
    if (!KernelDriver::loadJson(userJson(nConversations, &conversations))) {
        std::printf("kernel data refused\n");
        return;
    }
    // Once each before measuring: the first widgets pay for fonts and styles.
    listsStartupMs();
    pageStartupMs();
    std::vector<double> lists;
    std::vector<double> pages;
    for (int i = 0; i < 5; ++i) {
        lists.push_back(listsStartupMs());
        QCoreApplication::processEvents();
        pages.push_back(pageStartupMs());
        QCoreApplication::processEvents();
    }
    const double dLists = percentile(lists, 0.5);
    const double dPage = percentile(pages, 0.5);
    std::printf("figure: conv.startup_ms.%d %.1f ms\n", nConversations, dLists);
    std::printf("figure: page.startup_ms.%d %.1f ms\n", nConversations, dPage);
    std::printf("figure: page.startup_ratio.%d %.3f x\n", nConversations, dPage / dLists);
    std::fflush(stdout);
}

// Selecting a row of the message list opens its chat beside the list; the
// reference shows the same panels in a bare stacked widget.
void openChat()
{
    constexpr int kChats = 50;
    constexpr int kOpens = 400;
    KernelDriver::reset();
    std::vector<Conversation> conversations;
    if (!KernelDriver::loadJson(userJson(1000, &conversations)))
        return;
    BenchShell shell;
    ChatFrameManager manager(nullptr);
    FormConversation page(&manager);
    shell.m_pMainForm = &page;
    page.resize(900, 700);
    page.show();
    FormConversationItemList *pList = page.messageList()->list();
    std::vector<ConversationItem *> rows;
    for (const Conversation &conversation : conversations) {
        if (conversation.type != ChatFrameBuddy)
            continue;
        if (ConversationItem *pItem = pList->findItem(conversation.type, conversation.id))
            rows.push_back(pItem);
        if (int(rows.size()) == kChats)
            break;
    }
    page.onMsgBtnClicked();
    QCoreApplication::processEvents();

    QStackedWidget stack;
    stack.resize(660, 700);
    for (int i = 0; i < kChats; ++i)
        stack.addWidget(new ChatPanelBaseWidget(
            FormMainTabConversation, ChatFrameBuddy, unsigned(i + 1), nullptr));
    stack.show();
    QCoreApplication::processEvents();

    std::vector<double> opens;
    std::vector<double> switches;
    for (int i = 0; i < kOpens; ++i) {
        const size_t k = size_t(i % kChats);
        QElapsedTimer timer;
        timer.start();
        pList->treeView()->setSelectedItem(rows[k], true);
        page.repaint();
        opens.push_back(double(timer.nsecsElapsed()) / 1e6);

        timer.restart();
        stack.setCurrentIndex(int(k));
        stack.repaint();
        switches.push_back(double(timer.nsecsElapsed()) / 1e6);
        // What the event loop does between two clicks.
        QCoreApplication::processEvents();
    }
    std::printf("figure: page.open_chat_ms.median %.3f ms\n", percentile(opens, 0.5));
    std::printf(
        "figure: page.open_chat_ms.worst %.3f ms\n", *std::max_element(opens.begin(), opens.end()));
    std::printf("figure: stack.switch_ms.median %.3f ms\n", percentile(switches, 0.5));
    std::printf("figure: stack.switch_ms.worst %.3f ms\n",
        *std::max_element(switches.begin(), switches.end()));
    std::fflush(stdout);
}

// Returns the road's median, in microseconds.
double run(int nConversations)
{
    KernelDriver::reset();
    std::vector<Conversation> conversations;
    if (!KernelDriver::loadJson(userJson(nConversations, &conversations))) {
        std::printf("kernel data refused\n");
        return 0;
    }

    QWidget host;
    host.resize(700, 800);
    auto *pLayout = new QHBoxLayout(&host);
    auto *pCourses = new FormConversationItemList(&host);
    auto *pMessages = new FormConversationItemList(&host);
    pMessages->setTypeMask(ChatFrameBuddy | ChatFrameOA | ChatFrameNotify);
    pLayout->addWidget(pCourses);
    pLayout->addWidget(pMessages);
    host.show();
    QCoreApplication::processEvents();

    FormConversationItemList::loadRecentConversations({pCourses, pMessages});
    for (FormConversationItemList *pList : {pCourses, pMessages}) {
        pList->treeView()->requestSort(CommonTreeViewItem::kRootHandle, pList, true);
        pList->treeView()->requestRelayout(true);
    }

    uint uLastTotal = 0;
    for (FormConversationItemList *pList : {pCourses, pMessages})
        QObject::connect(pList, &FormConversationItemList::notifyUpdateAllUnreadMsgNum,
            [&uLastTotal](uint uTotal) { uLastTotal = uTotal; });

    std::mt19937 random(42);
    std::uniform_int_distribution<size_t> pick(0, conversations.size() - 1);
    int nMisplaced = 0;
    int nSeq = 0;
    // One message on the road; its time on it in microseconds.
    const auto deliver = [&](const Conversation &conversation) {
        KernelDriver::setServerTime(kServerTime + 1 + unsigned(nSeq));
        FormConversationItemList *pList
            = conversation.type == ChatFrameTgroup ? pCourses : pMessages;
        QElapsedTimer timer;
        timer.start();
        IChatMsg *pMsg = receive(conversation, nSeq);
        pList->onNotifyRemoteMessage(conversation.type, conversation.id, pMsg, false);
        const double dUs = double(timer.nsecsElapsed()) / 1e3;
        ++nSeq;
        auto *pTop = static_cast<ConversationItem *>(
            pList->treeView()->getFirstChildItem(CommonTreeViewItem::kRootHandle));
        if (!pTop || pTop->getId() != conversation.id || uLastTotal == 0)
            ++nMisplaced;
        return dUs;
    };

    std::vector<double> road;
    std::vector<double> kernelOnly;
    road.reserve(kMessages);
    kernelOnly.reserve(kMessages);
    for (int i = 0; i < kMessages; ++i) {
        const Conversation &conversation = conversations[pick(random)];
        road.push_back(deliver(conversation));

        // The same message through the kernel alone, with no list listening.
        QObject *pHub = FormConversationItemList::sharedHub();
        pHub->blockSignals(true);
        QElapsedTimer reference;
        reference.start();
        receive(conversation, nSeq);
        kernelOnly.push_back(double(reference.nsecsElapsed()) / 1e3);
        pHub->blockSignals(false);
    }
    // Paint what the messages left pending, as the event loop would.
    QCoreApplication::processEvents();

    // Again, with what each message leaves to the event loop (the row
    // widgets' layouts, the repaint) run before the next one arrives, as the
    // loop would: the message then meets caches that the painting has
    // filled, and the loop's share is measured on its own.
    std::vector<double> roadSettled;
    std::vector<double> settled;
    for (int i = 0; i < kSettledMessages; ++i) {
        roadSettled.push_back(deliver(conversations[pick(random)]));
        QElapsedTimer settle;
        settle.start();
        QCoreApplication::sendPostedEvents();
        settled.push_back(double(settle.nsecsElapsed()) / 1e3);
    }

    std::printf(
        "figure: conv.message_us.median.%d %.1f us\n", nConversations, percentile(road, 0.5));
    std::printf("figure: conv.message_us.worst.%d %.1f us\n", nConversations,
        *std::max_element(road.begin(), road.end()));
    std::printf("figure: conv.message_us.p99.%d %.1f us\n", nConversations, percentile(road, 0.99));
    std::printf("figure: conv.message_settled_us.median.%d %.1f us\n", nConversations,
        percentile(roadSettled, 0.5));
    std::printf(
        "figure: conv.settle_us.median.%d %.1f us\n", nConversations, percentile(settled, 0.5));
    std::printf("figure: conv.kernel_only_us.median.%d %.1f us\n", nConversations,
        percentile(kernelOnly, 0.5));
    if (nMisplaced != 0)
        std::printf("warning: %d messages did not put their row on top\n", nMisplaced);
    std::fflush(stdout);
    return percentile(road, 0.5);
}

// The same messages on the whole road: the kernel calls the message router
// (and the hub), the router decides on the sound and announces the message,
// the content area hands it to the chat-frame library and to the
// conversation page, whose list puts the row on top. Another window of the
// client is active, so every sound rule is weighed; the sound itself is not
// played, since the machine's audio is not what is measured.
void runRouter(int nConversations, double dListMedian)
{
    KernelDriver::reset();
    std::vector<Conversation> conversations;
    if (!KernelDriver::loadJson(userJson(nConversations, &conversations))) {
        std::printf("kernel data refused\n");
        return;
    }
    int nSounds = 0;
    MessageSound::setPlayer([&nSounds](const QString &) { ++nSounds; });

    IM im;
    // The page reaches the left bar through the shell; the bench has none to
    // show, so a shell that says there is one stands in front of the facade.
    BenchShell shell;
    QWidget window;
    window.resize(700, 800);
    auto *pLayout = new QHBoxLayout(&window);
    auto *pRouter = new MessageRouter(&window);
    auto *pContent = new FormContentBottom(&window);
    pLayout->addWidget(pContent);
    QObject::connect(
        pRouter, &MessageRouter::onRemoteMessage, pContent, &FormContentBottom::onRemoteMessage);
    pContent->tabSelectChanged(FormMainTabConversation, true);
    // The user types in another window of the client.
    QWidget other;
    auto *pEdit = new QLineEdit(&other);
    window.show();
    other.show();
    QApplication::setActiveWindow(&other);
    pEdit->setFocus();
    FormConversation *pPage = pContent->conversationPage();
    FormConversationItemList *pCourses = pPage->courseList()->list();
    FormConversationItemList *pMessages = pPage->messageList()->list();
    // Laid out and sorted before the first message, as the list-only road is.
    for (FormConversationItemList *pList : {pCourses, pMessages}) {
        pList->treeView()->requestSort(CommonTreeViewItem::kRootHandle, pList, true);
        pList->treeView()->requestRelayout(true);
    }
    QCoreApplication::processEvents();

    std::mt19937 random(42);
    std::uniform_int_distribution<size_t> pick(0, conversations.size() - 1);
    std::vector<double> road;
    road.reserve(kMessages);
    int nMisplaced = 0;
    for (int i = 0; i < kMessages; ++i) {
        KernelDriver::setServerTime(kServerTime + 1 + unsigned(i));
        const Conversation &conversation = conversations[pick(random)];
        QElapsedTimer timer;
        timer.start();
        receive(conversation, i);
        road.push_back(double(timer.nsecsElapsed()) / 1e3);

        FormConversationItemList *pList
            = conversation.type == ChatFrameTgroup ? pCourses : pMessages;
        auto *pTop = static_cast<ConversationItem *>(
            pList->treeView()->getFirstChildItem(CommonTreeViewItem::kRootHandle));
        if (!pTop || pTop->getId() != conversation.id)
            ++nMisplaced;
        // The chat-frame stand-in keeps a record of every call; a real one
        // keeps none.
        pContent->chatFrameManager()->clearCalls();
    }
    QCoreApplication::processEvents();
    MessageSound::setPlayer(MessageSound::Player());

    std::printf(
        "figure: conv.router_us.median.%d %.1f us\n", nConversations, percentile(road, 0.5));
    std::printf("figure: conv.router_us.worst.%d %.1f us\n", nConversations,
        *std::max_element(road.begin(), road.end()));
    std::printf("figure: conv.router_us.p99.%d %.1f us\n", nConversations, percentile(road, 0.99));
    if (dListMedian > 0)
        std::printf("figure: conv.router_vs_list.%d %.2f x\n", nConversations,
            percentile(road, 0.5) / dListMedian);
    if (nMisplaced != 0)
        std::printf("warning: %d routed messages did not put their row on top\n", nMisplaced);
    if (nSounds == 0)
        std::printf("warning: no message sounded\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    // Sizes may be given on the command line, to look at one closely; the
    // start-up and chat figures are then left out.
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(QByteArray(argv[i]).toInt());
    const bool bEverything = counts.empty();
    if (bEverything)
        counts = {1000, 10000, 100000};
    for (int count : counts) {
        const double dListMedian = run(count);
        runRouter(count, dListMedian);
    }
    if (bEverything) {
        startup(1000);
        startup(10000);
        openChat();
    }
    return 0;
}
