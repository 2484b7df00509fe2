#include "conversation/conversationshell.h"

#include "conversation/toolkitconversationshell.h"

namespace {
ConversationShell *g_pShell = nullptr;
}

ConversationShell *ConversationShell::instance()
{
    return g_pShell ? g_pShell : ToolkitConversationShell::fallback();
}

void ConversationShell::install(ConversationShell *pShell)
{
    g_pShell = pShell;
}

ConversationShell::~ConversationShell()
{
    if (g_pShell == this)
        g_pShell = nullptr;
}
