#pragma once

#include <QString>

class WINSystemMonitor
{
public:
    // The operating system's product version ("10", "12", ...).
    static QString getVersion();
};
