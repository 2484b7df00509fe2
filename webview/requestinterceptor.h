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
    // Fixed at construction and only read by interceptRequest, whichever
    // thread the engine calls it on.
    const QByteArray m_headerName;
    const QByteArray m_headerValue;
};
