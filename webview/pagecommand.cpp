/*
 * Turns a page command's name into its enum value and its JSON parameter text into one flat
 * record, without acting on anything. lookup and nameOf share a name table indexed by the enum
 * value, so the table and the enum must keep the same order. decode first settles the commands
 * that take no parameters, then reads just the members that belong to the given command.
 */
#include "webview/pagecommand.h"

#include <QUrl>

#include "common/jsonhelper.h"
#include "webview/fieldtext.h"

namespace PageCommand {

namespace {

// In the order the names are tried; the index is the command.
const char *const kNames[] = {
    "",
    "OpenUrl",
    "getInitialData",
    "getVersion",
    "getAuthUserInfo",
    "enterGroup",
    "addGroup",
    "singleChat",
    "openWebview",
    "openBrowser",
    "openWindow",
    "getRemarkName",
    "getSignature",
    "playWithQno",
    "getLanguage",
    "previewImage",
    "refresh",
    "openFile",
    "openFileDialog",
    "setRemarkName",
    "getBoardContentList",
    "addBoardContentItem",
    "removeBoardContentItem",
    "deviceManagement",
};

// Percent sequences are read as UTF-8 bytes, so "a%20b" gives "a b"; a plus sign stays a plus.
QString decoded(const QString &text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// A command not listed here counts as taking parameters, Unknown included. A new command without
// parameters must be added, or decode will try to parse its text.
bool takesParameters(Command command)
{
    switch (command) {
    case GetInitialData:
    case GetVersion:
    case GetAuthUserInfo:
    case PlayWithQno:
    case GetLanguage:
    case Refresh:
    case DeviceManagement:
        return false;
    default:
        return true;
    }
}

} // namespace

Command lookup(const QString &name)
{
    // Index 0 is skipped, so the entry for Unknown can't be matched. DeviceManagement has to stay
    // the last enumerator, because a command placed after it would not be found.
    for (int i = OpenUrl; i <= DeviceManagement; ++i) {
        if (name.compare(QLatin1String(kNames[i]), Qt::CaseInsensitive) == 0)
            return Command(i);
    }
    return Unknown;
}

QString nameOf(Command command)
{
    // The value indexes the table unchecked, so it must be one of the enumerators.
    return QLatin1String(kNames[command]);
}

Arguments decode(Command command, const QString &params)
{
    Arguments args;
    // Kept before the early return below, because this command's text is handed on unparsed and
    // still counts as parsed.
    if (command == PlayWithQno)
        args.raw = params;
    if (!takesParameters(command)) {
        args.parsed = true;
        return args;
    }
    JsonHelper json;
    // Every field keeps its default here, and parsed stays false to tell this from JSON that
    // merely lacks members.
    if (!json.parse(params))
        return args;
    args.parsed = true;

    const auto text = [&json](const char *key) { return json.getValueString(QLatin1String(key)); };
    const auto number = [&json](const char *key) { return json.getValueUInt(QLatin1String(key)); };
    switch (command) {
    case OpenUrl:
        args.url = text("url");
        // The key is all lower case for this command, while openBrowser's is "autoLogin".
        args.autoLogin = json.getValueBool(QStringLiteral("autologin"));
        break;
    case EnterGroup:
        args.id = number("id");
        break;
    case AddGroup:
        args.id = number("groupId");
        break;
    case SingleChat:
    case GetRemarkName:
    case GetSignature:
    case SetRemarkName:
        args.id = number("userId");
        break;
    case OpenWebview:
        args.url = decoded(text("url"));
        break;
    case OpenBrowser:
        args.url = text("url");
        args.autoLogin = json.getValueBool(QStringLiteral("autoLogin"));
        break;
    case OpenWindow:
        args.url = decoded(text("url"));
        args.title = text("title");
        args.width = number("width");
        args.height = number("height");
        break;
    case PreviewImage:
        args.url = text("url");
        break;
    case OpenFile:
        args.path = text("path");
        break;
    case OpenFileDialog:
        args.title = text("title");
        args.type = json.getValueInt(QStringLiteral("type"));
        args.accept = text("accept");
        args.fileName = text("fileName");
        break;
    case AddBoardContentItem:
        args.title = text("title");
        // The board commands share their members by falling through: adding reads title, type,
        // itemID and groupID, removing reads the last three, and listing reads groupID alone.
        Q_FALLTHROUGH();
    case RemoveBoardContentItem:
        args.type = int(number("type"));
        args.itemId = json.getValueULong(QStringLiteral("itemID"));
        Q_FALLTHROUGH();
    case GetBoardContentList:
        // toUInt gives 0 for text that is not wholly a number or does not fit: "123" gives 123,
        // "12a" gives 0.
        args.groupId = text("groupID").toUInt();
        break;
    default:
        break;
    }
    return args;
}

QString windowFields(const QString &url, const QString &title, uint width, uint height)
{
    return FieldText::encode({{QStringLiteral("url"), url}, {QStringLiteral("title"), title},
        {QStringLiteral("width"), QString::number(width)},
        {QStringLiteral("height"), QString::number(height)}});
}

} // namespace PageCommand
