#include "webview/zbwebcombinationwidget.h"

#include "toolkit/customevent.h"
#include "webview/appschemeparser.h"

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

bool ZBWebCombinationWidget::applyAppSchemeAction(const AppSchemeAction &action)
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
        dispatchPageCommand(action.method, action.params, action.callbackId);
        break;
    }
    return true;
}
