#include "webview/zbwebcombinationwidget.h"

// The commands every page may send; those not served here go to the form that
// owns the page.
bool ZBWebCombinationWidget::dispatchPageCommand(const QString &msg, const QString &param,
                                                 const QString &funID)
{
    Q_UNUSED(msg)
    Q_UNUSED(param)
    Q_UNUSED(funID)
    return false;
}
