#include "log/kzlog.h"

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace kz {

namespace {

struct Sink
{
    Sink()
    {
        const QByteArray level = qgetenv("KZLOG_LEVEL");
        if (!level.isEmpty())
            mask = static_cast<unsigned>(std::strtoul(level.constData(), nullptr, 0));
        const QByteArray path = qgetenv("KZLOG_FILE");
        if (!path.isEmpty())
            file = std::fopen(path.constData(), "a");
    }
    ~Sink()
    {
        if (file)
            std::fclose(file);
    }

    QMutex mutex;
    unsigned mask = ~0u;
    FILE *file = nullptr;
};

Sink &sink()
{
    static Sink s;
    return s;
}

} // namespace

void KzLog::Add(unsigned level, unsigned module, int, const char *format, ...)
{
    Sink &s = sink();
    if (!(s.mask & level) || !format)
        return;

    char buffer[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);

    const QByteArray stamp
        = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz")).toLatin1();
    QMutexLocker lock(&s.mutex);
    FILE *out = s.file ? s.file : stderr;
    std::fprintf(out, "%s [%u/%u] %s\n", stamp.constData(), level, module, buffer);
    std::fflush(out);
}

} // namespace kz
