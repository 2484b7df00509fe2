/*
 * Lays out the main window's inner form and connects its parts. The constructor makes two empty
 * areas, and build() then fills them with the left bar and the content pages. Page selections
 * travel from the bar to the pages, a page's own wish to switch goes back to the bar, and the
 * router's messages go to the pages. Live exceptions, hot-key conflicts and a wrong clock each end
 * in a call to the features library or a message box.
 */
#include "shell/formmain.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>
#include <utility>

#include "common/utilmisc.h"
#include "features/autologin.h"
#include "features/convenienttoast.h"
#include "features/uifeatures.h"
#include "settings/settings.h"
#include "shell/formcontentbottom.h"
#include "shell/formerrorhint.h"
#include "shell/formleftbar.h"
#include "shell/messagerouter.h"
#include "toolkit/barerow.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/messageboxclient.h"

namespace {

// The features library's settings window, on its hot-key tab.
constexpr int kSettingsHotKeyTab = 3;
// Below this diagonal (inches) the window may be lower than it is designed.
constexpr double kSmallScreenInches = 12.0;
constexpr int kSmallScreenMinimumHeight = 640;
constexpr int kLeftBarWidth = 68;
constexpr QSize kErrorHintSize(500, 64);
// The banner's distance from the top, below the pages' top bar.
constexpr int kErrorHintTop = 52;

QDateTime currentUtc()
{
    return QDateTime::currentDateTimeUtc();
}

} // namespace

FormMain::FormMain(QWidget *parent)
    : QWidget(parent)
    , m_fnClock(currentUtc)
{
    setupUi();
    if (Util::Misc::checkSmallScreenSize(kSmallScreenInches)) {
        // setupUi has set a minimum height of 680 and a height of 688. The minimum has to drop
        // first, or the resize to 640 would be held at 680.
        setMinimumHeight(kSmallScreenMinimumHeight);
        resize(width(), kSmallScreenMinimumHeight);
    }
    build();
}

void FormMain::build()
{
    // On this early return the router, banner and timer pointers stay null, which is why the
    // destructor and placeErrorHint test them.
    kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup();
    if (!pTgroup)
        return;
    pTgroup->AddTgroupExceptionLiveObserver(this);

    auto *pFeatures = new Uifeatures(this);
    // Connected before the hot keys are set, so that a conflict reported during that call still
    // reaches the handler.
    connect(pFeatures, &Uifeatures::hotKeyConflict, this, &FormMain::onHotKeyConflict);
    if (Uifeatures *pInstance = Uifeatures::getInstance())
        pInstance->setGLobalHotKey();
    // The router's toasts (area 0) show over the main window.
    ConvenientToast::connectAreaWidget(0, 0, this);

    // Belongs to no layout, so placeErrorHint positions it by hand. Being created after the two
    // areas, it lies above them in the stacking order.
    m_pErrorHint = new FormErrorHint(this);
    m_pErrorHint->resize(kErrorHintSize);
    m_pErrorHint->hide();
    m_pRouter = new MessageRouter(this);

    auto *pLeftLayout = new QVBoxLayout(m_pLeftBarArea);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    auto *pLeftBar = new FormLeftBar(m_pLeftBarArea);
    pLeftLayout->addWidget(pLeftBar);

    auto *pRightLayout = new QVBoxLayout(m_pRightContent);
    pRightLayout->setContentsMargins(0, 0, 0, 0);
    auto *pContent = new FormContentBottom(m_pRightContent);
    pRightLayout->addWidget(pContent);

    connect(
        m_pRouter, &MessageRouter::onRemoteMessage, pContent, &FormContentBottom::onRemoteMessage);
    connect(m_pRouter, &MessageRouter::onSendMessage, pContent, &FormContentBottom::onSendMessage);
    connect(
        pLeftBar, &FormLeftBar::tabSelectChanged, pContent, &FormContentBottom::tabSelectChanged);
    connect(pContent, &FormContentBottom::userSwitchTab, pLeftBar, &FormLeftBar::userSwitchTab);
    // Has to follow the connections above, or the content area would miss the bar's announcement
    // of the first page.
    pLeftBar->userSwitchTab(
        Settings::forAppStore() ? FormMainTabConversation : FormMainTabFoundpage);

    if (Uifeatures *pInstance = Uifeatures::getInstance()) {
        pInstance->createCommonNotice();
        pInstance->createSysNotice();
    }
    new AutoLogin(this);

    // Once per main window; a child, so that it goes with the form.
    m_pTimeCheck = new QTimer(this);
    m_pTimeCheck->setObjectName(QStringLiteral("systemTimeCheck"));
    m_pTimeCheck->setSingleShot(true);
    m_pTimeCheck->setInterval(kSystemTimeCheckMs);
    // The timer is deleted through the event loop because it is still emitting its own signal
    // here. The QPointer then turns null, and systemTimeCheckTimer() with it.
    connect(m_pTimeCheck, &QTimer::timeout, this, [this] {
        checkSystemTime();
        m_pTimeCheck->deleteLater();
    });
    m_pTimeCheck->start();
}

FormMain::~FormMain()
{
    if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup())
        pTgroup->RemoveTgroupExceptionLiveObserver(this);
    // Before the children go: no kernel callback may reach a half-destroyed
    // router.
    if (m_pRouter)
        m_pRouter->removeObservers();
}

QTimer *FormMain::systemTimeCheckTimer() const
{
    return m_pTimeCheck;
}

FormErrorHint *FormMain::errorHint() const
{
    return m_pErrorHint;
}

MessageRouter *FormMain::router() const
{
    return m_pRouter;
}

void FormMain::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FormMain"));
    resize(1140, 688);
    setMinimumSize(1140, 680);
    m_pLayout = bareRow(this, "horizontalLayout");
    m_pLeftBarArea = new QWidget(this);
    m_pLeftBarArea->setObjectName(QStringLiteral("leftBar"));
    m_pLeftBarArea->setMinimumSize(kLeftBarWidth, 0);
    m_pLeftBarArea->setMaximumSize(kLeftBarWidth, QWIDGETSIZE_MAX);
    m_pLeftBarArea->setStyleSheet(QString());
    m_pLayout->addWidget(m_pLeftBarArea);
    m_pRightContent = new QWidget(this);
    m_pRightContent->setObjectName(QStringLiteral("rightContent"));
    m_pLayout->addWidget(m_pRightContent);
    retranslateUi();
}

void FormMain::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("FormMain", "Form"));
}

void FormMain::setClock(Clock clock)
{
    // An empty function falls back to the real clock, so m_fnClock can be called without a test.
    m_fnClock = clock ? std::move(clock) : Clock(currentUtc);
}

void FormMain::checkSystemTime()
{
    // The kernel learns the server's time at sign-in; until then there is
    // nothing to compare with (and 1970 is no reason to warn).
    const unsigned uServerTime = Util::Data::getCurServerTime();
    if (uServerTime == 0)
        return;
    const QDateTime server = QDateTime::fromSecsSinceEpoch(qint64(uServerTime), Qt::UTC);
    const QDateTime local = m_fnClock().toUTC();
    // daysTo counts calendar days, not spans of 24 hours, so both times are put in UTC first. A
    // distance of 182 days in either direction stays silent; 183 and -183 both go on to the
    // notice.
    if (std::llabs(local.daysTo(server)) <= kSystemTimeToleranceDays)
        return;
    Uifeatures *pFeatures = Uifeatures::getInstance();
    if (!pFeatures)
        return;
    const QDate today = local.date();
    pFeatures->showCustomNotice(
        tr("Your current system time is %1, %2, %3. Please make sure it's up to date, in order "
           "to avoid the bad study experience from wrong time. Thanks for your cooperation.")
            .arg(QString::number(today.year()), QString::number(today.month()),
                QString::number(today.day())));
}

void FormMain::OnTgroupExceptionLive(unsigned uGroupId, unsigned uCode, const char *lpTitle,
    const char *lpText, unsigned uHostId, unsigned uTime)
{
    // fromUtf8 turns a null title or text into an empty string, so neither needs a test, and it
    // copies the characters out of the kernel's buffers.
    if (Uifeatures *pFeatures = Uifeatures::getInstance())
        pFeatures->processGroupLiveException(this, uGroupId, uCode, QString::fromUtf8(lpTitle),
            QString::fromUtf8(lpText), uHostId, uTime);
}

void FormMain::onHotKeyConflict()
{
    QWidget *pTop = window();
    auto *pBox = new CommonMessageBox(pTop, MessageBoxOkCancel);
    pBox->setContent(tr("Some of the Zembra hotkeys overlap the other softwares's, you can change "
                        "the Zembra hotkeys."),
        false);
    // show() returns at once and the answer comes later, when the owner may be gone; the QPointer
    // then gives null instead of a dangling pointer. Passing this as context ends the connection
    // with the form.
    const QPointer<QWidget> pOwner(pTop);
    connect(pBox, &CommonMessageBox::onEndByClickedYes, this, [pOwner] {
        if (Uifeatures *pFeatures = Uifeatures::getInstance())
            pFeatures->showSysSetting(pOwner, kSettingsHotKeyTab);
    });
    pBox->show();
}

void FormMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeErrorHint();
}

void FormMain::placeErrorHint()
{
    if (!m_pErrorHint)
        return;
    // Centres the banner over the content area, not the whole form: with a bar of 68, an area of
    // 1072 and a banner of 500, x is 68 + 572 / 2 = 354.
    m_pErrorHint->move(
        m_pLeftBarArea->width() + (m_pRightContent->width() - m_pErrorHint->width()) / 2,
        kErrorHintTop);
}
