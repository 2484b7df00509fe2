/*
 * Builds the page in two steps: first the column with its named widgets, then the top bar and the
 * page host, which attach to widgets that must already exist.
 */
#include "shell/webpageform.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include "toolkit/barerow.h"
#include "webview/formcontenttop.h"
#include "webview/webpagehost.h"
#include "webview/zbwebcombinationwidget.h"

void WebPageForm::setupUi(QWidget *page, const char *context)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QLatin1String(context));
    // Only a starting size; a layout that holds the page overrides it.
    page->resize(400, 300);
    page->setWindowTitle(QCoreApplication::translate(context, "Form"));
    auto *pLayout = bareColumn(page, "verticalLayout");
    pWidgetTop = new QWidget(page);
    pWidgetTop->setObjectName(QStringLiteral("widgetTop"));
    pWidgetTop->setFixedHeight(40);
    pLayout->addWidget(pWidgetTop);
    pWebView = new ZBWebCombinationWidget(page);
    pWebView->setObjectName(QStringLiteral("widgetWebView"));
    // The strip above has a fixed height, so extra height goes here.
    pLayout->addWidget(pWebView);

    pTop = WebPageHost::installTopBar(pWidgetTop);
    pHost = new WebPageHost(pWebView);
}
