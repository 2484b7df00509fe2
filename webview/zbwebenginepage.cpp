#include "webview/zbwebenginepage.h"

#include <QMessageBox>
#include <QWebEngineSettings>

#include "webview/navigationwatcher.h"

ZBWebEnginePage::ZBWebEnginePage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
    , m_pWatcher(new NavigationWatcher(this))
{
    connect(m_pWatcher, &NavigationWatcher::mainFrameRequest, this,
        &ZBWebEnginePage::onMainFrameRequest);
    setUrlRequestInterceptor(m_pWatcher);
    keepUnknownSchemesIn(this);
    // A navigation to another document is on its way from its request on,
    // until the main frame comes to a document (mainFrameDocumentCreated) or
    // the navigation ends without one (it fails or turns into a download) or
    // a new one starts in its place. Neither a change of address (a fragment
    // or pushState does that too) nor a load end that succeeds (the document
    // still shown may end its own load meanwhile) tells it.
    const auto settled = [this] { m_bNavigationInFlight = false; };
    connect(this, &QWebEnginePage::loadStarted, this, settled);
    connect(this, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok)
            m_bNavigationInFlight = false;
    });
}

ZBWebEnginePage::~ZBWebEnginePage() = default;

void ZBWebEnginePage::setRequestHeader(const QByteArray &name, const QByteArray &value)
{
    m_pWatcher->setMainFrameHeader(name, value);
}

void ZBWebEnginePage::keepUnknownSchemesIn(QWebEnginePage *page)
{
    // Left to the engine, an address of a scheme nobody registered goes to
    // the desktop, which starts whatever program claims that scheme, after a
    // click anywhere, a foreign frame's included, and from a new window too.
    // Neither the request stage nor the scheme handler sees such an address,
    // so no origin can be checked: none goes out. Pages of the client open
    // outside addresses through the client (OpenUrl, the "browser" address).
    page->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
}

bool ZBWebEnginePage::isAppScheme(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String("deredazi") || scheme == QLatin1String("veduzoderuvor");
}

void ZBWebEnginePage::javaScriptAlert(const QUrl &securityOrigin, const QString &msg)
{
    Q_UNUSED(securityOrigin)
    emit onJSAlert(msg);
}

bool ZBWebEnginePage::javaScriptConfirm(const QUrl &securityOrigin, const QString &msg)
{
    Q_UNUSED(securityOrigin)
    // Built by hand rather than through QMessageBox::information so the page's
    // text is shown as plain text: a page must not style a client dialog.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Prompt"), msg,
        QMessageBox::Ok | QMessageBox::Cancel, view());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

bool ZBWebEnginePage::acceptNavigationRequest(
    const QUrl &url, NavigationType type, bool isMainFrame)
{
    // The type is no help: the engine calls every script navigation and every
    // server redirect alike a redirect.
    Q_UNUSED(type)
    if (!isAppScheme(url))
        return true;
    if (isMainFrame) {
        // Only the request stage names the origin that started a navigation:
        // the watcher signals it there, and the scheme handler then cancels
        // the request, which keeps the document.
        return true;
    }
    JumpOrigin origin;
    origin.fromSubFrame = true;
    signalJump(url, origin);
    return false;
}

void ZBWebEnginePage::onMainFrameRequest(const QUrl &url, const QUrl &initiator)
{
    if (!isAppScheme(url)) {
        m_bNavigationInFlight = true;
        return;
    }
    // A server that redirects the main frame's navigation into the scheme
    // keeps that navigation's initiator, so the initiator alone cannot tell
    // it; the navigation it redirects has not come to a document yet.
    JumpOrigin origin;
    origin.initiator = initiator;
    origin.redirected = m_bNavigationInFlight;
    signalJump(url, origin);
}

void ZBWebEnginePage::signalJump(const QUrl &url, const JumpOrigin &origin)
{
    const JumpOrigin outer = m_jumpOrigin;
    m_jumpOrigin = origin;
    const QString text = url.toString();
    emit schemeUrlLoadFinished(text);
    emit openJumpUrl(text);
    m_jumpOrigin = outer;
}
