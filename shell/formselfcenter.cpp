#include "shell/formselfcenter.h"

FormSelfcenter::FormSelfcenter(QWidget *parent)
    : StandInPage("FormSelfcenter", parent)
{
}

void FormSelfcenter::loadHome()
{
    record(QStringLiteral("loadHome"));
}

void FormSelfcenter::loadUrl(const QString &url)
{
    record(QStringLiteral("loadUrl(%1)").arg(url));
}

void FormSelfcenter::reload()
{
    record(QStringLiteral("reload"));
}

void FormSelfcenter::tabSelectChanged(FormMainTabType tabType, bool byClicked)
{
    recordTabSelect(tabType, byClicked);
}
