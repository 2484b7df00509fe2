#include "win32/process.h"

#include <QFile>
#include <QProcess>

#include <vector>

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;
#endif

namespace win32 {

bool startDetachedProcess(const QString &program, const QStringList &arguments)
{
#if defined(Q_OS_LINUX)
    // QProcess::startDetached forks the whole client, copying the page tables
    // of every mapping the web engine holds, which costs milliseconds in the
    // middle of the main window's start; posix_spawn starts the program
    // without copying the address space.
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> encoded;
    encoded.reserve(std::size_t(arguments.size()) + 1);
    encoded.push_back(path);
    for (const QString &argument : arguments)
        encoded.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    argv.reserve(encoded.size() + 1);
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    // As a detached start: a session of its own, no blocked signals, and the
    // default action for SIGPIPE, which the client may ignore.
    sigset_t noSignals;
    sigemptyset(&noSignals);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int result
        = posix_spawn(&pid, path.constData(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (result != 0)
        return false;
    // The program is the client's child: it is waited for, by its own id
    // only, so that children QProcess watches are never taken from it.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    }).detach();
    return true;
#else
    return QProcess::startDetached(program, arguments);
#endif
}

} // namespace win32
