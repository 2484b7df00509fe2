#include "shell/formfoundpage.h"

FormFoundpage::FormFoundpage(QWidget *parent)
    : StandInPage("FormFoundpage", parent)
{
}

void FormFoundpage::loadHome()
{
    record(QStringLiteral("loadHome"));
}

void FormFoundpage::loadUrl(const QString &url)
{
    record(QStringLiteral("loadUrl(%1)").arg(url));
}

void FormFoundpage::reload()
{
    record(QStringLiteral("reload"));
}

void FormFoundpage::search(
    const QString &keyword, const QString &pathPart, const QString &extraQuery, const QString &url)
{
    record(QStringLiteral("search(%1, %2, %3, %4)").arg(keyword, pathPart, extraQuery, url));
}

void FormFoundpage::tabSelectChanged(FormMainTabType tabType, bool byClicked)
{
    recordTabSelect(tabType, byClicked);
}
