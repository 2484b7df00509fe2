#include "webview/zbwebcombinationwidget.h"

// The client's own URL schemes, offered every jump URL before the application
// is asked to open it.
bool ZBWebCombinationWidget::handleAppSchemeUrl(const QString &url)
{
    Q_UNUSED(url)
    return false;
}
