#pragma once

#include <QByteArray>
#include <QWebEngineUrlRequestInterceptor>

// Stamps every request of a profile with the client's identifying header.
class RequestInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
    Q_DISABLE_COPY(RequestInterceptor)

public:
    RequestInterceptor(
        QObject *parent, const QByteArray &headerName, const QByteArray &headerValue);
    ~RequestInterceptor() override;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    // Fixed at construction: the engine may call interceptRequest off the GUI
    // thread, and only reads these.
    const QByteArray m_headerName;
    const QByteArray m_headerValue;
};
