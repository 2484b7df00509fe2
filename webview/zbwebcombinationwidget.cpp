#include "webview/zbwebcombinationwidget.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>
#include <QResizeEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>

#include "kernel/systeminfo.h"
#include "log/kzlog.h"
#include "toolkit/commonmessagebox.h"
#include "toolkit/customevent.h"
#include "webview/appschemeparser.h"
#include "webview/jsliteral.h"
#include "webview/owndomains.h"
#include "webview/webviewpc.h"
#include "webview/zbwebcombinationwidgetform.h"
#include "webview/zbwebenginepage.h"

namespace {

constexpr int kMaxCrashRecoveries = 3;
constexpr int kCrashRecoveryDelayMs = 500;
constexpr uint kInstanceIdLimit = 99999999;
constexpr uint kInstanceIdRestart = 9527;

uint g_nInstanceCounter = 100;

// The live widgets by instance id.
QHash<uint, ZBWebCombinationWidget *> &liveWidgets()
{
    static QHash<uint, ZBWebCombinationWidget *> widgets;
    return widgets;
}

// A page-chosen text fit for one log line: short, printable.
QByteArray logText(const QString &text)
{
    QString shown = text.left(64);
    for (QChar &c : shown) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return shown.toUtf8();
}

// Views handed to deleteLater and not yet gone. A host that tears its forms
// down after the event loop ended leaves them to nobody, and the engine cannot
// shut down under a live page; the application's last clean-up deletes them.
// Post routines run newest first, and the engine registered its own before
// any view existed.
QList<QPointer<WebviewPC>> &orphanViews()
{
    static QList<QPointer<WebviewPC>> views;
    return views;
}

void deleteOrphanViews()
{
    const QList<QPointer<WebviewPC>> views = orphanViews();
    orphanViews().clear();
    for (const QPointer<WebviewPC> &view : views)
        delete view.data();
}

void deleteViewLater(WebviewPC *view)
{
    static const bool registered = [] {
        qAddPostRoutine(deleteOrphanViews);
        return true;
    }();
    Q_UNUSED(registered)
    QList<QPointer<WebviewPC>> &views = orphanViews();
    views.removeAll(QPointer<WebviewPC>());
    views.append(view);
    view->deleteLater();
}

// Reports focus on the page's first password field to the owning form. Kept
// to its own scope and added once per field, however often it runs.
const char kPasswordFocusScript[] = R"JS(
(function() {
    var p = document.querySelector('input[type=password]');
    if (!p || p.__zbPasswordFocus) return;
    p.__zbPasswordFocus = true;
    p.addEventListener('focus', function() { invokeQT('password_focus', ''); });
})();
)JS";

} // namespace

ZBWebCombinationWidget::ZBWebCombinationWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ZBWebCombinationWidget)
{
    ui->setupUi(this);
    m_nInstanceId
        = g_nInstanceCounter >= kInstanceIdLimit ? kInstanceIdRestart : g_nInstanceCounter;
    g_nInstanceCounter = m_nInstanceId + 1;
    liveWidgets().insert(m_nInstanceId, this);

    connect(ui->refreshPage, &PlatformLabelBase::clicked, this, &ZBWebCombinationWidget::reload);
    QVector<QString> frames;
    for (int i = 0; i <= 16; ++i)
        frames.append(QStringLiteral(":/res/common/loading/loading_blue_30_000%1.png")
                          .arg(i, 2, 10, QLatin1Char('0')));
    ui->loadingMovie->setFrames(frames);
    ui->loadingMovie->setLoop(true);
    ui->loadingMovie->setInterval(100);
    ui->loadingMovie->start();

    ui->widgetLoading->show();
    ui->widgetFailed->hide();
}

ZBWebCombinationWidget::~ZBWebCombinationWidget()
{
    if (liveWidgets().value(m_nInstanceId) == this)
        liveWidgets().remove(m_nInstanceId);
    stopLoadTimer();
    if (m_pWebview) {
        WebviewPC *view = m_pWebview;
        view->disconnect(this);
        view->hide();
        view->setParent(nullptr);
        // Late, since a form may delete us from inside one of the view's own
        // signals.
        deleteViewLater(view);
    }
    delete ui;
}

ZBWebCombinationWidget *ZBWebCombinationWidget::fromInstanceId(uint instanceId)
{
    return liveWidgets().value(instanceId);
}

void ZBWebCombinationWidget::setInstanceCounter(uint next)
{
    g_nInstanceCounter = next;
}

void ZBWebCombinationWidget::setProfileOptions(bool withCookies, bool privateProfile)
{
    m_bWithCookies = withCookies;
    m_bPrivateProfile = privateProfile;
}

void ZBWebCombinationWidget::createView()
{
    if (m_bViewCreated)
        return;
    m_bViewCreated = true;
    const QString clientInfo = Util::SystemInfo::getWebClientInfo(m_bPrivateProfile);
    WebviewPC::CookieMap cookies;
    if (m_bWithCookies)
        Util::SystemInfo::getCookies(cookies, false);

    auto *view = new WebviewPC(this);
    m_pWebview = view;
    view->show();
    view->move(0, 0);
    view->resize(width(), height());
    view->lower();
    view->initialize(false, m_bPrivateProfile, cookies, clientInfo);

    connect(view, &QWebEngineView::titleChanged, this, &ZBWebCombinationWidget::titleChanged);
    connect(view, &WebviewPC::jsInvoke, this, &ZBWebCombinationWidget::onJsInvoke);
    connect(view, &QWebEngineView::loadStarted, this, &ZBWebCombinationWidget::onViewLoadStarted);
    connect(view, &WebviewPC::loadState, this, &ZBWebCombinationWidget::loadState);
    connect(view, &WebviewPC::openJumpUrl, this, &ZBWebCombinationWidget::onOpenJumpUrl);
    connect(view, &WebviewPC::schemeUrlLoadFinished, this,
        &ZBWebCombinationWidget::schemeUrlLoadFinished);
    connect(view, &WebviewPC::onProcessTermination, this,
        &ZBWebCombinationWidget::onProcessTermination);
    connect(view, &WebviewPC::onJSAlert, this, &ZBWebCombinationWidget::onJSAlert_zb);
    connect(view, &WebviewPC::loadFinished, this, &ZBWebCombinationWidget::onViewLoadFinished);
    // Feeds loadState, so a form's back and forward buttons follow the page.
    connect(view, &QWebEngineView::loadProgress, this, &ZBWebCombinationWidget::onLoadProgress);
    connect(view, &WebviewPC::webActionEnabledChanged, this,
        &ZBWebCombinationWidget::webActionEnabledChanged);
}

void ZBWebCombinationWidget::destroyView()
{
    m_bViewCreated = false;
    if (!m_pWebview)
        return;
    WebviewPC *view = m_pWebview;
    m_pWebview = nullptr;
    view->disconnect(this);
    view->hide();
    // Late: this may run inside one of the view's own signals.
    deleteViewLater(view);
}

void ZBWebCombinationWidget::setPageState(bool loading, bool failed)
{
    ui->widgetLoading->setVisible(loading);
    ui->widgetFailed->setVisible(failed);
    if (failed)
        ui->loadFailedPic->setVisible(true);
    if (!m_pWebview)
        return;
    if (!loading && !failed) {
        m_pWebview->raise();
        m_pWebview->show();
    } else {
        m_pWebview->lower();
    }
    m_pWebview->update();
}

void ZBWebCombinationWidget::loadUrl(const QString &url, bool showLoading)
{
    createView();
    ui->widgetLoading->setVisible(showLoading);
    ui->widgetFailed->hide();
    if (m_pWebview) {
        if (showLoading) {
            m_pWebview->lower();
        } else {
            // The old content stays in front while the new one loads.
            m_pWebview->raise();
            m_pWebview->show();
        }
        m_pWebview->update();
    }
    m_strCurrentUrl = url;
    if (m_pWebview)
        m_pWebview->loadUrl(QUrl::fromUserInput(url));
    startLoadTimer();
}

void ZBWebCombinationWidget::reload()
{
    ui->widgetLoading->show();
    ui->widgetFailed->hide();
    if (m_pWebview) {
        m_pWebview->lower();
        m_pWebview->QWebEngineView::reload();
    }
    startLoadTimer();
}

void ZBWebCombinationWidget::runJavaScript(const QString &script)
{
    if (m_pWebview)
        m_pWebview->runJavaScript(script);
}

bool ZBWebCombinationWidget::canGoBack() const
{
    return m_pWebview && m_pWebview->canGoBack();
}

void ZBWebCombinationWidget::goBack()
{
    if (m_pWebview)
        m_pWebview->goBack();
}

void ZBWebCombinationWidget::callbackFromClient(
    int code, const QString &callbackId, const QString &data)
{
    if (!m_pWebview || !pageIsOwn())
        return;
    m_pWebview->runForCaller(callbackId, JsLiteral::callbackScript(callbackId, data, code));
}

void ZBWebCombinationWidget::callbackFromClient(
    int code, const QString &callbackId, const QJsonObject &data)
{
    callbackFromClient(
        code, callbackId, QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)));
}

void ZBWebCombinationWidget::fireEventFromClient(const QString &eventName, const QString &text)
{
    if (!m_pWebview || !pageIsOwn())
        return;
    // Checked once more in the page: the page may commit another document
    // before the script reaches it.
    m_pWebview->runJavaScript(JsLiteral::forOrigin(
        OwnDomains::originOf(m_pWebview->url()), JsLiteral::fireEventScript(eventName, text)));
}

void ZBWebCombinationWidget::startLoadTimer()
{
    stopLoadTimer();
    m_nLoadTimerId = startTimer(m_nLoadTimeoutMs, Qt::CoarseTimer);
}

void ZBWebCombinationWidget::stopLoadTimer()
{
    if (m_nLoadTimerId != 0) {
        killTimer(m_nLoadTimerId);
        m_nLoadTimerId = 0;
    }
}

void ZBWebCombinationWidget::onViewLoadStarted()
{
    // A refused app-scheme navigation excuses only its own load end; left set,
    // it would pass off a later real failure as a blank success.
    m_bSchemeNavigationPending = false;
    emit loadStarted();
}

void ZBWebCombinationWidget::onViewLoadFinished(bool ok)
{
    stopLoadTimer();
    if (m_bSchemeNavigationPending) {
        m_bSchemeNavigationPending = false;
        ok = true;
    }
    setPageState(false, !ok);
    emit loadFinished(ok);
}

void ZBWebCombinationWidget::showFailed()
{
    ui->widgetLoading->hide();
    ui->widgetFailed->show();
    ui->loadFailedPic->show();
    if (m_pWebview)
        m_pWebview->lower();
}

void ZBWebCombinationWidget::timerEvent(QTimerEvent *event)
{
    if (m_nLoadTimerId == 0 || event->timerId() != m_nLoadTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    stopLoadTimer();
    emit loadFinished(false);
    m_bSchemeNavigationPending = false;
    // The view keeps loading; a late success still shows it.
    showFailed();
}

void ZBWebCombinationWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_pWebview)
        m_pWebview->resize(event->size());
}

void ZBWebCombinationWidget::schemeUrlLoadFinished(const QString &url)
{
    Q_UNUSED(url)
    m_bSchemeNavigationPending = true;
    if (m_pWebview)
        m_pWebview->runJavaScript(QString::fromLatin1(kPasswordFocusScript));
}

void ZBWebCombinationWidget::webActionEnabledChanged(
    QWebEnginePage::WebAction webAction, bool enabled)
{
    const bool back = m_pWebview && m_pWebview->canGoBack();
    const bool forward = m_pWebview && m_pWebview->canGoForward();
    if (webAction == QWebEnginePage::Back)
        emit loadState(false, enabled, forward);
    else if (webAction == QWebEnginePage::Forward)
        emit loadState(false, back, enabled);
}

void ZBWebCombinationWidget::onLoadProgress(int progress)
{
    const bool back = m_pWebview && m_pWebview->canGoBack();
    const bool forward = m_pWebview && m_pWebview->canGoForward();
    emit loadState(progress != 100, back, forward);
}

void ZBWebCombinationWidget::onProcessTermination()
{
    // One crash, one recovery: a second report while a recovery waits would
    // spend a retry and delete the fresh view.
    if (m_bRecoveryPending)
        return;
    if (m_nCrashRetryCount < kMaxCrashRecoveries) {
        ++m_nCrashRetryCount;
        m_bRecoveryPending = true;
        QTimer::singleShot(kCrashRecoveryDelayMs, this, &ZBWebCombinationWidget::recoverFromCrash);
        return;
    }
    stopLoadTimer();
    destroyView();
    showFailed();
}

void ZBWebCombinationWidget::recoverFromCrash()
{
    m_bRecoveryPending = false;
    stopLoadTimer();
    destroyView();
    createView();
    loadUrl(m_strCurrentUrl, true);
}

void ZBWebCombinationWidget::onJsInvoke(
    const QString &msg, const QString &param, const QString &funID)
{
    // Every page call enters here, before any command is served.
    if (!pageMayCommand("page command", msg))
        return;
    // Only a call that passed may claim its callback id: the answer to it
    // goes to the document that made it, and to no other.
    if (m_pWebview)
        m_pWebview->stampCall(funID, m_pWebview->callingDocument());
    if (!dispatchPageCommand(msg, param, funID))
        emit jsInvoke(msg, param, funID);
}

void ZBWebCombinationWidget::onOpenJumpUrl(const QString &url)
{
    // Every app-scheme link, "invoke" link and new-window address enters here.
    const JumpOrigin origin = m_pWebview ? m_pWebview->jumpOrigin() : JumpOrigin();
    const QString scheme = AppScheme::schemeOf(url);
    const QString command = scheme + QLatin1Char(':')
        + (ZBWebEnginePage::isAppScheme(QUrl(url)) ? AppScheme::commandOf(url) : QString());
    if (!pageMayCommand("jump address", command, &origin))
        return;
    emit openJumpUrl(url);
    if (!applyAppSchemeAction(AppScheme::parse(url), &origin.initiator))
        postOpenUrl(url);
}

bool ZBWebCombinationWidget::pageIsOwn() const
{
    return m_pWebview && OwnDomains::isOwnOrigin(m_pWebview->url());
}

bool ZBWebCombinationWidget::pageMayCommand(
    const char *entry, const QString &command, const JumpOrigin *jump) const
{
    // A call names its sender only by the page it comes from: the document in
    // the main frame now (the engine serves the bridge to no other frame). An
    // address to open names its own sender: the engine tells who started the
    // navigation or asked for the window.
    const char *why = nullptr;
    if (!pageIsOwn())
        why = "";
    else if (jump && jump->fromSubFrame)
        why = ": from a frame";
    else if (jump && jump->redirected)
        why = ": arrived while the page was navigating elsewhere";
    else if (jump && jump->initiator.isEmpty())
        why = ": started by no known origin";
    else if (jump && !OwnDomains::isOwnOrigin(jump->initiator))
        why = ": started by another origin";
    if (!why)
        return true;
    // The command and the host only: parameters may carry anything.
    const QUrl page = m_pWebview ? m_pWebview->url() : QUrl();
    kz::KzLog::Add(kz::TraceLevelNote, kz::TraceModuleWeb, 0,
        "web: %s \"%s\" refused from host \"%s\" (%s)%s", entry, logText(command).constData(),
        logText(page.host()).constData(), logText(page.scheme()).constData(), why);
    return false;
}

void ZBWebCombinationWidget::onJSAlert_zb(const QString &msg)
{
    showAlertBox(msg);
}

void ZBWebCombinationWidget::showAlertBox(const QString &msg)
{
    // Nothing waits for the answer, and the box goes with its window.
    auto *box = new CommonMessageBox(window(), MessageBoxOk);
    box->setContent(msg, false);
    box->show();
}

void ZBWebCombinationWidget::postOpenUrl(const QString &url)
{
    CustomEvent::post(new CustomEvent(CustomCmdOpenUrl, url, false, 1));
}
