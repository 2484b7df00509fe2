#include "conversation/conversationutil.h"

#include "conversation/frienditem.h"
#include "conversation/notifyitem.h"
#include "conversation/oaitem.h"
#include "conversation/tgroupitem.h"
#include "kernel/kernel.h"

ConversationItem *createConversationItem(ChatFrameType type)
{
    switch (type) {
    case ChatFrameBuddy:
        return new FriendItem;
    case ChatFrameTgroup:
        return new TgroupItem;
    case ChatFrameOA:
        return new OAItem;
    case ChatFrameNotify:
        return new NotifyItem;
    default:
        return nullptr;
    }
}

ChatFrameType chatObjectFrameType(IRecentChat *pChat)
{
    return pChat ? chatObjectToChatFrameType(pChat->GetKind()) : ChatFrameNone;
}

KernelChatType toKernelChatType(unsigned char kindByte)
{
    switch (kindByte) {
    case KernelChatBuddy:
    case KernelChatTgroup:
    case KernelChatOA:
        return KernelChatType(kindByte);
    default:
        return KernelChatType(0);
    }
}

bool isConversationMuted(ChatFrameType type, unsigned id)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return false;
    if (type == ChatFrameTgroup) {
        ITgroupSimpleInfo *pGroup = pDataCenter->GetTgroup(id, 1);
        return pGroup && pGroup->IsNoDisturb();
    }
    if (type == ChatFrameOA) {
        IOfficialAccount *pAccount = pDataCenter->GetOfficialAccountInfo(id);
        return pAccount && !pAccount->IsNotifyOn();
    }
    return false;
}

IRecentChat *findChatObject(ChatFrameType type, unsigned id)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return nullptr;
    switch (type) {
    case ChatFrameBuddy:
        return pDataCenter->GetBuddyChat(id);
    case ChatFrameTgroup:
        return pDataCenter->GetTgroupChat(id);
    case ChatFrameOA:
        return pDataCenter->GetOAChat(id);
    case ChatFrameNotify:
        return pDataCenter->GetNotifyChat();
    default:
        return nullptr;
    }
}

IRecentChat *createChatObject(ChatFrameType type, unsigned id)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return nullptr;
    switch (type) {
    case ChatFrameBuddy:
        return pDataCenter->CreateBuddyChat(id, pDataCenter->GetChatCreateParam());
    case ChatFrameTgroup:
        return pDataCenter->CreateTgroupChat(id, pDataCenter->GetChatCreateParam());
    case ChatFrameOA:
        return pDataCenter->CreateOAChat(id, pDataCenter->GetChatCreateParam());
    case ChatFrameNotify:
        return pDataCenter->CreateNotifyChat(pDataCenter->GetChatCreateParam());
    default:
        return nullptr;
    }
}

IRecentChat *getOrCreateChatObject(ChatFrameType type, unsigned id)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return nullptr;
    if (type == ChatFrameBuddy)
        pDataCenter->PrepareBuddyChat(id);
    if (IRecentChat *pChat = findChatObject(type, id))
        return pChat;
    return createChatObject(type, id);
}

void closeChatObject(ChatFrameType type, unsigned id)
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return;
    if (type == ChatFrameBuddy)
        pDataCenter->CloseBuddyChat(id);
    else if (type == ChatFrameTgroup)
        pDataCenter->CloseTgroupChat(id);
}
