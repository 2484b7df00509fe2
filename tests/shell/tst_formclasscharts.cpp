// The class-charts page: the schedule loaded at the first selection and the
// page reloaded at every later one, the top bar's 800 ms refresh only while
// the page is selected, its kernel observer, and broadcasts that change
// nothing.

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "common/commonnotify.h"
#include "features/convenienttoast.h"
#include "kernel/kerneldriver.h"
#include "settings/settings.h"
#include "shell/formclasscharts.h"
#include "support/testhttpserver.h"
#include "support/webtestmain.h"
#include "webview/webpagehost.h"
#include "webview/webviewpc.h"
#include "webview/zbwebcombinationwidget.h"

using kz::KernelDriver;

// Every test gets a new page and drives it against a loopback HTTP server, then judges it by the
// requests the server logged and the signals the page emitted. init() resets the kernel driver and
// settings before it makes the page; cleanup() destroys the page, while the server lives through
// the whole run. load() joins the action that starts a web load to the end of that load, so
// request counts are read only after the load is over.
Q_DECLARE_METATYPE(FormMainTabType)

class tst_FormClasscharts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The spies on toolBarState store its enum argument in a QVariant, which needs the type
        // known under the name used in the signal.
        qRegisterMetaType<FormMainTabType>("FormMainTabType");
        QVERIFY(m_server.listen());
        m_server.setPage("/schedule", "<p>schedule</p>");
        m_server.setPage("/schedule/week", "<p>week</p>");
    }

    void init()
    {
        // The order matters: the page registers itself as a kernel observer, so the driver is
        // reset before the page exists, and the schedule address has to be in the settings before
        // anything can load it.
        KernelDriver::reset();
        Settings::instance()->resetToDefaults();
        const QByteArray settings
            = QStringLiteral(R"({"loopbackHosts": ["localhost"], "urls": {"scheduleWin": "%1"}})")
                  .arg(url("/schedule"))
                  .toUtf8();
        QVERIFY(Settings::instance()->loadJson(settings));
        m_server.clearRequests();
        m_pPage = std::make_unique<FormClasscharts>();
        m_pPage->resize(600, 400);
        m_pPage->show();
        // When this fails inside init(), Qt Test skips the test function, so no test runs on a
        // page that never appeared.
        QVERIFY(QTest::qWaitForWindowExposed(m_pPage.get()));
    }

    void cleanup() { m_pPage.reset(); }

    void firstSelectionLoadsLaterOnesReload()
    {
        QCOMPARE(ConvenientToast::areaWidget(2, 0), m_pPage.get());
        m_pPage->tabSelectChanged(FormMainTabConversation, true);
        // Selecting some other tab must not count as the first selection.
        QVERIFY(!m_pPage->isLoaded());
        QVERIFY(load([this] { m_pPage->tabSelectChanged(FormMainTabClasscharts, true); }));
        QCOMPARE(m_server.requestsFor("/schedule").size(), 1);

        // A later selection reloads what the page shows, which need not be
        // the schedule's first page.
        QVERIFY(load([this] { m_pPage->loadUrl(url("/schedule/week")); }));
        // The log starts empty again, so the 2 expected below are just the two selections that
        // follow, one with the flag false and one with it true.
        m_server.clearRequests();
        m_pPage->tabSelectChanged(FormMainTabConversation, true);
        QVERIFY(load([this] { m_pPage->tabSelectChanged(FormMainTabClasscharts, false); }));
        QVERIFY(load([this] { m_pPage->tabSelectChanged(FormMainTabClasscharts, true); }));
        QCOMPARE(m_server.requestsFor("/schedule/week").size(), 2);
        QVERIFY(m_server.requestsFor("/schedule").isEmpty());

        // Home goes back to the schedule.
        QVERIFY(load([this] { m_pPage->loadHome(); }));
        QCOMPARE(m_server.requestsFor("/schedule").size(), 1);
    }

    void topBarRefreshRunsOnlyWhileSelected()
    {
        QTimer *pTimer = m_pPage->refreshTimer();
        QCOMPARE(pTimer->interval(), FormClasscharts::kRefreshIntervalMs);
        QCOMPARE(FormClasscharts::kRefreshIntervalMs, 800);
        QCOMPARE(pTimer->timerType(), Qt::CoarseTimer);
        QVERIFY(!pTimer->isActive());

        QSignalSpy states(m_pPage.get(), &FormClasscharts::toolBarState);
        m_pPage->tabSelectChanged(FormMainTabClasscharts, true);
        QVERIFY(pTimer->isActive());
        QCOMPARE(states.size(), 1);
        // Selected again, the same timer keeps its pace.
        const int nTimerId = pTimer->timerId();
        m_pPage->tabSelectChanged(FormMainTabClasscharts, true);
        // Starting a running QTimer again would postpone its next tick; the unchanged id is the
        // sign that it was left alone.
        QCOMPARE(pTimer->timerId(), nTimerId);

        // Each tick tells the top bar whether back is usable.
        states.clear();
        // Emitting the signal by hand gives one tick at once, without waiting 800 ms and without
        // running the event loop.
        QMetaObject::invokeMethod(pTimer, "timeout");
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first().at(0).value<FormMainTabType>(), FormMainTabClasscharts);
        QCOMPARE(states.first().mid(1), (QVariantList {false, true, true}));

        for (FormMainTabType other : {FormMainTabConversation, FormMainTabFoundpage,
                 FormMainTabSelfcenter, FormMainTabLive, FormMainTabNone}) {
            m_pPage->tabSelectChanged(FormMainTabClasscharts, true);
            QVERIFY(pTimer->isActive());
            // Selecting the page emits a state of its own, so the spy is emptied after that and
            // before the page is left.
            states.clear();
            m_pPage->tabSelectChanged(other, true);
            QVERIFY(!pTimer->isActive());
            QVERIFY(states.isEmpty());
        }
    }

    void observerAndBroadcastsChangeNothing()
    {
        const char *lpObserver = "IMessageUserClassInfoMacSyncObserver";
        // The cast matters because the driver compares plain addresses, and a base class part may
        // lie at another address than the whole object.
        QVERIFY(KernelDriver::isObserverRegistered(
            lpObserver, static_cast<IMessageUserClassInfoMacSyncObserver *>(m_pPage.get())));
        QVERIFY(load([this] { m_pPage->tabSelectChanged(FormMainTabClasscharts, true); }));
        QSignalSpy states(m_pPage.get(), &FormClasscharts::toolBarState);
        QSignalSpy loads(m_pPage->webView(), &ZBWebCombinationWidget::loadStarted);
        for (int type : {12, 13, 15, 24}) {
            NotifyParam notify(type, {1u, 2u});
            CommonNotify::getInstance()->broadcastNotify(&notify);
        }
        KernelDriver::fire<IMessageUserClassInfoMacSyncObserver>(
            [](IMessageUserClassInfoMacSyncObserver *p) { p->OnUserClassInfoMacSync3("{}"); });
        // The empty callback touches nothing; the result of 1 shows that the page is still the one
        // observer being reached.
        QCOMPARE(KernelDriver::fire<IMessageUserClassInfoMacSyncObserver>(
                     [](IMessageUserClassInfoMacSyncObserver *) {}),
            1);
        QCoreApplication::processEvents();
        QVERIFY(states.isEmpty());
        QVERIFY(loads.isEmpty());

        // The address is taken while the page is alive, because the cast cannot be made
        // afterwards. Later it is only compared, not followed.
        const void *pObserver = static_cast<IMessageUserClassInfoMacSyncObserver *>(m_pPage.get());
        m_pPage.reset();
        QVERIFY(!KernelDriver::isObserverRegistered(lpObserver, pObserver));
    }

private:
    QString url(const char *path) const
    {
        return m_server.url(QLatin1String(path), QStringLiteral("localhost"));
    }

    // Returns true only if the load ended within 20 seconds and reported success. The spy exists
    // before start() runs, and the && keeps first() from being called on an empty list after a
    // timeout.
    bool load(const std::function<void()> &start)
    {
        QSignalSpy finished(m_pPage->webView(), &ZBWebCombinationWidget::loadFinished);
        start();
        return finished.wait(20000) && finished.first().first().toBool();
    }

    TestHttpServer m_server;
    std::unique_ptr<FormClasscharts> m_pPage;
};

ZEMBRA_WEB_TEST_MAIN(tst_FormClasscharts)
#include "tst_formclasscharts.moc"
