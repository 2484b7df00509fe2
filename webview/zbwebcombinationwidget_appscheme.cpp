#include "webview/zbwebcombinationwidget.h"

#include <QPointer>

#include "toolkit/customevent.h"
#include "webview/appschemeparser.h"
#include "webview/webviewpc.h"

namespace {

void postEvent(const AppSchemeAction &action)
{
    // Every field the action does not name stays 0, false or empty.
    auto *event = action.flag
        ? new CustomEvent(action.command, action.text, true, action.param1)
        : new CustomEvent(action.command, action.param1, action.param2, action.text);
    CustomEvent::post(event);
}

} // namespace

bool parseAppSchemeUrl(const QString &url)
{
    const AppSchemeAction action = AppScheme::parseVeduzoderuvor(url);
    if (action.kind == AppSchemeAction::PostEvent)
        postEvent(action);
    return action.taken();
}

bool ZBWebCombinationWidget::handleAppSchemeUrl(const QString &url)
{
    return applyAppSchemeAction(AppScheme::parse(url));
}

bool ZBWebCombinationWidget::handleDeredaziUrl(const QString &url)
{
    return applyAppSchemeAction(AppScheme::parseDeredazi(url));
}

bool ZBWebCombinationWidget::applyAppSchemeAction(const AppSchemeAction &action, const QUrl *asker)
{
    switch (action.kind) {
    case AppSchemeAction::NotTaken:
        return false;
    case AppSchemeAction::Nothing:
        break;
    case AppSchemeAction::PostEvent:
        postEvent(action);
        break;
    case AppSchemeAction::OpenWindow:
        CustomEvent::post(new CustomEvent(action.command, int(m_nInstanceId), action.text));
        break;
    case AppSchemeAction::PageCommand:
        // A command the dispatcher does not know is dropped here: a link is no
        // way into the owning form.
        if (asker && m_pWebview) {
            // Served like a bridge call, once the document that asked is known
            // by its token: the address itself cannot carry it.
            const QPointer<ZBWebCombinationWidget> self(this);
            const QPointer<WebviewPC> view(m_pWebview);
            m_pWebview->findDocument(*asker, [self, view, action](const QString &token) {
                if (!self || self->m_pWebview != view)
                    return;
                view->stampCall(action.callbackId, token);
                self->dispatchPageCommand(action.method, action.params, action.callbackId);
            });
        } else {
            dispatchPageCommand(action.method, action.params, action.callbackId);
        }
        break;
    }
    return true;
}
