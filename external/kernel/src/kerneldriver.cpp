#include "kernel/kerneldriver.h"

#include <QFile>
#include <QFileInfo>

#include "loader.h"
#include "store.h"

using kzstub::KernelStore;
using kzstub::Ref;

namespace kz {

namespace {

KernelStore &store()
{
    return KernelStore::instance();
}

kzstub::StoreData &data()
{
    return KernelStore::instance().data();
}

unsigned char chatKindOf(int iKernelChatType)
{
    return iKernelChatType >= 1 && iKernelChatType <= 3
        ? static_cast<unsigned char>(iKernelChatType)
        : 0;
}

kzstub::MessageData messageData(const KernelMessageSpec &spec, int iMsgType)
{
    kzstub::MessageData msg;
    msg.iMsgType = iMsgType;
    msg.uMsgId = spec.uMsgId ? spec.uMsgId : store().nextMsgId();
    msg.uSenderId = spec.uSenderId;
    msg.senderName = spec.strSenderName.toUtf8();
    msg.senderNick = spec.strSenderNick.toUtf8();
    msg.uContentType = spec.uContentType;
    msg.text = spec.strText.toUtf8();
    msg.content = spec.strContent.isNull() ? msg.text : spec.strContent.toUtf8();
    msg.iSubType = spec.iSubType;
    msg.iRecallMark = spec.iRecallMark;
    msg.uRecallerId = spec.uRecallerId;
    msg.recallerName = spec.strRecallerName.toUtf8();
    msg.uPeerId = spec.uPeerId;
    msg.uObjectId = spec.uObjectId;
    msg.iAudioFlag = spec.iAudioFlag;
    msg.bMarkA = spec.bMarkA;
    msg.bMarkB = spec.bMarkB;
    msg.bNotice = spec.bNotice;
    msg.bFriendRelation = spec.bFriendRelation;
    msg.uTime = spec.uTime ? spec.uTime : store().serverTime();
    for (auto it = spec.extras.constBegin(); it != spec.extras.constEnd(); ++it) {
        if (it->type() == QVariant::String)
            msg.extraTexts.insert(it.key(), it->toString().toUtf8());
        else
            msg.extraInts.insert(it.key(), it->toInt());
    }
    return msg;
}

void touchRecent(unsigned char ucKind, unsigned uId, unsigned uTime)
{
    store().ensureRecent(ucKind, uId)->uTime = uTime;
}

} // namespace

QString KernelRequest::toString() const
{
    QStringList parts;
    for (const QVariant &arg : args) {
        if (arg.type() == QVariant::String) {
            parts.append(QLatin1Char('"') + arg.toString() + QLatin1Char('"'));
        } else if (arg.type() == QVariant::List) {
            QStringList items;
            for (const QVariant &element : arg.toList())
                items.append(element.toString());
            parts.append(QLatin1Char('[') + items.join(QLatin1String(", ")) + QLatin1Char(']'));
        } else if (arg.type() == QVariant::Bool) {
            parts.append(arg.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        } else {
            parts.append(arg.toString());
        }
    }
    return strName + QLatin1Char('(') + parts.join(QLatin1String(", ")) + QLatin1Char(')');
}

void KernelDriver::reset()
{
    store().reset();
}

bool KernelDriver::loadJsonFile(const QString &strPath, QString *pError)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (pError)
            *pError = QStringLiteral("%1: %2").arg(strPath, file.errorString());
        return false;
    }
    kzstub::StoreData loaded;
    QString strError;
    if (!kzstub::parseStoreJson(
            file.readAll(), QFileInfo(strPath).absolutePath(), &loaded, &strError)) {
        if (pError)
            *pError = QFileInfo(strPath).fileName() + QLatin1String(": ") + strError;
        return false;
    }
    store().replaceData(std::move(loaded));
    return true;
}

bool KernelDriver::loadJson(const QByteArray &json, QString *pError)
{
    kzstub::StoreData loaded;
    if (!kzstub::parseStoreJson(json, QString(), &loaded, pError))
        return false;
    store().replaceData(std::move(loaded));
    return true;
}

QString KernelDriver::samplePath()
{
    return QStringLiteral(ZEMBRA_KERNEL_DATA_DIR "/sample.json");
}

void KernelDriver::setServiceEnabled(KernelService service, bool bEnabled)
{
    store().setEnabled(service, bEnabled);
}

void KernelDriver::setAllServicesEnabled(bool bEnabled)
{
    for (int i = int(KernelService::Login); i <= int(KernelService::UserFace); ++i)
        store().setEnabled(KernelService(i), bEnabled);
}

void KernelDriver::setRequestResult(const QString &strRequest, int iResult)
{
    store().setRequestResult(strRequest, iResult);
}

void KernelDriver::setResponseResult(const QString &strRequest, int iResult)
{
    store().setResponseResult(strRequest, iResult);
}

void KernelDriver::setAutoRespond(bool bAutoRespond)
{
    store().setAutoRespond(bAutoRespond);
}

void KernelDriver::setLegalityRefusalText(const QString &strText)
{
    store().setLegalityRefusalText(strText.toUtf8());
}

QVector<KernelRequest> KernelDriver::requests()
{
    return store().requests();
}

QStringList KernelDriver::requestNames()
{
    QStringList names;
    for (const KernelRequest &request : store().requests())
        names.append(request.strName);
    return names;
}

QStringList KernelDriver::requestLog()
{
    QStringList log;
    for (const KernelRequest &request : store().requests())
        log.append(request.toString());
    return log;
}

void KernelDriver::clearRequests()
{
    store().clearRequests();
}

QVector<KernelObserverEvent> KernelDriver::observerEvents()
{
    return store().observerEvents();
}

QStringList KernelDriver::observerLog()
{
    QStringList log;
    for (const KernelObserverEvent &event : store().observerEvents()) {
        log.append(
            (event.bAdd ? QStringLiteral("add ") : QStringLiteral("remove ")) + event.strInterface);
    }
    return log;
}

void KernelDriver::clearObserverEvents()
{
    store().clearObserverEvents();
}

QStringList KernelDriver::callLog()
{
    QMap<quint64, QString> log;
    for (const KernelRequest &request : store().requests())
        log.insert(request.uOrder, request.toString());
    for (const KernelObserverEvent &event : store().observerEvents()) {
        log.insert(event.uOrder,
            (event.bAdd ? QStringLiteral("add ") : QStringLiteral("remove ")) + event.strInterface);
    }
    return log.values();
}

int KernelDriver::observerCount(const char *lpInterface)
{
    return store().observerCount(lpInterface);
}

int KernelDriver::observerCount()
{
    return store().observerCount();
}

bool KernelDriver::isObserverRegistered(const char *lpInterface, const void *pObserver)
{
    return store().isRegistered(lpInterface, pObserver);
}

QVector<IUnknown *> KernelDriver::registeredObservers(const char *lpInterface)
{
    return store().observers(lpInterface);
}

void KernelDriver::setServerTime(unsigned uServerTime)
{
    data().uServerTime = uServerTime;
}

void KernelDriver::setNetworkReconnecting(bool bReconnecting)
{
    store().setNetworkReconnecting(bReconnecting);
}

void KernelDriver::setSelfStatus(int iStatus)
{
    data().iSelfStatus = iStatus;
}

void KernelDriver::setMessageSoundBlocked(bool bBlocked)
{
    data().bMessageSoundBlocked = bBlocked;
}

void KernelDriver::setMessageSoundSwitch(bool bOn)
{
    if (!data().fileBaseSetting)
        data().fileBaseSetting
            = Ref<kzstub::FileBaseSettingObject>(new kzstub::FileBaseSettingObject);
    data().fileBaseSetting->switches.insert(FileBaseSwitchMessageSound, bOn);
}

void KernelDriver::setAppLanguage(QLocale::Language language)
{
    data().language = language;
}

void KernelDriver::setAccessToken(const QByteArray &token)
{
    data().accessToken = token;
}

void KernelDriver::setCookies(const QMap<QByteArray, QByteArray> &cookies)
{
    data().cookies = cookies;
}

void KernelDriver::setDeviceId(const QString &strDeviceId)
{
    store().setDeviceId(strDeviceId);
}

void KernelDriver::setAvatarFolder(const QString &strFolder)
{
    data().strAvatarFolder = strFolder;
}

void KernelDriver::signIn(short sResult)
{
    kzstub::MyselfUserObject *pMyself = data().myself.get();
    const unsigned uId = pMyself ? pMyself->u.uId : 0;
    const QByteArray name = pMyself ? pMyself->u.name : QByteArray();
    fire<IMessageLoginObserver>([&](IMessageLoginObserver *p) {
        p->OnLoginResult(sResult, false, uId, name.constData(), sResult == 2 ? 0 : 1, "");
    });
}

void KernelDriver::logoutRemote(unsigned char ucReason)
{
    fire<IMessageLoginObserver>([=](IMessageLoginObserver *p) { p->OnLogoutRemote(ucReason); });
}

void KernelDriver::updateSelfInfo()
{
    kzstub::MyselfUserObject *pMyself = data().myself.get();
    const kzstub::UserData user = pMyself ? pMyself->u : kzstub::UserData();
    const unsigned short usStatus = static_cast<unsigned short>(data().iSelfStatus);
    fire<IMessageLoginObserver>([&](IMessageLoginObserver *p) {
        p->OnUpdateSelfInfo(user.uId, user.name.constData(), user.nick.constData(), usStatus);
    });
}

void KernelDriver::loseNetwork()
{
    store().setNetworkReconnecting(true);
    fire<IMessageLoginNetObserver>([](IMessageLoginNetObserver *p) { p->OnOffline(false); });
    fire<IMessageLoginNetObserver>([](IMessageLoginNetObserver *p) { p->OnReconnecting(); });
}

void KernelDriver::reconnect(bool bSucceeded)
{
    store().setNetworkReconnecting(false);
    fire<IMessageLoginNetObserver>(
        [=](IMessageLoginNetObserver *p) { p->OnReconnectingStop(bSucceeded); });
}

IChatMsg *KernelDriver::receiveBuddyMessage(const KernelMessageSpec &spec)
{
    kzstub::MessageData msg = messageData(spec, 0);
    const bool bMine = msg.uSenderId != 0 && data().myself && data().myself->u.uId == msg.uSenderId;
    const unsigned uPeer = bMine ? msg.uPeerId : msg.uSenderId;
    if (msg.uPeerId == 0)
        msg.uPeerId = uPeer;
    if (msg.uObjectId == 0)
        msg.uObjectId = uPeer;
    Ref<IChatMsg> message(new kzstub::SingleMsgObject(msg));
    if (uPeer != 0) {
        data().buddyLast.insert(uPeer, message);
        touchRecent(kzstub::ChatKindBuddy, uPeer, msg.uTime);
        if (!bMine)
            ++data().buddyUnread[uPeer];
    }
    fire<IMessageBuddyChatObserver>(
        [&](IMessageBuddyChatObserver *p) { p->OnBuddyChatMessage(message.get()); });
    fire<IMessageBuddyChatObserver>(
        [&](IMessageBuddyChatObserver *p) { p->OnBuddyChatUpdate(uPeer); });
    // The store keeps the last message; an earlier one lives until here.
    return uPeer != 0 ? data().buddyLast.value(uPeer).get() : nullptr;
}

IChatMsg *KernelDriver::receiveTgroupMessage(const KernelMessageSpec &spec)
{
    const kzstub::MessageData msg = messageData(spec, 6);
    Ref<IChatMsg> message(new kzstub::TgroupMsgObject(msg));
    data().groupLast.insert(msg.uObjectId, message);
    touchRecent(kzstub::ChatKindTgroup, msg.uObjectId, msg.uTime);
    const bool bMine = data().myself && data().myself->u.uId == msg.uSenderId;
    if (!bMine)
        ++data().groupUnread[msg.uObjectId];
    fire<IMessageTgroupChatObserver>(
        [&](IMessageTgroupChatObserver *p) { p->OnTgroupChatMessage(message.get()); });
    return data().groupLast.value(msg.uObjectId).get();
}

IChatMsg *KernelDriver::receiveOAMessage(const KernelMessageSpec &spec)
{
    kzstub::MessageData msg = messageData(spec, 8);
    msg.uOAId = msg.uObjectId;
    Ref<IOAMsg> message(new kzstub::OAMsgObject(msg));
    data().oaLast.insert(msg.uOAId, message);
    touchRecent(kzstub::ChatKindOA, msg.uOAId, msg.uTime);
    fire<IMessageOANewMessageObserver>(
        [&](IMessageOANewMessageObserver *p) { p->OnOANewMessage(message.get()); });
    return data().oaLast.value(msg.uOAId).get();
}

ITgroupVerifyNotice *KernelDriver::receiveVerifyNotice(int iKind, unsigned uSenderId, int iState,
    unsigned uTargetId, quint64 uNoticeId, unsigned uGroupId)
{
    Ref<kzstub::VerifyNoticeObject> notice(new kzstub::VerifyNoticeObject);
    notice->iKind = iKind;
    notice->uSenderId = uSenderId;
    notice->iState = iState;
    notice->uTargetId = uTargetId;
    notice->uNoticeId = uNoticeId;
    notice->uGroupId = uGroupId;
    // It lives until the next reset, like the store's messages.
    data().notices.append(notice);
    touchRecent(kzstub::ChatKindNotify, 9527, store().serverTime());
    fire<IMessageTgroupVerifyObserver>(
        [&](IMessageTgroupVerifyObserver *p) { p->OnTgroupVerifyNotify(notice.get()); });
    return notice.get();
}

void KernelDriver::recallBuddyMessage(unsigned uBuddyId, quint64 uMsgId, unsigned uRecallerId)
{
    IChatMsg *pLast = data().buddyLast.value(uBuddyId).get();
    if (auto *pMsg = static_cast<kzstub::SingleMsgObject *>(pLast)) {
        if (uMsgId == 0 || pMsg->m.uMsgId == uMsgId) {
            pMsg->m.iRecallMark = 1;
            pMsg->m.uRecallerId = uRecallerId;
        }
    }
    fire<IMessageBuddyChatRecallObserver>(
        [=](IMessageBuddyChatRecallObserver *p) { p->OnBuddyChatRecallNotify(uBuddyId); });
}

void KernelDriver::recallTgroupMessage(
    unsigned uGroupId, quint64 uMsgId, unsigned uRecallerId, const QString &strRecallerName)
{
    IChatMsg *pLast = data().groupLast.value(uGroupId).get();
    if (auto *pMsg = static_cast<kzstub::TgroupMsgObject *>(pLast)) {
        if (uMsgId == 0 || pMsg->m.uMsgId == uMsgId) {
            pMsg->m.iRecallMark = 1;
            pMsg->m.uRecallerId = uRecallerId;
            pMsg->m.recallerName = strRecallerName.toUtf8();
        }
    }
    fire<IMessageTgroupRecallObserver>(
        [=](IMessageTgroupRecallObserver *p) { p->OnTgroupRecallNotify(uGroupId); });
}

void KernelDriver::stickySession(int iKernelChatType, unsigned uId, bool bTopmost)
{
    if (const unsigned char ucKind = chatKindOf(iKernelChatType)) {
        unsigned uTop = 0;
        for (const Ref<kzstub::RecentChatObject> &chat : qAsConst(data().recents))
            uTop = qMax(uTop, chat->uSticky);
        store().ensureRecent(ucKind, uId)->uSticky = uTop + 1;
    }
    fire<IMessageStickySessionObserver>([=](IMessageStickySessionObserver *p) {
        p->OnAddStickySessionNotify(iKernelChatType, uId, bTopmost);
    });
}

void KernelDriver::unstickySession(int iKernelChatType, unsigned uId)
{
    if (const unsigned char ucKind = chatKindOf(iKernelChatType)) {
        if (kzstub::RecentChatObject *pChat = store().recent(ucKind, uId))
            pChat->uSticky = 0;
    }
    fire<IMessageStickySessionObserver>([=](IMessageStickySessionObserver *p) {
        p->OnDelStickySessionNotify(iKernelChatType, uId);
    });
}

void KernelDriver::setBuddyUnread(unsigned uBuddyId, unsigned uCount)
{
    data().buddyUnread.insert(uBuddyId, uCount);
    fire<IMessageBuddyUnreadMsgNumObserver>([=](IMessageBuddyUnreadMsgNumObserver *p) {
        p->OnBuddyUnreadMsgNumResponse(uBuddyId, uCount);
    });
}

void KernelDriver::setTgroupUnread(unsigned uGroupId, unsigned uCount)
{
    data().groupUnread.insert(uGroupId, uCount);
    fire<IMessageTgroupUnreadMsgNumObserver>([=](IMessageTgroupUnreadMsgNumObserver *p) {
        p->OnTgroupUnreadMsgNumResponse(uGroupId, uCount);
    });
}

void KernelDriver::setTgroupOperationUnread(unsigned uCount)
{
    data().uOperationUnread = uCount;
    fire<IMessageTgroupOperationMessageObserver>([=](IMessageTgroupOperationMessageObserver *p) {
        p->OnTgroupOperationUnreadMsgNumResponse(uCount > 0 ? 1 : 0, uCount);
    });
}

void KernelDriver::joinTgroupResult(unsigned uGroupId, unsigned short usResult)
{
    fire<IMessageTgroupJoinObserver>([=](IMessageTgroupJoinObserver *p) {
        p->OnTgroupJoinByIDResponse(uGroupId, usResult, "", 0, "", 0);
    });
}

void KernelDriver::dissolveTgroup(unsigned uGroupId)
{
    fire<IMessageTgroupDissolveObserver>([=](IMessageTgroupDissolveObserver *p) {
        p->OnTgroupDissolveNotify(uGroupId, 0, "", "", store().serverTime(), 0, true);
    });
    data().groups.remove(uGroupId);
    data().groupLast.remove(uGroupId);
    data().groupUnread.remove(uGroupId);
    store().removeRecent(kzstub::ChatKindTgroup, uGroupId);
}

void KernelDriver::removeTgroupMember(unsigned uGroupId, unsigned uMemberId)
{
    const bool bMyself = data().myself && data().myself->u.uId == uMemberId;
    if (kzstub::TgroupObject *pGroup = store().group(uGroupId)) {
        pGroup->members.remove(uMemberId);
        if (bMyself)
            pGroup->bAvailable = false;
    }
    fire<IMessageTgroupMemberShipObserver>([=](IMessageTgroupMemberShipObserver *p) {
        p->OnTgroupMemberShip7(uGroupId, 0, uMemberId, 0, "");
    });
}

void KernelDriver::startTgroupSession(unsigned uGroupId)
{
    if (kzstub::TgroupObject *pGroup = store().group(uGroupId)) {
        if (!pGroup->channel) {
            pGroup->channel = Ref<kzstub::TgroupChannelObject>(new kzstub::TgroupChannelObject);
            pGroup->channel->uGroupId = uGroupId;
            pGroup->channel->uHostId = pGroup->uOwnerId;
        }
        pGroup->channel->bLiving = true;
        pGroup->channel->iSessionState = 1;
    }
    fire<IMessageTgroupSessionObserver>(
        [=](IMessageTgroupSessionObserver *p) { p->OnTgroupSessionStart(uGroupId); });
}

void KernelDriver::endTgroupSession(unsigned uGroupId, unsigned uReason)
{
    if (kzstub::TgroupObject *pGroup = store().group(uGroupId)) {
        if (pGroup->channel) {
            pGroup->channel->bLiving = false;
            pGroup->channel->iSessionState = 0;
        }
    }
    fire<IMessageTgroupSessionObserver>(
        [=](IMessageTgroupSessionObserver *p) { p->OnTgroupSessionEnd(uGroupId, uReason); });
}

void KernelDriver::changeTgroupRole(unsigned uGroupId, int iRole)
{
    if (kzstub::TgroupObject *pGroup = store().group(uGroupId)) {
        pGroup->iMyRole = iRole;
        pGroup->bAvailable = iRole >= 0 && iRole <= 4;
        if (iRole == 2 && data().myself)
            pGroup->uOwnerId = data().myself->u.uId;
    }
    fire<IMessageTgroupAuthorityObserver>(
        [=](IMessageTgroupAuthorityObserver *p) { p->OnTgroupRoleChange(uGroupId, iRole); });
}

void KernelDriver::renameTgroup(unsigned uGroupId, const QString &strName)
{
    if (kzstub::TgroupObject *pGroup = store().group(uGroupId))
        pGroup->name = strName.toUtf8();
    fire<IMessageTgroupListObserver>(
        [=](IMessageTgroupListObserver *p) { p->OnTgroupListBaseInfoNotify(uGroupId); });
}

void KernelDriver::watchedChange(bool bChanged)
{
    // The kernel's object lives for the callback only.
    const Ref<kzstub::WatchedInfoObject> info(new kzstub::WatchedInfoObject);
    info->bChanged = bChanged;
    fire<IMessageWatchingOrWatchedObserver>(
        [&](IMessageWatchingOrWatchedObserver *p) { p->OnWatchedChange(info.get()); });
}

KernelChannelState KernelDriver::tgroupChannel(unsigned uGroupId)
{
    KernelChannelState state;
    kzstub::TgroupObject *pGroup = store().group(uGroupId);
    if (!pGroup || !pGroup->channel)
        return state;
    const kzstub::TgroupChannelObject &channel = *pGroup->channel;
    state.bActive = channel.bActive;
    state.uHostId = channel.uHostId;
    state.uSelfId = channel.uSelfId;
    state.iRecoverState = channel.iRecoverState;
    state.bRecovering = channel.bRecovering;
    state.iNetworkState = pGroup->avNetwork ? pGroup->avNetwork->iState : 0;
    return state;
}

void KernelDriver::setTgroupChannel(unsigned uGroupId, const KernelChannelState &state)
{
    kzstub::TgroupObject *pGroup = store().group(uGroupId);
    if (!pGroup)
        return;
    if (!pGroup->channel) {
        pGroup->channel = Ref<kzstub::TgroupChannelObject>(new kzstub::TgroupChannelObject);
        pGroup->channel->uGroupId = uGroupId;
        pGroup->channel->board = Ref<kzstub::BoardContentObject>(new kzstub::BoardContentObject);
    }
    if (!pGroup->avNetwork)
        pGroup->avNetwork = Ref<kzstub::AvNetworkObject>(new kzstub::AvNetworkObject);
    kzstub::TgroupChannelObject &channel = *pGroup->channel;
    channel.bActive = state.bActive;
    channel.uHostId = state.uHostId;
    channel.uSelfId = state.uSelfId;
    channel.iRecoverState = state.iRecoverState;
    channel.bRecovering = state.bRecovering;
    pGroup->avNetwork->iState = state.iNetworkState;
    const int iRecoverState = state.iRecoverState;
    const int iNetworkState = state.iNetworkState;
    fire<IMessageTgroupRecoverObserver>(
        [=](IMessageTgroupRecoverObserver *p) { p->OnTgroupRecover3(uGroupId, iRecoverState); });
    fire<IMessageTgroupRecoverObserver>(
        [=](IMessageTgroupRecoverObserver *p) { p->OnTgroupRecover4(uGroupId, iNetworkState); });
}

} // namespace kz
