#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QWebEnginePage>
#include <QWidget>

class WebviewPC;
struct AppSchemeAction;
struct JumpOrigin;

namespace Ui {
class ZBWebCombinationWidget;
}

// The embedded web page as the client's forms use it: the web view with a
// loading page and a failure page with retry, a load time-out, recovery after
// a renderer crash, and the routing of page calls and jump URLs.
class ZBWebCombinationWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZBWebCombinationWidget)

public:
    explicit ZBWebCombinationWidget(QWidget *parent = nullptr);
    ~ZBWebCombinationWidget() override;

    void loadUrl(const QString &url, bool showLoading);
    void reload();
    void runJavaScript(const QString &script);
    bool canGoBack() const;
    void goBack();
    void setProfileOptions(bool withCookies, bool privateProfile);
    uint getInstanceId() const { return m_nInstanceId; }

    // Replies to a page call, in the document that made it only: dropped when
    // that document is gone or the page is no longer one of the client's own,
    // so a late answer never reaches a different document.
    void callbackFromClient(int code, const QString &callbackId, const QString &data);
    void callbackFromClient(int code, const QString &callbackId, const QJsonObject &data);
    // Pushes an event to the page's fireEventFromClient, while the page is one
    // of the client's own.
    void fireEventFromClient(const QString &eventName, const QString &text);

    // Serves the page commands common to every page; false for a command the
    // owning form must handle. Callers have checked the page (see onJsInvoke).
    bool dispatchPageCommand(const QString &msg, const QString &param, const QString &funID);
    // Turns an address of the client's own URL schemes into commands; false
    // when it is not one. Callers have checked the page (see onOpenJumpUrl).
    // No document asked here, so an "invoke" address gets no answer; those
    // that pages open are answered through onOpenJumpUrl.
    bool handleAppSchemeUrl(const QString &url);
    // The "deredazi" commands; other addresses as parseAppSchemeUrl.
    bool handleDeredaziUrl(const QString &url);

    // The live widget with that instance id, or null: how an answer that comes
    // back later (board changes, remark names) finds its page.
    static ZBWebCombinationWidget *fromInstanceId(uint instanceId);

    // 18000 ms unless a test shortens it.
    void setLoadTimeout(int milliseconds) { m_nLoadTimeoutMs = milliseconds; }
    // Lets a test start the process-wide id counter elsewhere.
    static void setInstanceCounter(uint next);

signals:
    void jsInvoke(const QString &msg, const QString &param, const QString &funID);
    void loadStarted();
    void loadFinished(bool ok);
    void loadState(bool isLoading, bool canGoBack, bool canGoForward);
    void openJumpUrl(const QString &url);
    void onJSAlert(const QString &msg);
    void titleChanged(const QString &title);

public slots:
    void schemeUrlLoadFinished(const QString &url);
    void webActionEnabledChanged(QWebEnginePage::WebAction webAction, bool enabled);
    void onProcessTermination();
    void onJsInvoke(const QString &msg, const QString &param, const QString &funID);
    void onOpenJumpUrl(const QString &url);
    void onJSAlert_zb(const QString &msg);
    void onLoadProgress(int progress);

protected:
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createView();
    void destroyView();
    void setPageState(bool loading, bool failed);
    void onViewLoadStarted();
    void onViewLoadFinished(bool ok);
    void startLoadTimer();
    void stopLoadTimer();
    void showFailed();
    void recoverFromCrash();
    void showAlertBox(const QString &msg);
    void postOpenUrl(const QString &url);
    // The one gate for everything a page can ask of the client: only the
    // client's own pages (main frame) pass, and of addresses to open only those
    // that such a page itself asked for; a refusal is logged.
    bool pageMayCommand(
        const char *entry, const QString &command, const JumpOrigin *jump = nullptr) const;
    // The page now shown is one of the client's own.
    bool pageIsOwn() const;
    // asker: the origin that asked for the address, when a page did; a page
    // command then answers the document of that origin in the main frame.
    bool applyAppSchemeAction(const AppSchemeAction &action, const QUrl *asker = nullptr);
    void openFileDialog(const QString &title, int type, const QString &accept,
        const QString &directory, const QString &callbackId);

    Ui::ZBWebCombinationWidget *ui = nullptr;
    uint m_nInstanceId = 0;
    int m_nCrashRetryCount = 0;
    bool m_bViewCreated = false;
    bool m_bWithCookies = true;
    bool m_bPrivateProfile = false;
    bool m_bSchemeNavigationPending = false;
    bool m_bRecoveryPending = false;
    int m_nLoadTimerId = 0;
    int m_nLoadTimeoutMs = 18000;
    QString m_strCurrentUrl;
    QPointer<WebviewPC> m_pWebview;
};

// The "veduzoderuvor" commands: true when the address is one of them (its
// command events are posted then).
bool parseAppSchemeUrl(const QString &url);
