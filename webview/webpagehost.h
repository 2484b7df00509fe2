#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "features/webnotifydata.h"

class FormContentTop;
class ZBWebCombinationWidget;
class QWidget;

// What every web-backed form does with its embedded page, written once: the
// discovery, own-centre and class-charts pages, the group web space and the
// contact page each give their web widget one host.
//
// - Page commands: the widget's jsInvoke passes only what the page gate let
//   through and the shared dispatcher left over; the host hands it on as
//   command(). No second gate belongs here.
// - Notifications of the features library: type 6 (a child window's text)
//   and 7 (the answer to a page call) are answered only when they name this
//   widget's instance id; type 4 reloads the page when the form asks for it.
// - Loading: loadUrl marks the page loaded; loadOnce loads only the first
//   time; reloadOrLoad reloads what is loaded and loads otherwise.
//
// The host is a child of its widget and goes with it. It hears the features
// library's instance that exists when it is made (the main window makes that
// one before any page).
class WebPageHost : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(WebPageHost)

public:
    explicit WebPageHost(ZBWebCombinationWidget *web);
    ~WebPageHost() override;

    // The form's top bar in its "widgetTop": the light strip's style sheet, a
    // margin-free layout and a new FormContentTop in it.
    static FormContentTop *installTopBar(QWidget *widgetTop);
    // The page command's name, compared as pages spell it: without regard to
    // case.
    static bool isCommand(const QString &msg, const char *name);
    // The integer "groupId" of a command's JSON parameters; false when they
    // do not parse or lack it.
    static bool readGroupId(const QString &param, uint *pGroupId);
    // The two group commands the group web space and the contact page share:
    // "openGroupSpace" opens the group's chat at once and tells the
    // application (notification 24); "addGroupProgram" asks for the chat
    // later. False for any other command or parameters without a group.
    static bool serveGroupCommand(const QString &msg, const QString &param);

    ZBWebCombinationWidget *web() const;
    uint instanceId() const;

    bool isLoaded() const { return m_bLoaded; }
    // Loads url with the loading page shown; the page counts as loaded.
    void loadUrl(const QString &url);
    // loadUrl, only while nothing has been loaded; true when it loaded.
    bool loadOnce(const QString &url);
    // Reloads the page once something is loaded, else loads url.
    void reloadOrLoad(const QString &url);
    void reload();
    bool canGoBack() const;
    void goBack();

    // Answers a page call ("callbackFromClient"); the widget drops an answer
    // for a page that has navigated since.
    void reply(int code, const QString &callbackId, const QString &data);
    // The same with data written as compact JSON.
    void reply(int code, const QString &callbackId, const QJsonObject &data);
    // Pushes an event into the page ("fireEventFromClient").
    void push(const QString &eventName, const QString &text);

    // Notification 4 reloads the page (the group web space takes it).
    void setReloadOnNotify(bool bReload) { m_bReloadOnNotify = bReload; }

signals:
    // A page command for the form.
    void command(const QString &msg, const QString &param, const QString &funID);
    // The page's history changed: back is usable or not.
    void canGoBackChanged(bool canGoBack);

private:
    void onNotifyData(uifeatures::NotifyDataType type, const QVariant &value);

    QPointer<ZBWebCombinationWidget> m_pWeb;
    bool m_bLoaded = false;
    bool m_bReloadOnNotify = false;
};
