#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "kernel/kernel.h"

class CommonWndDelegate;
class FormErrorHint;
class MessageRouter;
class QHBoxLayout;
class QTimer;

// The client form of the main window, hosted by the facade in a frameless
// window: the left bar and the content area side by side, the message router
// and the error banner, wired together with the first page selected. It also
// starts the features library's global hot keys, notices and automatic web
// sign-in, passes a group's live exception to the features library, and warns
// once when the computer's clock is half a year or more from the server's.
// Without the kernel's group service it stays an empty form.
class FormMain : public QWidget, public CUnknownObject<IMessageTgroupExceptionLiveObserver>
{
    Q_OBJECT
    Q_DISABLE_COPY(FormMain)

public:
    // How long after the window is built its clock is compared with the
    // server's.
    static constexpr int kSystemTimeCheckMs = 5000;
    // Days apart (in either direction) that go unremarked.
    static constexpr qint64 kSystemTimeToleranceDays = 182;

    // The current time, in UTC.
    using Clock = std::function<QDateTime()>;

    explicit FormMain(QWidget *parent = nullptr);
    ~FormMain() override;

    // Set by the hosting window to itself.
    CommonWndDelegate *m_pWndDelegate = nullptr;

    // Replaces the clock the system-time check reads.
    void setClock(Clock clock);
    // The single shot of the system-time check, while it waits.
    QTimer *systemTimeCheckTimer() const;
    // Compares the clock with the server's and shows the features library's
    // notice when they are too far apart; nothing while the server's time is
    // not known yet (0).
    void checkSystemTime();

    FormErrorHint *errorHint() const;
    MessageRouter *router() const;
    QWidget *leftBarArea() const { return m_pLeftBarArea; }
    QWidget *rightContentArea() const { return m_pRightContent; }

    // IMessageTgroupExceptionLiveObserver
    void OnTgroupExceptionLive(unsigned uGroupId, unsigned uCode, const char *lpTitle,
        const char *lpText, unsigned uHostId, unsigned uTime) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void build();
    void onHotKeyConflict();
    void placeErrorHint();

    QHBoxLayout *m_pLayout = nullptr;
    QWidget *m_pLeftBarArea = nullptr;
    QWidget *m_pRightContent = nullptr;
    QPointer<MessageRouter> m_pRouter;
    QPointer<FormErrorHint> m_pErrorHint;
    QPointer<QTimer> m_pTimeCheck;
    Clock m_fnClock;
};
