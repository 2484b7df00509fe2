#pragma once

#include <QApplication>
#include <QJsonObject>
#include <QLocale>
#include <QObject>
#include <QPointer>

class CustomEvent;
class IM;
class MessageStream;
struct NotifyParam;

// The application around the library, as a client's would be: it loads the
// signed-in user's data into the kernel, constructs the one IM, creates the
// tray and the main window, tells the library that the sign-in succeeded, and
// serves what the library asks of it: the command events it posts to the
// application object and the notifications it pushes.
class DemoHost : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(DemoHost)

public:
    explicit DemoHost(QObject *parent = nullptr);
    // Tears the client down in the order a host does: stream, main window,
    // tray, facade.
    ~DemoHost() override;

    // Loads the user (the kernel stand-in's sample without a file), tells the
    // kernel the client's language, signs in and shows the client. False,
    // with *pError, when the data cannot be read.
    bool start(const QString &strDataFile, QLocale::Language language, QString *pError);

    IM *im() const;
    MessageStream *stream() const;

    // One command event the library posted to the application object.
    void handleCommand(const CustomEvent &event);

private:
    void onPushed(NotifyParam *pParam);
    // The library's main window for a signed-in user, as after a sign-in.
    void showClient();
    // Back to a signed-in client after the user asked for another account
    // or company: the demo has one user, who signs in again after a moment.
    void signInAgain();
    void quit();

    QJsonObject m_userData;
    QPointer<IM> m_pIM;
    QPointer<MessageStream> m_pStream;
};

// The application object: the library posts its command events here.
class DemoApplication : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY(DemoApplication)

public:
    DemoApplication(int &argc, char **argv);

    void setHost(DemoHost *pHost) { m_pHost = pHost; }

protected:
    bool event(QEvent *event) override;

private:
    QPointer<DemoHost> m_pHost;
};
