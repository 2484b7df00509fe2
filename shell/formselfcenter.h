#pragma once

#include "shell/kinds.h"
#include "shell/standinpage.h"

// The own-centre page: the slots the content area calls, standing until the page
// itself is built.
class FormSelfcenter : public StandInPage
{
    Q_OBJECT
    Q_DISABLE_COPY(FormSelfcenter)

public:
    explicit FormSelfcenter(QWidget *parent = nullptr);

    void loadHome();
    void loadUrl(const QString &url);
    void reload();

public slots:
    void tabSelectChanged(FormMainTabType tabType, bool byClicked);
};
