#include "webview/webviewpc.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QNetworkCookie>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTimer>
#include <QTimerEvent>
#include <QWebChannel>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "kernel/systeminfo.h"
#include "webview/appschemehandler.h"
#include "webview/clientversion.h"
#include "webview/newwindowpage.h"
#include "webview/owndomains.h"
#include "webview/requestinterceptor.h"
#include "webview/webchannelojbect.h"

namespace {

constexpr int kPermissionAnswerDelayMs = 180;
const char kClientHeader[] = "KZUserAgent";

int g_nProfileCounter = 1;

// Chosen once per process: every profile of this run keeps its storage below
// the same folder.
const QString &storageSuffix()
{
    static const QString suffix = [] {
        QString s;
        for (int i = 0; i < 10; ++i)
            s += QString::number(QRandomGenerator::global()->bounded(16), 16);
        return s;
    }();
    return suffix;
}

void insertScript(QWebEngineProfile *profile, const QString &name, const QString &source)
{
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(true);
    profile->scripts()->insert(script);
}

} // namespace

WebviewPC::WebviewPC(QWidget *parent)
    : QWebEngineView(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QWebEngineView::loadStarted, this, &WebviewPC::onLoadStarted);
    // The inherited signal: our own loadFinished of the same name is the output.
    connect(this, &QWebEngineView::loadFinished, this, &WebviewPC::onLoadFinished);
    connect(this, &QWebEngineView::renderProcessTerminated, this,
        [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
            qDebug() << "web renderer ended, status" << status << "exit code" << exitCode;
            QTimer::singleShot(0, this, [this] { emit onProcessTermination(); });
        });
}

WebviewPC::~WebviewPC()
{
    stopFailTimer();
    // A private profile is our child and would go first; the engine needs every
    // page of a profile gone before the profile itself.
    delete m_pPage.data();
}

bool WebviewPC::initialize(bool cookieDomainSelector, bool privateProfile, const CookieMap &cookies,
    const QString &clientInfoScript)
{
    // In case the library came in after the application object was built
    // and its start-up hook could not run; a no-op otherwise.
    AppSchemeHandler::registerSchemes();
    auto *bridge = new WebChannelOjbect(this);
    m_bCookieDomainSelector = cookieDomainSelector;
    connect(bridge, &WebChannelOjbect::webChannelInvoke, this, &WebviewPC::onBridgeCall);

    m_mapCookies = cookies;

    QWebEngineProfile *profile
        = setupProfile(privateProfile, bridge->invokeMethodIndex(), clientInfoScript);
    if (!profile)
        return false;

    auto *page = new ZBWebEnginePage(profile, this);
    m_pPage = page;
    bridge->setDocumentListener([guarded = QPointer<ZBWebEnginePage>(page)] {
        if (guarded)
            guarded->mainFrameDocumentCreated();
    });
    page->setRequestHeader(QByteArray(kClientHeader), clientHeaderValue());
    const QWebEnginePage::WebAction actions[] = {QWebEnginePage::Forward, QWebEnginePage::Back,
        QWebEnginePage::Reload, QWebEnginePage::Stop};
    for (const QWebEnginePage::WebAction action : actions) {
        QAction *a = page->action(action);
        connect(a, &QAction::changed, this,
            [this, action, a] { emit webActionEnabledChanged(action, a->isEnabled()); });
    }

    setPage(page);
    connect(page, &ZBWebEnginePage::schemeUrlLoadFinished, this, &WebviewPC::schemeUrlLoadFinished);
    connect(page, &ZBWebEnginePage::openJumpUrl, this,
        [this, page](const QString &url) { signalJump(url, page->jumpOrigin()); });
    connect(page, &ZBWebEnginePage::onJSAlert, this, &WebviewPC::onJSAlert);
    connect(page, &QWebEnginePage::featurePermissionRequested, this,
        &WebviewPC::featurePermissionRequested);

    auto *channel = new QWebChannel(this);
    channel->registerObject(QStringLiteral("ztInvoke"), bridge);
    page->setWebChannel(channel);

    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    page->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    return true;
}

QByteArray WebviewPC::clientHeaderValue()
{
    const QString value = QStringLiteral("ZORuride 1.0/pc/%1/%2/qt")
                              .arg(QSysInfo::productVersion(), QLatin1String(kClientVersion))
        + QLatin1String("/deredazi");
    return value.toLocal8Bit();
}

QString WebviewPC::clientUserAgent(const QString &engineUserAgent)
{
    const QString suffix = QStringLiteral(" RADA/%1").arg(QLatin1String(kClientVersion));
    if (engineUserAgent.contains(suffix))
        return engineUserAgent;
    return engineUserAgent + suffix + QLatin1String("/deredazi");
}

QWebEngineProfile *WebviewPC::setupProfile(
    bool privateProfile, int invokeMethodIndex, const QString &clientInfoScript)
{
    const QString name = QStringLiteral("zb_%1").arg(g_nProfileCounter++);
    QWebEngineProfile *profile = nullptr;
    if (privateProfile) {
        profile = new QWebEngineProfile(name, this);
    } else {
        profile = QWebEngineProfile::defaultProfile();
        if (Util::SystemInfo::isInitWebengineProfile())
            return profile;
        Util::SystemInfo::setWebengineProfile(true);
    }

    insertScript(profile, QStringLiteral("zbcustom.js"),
        WebChannelOjbect::bridgeScript(invokeMethodIndex, WebChannelOjbect::documentMethodIndex()));
    insertScript(profile, QStringLiteral("kzclientinfo.js"), clientInfoScript);
    AppSchemeHandler::install(profile);

    // The default profile outlives every view, so its interceptor lives with it.
    auto *interceptor
        = new RequestInterceptor(privateProfile ? static_cast<QObject *>(this) : profile,
            QByteArray(kClientHeader), clientHeaderValue());
    // Not the obsolete setRequestInterceptor: Qt 5.15 calls that one on its IO
    // thread, this one on the GUI thread in turn with each page's own, which
    // puts the header on main-frame requests (see RequestInterceptor).
    profile->setUrlRequestInterceptor(interceptor);

    // Each profile gets a folder of its own below the process's storage folder:
    // two live profiles on one store would fight over it.
    const QString storageName = privateProfile ? name : profile->storageName();
    const QString processFolder = kz::UtilPath::cookiePath(false) + storageSuffix();
    profile->setPersistentStoragePath(QDir(processFolder).filePath(storageName));
    profile->setCachePath(QDir(kz::UtilPath::cachePath(false)).filePath(storageName));
    profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);

    profile->setHttpUserAgent(clientUserAgent(profile->httpUserAgent()));
    return profile;
}

void WebviewPC::applyCookies()
{
    if (m_mapCookies.isEmpty() || !m_pPage)
        return;
    QWebEngineCookieStore *store = m_pPage->profile()->cookieStore();
    if (!store)
        return;
    const QStringList domains = OwnDomains::cookieDomains(m_bCookieDomainSelector);
    for (const QString &domain : domains) {
        for (auto it = m_mapCookies.constBegin(); it != m_mapCookies.constEnd(); ++it) {
            if (it.value().isEmpty())
                continue;
            QNetworkCookie cookie(it.key(), it.value());
            cookie.setDomain(domain);
            // The session must reach the servers, never the pages' scripts.
            cookie.setHttpOnly(true);
            store->setCookie(cookie, QUrl());
        }
    }
}

void WebviewPC::loadUrl(const QUrl &url)
{
    if (m_bLoading && url == m_currentUrl)
        return;
    m_bLoading = true;
    m_currentUrl = url;
    stopFailTimer();
    applyCookies();
    load(url);
}

void WebviewPC::runJavaScript(const QString &script)
{
    if (m_pPage)
        m_pPage->runJavaScript(script, QWebEngineScript::MainWorld);
}

bool WebviewPC::canGoBack() const
{
    return m_pPage && m_pPage->action(QWebEnginePage::Back)->isEnabled();
}

bool WebviewPC::canGoForward() const
{
    return m_pPage && m_pPage->action(QWebEnginePage::Forward)->isEnabled();
}

void WebviewPC::goBack()
{
    if (m_pPage)
        m_pPage->triggerAction(QWebEnginePage::Back);
}

void WebviewPC::stampCall(const QString &callbackId, const QString &token)
{
    if (token.isEmpty())
        return;
    if (token != m_strNewestCaller) {
        // A document calls for the first time; the ones before the last are
        // gone, and nothing can be answered there any more.
        if (token != m_strOlderCaller) {
            const QString older = m_strNewestCaller;
            for (auto it = m_hashCallers.begin(); it != m_hashCallers.end();) {
                if (it.value() != older)
                    it = m_hashCallers.erase(it);
                else
                    ++it;
            }
        }
        m_strOlderCaller = m_strNewestCaller;
        m_strNewestCaller = token;
    }
    m_hashCallers.insert(callbackId, token);
}

bool WebviewPC::runForCaller(const QString &callbackId, const QString &script)
{
    const auto it = m_hashCallers.constFind(callbackId);
    if (it == m_hashCallers.constEnd() || !m_pPage)
        return false;
    // The document that asked decides on its own side whether it is still
    // there: the page may have moved on while the answer was being made.
    m_pPage->runJavaScript(
        WebChannelOjbect::forDocument(it.value(), script), QWebEngineScript::MainWorld);
    return true;
}

void WebviewPC::findDocument(const QUrl &origin, std::function<void(const QString &)> then)
{
    if (!m_pPage)
        return;
    const QString expected = OwnDomains::originOf(origin);
    const QPointer<WebviewPC> self(this);
    m_pPage->runJavaScript(WebChannelOjbect::documentQuery(), QWebEngineScript::MainWorld,
        [self, expected, then](const QVariant &result) {
            // A page that goes first answers with nothing.
            if (!self || result.type() != QVariant::List)
                return;
            const QVariantList answer = result.toList();
            const bool same = !expected.isEmpty() && answer.value(1).toString() == expected;
            then(same ? answer.value(0).toString() : QString());
        });
}

void WebviewPC::onBridgeCall(
    const QString &msg, const QString &param, const QString &funID, const QString &token)
{
    const QString outer = m_strCallingDocument;
    m_strCallingDocument = token;
    emit jsInvoke(msg, param, funID);
    m_strCallingDocument = outer;
}

void WebviewPC::signalJump(const QString &url, const JumpOrigin &origin)
{
    const JumpOrigin outer = m_jumpOrigin;
    m_jumpOrigin = origin;
    emit openJumpUrl(url);
    m_jumpOrigin = outer;
}

void WebviewPC::onLoadStarted()
{
    // Stamps stay: a load start is no new document (a refused app-scheme
    // navigation starts one too), and a stamp names its document by token.
    stopFailTimer();
}

void WebviewPC::onLoadFinished(bool success)
{
    m_bLoading = false;
    stopFailTimer();
    if (success) {
        emit loadFinished(true);
        return;
    }
    m_nFailTimerId = startTimer(m_nFailureGraceMs, Qt::CoarseTimer);
}

void WebviewPC::timerEvent(QTimerEvent *event)
{
    if (m_nFailTimerId == 0 || event->timerId() != m_nFailTimerId) {
        QWebEngineView::timerEvent(event);
        return;
    }
    stopFailTimer();
    emit loadFinished(false);
}

void WebviewPC::stopFailTimer()
{
    if (m_nFailTimerId != 0) {
        killTimer(m_nFailTimerId);
        m_nFailTimerId = 0;
    }
}

QWebEngineView *WebviewPC::createWindow(QWebEnginePage::WebWindowType type)
{
    Q_UNUSED(type)
    // The page never gets a second window: the window's first address becomes
    // a jump URL for the client, with the origin that asked for it, and the
    // stand-in view goes away without having loaded anything.
    auto *window = new QWebEngineView(this);
    window->hide();
    if (m_pPage) {
        auto *page = new NewWindowPage(m_pPage->profile(), window);
        window->setPage(page);
        connect(page, &NewWindowPage::firstAddress, this,
            [this, window](const QUrl &url, const QUrl &initiator) {
                JumpOrigin origin;
                origin.initiator = initiator;
                signalJump(url.toString(), origin);
                window->deleteLater();
            });
    }
    return window;
}

void WebviewPC::featurePermissionRequested(
    const QUrl &securityOrigin, QWebEnginePage::Feature feature)
{
    QTimer::singleShot(kPermissionAnswerDelayMs, this, [this, securityOrigin, feature] {
        QWebEnginePage *current = page();
        if (!current)
            return;
        // Only the client's own pages, over https (or a loopback host the
        // settings name), get a feature; every other origin is refused unasked.
        const QWebEnginePage::PermissionPolicy policy = OwnDomains::isOwnOrigin(securityOrigin)
            ? QWebEnginePage::PermissionGrantedByUser
            : QWebEnginePage::PermissionDeniedByUser;
        current->setFeaturePermission(securityOrigin, feature, policy);
    });
}
