/*
 * Translates between the kernel's chat numbers, the tray's message kinds and the client's
 * ChatFrameType with plain switches that keep no state.
 */
#include "shell/kinds.h"

ChatFrameType toChatFrameType(int kernelChatType)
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

ChatFrameType chatObjectToChatFrameType(int kindByte)
{
    // Tested first, because toChatFrameType turns 4 into ChatFrameNone.
    if (kindByte == KernelChatNotify)
        return ChatFrameNotify;
    return toChatFrameType(kindByte);
}

int toKernelChatType(ChatFrameType type)
{
    switch (type) {
    case ChatFrameBuddy:
        return KernelChatBuddy;
    case ChatFrameTgroup:
        return KernelChatTgroup;
    case ChatFrameOA:
        return KernelChatOA;
    default:
        // ChatFrameNotify (16) and ChatFrameNone (255) end here; 0 is no KernelChatType value.
        return 0;
    }
}

ChatFrameType messageTypeToChatFrameType(int messageType)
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
        // A friend request (4) ends here, as it has no case above.
        return ChatFrameNone;
    }
}
