/*
 * Builds the main form on the kernel's sample data and checks what its constructor sets up and how
 * it then reacts to events. Kernel events are fired through KernelDriver, whose observer log shows
 * the order in which the parts register. What the form asks of the features is read from the call
 * record of Uifeatures, which the form itself creates, so that record can be read only while a
 * form lives. Settings and server time are put in place before the form is built, while the clock
 * is replaced afterwards, before the time check is triggered by hand.
 */
#include "shell/formmain.h"

#include <QtTest>

#include <QApplication>
#include <QHBoxLayout>
#include <QTimer>

#include "common/utilmisc.h"
#include "features/autologin.h"
#include "features/convenienttoast.h"
#include "features/uifeatures.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "shell/formcontentbottom.h"
#include "shell/formerrorhint.h"
#include "shell/formleftbar.h"
#include "shell/messagerouter.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/platformpushbutton.h"

using kz::KernelDriver;
using kz::KernelService;

namespace {

// The local clock the time-check rows read: a fixed instant, in UTC.
const QDateTime kNow(QDate(2026, 12, 29), QTime(9, 30), Qt::UTC);

QStringList callNames(const QList<FeaturesCall> &calls)
{
    QStringList names;
    for (const FeaturesCall &call : calls)
        names.append(call.name);
    return names;
}

// Gives an empty list both when the call was not made and when no Uifeatures exists, so a caller
// expecting zero calls needs a living form for the result to mean anything.
QList<FeaturesCall> callsNamed(const char *name)
{
    QList<FeaturesCall> found;
    if (Uifeatures *pFeatures = Uifeatures::getInstance()) {
        for (const FeaturesCall &call : pFeatures->calls()) {
            if (call.name == QLatin1String(name))
                found.append(call);
        }
    }
    return found;
}

// The message boxes shown now, oldest first.
QList<CommonMessageBox *> messageBoxes()
{
    QList<CommonMessageBox *> boxes;
    // Looks through allWidgets() rather than the top-level ones, so that a box is found whatever
    // its parent is.
    for (QWidget *pWidget : QApplication::allWidgets()) {
        if (auto *pBox = qobject_cast<CommonMessageBox *>(pWidget))
            boxes.append(pBox);
    }
    return boxes;
}

// Where in the observer log the first registration of an interface stands.
int firstAdd(const QStringList &log, const char *lpInterface)
{
    // Gives -1 when the interface was never registered. startUpOrder() asks for 0 first and rising
    // positions after it, so a missing registration breaks the chain as a wrong order does.
    return log.indexOf(QLatin1String("add ") + QLatin1String(lpInterface));
}

} // namespace

class tst_FormMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void childTree();
    void emptyWithoutTheGroupService();
    void startUpOrder();
    void firstPage_data();
    void firstPage();
    void hotKeyConflict_data();
    void hotKeyConflict();
    void groupLiveException();
    void errorHintOverTheContentArea_data();
    void errorHintOverTheContentArea();
    void systemTimeCheck_data();
    void systemTimeCheck();
    void systemTimeCheckWaitsOnTheForm();
    void destructionRemovesTheObservers();
};

// Besides the kernel, the settings and the toast and login records outlive a form, so they are
// cleared here; otherwise a row that sets appStore would change the first page of later tests.
void tst_FormMain::init()
{
    KernelDriver::reset();
    QString error;
    QVERIFY2(KernelDriver::loadJsonFile(KernelDriver::samplePath(), &error), qPrintable(error));
    Settings::instance()->resetToDefaults();
    ConvenientToast::clearRecord();
    AutoLogin::clearRecord();
}

// Objects released with deleteLater() go only when their events are delivered. Doing it here keeps
// a box of one test from turning up in the messageBoxes() of the next.
void tst_FormMain::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_FormMain::childTree()
{
    FormMain form;
    QCOMPARE(form.objectName(), QStringLiteral("FormMain"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
    // The offscreen screen is a small one (10 inches); the test runs again on
    // a large virtual screen, where the form keeps its designed height.
    const bool bSmall = qEnvironmentVariableIntValue("ZEMBRA_EXPECT_SMALL_SCREEN") == 1;
    // Checks the environment's claim against the code's own 12-inch test first, so a wrongly set
    // variable fails here and not as a puzzling size below.
    QCOMPARE(Util::Misc::checkSmallScreenSize(12.0), bSmall);
    // On a small screen the minimum and the starting height are both 640; otherwise they are 680
    // and 688. The width is 1140 either way.
    QCOMPARE(form.minimumSize(), QSize(1140, bSmall ? 640 : 680));
    QCOMPARE(form.size(), QSize(1140, bSmall ? 640 : 688));

    QWidget *pLeft = form.findChild<QWidget *>(QStringLiteral("leftBar"));
    QWidget *pRight = form.findChild<QWidget *>(QStringLiteral("rightContent"));
    QVERIFY(pLeft && pRight);
    // Equal minimum and maximum widths pin the left bar at 68 while its height stays free. The
    // banner's position is worked out from this 68 further down.
    QCOMPARE(pLeft->minimumSize(), QSize(68, 0));
    QCOMPARE(pLeft->maximumSize(), QSize(68, QWIDGETSIZE_MAX));
    auto *pLayout = qobject_cast<QHBoxLayout *>(form.layout());
    QVERIFY(pLayout);
    QCOMPARE(pLayout->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(pLayout->spacing(), 0);
    QCOMPARE(pLayout->contentsMargins(), QMargins());

    auto *pLeftBar = pLeft->findChild<FormLeftBar *>();
    auto *pContent = pRight->findChild<FormContentBottom *>();
    QVERIFY(pLeftBar && pContent);
    // findChild() searches all descendants, so the parent is compared as well to show that each
    // part sits directly in its container.
    QCOMPARE(pLeftBar->parentWidget(), pLeft);
    QCOMPARE(pContent->parentWidget(), pRight);
    QCOMPARE(pLeft->layout()->contentsMargins(), QMargins());
    QCOMPARE(pRight->layout()->contentsMargins(), QMargins());

    QVERIFY(form.errorHint());
    QCOMPARE(form.errorHint()->parentWidget(), &form);
    QCOMPARE(form.errorHint()->size(), QSize(500, 64));
    // The form has not been shown, so isVisible() would be false for any child. isHidden() tells
    // that the banner itself stays away once the form appears.
    QVERIFY(form.errorHint()->isHidden());
    QVERIFY(form.router());
    QCOMPARE(form.router()->parent(), &form);
    QVERIFY(Uifeatures::getInstance());
    QCOMPARE(Uifeatures::getInstance()->parent(), &form);
    QCOMPARE(form.findChildren<AutoLogin *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

// With the group service off the form keeps its outer containers but creates none of the parts
// inside. The log is read after the inner scope, so it also shows that the destructor removes
// nothing that was never added.
void tst_FormMain::emptyWithoutTheGroupService()
{
    KernelDriver::setServiceEnabled(KernelService::Tgroup, false);
    KernelDriver::clearObserverEvents();
    {
        FormMain form;
        QVERIFY(form.findChild<QWidget *>(QStringLiteral("leftBar")));
        QVERIFY(!form.findChild<FormLeftBar *>());
        QVERIFY(!form.findChild<FormContentBottom *>());
        QVERIFY(!form.findChild<MessageRouter *>());
        QVERIFY(!form.findChild<FormErrorHint *>());
        QVERIFY(!form.findChild<AutoLogin *>());
        QVERIFY(!form.systemTimeCheckTimer());
        QVERIFY(!Uifeatures::getInstance());
        QVERIFY(!ConvenientToast::areaWidget(0, 0));
        QCOMPARE(KernelDriver::observerCount(), 0);
    }
    QVERIFY(KernelDriver::observerLog().isEmpty());
}

// One interface stands for each part, taken by its first registration. The live exception observer
// must be the very first entry in the log, as the form registers it before creating its children.
void tst_FormMain::startUpOrder()
{
    KernelDriver::clearObserverEvents();
    FormMain form;
    const QStringList log = KernelDriver::observerLog();
    // The form's own observer, then the banner, the router, the left bar and
    // the content area's pages, as they are created.
    const int live = firstAdd(log, "IMessageTgroupExceptionLiveObserver");
    const int banner = firstAdd(log, "IMessageTgroupRecoverObserver");
    const int router = firstAdd(log, "IMessageBuddyChatObserver");
    const int leftBar = firstAdd(log, "IMessageAvatarShowHotSpotObserver");
    const int hub = firstAdd(log, "IMessageBuddyHistoryChatObserver");
    const int entry = firstAdd(log, "IMessageTgroupAuthorizePPTObserver");
    QVERIFY2(live == 0 && live < banner && banner < router && router < leftBar && leftBar < hub
            && hub < entry,
        qPrintable(log.join(QLatin1Char('\n'))));
    QCOMPARE(KernelDriver::observerCount("IMessageTgroupExceptionLiveObserver"), 1);

    QVERIFY(Uifeatures::getInstance());
    // The whole list is compared, so an added, missing or reordered call to the features while the
    // form is built fails here.
    QCOMPARE(callNames(Uifeatures::getInstance()->calls()),
        (QStringList {"setGLobalHotKey", "createCommonNotice", "createSysNotice"}));
    // The router's toasts show over this form.
    QCOMPARE(ConvenientToast::areaWidget(0, 0), &form);
    QVERIFY(form.systemTimeCheckTimer());
}

void tst_FormMain::firstPage_data()
{
    QTest::addColumn<bool>("appStore");
    QTest::addColumn<int>("page");
    QTest::addRow("discovery") << false << int(FormMainTabFoundpage);
    QTest::addRow("app store: conversations") << true << int(FormMainTabConversation);
}

void tst_FormMain::firstPage()
{
    QFETCH(bool, appStore);
    QFETCH(int, page);
    // Loaded before the form is built, since the first page is chosen during construction.
    if (appStore)
        QVERIFY(Settings::instance()->loadJson(R"({"appStore": true})"));
    FormMain form;
    QCOMPARE(int(FormContentBottom::getInstance()->getCurrentTab()), page);
    // The left bar keeps its own idea of the page, which has to agree with the content area from
    // the start.
    QCOMPARE(int(FormLeftBar::getInstance()->rememberedPage()), page);
}

void tst_FormMain::hotKeyConflict_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("settingsShown");
    QTest::addRow("ok opens the settings") << "btnYes" << true;
    QTest::addRow("cancel does nothing") << "btnNo" << false;
}

void tst_FormMain::hotKeyConflict()
{
    QFETCH(QString, button);
    QFETCH(bool, settingsShown);
    QWidget window;
    // Owned by the window, which deletes it when the test returns.
    auto *pForm = new FormMain(&window);
    window.show();
    QVERIFY(messageBoxes().isEmpty());
    emit Uifeatures::getInstance()->hotKeyConflict();
    // Read straight after the emit, so the box must open without blocking; a nested event loop
    // would hold the test at the emit.
    const QList<CommonMessageBox *> boxes = messageBoxes();
    QCOMPARE(boxes.size(), 1);
    QPointer<CommonMessageBox> pBox = boxes.first();
    // Window-modal over the form's window, with Ok and Cancel.
    QVERIFY(pBox->boxWindow());
    QCOMPARE(pBox->boxWindow()->parentWidget(), &window);
    QCOMPARE(pBox->boxWindow()->windowModality(), Qt::WindowModal);
    auto *pButton = pBox->findChild<PlatformPushButtonBig *>(button);
    QVERIFY(pButton);
    QCOMPARE(pBox->findChild<PlatformPushButtonBig *>(QStringLiteral("btnYes"))->text(),
        QStringLiteral("Ok"));
    QTest::mouseClick(pButton, Qt::LeftButton);
    QTRY_VERIFY(!pBox);

    const QList<FeaturesCall> shown = callsNamed("showSysSetting");
    QCOMPARE(shown.size(), settingsShown ? 1 : 0);
    if (settingsShown) {
        // The settings are opened over the form's window, not over the form itself.
        QCOMPARE(shown.first().args.value(0).value<QObject *>(), &window);
        QCOMPARE(shown.first().args.value(1).toInt(), 3);
    }
    Q_UNUSED(pForm)
}

void tst_FormMain::groupLiveException()
{
    FormMain form;
    // Drops the calls made while the form was built, leaving only what the event causes.
    Uifeatures::getInstance()->clearCalls();
    // fire() returns how many observers were called; 1 means that only the form answers this
    // event.
    const int iCalled = KernelDriver::fire<IMessageTgroupExceptionLiveObserver>(
        [](IMessageTgroupExceptionLiveObserver *p) {
            p->OnTgroupExceptionLive(30001, 7, "直播异常", "Lesson <b>paused</b>", 20001, 1234);
        });
    QCOMPARE(iCalled, 1);
    const QList<FeaturesCall> calls = callsNamed("processGroupLiveException");
    QCOMPARE(calls.size(), 1);
    const QVariantList args = calls.first().args;
    QCOMPARE(args.value(0).value<QObject *>(), &form);
    // The form comes first as the parent, then the six values in their order. The text has to be
    // decoded from UTF-8, and its markup is passed on unchanged.
    QCOMPARE(args.mid(1),
        (QVariantList {30001u, 7u, QStringLiteral("直播异常"),
            QStringLiteral("Lesson <b>paused</b>"), 20001u, 1234u}));
}

// The hidden rows make sure that the banner is placed on a resize even while it cannot be seen, so
// it is in the right spot when it is shown later.
void tst_FormMain::errorHintOverTheContentArea_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("visible");
    QTest::addRow("designed, hidden") << QSize(1140, 688) << false;
    QTest::addRow("designed, shown") << QSize(1140, 688) << true;
    QTest::addRow("wide, shown") << QSize(1601, 900) << true;
    QTest::addRow("wide, hidden") << QSize(1601, 900) << false;
}

void tst_FormMain::errorHintOverTheContentArea()
{
    QFETCH(QSize, size);
    QFETCH(bool, visible);
    FormMain form;
    form.show();
    FormErrorHint *pHint = form.errorHint();
    pHint->setVisible(visible);
    form.resize(size);
    // Delivers the pending layout requests, so that the content area has its final width before it
    // is measured.
    QCoreApplication::sendPostedEvents();
    const int rightWidth = size.width() - 68;
    QCOMPARE(form.rightContentArea()->width(), rightWidth);
    // Centred over the content area (integer division), 52 below the top.
    QCOMPARE(pHint->pos(), QPoint(68 + (rightWidth - 500) / 2, 52));
    if (visible) {
        // It lies over the page, not under it.
        const QPoint centre = pHint->geometry().center();
        // childAt() returns the topmost visible child, which may be a widget inside the banner, so
        // a descendant counts too. A hidden banner would never be found, hence the condition.
        QWidget *pAt = form.childAt(centre);
        QVERIFY(pAt && (pAt == pHint || pHint->isAncestorOf(pAt)));
    }
}

// The limit lies between 182 and 183 days and is the same in both directions. In the last row a
// server time of 0 stands for unknown; taken as a real time it would be decades behind and raise
// the notice.
void tst_FormMain::systemTimeCheck_data()
{
    QTest::addColumn<qint64>("serverDays");
    QTest::addColumn<bool>("serverKnown");
    QTest::addColumn<bool>("notice");
    QTest::addRow("182 days ahead") << qint64(182) << true << false;
    QTest::addRow("183 days ahead") << qint64(183) << true << true;
    QTest::addRow("182 days behind") << qint64(-182) << true << false;
    QTest::addRow("183 days behind") << qint64(-183) << true << true;
    QTest::addRow("same day") << qint64(0) << true << false;
    // Before the kernel knows the server's time, there is nothing to compare.
    QTest::addRow("server time unknown") << qint64(0) << false << false;
}

void tst_FormMain::systemTimeCheck()
{
    QFETCH(qint64, serverDays);
    QFETCH(bool, serverKnown);
    QFETCH(bool, notice);
    // The server's time is given in whole seconds since the epoch. For 183 days ahead it is
    // 2027-06-30 09:30 UTC against a local 2026-12-29 09:30.
    KernelDriver::setServerTime(
        serverKnown ? unsigned(kNow.addDays(serverDays).toSecsSinceEpoch()) : 0u);
    FormMain form;
    // Replacing the clock after construction is early enough, because the check reads it only when
    // the timer fires.
    form.setClock([] { return kNow; });
    Uifeatures::getInstance()->clearCalls();

    // The single shot's own signal, as its 5000 ms would end.
    QTimer *pTimer = form.systemTimeCheckTimer();
    QVERIFY(pTimer);
    // The timeout signal is private to QTimer and cannot be emitted from here, so it is invoked by
    // name. The check must have run by the time this returns.
    QVERIFY(QMetaObject::invokeMethod(pTimer, "timeout"));
    const QList<FeaturesCall> notices = callsNamed("showCustomNotice");
    QCOMPARE(notices.size(), notice ? 1 : 0);
    if (notice) {
        // The date in the text is that of the local clock, not of the server.
        QCOMPARE(notices.first().args.value(0).toString(),
            QStringLiteral("Your current system time is 2026, 12, 29. Please make sure it's up to "
                           "date, in order to avoid the bad study experience from wrong time. "
                           "Thanks for your cooperation."));
    }
}

// The timer is first checked for its settings and ownership, then a second form shows that it is
// released after firing.
void tst_FormMain::systemTimeCheckWaitsOnTheForm()
{
    auto *pForm = new FormMain;
    QPointer<QTimer> pTimer = pForm->systemTimeCheckTimer();
    QVERIFY(pTimer);
    QVERIFY(pTimer->isActive());
    QVERIFY(pTimer->isSingleShot());
    QCOMPARE(pTimer->interval(), 5000);
    // The form is its context: a form that goes takes the check with it.
    QCOMPARE(pTimer->parent(), pForm);
    delete pForm;
    QVERIFY(!pTimer);

    // Once per main window.
    FormMain form;
    QVERIFY(QMetaObject::invokeMethod(form.systemTimeCheckTimer(), "timeout"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The accessor must read null once the timer is deleted, so a caller cannot reach a dangling
    // pointer.
    QVERIFY(!form.systemTimeCheckTimer());
}

void tst_FormMain::destructionRemovesTheObservers()
{
    KernelDriver::clearObserverEvents();
    auto *pForm = new FormMain;
    // Makes sure that many observers were registered, as the count of 0 after the delete would
    // otherwise prove little.
    QVERIFY(KernelDriver::observerCount() > 40);
    delete pForm;
    QCOMPARE(KernelDriver::observerCount(), 0);
    // The instance pointers have to be cleared with the form, so that a later form can be built
    // and late callers find null.
    QVERIFY(!FormLeftBar::getInstance());
    QVERIFY(!FormContentBottom::getInstance());
    QVERIFY(!Uifeatures::getInstance());
}

QTEST_MAIN(tst_FormMain)
#include "tst_formmain.moc"
