// Writes the client's new-message sound, "audio/message.wav": a soft two-note
// chime of about a third of a second, 16-bit mono PCM. The build runs it once
// and places the file beside the programs that play it; see
// host/CMakeLists.txt.
//
//   maketone --out FILE [--out FILE]...

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>
#include <QtMath>

#include <cstdio>

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 0.34;

struct Note
{
    double frequency;
    double start; // seconds
    double decay; // seconds for the level to fall to 1/e
};

// B5 then E6, each with a little of its octave for a bell-like colour.
const Note kNotes[] = {{987.77, 0.0, 0.07}, {1318.51, 0.11, 0.09}};

QByteArray samples()
{
    const int count = int(kRate * kSeconds);
    QByteArray pcm(count * 2, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        double value = 0;
        for (const Note &note : kNotes) {
            const double local = t - note.start;
            if (local < 0)
                continue;
            // 4 ms attack, so the note starts without a click.
            const double attack = qMin(1.0, local / 0.004);
            const double level = attack * qExp(-local / note.decay);
            value += level
                * (0.8 * qSin(2 * M_PI * note.frequency * local)
                    + 0.2 * qSin(4 * M_PI * note.frequency * local));
        }
        // The last 10 ms fade to silence.
        const double tail = qMin(1.0, (kSeconds - t) / 0.01);
        const qint16 sample = qint16(qBound(-1.0, 0.45 * value * tail, 1.0) * 32767);
        qToLittleEndian(sample, pcm.data() + 2 * i);
    }
    return pcm;
}

QByteArray wave(const QByteArray &pcm)
{
    QByteArray file;
    auto u32 = [&file](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        file.append(b, 4);
    };
    auto u16 = [&file](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        file.append(b, 2);
    };
    file.append("RIFF", 4);
    u32(quint32(36 + pcm.size()));
    file.append("WAVEfmt ", 8);
    u32(16); // format chunk size
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2); // bytes per second
    u16(2); // bytes per frame
    u16(16); // bits per sample
    file.append("data", 4);
    u32(quint32(pcm.size()));
    file.append(pcm);
    return file;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList outputs;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--out") && i + 1 < args.size())
            outputs << args.at(++i);
    }
    if (outputs.isEmpty()) {
        std::fprintf(stderr, "usage: maketone --out FILE [--out FILE]...\n");
        return 2;
    }
    const QByteArray file = wave(samples());
    for (const QString &path : qAsConst(outputs)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
            std::fprintf(stderr, "maketone: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
