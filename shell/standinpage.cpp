/*
 * Names the page's widget and records tab changes as text: tab 2 without a click gives
 * "tabSelectChanged(2, false)".
 */
#include "shell/standinpage.h"

StandInPage::StandInPage(const char *lpObjectName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(lpObjectName));
}

void StandInPage::recordTabSelect(int tab, bool byClicked)
{
    record(QStringLiteral("tabSelectChanged(%1, %2)")
               .arg(tab)
               .arg(byClicked ? QStringLiteral("true") : QStringLiteral("false")));
}
