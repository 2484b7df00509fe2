// The demo host's session in its own process: the application object, the
// host and the library together, driven by the requests the library pushes
// to the application, as the main menu and the tray push them.
#include <QtTest>

#include <QTimer>

#include "common/commonnotify.h"
#include "common/notifyparam.h"
#include "demohost.h"
#include "shell/im.h"

namespace {

// Far beyond the host's pretend sign-in (1.5 s); reached only when the
// session never comes back.
constexpr int kGiveUpMs = 60000;

// How the event loop of a session ended.
enum Ending { EndedByApplication = 0, ClientBack = 1, GaveUp = 2 };

void push(int type)
{
    NotifyParam param(type);
    CommonNotify::getInstance()->pushNotify(&param, true);
}

// Runs the application's event loop, as the host's main() does, until the
// application is told to quit or the main window is back. The application's
// own loop, since Qt ends only that one when the last window closes.
int runUntilClientBack(IM *pIM)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, qApp, [pIM] {
        if (pIM->getMainForm() && pIM->getMainForm()->isVisible())
            QCoreApplication::exit(ClientBack);
    });
    poll.start(10);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(GaveUp); });
    giveUp.start(kGiveUpMs);
    return QCoreApplication::exec();
}

} // namespace

class tst_DemoSession : public QObject
{
    Q_OBJECT

private slots:
    void changeOfAccountSignsInAgain_data();
    void changeOfAccountSignsInAgain();
    void quitEndsTheSession();
};

void tst_DemoSession::changeOfAccountSignsInAgain_data()
{
    QTest::addColumn<int>("request");
    QTest::addRow("another account") << int(NotifyParam::NotifyChangeAccount);
    QTest::addRow("another company") << int(NotifyParam::NotifyChangeCompany);
}

// Signing out closes the last window the client has; the client stays in the
// notification area and comes back once the user is signed in again.
void tst_DemoSession::changeOfAccountSignsInAgain()
{
    QFETCH(int, request);
    DemoHost host;
    static_cast<DemoApplication *>(qApp)->setHost(&host);
    QString strError;
    QVERIFY2(host.start(QString(), QLocale::English, &strError), qPrintable(strError));
    QWidget *pFirst = host.im()->getMainForm();
    QVERIFY(pFirst);
    QVERIFY(QTest::qWaitForWindowExposed(pFirst));

    QTimer::singleShot(0, &host, [request] { push(request); });
    QCOMPARE(runUntilClientBack(host.im()), int(ClientBack));
    QVERIFY(host.im()->getMainForm() != pFirst);
    static_cast<DemoApplication *>(qApp)->setHost(nullptr);
}

void tst_DemoSession::quitEndsTheSession()
{
    DemoHost host;
    static_cast<DemoApplication *>(qApp)->setHost(&host);
    QString strError;
    QVERIFY2(host.start(QString(), QLocale::English, &strError), qPrintable(strError));
    QVERIFY(QTest::qWaitForWindowExposed(host.im()->getMainForm()));

    QTimer::singleShot(0, &host, [] { push(NotifyParam::NotifyQuit); });
    QCOMPARE(runUntilClientBack(host.im()), int(EndedByApplication));
    QVERIFY(!host.im()->getMainForm());
    static_cast<DemoApplication *>(qApp)->setHost(nullptr);
}

int main(int argc, char **argv)
{
    // The demo's own application object, which the library posts its
    // command events to.
    DemoApplication app(argc, argv);
    tst_DemoSession test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_demosession.moc"
