#pragma once

#include <QPointer>
#include <QWidget>

#include "kernel/kernel.h"
#include "shell/kinds.h"

class CommonMessageBox;
class QStackedLayout;

// The live page: the frame in which the chat-frame library shows the live
// panel of a group's running session. It asks the library for the panel when
// a session starts and takes it out and closes it when the session ends, the
// user's membership ends or the library reports the panel closed. It passes
// course violations on and warns when a broadcast has been banned.
class FormLiveBoardcast : public QWidget,
                          public CUnknownObject<IMessageTgroupCourseIllegalObserver>,
                          public CUnknownObject<IMessageTgroupSessionObserver>,
                          public CUnknownObject<IMessageTgroupMemberShipObserver>
{
    Q_OBJECT
    Q_DISABLE_COPY(FormLiveBoardcast)

public:
    explicit FormLiveBoardcast(QWidget *parent = nullptr);
    ~FormLiveBoardcast() override;

    // Called by the content area at every page switch.
    void tabSelectChanged(FormMainTabType tabType, bool byClicked);

    // The group whose live panel this page holds; 0 for none.
    unsigned liveGroup() const { return m_uLiveGroup; }
    QWidget *livePanel() const { return m_pLivePanel; }
    // The banned-broadcast notice while it is open.
    CommonMessageBox *bannedNotice() const;

public slots:
    // The chat-frame library closed the live panel of that group.
    void notifyCloseLive(unsigned id);

protected:
    // IMessageTgroupCourseIllegalObserver
    void OnTgroupCourseIllegal(unsigned uGroupId, unsigned uValue, const char *lpText1,
        const char *lpText2, const char *lpText3) override;
    // IMessageTgroupSessionObserver
    void OnTgroupSessionStart(unsigned uGroupId) override;
    void OnTgroupSessionEnd(unsigned uGroupId, unsigned uReason) override;
    void OnTgroupSessionNotify(unsigned uGroupId, unsigned uCode) override;
    // IMessageTgroupMemberShipObserver
    void OnTgroupMemberShip4(unsigned uGroupId, unsigned short usResult) override;

private:
    void openLivePanel(unsigned groupId);
    void closeLivePanel(unsigned groupId);
    // Takes the panel out of the stack and out of sight; the library
    // decides what becomes of it.
    void dropPanel();

    unsigned m_uLiveGroup = 0;
    QPointer<QWidget> m_pLivePanel;
    QPointer<QStackedLayout> m_pStack;
    QPointer<CommonMessageBox> m_pBannedNotice;
};
