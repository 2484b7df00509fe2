#pragma once

#include <QUrl>
#include <QWebEnginePage>

class NavigationWatcher;

// The page of a window a page asked for. It is never shown and loads nothing:
// it reports the window's first address and the origin that asked for it, and
// blocks every request.
class NewWindowPage : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY(NewWindowPage)

public:
    NewWindowPage(QWebEngineProfile *profile, QObject *parent);
    ~NewWindowPage() override;

signals:
    // Once, for the first address the window's main frame asks for; initiator
    // is empty when the engine names none.
    void firstAddress(const QUrl &url, const QUrl &initiator);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    NavigationWatcher *m_pWatcher = nullptr;
    bool m_bReported = false;
};
