#pragma once

// The log library: one entry point taking a level, a module and a printf
// format. Lines go to stderr, or to the file named by KZLOG_FILE; KZLOG_LEVEL
// (a bit mask, default all) filters the levels written.

namespace kz {

enum TraceLevel : unsigned {
    TraceLevelFailure = 4,
    TraceLevelNote = 2048,
};

enum TraceModule : unsigned {
    TraceModuleUi = 7,
    TraceModuleIm = 16,
    TraceModuleWeb = 33,
};

class KzLog
{
public:
    static void Add(unsigned level, unsigned module, int reserved, const char *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 4, 5)))
#endif
        ;
};

} // namespace kz
