#pragma once

// Observers of the user-information service (IMessageUserInfo). Callbacks
// arrive on the GUI thread; the ones a class does not override do nothing.
// Callbacks whose meaning the kernel keeps to itself are named after their
// slot.

#include "kernel/unknown.h"

class IMessageUserInfoObserver : public IUnknown
{
    KZ_INTERFACE(IMessageUserInfoObserver, 0x1301)
public:
    virtual void OnUserInfo3(unsigned /*uUserId*/) { }
    virtual void OnUserInfo4(unsigned /*uUserId*/) { }
    virtual void OnUserInfo5(unsigned /*uUserId*/) { }
    virtual void OnRecentBuddyAdd(unsigned /*uBuddyId*/) { }
    virtual void OnRecentBuddyRemove(unsigned /*uBuddyId*/) { }
    // The user's signature after a successful change.
    virtual void OnSignatureUpdate(const char * /*lpSignature*/) { }
};

class IMessageAvatarShowHotSpotObserver : public IUnknown
{
    KZ_INTERFACE(IMessageAvatarShowHotSpotObserver, 0x1302)
public:
    virtual void OnAvatarHotSpotShow(bool /*bShow*/) { }
    virtual void OnAvatarHotSpotClear(bool /*bClear*/) { }
};

class IMessageClassChartShowHotSpotObserver : public IUnknown
{
    KZ_INTERFACE(IMessageClassChartShowHotSpotObserver, 0x1303)
public:
    virtual void OnClassChartHotSpotShow(bool /*bShow*/) { }
    virtual void OnClassChartHotSpotClear(bool /*bClear*/) { }
};

class IMessageMuteGroupObserver : public IUnknown
{
    KZ_INTERFACE(IMessageMuteGroupObserver, 0x1304)
public:
    virtual void OnMuteGroupNotify(unsigned /*uGroupId*/) { }
    virtual void OnMuteGroup4(unsigned /*uGroupId*/) { }
    // ucFailed 0: the change was made.
    virtual void OnMuteGroupResponse(unsigned /*uGroupId*/, unsigned char /*ucFailed*/) { }
};

// Conversations stuck to the top; chat types in the kernel's numbering
// (1 buddy, 2 group, 3 official account).
class IMessageStickySessionObserver : public IUnknown
{
    KZ_INTERFACE(IMessageStickySessionObserver, 0x1305)
public:
    // 0: accepted.
    virtual void OnAddStickySessionResponse(int /*iResult*/) { }
    virtual void OnAddStickySessionNotify(
        int /*iKernelChatType*/, unsigned /*uId*/, bool /*bTopmost*/)
    {
    }
    virtual void OnDelStickySessionResponse(int /*iResult*/) { }
    virtual void OnDelStickySessionNotify(int /*iKernelChatType*/, unsigned /*uId*/) { }
};

class IMessageUserFlowerObserver : public IUnknown
{
    KZ_INTERFACE(IMessageUserFlowerObserver, 0x1306)
public:
    virtual void OnUserFlower3(unsigned /*uCount*/) { }
    virtual void OnUserFlower4(unsigned /*uCount*/) { }
};

class IMessageUserClassInfoMacSyncObserver : public IUnknown
{
    KZ_INTERFACE(IMessageUserClassInfoMacSyncObserver, 0x1307)
public:
    virtual void OnUserClassInfoMacSync3(const char * /*lpInfo*/) { }
};
