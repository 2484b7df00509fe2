/*
 * Shows the class schedule in a web page and keeps the top bar's buttons in line with it. Clicks
 * on the top bar go to the page host, while toolBarState carries the back state the other way.
 * That state is sent from three sources: the refresh timer, the end of a load and the web view's
 * load reports. tabSelectChanged starts and stops the timer and brings the schedule up again on
 * each visit.
 */
#include "shell/formclasscharts.h"

#include <QTimer>

#include "common/commonnotify.h"
#include "features/convenienttoast.h"
#include "settings/urlentries.h"
#include "webview/formcontenttop.h"
#include "webview/webpagehost.h"
#include "webview/zbwebcombinationwidget.h"

namespace {

constexpr int kToastArea = 2;

} // namespace

FormClasscharts::FormClasscharts(QWidget *parent)
    : QWidget(parent)
{
    // Comes first because the connects below use the top bar, host and web view held by m_form.
    m_form.setupUi(this, "FormClasscharts");
    connect(this, &FormClasscharts::toolBarState, m_form.pTop, &FormContentTop::toolBarState);
    connect(m_form.pTop, &FormContentTop::onClickedBack, m_form.pHost, &WebPageHost::goBack);
    connect(m_form.pTop, &FormContentTop::onClickedHome, this, &FormClasscharts::loadHome);
    connect(m_form.pTop, &FormContentTop::onClickedRefresh, this, &FormClasscharts::reload);
    ConvenientToast::connectAreaWidget(kToastArea, 0, this);
    connect(m_form.pHost, &WebPageHost::command, this, &FormClasscharts::jsInvoke);
    connect(m_form.pWebView, &ZBWebCombinationWidget::loadFinished, this,
        &FormClasscharts::loadFinished);
    connect(m_form.pWebView, &ZBWebCombinationWidget::loadState, this, &FormClasscharts::loadState);

    // Created but not started: the timer runs only after tabSelectChanged has seen this page
    // selected.
    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setInterval(kRefreshIntervalMs);
    m_pRefreshTimer->setTimerType(Qt::CoarseTimer);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &FormClasscharts::refreshToolBar);

    connect(CommonNotify::getInstance(), &CommonNotify::onBroadcastNotify, this,
        &FormClasscharts::onBroadcastNotify);
    if (kz::scoped_refptr<IMessageUserInfo> pUserInfo = kz::UtilKzBase::getMessageUserInfo())
        pUserInfo->AddUserClassInfoMacSyncObserver(this);
}

FormClasscharts::~FormClasscharts()
{
    // The timer is a child object and outlives this destructor body, so it is stopped here before
    // the rest is torn down.
    m_pRefreshTimer->stop();
    if (kz::scoped_refptr<IMessageUserInfo> pUserInfo = kz::UtilKzBase::getMessageUserInfo())
        pUserInfo->RemoveUserClassInfoMacSyncObserver(this);
}

void FormClasscharts::tabSelectChanged(FormMainTabType tabType, bool byClicked)
{
    Q_UNUSED(byClicked)
    if (tabType != FormMainTabClasscharts) {
        m_pRefreshTimer->stop();
        return;
    }
    // Selecting the page again leaves a running timer alone, as start would begin its interval
    // anew.
    if (!m_pRefreshTimer->isActive())
        m_pRefreshTimer->start();
    // Sets the back button right away instead of after the first 800 ms tick.
    refreshToolBar();
    // The schedule changes behind the page's back: each visit shows it anew.
    m_form.pHost->reloadOrLoad(UrlEntries::scheduleWin());
}

void FormClasscharts::loadHome()
{
    m_form.pHost->loadUrl(UrlEntries::scheduleWin());
}

void FormClasscharts::loadUrl(const QString &url)
{
    m_form.pHost->loadUrl(url);
}

void FormClasscharts::reload()
{
    m_form.pHost->reload();
}

bool FormClasscharts::isLoaded() const
{
    return m_form.pHost->isLoaded();
}

void FormClasscharts::refreshToolBar()
{
    // Only the back button depends on the page's history; refresh and home are offered at all
    // times.
    emit toolBarState(FormMainTabClasscharts, m_form.pHost->canGoBack(), true, true);
}

void FormClasscharts::jsInvoke(const QString &msg, const QString &param, const QString &funID)
{
    Q_UNUSED(msg)
    Q_UNUSED(param)
    Q_UNUSED(funID)
}

void FormClasscharts::loadFinished(bool ok)
{
    Q_UNUSED(ok)
    refreshToolBar();
}

void FormClasscharts::loadState(bool isLoading, bool canGoBack, bool canGoForward)
{
    Q_UNUSED(isLoading)
    Q_UNUSED(canGoForward)
    emit toolBarState(FormMainTabClasscharts, canGoBack, true, true);
}

void FormClasscharts::onBroadcastNotify(NotifyParam *param)
{
    Q_UNUSED(param)
}
