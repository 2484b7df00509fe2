#pragma once

// The stand-in's one store: the signed-in user's data, the observer lists,
// the switches and script a test sets, and the records of what the client
// asked. It lives for the process and runs on the GUI thread.

#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QScopedPointer>
#include <QString>
#include <QVector>

#include <functional>

#include "kernel/kerneldriver.h"
#include "objects.h"

namespace kzstub {

// Everything a JSON file describes; replaced as a whole on load.
struct StoreData
{
    Ref<MyselfUserObject> myself;
    unsigned uKzMyselfId = 0;
    QByteArray platformName;
    int iSelfStatus = 0;
    unsigned uServerTime = 0;
    unsigned uSendFlowerNum = 0;
    QByteArray accessToken;
    QMap<QByteArray, QByteArray> cookies;
    bool bMessageSoundBlocked = false;
    Ref<FileBaseSettingObject> fileBaseSetting;
    QLocale::Language language = QLocale::AnyLanguage; // Any: the default locale's
    QString strAvatarFolder;
    QStringList clientPageUrls;
    bool bAvatarHotSpot = false;
    bool bClassChartHotSpot = false;

    QMap<unsigned, Ref<FriendUserObject>> friends;
    QMap<unsigned, Ref<FriendGroupObject>> friendGroups;
    QMap<unsigned, Ref<TgroupObject>> groups;
    QMap<unsigned, Ref<OfficialAccountObject>> accounts;
    Ref<CompanyObject> company;

    QMap<quint64, Ref<RecentChatObject>> recents;
    QMap<unsigned, Ref<IChatMsg>> buddyLast;
    QMap<unsigned, Ref<IChatMsg>> groupLast;
    QMap<unsigned, Ref<IOAMsg>> oaLast;
    QMap<unsigned, unsigned> buddyUnread;
    QMap<unsigned, unsigned> groupUnread;
    unsigned uOperationUnread = 0;
    QVector<Ref<VerifyNoticeObject>> notices;
    quint64 uNextMsgId = 1;
};

// Kinds of chat objects, as IRecentChat::GetKind reports them.
enum ChatKind : unsigned char {
    ChatKindBuddy = 1,
    ChatKindTgroup = 2,
    ChatKindOA = 3,
    ChatKindNotify = 4,
};

inline quint64 chatKey(unsigned char ucKind, unsigned uId)
{
    return (quint64(ucKind) << 32) | uId;
}

class KernelStore
{
public:
    static KernelStore &instance();

    void reset();
    void replaceData(StoreData &&data);

    StoreData &data() { return m_data; }
    bool isEnabled(kz::KernelService service) const;
    void setEnabled(kz::KernelService service, bool bEnabled);
    IUnknown *service(kz::KernelService service) const;

    // Observer lists, keyed by interface name.
    void addObserver(const char *lpInterface, IUnknown *pObserver);
    void removeObserver(const char *lpInterface, IUnknown *pObserver);
    QVector<IUnknown *> observers(const char *lpInterface) const;
    bool isRegistered(const char *lpInterface, const void *pObserver) const;
    int observerCount(const char *lpInterface) const;
    int observerCount() const;
    const QVector<kz::KernelObserverEvent> &observerEvents() const { return m_observerEvents; }
    void clearObserverEvents() { m_observerEvents.clear(); }

    // Records the call; returns what the script says it returns.
    int record(const QString &strName, const QVariantList &args);
    const QVector<kz::KernelRequest> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    void setRequestResult(const QString &strName, int iResult);
    void setResponseResult(const QString &strName, int iResult);
    int responseResult(const QString &strName) const { return m_responseResults.value(strName); }
    void setAutoRespond(bool bAutoRespond) { m_bAutoRespond = bAutoRespond; }

    // A request's answer, on the next turn of the event loop; dropped when
    // the store is reset first or automatic answers are off.
    void answerLater(std::function<void()> answer);

    template<class I, class F> void fire(F f) const { kz::KernelDriver::fire<I>(f); }

    // Lookups shared by the services and the plain functions.
    TgroupObject *group(unsigned uGroupId) const;
    RecentChatObject *recent(unsigned char ucKind, unsigned uId) const;
    RecentChatObject *ensureRecent(unsigned char ucKind, unsigned uId);
    void removeRecent(unsigned char ucKind, unsigned uId);
    quint64 nextMsgId() { return m_data.uNextMsgId++; }
    unsigned serverTime() const;

    // Secrets and web-profile state outside the user's data.
    QString deviceId() const;
    void setDeviceId(const QString &strDeviceId) { m_strDeviceId = strDeviceId; }
    bool isWebengineProfileInit() const { return m_bWebengineProfileInit; }
    void setWebengineProfileInit(bool b) { m_bWebengineProfileInit = b; }
    bool isNetworkReconnecting() const { return m_bNetworkReconnecting; }
    void setNetworkReconnecting(bool b) { m_bNetworkReconnecting = b; }

    unsigned nextLegalitySeq() { return ++m_uLegalitySeq; }
    QByteArray legalityRefusalText() const { return m_legalityRefusalText; }
    void setLegalityRefusalText(const QByteArray &text) { m_legalityRefusalText = text; }

private:
    KernelStore();
    ~KernelStore();
    Q_DISABLE_COPY(KernelStore)

    StoreData m_data;
    QHash<int, Ref<IUnknown>> m_services;
    QHash<int, bool> m_disabled;
    QHash<QByteArray, QVector<IUnknown *>> m_observers;
    QVector<kz::KernelObserverEvent> m_observerEvents;
    QVector<kz::KernelRequest> m_requests;
    QHash<QString, int> m_requestResults;
    QHash<QString, int> m_responseResults;
    bool m_bAutoRespond = true;
    quint64 m_uOrder = 0;
    // Answers scheduled before a reset must not land after it.
    quint64 m_uGeneration = 0;
    QScopedPointer<QObject> m_pDeliverer;
    QString m_strDeviceId;
    bool m_bWebengineProfileInit = false;
    bool m_bNetworkReconnecting = false;
    unsigned m_uLegalitySeq = 0;
    QByteArray m_legalityRefusalText;
};

// Services are created once and kept by the store.
IUnknown *createService(kz::KernelService service);
IUnknown *createDataCenter();

enum AvatarKind { AvatarUser, AvatarTgroup, AvatarOA };
// The image file the store holds for the id, or an empty text.
QString avatarPath(AvatarKind kind, unsigned uId, int iSize);

} // namespace kzstub
