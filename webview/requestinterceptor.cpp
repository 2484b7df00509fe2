#include "webview/requestinterceptor.h"

#include <QWebEngineUrlRequestInfo>

RequestInterceptor::RequestInterceptor(
    QObject *parent, const QByteArray &headerName, const QByteArray &headerValue)
    : QWebEngineUrlRequestInterceptor(parent)
    , m_headerName(headerName)
    , m_headerValue(headerValue)
{
}

RequestInterceptor::~RequestInterceptor() = default;

void RequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    info.setHttpHeader(m_headerName, m_headerValue);
}
