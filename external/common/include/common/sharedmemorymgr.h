#pragma once

#include <QObject>
#include <QSharedMemory>

#include "common/screeninfo.h"

// The shared memory block through which the screen-information program reads
// the main window's screen. One manager at a time: instance() returns it while
// it lives, null before and after.
class SharedMemoryMgr : public QObject
{
    Q_OBJECT

public:
    SharedMemoryMgr(const QString &id, QObject *parent);
    ~SharedMemoryMgr() override;

    static SharedMemoryMgr *instance();

    // Creates the block on first use; false when the system refuses it.
    bool writeScreenInfo(const sync_scinfo::ScreenInfo &info);
    // What the block holds now (false when nothing was written yet).
    bool readScreenInfo(sync_scinfo::ScreenInfo *info);

    // The key another process attaches to the block with.
    QString getScreenMemID() const { return m_strId; }

private:
    Q_DISABLE_COPY(SharedMemoryMgr)

    static SharedMemoryMgr *s_pInstance;
    QString m_strId;
    QSharedMemory m_memory;
};
