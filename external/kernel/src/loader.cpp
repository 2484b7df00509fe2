#include "loader.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace kzstub {

namespace {

// Reads typed fields and remembers the first thing that is wrong, with the
// path of the value ("groups[2].members[0].id").
class Reader
{
public:
    explicit Reader(const QString &strBaseDir)
        : m_strBaseDir(strBaseDir)
    {
    }

    bool failed() const { return !m_strError.isEmpty(); }
    QString error() const { return m_strError; }

    bool fail(const QString &strPath, const QString &strWhat)
    {
        if (m_strError.isEmpty())
            m_strError = strPath.isEmpty() ? strWhat : strPath + QLatin1String(": ") + strWhat;
        return false;
    }

    static QString at(const QString &strPath, const char *lpKey)
    {
        const QString strKey = QString::fromLatin1(lpKey);
        return strPath.isEmpty() ? strKey : strPath + QLatin1Char('.') + strKey;
    }

    bool number(const QJsonObject &obj, const char *lpKey, const QString &strPath, double dMin,
        double dMax, double *pValue, bool bRequired)
    {
        const QJsonValue value = obj.value(QLatin1String(lpKey));
        if (value.isUndefined() || value.isNull()) {
            if (bRequired)
                return fail(at(strPath, lpKey), QStringLiteral("missing"));
            return true;
        }
        const double d = value.toDouble(std::nan(""));
        if (!value.isDouble() || std::floor(d) != d || d < dMin || d > dMax) {
            return fail(at(strPath, lpKey),
                QStringLiteral("must be an integer from %1 to %2")
                    .arg(qint64(dMin))
                    .arg(quint64(dMax)));
        }
        *pValue = d;
        return true;
    }

    bool id(const QJsonObject &obj, const char *lpKey, const QString &strPath, unsigned *pId,
        bool bRequired = true)
    {
        double d = *pId;
        if (!number(obj, lpKey, strPath, bRequired ? 1 : 0, 4294967295.0, &d, bRequired))
            return false;
        *pId = unsigned(d);
        return true;
    }

    bool uinteger(
        const QJsonObject &obj, const char *lpKey, const QString &strPath, unsigned *pValue)
    {
        double d = *pValue;
        if (!number(obj, lpKey, strPath, 0, 4294967295.0, &d, false))
            return false;
        *pValue = unsigned(d);
        return true;
    }

    bool uinteger64(
        const QJsonObject &obj, const char *lpKey, const QString &strPath, quint64 *pValue)
    {
        // Integers beyond 2^53 do not survive a JSON number.
        double d = double(*pValue);
        if (!number(obj, lpKey, strPath, 0, 9007199254740992.0, &d, false))
            return false;
        *pValue = quint64(d);
        return true;
    }

    bool integer(const QJsonObject &obj, const char *lpKey, const QString &strPath, int *pValue)
    {
        double d = *pValue;
        if (!number(obj, lpKey, strPath, -2147483648.0, 2147483647.0, &d, false))
            return false;
        *pValue = int(d);
        return true;
    }

    bool boolean(const QJsonObject &obj, const char *lpKey, const QString &strPath, bool *pValue)
    {
        const QJsonValue value = obj.value(QLatin1String(lpKey));
        if (value.isUndefined() || value.isNull())
            return true;
        if (!value.isBool())
            return fail(at(strPath, lpKey), QStringLiteral("must be true or false"));
        *pValue = value.toBool();
        return true;
    }

    bool text(const QJsonObject &obj, const char *lpKey, const QString &strPath, QByteArray *pValue)
    {
        const QJsonValue value = obj.value(QLatin1String(lpKey));
        if (value.isUndefined() || value.isNull())
            return true;
        if (!value.isString())
            return fail(at(strPath, lpKey), QStringLiteral("must be a text"));
        *pValue = value.toString().toUtf8();
        return true;
    }

    bool path(const QJsonObject &obj, const char *lpKey, const QString &strPath, QByteArray *pValue)
    {
        QByteArray relative;
        if (!text(obj, lpKey, strPath, &relative))
            return false;
        if (!relative.isEmpty())
            *pValue = QDir(m_strBaseDir).absoluteFilePath(QString::fromUtf8(relative)).toUtf8();
        return true;
    }

    bool array(
        const QJsonObject &obj, const char *lpKey, const QString &strPath, QJsonArray *pValue)
    {
        const QJsonValue value = obj.value(QLatin1String(lpKey));
        if (value.isUndefined() || value.isNull())
            return true;
        if (!value.isArray())
            return fail(at(strPath, lpKey), QStringLiteral("must be a list"));
        *pValue = value.toArray();
        return true;
    }

    bool object(const QJsonObject &obj, const char *lpKey, const QString &strPath,
        QJsonObject *pValue, bool *pPresent = nullptr)
    {
        const QJsonValue value = obj.value(QLatin1String(lpKey));
        if (pPresent)
            *pPresent = !(value.isUndefined() || value.isNull());
        if (value.isUndefined() || value.isNull())
            return true;
        if (!value.isObject())
            return fail(at(strPath, lpKey), QStringLiteral("must be an object"));
        *pValue = value.toObject();
        return true;
    }

    // Each element of a list must be an object.
    bool element(const QJsonArray &list, int i, const QString &strPath, QJsonObject *pValue)
    {
        if (!list.at(i).isObject())
            return fail(strPath, QStringLiteral("must be an object"));
        *pValue = list.at(i).toObject();
        return true;
    }

    QString m_strBaseDir;

private:
    QString m_strError;
};

QString item(const char *lpList, int i)
{
    return QStringLiteral("%1[%2]").arg(QLatin1String(lpList)).arg(i);
}

bool readUser(Reader &r, const QJsonObject &obj, const QString &strPath, UserData *pUser)
{
    return r.id(obj, "id", strPath, &pUser->uId) && r.text(obj, "name", strPath, &pUser->name)
        && r.text(obj, "nick", strPath, &pUser->nick)
        && r.text(obj, "extra", strPath, &pUser->extra)
        && r.text(obj, "remark", strPath, &pUser->remark)
        && r.text(obj, "signature", strPath, &pUser->signature)
        && r.path(obj, "avatar", strPath, &pUser->avatar)
        && r.uinteger(obj, "group", strPath, &pUser->uFriendGroupId)
        && r.integer(obj, "role", strPath, &pUser->iRole)
        && r.integer(obj, "kind", strPath, &pUser->iKind);
}

bool readMessage(Reader &r, const QJsonObject &obj, const QString &strPath, MessageData *pMsg)
{
    bool bOk = r.uinteger64(obj, "id", strPath, &pMsg->uMsgId)
        && r.id(obj, "sender", strPath, &pMsg->uSenderId, false)
        && r.text(obj, "senderName", strPath, &pMsg->senderName)
        && r.text(obj, "senderNick", strPath, &pMsg->senderNick)
        && r.uinteger(obj, "type", strPath, &pMsg->uContentType)
        && r.text(obj, "text", strPath, &pMsg->text)
        && r.text(obj, "content", strPath, &pMsg->content)
        && r.integer(obj, "subType", strPath, &pMsg->iSubType)
        && r.integer(obj, "recall", strPath, &pMsg->iRecallMark)
        && r.id(obj, "recaller", strPath, &pMsg->uRecallerId, false)
        && r.text(obj, "recallerName", strPath, &pMsg->recallerName)
        && r.id(obj, "peer", strPath, &pMsg->uPeerId, false)
        && r.integer(obj, "audioFlag", strPath, &pMsg->iAudioFlag)
        && r.boolean(obj, "markA", strPath, &pMsg->bMarkA)
        && r.boolean(obj, "markB", strPath, &pMsg->bMarkB)
        && r.boolean(obj, "notice", strPath, &pMsg->bNotice)
        && r.boolean(obj, "friendRelation", strPath, &pMsg->bFriendRelation)
        && r.uinteger(obj, "time", strPath, &pMsg->uTime);
    if (!bOk)
        return false;
    if (!obj.contains(QLatin1String("content")))
        pMsg->content = pMsg->text;
    QJsonObject extras;
    if (!r.object(obj, "extras", strPath, &extras))
        return false;
    for (auto it = extras.constBegin(); it != extras.constEnd(); ++it) {
        bool bKey = false;
        const int iKey = it.key().toInt(&bKey);
        const QString strExtra = Reader::at(strPath, "extras") + QLatin1Char('.') + it.key();
        if (!bKey)
            return r.fail(strExtra, QStringLiteral("the key must be a number"));
        if (it->isString())
            pMsg->extraTexts.insert(iKey, it->toString().toUtf8());
        else if (it->isDouble() && std::floor(it->toDouble()) == it->toDouble())
            pMsg->extraInts.insert(iKey, it->toInt());
        else
            return r.fail(strExtra, QStringLiteral("must be a text or an integer"));
    }
    return true;
}

bool readChannel(Reader &r, const QJsonObject &obj, const QString &strPath, TgroupObject *pGroup)
{
    Ref<TgroupChannelObject> channel(new TgroupChannelObject);
    channel->uGroupId = pGroup->uId;
    channel->uHostId = pGroup->uOwnerId;
    QJsonArray board;
    int iNetwork = 0;
    const bool bOk = r.id(obj, "host", strPath, &channel->uHostId, false)
        && r.id(obj, "self", strPath, &channel->uSelfId, false)
        && r.integer(obj, "sessionState", strPath, &channel->iSessionState)
        && r.boolean(obj, "stateA", strPath, &channel->bStateA)
        && r.boolean(obj, "living", strPath, &channel->bLiving)
        && r.boolean(obj, "recovering", strPath, &channel->bRecovering)
        && r.integer(obj, "recoverState", strPath, &channel->iRecoverState)
        && r.boolean(obj, "active", strPath, &channel->bActive)
        && r.text(obj, "atText", strPath, &channel->atText)
        && r.integer(obj, "network", strPath, &iNetwork) && r.array(obj, "board", strPath, &board);
    if (!bOk)
        return false;
    channel->board = Ref<BoardContentObject>(new BoardContentObject);
    for (int i = 0; i < board.size(); ++i) {
        const QString strItem = Reader::at(strPath, "board") + QStringLiteral("[%1]").arg(i);
        QJsonObject itemObj;
        Ref<BoardItemObject> boardItem(new BoardItemObject);
        if (!r.element(board, i, strItem, &itemObj)
            || !r.integer(itemObj, "type", strItem, &boardItem->iType)
            || !r.uinteger64(itemObj, "id", strItem, &boardItem->uItemId))
            return false;
        channel->board->items.append(boardItem);
    }
    pGroup->avNetwork = Ref<AvNetworkObject>(new AvNetworkObject);
    pGroup->avNetwork->iState = iNetwork;
    pGroup->channel = channel;
    return true;
}

bool readGroup(Reader &r, const QJsonObject &obj, const QString &strPath, StoreData *pData)
{
    Ref<TgroupObject> group(new TgroupObject);
    QJsonArray authorities;
    QJsonArray members;
    bool bSoundOff = false;
    bool bOk = r.id(obj, "id", strPath, &group->uId) && r.text(obj, "name", strPath, &group->name)
        && r.path(obj, "avatar", strPath, &group->avatar)
        && r.uinteger(obj, "value", strPath, &group->uValue)
        && r.integer(obj, "role", strPath, &group->iMyRole)
        && r.id(obj, "owner", strPath, &group->uOwnerId, false)
        && r.uinteger(obj, "sort", strPath, &group->uSortValue)
        && r.integer(obj, "charge", strPath, &group->iChargeFlag)
        && r.integer(obj, "vip", strPath, &group->iVipFlag)
        && r.boolean(obj, "available", strPath, &group->bAvailable)
        && r.boolean(obj, "liveGroup", strPath, &group->bLiveGroup)
        && r.boolean(obj, "new", strPath, &group->bNew)
        && r.boolean(obj, "noDisturb", strPath, &group->bNoDisturb)
        && r.boolean(obj, "shieldFlicker", strPath, &group->bShieldFlicker)
        && r.boolean(obj, "unreadAtMe", strPath, &group->bUnreadAtMe)
        && r.boolean(obj, "unreadNotice", strPath, &group->bUnreadNotice)
        && r.boolean(obj, "soundOff", strPath, &bSoundOff)
        && r.array(obj, "authorities", strPath, &authorities)
        && r.array(obj, "members", strPath, &members);
    if (!bOk)
        return false;
    if (pData->groups.contains(group->uId))
        return r.fail(strPath, QStringLiteral("group %1 appears twice").arg(group->uId));
    for (int i = 0; i < authorities.size(); ++i) {
        if (!authorities.at(i).isDouble()) {
            return r.fail(Reader::at(strPath, "authorities") + QStringLiteral("[%1]").arg(i),
                QStringLiteral("must be an integer"));
        }
        group->authorities.insert(authorities.at(i).toInt());
    }
    for (int i = 0; i < members.size(); ++i) {
        const QString strMember = Reader::at(strPath, "members") + QStringLiteral("[%1]").arg(i);
        QJsonObject memberObj;
        Ref<TgroupUserObject> member(new TgroupUserObject);
        if (!r.element(members, i, strMember, &memberObj)
            || !readUser(r, memberObj, strMember, &member->u))
            return false;
        group->members.insert(member->u.uId, member);
    }
    group->msgSetting = Ref<TgroupMsgSettingObject>(new TgroupMsgSettingObject);
    group->msgSetting->bSoundOff = bSoundOff;
    QJsonObject channel;
    bool bChannel = false;
    if (!r.object(obj, "channel", strPath, &channel, &bChannel))
        return false;
    if (bChannel && !readChannel(r, channel, Reader::at(strPath, "channel"), group.get()))
        return false;
    pData->groups.insert(group->uId, group);
    return true;
}

bool readAccount(Reader &r, const QJsonObject &obj, const QString &strPath, StoreData *pData)
{
    Ref<OfficialAccountObject> account(new OfficialAccountObject);
    QByteArray detail;
    const bool bOk = r.id(obj, "id", strPath, &account->uId)
        && r.text(obj, "name", strPath, &account->name)
        && r.path(obj, "avatar", strPath, &account->avatar)
        && r.boolean(obj, "notify", strPath, &account->bNotifyOn)
        && r.text(obj, "detail", strPath, &detail);
    if (!bOk)
        return false;
    if (pData->accounts.contains(account->uId))
        return r.fail(strPath, QStringLiteral("account %1 appears twice").arg(account->uId));
    if (!detail.isEmpty()) {
        account->detail = Ref<OADetailObject>(new OADetailObject);
        account->detail->text = detail;
    }
    pData->accounts.insert(account->uId, account);
    return true;
}

bool readRecent(Reader &r, const QJsonObject &obj, const QString &strPath, StoreData *pData)
{
    QByteArray kind;
    if (!r.text(obj, "kind", strPath, &kind))
        return false;
    unsigned char ucKind = 0;
    if (kind == "buddy")
        ucKind = ChatKindBuddy;
    else if (kind == "group")
        ucKind = ChatKindTgroup;
    else if (kind == "oa")
        ucKind = ChatKindOA;
    else if (kind == "notify")
        ucKind = ChatKindNotify;
    else
        return r.fail(Reader::at(strPath, "kind"),
            QStringLiteral("must be \"buddy\", \"group\", \"oa\" or \"notify\""));

    Ref<RecentChatObject> chat(new RecentChatObject);
    chat->ucKind = ucKind;
    chat->uObjectId = 9527;
    unsigned uUnread = 0;
    bool bOk = (ucKind == ChatKindNotify || r.id(obj, "id", strPath, &chat->uObjectId))
        && r.uinteger(obj, "time", strPath, &chat->uTime)
        && r.uinteger(obj, "sticky", strPath, &chat->uSticky)
        && r.uinteger(obj, "unread", strPath, &uUnread);
    if (!bOk)
        return false;
    chat->uKey = chatKey(ucKind, chat->uObjectId);
    if (pData->recents.contains(chat->uKey))
        return r.fail(strPath, QStringLiteral("conversation appears twice"));

    QJsonObject last;
    bool bLast = false;
    if (!r.object(obj, "last", strPath, &last, &bLast))
        return false;
    if (bLast) {
        MessageData msg;
        msg.uTime = chat->uTime;
        if (!readMessage(r, last, Reader::at(strPath, "last"), &msg))
            return false;
        if (msg.uMsgId == 0)
            msg.uMsgId = pData->uNextMsgId++;
        else
            pData->uNextMsgId = qMax(pData->uNextMsgId, msg.uMsgId + 1);
        switch (ucKind) {
        case ChatKindBuddy:
            msg.iMsgType = 0;
            msg.uObjectId = chat->uObjectId;
            if (msg.uPeerId == 0)
                msg.uPeerId = chat->uObjectId;
            pData->buddyLast.insert(chat->uObjectId, Ref<IChatMsg>(new SingleMsgObject(msg)));
            break;
        case ChatKindTgroup:
            msg.iMsgType = 6;
            msg.uObjectId = chat->uObjectId;
            pData->groupLast.insert(chat->uObjectId, Ref<IChatMsg>(new TgroupMsgObject(msg)));
            break;
        case ChatKindOA:
            msg.iMsgType = 8;
            msg.uOAId = msg.uObjectId = chat->uObjectId;
            pData->oaLast.insert(chat->uObjectId, Ref<IOAMsg>(new OAMsgObject(msg)));
            break;
        default:
            break;
        }
    }
    if (ucKind == ChatKindBuddy)
        pData->buddyUnread.insert(chat->uObjectId, uUnread);
    else if (ucKind == ChatKindTgroup)
        pData->groupUnread.insert(chat->uObjectId, uUnread);
    else if (ucKind == ChatKindNotify)
        pData->uOperationUnread = uUnread;
    pData->recents.insert(chat->uKey, chat);
    return true;
}

template<class F> bool readList(Reader &r, const QJsonObject &root, const char *lpKey, F readOne)
{
    QJsonArray list;
    if (!r.array(root, lpKey, QString(), &list))
        return false;
    for (int i = 0; i < list.size(); ++i) {
        QJsonObject obj;
        if (!r.element(list, i, item(lpKey, i), &obj) || !readOne(obj, item(lpKey, i)))
            return false;
    }
    return true;
}

bool readRoot(Reader &r, const QJsonObject &root, StoreData *pData)
{
    QJsonObject self;
    bool bSelf = false;
    if (!r.object(root, "self", QString(), &self, &bSelf))
        return false;
    if (!bSelf)
        return r.fail(QStringLiteral("self"), QStringLiteral("missing"));
    pData->myself = Ref<MyselfUserObject>(new MyselfUserObject);
    if (!readUser(r, self, QStringLiteral("self"), &pData->myself->u)
        || !r.id(self, "kzId", QStringLiteral("self"), &pData->uKzMyselfId, false)
        || !r.integer(self, "status", QStringLiteral("self"), &pData->iSelfStatus))
        return false;

    bool bSound = true;
    QByteArray language;
    QJsonObject cookies;
    QJsonArray clientPages;
    QJsonObject hotSpots;
    QJsonObject company;
    bool bCompany = false;
    QByteArray avatarFolder;
    const bool bOk = r.text(root, "platform", QString(), &pData->platformName)
        && r.uinteger(root, "serverTime", QString(), &pData->uServerTime)
        && r.text(root, "accessToken", QString(), &pData->accessToken)
        && r.object(root, "cookies", QString(), &cookies)
        && r.text(root, "language", QString(), &language)
        && r.boolean(root, "messageSound", QString(), &bSound)
        && r.boolean(root, "messageSoundBlocked", QString(), &pData->bMessageSoundBlocked)
        && r.uinteger(root, "sendFlowerNum", QString(), &pData->uSendFlowerNum)
        && r.path(root, "avatarFolder", QString(), &avatarFolder)
        && r.array(root, "clientPages", QString(), &clientPages)
        && r.object(root, "hotSpots", QString(), &hotSpots)
        && r.boolean(hotSpots, "avatar", QStringLiteral("hotSpots"), &pData->bAvatarHotSpot)
        && r.boolean(hotSpots, "classChart", QStringLiteral("hotSpots"), &pData->bClassChartHotSpot)
        && r.object(root, "company", QString(), &company, &bCompany);
    if (!bOk)
        return false;
    pData->strAvatarFolder = QString::fromUtf8(avatarFolder);
    pData->fileBaseSetting = Ref<FileBaseSettingObject>(new FileBaseSettingObject);
    pData->fileBaseSetting->switches.insert(FileBaseSwitchMessageSound, bSound);
    if (!language.isEmpty()) {
        pData->language = QLocale(QString::fromUtf8(language)).language();
        if (pData->language == QLocale::C)
            return r.fail(QStringLiteral("language"), QStringLiteral("unknown language"));
    }
    for (auto it = cookies.constBegin(); it != cookies.constEnd(); ++it) {
        if (!it->isString())
            return r.fail(QStringLiteral("cookies.") + it.key(), QStringLiteral("must be a text"));
        pData->cookies.insert(it.key().toUtf8(), it->toString().toUtf8());
    }
    for (int i = 0; i < clientPages.size(); ++i) {
        if (!clientPages.at(i).isString())
            return r.fail(item("clientPages", i), QStringLiteral("must be a text"));
        pData->clientPageUrls.append(clientPages.at(i).toString());
    }
    if (bCompany) {
        pData->company = Ref<CompanyObject>(new CompanyObject);
        if (!r.id(company, "id", QStringLiteral("company"), &pData->company->uId, false)
            || !r.text(company, "name", QStringLiteral("company"), &pData->company->name))
            return false;
    }

    return readList(r, root, "friendGroups",
               [&](const QJsonObject &obj, const QString &strPath) {
                   Ref<FriendGroupObject> group(new FriendGroupObject);
                   if (!r.id(obj, "id", strPath, &group->uId, false)
                       || !r.text(obj, "name", strPath, &group->name)
                       || !r.integer(obj, "order", strPath, &group->iOrder))
                       return false;
                   pData->friendGroups.insert(group->uId, group);
                   return true;
               })
        && readList(r, root, "buddies",
            [&](const QJsonObject &obj, const QString &strPath) {
                Ref<FriendUserObject> buddy(new FriendUserObject);
                if (!readUser(r, obj, strPath, &buddy->u))
                    return false;
                if (pData->friends.contains(buddy->u.uId)) {
                    return r.fail(
                        strPath, QStringLiteral("buddy %1 appears twice").arg(buddy->u.uId));
                }
                pData->friends.insert(buddy->u.uId, buddy);
                return true;
            })
        && readList(r, root, "groups",
            [&](const QJsonObject &obj, const QString &strPath) {
                return readGroup(r, obj, strPath, pData);
            })
        && readList(r, root, "officialAccounts",
            [&](const QJsonObject &obj, const QString &strPath) {
                return readAccount(r, obj, strPath, pData);
            })
        && readList(r, root, "recent", [&](const QJsonObject &obj, const QString &strPath) {
               return readRecent(r, obj, strPath, pData);
           });
}

// Line and column of a byte offset, for parse errors.
QString position(const QByteArray &json, int iOffset)
{
    int iLine = 1;
    int iColumn = 1;
    for (int i = 0; i < iOffset && i < json.size(); ++i) {
        if (json.at(i) == '\n') {
            ++iLine;
            iColumn = 1;
        } else {
            ++iColumn;
        }
    }
    return QStringLiteral("line %1, column %2").arg(iLine).arg(iColumn);
}

} // namespace

bool parseStoreJson(
    const QByteArray &json, const QString &strBaseDir, StoreData *pData, QString *pError)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (pError) {
            *pError = QStringLiteral("%1: %2").arg(
                position(json, parseError.offset), parseError.errorString());
        }
        return false;
    }
    if (!doc.isObject()) {
        if (pError)
            *pError = QStringLiteral("the data must be a JSON object");
        return false;
    }
    Reader reader(strBaseDir);
    if (!readRoot(reader, doc.object(), pData)) {
        if (pError)
            *pError = reader.error();
        return false;
    }
    return true;
}

} // namespace kzstub
