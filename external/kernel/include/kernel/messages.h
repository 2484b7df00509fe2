#pragma once

// The message objects the kernel hands to observers and keeps as the last
// message of each conversation. A message is reached as IChatMsg; its chat
// kind is reached by a run-time cast (ISingleMsg for a buddy message,
// ITgroupMsg for a group message, IOAMsg for an official-account message),
// and its typed extra fields through the second base IChatMsgExtra.
// Texts are UTF-8 and live as long as the message object.

#include <QtGlobal>

#include "kernel/unknown.h"

// Content kinds of a message. The values are listed with the shell's chat
// and page kinds; the kernel only passes them on.
enum eChatMsgType : unsigned;

// Extra-field keys of IChatMsgExtra.
enum ChatMsgExtraKey : int {
    ChatMsgExtraLiveRecordState = 16, // text
    ChatMsgExtraPostsKind = 24, // integer
    ChatMsgExtraBroadcastState = 32, // integer
    ChatMsgExtraRankingText = 40, // text
};

// Anything the kernel announces as a message: chat messages and notices. A
// receiver tells them apart by dynamic_cast (IChatMsg, ITgroupVerifyNotice).
class IMessage : public IUnknown
{
    KZ_INTERFACE(IMessage, 0x100)
};

class IChatMsg : public IMessage
{
    KZ_INTERFACE(IChatMsg, 0x101)
public:
    // The chat the message belongs to: 0 buddy, 6 group, 8 official account.
    virtual int GetMsgType() = 0;
    virtual quint64 GetMsgID() = 0;
    virtual unsigned GetSenderID() = 0;
    virtual const char *GetSenderName() = 0;
    virtual const char *GetSenderNick() = 0;
    virtual eChatMsgType GetContentType() = 0;
    // The raw content (for an emotion, its code).
    virtual const char *GetContent() = 0;
    virtual const char *GetText() = 0;
    // Sub-kind of a system hint.
    virtual int GetSubType() = 0;
    // Non-zero when the message was recalled.
    virtual int GetRecallMark() = 0;
    virtual unsigned GetRecallerID() = 0;
    virtual const char *GetRecallerName() = 0;
    // The group of a group message (the peer of a buddy message).
    virtual unsigned GetObjectID() = 0;
    // The account of an official-account message.
    virtual unsigned GetOAID() = 0;
    // 0 lets an audio invitation open its chat.
    virtual int GetAudioFlag() = 0;
    virtual bool GetMarkA() = 0;
    virtual bool GetMarkB() = 0;
    virtual bool IsNotice() = 0;
};

// Typed extra fields of a message, by key; the second base of every message
// object.
class IChatMsgExtra
{
public:
    // Null when the field is absent.
    virtual const char *GetString(int iKey) = 0;
    // False (and *pValue untouched) when the field is absent.
    virtual bool GetInt(int iKey, int *pValue) = 0;

protected:
    ~IChatMsgExtra() = default;
};

class ISingleMsg : public IChatMsg
{
    KZ_INTERFACE(ISingleMsg, 0x102)
public:
    // For a message the user sent from another device: the other party.
    virtual unsigned GetPeerID() = 0;
    // A relation message reports a friendship (true) or a following.
    virtual bool IsFriendRelation() = 0;
};

class ITgroupMsg : public IChatMsg
{
    KZ_INTERFACE(ITgroupMsg, 0x103)
};

class IOAMsg : public IChatMsg
{
    KZ_INTERFACE(IOAMsg, 0x104)
};

// A group verification notice (join requests, invitations and their answers).
class ITgroupVerifyNotice : public IMessage
{
    KZ_INTERFACE(ITgroupVerifyNotice, 0x105)
public:
    virtual int GetKind() = 0;
    virtual unsigned GetSenderID() = 0;
    virtual int GetState() = 0;
    virtual unsigned GetTargetID() = 0;
    virtual quint64 GetNoticeID() = 0;
    virtual unsigned GetTgroupID() = 0;
};

// What OnWatchedChange reports: whether the user's fans changed.
class IWatchingOrWatchedInfo : public IUnknown
{
    KZ_INTERFACE(IWatchingOrWatchedInfo, 0x106)
public:
    virtual bool GetChangeFlag() = 0;
};
