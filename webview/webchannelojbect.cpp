#include "webview/webchannelojbect.h"

#include <QMetaMethod>

namespace {

// Injected at document creation into every frame. It talks the web channel's
// wire format itself (type 6 invokes a method by index), so pages need no
// channel client library; answers come back through callbackFromClient.
const char kBridgeScript[] = R"JS(
function invokeQT(funcName, params, funcID) {
    try {
        if (params === undefined) params = '';
        if (funcID === undefined) funcID = '';
        qt.webChannelTransport.send(JSON.stringify({
            type: 6, object: 'ztInvoke', id: 6, method: %1,
            args: [funcName, params, funcID]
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

} // namespace

WebChannelOjbect::WebChannelOjbect(QObject *parent)
    : QObject(parent)
{
}

WebChannelOjbect::~WebChannelOjbect() = default;

int WebChannelOjbect::invokeMethodIndex() const
{
    const QMetaObject *meta = metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == "invoke")
            return i;
    }
    return 0;
}

QString WebChannelOjbect::bridgeScript(int invokeMethodIndex)
{
    return QString::fromLatin1(kBridgeScript).arg(invokeMethodIndex);
}

void WebChannelOjbect::invoke(const QString &msg, const QString &param, const QString &funID)
{
    emit webChannelInvoke(msg, param, funID);
}
