#pragma once

#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

// The engine's end of the client's own URL schemes. Navigations to them are
// let through to the request stage only so that the engine says who started
// them (see ZBWebEnginePage); this handler then cancels every one, which
// leaves the page's document as it was. Nothing is ever loaded from them.
class AppSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
    Q_DISABLE_COPY(AppSchemeHandler)

public:
    explicit AppSchemeHandler(QObject *parent = nullptr);
    ~AppSchemeHandler() override;

    // Makes both schemes known to the engine; it must run before the engine
    // starts, and runs by itself when the application object is built.
    static void registerSchemes();
    // Installs one handler for both schemes, owned by the profile.
    static void install(QWebEngineProfile *profile);

    void requestStarted(QWebEngineUrlRequestJob *job) override;
};
