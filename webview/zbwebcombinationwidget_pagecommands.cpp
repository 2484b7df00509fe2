#include "webview/zbwebcombinationwidget.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QPointer>
#include <QUrl>
#include <QVector>

#include "common/commonnotify.h"
#include "common/notifyparam.h"
#include "kernel/services.h"
#include "kernel/systeminfo.h"
#include "kernel/utildata.h"
#include "kernel/utilmiscapp.h"
#include "shell/kinds.h"
#include "toolkit/customevent.h"
#include "webview/appschemeparser.h"
#include "webview/clientversion.h"
#include "webview/pagecommand.h"

namespace {

constexpr int kAvatarSize = 200;
// The right that lets a member change a group's board.
constexpr int kBoardRight = 126;

QJsonObject authUserInfo()
{
    QJsonObject info;
    IMyselfUser *user = Util::Data::getMySelfUser();
    if (!user)
        return info;
    info.insert(QStringLiteral("userId"), double(user->GetUserID()));
    info.insert(QStringLiteral("userName"), QString::fromUtf8(user->GetUserName()));
    info.insert(QStringLiteral("nickName"), QString::fromUtf8(user->GetNickName()));
    if (kz::scoped_refptr<IUserFace> face = kz::UtilKzBase::getUserFace()) {
        char buffer[IUserFace::FacePathSize] = {};
        // A path the buffer could not hold whole would name another file.
        const bool whole = face->GetFacePath(user->GetUserID(), kAvatarSize, buffer);
        info.insert(QStringLiteral("avatar"), whole ? QString::fromUtf8(buffer) : QString());
    }
    return info;
}

QJsonObject boardContent(uint groupId)
{
    QJsonObject reply;
    ITgroupChannel *channel = Util::Data::getTgroupChannel(groupId);
    IBoardContent *board = channel ? channel->GetBoardContent() : nullptr;
    if (!board)
        return reply;
    const int count = board->GetCount();
    QVector<IBoardContentItem *> items(qMax(count, 0), nullptr);
    const int fetched = count > 0 ? board->GetItems(items.data(), count) : 0;
    if (fetched != board->GetCount())
        return reply;
    QJsonArray result;
    for (int i = 0; i < fetched; ++i) {
        if (!items.at(i))
            continue;
        result.append(QJsonObject {{QStringLiteral("type"), items.at(i)->GetType()},
            {QStringLiteral("itemID"), double(items.at(i)->GetItemID())}});
    }
    reply.insert(QStringLiteral("result"), result);
    reply.insert(
        QStringLiteral("hasAuthority"), Util::Data::canDoSthWithSelf(groupId, kBoardRight) ? 1 : 0);
    return reply;
}

// Kinds of file whose opening runs something rather than shows it.
bool isLauncher(const QFileInfo &file)
{
    static const QStringList kinds = {"exe", "com", "bat", "cmd", "scr", "pif", "msi", "msp", "lnk",
        "url", "cpl", "hta", "jar", "js", "jse", "vbs", "vbe", "wsf", "wsh", "ps1", "psm1", "reg",
        "inf", "sh", "desktop", "appimage", "run", "command", "app", "py", "pl", "rb"};
    return kinds.contains(file.suffix().toLower());
}

// A page may have the client show one of the user's own files, never run a
// program or reach out to a share on the network.
bool isOpenableFile(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1String("//"))
        || path.startsWith(QLatin1String("\\\\")) || path.contains(QLatin1Char('\\')))
        return false;
    const QFileInfo file(path);
    if (!file.isAbsolute() || !file.exists() || !file.isFile() || file.isExecutable()
        || isLauncher(file))
        return false;
    const QFileInfo target(file.canonicalFilePath());
    return !target.filePath().isEmpty() && !target.isExecutable() && !isLauncher(target)
        && QUrl::fromLocalFile(target.filePath()).host().isEmpty();
}

} // namespace

bool ZBWebCombinationWidget::dispatchPageCommand(
    const QString &msg, const QString &param, const QString &funID)
{
    using namespace PageCommand;
    const Command command = lookup(msg);
    if (command == Unknown)
        return false;
    const Arguments args = decode(command, param);
    if (!args.parsed) {
        if (command == GetBoardContentList)
            callbackFromClient(0, funID, QJsonObject());
        return true;
    }

    switch (command) {
    case OpenUrl:
        CustomEvent::post(new CustomEvent(
            CustomCmdOpenUrl, args.url, args.autoLogin && AppScheme::signInAllowed(args.url), 1));
        break;
    case GetInitialData:
        callbackFromClient(0, funID, QString());
        break;
    case GetVersion:
        callbackFromClient(
            0, funID, QJsonObject {{QStringLiteral("version"), QLatin1String(kClientVersion)}});
        break;
    case GetAuthUserInfo:
        callbackFromClient(0, funID, authUserInfo());
        break;
    case EnterGroup:
        CustomEvent::post(new CustomEvent(CustomCmdOpenChat, ChatFrameTgroup, int(args.id)));
        break;
    case AddGroup:
        CustomEvent::post(new CustomEvent(CustomCmdAddGroup, int(args.id)));
        break;
    case SingleChat:
        CustomEvent::post(new CustomEvent(CustomCmdOpenChat, ChatFrameBuddy, int(args.id)));
        break;
    case OpenWebview:
        CustomEvent::post(new CustomEvent(CustomCmdOpenWebview, args.url));
        break;
    case OpenBrowser:
        CustomEvent::post(new CustomEvent(CustomCmdOpenBrowser, args.url,
            args.autoLogin && AppScheme::signInAllowed(args.url), 1));
        break;
    case OpenWindow:
        CustomEvent::post(new CustomEvent(CustomCmdOpenWindow, int(m_nInstanceId),
            windowFields(args.url, args.title, args.width, args.height)));
        break;
    case GetRemarkName:
        callbackFromClient(0, funID,
            QJsonObject {{QStringLiteral("remarkName"), Util::Data::getRemarkName(args.id)}});
        break;
    case GetSignature:
        callbackFromClient(0, funID,
            QJsonObject {{QStringLiteral("signature"), Util::Data::getSignature(args.id)}});
        break;
    case PlayWithQno:
        CustomEvent::post(new CustomEvent(CustomCmdPlayWithQno, args.raw));
        break;
    case GetLanguage:
        callbackFromClient(0, funID,
            QJsonObject {{QStringLiteral("language"),
                Util::Misc::getAppLanguage() == QLocale::Chinese ? QStringLiteral("zh-CN")
                                                                 : QStringLiteral("en-US")}});
        break;
    case PreviewImage:
        CustomEvent::post(new CustomEvent(CustomCmdPreviewImage, args.url));
        break;
    case Refresh:
        reload();
        break;
    case OpenFile: {
        const bool opened = isOpenableFile(args.path)
            && QDesktopServices::openUrl(
                QUrl::fromLocalFile(QFileInfo(args.path).canonicalFilePath()));
        const int code = opened ? 0 : 1;
        callbackFromClient(code, funID, QJsonObject {{QStringLiteral("code"), code}});
        break;
    }
    case OpenFileDialog:
        openFileDialog(args.title, args.type, args.accept, args.fileName, funID);
        break;
    case SetRemarkName:
        CustomEvent::post(
            new CustomEvent(CustomCmdSetRemarkName, int(m_nInstanceId), int(args.id), funID));
        break;
    case GetBoardContentList:
        callbackFromClient(0, funID, boardContent(args.groupId));
        break;
    case AddBoardContentItem:
    case RemoveBoardContentItem: {
        const bool added = command == AddBoardContentItem;
        NotifyParam notify(
            added ? NotifyParam::NotifyBoardItemAdded : NotifyParam::NotifyBoardItemRemoved);
        // The widget by its id: the answer may come after the widget is gone,
        // and fromInstanceId then finds nothing.
        notify.setParam(1, quint64(m_nInstanceId));
        notify.setParam(2, args.groupId);
        notify.setParam(3, uint(args.type));
        notify.setParam(4, args.itemId);
        notify.setParam(5, funID);
        notify.setParam(6, added ? args.title : QString());
        CommonNotify::getInstance()->pushNotify(&notify, false);
        break;
    }
    case DeviceManagement:
        callbackFromClient(0, funID,
            QJsonObject {{QStringLiteral("tracertNo"), ComputerInfo::getLocalMachineMac()},
                {QStringLiteral("businessDomain"), QStringLiteral("yyy_zbtob")}});
        break;
    case Unknown:
        break;
    }
    return true;
}

void ZBWebCombinationWidget::openFileDialog(const QString &title, int type, const QString &accept,
    const QString &directory, const QString &callbackId)
{
    auto *dialog = new QFileDialog(this, title, directory, accept);
    // One dialog a call; each goes when it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setViewMode(QFileDialog::Detail);
    if (type == 0) {
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
    } else if (type == 1) {
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
    }
    const QPointer<ZBWebCombinationWidget> self(this);
    connect(dialog, &QFileDialog::fileSelected, this, [self, callbackId](const QString &path) {
        if (self)
            self->callbackFromClient(0, callbackId, QJsonObject {{QStringLiteral("path"), path}});
    });
    dialog->open();
}
