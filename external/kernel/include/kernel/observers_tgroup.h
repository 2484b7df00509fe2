#pragma once

// Observers of the group service (IMessageTgroup). Callbacks arrive on the GUI
// thread; the ones a class does not override do nothing. Callbacks whose
// meaning the kernel keeps to itself are named after their slot.

#include <QtGlobal>

#include "kernel/messages.h"
#include "kernel/unknown.h"

class IMessageTgroupChatObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupChatObserver, 0x1201)
public:
    // The message is a group message (ITgroupMsg) owned by the kernel.
    virtual void OnTgroupChatMessage(IChatMsg * /*pMsg*/) { }
    virtual void OnTgroupChatSendResponse(unsigned /*uGroupId*/, quint64 /*uMsgId*/) { }
};

class IMessageTgroupVerifyObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupVerifyObserver, 0x1202)
public:
    virtual void OnTgroupVerifyNotify(ITgroupVerifyNotice * /*pNotice*/) { }
    virtual void OnTgroupVerifyResponse(unsigned /*uGroupId*/, unsigned /*uResult*/,
        unsigned /*uKey*/, unsigned /*uReserved*/, const char * /*lpText1*/,
        const char * /*lpText2*/)
    {
    }
};

// Membership changes. Slot 4 reports the user's own quit, slots 5 and 7 a
// member removed, slots 9 and 11 a member's role or state changed.
class IMessageTgroupMemberShipObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupMemberShipObserver, 0x1203)
public:
    virtual void OnTgroupMemberShip3(unsigned /*uGroupId*/, unsigned /*uUserId*/) { }
    virtual void OnTgroupMemberShip4(unsigned /*uGroupId*/, unsigned short /*usResult*/) { }
    virtual void OnTgroupMemberShip5(unsigned /*uGroupId*/, unsigned /*uOperatorId*/,
        unsigned /*uMemberId*/, unsigned short /*usResult*/)
    {
    }
    virtual void OnTgroupMemberShip6(unsigned /*uGroupId*/, unsigned /*uUserId*/) { }
    virtual void OnTgroupMemberShip7(unsigned /*uGroupId*/, unsigned /*uOperatorId*/,
        unsigned /*uMemberId*/, unsigned short /*usResult*/, const char * /*lpText*/)
    {
    }
    virtual void OnTgroupMemberShip8(unsigned /*uGroupId*/, unsigned /*uUserId*/) { }
    virtual void OnTgroupMemberShip9(unsigned /*uGroupId*/, unsigned /*uOperatorId*/,
        unsigned /*uMemberId*/, unsigned short /*usResult*/, int /*iOldRole*/, int /*iNewRole*/,
        const char * /*lpMemberName*/, const char * /*lpOperatorName*/, unsigned /*uTime*/,
        bool /*bNotify*/)
    {
    }
    virtual void OnTgroupMemberShip10(unsigned /*uGroupId*/) { }
    virtual void OnTgroupMemberShip11(unsigned /*uGroupId*/, unsigned /*uOperatorId*/,
        unsigned /*uMemberId*/, unsigned short /*usResult*/, int /*iOldRole*/, int /*iNewRole*/,
        const char * /*lpMemberName*/, const char * /*lpOperatorName*/, unsigned /*uTime*/,
        bool /*bNotify*/)
    {
    }
};

class IMessageTgroupDissolveObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupDissolveObserver, 0x1204)
public:
    virtual void OnTgroupDissolveResponse(unsigned /*uGroupId*/, unsigned short /*usResult*/) { }
    virtual void OnTgroupDissolveNotify(unsigned /*uGroupId*/, unsigned /*uOperatorId*/,
        const char * /*lpOperatorName*/, const char * /*lpTgroupName*/, unsigned /*uTime*/,
        unsigned short /*usReason*/, bool /*bByManager*/)
    {
    }
};

class IMessageTgroupUnreadMsgNumObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupUnreadMsgNumObserver, 0x1205)
public:
    virtual void OnTgroupUnreadMsgNumResponse(unsigned /*uGroupId*/, unsigned /*uNum*/) { }
};

class IMessageTgroupExceptionLiveObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupExceptionLiveObserver, 0x1206)
public:
    virtual void OnTgroupExceptionLive(unsigned /*uGroupId*/, unsigned /*uCode*/,
        const char * /*lpTitle*/, const char * /*lpText*/, unsigned /*uHostId*/, unsigned /*uTime*/)
    {
    }
    virtual void OnTgroupExceptionLive4(unsigned /*uGroupId*/) { }
    virtual void OnTgroupExceptionLive5(unsigned /*uGroupId*/) { }
};

class IMessageTgroupSessionObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupSessionObserver, 0x1207)
public:
    virtual void OnTgroupSessionStart(unsigned /*uGroupId*/) { }
    // The low byte of the reason is 0 for a plain end.
    virtual void OnTgroupSessionEnd(unsigned /*uGroupId*/, unsigned /*uReason*/) { }
    // The low byte of the code is 2 when the group was banned from living.
    virtual void OnTgroupSessionNotify(unsigned /*uGroupId*/, unsigned /*uCode*/) { }
};

class IMessageTgroupRecoverObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupRecoverObserver, 0x1208)
public:
    virtual void OnTgroupRecover3(unsigned /*uGroupId*/, int /*iState*/) { }
    virtual void OnTgroupRecover4(unsigned /*uGroupId*/, int /*iState*/) { }
};

class IMessageTgroupJoinObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupJoinObserver, 0x1209)
public:
    // Result 0 or 32822: joined.
    virtual void OnTgroupJoinByIDResponse(unsigned /*uGroupId*/, unsigned short /*usResult*/,
        const char * /*lpText1*/, unsigned /*uReserved1*/, const char * /*lpText2*/,
        unsigned /*uReserved2*/)
    {
    }
    virtual void OnTgroupJoinResponse(unsigned /*uGroupId*/, unsigned short /*usResult*/) { }
    virtual void OnTgroupJoinEnd(unsigned /*uGroupId*/) { }
};

// Answers of operations that need a group right; 32909 means the right is
// missing.
class IMessageTgroupInviteMicObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupInviteMicObserver, 0x120a)
public:
    virtual void OnTgroupInviteMicResponse(
        unsigned /*uGroupId*/, unsigned /*uUserId*/, unsigned /*uResult*/, unsigned /*uReserved*/)
    {
    }
};

class IMessageTgroupMicObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupMicObserver, 0x120b)
public:
    // Only the low 16 bits of the result are a code.
    virtual void OnTgroupMicResponse(unsigned /*uGroupId*/, unsigned /*uResult*/) { }
};

class IMessageTgroupInviteVideoObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupInviteVideoObserver, 0x120c)
public:
    virtual void OnTgroupInviteVideoResponse(
        unsigned /*uGroupId*/, unsigned /*uUserId*/, unsigned /*uResult*/, unsigned /*uReserved*/)
    {
    }
};

class IMessageTgroupAuthorizeWBObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupAuthorizeWBObserver, 0x120d)
public:
    virtual void OnTgroupAuthorizeWBResponse(unsigned /*uGroupId*/, unsigned /*uResult*/) { }
};

class IMessageTgroupAuthorizePPTObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupAuthorizePPTObserver, 0x120e)
public:
    virtual void OnTgroupAuthorizePPTResponse(unsigned /*uGroupId*/, unsigned /*uResult*/) { }
};

class IMessageTgroupFlowerObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupFlowerObserver, 0x120f)
public:
    virtual void OnTgroupFlower3(unsigned /*uGroupId*/, unsigned /*uCount*/) { }
    virtual void OnTgroupFlower4(unsigned /*uGroupId*/) { }
    virtual void OnTgroupFlower5(unsigned /*uGroupId*/) { }
    virtual void OnTgroupFlower6(unsigned /*uGroupId*/, unsigned /*uCount*/) { }
};

class IMessageTgroupCourseIllegalObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupCourseIllegalObserver, 0x1210)
public:
    virtual void OnTgroupCourseIllegal(unsigned /*uGroupId*/, unsigned /*uValue*/,
        const char * /*lpText1*/, const char * /*lpText2*/, const char * /*lpText3*/)
    {
    }
};

class IMessageTgroupRecentObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupRecentObserver, 0x1211)
public:
    virtual void OnTgroupRecentAdd(unsigned /*uGroupId*/) { }
    virtual void OnTgroupRecentUpdate(unsigned /*uGroupId*/) { }
    virtual void OnTgroupRecentRemove(unsigned /*uGroupId*/) { }
};

class IMessageTgroupListObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupListObserver, 0x1212)
public:
    virtual void OnTgroupListResponse(unsigned /*uGroupId*/) { }
    virtual void OnTgroupListRemove(unsigned /*uGroupId*/) { }
    virtual void OnTgroupListBaseInfoResponse(unsigned /*uGroupId*/) { }
    virtual void OnTgroupListBaseInfoNotify(unsigned /*uGroupId*/) { }
    virtual void OnTgroupListActivityInfoResponse(unsigned /*uGroupId*/) { }
    virtual void OnTgroupListActivityInfoNotify(unsigned /*uGroupId*/) { }
};

class IMessageTgroupHeaderChangeObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupHeaderChangeObserver, 0x1213)
public:
    virtual void OnTgroupHeaderChange(unsigned /*uGroupId*/) { }
};

class IMessageTgroupModelObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupModelObserver, 0x1214)
public:
    virtual void OnTgroupModelChange(unsigned /*uGroupId*/) { }
};

class IMessageTgroupChatMsgCfgObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupChatMsgCfgObserver, 0x1215)
public:
    virtual void OnTgroupChatMsgCfg3(unsigned /*uGroupId*/) { }
    virtual void OnTgroupChatMsgCfg4(unsigned /*uGroupId*/) { }
    virtual void OnTgroupChatMsgCfgResponse(
        unsigned /*uGroupId*/, unsigned /*uConfig*/, unsigned /*uResult*/)
    {
    }
    virtual void OnTgroupChatMsgCfgNotify(unsigned /*uGroupId*/) { }
};

class IMessageTgroupCreateObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupCreateObserver, 0x1216)
public:
    // Code 2: the user has reached the most groups allowed.
    virtual void OnTgroupCreateResponse(unsigned /*uGroupId*/, unsigned short /*usCode*/) { }
    virtual void OnTgroupCreated(unsigned /*uGroupId*/) { }
    virtual void OnTgroupCreateNotify(unsigned /*uGroupId*/) { }
};

class IMessageTgroupHistoryChatObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupHistoryChatObserver, 0x1217)
public:
    virtual void OnTgroupHistoryChatResponse(unsigned /*uGroupId*/) { }
    virtual void OnTgroupHistoryChatLastMsg(unsigned /*uGroupId*/, const char * /*lpText*/,
        eChatMsgType * /*pContentType*/, unsigned /*uSenderId*/, unsigned /*uRecallerId*/,
        const char * /*lpRecallerName*/, int /*iRecallMark*/, bool /*bAtAll*/)
    {
    }
};

class IMessageTgroupChatAckObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupChatAckObserver, 0x1218)
public:
    virtual void OnTgroupChatAck(unsigned /*uGroupId*/) { }
};

class IMessageTgroupMultiterminalSyncObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupMultiterminalSyncObserver, 0x1219)
public:
    // The conversation was read on another device.
    virtual void OnTgroupReadSync(unsigned /*uGroupId*/) { }
};

class IMessageTgroupRecallObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupRecallObserver, 0x121a)
public:
    virtual void OnTgroupRecallResponse(unsigned /*uGroupId*/) { }
    virtual void OnTgroupRecallNotify(unsigned /*uGroupId*/) { }
};

class IMessageTgroupAtMsgObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupAtMsgObserver, 0x121b)
public:
    virtual void OnTgroupAtMsg(unsigned /*uGroupId*/) { }
};

// The group-notification feed.
class IMessageTgroupOperationMessageObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupOperationMessageObserver, 0x121c)
public:
    virtual void OnTgroupOperationSyn(int /*iCount*/) { }
    virtual void OnTgroupOperationMessage4(int /*iCount*/) { }
    virtual void OnTgroupOperationUnreadMsgNumResponse(int /*iHasUnread*/, unsigned /*uCount*/) { }
};

class IMessageTgroupAuthorityObserver : public IUnknown
{
    KZ_INTERFACE(IMessageTgroupAuthorityObserver, 0x121d)
public:
    virtual void OnTgroupAuthority3(unsigned /*uGroupId*/) { }
    virtual void OnTgroupAuthority4(unsigned /*uGroupId*/) { }
    virtual void OnTgroupRoleChange(unsigned /*uGroupId*/, int /*iRole*/) { }
    virtual void OnTgroupAuthority6(unsigned /*uGroupId*/) { }
    virtual void OnTgroupAuthorityUpdate(unsigned /*uGroupId*/) { }
};
