#pragma once

#include <QPointer>

#include "conversation/conversationitemform.h"

#include "toolkit/pngmovie.h"

// The row of a group (course) conversation: besides the common children it
// shows the live ring and animation, the charge and VIP marks, the "new"
// mark and the @-me and notice marks, and asks the kernel for the group's
// state a while after it is bound.
class ItemFormTGroup : public ConversationItemForm
{
    Q_OBJECT

public:
    explicit ItemFormTGroup(QWidget *parent = nullptr);
    ~ItemFormTGroup() override;

    // One state request 10 s after the first start; a running timer is kept.
    void startStateTimer();
    void stopTimers();
    int stateTimerId() const { return m_nStateTimerId; }

    QLabel *liveRing() const { return m_pIconLive; } // "iconLive"
    QWidget *liveAnimation() const { return m_pFormAnimeLive; } // "formAnimeLive"
    QLabel *vipMark() const { return m_pIconVip; } // "iconVip"
    QLabel *chargeMark() const { return m_pIconCharge; } // "iconCharge"
    QLabel *newMark() const { return m_pIconNew; } // "iconNew"
    QWidget *atMeMark() const { return m_pLabelAtMe; } // "labelAtMe"
    QWidget *noticeMark() const { return m_pLabelNotice; } // "labelNotice"
    PngMovie *liveMovie() const { return m_pMovie; }

public slots:
    void updateGroupDecorate();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void buildHead(QBoxLayout *pLayout);
    void startLiveAnimation();

    int m_nStateTimerId = 0;
    QLabel *m_pIconLive = nullptr;
    QWidget *m_pFormAnimeLive = nullptr;
    QLabel *m_pIconVip = nullptr;
    QLabel *m_pIconCharge = nullptr;
    QLabel *m_pIconNew = nullptr;
    QWidget *m_pLabelAtMe = nullptr;
    QWidget *m_pLabelNotice = nullptr;
    QWidget *m_pHeadFrame = nullptr;
    QPointer<PngMovie> m_pMovie;

    Q_DISABLE_COPY(ItemFormTGroup)
};
