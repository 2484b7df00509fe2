#pragma once

// Observers of the buddy service (IMessageBuddy). Callbacks arrive on the GUI
// thread; the ones a class does not override do nothing. Callbacks whose
// meaning the kernel keeps to itself are named after their slot.

#include <QtGlobal>

#include "kernel/messages.h"
#include "kernel/unknown.h"

class IMessageBuddyChatObserver : public IUnknown
{
    KZ_INTERFACE(IMessageBuddyChatObserver, 0x1101)
public:
    // The message is a buddy message (ISingleMsg) owned by the kernel.
    virtual void OnBuddyChatMessage(IChatMsg * /*pMsg*/) { }
    virtual void OnBuddyChatSendResponse(
        unsigned /*uObjectId*/, quint64 /*uMsgId*/, unsigned /*uResult*/)
    {
    }
    virtual void OnBuddyChatUpdate(unsigned /*uBuddyId*/) { }
};

class IMessageBuddyBuildObserver : public IUnknown
{
    KZ_INTERFACE(IMessageBuddyBuildObserver, 0x1102)
public:
    virtual void OnBuddyBuildRemove(unsigned /*uBuddyId*/) { }
    virtual void OnBuddyBuildAdd(unsigned /*uBuddyId*/) { }
};

class IMessageBuddyHistoryChatObserver : public IUnknown
{
    KZ_INTERFACE(IMessageBuddyHistoryChatObserver, 0x1103)
public:
    virtual void OnBuddyHistoryChatResponse(unsigned /*uBuddyId*/) { }
    virtual void OnBuddyHistoryChatLastMsg(unsigned /*uBuddyId*/, unsigned /*uPeerId*/,
        const char * /*lpText*/, eChatMsgType * /*pContentType*/, int /*iRecallMark*/)
    {
    }
};

class IMessageBuddyUpdateObserver : public IUnknown
{
    KZ_INTERFACE(IMessageBuddyUpdateObserver, 0x1104)
public:
    virtual void OnBuddyInfoUpdate(unsigned /*uBuddyId*/) { }
    virtual void OnBuddyUpdate4(unsigned /*uBuddyId*/) { }
    virtual void OnBuddyUpdate5(unsigned /*uBuddyId*/) { }
    virtual void OnBuddyUpdate6(unsigned /*uBuddyId*/) { }
    virtual void OnBuddyUpdate7(unsigned /*uBuddyId*/) { }
};

class IMessageBuddyMultiterminalSyncObserver : public IUnknown
{
    KZ_INTERFACE(IMessageBuddyMultiterminalSyncObserver, 0x1105)
public:
    virtual void OnBuddyMultiterminalSync3(unsigned /*uBuddyId*/) { }
    // The conversation was read on another device.
    virtual void OnBuddyReadSync(unsigned /*uBuddyId*/) { }
};

class IMessageBuddyChatRecallObserver : public IUnknown
{
    KZ_INTERFACE(IMessageBuddyChatRecallObserver, 0x1106)
public:
    virtual void OnBuddyChatRecallResponse(unsigned /*uBuddyId*/) { }
    virtual void OnBuddyChatRecallNotify(unsigned /*uBuddyId*/) { }
};

class IMessageBuddyUnreadMsgNumObserver : public IUnknown
{
    KZ_INTERFACE(IMessageBuddyUnreadMsgNumObserver, 0x1107)
public:
    virtual void OnBuddyUnreadMsgNumResponse(unsigned /*uBuddyId*/, unsigned /*uCount*/) { }
};

class IMessageWatchingOrWatchedObserver : public IUnknown
{
    KZ_INTERFACE(IMessageWatchingOrWatchedObserver, 0x1108)
public:
    virtual void OnWatchedChange(IWatchingOrWatchedInfo * /*pInfo*/) { }
};
