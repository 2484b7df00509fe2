#pragma once

// The chat and page kinds shared by the web view's commands, the shell, the
// conversation and contact lists, the tray and the chat-frame library. The
// numeric values are part of the interfaces with the outside libraries and of
// the application command event, so they must not change.

enum ChatFrameType : unsigned {
    ChatFrameBuddy = 2,
    ChatFrameTgroup = 4,
    ChatFrameOA = 8,
    ChatFrameNotify = 16,
    ChatFrameNone = 255,
};

// The group-notification conversation always has this id.
constexpr unsigned kNotifyChatId = 9527;

enum FormMainTabType : int {
    FormMainTabNone = 1, // selects no page; re-selecting it selects the conversations
    FormMainTabSelfcenter = 2,
    FormMainTabFoundpage = 3,
    FormMainTabConversation = 4,
    FormMainTabClasscharts = 5,
    FormMainTabLive = 6,
};

enum SortType : int {
    SortTypeNone = 0,
    SortTypeDelayed = 1,
    SortTypeImmediate = 2,
};

// Kinds of the tray's unread entries; the kernel's message objects use the
// same numbering for the chat they belong to.
enum MessageType : int {
    MessageTypeBuddy = 0,
    MessageTypeFriendRequest = 4,
    MessageTypeTgroup = 6,
    MessageTypeTgroupNotify = 7,
    MessageTypeOA = 8,
};

// The kernel's numbering of chat objects and sticky sessions.
enum KernelChatType : int {
    KernelChatBuddy = 1,
    KernelChatTgroup = 2,
    KernelChatOA = 3,
    KernelChatNotify = 4, // only a chat object reports it
};

// Content kinds of a kernel message.
enum eChatMsgType : unsigned {
    ChatMsgText = 0,
    ChatMsgIgnored = 1,
    ChatMsgKind2 = 2,
    ChatMsgTgroupFile = 3,
    ChatMsgFile = 4,
    ChatMsgCard = 6,
    ChatMsgLive = 7,
    ChatMsgVoice = 8,
    ChatMsgEmotion = 10,
    ChatMsgPosts = 11,
    ChatMsgHomework = 12,
    ChatMsgShareCard = 14,
    ChatMsgBroadcast = 15,
    ChatMsgExercise = 16,
    ChatMsgRanking = 18,
    // No summary rule: a row keeps the text it is given, and with none it
    // reads the conversation's last message again.
    ChatMsgNoSummary = 99,
    ChatMsgAudioInvite = 100,
    ChatMsgSysHint = 101,
    ChatMsgBeginClass = 102,
    ChatMsgEndClass = 103,
    ChatMsgGroupFile = 104,
    ChatMsgTgroupCreated = 106,
    ChatMsgTgroupIndexable = 107,
    ChatMsgMembershipHint = 108,
    ChatMsgMembershipHint2 = 109,
    ChatMsgWelcomeMember = 110,
    ChatMsgTgroupNotIndexable = 111,
    ChatMsgTgroupEstablished = 114,
    ChatMsgNoBotherTips = 115,
    ChatMsgNoBotherAutoSet = 116,
    ChatMsgRelationBuilt = 121,
    ChatMsgAt = 122,
};

// Kernel chat or sticky-session kind to chat kind: 1, 2, 3 map; anything else
// (the notification kind 4 included) is no kind.
inline ChatFrameType toChatFrameType(int kernelChatType)
{
    switch (kernelChatType) {
    case KernelChatBuddy:
        return ChatFrameBuddy;
    case KernelChatTgroup:
        return ChatFrameTgroup;
    case KernelChatOA:
        return ChatFrameOA;
    default:
        return ChatFrameNone;
    }
}

// The kind byte a kernel chat object reports, to chat kind; 4 is the
// group-notification conversation.
inline ChatFrameType chatObjectToChatFrameType(int kindByte)
{
    if (kindByte == KernelChatNotify)
        return ChatFrameNotify;
    return toChatFrameType(kindByte);
}

// Chat kind to the kernel's kind, for closing and sticking conversations;
// kinds without a kernel counterpart give 0.
inline int toKernelChatType(ChatFrameType type)
{
    switch (type) {
    case ChatFrameBuddy:
        return KernelChatBuddy;
    case ChatFrameTgroup:
        return KernelChatTgroup;
    case ChatFrameOA:
        return KernelChatOA;
    default:
        return 0;
    }
}

// The chat the tray opens for an unread entry of this kind.
inline ChatFrameType messageTypeToChatFrameType(int messageType)
{
    switch (messageType) {
    case MessageTypeBuddy:
        return ChatFrameBuddy;
    case MessageTypeTgroup:
        return ChatFrameTgroup;
    case MessageTypeTgroupNotify:
        return ChatFrameNotify;
    case MessageTypeOA:
        return ChatFrameOA;
    default:
        return ChatFrameNone;
    }
}

// The id under which a conversation of this kind is announced.
inline unsigned announcedChatId(ChatFrameType type, unsigned id)
{
    return type == ChatFrameNotify ? kNotifyChatId : id;
}
