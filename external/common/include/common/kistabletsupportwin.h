#pragma once

// Tablet (pen) support keeps its input context bound to the active window;
// frameless windows tell it when they have been activated.
class KisTabletSupportWin
{
public:
    static void notifyActivate();

    // How often notifyActivate was called, for the host's diagnostics and tests.
    static int activationCount();
};
