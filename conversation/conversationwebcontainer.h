#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class FormContentTop;
class WebPageHost;
class ZBWebCombinationWidget;

// A group's web space (or another client page) shown by the conversation page
// in place of its lists and chat area, under the web tool bar. Its page may
// open the group's chat, add a group programme or leave the group; back with
// no page history, and home, ask the conversation page to show its
// conversations again.
class ConversationWebcontainer : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ConversationWebcontainer)

public:
    explicit ConversationWebcontainer(QWidget *parent = nullptr);
    ~ConversationWebcontainer() override;

    void loadUrl(const QString &url);
    void reload();
    // The last question of leaving a group: asked about groupId, and the quit
    // requested for it on Ok.
    void onClickQuitChargGroup(uint groupId);

    QString url() const { return m_strUrl; }
    FormContentTop *topBar() const { return m_pTop; }
    ZBWebCombinationWidget *webView() const { return m_pWebView; }
    WebPageHost *pageHost() const { return m_pHost; }

signals:
    void notifyGoMainPage();

public slots:
    // Page commands the shared dispatcher left to this page.
    void jsInvoke(const QString &msg, const QString &param, const QString &funID);

private:
    void setupUi();
    void onBack();
    void leaveGroup(uint groupId);
    // A Prompt box over this form's window; onYes runs on Ok, only while this
    // form lives.
    void ask(const QString &content, void (ConversationWebcontainer::*onYes)(uint), uint groupId);
    void quitGroup(uint groupId);

    QWidget *m_pWidgetTop = nullptr;
    FormContentTop *m_pTop = nullptr;
    ZBWebCombinationWidget *m_pWebView = nullptr;
    WebPageHost *m_pHost = nullptr; // a child of the web view
    QString m_strUrl;
};
