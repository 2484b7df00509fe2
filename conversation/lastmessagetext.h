#pragma once

#include <QString>

#include "shell/kinds.h"

class IChatMsg;

// A summary is one line under a name, and a peer decides how long a message
// (or a name in it) is: only the start of a kernel text is read into a
// summary, at most kSummaryChars characters, with an ellipsis when it goes on.
inline constexpr int kSummaryChars = 1024;

// A kernel text (UTF-8, null for none) bounded as above; of a long text only
// the bytes that the bound can use are converted.
QString summaryFromUtf8(const char *lpText);
// A text bounded as above.
QString boundedSummary(const QString &text);

// The one-line summaries of a conversation's last message shown under its
// name, and the texts that stand in place of a recalled message. Kernel texts
// are UTF-8; a null pointer is an empty text; every text read from the kernel
// is bounded (summaryFromUtf8). Fixed texts are translated in the "QObject"
// context.

// The summary of a message object by its content kind; a recalled message
// gets its recall text whatever its kind. Empty without a message or a data
// centre.
QString conversationLastMessageText(IChatMsg *pMessage);

// The summary of a bare (text, kind) pair, for when the data centre holds no
// message object. Empty for a null text and for kinds that need the object.
QString groupLastMessageText(const char *lpText, eChatMsgType kind);

// A buddy conversation's text; with a recall mark, who recalled it.
QString recallText(unsigned uPeerId, const char *lpText, int iRecallMark);

// A group conversation's text; with a recall mark, who recalled whose message.
QString groupRecallText(unsigned uGroupId, const char *lpText, unsigned uSenderId,
    unsigned uRecallerId, const char *lpRecallerName, int iRecallMark);

// The recall text of a recalled message object. For a group message it also
// clears the group's unread @-me mark: the message that carried it is gone.
QString recallTextOfMessage(IChatMsg *pMessage);
QString messageRecallText(IChatMsg *pMessage);
QString groupMessageRecallText(IChatMsg *pMessage);

// The recaller of a group message as the group shows its member, or the name
// the message carries when the member is not known.
QString recallerDisplayName(IChatMsg *pMessage);
