#pragma once

#include <QMap>
#include <QObject>

class CommonWndContainer;

// Tells each hosted-window container when its window is destroyed, whoever
// destroys it, so that the container never touches or deletes it again.
class CommonWndLife : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CommonWndLife)

public:
    static CommonWndLife *instance();

    void add(CommonWndContainer *container, QObject *window);
    void remove(CommonWndContainer *container);
    bool contains(const QObject *window) const;

public slots:
    void destroyedNotify(QObject *obj);

private:
    CommonWndLife() = default;

    QMap<QObject *, CommonWndContainer *> m_mapWindows;
};
