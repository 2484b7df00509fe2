#pragma once

#include "shell/kinds.h"
#include "toolkit/commondragmovebar.h"

class FormSearchBar;
class QPushButton;

// The tool bar over the web-backed pages: back, refresh and home, and the
// features library's search bar (kept hidden). Its empty parts drag the main
// window; a double click maximises or restores it.
class FormContentTop : public CommonDragMoveBar
{
    Q_OBJECT
    Q_DISABLE_COPY(FormContentTop)

public:
    explicit FormContentTop(QWidget *parent = nullptr);

    QPushButton *backButton() const { return m_pBackBtn; }
    QPushButton *refreshButton() const { return m_pRefreshBtn; }
    QPushButton *homeButton() const { return m_pHomeBtn; }
    FormSearchBar *searchBar() const { return m_pSearchBar; }

signals:
    void onClickedBack(bool checked);
    void onClickedRefresh(bool checked);
    void onClickedHome(bool checked);

public slots:
    void tabSelectChanged(FormMainTabType tabType, bool byClicked);
    // Which buttons the page in front can use; the page itself is not read.
    void toolBarState(FormMainTabType tabType, bool canGoBack, bool canRefresh, bool canHome);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void setupUi();
    void retranslateUi();

    QPushButton *m_pBackBtn = nullptr;
    QPushButton *m_pRefreshBtn = nullptr;
    QPushButton *m_pHomeBtn = nullptr;
    FormSearchBar *m_pSearchBar = nullptr;
};
