/*
 * Builds the narrow bar at the left of the main window and turns clicks on it into page changes,
 * announced through tabSelectChanged. Three checkable buttons, the avatar and the live entry share
 * one selection: checkButton and setLiveSelected are called together so that only one of them
 * looks selected. m_eRememberedPage holds the last ordinary page, to which the bar returns when a
 * live session ends while its page is selected. Service observers and broadcasts switch the hot
 * dots, the live entry and the check-assist flag. setupUi must run before anything else, since the
 * rest of the constructor works on the widgets it creates.
 */
#include "shell/formleftbar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/commonnotify.h"
#include "common/notifyparam.h"
#include "common/utilmisc.h"
#include "common/utilurl.h"
#include "features/urltgroupavatarwidget.h"
#include "features/urluseravatarwidget.h"
#include "kernel/utildata.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "shell/im.h"
#include "shell/mainmenu.h"
#include "shell/systrayhelper.h"
#include "toolkit/barerow.h"
#include "toolkit/commondragmovebar.h"
#include "toolkit/dpiborderimagewidget.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"
#include "toolkit/pngmovie.h"
#include "webview/zbwebcombinationwidget.h"

namespace {

// A single click on the conversation button waits this long for a double
// click, which reloads the page instead.
constexpr int kConversationClickMs = 100;
// Application type whose own centre opens outside the client.
constexpr int kAppTypeOwnCentreOutside = 32;

// Doubles as the selection state of the live entry: isLiveSelected only asks whether the entry has
// a style sheet, so this text must not become empty.
const char kLiveSelectedStyle[] = "#LiveBoardcast{ image: url(:/res/left_bar/live_back.png);}";

// The buttons are checkable but not exclusive, and a click on a checked one unchecks it. The click
// handlers therefore call checkButton, which checks the right button again and clears the others.
QPushButton *pageButton(QWidget *pParent, const char *lpName, const QString &strNormal,
    const QString &strSelected, bool bCheckedHover)
{
    auto *pButton = new PlatformPushButtonNormal(pParent);
    pButton->setObjectName(QLatin1String(lpName));
    pButton->setFixedSize(48, 48);
    pButton->setCheckable(true);
    pButton->setChecked(false);
    pButton->setCursor(Qt::PointingHandCursor);
    QString strStates = QStringLiteral("QPushButton:hover, QPushButton:checked");
    if (bCheckedHover)
        strStates += QStringLiteral(", QPushButton:checked:hover");
    // The three-argument arg fills all places in one pass, so a percent sign inside a path is not
    // taken for a place marker. The quotes around the urls are needed for file names with spaces.
    pButton->setStyleSheet(
        QStringLiteral("QPushButton {\n\tborder:none;\n\timage: url(\"%1\");\n}\n"
                       "%2 {\n\tborder:none;\n\timage: url(\"%3\");\n}")
            .arg(strNormal, strStates, strSelected));
    return pButton;
}

// A widget placed by hand inside its parent (no layout places it).
template<class W> W *placed(QWidget *pParent, const char *lpName, const QRect &geometry)
{
    auto *pWidget = new W(pParent);
    pWidget->setObjectName(QLatin1String(lpName));
    pWidget->setGeometry(geometry);
    return pWidget;
}

// The rule selects by object name, so lpName must equal the name given to the label, or the dot
// stays without its image.
QString hotDotStyle(const char *lpName)
{
    return QStringLiteral("#%1\n{\n\timage: "
                          "url(:/res/chat_panel/panel_tgroup/activities/topright_tools/"
                          "liverec_reddot.png);\n}")
        .arg(QLatin1String(lpName));
}

} // namespace

FormLeftBar *FormLeftBar::s_pInstance = nullptr;

FormLeftBar::FormLeftBar(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    s_pInstance = this;
    createHiddenWebView();

    // Read before the first use below. In this mode the avatar keeps an arrow cursor and ignores
    // clicks, and the found page and class chart entries are hidden.
    m_bAppStore = Settings::forAppStore();
    connect(m_pMyHead, &CommonRoundHeader::clicked, this, &FormLeftBar::onClickMyHead);
    m_pMyHead->installEventFilter(this);
    if (m_bAppStore)
        m_pMyHead->setCursor(Qt::ArrowCursor);

    connect(m_pFoundPage, &QPushButton::clicked, this, &FormLeftBar::onClickFoundPage);
    m_pFoundPage->installEventFilter(this);
    m_pFoundPage->setVisible(!m_bAppStore);
    m_pClassChartWidget->setVisible(!m_bAppStore);
    // Hidden widgets leave the layout, but fixed spacers keep their height. Setting both from 40
    // to 0 removes 80 pixels of empty space around the conversation button.
    if (m_bAppStore) {
        m_pSpacerAboveConversation->changeSize(10, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_pSpacerAboveClassCharts->changeSize(10, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    }

    connect(m_pConversation, &QPushButton::clicked, this, &FormLeftBar::onClickConversation);
    m_pConversation->installEventFilter(this);
    m_pConversation->setToolTip(tr("Study"));
    connect(m_pClassCharts, &QPushButton::clicked, this, &FormLeftBar::onClickClassCharts);
    m_pClassCharts->installEventFilter(this);
    connect(m_pSetting, &QPushButton::clicked, this, &FormLeftBar::onClickSetting);

    if (IM *pIm = IM::getInstance())
        connect(pIm, &IM::notifyLoginSuccess, this, &FormLeftBar::requestHotSpots);

    connect(m_pLabelMsgNum, &PlatformLabelBase::clicked, this, &FormLeftBar::onBadgeClicked);
    m_pLabelMsgNum->installEventFilter(this);

    CommonNotify *pNotify = CommonNotify::getInstance();
    // The steps below, from the avatar to the live animation and the observers, are done only when
    // the notifier exists. Without it the bar still shows its buttons and reacts to them.
    if (!pNotify)
        return;
    connect(pNotify, &CommonNotify::onBroadcastNotify, this, &FormLeftBar::onBroadcastNotify);
    m_pMyHead->setAvatar(Util::Data::getMyselfID());
    m_pFormLive->installEventFilter(this);
    m_pIconHotDot->hide();
    m_pClassChartHotDot->hide();
    m_pFormMsgNum->hide();
    m_pLiveBoardcast->hide();
    createLiveAnimation();
    registerObservers();
}

// The services were given a plain pointer to this object, so each registration is taken back here
// before the pointer dangles. Each service is fetched again and skipped if it is gone.
FormLeftBar::~FormLeftBar()
{
    if (kz::scoped_refptr<IMessageUserInfo> pUserInfo = kz::UtilKzBase::getMessageUserInfo()) {
        pUserInfo->RemoveAvatarShowHotSpotObserver(this);
        pUserInfo->RemoveClassChartShowHotSpotObserver(this);
    }
    if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup())
        pTgroup->RemoveTgroupSessionObserver(this);
    if (kz::scoped_refptr<IMessageBuddy> pBuddy = kz::UtilKzBase::getMessageBuddy())
        pBuddy->RemoveWatchingOrWatchedObserver(this);
    // A bar created later has already replaced the pointer, and destroying the older one must not
    // clear it.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

FormLeftBar *FormLeftBar::getInstance()
{
    return s_pInstance;
}

// Each Add call here has its Remove call in the destructor; a new observer has to be entered in
// both places.
void FormLeftBar::registerObservers()
{
    if (kz::scoped_refptr<IMessageUserInfo> pUserInfo = kz::UtilKzBase::getMessageUserInfo()) {
        pUserInfo->AddAvatarShowHotSpotObserver(this);
        pUserInfo->AddClassChartShowHotSpotObserver(this);
    }
    if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup())
        pTgroup->AddTgroupSessionObserver(this);
    if (kz::scoped_refptr<IMessageBuddy> pBuddy = kz::UtilKzBase::getMessageBuddy())
        pBuddy->AddWatchingOrWatchedObserver(this);
}

// There is no separate flag. The style sheet set by setLiveSelected is the state, so any other
// style put on this widget would count as a selection.
bool FormLeftBar::isLiveSelected() const
{
    return !m_pLiveBoardcast->styleSheet().isEmpty();
}

void FormLeftBar::setLiveSelected(bool bSelected)
{
    m_pLiveBoardcast->setStyleSheet(
        bSelected ? QString::fromLatin1(kLiveSelectedStyle) : QString());
}

// Both conditions must hold: no first activity channel is reported and the last broadcast did not
// block the function. It is evaluated afresh each time the settings menu opens.
bool FormLeftBar::checkAssistEnabled() const
{
    return !Util::Data::getFirstActivityTgroupChannel() && !m_bCheckAssistBlocked;
}

// Passing nullptr unchecks all three, as needed for the avatar and the live page, which have no
// button of their own. setChecked emits no clicked signal, so the click handlers are not entered
// again.
void FormLeftBar::checkButton(QPushButton *pButton)
{
    for (QPushButton *pEach : {m_pFoundPage, m_pConversation, m_pClassCharts})
        pEach->setChecked(pEach == pButton);
}

void FormLeftBar::onClickFoundPage(bool)
{
    m_eRememberedPage = FormMainTabFoundpage;
    checkButton(m_pFoundPage);
    setLiveSelected(false);
    emit tabSelectChanged(FormMainTabFoundpage, true);
}

// The button changes at once, but the page follows only after 100 ms, and a double click seen by
// eventFilter clears the pending flag meanwhile. Two clicks at 0 and 60 ms start two timers: the
// one at 100 ms clears the flag and emits, the one at 160 ms finds it cleared and does nothing.
void FormLeftBar::onClickConversation(bool)
{
    checkButton(m_pConversation);
    setLiveSelected(false);
    m_bConversationClickPending = true;
    // With this as the context object, the timer's lambda is dropped if the bar is destroyed
    // before it fires.
    QTimer::singleShot(kConversationClickMs, this, [this]() {
        if (!m_bConversationClickPending)
            return;
        m_bConversationClickPending = false;
        m_eRememberedPage = FormMainTabConversation;
        emit tabSelectChanged(FormMainTabConversation, true);
    });
    SysTrayHelper::getInstance()->stopFlash();
}

// Unlike the button, the badge switches without the 100 ms wait and passes false as the second
// signal argument, as userSwitchTab does for this page.
void FormLeftBar::onBadgeClicked()
{
    m_eRememberedPage = FormMainTabConversation;
    checkButton(m_pConversation);
    setLiveSelected(false);
    emit tabSelectChanged(FormMainTabConversation, false);
    SysTrayHelper::getInstance()->stopFlash();
}

void FormLeftBar::onClickClassCharts(bool)
{
    m_eRememberedPage = FormMainTabClasscharts;
    checkButton(m_pClassCharts);
    setLiveSelected(false);
    // isVisibleTo asks whether the dot would show if the bar were shown, so the answer stays right
    // while the window itself is hidden. The dot is not hidden here; that is left to the hot spot
    // callbacks.
    if (m_pClassChartHotDot->isVisibleTo(this)) {
        if (kz::scoped_refptr<IMessageUserInfo> pUserInfo = kz::UtilKzBase::getMessageUserInfo())
            pUserInfo->RequestClassChartHotSpotRemove(
                UrlEntries::classChartHotSpotRemove().toUtf8().constData());
    }
    emit tabSelectChanged(FormMainTabClasscharts, true);
    if (kz::scoped_refptr<IPanelDataReport> pReport = kz::UtilKzBase::getDataReportPanel())
        pReport->ReportLeftBarEvent(Util::Data::getMyselfID(), Util::Data::getPlatformName());
}

// m_eRememberedPage is deliberately left alone: if conversation was open before, it is still
// remembered and OnTgroupSessionEnd can go back to it.
void FormLeftBar::onClickLive(bool)
{
    checkButton(nullptr);
    setLiveSelected(true);
    emit tabSelectChanged(FormMainTabLive, true);
}

void FormLeftBar::onClickMyHead()
{
    if (m_bAppStore)
        return;
    if (m_pIconHotDot->isVisibleTo(this)) {
        // The dot goes away at once, without waiting for an answer, and the removal is requested
        // only if a dot was showing.
        m_pIconHotDot->hide();
        if (kz::scoped_refptr<IMessageUserInfo> pUserInfo = kz::UtilKzBase::getMessageUserInfo())
            pUserInfo->RequestAvatarHotSpotRemove(
                UrlEntries::avatarHotSpotRemoveInfoUrl().toUtf8().constData());
    }
    checkButton(nullptr);
    setLiveSelected(false);
    openSelfcenter();
}

// For the application type that opens its centre outside, the method returns before it touches the
// remembered page or emits a signal, so the main window keeps its current page.
void FormLeftBar::openSelfcenter()
{
    if (Settings::checkApptype(kAppTypeOwnCentreOutside)) {
        Util::KZURL::openKZDomainUrl(UrlEntries::selfCenter().arg(Util::Data::GetKzMyselfID()));
        return;
    }
    m_eRememberedPage = FormMainTabSelfcenter;
    emit tabSelectChanged(FormMainTabSelfcenter, true);
}

void FormLeftBar::onClickSetting(bool)
{
    QPoint pos;
    QWidget *pTop = window();
    if (pTop && m_pWidgetOpenGL->parentWidget()) {
        // The menu position is wanted in window coordinates, hence the way through global ones.
        // For the 30 pixel wide holder topRight is x = 29, so the menu starts 39 pixels right of
        // the holder's left edge, level with its top.
        const QPoint global = m_pWidgetOpenGL->mapToGlobal(m_pWidgetOpenGL->rect().topRight());
        pos = pTop->mapFromGlobal(global) + QPoint(10, 0);
    }
    MainMenu::getInstance()->popupMenu(pTop, false, pos, true, checkAssistEnabled());
}

// The way to change pages from code rather than by a click. It does without the extras of the
// click handlers: the conversation page comes without the double-click wait, and class charts
// sends neither a hot spot removal nor a report.
void FormLeftBar::userSwitchTab(FormMainTabType tabType)
{
    // The live page is never remembered, or the end of a session would lead back to the page that
    // has just closed.
    if (tabType != FormMainTabLive)
        m_eRememberedPage = tabType;
    switch (tabType) {
    case FormMainTabSelfcenter:
        if (m_bAppStore)
            return;
        checkButton(nullptr);
        setLiveSelected(false);
        openSelfcenter();
        break;
    case FormMainTabFoundpage:
        checkButton(m_pFoundPage);
        setLiveSelected(false);
        emit tabSelectChanged(FormMainTabFoundpage, true);
        break;
    case FormMainTabConversation:
        checkButton(m_pConversation);
        setLiveSelected(false);
        emit tabSelectChanged(FormMainTabConversation, false);
        SysTrayHelper::getInstance()->stopFlash();
        break;
    case FormMainTabClasscharts:
        checkButton(m_pClassCharts);
        setLiveSelected(false);
        emit tabSelectChanged(FormMainTabClasscharts, true);
        break;
    case FormMainTabLive:
        setLiveSelected(true);
        checkButton(nullptr);
        emit tabSelectChanged(FormMainTabLive, true);
        break;
    default:
        break;
    }
}

// The badge and its label are both placed by hand, so each needs the new width. A count of 7 gives
// 15 pixels, 42 gives 25, and 100 or more shows 99+ in 30 pixels; 0 hides the badge.
void FormLeftBar::onNotifyUpdateAllUnreadMsgNum(uint msgNum)
{
    m_pFormMsgNum->setVisible(msgNum != 0);
    const int width = msgNum < 10 ? 15 : (msgNum < 100 ? 25 : 30);
    m_pLabelMsgNum->setText(msgNum >= 100 ? QStringLiteral("99+") : QString::number(msgNum));
    m_pFormMsgNum->setFixedWidth(width);
    m_pLabelMsgNum->setFixedWidth(width);
    m_pFormMsgNum->raise();
    m_pLabelMsgNum->raise();
}

// Closing from the client takes the same path as an end reported by the service, so a group id
// that is not the current one is ignored here too. The second argument is not used there.
void FormLeftBar::notifyCloseLive(uint id)
{
    OnTgroupSessionEnd(id, 0);
}

// Only one session is tracked. If group 8 starts while group 5 is live, 8 replaces it, and the
// later end of 5 no longer matches and changes nothing. The remembered page stays as it was.
void FormLeftBar::OnTgroupSessionStart(unsigned uGroupId)
{
    m_uLiveGroup = uGroupId;
    m_pItemFormHead->setAvatar(uGroupId);
    m_pLiveBoardcast->show();
    setLiveSelected(true);
    checkButton(nullptr);
    emit tabSelectChanged(FormMainTabLive, true);
}

void FormLeftBar::OnTgroupSessionEnd(unsigned uGroupId, unsigned)
{
    if (uGroupId != m_uLiveGroup)
        return;
    m_uLiveGroup = 0;
    m_pLiveBoardcast->hide();
    m_pItemFormHead->setAvatar(0);
    // Someone who has already moved to another page stays there; only the entry disappears. The
    // test works after hide() because it reads the style sheet and not the visibility.
    if (!isLiveSelected())
        return;
    // If no ordinary page has been remembered, the conversation page is the fallback, since
    // userSwitchTab selects nothing for FormMainTabNone.
    if (m_eRememberedPage == FormMainTabNone)
        m_eRememberedPage = FormMainTabConversation;
    userSwitchTab(m_eRememberedPage);
}

void FormLeftBar::OnAvatarHotSpotShow(bool bShow)
{
    m_pIconHotDot->setVisible(bShow);
}

// Can only take a visible dot away: bClear = true hides it, false leaves it, and a hidden dot
// stays hidden either way. The class chart version below follows the same rule.
void FormLeftBar::OnAvatarHotSpotClear(bool bClear)
{
    if (m_pIconHotDot->isVisibleTo(this))
        m_pIconHotDot->setVisible(!bClear);
}

void FormLeftBar::OnClassChartHotSpotShow(bool bShow)
{
    m_pClassChartHotDot->setVisible(bShow);
}

void FormLeftBar::OnClassChartHotSpotClear(bool bClear)
{
    if (m_pClassChartHotDot->isVisibleTo(this))
        m_pClassChartHotDot->setVisible(!bClear);
}

// A second source for the avatar's dot besides the hot spot callbacks. It only ever turns the dot
// on; a null info or an unset change flag leaves it as it is.
void FormLeftBar::OnWatchedChange(IWatchingOrWatchedInfo *pInfo)
{
    if (pInfo && pInfo->GetChangeFlag() && !m_pIconHotDot->isVisibleTo(this))
        m_pIconHotDot->show();
}

// Runs on each login success and changes no widget itself; the dots are switched in the hot spot
// callbacks. Without the service the dots keep their state.
void FormLeftBar::requestHotSpots()
{
    kz::scoped_refptr<IMessageUserInfo> pUserInfo = kz::UtilKzBase::getMessageUserInfo();
    if (!pUserInfo)
        return;
    pUserInfo->RequestAvatarHotSpotShowInfo(
        UrlEntries::avatarHotSpotShowInfoUrl().toUtf8().constData());
    pUserInfo->RequestClassChartHotSpotShow(
        UrlEntries::classChartHotSpotShow().toUtf8().constData());
}

// Other notification types and null are ignored. The stored value is read by checkAssistEnabled
// the next time the settings menu is opened, so a menu already open is not updated from here.
void FormLeftBar::onBroadcastNotify(NotifyParam *pParam)
{
    if (pParam && pParam->type == NotifyParam::NotifyCheckAssistDisabled)
        m_bCheckAssistBlocked = pParam->param1.toBool();
}

// Watches events without consuming them: the base class returns false, so the widgets still handle
// their own clicks. Double clicks on the page buttons go directly to IM::switchToTab instead of
// through tabSelectChanged, while the avatar repeats what a single click opens.
bool FormLeftBar::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick) {
        if (watched == m_pFoundPage && !m_bAppStore) {
            checkButton(m_pFoundPage);
            if (IM *pIm = IM::getInstance())
                pIm->switchToTab(FormMainTabFoundpage, true);
        } else if (watched == m_pConversation || watched == m_pLabelMsgNum) {
            checkButton(m_pConversation);
            // Makes a single-click timer that is still running end without emitting its page
            // change. The badge shares this branch because it lies over the button.
            m_bConversationClickPending = false;
            if (IM *pIm = IM::getInstance())
                pIm->switchToTab(FormMainTabConversation, true);
        } else if (watched == m_pClassCharts) {
            checkButton(m_pClassCharts);
            if (IM *pIm = IM::getInstance())
                pIm->switchToTab(FormMainTabClasscharts, true);
        } else if (watched == m_pMyHead && !m_bAppStore) {
            checkButton(nullptr);
            if (Settings::checkApptype(kAppTypeOwnCentreOutside))
                Util::KZURL::openKZDomainUrl(
                    UrlEntries::selfCenter().arg(Util::Data::GetKzMyselfID()));
            else
                emit tabSelectChanged(FormMainTabSelfcenter, true);
        }
    }
    // The live entry is a plain widget without a clicked signal, so the release of the mouse
    // serves as its click.
    if (watched == m_pFormLive
        && (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick))
        onClickLive(false);
    return QWidget::eventFilter(watched, event);
}

// The web view counts as visible but is covered: it is lowered to the bottom of its holder while
// the back widget, which carries the settings button, is raised above it. Needs the holder and the
// back widget from setupUi.
void FormLeftBar::createHiddenWebView()
{
    m_pHiddenWebView = new ZBWebCombinationWidget(m_pWidgetOpenGL);
    m_pHiddenWebView->setObjectName(QStringLiteral("hiddenWebView"));
    m_pHiddenWebView->setGeometry(m_pWidgetOpenGL->rect());
    m_pHiddenWebView->setVisible(true);
    m_pHiddenWebView->loadUrl(QStringLiteral("about:blank"), true);
    m_pHiddenWebView->lower();
    QPalette palette = m_pWidgetOpenGLBack->palette();
    // The cover has to be opaque to conceal the view, and auto fill paints it in this colour. It
    // equals the background of the bar, so the square does not stand out.
    palette.setColor(QPalette::All, QPalette::Window, QColor(70, 77, 92));
    m_pWidgetOpenGLBack->setPalette(palette);
    m_pWidgetOpenGLBack->setAutoFillBackground(true);
    m_pWidgetOpenGLBack->raise();
}

void FormLeftBar::createLiveAnimation()
{
    auto *pLayout = new QHBoxLayout(m_pAnimeLive);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLiveMovie = new PngMovie(m_pAnimeLive);
    m_pLiveMovie->setObjectName(QStringLiteral("liveMovie"));
    m_pLiveMovie->setFixedSize(40, 40);
    pLayout->addWidget(m_pLiveMovie);
    m_pLiveMovie->setFrames(Util::Misc::getAnimePaths(
        QStringLiteral(":/res/content_bottom/conversation/animation/live_animate_white_%1.png"), 23,
        4)
                                .toVector());
    m_pLiveMovie->setInterval(50);
    m_pLiveMovie->setLoop(true);
    m_pLiveMovie->start();
}

void FormLeftBar::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FormLeftBar"));
    resize(68, 658);
    setFixedWidth(68);
    setMaximumHeight(16777206);
    setAutoFillBackground(false);
    setStyleSheet(QString());

    auto *pOuter = bareColumn(this, "verticalLayout");

    m_pContent = new CommonDragMoveBar(this);
    m_pContent->setObjectName(QStringLiteral("content"));
    m_pContent->setStyleSheet(
        QStringLiteral("QWidget#content {\n\tbackground-color: rgba(70, 77, 92, 100%);\n}"));
    pOuter->addWidget(m_pContent);

    auto *pColumn = bareColumn(m_pContent, "verticalLayout_2");
    pColumn->addItem(new QSpacerItem(54, 38, QSizePolicy::Minimum, QSizePolicy::Fixed));

    // The avatar in its translucent ring, the hot dot at its top right.
    m_pMyHeadArea = new QWidget(m_pContent);
    m_pMyHeadArea->setObjectName(QStringLiteral("myHeadArea"));
    m_pMyHeadArea->setFixedSize(44, 44);
    // The 40 pixel head sits at 2,2 in the 44 pixel border, which leaves a ring 2 pixels wide. The
    // radius of 22 is half the side and makes the border a circle.
    auto *pHeadBorder = placed<QWidget>(m_pMyHeadArea, "myHeadBorder", QRect(0, 0, 44, 44));
    pHeadBorder->setStyleSheet(
        QStringLiteral("QWidget#myHeadBorder {\n\tborder-radius: 22px;\n"
                       "     background-color: rgba(255, 255, 255, 60%);\n}"));
    pHeadBorder->setAttribute(Qt::WA_StyledBackground);
    m_pMyHead = placed<UrlUserAvatarWidget>(pHeadBorder, "myHead", QRect(2, 2, 40, 40));
    m_pMyHead->setCursor(Qt::PointingHandCursor);
    m_pMyHead->setStyleSheet(
        QStringLiteral("QWidget#myHead {\n\timage: url(:/res/avatar/avatar_user_32.png);\n}"));
    // A child of the area, not of the head, and created after the border, so it is drawn above the
    // avatar and is not clipped by it.
    m_pIconHotDot = placed<QLabel>(m_pMyHeadArea, "iconHotDot", QRect(28, 0, 10, 10));
    m_pIconHotDot->setStyleSheet(hotDotStyle("iconHotDot"));
    m_pIconHotDot->hide();
    pColumn->addWidget(m_pMyHeadArea, 0, Qt::AlignHCenter);

    pColumn->addItem(new QSpacerItem(20, 55, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_pFoundPage = pageButton(m_pContent, "foundPage",
        QStringLiteral(":/res/left_bar/Learning centre_normal.png"),
        QStringLiteral(":/res/left_bar/Learning centre_click.png"), true);
    pColumn->addWidget(m_pFoundPage, 0, Qt::AlignHCenter);
    // Kept as a member, like the spacer above the class charts, because the constructor collapses
    // it when the neighbouring entries are hidden. The layout owns the item.
    m_pSpacerAboveConversation = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed);
    pColumn->addItem(m_pSpacerAboveConversation);

    // The conversation button with the unread badge over its top right.
    auto *pConversationBtn = new QWidget(m_pContent);
    pConversationBtn->setObjectName(QStringLiteral("FormConversationBtn"));
    pConversationBtn->setMinimumHeight(48);
    auto *pRadio = placed<QWidget>(pConversationBtn, "FormConvRadioBtn", QRect(0, 0, 68, 48));
    pRadio->setCursor(Qt::PointingHandCursor);
    auto *pRadioLayout = new QHBoxLayout(pRadio);
    pRadioLayout->setContentsMargins(0, 0, 0, 0);
    m_pConversation
        = pageButton(pRadio, "conversation", QStringLiteral(":/res/left_bar/chat_normal.png"),
            QStringLiteral(":/res/left_bar/chat_click.png"), false);
    pRadioLayout->addWidget(m_pConversation, 0, Qt::AlignCenter);
    // Placed over the right half of the button, which is centred in the 68 pixel row. At its
    // widest, 30 pixels, the badge ends at x = 64 and still fits the row.
    m_pFormMsgNum = placed<QWidget>(pConversationBtn, "FormMsgNum", QRect(34, 4, 15, 15));
    m_pFormMsgNum->setMinimumWidth(15);
    m_pFormMsgNum->setFixedHeight(15);
    m_pFormMsgNum->hide();
    auto *pBadgeLayout = new QHBoxLayout(m_pFormMsgNum);
    pBadgeLayout->setContentsMargins(0, 0, 0, 0);
    m_pMsgNumContent = new DpiBorderImageWidget(m_pFormMsgNum);
    m_pMsgNumContent->setObjectName(QStringLiteral("msgNumContent"));
    m_pMsgNumContent->setMinimumWidth(15);
    m_pMsgNumContent->setMaximumWidth(30);
    m_pMsgNumContent->setFixedHeight(15);
    // The 7 pixel ends of the image keep their shape and only the middle stretches, so one picture
    // serves the widths 15, 25 and 30. At 15 just one pixel of middle remains.
    m_pMsgNumContent->setStyleSheet(QStringLiteral(
        "#msgNumContent\n{\n\tborder-top: 0;\n    border-right: 7;\n    border-bottom: 0;\n"
        "    border-left: 7;\n\tborder-image: "
        "url(:/res/content_bottom/conversation/new_msg_red.png)"
        " 0 7 0 7 stretch;\n}"));
    pBadgeLayout->addWidget(m_pMsgNumContent);
    m_pLabelMsgNum
        = placed<PlatformLabelNormal>(m_pMsgNumContent, "labelMsgNum", QRect(0, 0, 15, 15));
    m_pLabelMsgNum->setMinimumWidth(15);
    m_pLabelMsgNum->setMaximumWidth(30);
    m_pLabelMsgNum->setFixedHeight(15);
    m_pLabelMsgNum->setStyleSheet(
        QStringLiteral("QLabel#labelMsgNum\n{\n\tcolor: rgb(255, 255, 255);\n}"));
    m_pLabelMsgNum->setAlignment(Qt::AlignCenter);
    m_pLabelMsgNum->setMargin(0);
    m_pLabelMsgNum->setIndent(0);
    m_pFormMsgNum->raise();
    pColumn->addWidget(pConversationBtn);

    m_pSpacerAboveClassCharts = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed);
    pColumn->addItem(m_pSpacerAboveClassCharts);

    // The class-chart button with its hot dot.
    m_pClassChartWidget = new QWidget(m_pContent);
    m_pClassChartWidget->setObjectName(QStringLiteral("classChartwidget"));
    m_pClassChartWidget->setMinimumSize(68, 48);
    m_pClassChartWidget->setMaximumSize(68, 48);
    m_pClassChartWidget->setCursor(Qt::PointingHandCursor);
    m_pClassChartWidget->setFocusPolicy(Qt::StrongFocus);
    auto *pChartBtn
        = placed<QWidget>(m_pClassChartWidget, "FormClassChartBtn", QRect(0, 0, 68, 48));
    pChartBtn->setMinimumSize(68, 48);
    auto *pChartLayout = new QHBoxLayout(pChartBtn);
    pChartLayout->setContentsMargins(0, 0, 0, 0);
    m_pClassCharts = pageButton(pChartBtn, "classCharts",
        QStringLiteral(":/res/left_bar/icon_class_normal.png"),
        QStringLiteral(":/res/left_bar/icon_class_click.png"), false);
    pChartLayout->addWidget(m_pClassCharts, 0, Qt::AlignCenter);
    auto *pDotHolder = placed<QWidget>(m_pClassChartWidget, "widget", QRect(42, 5, 10, 10));
    m_pClassChartHotDot = placed<QLabel>(pDotHolder, "classChartHotDot", QRect(0, 0, 10, 10));
    m_pClassChartHotDot->setStyleSheet(hotDotStyle("classChartHotDot"));
    m_pClassChartHotDot->hide();
    pColumn->addWidget(m_pClassChartWidget);

    // The only spacer in this column that can grow. It takes up the spare height and keeps the
    // live entry and the settings button at the bottom.
    pColumn->addItem(new QSpacerItem(20, 170, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // The live entry: the group's avatar under the live animation.
    m_pLiveBoardcast = new QWidget(m_pContent);
    m_pLiveBoardcast->setObjectName(QStringLiteral("LiveBoardcast"));
    m_pLiveBoardcast->setFixedSize(60, 84);
    m_pLiveBoardcast->setStyleSheet(
        QStringLiteral("#LiveBoardcast{\n\timage: url(:/res/left_bar/live_back.png);\n}"));
    auto *pLiveLayout = new QHBoxLayout(m_pLiveBoardcast);
    pLiveLayout->setContentsMargins(4, 0, 12, 0);
    m_pFormLive = new QWidget(m_pLiveBoardcast);
    m_pFormLive->setObjectName(QStringLiteral("FormLive"));
    m_pFormLive->setFixedSize(44, 44);
    m_pFormLive->setCursor(Qt::PointingHandCursor);
    m_pFormLive->setStyleSheet(
        QStringLiteral("#FormLive{\nimage: url(:/res/left_bar/live_head_back.png);\n}"));
    pLiveLayout->addWidget(m_pFormLive);
    auto *pHeadBk = placed<QWidget>(m_pFormLive, "FormHeadBk", QRect(2, 2, 40, 40));
    // Disabling this widget also disables the avatar and the animation inside it, so they handle
    // no clicks themselves. The click is picked up on FormLive by eventFilter.
    pHeadBk->setEnabled(false);
    pHeadBk->setCursor(Qt::ArrowCursor);
    m_pItemFormHead = placed<UrlTgroupAvatarWidget>(pHeadBk, "ItemFormHead", QRect(2, 2, 36, 36));
    m_pItemFormHead->setStyleSheet(QStringLiteral(
        "QWidget#ItemFormHead {\n\timage: url(\":/res/avatar/avatar_group.png\");\n}"));
    // A dark, partly transparent disc over the group avatar, so that the white animation stands
    // out; the radius of 18 is half of 36. The bottom margin of 13 below moves the animation up
    // from the centre.
    auto *pAnimeCover = placed<QWidget>(m_pItemFormHead, "formAnimeLive", QRect(0, 0, 36, 36));
    pAnimeCover->setStyleSheet(
        QStringLiteral("#formAnimeLive\n{\n\tbackground-color: rgba(0, 0, "
                       "0, 66%);\n\tborder: solid;\n\tborder-radius: 18px;\n}"));
    pAnimeCover->setAttribute(Qt::WA_StyledBackground);
    auto *pCoverLayout = new QHBoxLayout(pAnimeCover);
    pCoverLayout->setContentsMargins(0, 0, 0, 13);
    m_pAnimeLive = new QLabel(pAnimeCover);
    m_pAnimeLive->setObjectName(QStringLiteral("animeLive"));
    m_pAnimeLive->setFixedSize(36, 36);
    pCoverLayout->addWidget(m_pAnimeLive);
    // The entry stays out of the column until OnTgroupSessionStart shows it.
    m_pLiveBoardcast->hide();
    pColumn->addWidget(m_pLiveBoardcast, 0, Qt::AlignHCenter);

    pColumn->addItem(new QSpacerItem(20, 32, QSizePolicy::Minimum, QSizePolicy::Fixed));

    // The settings button over the hidden web view.
    m_pWidgetOpenGL = new QWidget(m_pContent);
    m_pWidgetOpenGL->setObjectName(QStringLiteral("widgetOpenGL"));
    m_pWidgetOpenGL->setFixedSize(30, 30);
    m_pWidgetOpenGLBack = placed<QWidget>(m_pWidgetOpenGL, "widgetOpenGLBack", QRect(0, 0, 30, 30));
    // A child of the back widget, so it comes to the front together with it when
    // createHiddenWebView raises that widget over the web view.
    m_pSetting = new PlatformPushButtonNormal(m_pWidgetOpenGLBack);
    m_pSetting->setObjectName(QStringLiteral("setting"));
    m_pSetting->setGeometry(0, 0, 30, 30);
    m_pSetting->setCursor(Qt::PointingHandCursor);
    m_pSetting->setStyleSheet(QStringLiteral(
        "QPushButton {\n\tborder:none;\n\timage: url(:/res/left_bar/setting_normal.png);\n}\n"
        "QPushButton:hover {\n\tborder:none;\n\timage: url(:/res/left_bar/setting_hover.png);\n}"));
    pColumn->addWidget(m_pWidgetOpenGL, 0, Qt::AlignHCenter);

    pColumn->addItem(new QSpacerItem(20, 23, QSizePolicy::Minimum, QSizePolicy::Fixed));
    retranslateUi();
}

void FormLeftBar::retranslateUi()
{
    m_pMyHead->setToolTip(QCoreApplication::translate("FormLeftBar", "Me"));
    m_pFoundPage->setToolTip(QCoreApplication::translate("FormLeftBar", "Discover"));
    // This text is not seen: the badge is hidden until onNotifyUpdateAllUnreadMsgNum shows it, and
    // that method sets the real count in the same call.
    m_pLabelMsgNum->setText(QCoreApplication::translate("FormLeftBar", "2"));
    m_pClassChartWidget->setToolTip(QCoreApplication::translate("FormLeftBar", "Class Chart"));
    m_pSetting->setToolTip(QCoreApplication::translate("FormLeftBar", "Settings"));
}
