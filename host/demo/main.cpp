// The demo host: the Zembra IM client on the kernel stand-in's sample user,
// with a scripted stream of incoming messages.
//
//   zembra-demo [--data FILE] [--lang zh_CN|en] [--screenshot FILE [--texts FILE]]
//
// --data loads another user (the JSON format of kz::KernelDriver).
// --lang shows the client in Simplified Chinese or English; without it the
// system's language decides (Chinese for any Chinese locale, else English).
// --screenshot renders the main window after start-up to a PNG and exits; it
// needs no display (without one the window is drawn offscreen). --texts also
// writes the texts of the shown windows at that moment to a JSON file.

#include <QCommandLineParser>
#include <QFile>
#include <QFont>
#include <QJsonDocument>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

#include "demohost.h"
#include "hostlanguage.h"
#include "messagestream.h"
#include "shell/im.h"
#include "showntexts.h"

namespace {

// The size the main window is designed at; the picture shows it at that size
// whatever screen it was drawn on.
constexpr int kDesignedWidth = 1140;
constexpr int kDesignedHeight = 688;
// Time for the lists' deferred layout, sorting and avatars after the opening.
constexpr int kSettleMs = 1500;

bool wantsScreenshot(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0
            || std::strncmp(argv[i], "--screenshot=", 13) == 0)
            return true;
    }
    return false;
}

bool writeShownTexts(const QString &strFile)
{
    QFile file(strFile);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(QJsonDocument(shownTexts()).toJson()) >= 0 && file.flush();
}

// A picture needs no display: without one (and no platform chosen), the
// window is drawn offscreen, and the web views render without a GPU. True
// when it is.
bool chooseHeadlessPlatform()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-gpu-compositing");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const bool bHeadless = wantsScreenshot(argc, argv) && chooseHeadlessPlatform();
    // The web engine shares its contexts with the widgets' own.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    DemoApplication app(argc, argv);
    // Without a desktop theme the offscreen platform falls back to a 12-point
    // font; the picture shows the texts as a Linux desktop draws them.
    if (bHeadless)
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    QCoreApplication::setApplicationName(QStringLiteral("zembra-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Zembra IM client on a sample user."));
    parser.addHelpOption();
    const QCommandLineOption dataOption(QStringLiteral("data"),
        QStringLiteral("Loads the user from FILE (kernel stand-in JSON)."), QStringLiteral("FILE"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
        QStringLiteral("Renders the main window after start-up to the PNG FILE and exits."),
        QStringLiteral("FILE"));
    const QCommandLineOption langOption(QStringLiteral("lang"),
        QStringLiteral("Shows the client in LANGUAGE: zh_CN or en (default: the system's)."),
        QStringLiteral("LANGUAGE"));
    const QCommandLineOption textsOption(QStringLiteral("texts"),
        QStringLiteral("With --screenshot, also writes the shown windows' texts to the JSON FILE."),
        QStringLiteral("FILE"));
    parser.addOption(dataOption);
    parser.addOption(langOption);
    parser.addOption(screenshotOption);
    parser.addOption(textsOption);
    parser.process(app);
    const QString strScreenshot = parser.value(screenshotOption);
    const QString strTexts = parser.value(textsOption);
    if (!strTexts.isEmpty() && strScreenshot.isEmpty()) {
        std::fprintf(stderr, "zembra-demo: --texts needs --screenshot\n");
        return 1;
    }

    // The translations stand before the library makes its first text.
    QString strError;
    const QString strLanguage = HostLanguage::choose(parser.value(langOption), &strError);
    if (strLanguage.isEmpty() || !HostLanguage::install(&app, strLanguage, &strError)) {
        std::fprintf(stderr, "zembra-demo: %s\n", qUtf8Printable(strError));
        return 1;
    }

    int result = 0;
    {
        DemoHost host;
        app.setHost(&host);
        if (!host.start(
                parser.value(dataOption), HostLanguage::localeLanguage(strLanguage), &strError)) {
            std::fprintf(stderr, "zembra-demo: %s\n", qUtf8Printable(strError));
            return 1;
        }

        if (strScreenshot.isEmpty()) {
            host.stream()->start();
            result = app.exec();
        } else {
            // The conversations with the opening's messages, and the banner
            // of the dropped connection over them.
            host.im()->showMainChangeToConversation();
            host.stream()->playOpeningNow();
            if (QWidget *pFrame = host.im()->getMainForm())
                pFrame->window()->resize(kDesignedWidth, kDesignedHeight);
            QTimer::singleShot(kSettleMs, &host, [&host, &strScreenshot, &strTexts] {
                QWidget *pFrame = host.im()->getMainForm();
                const bool bSaved = pFrame && pFrame->window()->grab().save(strScreenshot, "PNG");
                if (!bSaved)
                    std::fprintf(
                        stderr, "zembra-demo: cannot write %s\n", qUtf8Printable(strScreenshot));
                const bool bTexts = strTexts.isEmpty() || writeShownTexts(strTexts);
                if (!bTexts)
                    std::fprintf(
                        stderr, "zembra-demo: cannot write %s\n", qUtf8Printable(strTexts));
                QCoreApplication::exit(bSaved && bTexts ? 0 : 1);
            });
            result = app.exec();
        }
        app.setHost(nullptr);
    }
    // The main window goes by deferred deletion, which no loop runs now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
