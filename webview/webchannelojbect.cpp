#include "webview/webchannelojbect.h"

#include <QMetaMethod>

#include "webview/jsliteral.h"

namespace {

// Injected at document creation into every frame. It talks the web channel's
// wire format itself (type 6 invokes a method by index), so pages need no
// channel client library; answers come back through callbackFromClient.
// Each document draws a token of its own and sends it with every call: the
// client's answer runs only where that token is still the document's, and no
// other document can know it.
const char kBridgeScript[] = R"JS(
var __zbBridgeToken = (function() {
    var words = new Uint32Array(4);
    crypto.getRandomValues(words);
    return Array.prototype.join.call(words, '-');
})();
function invokeQT(funcName, params, funcID) {
    try {
        if (params === undefined) params = '';
        if (funcID === undefined) funcID = '';
        qt.webChannelTransport.send(JSON.stringify({
            type: 6, object: 'ztInvoke', id: 6, method: %1,
            args: [funcName, params, funcID, __zbBridgeToken]
        }));
    } catch (e) {
        console.warn('invokeQT call failed' + e);
    }
}
window.external = window.external || {};
window.external.invoke = window.external.invoke || invokeQT;
window.KZApp = window.KZApp || {};
window.KZApp.invoke = window.KZApp.invoke || invokeQT;
)JS";

// Appended when the client asks: tells it that the main frame has come to a
// new document. Only the main frame has the channel; elsewhere it does nothing.
const char kDocumentScript[] = R"JS(
try {
    qt.webChannelTransport.send(JSON.stringify({
        type: 6, object: 'ztInvoke', id: 6, method: %1, args: []
    }));
} catch (e) {
}
)JS";

int methodIndex(const QMetaObject *meta, const char *name)
{
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == name)
            return i;
    }
    return 0;
}

} // namespace

WebChannelOjbect::WebChannelOjbect(QObject *parent)
    : QObject(parent)
{
}

WebChannelOjbect::~WebChannelOjbect() = default;

int WebChannelOjbect::invokeMethodIndex() const
{
    return methodIndex(metaObject(), "invoke");
}

int WebChannelOjbect::documentMethodIndex()
{
    return methodIndex(&staticMetaObject, "documentCreated");
}

QString WebChannelOjbect::bridgeScript(int invokeMethodIndex, int documentMethodIndex)
{
    QString script = QString::fromLatin1(kBridgeScript).arg(invokeMethodIndex);
    if (documentMethodIndex > 0)
        script += QString::fromLatin1(kDocumentScript).arg(documentMethodIndex);
    return script;
}

QString WebChannelOjbect::forDocument(const QString &token, const QString &script)
{
    // Strict, so that a getter the page puts in the token's place learns
    // nothing of the script that reads it; the comparison itself cannot be
    // hooked.
    return QStringLiteral("'use strict'; if (window.__zbBridgeToken === '%1') ")
               .arg(JsLiteral::escape(token))
        + script;
}

QString WebChannelOjbect::documentQuery()
{
    return QStringLiteral("[typeof window.__zbBridgeToken === 'string' ? "
                          "window.__zbBridgeToken : '', window.location.origin]");
}

void WebChannelOjbect::invoke(
    const QString &msg, const QString &param, const QString &funID, const QString &token)
{
    emit webChannelInvoke(msg, param, funID, token);
}

void WebChannelOjbect::documentCreated()
{
    if (m_documentListener)
        m_documentListener();
}
