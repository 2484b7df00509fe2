// Start-up of the client against a bare window: from constructing IM to the
// main window's first paint, beside a plain QMainWindow holding a
// QWebEngineView from its construction to its first paint. Each run is a
// fresh child process (the first web view of a process pays the web engine's
// start-up), the two kinds alternating, five runs each; the figures are the
// medians, and each child's peak resident memory.
//
//   startup               runs the children and prints the figures
//   startup --child KIND  one run: KIND "im" or "bare"; prints "ms N" and "rss_kb N"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "kernel/kerneldriver.h"
#include "shell/im.h"

namespace {

constexpr int kRuns = 5;
// The figures' goals: at most twice the bare window's time, and at most one
// and a half times its memory.
constexpr double kRatioGoal = 2.0;
constexpr double kMemoryGoal = 1.5;

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The process's peak resident set, in kB, as the kernel counts it.
long peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Calls done once the first paint of a window has been handled: a paint
// event reaches a widget of that window (the window itself may be covered by
// its children all over), and a zero timer set then fires when that paint
// and the flush that follows it are over.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *pWindow, std::function<void()> done)
        : m_pWindow(pWindow)
        , m_done(std::move(done))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_pWindow) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, m_done);
        }
        return false;
    }

private:
    QWidget *m_pWindow;
    std::function<void()> m_done;
};

int runChild(const char *lpKind, int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const bool bClient = std::strcmp(lpKind, "im") == 0;
    if (bClient) {
        // The user's data is the kernel's, in memory before the client starts.
        if (!kz::KernelDriver::loadJsonFile(kz::KernelDriver::samplePath()))
            return 2;
        kz::KernelDriver::setServerTime(unsigned(QDateTime::currentSecsSinceEpoch()));
    }

    double dMs = -1;
    QElapsedTimer timer;
    const auto done = [&] {
        dMs = double(timer.nsecsElapsed()) / 1e6;
        QCoreApplication::quit();
    };
    std::unique_ptr<IM> pIM;
    std::unique_ptr<QMainWindow> pBare;
    std::unique_ptr<FirstPaint> pFirstPaint;
    timer.start();
    if (bClient) {
        pIM.reset(new IM);
        pIM->createAndShowMainForm();
        QWidget *pFrame = pIM->getMainForm();
        if (!pFrame)
            return 3;
        pFirstPaint.reset(new FirstPaint(pFrame->window(), done));
    } else {
        pBare.reset(new QMainWindow);
        auto *pView = new QWebEngineView(pBare.get());
        pBare->setCentralWidget(pView);
        pView->setUrl(QUrl(QStringLiteral("about:blank")));
        pBare->resize(1140, 688);
        pFirstPaint.reset(new FirstPaint(pBare.get(), done));
        pBare->show();
    }
    app.exec();
    std::printf("ms %.3f\nrss_kb %ld\n", dMs, peakRssKb());
    std::fflush(stdout);
    if (pIM)
        pIM->destroyMainForm();
    pIM.reset();
    pBare.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dMs < 0 ? 4 : 0;
}

struct Run
{
    double dMs = 0;
    double dRssMb = 0;
};

bool runOnce(const QString &strProgram, const char *lpKind, Run *pRun)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(strProgram, {QStringLiteral("--child"), QLatin1String(lpKind)});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0) {
        std::fprintf(stderr, "startup: the %s run failed (%d)\n", lpKind, child.exitCode());
        return false;
    }
    bool bMs = false;
    bool bRss = false;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("ms "))
            pRun->dMs = line.mid(3).toDouble(&bMs);
        else if (line.startsWith("rss_kb "))
            pRun->dRssMb = line.mid(7).toDouble(&bRss) / 1024;
    }
    return bMs && bRss;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argv[2], argc, argv);

    QCoreApplication app(argc, argv);
    const QString strProgram = QCoreApplication::applicationFilePath();
    QVector<double> imMs, bareMs, imRss, bareRss;
    for (int i = 0; i < kRuns; ++i) {
        // Alternating, and each kind first in turn, so that neither always
        // meets a warmer disk cache.
        const bool bImFirst = i % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            const bool bIm = (k == 0) == bImFirst;
            Run run;
            if (!runOnce(strProgram, bIm ? "im" : "bare", &run))
                return 1;
            (bIm ? imMs : bareMs).append(run.dMs);
            (bIm ? imRss : bareRss).append(run.dRssMb);
        }
    }
    const double dIm = median(imMs);
    const double dBare = median(bareMs);
    const double dRatio = dBare > 0 ? dIm / dBare : 0;
    const double dImRss = median(imRss);
    const double dBareRss = median(bareRss);
    std::printf("figure: startup.im_ms.median %.1f ms\n", dIm);
    std::printf("figure: startup.bare_ms.median %.1f ms\n", dBare);
    std::printf("figure: startup.ratio %.2f x\n", dRatio);
    std::printf("figure: startup.im_rss_mb %.1f MB\n", dImRss);
    std::printf("figure: startup.bare_rss_mb %.1f MB\n", dBareRss);
    std::printf("goal: startup.ratio %.2f <= %.1f: %s\n", dRatio, kRatioGoal,
        dRatio <= kRatioGoal ? "met" : "missed");
    std::printf("goal: startup.im_rss_mb %.1f <= %.1f x %.1f: %s\n", dImRss, kMemoryGoal, dBareRss,
        dImRss <= kMemoryGoal * dBareRss ? "met" : "missed");
    return 0;
}
