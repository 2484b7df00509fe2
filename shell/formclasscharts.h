#pragma once

#include <QWidget>

#include "kernel/kernel.h"
#include "shell/kinds.h"
#include "shell/webpageform.h"

struct NotifyParam;
class QTimer;

// The class-charts page: the user's class schedule, a web page under the top
// bar. Unlike the discovery page it reloads every time it is selected after
// the first load, and while it is the page selected a timer keeps the top
// bar's back button in step with the page's history. Not made in the
// app-store edition.
class FormClasscharts : public QWidget, public CUnknownObject<IMessageUserClassInfoMacSyncObserver>
{
    Q_OBJECT
    Q_DISABLE_COPY(FormClasscharts)

public:
    static constexpr int kRefreshIntervalMs = 800;

    explicit FormClasscharts(QWidget *parent = nullptr);
    ~FormClasscharts() override;

    // Called by the content area at every page switch.
    void tabSelectChanged(FormMainTabType tabType, bool byClicked);
    void loadHome();
    // An address the content area puts in front on this page.
    void loadUrl(const QString &url);
    void reload();

    bool isLoaded() const;
    // The top bar's refresh timer: it runs while page 5 is the one selected.
    QTimer *refreshTimer() const { return m_pRefreshTimer; }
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
    // Heard, and nothing to do for this page.
    void onBroadcastNotify(NotifyParam *param);

private:
    void refreshToolBar();

    WebPageForm m_form;
    QTimer *m_pRefreshTimer = nullptr;
};
