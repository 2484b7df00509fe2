// Entering a group through its class channel: the take-over test, joining
// once, the join results with the check against another running broadcast,
// the end of a session and the refusals that ask for a group right. Every
// kernel answer is fired through the stand-in's driver.

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QtTest>

#include "chatframe/chatframemanager.h"
#include "features/convenienttoast.h"
#include "kernel/kerneldriver.h"
#include "shell/entertgrouplogic.h"
#include "support/shellfixture.h"
#include "toolkit/clipedwindowforwin.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

using kz::KernelDriver;

namespace {

constexpr unsigned kMe = 10001;
constexpr unsigned kTeacher = 20001;
constexpr unsigned kAvailable = 30001; // a full member's group
constexpr unsigned kLiving = 30002; // visited through its channel, class running
constexpr unsigned kOver = 30003; // visited through its channel, no class
constexpr unsigned kElsewhere = 30000; // the broadcast the user is in already
// loadKernel makes no group with this id, so it stands for a group the kernel has no information
// about.
constexpr unsigned kUnknown = 39999;

// The user's groups; otherHost names who hosts the broadcast the user is in
// already (0: the user is in none).
bool loadKernel(unsigned otherHost = 0)
{
    // The three groups differ in what the logic looks at: kAvailable has no channel and is not
    // marked unavailable, kLiving has a living channel, and kOver has a channel that is not
    // living. Ids are cast to double because QJsonValue has no constructor for unsigned and the
    // choice would be ambiguous.
    QJsonArray groups {
        QJsonObject {{"id", double(kAvailable)}, {"name", "Maths"}, {"value", 501}},
        QJsonObject {{"id", double(kLiving)}, {"name", "Physics"}, {"value", 502},
            {"available", false},
            {"channel",
                QJsonObject {{"host", double(kTeacher)}, {"self", double(kMe)}, {"living", true},
                    {"sessionState", 1}}}},
        QJsonObject {{"id", double(kOver)}, {"name", "Chemistry"}, {"available", false},
            {"channel", QJsonObject {{"host", double(kTeacher)}, {"self", double(kMe)}}}},
    };
    // The active channel exists only on request. Its host decides the case: kMe makes the user the
    // broadcaster there, kTeacher makes the user a listener.
    if (otherHost != 0)
        groups.append(QJsonObject {{"id", double(kElsewhere)}, {"name", "Elsewhere"},
            {"channel",
                QJsonObject {{"host", double(otherHost)}, {"self", double(kMe)}, {"living", true},
                    {"active", true}, {"sessionState", 1}}}});
    const QJsonObject root {
        {"self", QJsonObject {{"id", double(kMe)}, {"name", "me"}}}, {"groups", groups}};
    QString strError;
    const bool bOk
        = KernelDriver::loadJson(QJsonDocument(root).toJson(QJsonDocument::Compact), &strError);
    if (!bOk)
        qWarning() << strError;
    return bOk;
}

QStringList requests()
{
    // Reading also empties the log, so each call returns just the requests sent since the last
    // one. Tests call it once without using the result to drop the requests of their own setup.
    const QStringList log = KernelDriver::requestLog();
    KernelDriver::clearRequests();
    return log;
}

QString leaveLiving()
{
    // Sent before RequestLeaveTgroupChannel when kLiving is left. kOver, whose channel is not
    // living, is left without it.
    return QStringLiteral("CloseAvChannel(2, %1)").arg(kLiving);
}

} // namespace

// Most tests build a fresh EnterTgroupLogic, enter or join a group, fire a kernel answer and
// compare the request log with the expected list. The logic hears the kernel through the observers
// it registers on construction, so it has to exist before an answer is fired.
class tst_EnterTgroupLogic : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        KernelDriver::reset();
        // With automatic answers off, a join stays pending until the test fires its result.
        KernelDriver::setAutoRespond(false);
        // The toast record is static and would otherwise carry toasts over from an earlier test.
        ConvenientToast::clearRecord();
        QVERIFY(loadKernel());
    }

    void cleanup()
    {
        // The facade's main window goes by deferred deletion, and a window
        // takes the windows it owns with it: each one is deleted once, through
        // a guard.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QPointer<QWidget>> windows;
        for (QWidget *pWidget : QApplication::topLevelWidgets())
            windows.append(pWidget);
        // A window that went with its owner has left a null guard here, and deleting null does
        // nothing.
        for (const QPointer<QWidget> &pWindow : qAsConst(windows))
            delete pWindow.data();
    }

    void registersSevenObserversInOrder()
    {
        KernelDriver::clearObserverEvents();
        {
            // The inner scope ends the logic's life, so the count of 0 after it shows that the
            // destructor takes back all the registrations.
            EnterTgroupLogic logic;
            QCOMPARE(KernelDriver::observerLog(),
                QStringList({"add IMessageTgroupJoinObserver", "add IMessageTgroupSessionObserver",
                    "add IMessageTgroupInviteMicObserver", "add IMessageTgroupMicObserver",
                    "add IMessageTgroupInviteVideoObserver",
                    "add IMessageTgroupAuthorizeWBObserver",
                    "add IMessageTgroupAuthorizePPTObserver"}));
        }
        QCOMPARE(KernelDriver::observerCount(), 0);

        // Without the group service nothing is registered, and no join goes out.
        KernelDriver::setServiceEnabled(kz::KernelService::Tgroup, false);
        EnterTgroupLogic logic;
        QCOMPARE(KernelDriver::observerCount(), 0);
        // The return value says that the group is entered through its channel, not that a join was
        // sent: it is true here although nothing becomes pending.
        QVERIFY(logic.enterTgroup(ChatFrameTgroup, kLiving));
        QVERIFY(!logic.isPending(kLiving));
    }

    void takeOver_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("id");
        QTest::addColumn<bool>("takenOver");
        // The list expected from the first call. An empty one also means that the group must not
        // become pending.
        QTest::addColumn<QStringList>("requests");
        QTest::addRow("a buddy's chat") << int(ChatFrameBuddy) << kLiving << false << QStringList();
        QTest::addRow("an official account")
            << int(ChatFrameOA) << kLiving << false << QStringList();
        QTest::addRow("a group the user belongs to")
            << int(ChatFrameTgroup) << kAvailable << false << QStringList();
        QTest::addRow("a group visited through its channel")
            << int(ChatFrameTgroup) << kLiving << true
            << QStringList {QStringLiteral("RequestJoinTgroupChannel(%1)").arg(kLiving)};
        // Without information the group cannot be recognised as one the user belongs to, so it is
        // treated like a visited one and joined.
        QTest::addRow("a group without information")
            << int(ChatFrameTgroup) << kUnknown << true
            << QStringList {QStringLiteral("RequestJoinTgroupChannel(%1)").arg(kUnknown)};
        // Id 0 is taken over as well, but no join is sent for it.
        QTest::addRow("group id 0") << int(ChatFrameTgroup) << 0u << true << QStringList();
    }

    void takeOver()
    {
        QFETCH(int, type);
        QFETCH(uint, id);
        QFETCH(bool, takenOver);
        // This local list hides the helper of the same name, which is why the helper is called as
        // ::requests() below.
        QFETCH(QStringList, requests);
        EnterTgroupLogic logic;
        QCOMPARE(logic.enterTgroup(ChatFrameType(type), id), takenOver);
        QCOMPARE(::requests(), requests);
        QCOMPARE(logic.isPending(id), !requests.isEmpty());
        // A second request is taken over the same way without a new join.
        QCOMPARE(logic.enterTgroup(ChatFrameType(type), id), takenOver);
        QCOMPARE(::requests(), QStringList());
    }

    void joinFillsTheChannelRecord()
    {
        EnterTgroupLogic logic;
        // No result is fired in this test: the name and value from the group's information are in
        // the record as soon as the join has been requested.
        logic.joinTgroupChannel(kLiving);
        kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
        ITgroupChannelRecord *pRecord = pDataCenter->GetTgroupChannelRecord(kLiving);
        QCOMPARE(QByteArray(pRecord->GetTgroupName()), QByteArray("Physics"));
        QCOMPARE(pRecord->GetTgroupValue(), 502u);
    }

    void refusedJoinIsTriedAgain()
    {
        // A negative result means that the kernel did not accept the request. The group must then
        // not stay pending, or the second call would be taken for a repeat and send nothing; two
        // logged requests show that it was tried again.
        KernelDriver::setRequestResult(QStringLiteral("RequestJoinTgroupChannel"), -1);
        EnterTgroupLogic logic;
        QVERIFY(logic.enterTgroup(ChatFrameTgroup, kLiving));
        QVERIFY(!logic.isPending(kLiving));
        QVERIFY(logic.enterTgroup(ChatFrameTgroup, kLiving));
        QCOMPARE(requests().size(), 2);
    }

    void openChatPanelKeepsTheChannel()
    {
        QWidget page;
        ChatFrameManager manager(&page);
        EnterTgroupLogic logic;
        logic.joinTgroupChannel(kLiving);
        QVERIFY(logic.isPending(kLiving));
        manager.openChatFramePanel(
            &page, FormMainTabConversation, ChatFrameTgroup, kLiving, 0, true);
        // Drops the join and whatever opening the panel sent, so the empty list at the end speaks
        // for the leave and the second join alone.
        requests();
        // With the group's chat open, leaving only forgets the group and
        // joining only drops it from the pending ones.
        logic.leaveTgroupChannel(kLiving);
        QVERIFY(!logic.isPending(kLiving));
        logic.joinTgroupChannel(kLiving);
        QVERIFY(!logic.isPending(kLiving));
        QCOMPARE(requests(), QStringList());
    }

    void joinResults_data()
    {
        QTest::addColumn<uint>("group");
        QTest::addColumn<uint>("otherHost");
        QTest::addColumn<int>("result");
        // 0 expects no box, 2 the question with Yes and No, 4 the notice without a No button.
        QTest::addColumn<int>("boxSet");
        QTest::addColumn<QString>("answer");
        // What the kernel returns for RequestLeaveTgroupSession; it matters just in the rows that
        // answer yes.
        QTest::addColumn<int>("leaveSessionResult");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("toast");

        const QString leave = QStringLiteral("RequestLeaveTgroupChannel(%1)");
        // The order is part of the expectation: the living channel is closed first and left
        // second. The local name hides the helper, hence the :: in front of it.
        const QStringList leaveLiving {::leaveLiving(), leave.arg(kLiving)};
        QTest::addRow("joined, no other broadcast")
            << kLiving << 0u << 0 << 0 << "" << 0 << QStringList() << true << "";
        // 32822 is handled like 0 here, and again in a row below that goes through the question.
        QTest::addRow("32822 joins too")
            << kLiving << 0u << 32822 << 0 << "" << 0 << QStringList() << true << "";
        QTest::addRow("a failed join leaves the living channel")
            << kLiving << 0u << 7 << 0 << "" << 0 << leaveLiving << false << "";
        QTest::addRow("a failed join leaves a channel without class")
            << kOver << 0u << 13 << 0 << "" << 0 << QStringList {leave.arg(kOver)} << false << "";
        // There is no channel to close or leave, so the group merely stops being pending.
        QTest::addRow("a failed join of a group without channel only forgets it")
            << kUnknown << 0u << 7 << 0 << "" << 0 << QStringList() << false << "";
        // No answer is given in this row: the channel is left as soon as the result arrives, and
        // the box only tells the user.
        QTest::addRow("broadcasting elsewhere: left, and told")
            << kLiving << kMe << 0 << 4 << "" << 0 << leaveLiving << false << "";
        QTest::addRow("watching elsewhere, no: left")
            << kLiving << kTeacher << 0 << 2 << "no" << 0 << leaveLiving << false << "";
        // After yes the group stays pending, since the user is still entering it. The session
        // request names the group being entered, not kElsewhere.
        QTest::addRow("watching elsewhere, yes: the session is left")
            << kLiving << kTeacher << 32822 << 2 << "yes" << 0
            << QStringList {QStringLiteral("RequestLeaveTgroupSession(%1)").arg(kLiving)} << true
            << "";
        // When the session request fails, the logic falls back to the full leave, so the refused
        // request comes first in the list and the two leave requests follow.
        QTest::addRow("watching elsewhere, yes, the kernel refuses: left")
            << kLiving << kTeacher << 0 << 2 << "yes" << -1
            << QStringList {QStringLiteral("RequestLeaveTgroupSession(%1)").arg(kLiving),
                   ::leaveLiving(), leave.arg(kLiving)}
            << false << "";
        // kOver has no living class to switch to, so yes ends in leaving the channel and a toast
        // instead of a session request.
        QTest::addRow("watching elsewhere, yes, the broadcast is over")
            << kOver << kTeacher << 0 << 2 << "yes" << 0 << QStringList {leave.arg(kOver)} << false
            << "The broadcast is over.";
    }

    void joinResults()
    {
        QFETCH(uint, group);
        QFETCH(uint, otherHost);
        QFETCH(int, result);
        QFETCH(int, boxSet);
        QFETCH(QString, answer);
        QFETCH(int, leaveSessionResult);
        QFETCH(QStringList, requests);
        QFETCH(bool, pending);
        QFETCH(QString, toast);

        // Replaces the kernel data loaded by init, which has no other broadcast.
        QVERIFY(loadKernel(otherHost));
        KernelDriver::setRequestResult(
            QStringLiteral("RequestLeaveTgroupSession"), leaveSessionResult);
        QWidget active;
        active.show();
        QApplication::setActiveWindow(&active);
        // Activation may reach the application later through the event loop. The box takes its
        // owner from the active window, so the test waits for it before going on.
        QTRY_COMPARE(QApplication::activeWindow(), &active);

        EnterTgroupLogic logic;
        // The group has to be entered first, as results for groups that are not pending are
        // ignored. The join request itself is then dropped from the log.
        QVERIFY(logic.enterTgroup(ChatFrameTgroup, group));
        ::requests();
        KernelDriver::joinTgroupResult(group, static_cast<unsigned short>(result));

        CommonMessageBox *pBox = logic.openBox(group);
        QCOMPARE(pBox != nullptr, boxSet != 0);
        if (pBox) {
            const QString strText
                = pBox->findChild<PlatformLabelBig *>(QStringLiteral("contentText"))->text();
            QCOMPARE(strText,
                boxSet == 4
                    ? QStringLiteral("You cannot participate in this broadcast while broadcasting.")
                    : QStringLiteral("You are listening to other broadcast.Do you want to switch "
                                     "to this broadcast?"));
            // Hidden is asked instead of visible because isHidden tells whether the button itself
            // was hidden, whatever the state of its window.
            QCOMPARE(!pBox->findChild<PlatformPushButtonBig *>(QStringLiteral("btnNo"))->isHidden(),
                boxSet == 2);
            // Owned by the active window, modal over it.
            QCOMPARE(pBox->boxWindow()->parentWidget(), &active);
            QCOMPARE(pBox->boxWindow()->windowModality(), Qt::WindowModal);
            // A second answer for the group while the box is open opens no other.
            KernelDriver::joinTgroupResult(group, static_cast<unsigned short>(result));
            QCOMPARE(logic.openBox(group), pBox);
            QCOMPARE(active.findChildren<QWidget *>(QStringLiteral("CommonMessageBox")).size(), 1);
        }
        // Every row with an answer also expects a box, so pBox is not null in these two branches.
        if (answer == QLatin1String("yes"))
            pBox->onClickedYes();
        else if (answer == QLatin1String("no"))
            pBox->onClickedNo();

        // Covers the requests sent on the result and on the answer together. In rows with a box
        // the result was fired twice, yet each request is expected once.
        QCOMPARE(::requests(), requests);
        QCOMPARE(logic.isPending(group), pending);
        if (toast.isEmpty()) {
            QVERIFY(ConvenientToast::toasts().isEmpty());
        } else {
            QCOMPARE(ConvenientToast::toasts().size(), 1);
            QCOMPARE(ConvenientToast::toasts().first().text, toast);
            QCOMPARE(ConvenientToast::toasts().first().duration, 3000);
            // The toast is keyed by the group it speaks of.
            QCOMPARE(ConvenientToast::toasts().first().key, group);
        }
    }

    void resultForAGroupJoinedElsewhereIsIgnored()
    {
        // Hosting elsewhere gives both results something to do if they were not ignored: 7 would
        // leave the channel, 0 would leave it and open the notice. The group was never entered
        // through this logic, so neither happens.
        QVERIFY(loadKernel(kMe));
        EnterTgroupLogic logic;
        KernelDriver::joinTgroupResult(kLiving, 7);
        KernelDriver::joinTgroupResult(kLiving, 0);
        QCOMPARE(requests(), QStringList());
        QVERIFY(!logic.openBox(kLiving));
    }

    void withoutAnActiveWindowTheMainWindowOwnsTheBox()
    {
        QVERIFY(loadKernel(kTeacher));
        IM im;
        CommonWnd<TestMainForm> *pWnd = adoptTestMainWindow(im);
        // Takes away the preferred owner, so that the fallback to the main window is what gets
        // tested.
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY(!QApplication::activeWindow());
        EnterTgroupLogic logic;
        logic.enterTgroup(ChatFrameTgroup, kLiving);
        KernelDriver::joinTgroupResult(kLiving, 0);
        CommonMessageBox *pBox = logic.openBox(kLiving);
        QVERIFY(pBox);
        QCOMPARE(pBox->boxWindow()->parentWidget(), pWnd->window());
    }

    void answerAfterTheLogicIsGoneCallsNothing()
    {
        QVERIFY(loadKernel(kTeacher));
        QWidget active;
        active.show();
        QApplication::setActiveWindow(&active);
        QTRY_COMPARE(QApplication::activeWindow(), &active);
        auto *pLogic = new EnterTgroupLogic;
        pLogic->enterTgroup(ChatFrameTgroup, kLiving);
        KernelDriver::joinTgroupResult(kLiving, 0);
        // The box is not deleted with the logic: it is still clicked after the logic is gone.
        QPointer<CommonMessageBox> pBox = pLogic->openBox(kLiving);
        QVERIFY(pBox);
        delete pLogic;
        // Clears the join and anything sent up to the deletion. With the logic alive, no would
        // leave the channel, so an empty log afterwards shows that the answer no longer reaches
        // it.
        requests();
        pBox->onClickedNo();
        QCOMPARE(requests(), QStringList());
    }

    void sessionEnd_data()
    {
        QTest::addColumn<uint>("group");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<uint>("reason");
        QTest::addColumn<bool>("rightRequested");
        QTest::addColumn<QStringList>("requests");

        const QString leave = QStringLiteral("RequestLeaveTgroupChannel(%1)");
        QTest::addRow("a plain end leaves the channel 20 ms later")
            << kOver << true << 0u << false << QStringList {leave.arg(kOver)};
        // 0x0300 has the low byte 0x00, so it counts as reason 0, a plain end. 0x0001 in the next
        // row has the low byte 1 and the channel is kept.
        QTest::addRow("only the low byte of the reason counts")
            << kOver << true << 0x0300u << false << QStringList {leave.arg(kOver)};
        QTest::addRow("an end for a reason stays")
            << kOver << true << 0x0001u << false << QStringList();
        QTest::addRow("a group not joined here") << kOver << false << 0u << false << QStringList();
        // Joining makes this group pending, but with no information about it the session end sends
        // nothing.
        QTest::addRow("a group without information")
            << kUnknown << true << 0u << false << QStringList();
        // A requested right changes the outcome of the same plain end: the session is left instead
        // of the channel, and without the delay.
        QTest::addRow("after a right was requested the session is left")
            << kOver << true << 0u << true
            << QStringList {QStringLiteral("RequestLeaveTgroupSession(%1)").arg(kOver)};
    }

    void sessionEnd()
    {
        QFETCH(uint, group);
        QFETCH(bool, joined);
        QFETCH(uint, reason);
        QFETCH(bool, rightRequested);
        QFETCH(QStringList, requests);

        EnterTgroupLogic logic;
        if (joined)
            logic.joinTgroupChannel(group);
        if (rightRequested) {
            // Identity 5 is needed for the refusal 32909 to lead to a right request; with identity
            // 0 the logic does not ask. The request sent here is dropped from the log before the
            // session ends.
            KernelDriver::changeTgroupRole(group, 5);
            KernelDriver::fire<IMessageTgroupMicObserver>(
                [&](IMessageTgroupMicObserver *p) { p->OnTgroupMicResponse(group, 32909); });
            QVERIFY(logic.isRightRequested());
        }
        ::requests();
        KernelDriver::endTgroupSession(group, reason);
        // Only the channel leave is delayed, so the first expected request decides whether to wait
        // or to compare at once.
        if (!requests.isEmpty()
            && requests.first().startsWith(QLatin1String("RequestLeaveTgroupChannel"))) {
            // Not at once: the channel is left after the session end is done.
            QCOMPARE(::requests(), QStringList());
            // QTRY_COMPARE evaluates its expression repeatedly. It reads the log directly because
            // ::requests() would empty it on each try.
            QTRY_COMPARE(KernelDriver::requestLog(), requests);
            QVERIFY(!logic.isPending(group));
        } else {
            QCOMPARE(::requests(), requests);
        }
        // The session end clears the flag, also in the row where it was set before.
        QVERIFY(!logic.isRightRequested());
    }

    void rightRefusals_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<uint>("result");
        QTest::addColumn<int>("identity");
        QTest::addColumn<bool>("requested");
        QTest::addRow("microphone") << "mic" << 32909u << 5 << true;
        // 0x1808D is 98445, and its low 16 bits are 0x808D, which is 32909. The microphone answer
        // is judged by those 16 bits and still matches.
        QTest::addRow("microphone, high half set") << "mic" << 0x1808Du << 5 << true;
        QTest::addRow("microphone invitation") << "inviteMic" << 32909u << 5 << true;
        // The invitation answer is compared at full width, so 98445 is not 32909 and no right is
        // requested.
        QTest::addRow("microphone invitation, high half set")
            << "inviteMic" << 0x1808Du << 5 << false;
        QTest::addRow("video invitation") << "inviteVideo" << 32909u << 5 << true;
        QTest::addRow("whiteboard") << "wb" << 32909u << 5 << true;
        QTest::addRow("slides") << "ppt" << 32909u << 5 << true;
        // One below the value that asks for a right, with the same identity, so the result alone
        // makes the difference.
        QTest::addRow("another result") << "ppt" << 32908u << 5 << false;
        QTest::addRow("a member is not asked") << "mic" << 32909u << 0 << false;
    }

    void rightRefusals()
    {
        QFETCH(QString, answer);
        QFETCH(uint, result);
        QFETCH(int, identity);
        QFETCH(bool, requested);
        // The role is set before the answer is fired because the same result is treated
        // differently for identity 5 and 0. The group is not joined first: these answers are
        // handled without a pending join.
        KernelDriver::changeTgroupRole(kOver, identity);
        EnterTgroupLogic logic;
        if (answer == QLatin1String("mic"))
            KernelDriver::fire<IMessageTgroupMicObserver>(
                [&](IMessageTgroupMicObserver *p) { p->OnTgroupMicResponse(kOver, result); });
        else if (answer == QLatin1String("inviteMic"))
            KernelDriver::fire<IMessageTgroupInviteMicObserver>(
                [&](IMessageTgroupInviteMicObserver *p) {
                    p->OnTgroupInviteMicResponse(kOver, kMe, result, 0);
                });
        else if (answer == QLatin1String("inviteVideo"))
            KernelDriver::fire<IMessageTgroupInviteVideoObserver>(
                [&](IMessageTgroupInviteVideoObserver *p) {
                    p->OnTgroupInviteVideoResponse(kOver, kMe, result, 0);
                });
        else if (answer == QLatin1String("wb"))
            KernelDriver::fire<IMessageTgroupAuthorizeWBObserver>(
                [&](IMessageTgroupAuthorizeWBObserver *p) {
                    p->OnTgroupAuthorizeWBResponse(kOver, result);
                });
        else
            KernelDriver::fire<IMessageTgroupAuthorizePPTObserver>(
                [&](IMessageTgroupAuthorizePPTObserver *p) {
                    p->OnTgroupAuthorizePPTResponse(kOver, result);
                });
        // The flag and the request go together: when the flag stays false, the log must be empty
        // too.
        QCOMPARE(logic.isRightRequested(), requested);
        QCOMPARE(requests(),
            requested ? QStringList {QStringLiteral("RequestTgroupRight(%1)").arg(kOver)}
                      : QStringList());
    }
};

QTEST_MAIN(tst_EnterTgroupLogic)
#include "tst_entertgrouplogic.moc"
