/*
 * Drives the error banner through KernelDriver, which sets network, status and channel values and
 * reports them to the observers the banner registers. Time is simulated: the banner reads its
 * clock from m_nNow, and timer events are built by hand from the timer ids it exposes, so no test
 * waits for real seconds. Each test starts in init() with a reset driver, the sample data and a
 * new banner in a visible window. The order matters there, because the banner registers its
 * observers while it is constructed.
 */
#include "shell/formerrorhint.h"

#include <QtTest>

#include <QDir>
#include <QTranslator>

#include "kernel/kerneldriver.h"
#include "toolkit/platformlabel.h"

using kz::KernelDriver;
using kz::KernelService;

namespace {

// Sample group 30003 has a class channel.
constexpr unsigned kGroup = 30003;

// The words the host's translations give the banner's keys.
class BannerWords : public QTranslator
{
public:
    // No message file is loaded, so the base class would report an empty translator, and Qt sends
    // no language change when an empty one is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "FormErrorHint") != 0)
            return QString();
        const QByteArray key(sourceText);
        if (key == "Network_Reconnecting")
            return QStringLiteral("Reconnecting for %1 s");
        if (key == "TgroupMedia_Reconnecting")
            return QStringLiteral("Media reconnecting for %1 s");
        // A null string means "not mine": Qt asks the next translator and in the end returns the
        // key itself. That is why the channel rows of states_data() expect bare keys such as
        // "TgroupChannel_Recovering".
        return QString();
    }
};

// The few channel values the tests vary, in the order the brace initialisers use. It is declared
// as a metatype below so that it can be a test data column.
struct Channel
{
    bool active;
    // With an active channel, 3 brings up state 3 of the banner; 2 does not.
    int recoverState;
    // Chooses the words in state 3: true gives the recovering text, false the reloading one.
    bool recovering;
    // 1 makes the session check report the media as reconnecting, 4 does not.
    int network;
};

void setChannel(const Channel &channel)
{
    // Reads the present state first and changes four fields only, so whatever else the sample
    // gives the channel stays as it was.
    kz::KernelChannelState state = KernelDriver::tgroupChannel(kGroup);
    state.bActive = channel.active;
    state.iRecoverState = channel.recoverState;
    state.bRecovering = channel.recovering;
    state.iNetworkState = channel.network;
    KernelDriver::setTgroupChannel(kGroup, state);
}

} // namespace

Q_DECLARE_METATYPE(Channel)

class tst_FormErrorHint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs this and cleanup() around every data row too, so no row sees the timers or
    // states of the one before.
    void init();
    void cleanup();

    void observers();
    void states_data();
    void states();
    void secondsCount();
    void countRestartsOnlyFromAnotherState();
    void retryLink_data();
    void retryLink();
    void sessionCheckLooksOnce();
    void sessionEndingEarlyNeverChecks();
    void withoutServices();
    void looksLikeABanner();

private:
    void tickRefresh();
    void tickCounter();
    // Moves the clock only. The banner shows the new time when a tick or a report makes it look.
    void setNow(qint64 ms) { m_nNow = ms; }

    BannerWords m_words;
    // Owned by m_pWindow as its child; a test that deletes it early must clear or replace the
    // pointer.
    FormErrorHint *m_pHint = nullptr;
    QWidget *m_pWindow = nullptr;
    qint64 m_nNow = 0;
};

void tst_FormErrorHint::initTestCase()
{
    // Qt keeps only the pointer, so the translator is a member that lives until cleanupTestCase()
    // has removed it.
    QCoreApplication::installTranslator(&m_words);
}

void tst_FormErrorHint::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_words);
}

void tst_FormErrorHint::init()
{
    KernelDriver::reset();
    QString error;
    QVERIFY2(KernelDriver::loadJsonFile(KernelDriver::samplePath(), &error), qPrintable(error));
    m_pWindow = new QWidget;
    m_pWindow->resize(800, 600);
    m_pWindow->show();
    m_pHint = new FormErrorHint(m_pWindow);
    m_pHint->resize(500, 64);
    // An arbitrary start in milliseconds. The tests write later times as offsets from it: 1000000
    // + 3000 is three seconds on.
    m_nNow = 1000000;
    m_pHint->setClock([this] { return m_nNow; });
}

void tst_FormErrorHint::cleanup()
{
    // Takes the banner with it. If a test has already deleted the banner, Qt has dropped it from
    // the window's children, so it is not deleted twice.
    delete m_pWindow;
    m_pWindow = nullptr;
    m_pHint = nullptr;
}

void tst_FormErrorHint::tickRefresh()
{
    // A failure here leaves only this helper: the test is marked as failed, but the calling
    // function runs on.
    QVERIFY(m_pHint->refreshTimerId() != 0);
    // The event goes straight to the banner with the id it is waiting for, so neither the event
    // loop nor the real interval plays a part.
    QTimerEvent tick(m_pHint->refreshTimerId());
    QCoreApplication::sendEvent(m_pHint, &tick);
}

void tst_FormErrorHint::tickCounter()
{
    QVERIFY(m_pHint->counterTimerId() != 0);
    QTimerEvent tick(m_pHint->counterTimerId());
    QCoreApplication::sendEvent(m_pHint, &tick);
}

void tst_FormErrorHint::observers()
{
    const QStringList added = KernelDriver::observerLog();
    // The order is compared as well as the names, and the removals below are expected in the same
    // order.
    QCOMPARE(added,
        (QStringList {"add IMessageLoginObserver", "add IMessageLoginNetObserver",
            "add IMessageTgroupSessionObserver", "add IMessageTgroupRecoverObserver"}));
    QCOMPARE(m_pHint->state(), FormErrorHint::StateHidden);
    QVERIFY(m_pHint->isHidden());
    // Without this the log would still hold the four additions, and the second comparison could
    // not match.
    KernelDriver::clearObserverEvents();
    delete m_pHint;
    m_pHint = nullptr;
    QCOMPARE(KernelDriver::observerLog(),
        (QStringList {"remove IMessageLoginObserver", "remove IMessageLoginNetObserver",
            "remove IMessageTgroupSessionObserver", "remove IMessageTgroupRecoverObserver"}));
}

void tst_FormErrorHint::states_data()
{
    QTest::addColumn<bool>("reconnecting");
    QTest::addColumn<int>("status");
    QTest::addColumn<Channel>("channel");
    QTest::addColumn<bool>("mediaCheck");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");

    // Inactive and with network value 4, so it gives no reason for a banner.
    const Channel none {false, 0, false, 4};
    // The state numbers: 0 hidden, 1 offline, 2 network reconnecting, 3 channel recovering or
    // reloading, 4 media reconnecting. When several apply, the rows fix the order 2, 1, 3, 4.
    QTest::addRow("all well") << false << 0 << none << false << 0 << QString();
    QTest::addRow("reconnecting") << true << 0 << none << false << 2 << "Reconnecting for 0 s";
    QTest::addRow("reconnecting beats status 6")
        << true << 6 << none << false << 2 << "Reconnecting for 0 s";
    // The channel would give state 3 and its network value with the check state 4, yet the network
    // wins over both.
    QTest::addRow("reconnecting beats a restoring channel")
        << true << 0 << Channel {true, 3, true, 0} << true << 2 << "Reconnecting for 0 s";
    QTest::addRow("offline") << false << 6 << none << false << 1 << QString();
    QTest::addRow("offline beats a restoring channel")
        << false << 6 << Channel {true, 3, true, 0} << true << 1 << QString();
    QTest::addRow("channel restoring")
        << false << 0 << Channel {true, 3, true, 4} << false << 3 << "TgroupChannel_Recovering";
    QTest::addRow("channel reloading")
        << false << 0 << Channel {true, 3, false, 4} << false << 3 << "TgroupChannel_Reloadding";
    QTest::addRow("restoring beats the media check")
        << false << 0 << Channel {true, 3, true, 0} << true << 3 << "TgroupChannel_Recovering";
    QTest::addRow("another recover state")
        << false << 0 << Channel {true, 2, true, 4} << false << 0 << QString();
    QTest::addRow("an inactive channel restoring")
        << false << 0 << Channel {false, 3, true, 4} << false << 0 << QString();
    QTest::addRow("media reconnecting")
        << false << 0 << Channel {true, 0, false, 1} << true << 4 << "Media reconnecting for 0 s";
    QTest::addRow("media connected")
        << false << 0 << Channel {true, 0, false, 4} << true << 0 << QString();
    // The same channel as in "media reconnecting", but without the session check it leaves the
    // banner hidden.
    QTest::addRow("media only on the check")
        << false << 0 << Channel {true, 0, false, 1} << false << 0 << QString();
    QTest::addRow("status 9") << false << 9 << none << false << 0 << QString();
}

void tst_FormErrorHint::states()
{
    QFETCH(bool, reconnecting);
    QFETCH(int, status);
    QFETCH(Channel, channel);
    QFETCH(bool, mediaCheck);
    QFETCH(int, state);
    QFETCH(QString, text);

    // No refresh tick is sent, so in rows without the media check the banner has to follow from
    // the reports of these setters alone.
    KernelDriver::setNetworkReconnecting(reconnecting);
    KernelDriver::setSelfStatus(status);
    setChannel(channel);
    if (mediaCheck) {
        KernelDriver::startTgroupSession(kGroup);
        // Starting the session armed this timer. It fires once: the id has to be 0 after the tick.
        QTimerEvent check(m_pHint->sessionCheckTimerId());
        QCoreApplication::sendEvent(m_pHint, &check);
        QCOMPARE(m_pHint->sessionCheckTimerId(), 0);
    }
    QCOMPARE(int(m_pHint->state()), state);
    QCOMPARE(m_pHint->isVisible(), state != 0);
    QCOMPARE(m_pHint->offlineLabel()->isVisible(), state == 1);
    QCOMPARE(m_pHint->retryLabel()->isVisible(), state == 1);
    // One label serves states 2, 3 and 4; only its text differs.
    QCOMPARE(m_pHint->reconnectingLabel()->isVisible(), state >= 2);
    // An empty text in a row means that the label is not compared, not that it has to be empty.
    if (!text.isEmpty())
        QCOMPARE(m_pHint->reconnectingLabel()->text(), text);
    QCOMPARE(m_pHint->refreshTimerId() != 0, state != 0);
    // Only the two texts with a number of seconds need the counter, while the refresh timer runs
    // whenever the banner shows.
    QCOMPARE(m_pHint->counterTimerId() != 0, state == 2 || state == 4);
}

void tst_FormErrorHint::secondsCount()
{
    KernelDriver::loseNetwork();
    QCOMPARE(m_pHint->state(), FormErrorHint::StateNetworkReconnecting);
    QStringList shown {m_pHint->reconnectingLabel()->text()};
    for (int second = 1; second <= 5; ++second) {
        setNow(1000000 + second * 1000);
        tickCounter();
        // The refresh evaluates the state anew and finds the same one, which must not set the
        // count back to 0.
        tickRefresh();
        shown << m_pHint->reconnectingLabel()->text();
    }
    QCOMPARE(shown,
        (QStringList {"Reconnecting for 0 s", "Reconnecting for 1 s", "Reconnecting for 2 s",
            "Reconnecting for 3 s", "Reconnecting for 4 s", "Reconnecting for 5 s"}));

    // A tick that comes late still shows the seconds that went by.
    setNow(1000000 + 8700);
    tickCounter();
    // Seconds are taken from the clock and cut down, not counted by ticks: 8700 ms gives 8, where
    // a tick count would give 6.
    QCOMPARE(m_pHint->reconnectingLabel()->text(), QStringLiteral("Reconnecting for 8 s"));

    KernelDriver::reconnect();
    QCOMPARE(m_pHint->state(), FormErrorHint::StateHidden);
    QVERIFY(!m_pHint->isVisible());
    QCOMPARE(m_pHint->refreshTimerId(), 0);
    QCOMPARE(m_pHint->counterTimerId(), 0);
}

void tst_FormErrorHint::countRestartsOnlyFromAnotherState()
{
    KernelDriver::loseNetwork();
    setNow(1000000 + 3000);
    // Another reconnect report while reconnecting: the count goes on.
    KernelDriver::fire<IMessageLoginNetObserver>(
        [](IMessageLoginNetObserver *p) { p->OnReconnecting(); });
    // No counter tick was sent, so the repeated report itself brings the text up to date, still
    // counted from the first loss.
    QCOMPARE(m_pHint->reconnectingLabel()->text(), QStringLiteral("Reconnecting for 3 s"));

    // 2 -> 0 -> 2 starts again at 0.
    KernelDriver::reconnect();
    setNow(1000000 + 5000);
    KernelDriver::loseNetwork();
    // The new count starts at offset 5000, so the tick at 7000 shows 2 and not 7.
    QCOMPARE(m_pHint->reconnectingLabel()->text(), QStringLiteral("Reconnecting for 0 s"));
    setNow(1000000 + 7000);
    tickCounter();
    QCOMPARE(m_pHint->reconnectingLabel()->text(), QStringLiteral("Reconnecting for 2 s"));

    // Leaving for the offline state and back restarts it too.
    KernelDriver::setNetworkReconnecting(false);
    // The reconnecting flag had to be cleared first, since it would win over status 6.
    KernelDriver::setSelfStatus(6);
    tickRefresh();
    QCOMPARE(m_pHint->state(), FormErrorHint::StateOffline);
    QCOMPARE(m_pHint->counterTimerId(), 0);
    setNow(1000000 + 9000);
    // The status is still 6, but reconnecting wins again, so the banner goes 2, 1, 2 and the count
    // starts at offset 9000.
    KernelDriver::loseNetwork();
    QCOMPARE(m_pHint->reconnectingLabel()->text(), QStringLiteral("Reconnecting for 0 s"));
}

void tst_FormErrorHint::retryLink_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("asks");
    // Statuses 6 and 3 ask for a reconnect; 0 and 9 do not.
    QTest::addRow("offline") << 6 << true;
    QTest::addRow("another state") << 3 << true;
    QTest::addRow("online") << 0 << false;
    QTest::addRow("status 9") << 9 << false;
}

void tst_FormErrorHint::retryLink()
{
    QFETCH(int, status);
    QFETCH(bool, asks);
    KernelDriver::setSelfStatus(status);
    KernelDriver::signIn();
    // Drops anything signing in may have logged, so that only the link's requests are compared.
    KernelDriver::clearRequests();
    // Emitted directly, because the link is not visible in every row. The second click has to ask
    // again: nothing holds back a repeat.
    emit m_pHint->retryLabel()->clicked();
    emit m_pHint->retryLabel()->clicked();
    const QStringList expected
        = asks ? QStringList {"RequestReconnect(1)", "RequestReconnect(1)"} : QStringList {};
    QCOMPARE(KernelDriver::requestLog(), expected);
}

void tst_FormErrorHint::sessionCheckLooksOnce()
{
    setChannel({true, 0, false, 1});
    KernelDriver::startTgroupSession(kGroup);
    // The channel already has what state 4 needs, but it is looked at only when the check fires.
    QCOMPARE(m_pHint->state(), FormErrorHint::StateHidden);
    const int nCheck = m_pHint->sessionCheckTimerId();
    QVERIFY(nCheck != 0);
    // A second start does not restart the check.
    KernelDriver::startTgroupSession(kGroup);
    QCOMPARE(m_pHint->sessionCheckTimerId(), nCheck);

    QTimerEvent check(nCheck);
    QCoreApplication::sendEvent(m_pHint, &check);
    QCOMPARE(m_pHint->state(), FormErrorHint::StateMediaReconnecting);
    QVERIFY(m_pHint->isVisible());
    setNow(1000000 + 1000);
    tickCounter();
    QCOMPARE(m_pHint->reconnectingLabel()->text(), QStringLiteral("Media reconnecting for 1 s"));

    // The flag serves one evaluation: the next refresh finds nothing.
    tickRefresh();
    QCOMPARE(m_pHint->state(), FormErrorHint::StateHidden);
    QVERIFY(!m_pHint->isVisible());
}

void tst_FormErrorHint::sessionEndingEarlyNeverChecks()
{
    setChannel({true, 0, false, 1});
    KernelDriver::startTgroupSession(kGroup);
    const int nCheck = m_pHint->sessionCheckTimerId();
    QVERIFY(nCheck != 0);
    KernelDriver::endTgroupSession(kGroup);
    QCOMPARE(m_pHint->sessionCheckTimerId(), 0);
    // A tick of the stopped timer already queued changes nothing.
    QTimerEvent check(nCheck);
    // The banner's stored id is 0 by now, so the old id must match none of its timers.
    QCoreApplication::sendEvent(m_pHint, &check);
    QCOMPARE(m_pHint->state(), FormErrorHint::StateHidden);
}

void tst_FormErrorHint::withoutServices()
{
    delete m_pHint;
    KernelDriver::clearObserverEvents();
    // Done before the new banner is built, because that is when observers are registered; only the
    // two login ones may appear.
    KernelDriver::setServiceEnabled(KernelService::Tgroup, false);
    m_pHint = new FormErrorHint(m_pWindow);
    QCOMPARE(KernelDriver::observerLog(),
        (QStringList {"add IMessageLoginObserver", "add IMessageLoginNetObserver"}));
    KernelDriver::loseNetwork();
    QCOMPARE(m_pHint->state(), FormErrorHint::StateNetworkReconnecting);

    KernelDriver::setServiceEnabled(KernelService::Login, false);
    // With the login service there, status 6 makes the link ask for a reconnect, so an empty log
    // comes from the missing service.
    KernelDriver::setSelfStatus(6);
    KernelDriver::clearRequests();
    emit m_pHint->retryLabel()->clicked();
    QVERIFY(KernelDriver::requestLog().isEmpty());
}

void tst_FormErrorHint::looksLikeABanner()
{
    KernelDriver::setSelfStatus(6);
    KernelDriver::signIn();
    QVERIFY(m_pHint->isVisible());
    QCoreApplication::processEvents();
    const QImage shot = m_pHint->grab().toImage();
    shot.save(QDir(qEnvironmentVariable("ZEMBRA_SHOT_DIR", QDir::tempPath()))
                  .filePath(QStringLiteral("error_hint_offline.png")));
    // The size given in init(). A grab counts device pixels, so this holds at a screen scale of 1.
    QCOMPARE(shot.size(), QSize(500, 64));
    // The banner's pale red behind the text, the warning sign before it.
    QCOMPARE(QColor(shot.pixel(250, 4)).name(), QColor(0xFF, 0xF1, 0xF0).name());
}

QTEST_MAIN(tst_FormErrorHint)
#include "tst_formerrorhint.moc"
