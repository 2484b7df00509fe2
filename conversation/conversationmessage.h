#pragma once

#include <QObject>

#include <cstdint>

#include "kernel/kernel.h"
#include "shell/kinds.h"

// The conversation subsystem's one listener to the kernel: it observes the
// buddy, group, official-account and user-information services and turns
// their callbacks into the list signals below. It holds no rows and no state;
// the conversation lists own the rows and decide what each signal means for
// them. Texts passed as lpLastMsg are UTF-8 and live only for the emission.
class ConversationMessage : public QObject,
                            public CUnknownObject<IMessageUserInfoObserver>,
                            public CUnknownObject<IMessageBuddyHistoryChatObserver>,
                            public CUnknownObject<IMessageBuddyChatObserver>,
                            public CUnknownObject<IMessageBuddyUpdateObserver>,
                            public CUnknownObject<IMessageBuddyBuildObserver>,
                            public CUnknownObject<IMessageTgroupRecentObserver>,
                            public CUnknownObject<IMessageTgroupListObserver>,
                            public CUnknownObject<IMessageTgroupDissolveObserver>,
                            public CUnknownObject<IMessageTgroupMemberShipObserver>,
                            public CUnknownObject<IMessageTgroupSessionObserver>,
                            public CUnknownObject<IMessageTgroupModelObserver>,
                            public CUnknownObject<IMessageTgroupHeaderChangeObserver>,
                            public CUnknownObject<IMessageOARecentObserver>,
                            public CUnknownObject<IMessageMuteGroupObserver>,
                            public CUnknownObject<IMessageTgroupChatMsgCfgObserver>,
                            public CUnknownObject<IMessageTgroupJoinObserver>,
                            public CUnknownObject<IMessageTgroupCreateObserver>,
                            public CUnknownObject<IMessageTgroupHistoryChatObserver>,
                            public CUnknownObject<IMessageTgroupChatAckObserver>,
                            public CUnknownObject<IMessageStickySessionObserver>,
                            public CUnknownObject<IMessageTgroupMultiterminalSyncObserver>,
                            public CUnknownObject<IMessageTgroupUnreadMsgNumObserver>,
                            public CUnknownObject<IMessageBuddyMultiterminalSyncObserver>,
                            public CUnknownObject<IMessageOASettingObserver>,
                            public CUnknownObject<IMessageBuddyChatRecallObserver>,
                            public CUnknownObject<IMessageTgroupRecallObserver>,
                            public CUnknownObject<IMessageTgroupAtMsgObserver>,
                            public CUnknownObject<IMessageBuddyUnreadMsgNumObserver>,
                            public CUnknownObject<IMessageTgroupOperationMessageObserver>,
                            public CUnknownObject<IMessageTgroupAuthorityObserver>
{
    Q_OBJECT

public:
    explicit ConversationMessage(QObject *parent = nullptr);
    ~ConversationMessage() override;

    // Asks the kernel for one buddy's unread count on the server; the answer
    // comes back as notifyBuddyUnreadMsgNumRsp from the live hub. Reads
    // nothing of a hub, so the lists may call it while none exists.
    static void queryBuddyUnreadNum(ChatFrameType type, uint id);

signals:
    void notifyAddTreeItem(
        ChatFrameType type, uint uID, SortType sort_type = SortTypeNone, bool bTopmost = false);
    void notifyRemoveTreeItem(
        ChatFrameType type, uint uID, bool bSort = false, bool closeCheck = true);
    void notifyUpdateTreeItem(ChatFrameType type, uint uID, const char *lpLastMsg = nullptr,
        SortType sort_type = SortTypeNone, bool bUpdateAvatar = false, bool bTopMost = false);
    void notifyUpdateLastMsg(ChatFrameType type, uint uID, const char *lpLastMsg,
        const eChatMsgType &uMsgContentType, bool isAtAll = false);
    void notifyTgroupClearUnread(uint groupID);
    void notifyBuddyClearUnread(uint buddyID);
    void notifyTgroupUnreadMsgNumRsp(uint32_t uGroupId, uint32_t unreadNum);
    void notifyBuddyUnreadMsgNumRsp(uint buddyID, uint unreadNum);
    void notifyTgroupOperationUnreadMsgNumRsp(int uHasUnread);
    void notifyTgroupOperationSyn(int synNum);

protected:
    // IMessageUserInfoObserver
    void OnRecentBuddyAdd(unsigned uBuddyId) override;
    void OnRecentBuddyRemove(unsigned uBuddyId) override;
    // IMessageBuddyHistoryChatObserver
    void OnBuddyHistoryChatResponse(unsigned uBuddyId) override;
    void OnBuddyHistoryChatLastMsg(unsigned uBuddyId, unsigned uPeerId, const char *lpText,
        eChatMsgType *pContentType, int iRecallMark) override;
    // IMessageBuddyChatObserver
    void OnBuddyChatUpdate(unsigned uBuddyId) override;
    // IMessageBuddyUpdateObserver
    void OnBuddyInfoUpdate(unsigned uBuddyId) override;
    void OnBuddyUpdate4(unsigned uBuddyId) override;
    void OnBuddyUpdate5(unsigned uBuddyId) override;
    void OnBuddyUpdate6(unsigned uBuddyId) override;
    void OnBuddyUpdate7(unsigned uBuddyId) override;
    // IMessageBuddyBuildObserver
    void OnBuddyBuildRemove(unsigned uBuddyId) override;
    // IMessageBuddyChatRecallObserver
    void OnBuddyChatRecallResponse(unsigned uBuddyId) override;
    void OnBuddyChatRecallNotify(unsigned uBuddyId) override;
    // IMessageBuddyUnreadMsgNumObserver
    void OnBuddyUnreadMsgNumResponse(unsigned uBuddyId, unsigned uCount) override;
    // IMessageBuddyMultiterminalSyncObserver
    void OnBuddyReadSync(unsigned uBuddyId) override;

    // IMessageTgroupRecentObserver
    void OnTgroupRecentAdd(unsigned uGroupId) override;
    void OnTgroupRecentUpdate(unsigned uGroupId) override;
    void OnTgroupRecentRemove(unsigned uGroupId) override;
    // IMessageTgroupListObserver
    void OnTgroupListBaseInfoResponse(unsigned uGroupId) override;
    void OnTgroupListBaseInfoNotify(unsigned uGroupId) override;
    void OnTgroupListActivityInfoResponse(unsigned uGroupId) override;
    void OnTgroupListActivityInfoNotify(unsigned uGroupId) override;
    // IMessageTgroupDissolveObserver
    void OnTgroupDissolveResponse(unsigned uGroupId, unsigned short usResult) override;
    void OnTgroupDissolveNotify(unsigned uGroupId, unsigned uOperatorId, const char *lpOperatorName,
        const char *lpTgroupName, unsigned uTime, unsigned short usReason,
        bool bByManager) override;
    // IMessageTgroupMemberShipObserver
    void OnTgroupMemberShip3(unsigned uGroupId, unsigned uUserId) override;
    void OnTgroupMemberShip4(unsigned uGroupId, unsigned short usResult) override;
    void OnTgroupMemberShip7(unsigned uGroupId, unsigned uOperatorId, unsigned uMemberId,
        unsigned short usResult, const char *lpText) override;
    void OnTgroupMemberShip9(unsigned uGroupId, unsigned uOperatorId, unsigned uMemberId,
        unsigned short usResult, int iOldRole, int iNewRole, const char *lpMemberName,
        const char *lpOperatorName, unsigned uTime, bool bNotify) override;
    // IMessageTgroupSessionObserver
    void OnTgroupSessionStart(unsigned uGroupId) override;
    void OnTgroupSessionEnd(unsigned uGroupId, unsigned uReason) override;
    // IMessageTgroupModelObserver
    void OnTgroupModelChange(unsigned uGroupId) override;
    // IMessageTgroupHeaderChangeObserver
    void OnTgroupHeaderChange(unsigned uGroupId) override;
    // IMessageMuteGroupObserver
    void OnMuteGroupNotify(unsigned uGroupId) override;
    void OnMuteGroupResponse(unsigned uGroupId, unsigned char ucFailed) override;
    // IMessageTgroupChatMsgCfgObserver
    void OnTgroupChatMsgCfgResponse(unsigned uGroupId, unsigned uConfig, unsigned uResult) override;
    void OnTgroupChatMsgCfgNotify(unsigned uGroupId) override;
    // IMessageTgroupJoinObserver
    void OnTgroupJoinByIDResponse(unsigned uGroupId, unsigned short usResult, const char *lpText1,
        unsigned uReserved1, const char *lpText2, unsigned uReserved2) override;
    void OnTgroupJoinResponse(unsigned uGroupId, unsigned short usResult) override;
    // IMessageTgroupCreateObserver
    void OnTgroupCreated(unsigned uGroupId) override;
    // IMessageTgroupHistoryChatObserver
    void OnTgroupHistoryChatResponse(unsigned uGroupId) override;
    void OnTgroupHistoryChatLastMsg(unsigned uGroupId, const char *lpText,
        eChatMsgType *pContentType, unsigned uSenderId, unsigned uRecallerId,
        const char *lpRecallerName, int iRecallMark, bool bAtAll) override;
    // IMessageTgroupChatAckObserver
    void OnTgroupChatAck(unsigned uGroupId) override;
    // IMessageStickySessionObserver
    void OnAddStickySessionResponse(int iResult) override;
    void OnAddStickySessionNotify(int iKernelChatType, unsigned uId, bool bTopmost) override;
    void OnDelStickySessionResponse(int iResult) override;
    void OnDelStickySessionNotify(int iKernelChatType, unsigned uId) override;
    // IMessageTgroupMultiterminalSyncObserver
    void OnTgroupReadSync(unsigned uGroupId) override;
    // IMessageTgroupUnreadMsgNumObserver
    void OnTgroupUnreadMsgNumResponse(unsigned uGroupId, unsigned uNum) override;
    // IMessageTgroupRecallObserver
    void OnTgroupRecallResponse(unsigned uGroupId) override;
    void OnTgroupRecallNotify(unsigned uGroupId) override;
    // IMessageTgroupAtMsgObserver
    void OnTgroupAtMsg(unsigned uGroupId) override;
    // IMessageTgroupOperationMessageObserver
    void OnTgroupOperationSyn(int iCount) override;
    void OnTgroupOperationUnreadMsgNumResponse(int iHasUnread, unsigned uCount) override;
    // IMessageTgroupAuthorityObserver
    void OnTgroupAuthorityUpdate(unsigned uGroupId) override;

    // IMessageOARecentObserver
    void OnOARecentAdd(unsigned uOAId, unsigned uTime) override;
    void OnOARecentUpdate(unsigned uOAId) override;
    // IMessageOASettingObserver
    void OnOASettingChange(unsigned uOAId) override;

private:
    void init();
    void uninit();

    // A row's plain refresh: no text, no sort, no avatar, not moved up.
    void refreshRow(ChatFrameType type, uint uID);
    // notifyUpdateLastMsg with a text made here; a null text stays null.
    void emitLastMsg(
        ChatFrameType type, uint uID, const QString &text, eChatMsgType kind, bool bAtAll);
    // The conversation's last message as the data centre keeps it.
    void emitBuddyRecent(uint uBuddyId);
    void emitTgroupRecent(uint uGroupId);
    void handleJoinFailure(
        uint uGroupId, unsigned short usResult, const char *lpText1, const char *lpText2);
    static bool isMyself(unsigned uUserId);

    // The services the observers were registered with, kept until the
    // observers are removed from them: a service may be gone from the kernel's
    // getters by then while still holding the registrations.
    kz::scoped_refptr<IMessageBuddy> m_pBuddy;
    kz::scoped_refptr<IMessageUserInfo> m_pUserInfo;
    kz::scoped_refptr<IMessageTgroup> m_pTgroup;
    kz::scoped_refptr<IMessageOfficialAccount> m_pOA;

    Q_DISABLE_COPY(ConversationMessage)
};
