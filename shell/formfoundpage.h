#pragma once

#include "shell/kinds.h"
#include "shell/standinpage.h"

// The discovery page (the discovery centre, and the network search): the slots the content area
// calls, standing until the page itself is built.
class FormFoundpage : public StandInPage
{
    Q_OBJECT
    Q_DISABLE_COPY(FormFoundpage)

public:
    explicit FormFoundpage(QWidget *parent = nullptr);

    void loadHome();
    void loadUrl(const QString &url);
    void reload();
    void search(const QString &keyword, const QString &pathPart, const QString &extraQuery,
        const QString &url);

public slots:
    void tabSelectChanged(FormMainTabType tabType, bool byClicked);
};
