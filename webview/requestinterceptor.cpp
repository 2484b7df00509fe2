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
    // The engine consults a page's own interceptor only for requests this one
    // leaves unchanged, and only there does the client learn who started a
    // navigation: each client page stamps its main frame's requests itself.
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
        return;
    info.setHttpHeader(m_headerName, m_headerValue);
}
