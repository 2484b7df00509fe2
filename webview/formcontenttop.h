#pragma once

#include "shell/kinds.h"
#include "toolkit/commondragmovebar.h"

class FormSearchBar;
class PlatformPushButtonNormal;

// The tool bar over every web-backed page: back, refresh and home, and a
// search bar that stays hidden. The page that owns it reacts to the three
// signals and tells it which buttons are usable. Its empty parts drag the main
// window; a double click maximises or restores it.
class FormContentTop : public CommonDragMoveBar
{
    Q_OBJECT
    Q_DISABLE_COPY(FormContentTop)

public:
    explicit FormContentTop(QWidget *parent = nullptr);

    PlatformPushButtonNormal *backButton() const { return m_pBackBtn; }
    PlatformPushButtonNormal *refreshButton() const { return m_pRefreshBtn; }
    PlatformPushButtonNormal *homeButton() const { return m_pHomeBtn; }
    FormSearchBar *searchBar() const { return m_pSearchBar; }

signals:
    void onClickedBack(bool checked);
    void onClickedRefresh(bool checked);
    void onClickedHome(bool checked);

public slots:
    void tabSelectChanged(FormMainTabType tabType, bool byClicked);
    // The page does not matter: the bar serves whichever page holds it.
    void toolBarState(FormMainTabType tabType, bool canGoBack, bool canRefresh, bool canHome);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    PlatformPushButtonNormal *m_pBackBtn = nullptr;
    PlatformPushButtonNormal *m_pRefreshBtn = nullptr;
    PlatformPushButtonNormal *m_pHomeBtn = nullptr;
    FormSearchBar *m_pSearchBar = nullptr;
};
