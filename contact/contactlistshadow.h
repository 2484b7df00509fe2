#pragma once

#include "conversation/conversationlistshadow.h"

// The shadow strip along the right edge of the contact list is the very strip
// of the conversation list: one class, under the contact page's name.
using ContactListShadow = ConversationListShadow;
