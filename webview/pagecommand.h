#pragma once

#include <QString>
#include <QtGlobal>

// The page commands every client page may send, and the reading of their
// parameters. Kept apart from acting on them, so the decoding can be checked
// without a page.
namespace PageCommand {

enum Command {
    Unknown = 0,
    OpenUrl,
    GetInitialData,
    GetVersion,
    GetAuthUserInfo,
    EnterGroup,
    AddGroup,
    SingleChat,
    OpenWebview,
    OpenBrowser,
    OpenWindow,
    GetRemarkName,
    GetSignature,
    PlayWithQno,
    GetLanguage,
    PreviewImage,
    Refresh,
    OpenFile,
    OpenFileDialog,
    SetRemarkName,
    GetBoardContentList,
    AddBoardContentItem,
    RemoveBoardContentItem,
    DeviceManagement,
};

// The command of that name (whole, without regard to case); Unknown for any
// other name.
Command lookup(const QString &name);
// The command's name as the pages write it.
QString nameOf(Command command);

// A command's parameters as read from its JSON text. A member the command
// does not take stays empty, false or 0.
struct Arguments
{
    // False when the command takes parameters and the text is no JSON object.
    bool parsed = false;
    QString url; // "url" (percent-decoded for openWebview and openWindow)
    bool autoLogin = false;
    uint id = 0; // "id", "groupId" or "userId"
    QString title;
    uint width = 0;
    uint height = 0;
    QString path;
    int type = 0; // "type" of openFileDialog and of the board commands
    QString accept;
    QString fileName;
    uint groupId = 0; // "groupID", a decimal text
    quint64 itemId = 0;
    QString raw; // playWithQno: the text itself
};

Arguments decode(Command command, const QString &params);

// The field text of a window request: url, title, width and height, each
// value percent-encoded so that none can add or override a field.
QString windowFields(const QString &url, const QString &title, uint width, uint height);

} // namespace PageCommand
