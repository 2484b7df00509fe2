#pragma once

#include "contact/contactitemwidget.h"

class PlatformElidedLabelBig;
class PlatformPushButtonNormal;
class QLabel;

// The widget of a section header: expand icon and the section's title with
// its count ("Group (12)"). Once started, the title is written again every
// 500 ms so the count follows the kernel, but only while the widget is seen:
// hidden (the tree hidden, the row scrolled away or pooled) it polls nothing
// and brings the title up to date when it is shown again.
class ContactTopTreeItemWidget : public ContactItemWidget
{
    Q_OBJECT

public:
    static constexpr int kRefreshIntervalMs = 500;

    explicit ContactTopTreeItemWidget(QWidget *parent = nullptr);
    ~ContactTopTreeItemWidget() override;

    // The title of a header of that kind; empty without the data centre and
    // for kinds that are not headers.
    static QString sectionTitle(int nKind);

    int getKind() const { return m_nKind; }
    // Also sets the title's colours: kind 4 is grey and has no expand icon.
    void setKind(int nKind);
    void setExpanded(bool bExpanded);
    void clearName() override;
    void writeName() override;
    // Writes the title again after 500 ms, and every 500 ms after that while
    // the widget is visible; a running refresh starts over.
    void startRefresh();
    // The groups header offers its create button while hovered, outside the
    // app-store edition.
    void setCreateButtonShown(bool bShown);

    int refreshTimerId() const { return m_nRefreshTimerId; }
    QLabel *expandIcon() const { return m_pExpandIcon; } // "expandIcon"
    PlatformElidedLabelBig *nameLabel() const { return m_pName; } // "displayName"
    PlatformPushButtonNormal *createButton() const { return m_pCreateButton; } // "btnCreateTgroup"

public slots:
    void on_btnCreateTgroup_clicked();

protected:
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Q_DISABLE_COPY(ContactTopTreeItemWidget)

    void applyColours();
    void stopRefreshTimer();

    int m_nKind = 5;
    int m_nRefreshTimerId = 0;
    bool m_bRefreshing = false;
    // The title may be out of date: a refresh was asked while hidden.
    bool m_bStale = false;
    QLabel *m_pExpandIcon;
    PlatformElidedLabelBig *m_pName;
    PlatformPushButtonNormal *m_pCreateButton;
};
