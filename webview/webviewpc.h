#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>

#include "webview/zbwebenginepage.h"

class QWebEngineProfile;
class WebChannelOjbect;

// The browser view every embedded page of the client runs in: profile with the
// bridge and client-information scripts, identifying header and user agent,
// the kernel's cookies before every load, the app-scheme page and the bridge
// channel. A failed load is reported only after a grace period.
class WebviewPC : public QWebEngineView
{
    Q_OBJECT
    Q_DISABLE_COPY(WebviewPC)

public:
    using CookieMap = QMap<QByteArray, QByteArray>;

    explicit WebviewPC(QWidget *parent = nullptr);
    ~WebviewPC() override;

    bool initialize(bool cookieDomainSelector, bool privateProfile, const CookieMap &cookies,
        const QString &clientInfoScript);

    void loadUrl(const QUrl &url);
    void runJavaScript(const QString &script);
    bool canGoBack() const;
    bool canGoForward() const;
    void goBack();

    // The bridge token of the document whose call jsInvoke is signalling now;
    // empty outside that signal.
    QString callingDocument() const { return m_strCallingDocument; }
    // Remembers that the call with this callback id came from the document
    // with this token, so that its answers go there and nowhere else.
    void stampCall(const QString &callbackId, const QString &token);
    // Runs the script in the document that made the call with this callback
    // id, if that is still the main frame's document; false when no call was
    // stamped with the id.
    bool runForCaller(const QString &callbackId, const QString &script);
    // Asks the main frame's document for its bridge token and hands it to
    // then, or an empty token when the document's origin is not origin's.
    // Nothing is handed over when the document goes before it answers.
    void findDocument(const QUrl &origin, std::function<void(const QString &token)> then);
    // Who asked for the jump URL that openJumpUrl is signalling now; an empty
    // initiator outside that signal.
    const JumpOrigin &jumpOrigin() const { return m_jumpOrigin; }

    // How long a failed load may wait for a new start or a success before it
    // is reported; 6000 ms unless a test shortens it.
    void setFailureGraceInterval(int milliseconds) { m_nFailureGraceMs = milliseconds; }

    // "ZORuride 1.0/pc/<os version>/<client version>/qt/deredazi"
    static QByteArray clientHeaderValue();
    // The user agent with the client's suffix, unchanged when it has it already.
    static QString clientUserAgent(const QString &engineUserAgent);

signals:
    void jsInvoke(const QString &msg, const QString &param, const QString &funID);
    void webActionEnabledChanged(QWebEnginePage::WebAction webAction, bool enabled);
    void schemeUrlLoadFinished(const QString &url);
    void onProcessTermination();
    void openJumpUrl(const QString &url);
    void onJSAlert(const QString &msg);
    // Hides QWebEngineView::loadFinished on purpose: this one carries the grace
    // period, the inherited one feeds onLoadFinished.
    void loadFinished(bool success);
    void loadState(bool isLoading, bool canGoBack, bool canGoForward);

public slots:
    void onLoadStarted();
    void onLoadFinished(bool success);
    void featurePermissionRequested(const QUrl &securityOrigin, QWebEnginePage::Feature feature);

protected:
    void timerEvent(QTimerEvent *event) override;
    QWebEngineView *createWindow(QWebEnginePage::WebWindowType type) override;

private:
    QWebEngineProfile *setupProfile(
        bool privateProfile, int invokeMethodIndex, const QString &clientInfoScript);
    void applyCookies();
    void stopFailTimer();
    void onBridgeCall(
        const QString &msg, const QString &param, const QString &funID, const QString &token);
    void signalJump(const QString &url, const JumpOrigin &origin);

    bool m_bCookieDomainSelector = false;
    CookieMap m_mapCookies;
    int m_nFailTimerId = 0;
    bool m_bLoading = false;
    QUrl m_currentUrl;
    int m_nFailureGraceMs = 6000;
    QPointer<ZBWebEnginePage> m_pPage;
    QString m_strCallingDocument;
    JumpOrigin m_jumpOrigin;
    // Callback id -> bridge token of the document that asked, kept for the
    // two newest documents that called: the one shown and the one that may
    // still be unloading.
    QHash<QString, QString> m_hashCallers;
    QString m_strNewestCaller;
    QString m_strOlderCaller;
};
