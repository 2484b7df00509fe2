// The screen-information program the host ships, run as the client starts it:
// "sync_scinfo.exe /shareMemID ID" against a block written by SharedMemoryMgr.
#include <QtTest>

#include <QProcess>
#include <QUuid>

#include "common/sharedmemorymgr.h"

namespace {

// The id of a process that has ended.
qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    // 0 is no valid process id; the caller checks for it.
    if (!process.waitForStarted())
        return 0;
    // Must be read before the wait: once the process has finished, QProcess reports 0.
    const qint64 pid = process.processId();
    // Waiting also collects the child's exit status, so the id no longer belongs to a process when
    // it is returned.
    process.waitForFinished();
    return pid;
}

// A new id for each test keeps it from meeting a block that another test or an earlier run wrote.
QString freshId()
{
    return QUuid::createUuid().toString();
}

} // namespace

// The program's exit code tells the cases apart: 2 for wrong arguments, 1 for no usable screen
// information, 0 for a followed window that is gone or replaced.
class tst_SyncScinfo : public QObject
{
    Q_OBJECT

private slots:
    void wrongArguments_data();
    void wrongArguments();
    void withoutScreenInformation_data();
    void withoutScreenInformation();
    void endsWithTheClient();
    void endsWhenAnotherWindowTakesOver();

private:
    // A failed check here returns to the test, which goes on to its own waits and checks.
    void start(QProcess *pProgram, const QStringList &args)
    {
        pProgram->start(QStringLiteral(ZEMBRA_SYNC_SCINFO), args);
        QVERIFY(pProgram->waitForStarted());
    }
};

// Only the switch followed by one non-empty id is accepted; each row breaks one part of that.
void tst_SyncScinfo::wrongArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addRow("none") << QStringList {};
    QTest::addRow("no id") << QStringList {"/shareMemID"};
    QTest::addRow("empty id") << QStringList {"/shareMemID", ""};
    QTest::addRow("another switch") << QStringList {"/memID", "x"};
    QTest::addRow("one too many") << QStringList {"/shareMemID", "x", "y"};
}

void tst_SyncScinfo::wrongArguments()
{
    QFETCH(QStringList, args);
    QProcess program;
    start(&program, args);
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 2);
}

void tst_SyncScinfo::withoutScreenInformation_data()
{
    QTest::addColumn<bool>("written");
    QTest::addRow("no block under the id") << false;
    QTest::addRow("a block naming no window") << true;
}

void tst_SyncScinfo::withoutScreenInformation()
{
    QFETCH(bool, written);
    SharedMemoryMgr memory(freshId(), nullptr);
    if (written) {
        sync_scinfo::ScreenInfo info;
        // A living process, so the missing window id is the only thing wrong with the block.
        info.processId = QCoreApplication::applicationPid();
        QVERIFY(memory.writeScreenInfo(info));
    }
    QProcess program;
    start(&program, {QStringLiteral("/shareMemID"), memory.getScreenMemID()});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

void tst_SyncScinfo::endsWithTheClient()
{
    SharedMemoryMgr memory(freshId(), nullptr);
    sync_scinfo::ScreenInfo info;
    info.processId = endedProcessId();
    QVERIFY(info.processId > 0);
    // Any non-zero number will do, as the client's process has already ended. The program prints
    // it in hexadecimal.
    info.windowId = 0x2a;
    QVERIFY(memory.writeScreenInfo(info));
    QProcess program;
    start(&program, {QStringLiteral("/shareMemID"), memory.getScreenMemID()});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
    // The scale was not set, so the line shows the default, 1.
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()),
        QStringLiteral("sync_scinfo: window 0x2a of process %1, scale 1\n").arg(info.processId));
}

void tst_SyncScinfo::endsWhenAnotherWindowTakesOver()
{
    // The test is the client: the program follows its window while it lives.
    SharedMemoryMgr memory(freshId(), nullptr);
    sync_scinfo::ScreenInfo info;
    info.processId = QCoreApplication::applicationPid();
    info.windowId = 0x400007;
    info.scale = 1.5;
    QVERIFY(memory.writeScreenInfo(info));
    QProcess program;
    start(&program, {QStringLiteral("/shareMemID"), memory.getScreenMemID()});
    // Waits for a complete line, so readLine() below cannot return half of one.
    QTRY_VERIFY(program.canReadLine());
    QCOMPARE(QString::fromUtf8(program.readLine()),
        QStringLiteral("sync_scinfo: window 0x400007 of process %1, scale 1.5\n")
            .arg(info.processId));
    // The process named in the block is this test and still runs, so the program must not have
    // ended by itself.
    QCOMPARE(program.state(), QProcess::Running);

    // A later main window's record: that window's own program follows it.
    info.windowId = 0x400009;
    // Goes into the same block with the same process id; only the window differs, so that alone
    // must end the program.
    QVERIFY(memory.writeScreenInfo(info));
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_SyncScinfo)
#include "tst_syncscinfo.moc"
