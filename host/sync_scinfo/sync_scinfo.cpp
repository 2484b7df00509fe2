// The screen-information program the host ships beside itself as
// "sync_scinfo.exe". The client starts it, detached, once per main window:
//
//   sync_scinfo.exe /shareMemID ID
//
// ID names the shared memory block (SharedMemoryMgr's key) into which the
// client wrote its main window's screen information. The program reads the
// record, says once on standard output which window of which process it
// follows, and then keeps following it: it ends when that process has gone,
// when the block names another window (a later main window's program has
// taken over) or when the block itself has gone.
//
// Exit codes: 0 the window was followed to its end, 1 no readable record
// under ID, 2 wrong arguments.

#include <QCoreApplication>
#include <QSharedMemory>
#include <QStringList>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "common/screeninfo.h"

namespace {

constexpr unsigned long kPollMs = 1000;

enum class Read { Ok, Gone };

// The record as the block holds it now. A block smaller than the record is
// not the client's.
Read readRecord(QSharedMemory &memory, sync_scinfo::ScreenInfo *pInfo)
{
    if (memory.size() < int(sizeof *pInfo) || !memory.lock())
        return Read::Gone;
    std::memcpy(pInfo, memory.constData(), sizeof *pInfo);
    memory.unlock();
    return Read::Ok;
}

// Whether a process of that id still runs. Signal 0 only checks; a process
// we may not signal exists all the same.
bool processAlive(qint64 pid)
{
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 || args[0] != QLatin1String("/shareMemID") || args[1].isEmpty()) {
        std::fprintf(stderr, "usage: sync_scinfo.exe /shareMemID ID\n");
        return 2;
    }

    QSharedMemory memory(args[1]);
    sync_scinfo::ScreenInfo info;
    if (!memory.attach(QSharedMemory::ReadOnly) || readRecord(memory, &info) != Read::Ok
        || info.windowId == 0) {
        std::fprintf(
            stderr, "sync_scinfo: no screen information under %s\n", qUtf8Printable(args[1]));
        return 1;
    }
    std::printf("sync_scinfo: window 0x%llx of process %lld, scale %g\n",
        static_cast<unsigned long long>(info.windowId), static_cast<long long>(info.processId),
        info.scale);
    std::fflush(stdout);

    const quint64 windowId = info.windowId;
    const qint64 processId = info.processId;
    // A program of its own without an event loop: one look a second is all
    // that following the window takes.
    while (processAlive(processId)) {
        if (readRecord(memory, &info) != Read::Ok || info.windowId != windowId
            || info.processId != processId)
            break;
        QThread::msleep(kPollMs);
    }
    return 0;
}
