// The conversation lists under load: a user with 1 000 and 10 000 recent
// conversations (friends and groups mixed) receives messages for random rows.
// Each message goes the way the message road takes it: the kernel stores it
// and calls its observers (the conversation hub refreshes the row), then the
// page hands it to its list, which counts it unread, moves the row up, sorts
// and announces the new total. Measured from the kernel's callback to the
// list's return, against the kernel stand-in's own share of the same road.
// Start-up is the time from the kernel's data to the lists' first layout.

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "conversation/conversationitem.h"
#include "conversation/conversationmessage.h"
#include "conversation/formconversationitemlist.h"
#include "kernel/kerneldriver.h"
#include "toolkit/commontreeview.h"

using kz::KernelDriver;

namespace {

constexpr int kMessages = 2000;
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

void run(int nConversations)
{
    KernelDriver::reset();
    std::vector<Conversation> conversations;
    if (!KernelDriver::loadJson(userJson(nConversations, &conversations))) {
        std::printf("kernel data refused\n");
        return;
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

    QElapsedTimer startup;
    startup.start();
    FormConversationItemList::loadRecentConversations({pCourses, pMessages});
    for (FormConversationItemList *pList : {pCourses, pMessages}) {
        pList->treeView()->requestSort(CommonTreeViewItem::kRootHandle, pList, true);
        pList->treeView()->requestRelayout(true);
    }
    const double dStartupMs = double(startup.nsecsElapsed()) / 1e6;

    uint uLastTotal = 0;
    for (FormConversationItemList *pList : {pCourses, pMessages})
        QObject::connect(pList, &FormConversationItemList::notifyUpdateAllUnreadMsgNum,
            [&uLastTotal](uint uTotal) { uLastTotal = uTotal; });

    std::mt19937 random(42);
    std::uniform_int_distribution<size_t> pick(0, conversations.size() - 1);
    std::vector<double> road;
    std::vector<double> kernelOnly;
    road.reserve(kMessages);
    kernelOnly.reserve(kMessages);
    int nMisplaced = 0;
    for (int i = 0; i < kMessages; ++i) {
        KernelDriver::setServerTime(kServerTime + 1 + unsigned(i));
        const Conversation &conversation = conversations[pick(random)];
        FormConversationItemList *pList
            = conversation.type == ChatFrameTgroup ? pCourses : pMessages;

        QElapsedTimer timer;
        timer.start();
        IChatMsg *pMsg = receive(conversation, i);
        pList->onNotifyRemoteMessage(conversation.type, conversation.id, pMsg, false);
        road.push_back(double(timer.nsecsElapsed()) / 1e3);

        CommonTreeView *pView = pList->treeView();
        auto *pTop = static_cast<ConversationItem *>(
            pView->getFirstChildItem(CommonTreeViewItem::kRootHandle));
        if (!pTop || pTop->getId() != conversation.id || uLastTotal == 0)
            ++nMisplaced;

        // The same message through the kernel alone, with no list listening.
        QObject *pHub = FormConversationItemList::sharedHub();
        pHub->blockSignals(true);
        QElapsedTimer reference;
        reference.start();
        receive(conversation, i);
        kernelOnly.push_back(double(reference.nsecsElapsed()) / 1e3);
        pHub->blockSignals(false);
    }
    // Paint what the messages left pending, as the event loop would.
    QCoreApplication::processEvents();

    std::printf(
        "figure: conv.message_us.median.%d %.1f us\n", nConversations, percentile(road, 0.5));
    std::printf("figure: conv.message_us.worst.%d %.1f us\n", nConversations,
        *std::max_element(road.begin(), road.end()));
    std::printf("figure: conv.message_us.p99.%d %.1f us\n", nConversations, percentile(road, 0.99));
    std::printf("figure: conv.kernel_only_us.median.%d %.1f us\n", nConversations,
        percentile(kernelOnly, 0.5));
    std::printf("figure: conv.startup_ms.%d %.1f ms\n", nConversations, dStartupMs);
    if (nMisplaced != 0)
        std::printf("warning: %d messages did not put their row on top\n", nMisplaced);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    run(1000);
    run(10000);
    return 0;
}
