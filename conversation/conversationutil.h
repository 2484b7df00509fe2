#pragma once

#include "shell/kinds.h"

class ConversationItem;
class IRecentChat;

// The small helpers that the conversation items, lists, page and menu share.
// Chat objects are the kernel's: none of these keeps a reference to one.

// A new item of the kind, with the defaults of an empty row; null for a kind
// that has no rows.
ConversationItem *createConversationItem(ChatFrameType type);

// The kind of a chat object by its kind byte; 255 for null.
ChatFrameType chatObjectFrameType(IRecentChat *pChat);

// A chat object's kind byte in the kernel's sticky-session numbering: 1, 2
// and 3 map to themselves, anything else is 0.
KernelChatType toKernelChatType(unsigned char kindByte);

// Whether a group or official account has its notifications off; false for
// other kinds and whenever the kernel does not know the conversation.
bool isConversationMuted(ChatFrameType type, unsigned id);

IRecentChat *findChatObject(ChatFrameType type, unsigned id);
IRecentChat *createChatObject(ChatFrameType type, unsigned id);
IRecentChat *getOrCreateChatObject(ChatFrameType type, unsigned id);
void closeChatObject(ChatFrameType type, unsigned id);
