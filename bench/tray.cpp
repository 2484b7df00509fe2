// The tray on a real notification area (the program runs itself on Xvfb with
// trayer when it is not there yet):
//   tray.add_unread_us.N  one message from one of N waiting senders, from
//                         addUnread until the icon shows the sender, against
//                         a bare QSystemTrayIcon::setIcon with a new picture;
//   tray.popup_show_ms    the pop-up with 10 rows from hidden to painted,
//                         against a QListWidget of 10 rows in a frameless
//                         tool window.
// Each timed step ends when the event loop has painted what changed.

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "kernel/kerneldriver.h"
#include "shell/formtraymessagebox.h"
#include "shell/im.h"
#include "shell/systrayhelper.h"
#include "shell/winsystrayhelper.h"
#include "toolkit/commontreeview.h"

namespace {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // An even count gives the upper of the two middle values, not their mean: 200 times yield the
    // one at index 100.
    return values[values.size() / 2];
}

void figure(const QString &name, double value, const char *unit)
{
    std::printf("figure: %s %.3f %s\n", qPrintable(name), value, unit);
    std::fflush(stdout);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    // Only ever grows; untilPainted compares it with an earlier reading, so nothing has to reset
    // it between rounds.
    int nPaints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++nPaints;
        // The filter sees the event before the widget does; returning false lets the paint go on
        // as usual.
        return false;
    }
};

// Runs the event loop until the widget has been painted once more; false
// when no paint came within two seconds.
bool untilPainted(PaintCounter &counter)
{
    // Only paints that arrive after this reading end the wait. The loop tests the count once
    // processEvents has returned, so the paint that ends it has been handled by then, not merely
    // begun.
    const int nBefore = counter.nPaints;
    QElapsedTimer waited;
    waited.start();
    while (counter.nPaints == nBefore && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return counter.nPaints != nBefore;
}

QPixmap picture(int i)
{
    QPixmap pixmap(16, 16);
    // Neighbouring pictures differ in hue and digit, so each setIcon brings a visible change: 9
    // has hue 333 and digit 9, 10 has hue 10 and digit 0.
    pixmap.fill(QColor::fromHsv((i * 37) % 360, 200, 230));
    QPainter painter(&pixmap);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(i % 10));
    return pixmap;
}

QWidget *trayWidgetOf(QSystemTrayIcon *pIcon)
{
    // The notification area shows the icon in a window of Qt's own; its
    // paints tell when a new picture is on the screen.
    const QRect rect = pIcon->geometry();
    // Qt offers no public way to this window, so it is found by its class name and by covering
    // exactly the icon's rectangle in global coordinates. The rectangle tells it from another
    // icon's window; null means that no visible window matches.
    for (QWidget *pWidget : QApplication::topLevelWidgets()) {
        if (qstrcmp(pWidget->metaObject()->className(), "QSystemTrayIconSys") == 0
            && pWidget->isVisible()
            && QRect(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size()) == rect)
            return pWidget;
    }
    return nullptr;
}

void settle()
{
    // At most 20 short passes, not a fixed pause: processEvents comes back early when nothing is
    // pending.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool benchAddUnread(int nSenders, int nRounds)
{
    SysTrayHelper *pHelper = SysTrayHelper::getInstance();
    pHelper->stopFlash();
    for (int i = 0; i < nSenders; ++i)
        pHelper->addUnread(MessageTypeBuddy, 200000 + unsigned(i), 1);
    WinSystrayHelper *pTray = pHelper->platformTray();
    QSystemTrayIcon *pIcon = win32::notifyIconOf(pTray->messageWindow(), WinSystrayHelper::kIconId);
    QWidget *pShown = pIcon ? trayWidgetOf(pIcon) : nullptr;
    if (!pShown) {
        std::fprintf(stderr, "tray: the icon is not in the notification area\n");
        return false;
    }
    PaintCounter counter;
    pShown->installEventFilter(&counter);
    // An untimed round first: it shows that paints of this window reach the counter before any
    // time is taken.
    pHelper->addUnread(MessageTypeBuddy, 200000, 1);
    if (!untilPainted(counter)) {
        std::fprintf(stderr, "tray: the icon is not painted\n");
        return false;
    }
    // Late paints of the untimed round are let through here, or the first timed wait could end on
    // one of them.
    settle();

    // Senders drawn at random from the waiting ones, each a new front.
    QRandomGenerator random(7);
    std::vector<double> times;
    unsigned uPrevious = 0;
    for (int round = 0; round < nRounds; ++round) {
        unsigned uId = 200000 + unsigned(random.bounded(nSenders));
        // The same sender twice running would not be a new front, so a repeat moves on to the next
        // id and wraps at the end: with 100 senders, 200099 drawn again becomes 200000. A single
        // sender has no other to move to and repeats each round. The initial uPrevious of 0
        // matches no id.
        if (nSenders > 1 && uId == uPrevious)
            uId = 200000 + (uId - 200000 + 1) % unsigned(nSenders);
        uPrevious = uId;
        QElapsedTimer timer;
        timer.start();
        pHelper->addUnread(MessageTypeBuddy, uId, 1);
        if (!untilPainted(counter)) {
            std::fprintf(stderr, "tray: a new sender was not painted\n");
            return false;
        }
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    // The early returns above need no such call: Qt drops an event filter when the filter object
    // is destroyed.
    pShown->removeEventFilter(&counter);
    figure(QStringLiteral("tray.add_unread_us.%1").arg(nSenders), median(times), "us");
    pHelper->stopFlash();
    return true;
}

bool benchBareSetIcon(int nRounds)
{
    QSystemTrayIcon icon;
    icon.setIcon(QIcon(picture(0)));
    icon.show();
    QElapsedTimer waited;
    waited.start();
    QWidget *pShown = nullptr;
    while (!pShown && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A rectangle at the origin is taken as an icon not yet placed, and the wait goes on for
        // up to five seconds.
        if (icon.geometry().topLeft() != QPoint(0, 0))
            pShown = trayWidgetOf(&icon);
    }
    if (!pShown) {
        std::fprintf(stderr, "tray: the reference icon is not in the notification area\n");
        return false;
    }
    PaintCounter counter;
    pShown->installEventFilter(&counter);
    icon.setIcon(QIcon(picture(1)));
    if (!untilPainted(counter)) {
        std::fprintf(stderr, "tray: the reference icon is not painted\n");
        return false;
    }
    settle();
    // The pictures are drawn ahead, so that the timed step holds the icon change and its paint but
    // not the drawing.
    std::vector<QIcon> icons;
    for (int i = 0; i < 64; ++i)
        icons.emplace_back(picture(i));
    std::vector<double> times;
    for (int round = 0; round < nRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Round 0 sets picture 0 over the picture 1 left by the untimed step, and round 64 returns
        // to picture 0 after 63, so no round sets the picture already shown.
        icon.setIcon(icons[size_t(round % 64)]);
        if (!untilPainted(counter)) {
            std::fprintf(stderr, "tray: a new reference picture was not painted\n");
            return false;
        }
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    pShown->removeEventFilter(&counter);
    figure(QStringLiteral("qsystemtrayicon.set_icon_us"), median(times), "us");
    return true;
}

void benchPopup(int nRounds)
{
    SysTrayHelper *pHelper = SysTrayHelper::getInstance();
    pHelper->stopFlash();
    // Ten sample buddies, faces and all.
    for (unsigned i = 0; i < 10; ++i)
        pHelper->addUnread(MessageTypeBuddy, 20001 + i, i + 1);
    FormTrayMessagebox *pPopup = pHelper->platformTray()->popup();
    PaintCounter counter;
    pPopup->installEventFilter(&counter);
    QCursor::setPos(600, 400);
    std::vector<double> times;
    for (int round = 0; round < nRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        pPopup->showPopup();
        untilPainted(counter);
        times.push_back(timer.nsecsElapsed() / 1e6);
        // Hiding and settling stay outside the timed span; every round then starts from a hidden
        // pop-up with its leftover events handled.
        pPopup->hidePopup(true);
        settle();
    }
    pPopup->removeEventFilter(&counter);
    // The comparison with benchListWidget holds only for ten rows. Another count is reported on
    // stderr but does not change the exit code.
    if (pPopup->treeView()->getItemCount() != 10)
        std::fprintf(
            stderr, "tray: the pop-up shows %d rows\n", pPopup->treeView()->getItemCount());
    figure(QStringLiteral("tray.popup_show_ms"), median(times), "ms");
    pHelper->stopFlash();
}

void benchListWidget(int nRounds)
{
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Ten rows of 36 pixels, the height each item is given below, plus 83 for the rest: 443 in
    // all.
    window.resize(280, 10 * 36 + 83);
    auto *pLayout = new QVBoxLayout(&window);
    auto *pList = new QListWidget(&window);
    pList->setIconSize(QSize(20, 20));
    pLayout->addWidget(pList);
    std::vector<QIcon> faces;
    // Faces are read from disk once, before the timing; the names are looked up afresh in each
    // timed round.
    for (unsigned i = 0; i < 10; ++i)
        faces.emplace_back(QPixmap(UtilAvatar::userFaceLocalPath(20001 + i, 200)));
    PaintCounter counter;
    window.installEventFilter(&counter);
    std::vector<double> times;
    for (int round = 0; round < nRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Refilling is part of the timed step. clear deletes the old items, and each new one joins
        // the list, and is owned by it, through its parent argument.
        pList->clear();
        for (unsigned i = 0; i < 10; ++i) {
            auto *pItem = new QListWidgetItem(faces[i],
                Util::Form::GetUniformUserDisplayName(20001 + i)
                    + QStringLiteral("  (%1)").arg(i + 1),
                pList);
            pItem->setSizeHint(QSize(240, 36));
        }
        // Placed around the point where benchPopup puts the cursor, (600, 400): the top left
        // corner comes to (461, 415).
        window.move(600 - 139, 400 + 15);
        window.show();
        untilPainted(counter);
        times.push_back(timer.nsecsElapsed() / 1e6);
        window.hide();
        settle();
    }
    figure(QStringLiteral("qlistwidget.show_ms"), median(times), "ms");
}

} // namespace

int main(int argc, char **argv)
{
    // A notification area of its own, once.
    if (!qEnvironmentVariableIsSet("ZEMBRA_TRAY_SERVER")) {
        // Set before execv, since the new program inherits this environment.
        qputenv("QT_QPA_PLATFORM", "xcb");
        std::vector<char *> args;
        // The runner comes first as its own argument 0, then this program's whole command line,
        // then the null that execv needs at the end. The program started again must find
        // ZEMBRA_TRAY_SERVER set, or it would come through here once more.
        args.push_back(const_cast<char *>(ZEMBRA_TRAY_RUNNER));
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execv(ZEMBRA_TRAY_RUNNER, args.data());
        // Reached only when execv fails; on success it does not return.
        std::perror("tray: cannot start the notification area");
        return 1;
    }

    QApplication app(argc, argv);
    QElapsedTimer waited;
    waited.start();
    // The notification area may come up later than this program, so it gets up to ten seconds.
    while (!QSystemTrayIcon::isSystemTrayAvailable() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        std::fprintf(stderr, "tray: no notification area\n");
        return 1;
    }

    // The sample data has to be loaded before the list and pop-up runs, which use its buddies from
    // 20001 on.
    kz::KernelDriver::reset();
    if (!kz::KernelDriver::loadJsonFile(kz::KernelDriver::samplePath()))
        return 1;
    // The reference first, alone in the notification area.
    const int nRounds = 200;
    // A failure is kept in bOk for the exit code and the other measurements still run. The
    // reference icon is local to the call, so it is gone before IM makes its own.
    bool bOk = benchBareSetIcon(nRounds);
    settle();

    IM im;
    im.createSysTray();
    SysTrayHelper::getInstance()->setLoggedIn(true);
    settle();
    // The call stands before bOk on purpose: the other way round, one failure would short-circuit
    // the remaining sender counts.
    for (int nSenders : {1, 100, 1000})
        bOk = benchAddUnread(nSenders, nRounds) && bOk;
    benchListWidget(50);
    benchPopup(50);
    im.destroySysTray();
    return bOk ? 0 : 1;
}
