#pragma once

#include <QObject>

#include <cstdint>

#include "kernel/kernel.h"
#include "shell/kinds.h"

class IMessage;

// Receives the kernel's new messages for buddies, groups and official
// accounts and the group events that concern the tray. For each message it
// decides on the new-message sound, announces the message to the content
// area, and, while the client is in the background, flashes the taskbar
// button and enters the sender in the tray's unread list. It also shows the
// answers to join requests.
class MessageRouter : public QObject,
                      public CUnknownObject<IMessageBuddyChatObserver>,
                      public CUnknownObject<IMessageBuddyBuildObserver>,
                      public CUnknownObject<IMessageTgroupChatObserver>,
                      public CUnknownObject<IMessageTgroupVerifyObserver>,
                      public CUnknownObject<IMessageTgroupMemberShipObserver>,
                      public CUnknownObject<IMessageTgroupDissolveObserver>,
                      public CUnknownObject<IMessageOANewMessageObserver>,
                      public CUnknownObject<IMessageTgroupUnreadMsgNumObserver>
{
    Q_OBJECT
    Q_DISABLE_COPY(MessageRouter)

public:
    explicit MessageRouter(QObject *parent = nullptr);
    ~MessageRouter() override;

    // Takes the router off the kernel; the main window does it before its
    // children go, and the destructor again, which then does nothing.
    void removeObservers();

    // Whether this message would sound now (the rules of play, without
    // playing).
    static bool shouldPlaySound(IChatMsg *pMsg);

signals:
    void onRemoteMessage(ChatFrameType chatType, uint id, IMessage *pMessage);
    // The unnamed integer is always 0.
    void onSendMessage(ChatFrameType msgType, int, uint32_t objectID, uint64_t uMsgID);

protected:
    // IMessageBuddyChatObserver
    void OnBuddyChatMessage(IChatMsg *pMsg) override;
    void OnBuddyChatSendResponse(unsigned uObjectId, quint64 uMsgId, unsigned uResult) override;
    // IMessageTgroupChatObserver
    void OnTgroupChatMessage(IChatMsg *pMsg) override;
    void OnTgroupChatSendResponse(unsigned uGroupId, quint64 uMsgId) override;
    // IMessageTgroupVerifyObserver
    void OnTgroupVerifyNotify(ITgroupVerifyNotice *pNotice) override;
    void OnTgroupVerifyResponse(unsigned uGroupId, unsigned uResult, unsigned uKey,
        unsigned uReserved, const char *lpText1, const char *lpText2) override;
    // IMessageTgroupMemberShipObserver
    void OnTgroupMemberShip4(unsigned uGroupId, unsigned short usResult) override;
    void OnTgroupMemberShip7(unsigned uGroupId, unsigned uOperatorId, unsigned uMemberId,
        unsigned short usResult, const char *lpText) override;
    void OnTgroupMemberShip9(unsigned uGroupId, unsigned uOperatorId, unsigned uMemberId,
        unsigned short usResult, int iOldRole, int iNewRole, const char *lpMemberName,
        const char *lpOperatorName, unsigned uTime, bool bNotify) override;
    void OnTgroupMemberShip11(unsigned uGroupId, unsigned uOperatorId, unsigned uMemberId,
        unsigned short usResult, int iOldRole, int iNewRole, const char *lpMemberName,
        const char *lpOperatorName, unsigned uTime, bool bNotify) override;
    // IMessageTgroupDissolveObserver
    void OnTgroupDissolveResponse(unsigned uGroupId, unsigned short usResult) override;
    void OnTgroupDissolveNotify(unsigned uGroupId, unsigned uOperatorId, const char *lpOperatorName,
        const char *lpTgroupName, unsigned uTime, unsigned short usReason,
        bool bByManager) override;
    // IMessageOANewMessageObserver
    void OnOANewMessage(IChatMsg *pMsg) override;
    // IMessageTgroupUnreadMsgNumObserver
    void OnTgroupUnreadMsgNumResponse(unsigned uGroupId, unsigned uNum) override;

private:
    // A group, official-account or notice message: the signal, then, in the
    // background, the flash and the tray entry. uGroupId is the group a
    // notice is about.
    void announce(ChatFrameType chatType, MessageType trayType, unsigned id, IMessage *pMessage,
        unsigned uGroupId = 0);
    void dropTgroupEntries(unsigned uGroupId);
    void showResultBox(const QString &strContent, const QString &strTitle = QString());

    bool m_bRegistered = false;
};
