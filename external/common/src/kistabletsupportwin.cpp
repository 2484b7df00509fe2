#include "common/kistabletsupportwin.h"

#include <atomic>

namespace {
std::atomic<int> s_activations {0};
}

void KisTabletSupportWin::notifyActivate()
{
    // On this platform the pen input follows the focused window by itself;
    // only the notice is kept.
    ++s_activations;
}

int KisTabletSupportWin::activationCount()
{
    return s_activations.load();
}
