#pragma once

#include <QWebEnginePage>

// The page of every client web view: keeps navigations to the client's own URL
// schemes out of the browser and hands alerts and confirmations to the client.
class ZBWebEnginePage : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY(ZBWebEnginePage)

public:
    ZBWebEnginePage(QWebEngineProfile *profile, QObject *parent);
    ~ZBWebEnginePage() override;

    // Counts the documents this page has started loading; a deferred reply
    // stamped with an older count belongs to a page that is gone.
    quint64 navigationCount() const { return m_nNavigationCount; }

    static bool isAppScheme(const QUrl &url);
    // True while the signals of a refused app-scheme navigation of a sub-frame
    // are being emitted: the frame's document is not the page's own.
    bool isJumpFromSubFrame() const { return m_bJumpFromSubFrame; }

signals:
    void schemeUrlLoadFinished(const QString &url);
    void openJumpUrl(const QString &url);
    void onJSAlert(const QString &msg);

protected:
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    quint64 m_nNavigationCount = 0;
    bool m_bJumpFromSubFrame = false;
};
