#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Records the application command events that reach the application object
// from its construction on; events queued before it are dropped. Each one is
// written "CustomEvent(command, param1, param2, flag, "text")".
class CustomEventCatcher : public QObject
{
public:
    CustomEventCatcher();
    ~CustomEventCatcher() override;

    // What has arrived so far.
    QStringList seen() const { return m_lstSeen; }
    // Delivers what is queued, then tells everything that arrived.
    QStringList delivered();

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    QStringList m_lstSeen;
};
