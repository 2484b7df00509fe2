#pragma once

class FormContentTop;
class QWidget;
class WebPageHost;
class ZBWebCombinationWidget;

// The child tree of the web-backed pages whose web view fills the page (the
// discovery and class-charts pages): "verticalLayout" holding "widgetTop",
// 40 high with the pages' top bar, over "widgetWebView", the web view with its
// page host. The page owns every part; the record only points at them.
struct WebPageForm
{
    QWidget *pWidgetTop = nullptr;
    FormContentTop *pTop = nullptr;
    ZBWebCombinationWidget *pWebView = nullptr;
    WebPageHost *pHost = nullptr;

    // context: the page's class name, its object name when it has none and
    // the translation context of its window title.
    void setupUi(QWidget *page, const char *context);
};
