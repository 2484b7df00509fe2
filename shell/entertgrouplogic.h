#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include "kernel/kernel.h"
#include "shell/kinds.h"

class CommonMessageBox;
class QWidget;

// Decides whether showing a group's chat opens its panel or enters the group
// through its class channel (a group the user is not a full member of), joins
// and leaves class channels, and follows the kernel's answers: the join
// result with its check against another running broadcast, the end of a
// session, and the refusals of operations that need a group right.
class EnterTgroupLogic : public QObject,
                         public CUnknownObject<IMessageTgroupJoinObserver>,
                         public CUnknownObject<IMessageTgroupSessionObserver>,
                         public CUnknownObject<IMessageTgroupInviteMicObserver>,
                         public CUnknownObject<IMessageTgroupMicObserver>,
                         public CUnknownObject<IMessageTgroupInviteVideoObserver>,
                         public CUnknownObject<IMessageTgroupAuthorizeWBObserver>,
                         public CUnknownObject<IMessageTgroupAuthorizePPTObserver>
{
    Q_OBJECT
    Q_DISABLE_COPY(EnterTgroupLogic)

public:
    explicit EnterTgroupLogic(QObject *parent = nullptr);
    ~EnterTgroupLogic() override;

    // True when the group is entered through its channel instead of opening
    // its chat: a group whose information is missing or marks it unavailable.
    // Joins its channel unless a join is already pending.
    bool enterTgroup(ChatFrameType type, unsigned groupId);

    void joinTgroupChannel(unsigned groupId);
    void leaveTgroupChannel(unsigned groupId);

    bool isPending(unsigned groupId) const { return m_pendingGroups.contains(groupId); }
    bool isRightRequested() const { return m_bRightRequested; }
    // The conflict question or notice shown for a group, while it is open.
    CommonMessageBox *openBox(unsigned groupId) const;

protected:
    // IMessageTgroupJoinObserver
    void OnTgroupJoinByIDResponse(unsigned uGroupId, unsigned short usResult, const char *lpText1,
        unsigned uReserved1, const char *lpText2, unsigned uReserved2) override;
    void OnTgroupJoinEnd(unsigned uGroupId) override;
    // IMessageTgroupSessionObserver
    void OnTgroupSessionStart(unsigned uGroupId) override;
    void OnTgroupSessionEnd(unsigned uGroupId, unsigned uReason) override;
    // The five answers of operations that need a group right.
    void OnTgroupInviteMicResponse(
        unsigned uGroupId, unsigned uUserId, unsigned uResult, unsigned uReserved) override;
    void OnTgroupMicResponse(unsigned uGroupId, unsigned uResult) override;
    void OnTgroupInviteVideoResponse(
        unsigned uGroupId, unsigned uUserId, unsigned uResult, unsigned uReserved) override;
    void OnTgroupAuthorizeWBResponse(unsigned uGroupId, unsigned uResult) override;
    void OnTgroupAuthorizePPTResponse(unsigned uGroupId, unsigned uResult) override;

private:
    // The join went through: a broadcast the user is in elsewhere decides.
    void onTgroupChannelJoined(unsigned groupId);
    // The user chose this broadcast over the one running.
    void switchToTgroup(unsigned groupId);
    void checkRight(unsigned groupId, bool bRightMissing);
    // A notice or question about the group, owned by the active window or else
    // the main window, answered only while this object lives.
    CommonMessageBox *showBox(unsigned groupId, int buttonSet, const QString &text);

    QSet<unsigned> m_pendingGroups;
    bool m_bRightRequested = false;
    QHash<unsigned, QPointer<CommonMessageBox>> m_boxes;
};
