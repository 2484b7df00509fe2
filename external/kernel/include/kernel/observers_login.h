#pragma once

// Observers of the login service (IMessageLogin): the sign-in state and the
// connection. Callbacks arrive on the GUI thread; the ones a class does not
// override do nothing.

#include "kernel/unknown.h"

// Sign-in results of OnLoginResult.
enum LoginResult : short {
    LoginResultFailed = 1,
    LoginResultSucceeded = 2,
};

class IMessageLoginObserver : public IUnknown
{
    KZ_INTERFACE(IMessageLoginObserver, 0x1001)
public:
    virtual void OnLoginResult(short /*sResult*/, bool /*bAutoLogin*/, unsigned /*uUserId*/,
        const char * /*lpUserName*/, unsigned /*uErrorCode*/, const char * /*lpErrorText*/)
    {
    }
    virtual void OnCheckVersion(unsigned /*uVersion*/, unsigned char /*ucForce*/) { }
    virtual void OnLogoutRemote(unsigned char /*ucReason*/) { }
    virtual void OnUpdateSelfInfo(unsigned /*uUserId*/, const char * /*lpUserName*/,
        const char * /*lpNickName*/, unsigned short /*usStatus*/)
    {
    }
    // Spelled so by the kernel.
    virtual void OnUpadteTime(unsigned /*uServerTime*/) { }
};

class IMessageLoginNetObserver : public IUnknown
{
    KZ_INTERFACE(IMessageLoginNetObserver, 0x1002)
public:
    virtual void OnOffline(bool /*bByServer*/) { }
    virtual void OnReconnecting() { }
    virtual void OnReconnectingStop(bool /*bSucceeded*/) { }
};
