/*
 * Publishes one ScreenInfo record in a shared memory block keyed by the id. The first write
 * creates or joins the block, and reading works only once such a write has attached this manager.
 * Both directions copy the raw bytes while holding the block's lock.
 */
#include "common/sharedmemorymgr.h"

#include <cstring>

#include "log/kzlog.h"

SharedMemoryMgr *SharedMemoryMgr::s_pInstance = nullptr;

SharedMemoryMgr::SharedMemoryMgr(const QString &id, QObject *parent)
    : QObject(parent)
    , m_strId(id)
    , m_memory(id)
{
    s_pInstance = this;
}

SharedMemoryMgr::~SharedMemoryMgr()
{
    // A later manager may have taken the pointer over; it must then stay.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

SharedMemoryMgr *SharedMemoryMgr::instance()
{
    return s_pInstance;
}

bool SharedMemoryMgr::writeScreenInfo(const sync_scinfo::ScreenInfo &info)
{
    const int size = int(sizeof(sync_scinfo::ScreenInfo));
    // create() fails when the block already exists, and attach() then joins it.
    if (!m_memory.isAttached() && !m_memory.create(size) && !m_memory.attach()) {
        kz::KzLog::Add(kz::TraceLevelFailure, kz::TraceModuleIm, 0,
            "SharedMemoryMgr: no shared memory: %s", qUtf8Printable(m_memory.errorString()));
        return false;
    }
    if (m_memory.size() < size || !m_memory.lock())
        return false;
    std::memcpy(m_memory.data(), &info, sizeof info);
    m_memory.unlock();
    return true;
}

bool SharedMemoryMgr::readScreenInfo(sync_scinfo::ScreenInfo *info)
{
    if (!info || !m_memory.isAttached() || m_memory.size() < int(sizeof *info) || !m_memory.lock())
        return false;
    std::memcpy(info, m_memory.constData(), sizeof *info);
    m_memory.unlock();
    return true;
}
