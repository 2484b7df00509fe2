/*
 * Shows or hides a connection banner by re-reading the kernel's state rather than trusting what an
 * event carries. Kernel events and two of the three timers lead to updateState, which picks one
 * state by a fixed priority and hands it to applyState for the labels. The refresh timer repeats
 * that evaluation while the banner is up, the counter timer only rewrites the seconds, and the
 * session check fires once after a class session starts. A timer id of 0 means that the timer is
 * not running, and the code relies on this throughout.
 */
#include "shell/formerrorhint.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "toolkit/barerow.h"
#include "toolkit/platformlabel.h"

namespace {

// Self states the retry link leaves alone.
constexpr int kSelfStatusOnline = 0;
constexpr int kSelfStatusSigningIn = 9;
// The self status of a lost connection.
constexpr int kSelfStatusOffline = 6;
// The recover state of a channel being restored.
constexpr int kRecoverStateRestoring = 3;
// The media network state of a working connection.
constexpr int kNetworkStateGood = 4;
constexpr int kReconnectReason = 1;
// The kernel's kind of the class channel's media.
constexpr int kAvKindClass = 2;

// Milliseconds since the first call, because the static timer starts then. Only differences
// between two readings mean anything.
qint64 monotonicNow()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

// Needs a channel that is not null; the caller tests it first. When no network object exists, the
// media does not count as lost.
bool isMediaLost(ITgroupChannel *pChannel)
{
    kz::IAvChannelNetwork *pNetwork
        = Util::Data::getAvNetwork(kAvKindClass, pChannel->GetTgroupID());
    return pNetwork && pNetwork->GetNetworkState() != kNetworkStateGood;
}

// The translations carry the number's place; without one the key shows as
// it stands.
QString withNumber(const QString &text, int number)
{
    return text.contains(QLatin1String("%1")) ? text.arg(number) : text;
}

} // namespace

FormErrorHint::FormErrorHint(QWidget *parent)
    : QWidget(parent)
    , m_fnClock(&monotonicNow)
{
    setObjectName(QStringLiteral("FormErrorHint"));
    resize(610, 70);
    setMinimumSize(100, 64);
    setWindowTitle(tr("Form"));
    setStyleSheet(QString());

    auto *pLayout = bareRow(this, "horizontalLayout");

    auto *pBanner = new QWidget(this);
    pBanner->setObjectName(QStringLiteral("widget"));
    // The side slices of 36 pixels keep their width while the middle stretches with the banner.
    // The #widget selector keeps the border off the child widgets.
    pBanner->setStyleSheet(QStringLiteral(
        "QWidget#widget {\nborder-image: url(:/res/error_hint/Rectangle_37.png) 0 36 0 36;\n"
        "border-width: 0 36 0 36;\n}"));
    pLayout->addWidget(pBanner);

    auto *pBannerLayout = new QHBoxLayout(pBanner);
    pBannerLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Only the top and bottom margins are cleared; the side margins stay as the style sets them.
    const QMargins styleMargins = pBannerLayout->contentsMargins();
    pBannerLayout->setContentsMargins(styleMargins.left(), 0, styleMargins.right(), 0);
    pBannerLayout->addItem(new QSpacerItem(9, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *pIcon = new QLabel(pBanner);
    pIcon->setObjectName(QStringLiteral("label"));
    pIcon->setFixedSize(18, 18);
    pIcon->setStyleSheet(
        QStringLiteral("QLabel#label {image: url(:/res/error_hint/warning.png);}"));
    pBannerLayout->addWidget(pIcon);

    auto *pTextArea = new QWidget(pBanner);
    pTextArea->setObjectName(QStringLiteral("text_area"));
    auto *pColumn = bareColumn(pTextArea, "verticalLayout");
    pColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *pText = new QWidget(pTextArea);
    pText->setObjectName(QStringLiteral("text"));
    pText->setMinimumHeight(40);
    auto *pTextLayout = bareRow(pText, "horizontalLayout_3");

    m_pLabelOffline = new PlatformLabelBig(pText);
    m_pLabelOffline->setObjectName(QStringLiteral("labelOffine"));
    m_pLabelOffline->setStyleSheet(QStringLiteral("color:rgb(188, 118, 59)"));
    m_pLabelOffline->setText(tr("当前网络不可用，请检查您的网络设置"));
    pTextLayout->addWidget(m_pLabelOffline);

    m_pLabelRetry = new PlatformLabelBig(pText);
    m_pLabelRetry->setObjectName(QStringLiteral("labelRetry"));
    m_pLabelRetry->setStyleSheet(QStringLiteral(
        "QLabel#labelRetry {\ncolor: rgb(104, 117, 131);\n}\nQLabel#labelRetry:hover {\n"
        "color: rgb(47, 55, 66);\n}"));
    m_pLabelRetry->setText(tr("点击重试"));
    pTextLayout->addWidget(m_pLabelRetry);

    m_pLabelReconnecting = new PlatformLabelBig(pText);
    m_pLabelReconnecting->setObjectName(QStringLiteral("labelReconnecting"));
    m_pLabelReconnecting->setStyleSheet(QStringLiteral("color:rgb(188, 118, 59)"));
    m_pLabelReconnecting->setText(tr("检测到网络异常，正在尝试恢复..."));
    pTextLayout->addWidget(m_pLabelReconnecting);

    pColumn->addWidget(pText);
    pColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pBannerLayout->addWidget(pTextArea);
    pBannerLayout->addItem(new QSpacerItem(9, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    connect(m_pLabelRetry, &PlatformLabelBig::clicked, this, &FormErrorHint::clickRetry);

    if (kz::scoped_refptr<IMessageLogin> pLogin = kz::UtilKzBase::getMessageLogin()) {
        // Each observer interface is a separate base with its own address inside this object. The
        // cast chooses which one the kernel receives, and the destructor repeats the same casts so
        // that the same addresses are removed.
        pLogin->AddLoginObserver(static_cast<CUnknownObject<IMessageLoginObserver> *>(this));
        pLogin->AddLoginNetObserver(static_cast<CUnknownObject<IMessageLoginNetObserver> *>(this));
    }
    if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup()) {
        pTgroup->AddTgroupSessionObserver(
            static_cast<CUnknownObject<IMessageTgroupSessionObserver> *>(this));
        pTgroup->AddTgroupRecoverObserver(
            static_cast<CUnknownObject<IMessageTgroupRecoverObserver> *>(this));
    }
    // Applies the initial StateHidden without asking the kernel, so the banner stays down until an
    // event triggers an evaluation.
    applyState();
}

FormErrorHint::~FormErrorHint()
{
    stopTimer(m_nRefreshTimerId);
    stopTimer(m_nCounterTimerId);
    stopTimer(m_nSessionCheckTimerId);
    // Unregisters before the object goes away, so that the kernel is not left with observers that
    // no longer exist. Either service may be gone by now, hence the tests.
    if (kz::scoped_refptr<IMessageLogin> pLogin = kz::UtilKzBase::getMessageLogin()) {
        pLogin->RemoveLoginObserver(static_cast<CUnknownObject<IMessageLoginObserver> *>(this));
        pLogin->RemoveLoginNetObserver(
            static_cast<CUnknownObject<IMessageLoginNetObserver> *>(this));
    }
    if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup()) {
        pTgroup->RemoveTgroupSessionObserver(
            static_cast<CUnknownObject<IMessageTgroupSessionObserver> *>(this));
        pTgroup->RemoveTgroupRecoverObserver(
            static_cast<CUnknownObject<IMessageTgroupRecoverObserver> *>(this));
    }
}

void FormErrorHint::setClock(Clock clock)
{
    // An empty function falls back to the default clock, since calling an empty std::function
    // throws. A start time already stored is not converted, so change the clock before a count
    // begins.
    m_fnClock = clock ? std::move(clock) : Clock(&monotonicNow);
}

// ---- kernel events -------------------------------------------------------------

void FormErrorHint::OnLoginResult(short, bool, unsigned, const char *, unsigned, const char *)
{
    // The arguments are ignored here and in the handlers below: updateState reads the current
    // state itself, so the order in which events arrive matters less.
    updateState();
}

void FormErrorHint::OnOffline(bool)
{
    updateState();
}

void FormErrorHint::OnReconnecting()
{
    updateState();
}

void FormErrorHint::OnReconnectingStop(bool)
{
    updateState();
}

void FormErrorHint::OnTgroupSessionStart(unsigned)
{
    updateState();
    m_bMediaCheck = false;
    // A check already pending is kept, so a second start 3 seconds after the first does not
    // postpone it: it still falls due 7 seconds after the first.
    if (m_nSessionCheckTimerId == 0)
        m_nSessionCheckTimerId = startTimer(kSessionCheckMs, Qt::CoarseTimer);
}

void FormErrorHint::OnTgroupSessionEnd(unsigned, unsigned)
{
    updateState();
    m_bMediaCheck = false;
    // Without a session there is nothing to check, so a pending check is dropped.
    stopTimer(m_nSessionCheckTimerId);
}

void FormErrorHint::OnTgroupRecover3(unsigned, int)
{
    updateState();
}

void FormErrorHint::OnTgroupRecover4(unsigned, int)
{
    updateState();
}

void FormErrorHint::clickRetry()
{
    // The link shows only in StateOffline, but the status may have changed since the last
    // evaluation. It is read again so that no reconnect is requested while online or signing in.
    const int iStatus = Util::Data::getSelfStatus();
    if (iStatus == kSelfStatusOnline || iStatus == kSelfStatusSigningIn)
        return;
    if (kz::scoped_refptr<IMessageLogin> pLogin = kz::UtilKzBase::getMessageLogin())
        pLogin->RequestReconnect(kReconnectReason);
}

// ---- the state -----------------------------------------------------------------

void FormErrorHint::updateState()
{
    // Kept so that the count restarts only on entering a counting state. Otherwise the refresh
    // each second would set it back to zero.
    const ErrorHintState ePrevious = m_eState;
    ITgroupChannel *pChannel = Util::Data::getFirstActivityTgroupChannel();
    // The order of the tests is the priority: a running reconnect hides the offline line, and both
    // come before any trouble of the class channel. The channel may be null, so each channel
    // branch tests it.
    if (Util::Data::isNetworkReconnecting()) {
        m_eState = StateNetworkReconnecting;
        if (ePrevious != StateNetworkReconnecting)
            restartCounter();
    } else if (Util::Data::getSelfStatus() == kSelfStatusOffline) {
        stopCounter();
        m_eState = StateOffline;
    } else if (pChannel && pChannel->GetRecoverState() == kRecoverStateRestoring) {
        stopCounter();
        m_eState = StateChannelRecovering;
    } else if (pChannel && m_bMediaCheck && isMediaLost(pChannel)) {
        // Reached only in the evaluation that the session check starts; in the others the flag is
        // false and the media is not examined.
        m_eState = StateMediaReconnecting;
        if (ePrevious != StateMediaReconnecting)
            restartCounter();
    } else {
        stopCounter();
        m_eState = StateHidden;
    }
    // Runs after the counter was restarted, so a new reconnecting line starts at 0 seconds.
    applyState();
    m_bMediaCheck = false;
    if (m_eState == StateHidden) {
        // While hidden nothing polls; the next evaluation comes from a kernel event or a pending
        // session check.
        stopTimer(m_nRefreshTimerId);
        stopCounter();
    } else if (m_nRefreshTimerId == 0) {
        // A running timer is left alone, as restarting it at each event would keep pushing the
        // next refresh back.
        m_nRefreshTimerId = startTimer(kRefreshMs, Qt::CoarseTimer);
    }
}

void FormErrorHint::applyState()
{
    setVisible(m_eState != StateHidden);
    m_pLabelOffline->setVisible(m_eState == StateOffline);
    m_pLabelRetry->setVisible(m_eState == StateOffline);
    const bool bLine = m_eState == StateNetworkReconnecting || m_eState == StateChannelRecovering
        || m_eState == StateMediaReconnecting;
    m_pLabelReconnecting->setVisible(bLine);
    switch (m_eState) {
    case StateNetworkReconnecting:
        m_pLabelReconnecting->setText(withNumber(tr("Network_Reconnecting"), countedSeconds()));
        break;
    case StateChannelRecovering: {
        // Fetched again because the channel is not stored; if it is gone, the reloading text is
        // used.
        ITgroupChannel *pChannel = Util::Data::getFirstActivityTgroupChannel();
        m_pLabelReconnecting->setText(pChannel && pChannel->IsRecovering()
                ? tr("TgroupChannel_Recovering")
                : tr("TgroupChannel_Reloadding"));
        break;
    }
    case StateMediaReconnecting:
        m_pLabelReconnecting->setText(withNumber(tr("TgroupMedia_Reconnecting"), countedSeconds()));
        break;
    default:
        break;
    }
}

void FormErrorHint::restartCounter()
{
    // Kills the old timer first; overwriting its id would leave it running with no way to stop it.
    stopCounter();
    m_nCounterStart = m_fnClock();
    m_nCounterTimerId = startTimer(kCounterMs, Qt::CoarseTimer);
}

void FormErrorHint::stopCounter()
{
    stopTimer(m_nCounterTimerId);
    m_nCounterStart = m_fnClock();
}

int FormErrorHint::countedSeconds() const
{
    const qint64 nElapsed = m_fnClock() - m_nCounterStart;
    // Whole seconds, rounded down: a start of 12000 and a reading of 14999 give 2. A reading
    // before the start gives 0, and the cap keeps the value within int.
    return nElapsed > 0 ? int(qMin<qint64>(nElapsed / 1000, std::numeric_limits<int>::max())) : 0;
}

void FormErrorHint::stopTimer(int &nTimerId)
{
    if (nTimerId != 0) {
        killTimer(nTimerId);
        // Resetting the caller's id makes a second stop harmless and lets the tests for 0 start
        // the timer again.
        nTimerId = 0;
    }
}

void FormErrorHint::timerEvent(QTimerEvent *event)
{
    const int nId = event->timerId();
    // Stopped timers hold id 0, so an event with that id must not reach the comparisons below,
    // where it would match one of them.
    if (nId == 0) {
        QWidget::timerEvent(event);
    } else if (nId == m_nRefreshTimerId) {
        updateState();
    } else if (nId == m_nCounterTimerId) {
        // The count is read from the clock at each tick, so late or merged
        // ticks still show the true number of seconds.
        if (m_eState == StateNetworkReconnecting)
            m_pLabelReconnecting->setText(withNumber(tr("Network_Reconnecting"), countedSeconds()));
        else if (m_eState == StateMediaReconnecting)
            m_pLabelReconnecting->setText(
                withNumber(tr("TgroupMedia_Reconnecting"), countedSeconds()));
    } else if (nId == m_nSessionCheckTimerId) {
        // Qt timers repeat, so this one is stopped at its first tick. The flag must be set before
        // updateState, which uses it and clears it.
        stopTimer(m_nSessionCheckTimerId);
        m_bMediaCheck = true;
        updateState();
    } else {
        QWidget::timerEvent(event);
    }
}
