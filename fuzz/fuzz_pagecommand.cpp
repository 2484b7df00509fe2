// Page command names and parameter texts, as any page can send them.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/jsonhelper.h"
#include "webview/fieldtext.h"
#include "webview/pagecommand.h"

namespace {

void require(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_pagecommand: %s\n", what);
    std::abort();
}

// Lone surrogates do not survive percent-encoding (it goes through UTF-8).
bool survivesUtf8(const QString &text)
{
    return QString::fromUtf8(text.toUtf8()) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // First line: the command name; the rest: its parameters.
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const int newline = input.indexOf('\n');
    const QString name = QString::fromUtf8(newline < 0 ? input : input.left(newline));
    const QString params = newline < 0 ? QString() : QString::fromUtf8(input.mid(newline + 1));

    PageCommand::Command command = PageCommand::lookup(name);
    if (command != PageCommand::Unknown) {
        require(name.compare(PageCommand::nameOf(command), Qt::CaseInsensitive) == 0,
            "a name matched another command");
    } else if (size > 0) {
        // Unknown names still exercise a command's decoding, chosen by the first byte.
        command = PageCommand::Command(1 + data[0] % PageCommand::DeviceManagement);
    }
    const PageCommand::Arguments args = PageCommand::decode(command, params);
    if (command == PageCommand::PlayWithQno)
        require(args.raw == params, "playWithQno changed its text");

    JsonHelper json;
    const bool isObject = json.parse(params);
    if (!args.parsed)
        require(!isObject, "a JSON object was refused");

    if (command == PageCommand::OpenWindow && args.parsed) {
        // However url and title read, the window gets exactly its four fields.
        const QString text
            = PageCommand::windowFields(args.url, args.title, args.width, args.height);
        const FieldText::Fields fields = FieldText::decode(text);
        require(fields.size() == 4, "window fields added or lost");
        require(fields.at(0).first == QLatin1String("url")
                && fields.at(1).first == QLatin1String("title")
                && fields.at(2).first == QLatin1String("width")
                && fields.at(3).first == QLatin1String("height"),
            "window field names changed");
        if (survivesUtf8(args.url))
            require(fields.at(0).second == args.url, "window url changed");
        if (survivesUtf8(args.title))
            require(fields.at(1).second == args.title, "window title changed");
        require(fields.at(2).second == QString::number(args.width), "window width changed");
    }
    return 0;
}
