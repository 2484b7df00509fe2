#include "webview/newwindowpage.h"

#include "webview/navigationwatcher.h"
#include "webview/zbwebenginepage.h"

NewWindowPage::NewWindowPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    ZBWebEnginePage::keepUnknownSchemesIn(this);
}

NewWindowPage::~NewWindowPage() = default;

bool NewWindowPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(url)
    Q_UNUSED(type)
    Q_UNUSED(isMainFrame)
    // Not in the constructor: after createWindow the engine gives this page
    // the new window's own contents, which drops an interceptor set before.
    // By the first navigation they are final, and its request is still to
    // come.
    if (!m_pWatcher) {
        m_pWatcher = new NavigationWatcher(this);
        m_pWatcher->setBlocking(true);
        connect(m_pWatcher, &NavigationWatcher::mainFrameRequest, this,
            [this](const QUrl &first, const QUrl &initiator) {
                if (m_bReported)
                    return;
                m_bReported = true;
                emit firstAddress(first, initiator);
            });
        setUrlRequestInterceptor(m_pWatcher);
    }
    return true;
}
