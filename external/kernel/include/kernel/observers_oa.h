#pragma once

// Observers of the official-account service (IMessageOfficialAccount).
// Callbacks arrive on the GUI thread; the ones a class does not override do
// nothing. Callbacks whose meaning the kernel keeps to itself are named after
// their slot.

#include "kernel/messages.h"
#include "kernel/unknown.h"

class IMessageOANewMessageObserver : public IUnknown
{
    KZ_INTERFACE(IMessageOANewMessageObserver, 0x1401)
public:
    // The message is an official-account message (IOAMsg) owned by the kernel.
    virtual void OnOANewMessage(IChatMsg * /*pMsg*/) { }
};

class IMessageOARecentObserver : public IUnknown
{
    KZ_INTERFACE(IMessageOARecentObserver, 0x1402)
public:
    virtual void OnOARecentAdd(unsigned /*uOAId*/, unsigned /*uTime*/) { }
    virtual void OnOARecentUpdate(unsigned /*uOAId*/) { }
    virtual void OnOARecentRemove(unsigned /*uOAId*/) { }
};

class IMessageOASettingObserver : public IUnknown
{
    KZ_INTERFACE(IMessageOASettingObserver, 0x1403)
public:
    virtual void OnOASettingChange(unsigned /*uOAId*/) { }
};

class IMessageOAHistoryMessageObserver : public IUnknown
{
    KZ_INTERFACE(IMessageOAHistoryMessageObserver, 0x1404)
public:
    virtual void OnOAHistoryMessage3(unsigned /*uOAId*/) { }
};

class IMessageOAMessageImgObserver : public IUnknown
{
    KZ_INTERFACE(IMessageOAMessageImgObserver, 0x1405)
public:
    virtual void OnOAMessageImg3(unsigned /*uOAId*/, const char * /*lpImagePath*/) { }
};
