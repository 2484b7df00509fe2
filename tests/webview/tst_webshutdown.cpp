// A host that deletes its web widgets after its event loop has ended, as one
// that destroys the IM object after exec returned: nothing runs the views'
// late deletion any more, yet the application must shut down cleanly. The
// exit code is the test (the engine crashes under a live page).

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

#include "support/testhttpserver.h"
#include "webview/zbwebcombinationwidget.h"

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    TestHttpServer server;
    if (!server.listen())
        return 2;
    server.setPage("/plain", "<html><body>plain</body></html>");

    auto *widget = new ZBWebCombinationWidget;
    widget->show();
    bool ok = false;
    QEventLoop loop;
    QObject::connect(widget, &ZBWebCombinationWidget::loadFinished, &loop, [&](bool success) {
        ok = success;
        loop.quit();
    });
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    widget->loadUrl(server.url("/plain", "localhost"), true);
    loop.exec();
    if (!ok) {
        std::fprintf(stderr, "the page did not load\n");
        return 3;
    }

    delete widget;
    return 0;
}
