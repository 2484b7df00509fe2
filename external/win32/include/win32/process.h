#pragma once

// Starting a helper program that outlives the call, as the client starts its
// companions beside the main window.

#include <QString>
#include <QStringList>

namespace win32 {

// Starts program (a path) with arguments in a session of its own, with the
// client's environment and working directory, without waiting for it; false
// when it could not be started. The program is reaped when it ends, so no
// finished companion lingers for the life of the client.
bool startDetachedProcess(const QString &program, const QStringList &arguments);

} // namespace win32
