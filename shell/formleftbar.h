#pragma once

#include <QWidget>

#include "kernel/kernel.h"
#include "shell/kinds.h"

class CommonDragMoveBar;
class DpiBorderImageWidget;
class PlatformLabelNormal;
class PngMovie;
class QLabel;
class QPushButton;
class QSpacerItem;
class UrlTgroupAvatarWidget;
class UrlUserAvatarWidget;
class ZBWebCombinationWidget;
struct NotifyParam;

// The dark bar at the left of the main window: the user's avatar (own
// centre), discovery, conversations with the unread badge, class charts, the
// live entry while a group's session runs, and the settings button with the
// main menu. It keeps the buttons' checked states, announces the selected
// page, remembers the last page other than the live page and shows the
// kernel's two hot-spot dots. The whole bar drags the window.
class FormLeftBar : public QWidget,
                    public CUnknownObject<IMessageAvatarShowHotSpotObserver>,
                    public CUnknownObject<IMessageTgroupSessionObserver>,
                    public CUnknownObject<IMessageClassChartShowHotSpotObserver>,
                    public CUnknownObject<IMessageWatchingOrWatchedObserver>
{
    Q_OBJECT
    Q_DISABLE_COPY(FormLeftBar)

public:
    explicit FormLeftBar(QWidget *parent = nullptr);
    ~FormLeftBar() override;

    static FormLeftBar *getInstance();

    FormMainTabType rememberedPage() const { return m_eRememberedPage; }
    unsigned liveGroup() const { return m_uLiveGroup; }
    bool isClickPending() const { return m_bConversationClickPending; }
    // The live entry shows itself selected.
    bool isLiveSelected() const;
    // What the main menu opened from the bar gets as its check-assistant
    // flag: no class channel active and no broadcast holding it back.
    bool checkAssistEnabled() const;

signals:
    void tabSelectChanged(FormMainTabType tabType, bool byClicked);

public slots:
    void userSwitchTab(FormMainTabType tabType);
    void onClickMyHead();
    void onClickFoundPage(bool checked);
    void onClickConversation(bool checked);
    void onClickClassCharts(bool checked);
    void onClickLive(bool checked);
    void onClickSetting(bool checked);
    void onNotifyUpdateAllUnreadMsgNum(uint msgNum);
    void notifyCloseLive(uint id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // IMessageAvatarShowHotSpotObserver
    void OnAvatarHotSpotShow(bool bShow) override;
    void OnAvatarHotSpotClear(bool bClear) override;
    // IMessageTgroupSessionObserver
    void OnTgroupSessionStart(unsigned uGroupId) override;
    void OnTgroupSessionEnd(unsigned uGroupId, unsigned uReason) override;
    // IMessageClassChartShowHotSpotObserver
    void OnClassChartHotSpotShow(bool bShow) override;
    void OnClassChartHotSpotClear(bool bClear) override;
    // IMessageWatchingOrWatchedObserver
    void OnWatchedChange(IWatchingOrWatchedInfo *pInfo) override;

private:
    void setupUi();
    void retranslateUi();
    void createHiddenWebView();
    void createLiveAnimation();
    void registerObservers();

    // Checks one of the three page buttons and unchecks the other two; null
    // unchecks all three.
    void checkButton(QPushButton *pButton);
    void setLiveSelected(bool bSelected);
    void onBadgeClicked();
    void requestHotSpots();
    // The own centre: outside the client for app type 32, else page 2.
    void openSelfcenter();
    void onBroadcastNotify(NotifyParam *pParam);

    bool m_bConversationClickPending = false;
    bool m_bCheckAssistBlocked = false;
    unsigned m_uLiveGroup = 0;
    FormMainTabType m_eRememberedPage = FormMainTabFoundpage;
    bool m_bAppStore = false;

    CommonDragMoveBar *m_pContent = nullptr;
    QWidget *m_pMyHeadArea = nullptr;
    UrlUserAvatarWidget *m_pMyHead = nullptr;
    QLabel *m_pIconHotDot = nullptr;
    QSpacerItem *m_pSpacerAboveConversation = nullptr;
    QSpacerItem *m_pSpacerAboveClassCharts = nullptr;
    QPushButton *m_pFoundPage = nullptr;
    QWidget *m_pFormMsgNum = nullptr;
    DpiBorderImageWidget *m_pMsgNumContent = nullptr;
    PlatformLabelNormal *m_pLabelMsgNum = nullptr;
    QPushButton *m_pConversation = nullptr;
    QWidget *m_pClassChartWidget = nullptr;
    QPushButton *m_pClassCharts = nullptr;
    QLabel *m_pClassChartHotDot = nullptr;
    QWidget *m_pLiveBoardcast = nullptr;
    QWidget *m_pFormLive = nullptr;
    UrlTgroupAvatarWidget *m_pItemFormHead = nullptr;
    QLabel *m_pAnimeLive = nullptr;
    PngMovie *m_pLiveMovie = nullptr;
    QWidget *m_pWidgetOpenGL = nullptr;
    QWidget *m_pWidgetOpenGLBack = nullptr;
    ZBWebCombinationWidget *m_pHiddenWebView = nullptr;
    QPushButton *m_pSetting = nullptr;

    static FormLeftBar *s_pInstance;
};
