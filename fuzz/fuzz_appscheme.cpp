// Addresses of the client's own URL schemes, as any page can write them.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "settings/settings.h"
#include "toolkit/customevent.h"
#include "webview/appschemeparser.h"
#include "webview/fieldtext.h"

namespace {

void require(bool condition, const char *what, const QString &address)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_appscheme: %s for %s\n", what, qUtf8Printable(address));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The loopback rule of the own-page test must be reachable too.
    Settings::instance()->loadJson(R"({"loopbackHosts": ["localhost"]})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString address = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const AppSchemeAction action = AppScheme::parse(address);
    AppScheme::commandOf(address);

    const QString scheme = AppScheme::schemeOf(address);
    const bool ours
        = scheme == QLatin1String("deredazi") || scheme == QLatin1String("veduzoderuvor");
    // Recognised by the address's own scheme, never by a word inside it.
    require(!action.taken() || ours, "taken without an app scheme", address);
    if (action.kind == AppSchemeAction::PageCommand || action.kind == AppSchemeAction::OpenWindow)
        require(scheme == QLatin1String("deredazi"), "command outside deredazi", address);
    if (action.kind == AppSchemeAction::PostEvent && action.flag) {
        require(action.command == CustomCmdOpenUrl, "a flag on another command", address);
        require(AppScheme::signInAllowed(action.text), "sign-in to a foreign page", address);
    }
    if (action.kind == AppSchemeAction::OpenWindow) {
        // The fields are those of the query, each value encoded once.
        const FieldText::Fields fields = FieldText::decode(action.text);
        require(FieldText::encode(fields) == action.text, "window fields not stable", address);
    }
    return 0;
}
