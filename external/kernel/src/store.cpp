#include "store.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QTimer>
#include <QUuid>

namespace kzstub {

namespace {

const kz::KernelService kAllServices[] = {
    kz::KernelService::Login,
    kz::KernelService::Buddy,
    kz::KernelService::Tgroup,
    kz::KernelService::UserInfo,
    kz::KernelService::OfficialAccount,
    kz::KernelService::Miscellaneous,
    kz::KernelService::Http,
    kz::KernelService::DataCenter,
    kz::KernelService::DataReportPanel,
    kz::KernelService::DataReportOfficial,
    kz::KernelService::AvEngineCenter,
    kz::KernelService::UserFace,
};

} // namespace

KernelStore &KernelStore::instance()
{
    // Never destroyed: observers that remove themselves while the process
    // ends must still find it.
    static KernelStore *const pStore = new KernelStore;
    return *pStore;
}

KernelStore::KernelStore()
{
    for (kz::KernelService service : kAllServices)
        m_services.insert(int(service), Ref<IUnknown>(createService(service)));
    reset();
}

KernelStore::~KernelStore() = default;

void KernelStore::reset()
{
    ++m_uGeneration;
    m_pDeliverer.reset();
    m_data = StoreData();
    m_disabled.clear();
    m_observers.clear();
    m_observerEvents.clear();
    m_requests.clear();
    m_requestResults.clear();
    m_responseResults.clear();
    m_bAutoRespond = true;
    m_strDeviceId.clear();
    m_uLegalitySeq = 0;
    m_legalityRefusalText.clear();
    // Not the web profile's flag: the engine's shared profile is set up once
    // in a process, whatever becomes of the kernel's data.
    m_bNetworkReconnecting = false;
}

void KernelStore::replaceData(StoreData &&data)
{
    m_data = std::move(data);
}

bool KernelStore::isEnabled(kz::KernelService service) const
{
    return !m_disabled.value(int(service), false);
}

void KernelStore::setEnabled(kz::KernelService service, bool bEnabled)
{
    m_disabled.insert(int(service), !bEnabled);
}

IUnknown *KernelStore::service(kz::KernelService service) const
{
    return isEnabled(service) ? m_services.value(int(service)).get() : nullptr;
}

void KernelStore::addObserver(const char *lpInterface, IUnknown *pObserver)
{
    if (!pObserver)
        return;
    QVector<IUnknown *> &list = m_observers[QByteArray(lpInterface)];
    const bool bNew = !list.contains(pObserver);
    if (bNew)
        list.append(pObserver);
    m_observerEvents.append({true, bNew, QString::fromLatin1(lpInterface), pObserver, ++m_uOrder});
}

void KernelStore::removeObserver(const char *lpInterface, IUnknown *pObserver)
{
    if (!pObserver)
        return;
    const auto it = m_observers.find(QByteArray(lpInterface));
    const bool bFound = it != m_observers.end() && it->removeOne(pObserver);
    m_observerEvents.append(
        {false, bFound, QString::fromLatin1(lpInterface), pObserver, ++m_uOrder});
}

QVector<IUnknown *> KernelStore::observers(const char *lpInterface) const
{
    return m_observers.value(QByteArray(lpInterface));
}

bool KernelStore::isRegistered(const char *lpInterface, const void *pObserver) const
{
    const auto it = m_observers.constFind(QByteArray(lpInterface));
    if (it == m_observers.constEnd())
        return false;
    for (const IUnknown *p : *it) {
        if (p == pObserver)
            return true;
    }
    return false;
}

int KernelStore::observerCount(const char *lpInterface) const
{
    return m_observers.value(QByteArray(lpInterface)).size();
}

int KernelStore::observerCount() const
{
    int iCount = 0;
    for (const QVector<IUnknown *> &list : m_observers)
        iCount += list.size();
    return iCount;
}

int KernelStore::record(const QString &strName, const QVariantList &args)
{
    m_requests.append({strName, args, ++m_uOrder});
    return m_requestResults.value(strName, 0);
}

void KernelStore::setRequestResult(const QString &strName, int iResult)
{
    m_requestResults.insert(strName, iResult);
}

void KernelStore::setResponseResult(const QString &strName, int iResult)
{
    m_responseResults.insert(strName, iResult);
}

void KernelStore::answerLater(std::function<void()> answer)
{
    if (!m_bAutoRespond)
        return;
    if (!m_pDeliverer)
        m_pDeliverer.reset(new QObject);
    const quint64 uGeneration = m_uGeneration;
    QTimer::singleShot(0, m_pDeliverer.data(), [this, uGeneration, answer]() {
        if (uGeneration == m_uGeneration)
            answer();
    });
}

TgroupObject *KernelStore::group(unsigned uGroupId) const
{
    return m_data.groups.value(uGroupId).get();
}

RecentChatObject *KernelStore::recent(unsigned char ucKind, unsigned uId) const
{
    return m_data.recents.value(chatKey(ucKind, uId)).get();
}

RecentChatObject *KernelStore::ensureRecent(unsigned char ucKind, unsigned uId)
{
    const quint64 uKey = chatKey(ucKind, uId);
    Ref<RecentChatObject> &chat = m_data.recents[uKey];
    if (!chat) {
        chat = Ref<RecentChatObject>(new RecentChatObject);
        chat->uKey = uKey;
        chat->ucKind = ucKind;
        chat->uObjectId = uId;
        chat->uTime = serverTime();
    }
    return chat.get();
}

void KernelStore::removeRecent(unsigned char ucKind, unsigned uId)
{
    m_data.recents.remove(chatKey(ucKind, uId));
}

unsigned KernelStore::serverTime() const
{
    return m_data.uServerTime;
}

QString KernelStore::deviceId() const
{
    if (!m_strDeviceId.isEmpty())
        return m_strDeviceId;
    // A stable id that does not reveal the machine's own.
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName().toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash("zembra-device:" + machine, QCryptographicHash::Sha256)
            .toHex()
            .left(32));
}

} // namespace kzstub
