#pragma once

// Observers of the miscellaneous service (IMessageMiscellaneous). Callbacks
// arrive on the GUI thread.

#include "kernel/unknown.h"

// Check types of RequestLegalityCheck.
enum LegalityCheckType : int {
    LegalityCheckSignature = 6,
};

class IMessageLegalityCheckObserver : public IUnknown
{
    KZ_INTERFACE(IMessageLegalityCheckObserver, 0x1501)
public:
    // iResult 1: the text was refused.
    virtual void OnLegalityCheckResponse(unsigned /*uUserId*/, unsigned /*uSeq*/, int /*iType*/,
        const char * /*lpText*/, unsigned /*uReserved1*/, int /*iResult*/, unsigned /*uReserved2*/)
    {
    }
};
