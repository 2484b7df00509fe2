#include "conversation/conversationshell.h"

namespace {
ConversationShell *g_pShell = nullptr;
}

ConversationShell *ConversationShell::instance()
{
    return g_pShell;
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
