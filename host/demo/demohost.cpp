/*
 * Runs the library's client inside a demo application. Starting reads the user's data, signs in to
 * the kernel and only then creates the tray and main window. After that, control arrives by two
 * paths: command events posted to the application object reach handleCommand through
 * DemoApplication::event, and notifications pushed by CommonNotify reach onPushed. Both act on the
 * one IM, and both return early while there is none. A change of account or company drops the main
 * window and builds it again after a pause, while the IM and its tray stay.
 */
#include "demohost.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>

#include "common/commonnotify.h"
#include "common/notifyparam.h"
#include "common/utilurl.h"
#include "hostwindows.h"
#include "kernel/kerneldriver.h"
#include "messagestream.h"
#include "settings/urlentries.h"
#include "shell/im.h"
#include "shell/kinds.h"
#include "toolkit/customevent.h"

namespace {

// How long the demo's pretend sign-in panel takes to sign the user in again.
constexpr int kSignInAgainMs = 1500;

// The text goes in as an argument to a fixed "%s" format, so percent signs in a page's address are
// printed as they are.
void say(const QString &strWhat)
{
    qInfo("demo host: %s", qUtf8Printable(strWhat));
}

} // namespace

DemoHost::DemoHost(QObject *parent)
    : QObject(parent)
{
}

DemoHost::~DemoHost()
{
    // Stopped before the windows go, so that the stream is no longer running while the client it
    // works beside is taken down.
    if (m_pStream)
        m_pStream->stop();
    if (m_pIM) {
        m_pIM->destroyMainForm();
        m_pIM->destroySysTray();
        // Deleted by hand, because the QObject base would otherwise delete this child only after
        // the destructor body, in its own order among the children.
        delete m_pIM;
    }
}

IM *DemoHost::im() const
{
    return m_pIM;
}

MessageStream *DemoHost::stream() const
{
    return m_pStream;
}

bool DemoHost::start(const QString &strDataFile, QLocale::Language language, QString *pError)
{
    const QString strPath = strDataFile.isEmpty() ? kz::KernelDriver::samplePath() : strDataFile;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *pError = QStringLiteral("%1: %2").arg(strPath, file.errorString());
        // On either failed return no IM exists yet and nothing is connected, so m_pIM and
        // m_pStream stay null and the other methods do nothing.
        return false;
    }
    // Text that is no JSON object leaves m_userData empty without an error here; whether start
    // fails is decided by loadJsonFile, which gets the same path.
    m_userData = QJsonDocument::fromJson(file.readAll()).object();
    if (!kz::KernelDriver::loadJsonFile(strPath, pError))
        return false;
    // The host's choice, whatever language the user's data was saved in: the
    // pages ask for it ("getLanguage") and the kernel's web information
    // carries it.
    kz::KernelDriver::setAppLanguage(language);
    // The kernel knows today's time from its server.
    kz::KernelDriver::setServerTime(unsigned(QDateTime::currentSecsSinceEpoch()));

    // Connected before the IM is constructed; a notification pushed during that construction finds
    // m_pIM still null in onPushed and is dropped.
    connect(CommonNotify::getInstance(), &CommonNotify::pushed, this, &DemoHost::onPushed);
    m_pIM = new IM(this);
    // The user signs in before the client's windows appear.
    kz::KernelDriver::signIn();
    m_pIM->createSysTray();
    showClient();
    m_pStream = new MessageStream(m_userData, this);
    return true;
}

void DemoHost::showClient()
{
    // An existing main window makes this a no-op, so a second caller neither builds another window
    // nor emits notifyLoginSuccess again for it.
    if (!m_pIM || m_pIM->getMainForm())
        return;
    m_pIM->createAndShowMainForm();
    emit m_pIM->notifyLoginSuccess();
}

void DemoHost::signInAgain()
{
    if (!m_pIM)
        return;
    m_pIM->destroyMainForm();
    // The host is the timer's context object, so the call is dropped if the host is destroyed
    // within the 1500 ms. If NotifyShowLoginPanel brings the window back sooner, the timer still
    // signs in, but showClient then returns at once.
    QTimer::singleShot(kSignInAgainMs, this, [this] {
        kz::KernelDriver::signIn();
        showClient();
    });
}

void DemoHost::quit()
{
    if (m_pStream)
        m_pStream->stop();
    if (m_pIM) {
        m_pIM->destroyMainForm();
        m_pIM->destroySysTray();
    }
    // This only asks the event loop to end. The IM object itself lives on until the destructor
    // deletes it.
    QCoreApplication::quit();
}

// The meaning of param1, param2 and text depends on the command: a chat has its type in param1 and
// its id in param2, while joining a group has the group's number in param1.
void DemoHost::handleCommand(const CustomEvent &event)
{
    if (!m_pIM)
        return;
    const QString strText = event.text();
    switch (event.command()) {
    case CustomCmdSwitchTab:
        say(QStringLiteral("switch to page %1").arg(event.param1()));
        m_pIM->showMainForm(true);
        m_pIM->switchToTab2(FormMainTabType(event.param1()));
        break;
    case CustomCmdOpenWebview:
        say(QStringLiteral("show %1 in the page in front").arg(strText));
        m_pIM->showMainForm(true);
        m_pIM->jumpToCoverPage(strText);
        break;
    case CustomCmdOpenChat:
        say(QStringLiteral("open chat %1/%2").arg(event.param1()).arg(event.param2()));
        m_pIM->showMainForm(true);
        m_pIM->showChatForm(ChatFrameType(event.param1()), unsigned(event.param2()));
        break;
    case CustomCmdRemovedFromTgroup:
        say(QStringLiteral("left group %1: its chat closes").arg(event.param2()));
        m_pIM->closeChatForm(ChatFrameTgroup, unsigned(event.param2()));
        break;
    case CustomCmdOpenUrl:
        say(QStringLiteral("open %1%2")
                .arg(strText, event.flag() ? QStringLiteral(" signed in") : QString()));
        // The last argument picks the place: false here keeps the address in the client, true in
        // the next case hands it to the system browser.
        m_pIM->openJumpUrl(strText, event.flag(), FormMainTabFoundpage, false);
        break;
    case CustomCmdOpenBrowser:
        say(QStringLiteral("open %1 in the system browser").arg(strText));
        m_pIM->openJumpUrl(strText, event.flag(), FormMainTabFoundpage, true);
        break;
    case CustomCmdOpenWindow:
        say(QStringLiteral("open a web window (%1)").arg(strText));
        // param1 is the asking page's instance id, which is told when the window closes. A null
        // result means that the fields held no http or https address.
        if (!HostWindows::openWebWindow(m_pIM->getMainForm(), unsigned(event.param1()), strText))
            say(QStringLiteral("no web address in the window's fields"));
        break;
    case CustomCmdPlayWithQno:
        say(QStringLiteral("play %1: the demo has no player").arg(strText));
        break;
    case CustomCmdAddGroup:
        say(QStringLiteral("show group %1 to join it").arg(event.param1()));
        m_pIM->showMainForm(true);
        m_pIM->jumpToCoverPage(UrlEntries::groupHome().arg(unsigned(event.param1())));
        break;
    case CustomCmdSetRemarkName:
        say(QStringLiteral("ask for the remark name of %1").arg(event.param2()));
        // The text of this command is the page's callback id, not a name to show; the entered name
        // goes back under it.
        HostWindows::askRemarkName(
            m_pIM->getMainForm(), unsigned(event.param1()), unsigned(event.param2()), strText);
        break;
    case CustomCmdPreviewImage:
        say(QStringLiteral("preview %1 in the system browser").arg(strText));
        Util::URL::openJumpUrl(strText, false);
        break;
    default:
        say(QStringLiteral("command %1 is not one the library posts").arg(event.command()));
        break;
    }
}

void DemoHost::onPushed(NotifyParam *pParam)
{
    if (!pParam || !m_pIM)
        return;
    switch (pParam->type) {
    case NotifyParam::NotifyChangeAccount:
    case NotifyParam::NotifyChangeCompany:
        say(pParam->type == NotifyParam::NotifyChangeAccount
                ? QStringLiteral("change account: signing out and in again")
                : QStringLiteral("change company: signing out and in again"));
        signInAgain();
        break;
    case NotifyParam::NotifyShowLoginPanel:
        // The demo's sign-in panel signs its one user in at once.
        say(QStringLiteral("sign-in panel"));
        // With a main window present the user is already signed in, so repeated requests for the
        // panel change nothing.
        if (!m_pIM->getMainForm()) {
            kz::KernelDriver::signIn();
            showClient();
        }
        break;
    case NotifyParam::NotifyQuit:
        say(QStringLiteral("quit"));
        quit();
        break;
    case NotifyParam::NotifyBoardItemAdded:
    case NotifyParam::NotifyBoardItemRemoved:
        // Slot 1 the asking page's web widget, slot 5 its call's callback id.
        say(QStringLiteral("board item %1 %2 in group %3")
                .arg(pParam->param4.toULongLong())
                .arg(pParam->type == NotifyParam::NotifyBoardItemAdded ? "added" : "removed")
                .arg(pParam->param2.toUInt()));
        // Nothing is stored for the board item; the page gets code 0 under its callback id, so
        // that its pending call is answered.
        HostWindows::answerPage(unsigned(pParam->param1.toULongLong()), pParam->param5.toString(),
            QStringLiteral("{\"code\":0}"));
        break;
    case NotifyParam::NotifyGroupSpaceOpened:
        say(QStringLiteral("a page opened the space of group %1").arg(pParam->param1.toInt()));
        break;
    default:
        break;
    }
}

DemoApplication::DemoApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The client lives on in the notification area without a window, as it
    // does while the user signs in again: only the user's quit ends it.
    setQuitOnLastWindowClosed(false);
}

bool DemoApplication::event(QEvent *event)
{
    // The type check is what makes the static_cast below valid. These events end here even when no
    // host is set; all others go on to QApplication.
    if (event->type() == CustomEvent::EventType) {
        if (m_pHost)
            m_pHost->handleCommand(*static_cast<CustomEvent *>(event));
        return true;
    }
    return QApplication::event(event);
}
