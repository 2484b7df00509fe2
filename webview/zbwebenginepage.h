#pragma once

#include <QUrl>
#include <QWebEnginePage>

// What the engine tells of whoever asked the client to open an address: an
// app-scheme navigation or the first address of a new window.
struct JumpOrigin
{
    // The origin that started it; empty when the engine names none (the
    // client's own loads, sandboxed frames) or told nothing at all.
    QUrl initiator;
    // A frame navigated itself: it holds a document other than the page's.
    bool fromSubFrame = false;
    // The address came while the main frame was on its way to another one:
    // as a server's redirect of that navigation, or as a navigation started
    // before it came to a document. Neither is told apart from the other.
    bool redirected = false;
};

class NavigationWatcher;

// The page of every client web view: keeps navigations to the client's own URL
// schemes out of the browser and hands alerts and confirmations to the client.
class ZBWebEnginePage : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY(ZBWebEnginePage)

public:
    ZBWebEnginePage(QWebEngineProfile *profile, QObject *parent);
    ~ZBWebEnginePage() override;

    static bool isAppScheme(const QUrl &url);
    // Every page of the client, this one and those of the windows it asks
    // for, hands no address to the desktop by itself.
    static void keepUnknownSchemesIn(QWebEnginePage *page);
    // The client's identifying header, which the page puts on its main
    // frame's requests itself (see RequestInterceptor).
    void setRequestHeader(const QByteArray &name, const QByteArray &value);
    // Told by the bridge script: the main frame has come to a new document,
    // also where the engine reports no change (a reload, the same address).
    void mainFrameDocumentCreated() { m_bNavigationInFlight = false; }
    // Who started the app-scheme navigation whose signals are being emitted.
    const JumpOrigin &jumpOrigin() const { return m_jumpOrigin; }

signals:
    void schemeUrlLoadFinished(const QString &url);
    void openJumpUrl(const QString &url);
    void onJSAlert(const QString &msg);

protected:
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    void onMainFrameRequest(const QUrl &url, const QUrl &initiator);
    void signalJump(const QUrl &url, const JumpOrigin &origin);

    NavigationWatcher *m_pWatcher = nullptr;
    // The main frame has asked for a document that has not come yet.
    bool m_bNavigationInFlight = false;
    JumpOrigin m_jumpOrigin;
};
