#pragma once

#include <QWidget>

#include <functional>

#include "kernel/kernel.h"

class PlatformLabelBig;

// The banner over the main window that tells the user the connection is lost
// or being restored: the network-unavailable line with its retry link, the
// reconnecting line with a running count of seconds, or a note that the
// class channel or its media connection is being restored. It decides by
// itself when to show and what to say, from kernel events and a re-check once
// a second while shown.
class FormErrorHint : public QWidget,
                      public CUnknownObject<IMessageLoginObserver>,
                      public CUnknownObject<IMessageLoginNetObserver>,
                      public CUnknownObject<IMessageTgroupSessionObserver>,
                      public CUnknownObject<IMessageTgroupRecoverObserver>
{
    Q_OBJECT
    Q_DISABLE_COPY(FormErrorHint)

public:
    enum ErrorHintState : int {
        StateHidden = 0,
        StateOffline = 1,
        StateNetworkReconnecting = 2,
        StateChannelRecovering = 3,
        StateMediaReconnecting = 4,
    };

    static constexpr int kRefreshMs = 1000;
    static constexpr int kCounterMs = 1000;
    static constexpr int kSessionCheckMs = 7000;

    // Milliseconds on a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit FormErrorHint(QWidget *parent = nullptr);
    ~FormErrorHint() override;

    ErrorHintState state() const { return m_eState; }
    int refreshTimerId() const { return m_nRefreshTimerId; }
    int counterTimerId() const { return m_nCounterTimerId; }
    int sessionCheckTimerId() const { return m_nSessionCheckTimerId; }
    // Replaces the monotonic clock the seconds count is read from.
    void setClock(Clock clock);

    PlatformLabelBig *offlineLabel() const { return m_pLabelOffline; }
    PlatformLabelBig *retryLabel() const { return m_pLabelRetry; }
    PlatformLabelBig *reconnectingLabel() const { return m_pLabelReconnecting; }

    // IMessageLoginObserver
    void OnLoginResult(short sResult, bool bAutoLogin, unsigned uUserId, const char *lpUserName,
        unsigned uErrorCode, const char *lpErrorText) override;
    // IMessageLoginNetObserver
    void OnOffline(bool bByServer) override;
    void OnReconnecting() override;
    void OnReconnectingStop(bool bSucceeded) override;
    // IMessageTgroupSessionObserver
    void OnTgroupSessionStart(unsigned uGroupId) override;
    void OnTgroupSessionEnd(unsigned uGroupId, unsigned uReason) override;
    // IMessageTgroupRecoverObserver
    void OnTgroupRecover3(unsigned uGroupId, int iState) override;
    void OnTgroupRecover4(unsigned uGroupId, int iState) override;

public slots:
    void clickRetry();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void updateState();
    void applyState();
    void restartCounter();
    void stopCounter();
    int countedSeconds() const;
    void stopTimer(int &nTimerId);

    PlatformLabelBig *m_pLabelOffline = nullptr;
    PlatformLabelBig *m_pLabelRetry = nullptr;
    PlatformLabelBig *m_pLabelReconnecting = nullptr;
    ErrorHintState m_eState = StateHidden;
    int m_nRefreshTimerId = 0;
    int m_nCounterTimerId = 0;
    int m_nSessionCheckTimerId = 0;
    // Clock time when the seconds counter last started or stopped.
    qint64 m_nCounterStart = 0;
    // Set by the session check for the one evaluation that follows it.
    bool m_bMediaCheck = false;
    Clock m_fnClock;
};
