#include "conversation/conversationpage.h"

namespace {
ConversationPage *g_pPage = nullptr;
}

ConversationPage *ConversationPage::instance()
{
    return g_pPage;
}

ConversationPage::ConversationPage()
{
    g_pPage = this;
}

ConversationPage::~ConversationPage()
{
    if (g_pPage == this)
        g_pPage = nullptr;
}
