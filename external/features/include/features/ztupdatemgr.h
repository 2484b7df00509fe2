#pragma once

#include <QtGlobal>

// The client's updater. Its check and download belong to the application;
// here the user's request is counted.
class ZTUpdateMgr
{
public:
    static ZTUpdateMgr &getInstance();

    void onUpgradeButtonClicked() { ++m_nRequests; }
    int upgradeRequests() const { return m_nRequests; }

private:
    ZTUpdateMgr() = default;
    Q_DISABLE_COPY(ZTUpdateMgr)

    int m_nRequests = 0;
};
