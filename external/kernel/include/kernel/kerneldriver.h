#pragma once

// The driver of the kernel stand-in, for tests and the demo host: it fills the
// store, switches services off and on, scripts the outcome of requests, fires
// observer callbacks, and records what the client asked of the kernel.
// Everything here runs on the GUI thread.

#include <QByteArray>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "kernel/kernel.h"

namespace kz {

enum class KernelService {
    Login,
    Buddy,
    Tgroup,
    UserInfo,
    OfficialAccount,
    Miscellaneous,
    Http,
    DataCenter,
    DataReportPanel,
    DataReportOfficial,
    AvEngineCenter,
    UserFace,
};

// One call the client made: a request, a report or a channel operation.
struct KernelRequest
{
    QString strName;
    QVariantList args;
    quint64 uOrder = 0; // shared with the observer events: which came first

    // "RequestAddStickySession(1, 5)"; texts are quoted.
    QString toString() const;
};

// One observer registration or removal, in the order they happened. A removal
// of an observer that was not registered is recorded too, with bEffective
// false.
struct KernelObserverEvent
{
    bool bAdd = true;
    bool bEffective = true;
    QString strInterface;
    const void *pObserver = nullptr;
    quint64 uOrder = 0; // shared with the requests
};

// A message to put into the store and announce. Zero ids and times are filled
// in: the message id with the next free one, the time with the server time.
struct KernelMessageSpec
{
    quint64 uMsgId = 0;
    unsigned uSenderId = 0;
    QString strSenderName;
    QString strSenderNick;
    unsigned uContentType = 0; // eChatMsgType
    QString strText;
    QString strContent; // defaults to the text
    int iSubType = 0;
    int iRecallMark = 0;
    unsigned uRecallerId = 0;
    QString strRecallerName;
    unsigned uPeerId = 0; // buddy message: the other party (when the user sent it)
    unsigned uObjectId = 0; // group message: the group; official account: the account
    int iAudioFlag = 0;
    bool bMarkA = false;
    bool bMarkB = false;
    bool bNotice = false;
    bool bFriendRelation = false;
    unsigned uTime = 0;
    QMap<int, QVariant> extras; // IChatMsgExtra fields: texts or integers
};

// What a group's class channel tells the client, as setTgroupChannel sets it.
struct KernelChannelState
{
    bool bActive = false; // the user is in this channel's live session
    unsigned uHostId = 0;
    unsigned uSelfId = 0;
    int iRecoverState = 0; // 3: the channel is being restored
    bool bRecovering = false;
    int iNetworkState = 0; // the class media's network state; 4 while connected
};

class KernelDriver
{
public:
    // An empty store, every service on, no script, empty records and no
    // registered observers (to clear only the records, use clearRequests and
    // clearObserverEvents). Answers not yet delivered are dropped, and data
    // objects handed out before are released. The flag that the process's
    // shared web profile is set up stays as it was.
    static void reset();

    // Replaces the store with a user's data; on failure the store is left as
    // it was and *pError (when given) says what is wrong and where.
    static bool loadJsonFile(const QString &strPath, QString *pError = nullptr);
    static bool loadJson(const QByteArray &json, QString *pError = nullptr);
    // The sample user's data shipped with the stand-in.
    static QString samplePath();

    static void setServiceEnabled(KernelService service, bool bEnabled);
    static void setAllServicesEnabled(bool bEnabled);

    // What a request returns at once (default 0). A request that returns a
    // non-zero value delivers nothing later.
    static void setRequestResult(const QString &strRequest, int iResult);
    // The result code a request's later answer carries (default 0, success).
    static void setResponseResult(const QString &strRequest, int iResult);
    // Off: requests are recorded and return their result but are never
    // answered, so a test can answer them itself.
    static void setAutoRespond(bool bAutoRespond);

    static QVector<KernelRequest> requests();
    // The names of the recorded calls, in order.
    static QStringList requestNames();
    // Recorded calls as text ("RequestQuitTgroup(7)"), in order.
    static QStringList requestLog();
    static void clearRequests();

    static QVector<KernelObserverEvent> observerEvents();
    // "add IMessageBuddyChatObserver", "remove ...", in order.
    static QStringList observerLog();
    static void clearObserverEvents();
    // The recorded calls and the observer registrations and removals, each
    // written as in its own log, in the one order they happened.
    static QStringList callLog();
    static int observerCount(const char *lpInterface);
    static int observerCount();
    static bool isObserverRegistered(const char *lpInterface, const void *pObserver);

    // Calls f(observer) for every observer of interface I registered now, in
    // the order of registration. An observer removed by an earlier call of
    // the same round is skipped; one added during the round waits for the
    // next. Returns how many were called.
    template<class I, class F> static int fire(F f)
    {
        int iCalled = 0;
        const QVector<IUnknown *> observers = registeredObservers(I::interfaceName());
        for (IUnknown *pObserver : observers) {
            if (!isObserverRegistered(I::interfaceName(), pObserver))
                continue;
            f(static_cast<I *>(pObserver));
            ++iCalled;
        }
        return iCalled;
    }

    // Session state.
    static void setServerTime(unsigned uServerTime);
    static void setNetworkReconnecting(bool bReconnecting);
    static void setSelfStatus(int iStatus);
    static void setMessageSoundBlocked(bool bBlocked);
    static void setMessageSoundSwitch(bool bOn);
    static void setAppLanguage(QLocale::Language language);
    static void setAccessToken(const QByteArray &token);
    static void setCookies(const QMap<QByteArray, QByteArray> &cookies);
    static void setDeviceId(const QString &strDeviceId);
    static void setAvatarFolder(const QString &strFolder);

    // Sign-in and connection, each firing its callbacks.
    static void signIn(short sResult = LoginResultSucceeded);
    static void logoutRemote(unsigned char ucReason = 0);
    static void updateSelfInfo();
    static void loseNetwork();
    static void reconnect(bool bSucceeded = true);

    // Incoming messages: stored as the conversation's last message (the
    // conversation joins the recent list when missing), then announced to the
    // chat observers. A buddy message is also announced by
    // OnBuddyChatUpdate with its peer. The message stays owned by the store.
    static IChatMsg *receiveBuddyMessage(const KernelMessageSpec &spec);
    static IChatMsg *receiveTgroupMessage(const KernelMessageSpec &spec);
    static IChatMsg *receiveOAMessage(const KernelMessageSpec &spec);
    static ITgroupVerifyNotice *receiveVerifyNotice(int iKind, unsigned uSenderId, int iState,
        unsigned uTargetId, quint64 uNoticeId, unsigned uGroupId);
    // Marks the conversation's last message recalled (when its id matches or
    // uMsgId is 0) and fires the recall notify.
    static void recallBuddyMessage(unsigned uBuddyId, quint64 uMsgId, unsigned uRecallerId);
    static void recallTgroupMessage(
        unsigned uGroupId, quint64 uMsgId, unsigned uRecallerId, const QString &strRecallerName);

    // Sticky sessions and unread numbers, stored and announced.
    static void stickySession(int iKernelChatType, unsigned uId, bool bTopmost = true);
    static void unstickySession(int iKernelChatType, unsigned uId);
    static void setBuddyUnread(unsigned uBuddyId, unsigned uCount);
    static void setTgroupUnread(unsigned uGroupId, unsigned uCount);
    static void setTgroupOperationUnread(unsigned uCount);

    // Groups.
    static void joinTgroupResult(unsigned uGroupId, unsigned short usResult);
    static void dissolveTgroup(unsigned uGroupId);
    static void removeTgroupMember(unsigned uGroupId, unsigned uMemberId);
    static void startTgroupSession(unsigned uGroupId);
    static void endTgroupSession(unsigned uGroupId, unsigned uReason = 0);
    // The group's class channel as it stands (all zero without one).
    static KernelChannelState tgroupChannel(unsigned uGroupId);
    // Changes a known group's channel at run time, making it when missing,
    // then fires OnTgroupRecover3 (with the recover state) and
    // OnTgroupRecover4 (with the network state). Unknown groups: nothing.
    static void setTgroupChannel(unsigned uGroupId, const KernelChannelState &state);

    // Run-time changes of a group the user is in, each stored and announced.
    // Roles 0 to 4 (member, administrator, owner, teacher, assistant) make the
    // user a full member; any other role (5: a visitor of the class channel)
    // leaves the group unavailable. Role 2 also makes the user its owner.
    // Fires OnTgroupRoleChange; an unknown group is announced unchanged.
    static void changeTgroupRole(unsigned uGroupId, int iRole);
    // Fires OnTgroupListBaseInfoNotify after the name has changed.
    static void renameTgroup(unsigned uGroupId, const QString &strName);

    // The user's fans: fires OnWatchedChange with an object carrying the flag.
    static void watchedChange(bool bChanged = true);

    // The text a refused legality check answers with, the kernel's version of
    // the text it was given (empty: that text unchanged). Checks are numbered
    // from 1 after each reset; the result comes from setResponseResult.
    static void setLegalityRefusalText(const QString &strText);

private:
    static QVector<IUnknown *> registeredObservers(const char *lpInterface);
};

} // namespace kz
