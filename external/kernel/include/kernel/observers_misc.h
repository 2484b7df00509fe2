#pragma once

// Observers of the miscellaneous service (IMessageMiscellaneous). Callbacks
// arrive on the GUI thread.

#include "kernel/unknown.h"

// Check types of RequestLegalityCheck.
enum LegalityCheckType : int {
    LegalityCheckSignature = 6,
};

// Results of a legality check; any other value is a check that could not be
// made, which lets nothing through either.
enum LegalityCheckResult : int {
    LegalityCheckPassed = 0,
    LegalityCheckRefused = 1,
};

class IMessageLegalityCheckObserver : public IUnknown
{
    KZ_INTERFACE(IMessageLegalityCheckObserver, 0x1501)
public:
    // uSeq: the number RequestLegalityCheck returned; lpText: the text as the
    // kernel judged it (a refused text may come back with words masked).
    virtual void OnLegalityCheckResponse(unsigned /*uUserId*/, unsigned /*uSeq*/, int /*iType*/,
        const char * /*lpText*/, unsigned /*uReserved1*/, int /*iResult*/, unsigned /*uReserved2*/)
    {
    }
};
