#include "webview/appschemehandler.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {

const char *const kSchemes[] = {"deredazi", "veduzoderuvor"};

void registerAppSchemes()
{
    AppSchemeHandler::registerSchemes();
}

} // namespace

AppSchemeHandler::AppSchemeHandler(QObject *parent)
    : QWebEngineUrlSchemeHandler(parent)
{
}

AppSchemeHandler::~AppSchemeHandler() = default;

void AppSchemeHandler::registerSchemes()
{
    for (const char *name : kSchemes) {
        if (QWebEngineUrlScheme::schemeByName(name).name().isEmpty()) {
            QWebEngineUrlScheme scheme(name);
            // Path syntax: the engine keeps the address as the page wrote it
            // instead of reading a host into it, so the parsers see what they
            // always saw.
            scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
            QWebEngineUrlScheme::registerScheme(scheme);
        }
    }
}

void AppSchemeHandler::install(QWebEngineProfile *profile)
{
    auto *handler = new AppSchemeHandler(profile);
    for (const char *name : kSchemes)
        profile->installUrlSchemeHandler(name, handler);
}

void AppSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    // Aborted rather than denied: a denial shows an error page in place of
    // the document that asked.
    job->fail(QWebEngineUrlRequestJob::RequestAborted);
}

// Before any page exists: when the application object is built, or at once
// when this library is loaded into a running application.
Q_COREAPP_STARTUP_FUNCTION(registerAppSchemes)
