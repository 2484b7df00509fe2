// Page load: the discovery page's first selection, from making the page to
// the end of its home's load, against a bare QWebEngineView loading the same
// page. Each load runs in a process of its own, so both pay the web engine's
// start as a user's first look at the page does (after a first window, as in
// the client); the page is served on loopback by this process, under a host
// the settings count as the client's own.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QTcpServer>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "pageserver.h"
#include "settings/settings.h"
#include "shell/formfoundpage.h"
#include "webview/zbwebcombinationwidget.h"

namespace {

constexpr int kRounds = 11;
constexpr int kTimeoutMs = 60000;

// The first screen of a discovery centre: a header and a grid of course
// cards, styles and text only.
const char kPage[] = R"page(<!doctype html><html><head><meta charset="utf-8"><style>
body { margin: 0; font-family: "WenQuanYi Micro Hei", sans-serif; background: #f5f7fb; }
header { background: #3b6cf6; color: #fff; padding: 18px 24px; }
header h1 { margin: 0; font-size: 22px; }
.grid { display: grid; grid-template-columns: repeat(3, 1fr); gap: 16px; padding: 20px 24px; }
.card { background: #fff; border-radius: 8px; box-shadow: 0 1px 4px rgba(0,0,0,.12); }
.card .art { height: 96px; border-radius: 8px 8px 0 0;
             background: linear-gradient(135deg, #8ec5fc, #e0c3fc); }
.card h2 { font-size: 15px; margin: 10px 12px 4px; color: #222; }
.card p { font-size: 12px; margin: 0 12px 12px; color: #777; }
</style></head><body>
<header><h1>发现 · Discover</h1></header>
<div class="grid" id="grid"></div>
<script>
var names = ['高等数学 Calculus', '大学物理 Physics', '英语口语 Spoken English',
             '编程入门 C++', '素描基础 Drawing', '化学实验 Chemistry'];
var grid = document.getElementById('grid');
for (var i = 0; i < 24; ++i) {
    var card = document.createElement('div');
    card.className = 'card';
    card.innerHTML = '<div class="art"></div><h2>' + names[i % names.length]
        + '</h2><p>' + (12 + i) + ' lessons · live every week</p>';
    grid.appendChild(card);
}
</script></body></html>)page";

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One load in this process: "found" the client's discovery page, "bare" a
// plain view. Prints the time in ms; 1 when the load did not finish well.
int runChild(const char *kind, const QString &url)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int argc = 1;
    char name[] = "pageload";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const bool bFound = std::strcmp(kind, "found") == 0;
    if (bFound) {
        const QByteArray settings
            = QStringLiteral(R"({"loopbackHosts": ["localhost"], "urls": {"centerHome": "%1"}})")
                  .arg(url)
                  .toUtf8();
        if (!Settings::instance()->loadJson(settings))
            return 1;
    }

    // The page is selected in a running client, whose widgets have set up
    // Qt's styles and fonts already: both loads start after a first window.
    QWidget window;
    auto *label = new QLabel(QStringLiteral("Zembra"), &window);
    label->move(10, 10);
    window.resize(200, 60);
    window.show();
    QCoreApplication::processEvents();

    bool bOk = false;
    qint64 nElapsedNs = 0;
    QElapsedTimer timer;
    const auto finished = [&](bool ok) {
        nElapsedNs = timer.nsecsElapsed();
        bOk = ok;
        app.quit();
    };
    QTimer::singleShot(kTimeoutMs, &app, &QCoreApplication::quit);
    timer.start();
    if (bFound) {
        auto *page = new FormFoundpage;
        page->resize(1000, 640);
        page->show();
        QObject::connect(page->webView(), &ZBWebCombinationWidget::loadFinished, &app, finished);
        page->tabSelectChanged(FormMainTabFoundpage, true);
        app.exec();
        delete page;
    } else {
        auto *view = new QWebEngineView;
        view->resize(1000, 600);
        view->show();
        QObject::connect(view, &QWebEngineView::loadFinished, &app, finished);
        view->load(QUrl(url));
        app.exec();
        delete view;
    }
    if (!bOk)
        return 1;
    std::printf("load_ms %.3f\n", double(nElapsedNs) / 1e6);
    std::fflush(stdout);
    return 0;
}

// A fresh process for one load; its time in ms, or a negative value.
double measure(const QString &program, const char *kind, const QString &url)
{
    QProcess child;
    QEventLoop loop;
    QObject::connect(&child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
        &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    child.start(program, {QStringLiteral("--child"), QLatin1String(kind), url});
    // The server answers the child's request on this loop.
    loop.exec();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        // The engine's chatter is shown only when it may tell why.
        std::fputs(child.readAllStandardError().constData(), stderr);
        return -1;
    }
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    return words.size() == 2 && words.first() == "load_ms" ? words.last().toDouble() : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argv[2], QString::fromLocal8Bit(argv[3]));

    QCoreApplication app(argc, argv);
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 1;
    servePage(&server, kPage);
    const QString url = QStringLiteral("http://localhost:%1/discover").arg(server.serverPort());
    const QString program = QCoreApplication::applicationFilePath();

    // One load of each first, not counted: the first processes of a run
    // find the program and the engine's files cold.
    if (measure(program, "found", url) < 0 || measure(program, "bare", url) < 0) {
        std::printf("the warm-up loads did not finish\n");
        return 1;
    }
    std::vector<double> found;
    std::vector<double> bare;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        // Turn about, so that a drift of the machine's load hits both alike.
        double dFound = 0;
        double dBare = 0;
        if (round % 2 == 0) {
            dFound = measure(program, "found", url);
            dBare = measure(program, "bare", url);
        } else {
            dBare = measure(program, "bare", url);
            dFound = measure(program, "found", url);
        }
        if (dFound < 0 || dBare < 0) {
            std::printf("round %d: a load did not finish\n", round);
            return 1;
        }
        found.push_back(dFound);
        bare.push_back(dBare);
        ratios.push_back(dFound / dBare);
    }
    std::printf("figure: web.page_load_ms.median %.1f ms\n", median(found));
    std::printf("figure: bare.page_load_ms.median %.1f ms\n", median(bare));
    std::printf("figure: web.page_load_ratio.median %.3f x\n", median(found) / median(bare));
    std::printf("figure: web.page_load_ratio.per_round_median %.3f x\n", median(ratios));
    std::fflush(stdout);
    return 0;
}
