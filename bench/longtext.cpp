// One very long kernel text in a shown row: a friend's remark and a last
// message of 10 MB (a peer decides how long a message is), against the same
// row with short texts in the same run.
//   shown_row   the list is loaded from the kernel's data, laid out and
//               painted, a new list each run (the row fills its widget, and
//               fills it again when the kernel answers the history the row
//               asked for);
//   refresh     a shown row is refreshed in full, laid out and painted;
//   message     a message arrives for the shown row: the kernel stores and
//               announces it, the list counts it and moves the row up, and the
//               row is laid out and painted.
// The kernel stand-in's own share is measured apart: the display-name lookup a
// refresh makes (it converts the whole remark), and storing a message with no
// list listening.

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "conversation/conversationitem.h"
#include "conversation/conversationmessage.h"
#include "conversation/formconversationitemlist.h"
#include "kernel/kernel.h"
#include "kernel/kerneldriver.h"
#include "toolkit/commontreeview.h"

using kz::KernelDriver;

namespace {

constexpr int kRuns = 7;
constexpr int kLongChars = 10 * 1024 * 1024;
constexpr unsigned kBuddy = 20001;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void figure(const char *name, const char *variant, double value)
{
    std::printf("figure: longtext.%s.%s %.2f ms\n", name, variant, value);
    std::fflush(stdout);
}

// A text of n characters in words, the way a pasted text runs.
QString longText(int n)
{
    const QString strWord = QStringLiteral("lorem ipsum dolor sit amet ");
    QString text;
    text.reserve(n);
    while (text.size() < n)
        text += strWord;
    text.truncate(n);
    return text;
}

bool loadUser(const QString &strRemark, const QString &strLastText)
{
    const QJsonObject buddy {
        {"id", double(kBuddy)}, {"name", "ann"}, {"nick", "Ann"}, {"remark", strRemark}};
    const QJsonObject recent {{"kind", "buddy"}, {"id", double(kBuddy)}, {"time", 1000},
        {"last", QJsonObject {{"sender", double(kBuddy)}, {"type", 0}, {"text", strLastText}}}};
    const QJsonObject root {{"self", QJsonObject {{"id", 10001}, {"name", "me"}}},
        {"serverTime", 1000}, {"buddies", QJsonArray {buddy}}, {"recent", QJsonArray {recent}}};
    if (KernelDriver::loadJson(QJsonDocument(root).toJson(QJsonDocument::Compact)))
        return true;
    std::printf("kernel data refused\n");
    return false;
}

// The message list in a window, as the conversation page holds it.
struct Window
{
    QWidget host;
    FormConversationItemList *pList = new FormConversationItemList(&host);

    Window()
    {
        auto *pLayout = new QVBoxLayout(&host);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->addWidget(pList);
        pList->setTypeMask(ChatFrameBuddy | ChatFrameOA | ChatFrameNotify);
        host.resize(278, 496);
        host.show();
        QCoreApplication::processEvents();
    }

    void layOutAndPaint()
    {
        pList->treeView()->requestRelayout(true);
        QCoreApplication::processEvents();
        host.repaint();
    }
};

struct Figures
{
    double shownRowMs = 0;
    double refreshMs = 0;
    double nameKernelOnlyMs = 0;
};

Figures shownRow(const QString &strRemark, const QString &strLastText)
{
    Figures result;
    if (!loadUser(strRemark, strLastText))
        return result;
    std::vector<double> shown;
    std::vector<double> refresh;
    std::vector<double> kernelOnly;
    for (int i = 0; i < kRuns; ++i) {
        Window window;
        QElapsedTimer timer;
        timer.start();
        FormConversationItemList::loadRecentConversations({window.pList});
        window.layOutAndPaint();
        shown.push_back(elapsedMs(timer));

        ConversationItem *pItem = window.pList->findItem(ChatFrameBuddy, kBuddy);
        if (!pItem || !pItem->getItemWidget()) {
            std::printf("the row is not shown\n");
            return result;
        }
        QElapsedTimer again;
        again.start();
        pItem->updateItemWidget(nullptr, ConversationItem::PartAll);
        window.layOutAndPaint();
        refresh.push_back(elapsedMs(again));

        // As the row does it: the new name takes the place of the one held.
        QString strName = Util::Form::GetUniformUserDisplayName(kBuddy);
        QElapsedTimer reference;
        reference.start();
        strName = Util::Form::GetUniformUserDisplayName(kBuddy);
        kernelOnly.push_back(elapsedMs(reference));
    }
    result.shownRowMs = median(shown);
    result.refreshMs = median(refresh);
    result.nameKernelOnlyMs = median(kernelOnly);
    return result;
}

struct MessageRoad
{
    double roadMs = 0;
    double kernelOnlyMs = 0;
};

MessageRoad incomingMessage(const QString &strText)
{
    MessageRoad result;
    if (!loadUser(QStringLiteral("Ann"), QStringLiteral("hello")))
        return result;
    Window window;
    FormConversationItemList::loadRecentConversations({window.pList});
    window.layOutAndPaint();

    kz::KernelMessageSpec spec;
    spec.uSenderId = kBuddy;
    spec.strText = strText;
    std::vector<double> road;
    std::vector<double> kernelOnly;
    for (int i = 0; i < kRuns; ++i) {
        KernelDriver::setServerTime(2000 + unsigned(i));
        QElapsedTimer timer;
        timer.start();
        IChatMsg *pMsg = KernelDriver::receiveBuddyMessage(spec);
        window.pList->onNotifyRemoteMessage(ChatFrameBuddy, kBuddy, pMsg, false);
        window.layOutAndPaint();
        road.push_back(elapsedMs(timer));

        QObject *pHub = FormConversationItemList::sharedHub();
        pHub->blockSignals(true);
        QElapsedTimer reference;
        reference.start();
        KernelDriver::receiveBuddyMessage(spec);
        kernelOnly.push_back(elapsedMs(reference));
        pHub->blockSignals(false);
    }
    result.roadMs = median(road);
    result.kernelOnlyMs = median(kernelOnly);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const QString strLong = longText(kLongChars);
    const QString strShort = QStringLiteral("see you in class");
    const QString strName = QStringLiteral("Ann");

    const Figures shortRow = shownRow(strName, strShort);
    const Figures longRemark = shownRow(strLong, strShort);
    const Figures longLast = shownRow(strName, strLong);
    figure("shown_row_ms", "short", shortRow.shownRowMs);
    figure("shown_row_ms", "remark_10mb", longRemark.shownRowMs);
    figure("shown_row_ms", "last_message_10mb", longLast.shownRowMs);
    figure("refresh_ms", "short", shortRow.refreshMs);
    figure("refresh_ms", "remark_10mb", longRemark.refreshMs);
    figure("refresh_ms", "last_message_10mb", longLast.refreshMs);
    figure("name_kernel_only_ms", "short", shortRow.nameKernelOnlyMs);
    figure("name_kernel_only_ms", "remark_10mb", longRemark.nameKernelOnlyMs);
    figure("refresh_client_ms", "remark_10mb", longRemark.refreshMs - longRemark.nameKernelOnlyMs);

    const MessageRoad shortRoad = incomingMessage(strShort);
    const MessageRoad longRoad = incomingMessage(strLong);
    figure("message_ms", "short", shortRoad.roadMs);
    figure("message_ms", "10mb", longRoad.roadMs);
    figure("message_kernel_only_ms", "short", shortRoad.kernelOnlyMs);
    figure("message_kernel_only_ms", "10mb", longRoad.kernelOnlyMs);
    figure("message_client_ms", "10mb", longRoad.roadMs - longRoad.kernelOnlyMs);
    return 0;
}
