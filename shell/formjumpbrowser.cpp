/*
 * Shows a small card with a looping animation and lets it hide itself once a deadline on a steady
 * clock has passed. Every showing goes through showEvent or popup into restartHideTimer, which
 * moves the deadline m_nHideAt and starts a timer only if none runs. timerEvent then compares the
 * deadline with now() and either hides the card or waits out the rest.
 */
#include "shell/formjumpbrowser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "toolkit/barerow.h"
#include "toolkit/dpiborderimagewidget.h"
#include "toolkit/pngmovie.h"

namespace {

constexpr int kShownMs = 3000;
constexpr int kFrameCount = 20;
constexpr int kFrameMs = 100;

} // namespace

FormJumpBrowser::FormJumpBrowser(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    QVector<QString> frames;
    frames.reserve(kFrameCount);
    // The number is padded to two digits, so i = 7 gives loading_blue_30_00007.png and the last
    // frame is 00019. Twenty frames at 100 ms make a two second loop.
    for (int i = 0; i < kFrameCount; ++i)
        frames.append(QStringLiteral(":/res/common/loading/loading_blue_30_000%1.png")
                          .arg(i, 2, 10, QLatin1Char('0')));
    m_pLoading->setFrames(frames);
    m_pLoading->setLoop(true);
    m_pLoading->setInterval(kFrameMs);
    // The movie runs only while the card is visible; hidden, it rests.
    m_pLoading->start();
    // An explicit hide keeps a child widget hidden when its parent is shown, so the card appears
    // only on request.
    hide();
}

FormJumpBrowser::~FormJumpBrowser()
{
    stopHideTimer();
}

void FormJumpBrowser::popup()
{
    if (isVisible())
        restartHideTimer();
    else
        show();
    raise();
}

void FormJumpBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    restartHideTimer();
}

// Qt timers repeat, so the timer is killed first and a new one started only for time still left.
// With popups at 0 and 2000 ms the deadline is 5000; the timer fires at about 3000, finds 2000
// left and waits that long. A coarse timer that fires slightly early is caught the same way.
void FormJumpBrowser::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_nHideTimerId || m_nHideTimerId == 0) {
        QWidget::timerEvent(event);
        return;
    }
    // A popup since the timer started moved the end further away.
    const qint64 remaining = m_nHideAt - now();
    stopHideTimer();
    if (remaining > 0)
        m_nHideTimerId = startTimer(int(remaining), Qt::CoarseTimer);
    else
        hide();
}

void FormJumpBrowser::restartHideTimer()
{
    m_nHideAt = now() + kShownMs;
    if (m_nHideTimerId == 0)
        m_nHideTimerId = startTimer(kShownMs, Qt::CoarseTimer);
}

// The fallback clock is shared by all cards and counts from its first use. Deadline and current
// time must come from the same clock, or their difference means nothing.
qint64 FormJumpBrowser::now() const
{
    if (m_fnClock)
        return m_fnClock();
    static QElapsedTimer steady;
    if (!steady.isValid())
        steady.start();
    return steady.elapsed();
}

void FormJumpBrowser::stopHideTimer()
{
    if (m_nHideTimerId != 0) {
        killTimer(m_nHideTimerId);
        m_nHideTimerId = 0;
    }
}

void FormJumpBrowser::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FormJumpBrowser"));
    setFixedSize(170, 170);

    auto *pLayout = bareRow(this, "horizontalLayout");

    m_pWidget = new DpiBorderImageWidget(this);
    m_pWidget->setObjectName(QStringLiteral("widget"));
    m_pWidget->setStyleSheet(QStringLiteral(
        "QWidget#widget {\n\tborder-top: 30;\n    border-right: 30;\n    border-bottom: 30;\n"
        "    border-left: 30;\n\tborder-image: url(:/res/popup_menu/popup_menu.png) 30 30 30 "
        "30;\n}"));
    pLayout->addWidget(m_pWidget);

    auto *pInner = new QVBoxLayout(m_pWidget);
    pInner->setObjectName(QStringLiteral("verticalLayout"));
    pInner->setSpacing(10);
    pInner->setContentsMargins(0, 0, 0, 0);
    // This expanding spacer and its twin below the label share the spare height, which keeps
    // animation and text centred vertically.
    pInner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_pLoading = new PngMovie(m_pWidget);
    m_pLoading->setObjectName(QStringLiteral("widgetLoading"));
    m_pLoading->setFixedSize(30, 30);
    pInner->addWidget(m_pLoading, 0, Qt::AlignHCenter);

    m_pLabel = new QLabel(m_pWidget);
    m_pLabel->setObjectName(QStringLiteral("label"));
    m_pLabel->setStyleSheet(QStringLiteral("#label{\ncolor: rgb(153, 153, 153);\n}"));
    m_pLabel->setAlignment(Qt::AlignCenter);
    pInner->addWidget(m_pLabel);
    pInner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslateUi();
}

void FormJumpBrowser::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("FormJumpBrowser", "Form"));
    m_pLabel->setText(QCoreApplication::translate("FormJumpBrowser", "正在跳转至浏览器"));
}
