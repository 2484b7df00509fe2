#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

// Signs the user in automatically on the client's web pages opened outside.
class AutoLogin : public QObject
{
    Q_OBJECT

public:
    explicit AutoLogin(QWidget *parent);

    // The address that signs the user in before it shows url. The sign-in is
    // already carried by the verify address the callers build, so the address
    // comes back as it is; each request is recorded.
    static QString getAutoLoginUrl(const QString &url);

    static QStringList requests();
    static void clearRecord();

private:
    Q_DISABLE_COPY(AutoLogin)
};
