#pragma once

#include <QtGlobal>

namespace sync_scinfo {

// What the client writes into shared memory for the screen-information
// program. Fixed-size fields only: another process reads the bytes.
struct ScreenInfo
{
    qint64 processId = 0;
    quint64 windowId = 0;
    double scale = 1.0;
    quint64 reserved = 0;
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};

} // namespace sync_scinfo
