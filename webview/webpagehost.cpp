/*
 * Stands between a form and its embedded web widget. Signals from the widget come up as command
 * and canGoBackChanged, while loading, history, replies and pushed events go down to it. The
 * widget is held through a guarded pointer that each call checks, so calls made after it is gone
 * do nothing. Notifications take a separate path through onNotifyData, which picks out those meant
 * for this page.
 */
#include "webview/webpagehost.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include "common/commonnotify.h"
#include "common/jsonhelper.h"
#include "features/uifeatures.h"
#include "toolkit/customevent.h"
#include "webview/formcontenttop.h"
#include "webview/zbwebcombinationwidget.h"

WebPageHost::WebPageHost(ZBWebCombinationWidget *web)
    : QObject(web)
    , m_pWeb(web)
{
    // Without a widget nothing is connected, so the host stays silent and its calls have no
    // effect.
    if (!web)
        return;
    connect(web, &ZBWebCombinationWidget::jsInvoke, this, &WebPageHost::command);
    // This signal's handler asks the widget for the history state; loadState below brings it along
    // as its second argument.
    connect(web, &ZBWebCombinationWidget::loadFinished, this,
        [this] { emit canGoBackChanged(canGoBack()); });
    connect(web, &ZBWebCombinationWidget::loadState, this,
        [this](bool, bool canGoBack, bool) { emit canGoBackChanged(canGoBack); });
    if (Uifeatures *pFeatures = Uifeatures::getInstance())
        connect(pFeatures, &Uifeatures::notifyData, this, &WebPageHost::onNotifyData);
}

WebPageHost::~WebPageHost() = default;

FormContentTop *WebPageHost::installTopBar(QWidget *widgetTop)
{
    if (!widgetTop)
        return nullptr;
    // The selector matches by object name, so a widget named otherwise gets no background from it.
    widgetTop->setStyleSheet(QStringLiteral("QWidget#widgetTop{ background-color:  #F2F6FC;}"));
    // A widget holds one layout only, so this is meant to run once for each widgetTop, which then
    // owns both the layout and the bar.
    auto *layout = new QVBoxLayout(widgetTop);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *top = new FormContentTop(widgetTop);
    layout->addWidget(top);
    return top;
}

bool WebPageHost::isCommand(const QString &msg, const char *name)
{
    return msg.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool WebPageHost::readGroupId(const QString &param, uint *pGroupId)
{
    JsonHelper json;
    // On failure *pGroupId is left untouched. The pointer may be null when only the presence of
    // the member matters.
    if (!json.parse(param) || !json.isMember(QStringLiteral("groupId")))
        return false;
    if (pGroupId)
        *pGroupId = uint(json.getValueInt(QStringLiteral("groupId")));
    return true;
}

bool WebPageHost::serveGroupCommand(const QString &msg, const QString &param)
{
    const bool bOpen = isCommand(msg, "openGroupSpace");
    if (!bOpen && !isCommand(msg, "addGroupProgram"))
        return false;
    uint uGroupId = 0;
    if (!readGroupId(param, &uGroupId))
        return false;
    // Past the name check above, not bOpen can only mean addGroupProgram.
    if (!bOpen) {
        // Made on the heap, unlike the event further down, which sendEvent delivers before it
        // returns and which can therefore live on the stack.
        CustomEvent::post(new CustomEvent(CustomCmdOpenChat, 4, int(uGroupId)));
        return true;
    }
    // The chat opens before the application hears of the space, so it finds
    // the group's chat in front.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        CustomEvent event(CustomCmdOpenChat, 4, int(uGroupId));
        QCoreApplication::sendEvent(app, &event);
    }
    NotifyParam notify(NotifyParam::NotifyGroupSpaceOpened, {int(uGroupId), 2u});
    CommonNotify::getInstance()->pushNotify(&notify, false);
    return true;
}

ZBWebCombinationWidget *WebPageHost::web() const
{
    return m_pWeb;
}

uint WebPageHost::instanceId() const
{
    return m_pWeb ? m_pWeb->getInstanceId() : 0;
}

void WebPageHost::loadUrl(const QString &url)
{
    if (!m_pWeb)
        return;
    // Set when the load is requested, not when it succeeds, and not cleared again: after a failed
    // load, loadOnce does nothing and reloadOrLoad reloads.
    m_bLoaded = true;
    m_pWeb->loadUrl(url, true);
}

bool WebPageHost::loadOnce(const QString &url)
{
    if (m_bLoaded)
        return false;
    loadUrl(url);
    // Still false if the widget is gone, since loadUrl then returns before setting the flag.
    return m_bLoaded;
}

void WebPageHost::reloadOrLoad(const QString &url)
{
    // Once something is loaded url is ignored, so passing a different address does not navigate
    // there.
    if (m_bLoaded)
        reload();
    else
        loadUrl(url);
}

void WebPageHost::reload()
{
    if (m_pWeb)
        m_pWeb->reload();
}

bool WebPageHost::canGoBack() const
{
    return m_pWeb && m_pWeb->canGoBack();
}

void WebPageHost::goBack()
{
    if (m_pWeb)
        m_pWeb->goBack();
}

void WebPageHost::reply(int code, const QString &callbackId, const QString &data)
{
    if (m_pWeb)
        m_pWeb->callbackFromClient(code, callbackId, data);
}

void WebPageHost::reply(int code, const QString &callbackId, const QJsonObject &data)
{
    if (m_pWeb)
        m_pWeb->callbackFromClient(code, callbackId, data);
}

void WebPageHost::push(const QString &eventName, const QString &text)
{
    if (m_pWeb)
        m_pWeb->fireEventFromClient(eventName, text);
}

void WebPageHost::onNotifyData(uifeatures::NotifyDataType type, const QVariant &value)
{
    if (!m_pWeb)
        return;
    // Handled ahead of the instance id check, so a reload reaches every host that has asked for
    // it, whatever value comes along.
    if (type == uifeatures::NotifyDataReloadWeb) {
        if (m_bReloadOnNotify)
            reload();
        return;
    }
    if (type != uifeatures::NotifyDataChildWindow && type != uifeatures::NotifyDataWebCallback)
        return;
    // Every web form hears every notification; only the widget it names may
    // answer, or one page's answer would reach another page.
    if (value.userType() != qMetaTypeId<uifeatures::WebNotifyData>())
        return;
    const auto data = value.value<uifeatures::WebNotifyData>();
    if (data.uInstanceId != m_pWeb->getInstanceId())
        return;
    // Two types are left here. A child window's text is pushed as an event; for a call's answer,
    // strText is the callback id and value holds the data, sent with code 0.
    if (type == uifeatures::NotifyDataChildWindow)
        push(QStringLiteral("ChildWindowNofity"), data.strText);
    else
        reply(0, data.strText, data.value.toString());
}
