#include "toolkit/commonwndlife.h"

#include "toolkit/commonwndcontainer.h"

CommonWndLife *CommonWndLife::instance()
{
    static CommonWndLife life;
    return &life;
}

void CommonWndLife::add(CommonWndContainer *container, QObject *window)
{
    if (!container || !window)
        return;
    auto it = m_mapWindows.find(window);
    if (it != m_mapWindows.end()) {
        it.value() = container;
        return;
    }
    m_mapWindows.insert(window, container);
    connect(window, &QObject::destroyed, this, &CommonWndLife::destroyedNotify);
}

void CommonWndLife::remove(CommonWndContainer *container)
{
    for (auto it = m_mapWindows.begin(); it != m_mapWindows.end();) {
        if (it.value() == container) {
            disconnect(it.key(), &QObject::destroyed, this, &CommonWndLife::destroyedNotify);
            it = m_mapWindows.erase(it);
        } else {
            ++it;
        }
    }
}

bool CommonWndLife::contains(const QObject *window) const
{
    return m_mapWindows.contains(const_cast<QObject *>(window));
}

void CommonWndLife::destroyedNotify(QObject *obj)
{
    auto it = m_mapWindows.find(obj);
    if (it == m_mapWindows.end())
        return;
    CommonWndContainer *container = it.value();
    disconnect(obj, &QObject::destroyed, this, &CommonWndLife::destroyedNotify);
    m_mapWindows.erase(it);
    container->onWindowDestroyed();
}
