#pragma once

#include "shell/kinds.h"
#include "shell/standinpage.h"

// The live page, where the chat-frame library shows a group's live panel: the
// slots the content area calls, standing until the page itself is built.
class FormLiveBoardcast : public StandInPage
{
    Q_OBJECT
    Q_DISABLE_COPY(FormLiveBoardcast)

public:
    explicit FormLiveBoardcast(QWidget *parent = nullptr);

public slots:
    void tabSelectChanged(FormMainTabType tabType, bool byClicked);
    void notifyCloseLive(unsigned id);
};
