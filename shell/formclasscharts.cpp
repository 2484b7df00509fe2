#include "shell/formclasscharts.h"

FormClasscharts::FormClasscharts(QWidget *parent)
    : StandInPage("FormClasscharts", parent)
{
}

void FormClasscharts::loadHome()
{
    record(QStringLiteral("loadHome"));
}

void FormClasscharts::loadUrl(const QString &url)
{
    record(QStringLiteral("loadUrl(%1)").arg(url));
}

void FormClasscharts::reload()
{
    record(QStringLiteral("reload"));
}

void FormClasscharts::tabSelectChanged(FormMainTabType tabType, bool byClicked)
{
    recordTabSelect(tabType, byClicked);
}
