#pragma once

#include <QByteArray>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

// Installed on one page: tells that page of each request its main frame makes
// and of the origin the engine says started it, the one place the engine
// names the initiator of a navigation.
class NavigationWatcher : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
    Q_DISABLE_COPY(NavigationWatcher)

public:
    explicit NavigationWatcher(QObject *parent = nullptr);
    ~NavigationWatcher() override;

    // When set, every request of the page is blocked once it has been told.
    void setBlocking(bool blocking) { m_bBlocking = blocking; }
    // The header the profile's interceptor leaves to the page on main-frame
    // requests (see RequestInterceptor).
    void setMainFrameHeader(const QByteArray &name, const QByteArray &value);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

signals:
    // initiator is empty when the engine names none: the client's own loads
    // and sandboxed frames alike.
    void mainFrameRequest(const QUrl &url, const QUrl &initiator);

private:
    bool m_bBlocking = false;
    QByteArray m_headerName;
    QByteArray m_headerValue;
};
