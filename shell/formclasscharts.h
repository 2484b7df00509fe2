#pragma once

#include "shell/kinds.h"
#include "shell/standinpage.h"

// The class-charts page (the class schedule): the slots the content area calls, standing until the
// page itself is built.
class FormClasscharts : public StandInPage
{
    Q_OBJECT
    Q_DISABLE_COPY(FormClasscharts)

public:
    explicit FormClasscharts(QWidget *parent = nullptr);

    void loadHome();
    void loadUrl(const QString &url);
    void reload();

public slots:
    void tabSelectChanged(FormMainTabType tabType, bool byClicked);
};
