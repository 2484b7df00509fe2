/*
 * Adds the given header to main-frame requests and reports each of them with its initiator, before
 * blocking is applied.
 */
#include "webview/navigationwatcher.h"

#include <QWebEngineUrlRequestInfo>

NavigationWatcher::NavigationWatcher(QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent)
{
}

NavigationWatcher::~NavigationWatcher() = default;

void NavigationWatcher::setMainFrameHeader(const QByteArray &name, const QByteArray &value)
{
    m_headerName = name;
    m_headerValue = value;
}

void NavigationWatcher::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame) {
        if (!m_headerName.isEmpty())
            info.setHttpHeader(m_headerName, m_headerValue);
        emit mainFrameRequest(info.requestUrl(), info.initiator());
    }
    // Stands outside the main-frame test, so images, scripts and subframes are blocked too,
    // without being reported.
    if (m_bBlocking)
        info.block(true);
}
