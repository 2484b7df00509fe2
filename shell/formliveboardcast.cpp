#include "shell/formliveboardcast.h"

FormLiveBoardcast::FormLiveBoardcast(QWidget *parent)
    : StandInPage("FormLiveBoardcast", parent)
{
}

void FormLiveBoardcast::tabSelectChanged(FormMainTabType tabType, bool byClicked)
{
    recordTabSelect(tabType, byClicked);
}

void FormLiveBoardcast::notifyCloseLive(unsigned id)
{
    record(QStringLiteral("notifyCloseLive(%1)").arg(id));
}
