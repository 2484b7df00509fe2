#pragma once

#include <QWidget>

#include "shell/kinds.h"
#include "shell/webpageform.h"

class QUrl;

// The discovery page: the product's discovery centre, a web page under the
// top bar of back, refresh and home, loaded the first time the page is
// selected. It also runs the client's network search, whose request becomes
// a search address of the centre.
class FormFoundpage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FormFoundpage)

public:
    explicit FormFoundpage(QWidget *parent = nullptr);
    ~FormFoundpage() override;

    // Called by the content area at every page switch.
    void tabSelectChanged(FormMainTabType tabType, bool byClicked);
    void loadHome();
    // An address the content area puts in front on this page.
    void loadUrl(const QString &url);
    void reload();
    // With a url: an own page loads here, any other address opens in the
    // system browser. Without: the centre's search for keyword, in the
    // category pathPart, with extraQuery's pairs after the keyword.
    void search(const QString &keyword, const QString &pathPart, const QString &extraQuery,
        const QString &url);

    // The centre's search address: "/search", then "/pathPart/" when there
    // is one, then "?keyword=" and the pairs of extraQuery. Every text
    // arrives as typed: the keyword is one value whatever it holds ("C++",
    // "a&b"), the category one path segment (a "." or ".." one is left out),
    // and a "keyword" among the extra pairs cannot replace the keyword.
    static QUrl searchAddress(
        const QString &keyword, const QString &pathPart, const QString &extraQuery);

    bool isLoaded() const;
    FormContentTop *topBar() const { return m_form.pTop; }
    ZBWebCombinationWidget *webView() const { return m_form.pWebView; }
    WebPageHost *pageHost() const { return m_form.pHost; }

signals:
    void toolBarState(FormMainTabType tabType, bool canGoBack, bool canRefresh, bool canHome);

public slots:
    // Nothing on this page: the shared dispatcher serves every command it has.
    void jsInvoke(const QString &msg, const QString &param, const QString &funID);
    void loadFinished(bool ok);
    void loadState(bool isLoading, bool canGoBack, bool canGoForward);

private:
    WebPageForm m_form;
};
