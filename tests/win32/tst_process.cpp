#include <QtTest>

#include <QTemporaryDir>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

#include "win32/process.h"

namespace {

// True while the process has a child, running or finished and not reaped.
bool hasChildren()
{
    siginfo_t info {};
    return waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0 || errno != ECHILD;
}

} // namespace

class tst_Process : public QObject
{
    Q_OBJECT

private slots:
    void startsDetachedAndIsReaped();
    void missingProgramFails();
};

void tst_Process::startsDetachedAndIsReaped()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("helper.sh"));
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Its arguments, the client's environment and its own session, written
    // at once so that the file appears complete.
    script.write(
        "#!/bin/sh\n"
        "sid=$(cut -d' ' -f6 /proc/$$/stat)\n"
        "printf '%s|%s|%s|%s\\n' \"$1\" \"$2\" \"$ZEMBRA_PROCESS_TEST\" \"$sid\" > \"$3.tmp\"\n"
        "mv \"$3.tmp\" \"$3\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("ZEMBRA_PROCESS_TEST", "inherited");

    QVERIFY(win32::startDetachedProcess(
        program, {QStringLiteral("/shareMemID"), QStringLiteral("a b"), out}));
    QTRY_VERIFY(QFile::exists(out));
    QFile result(out);
    QVERIFY(result.open(QIODevice::ReadOnly));
    const QList<QByteArray> fields = result.readAll().trimmed().split('|');
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields.at(0), QByteArray("/shareMemID"));
    QCOMPARE(fields.at(1), QByteArray("a b"));
    QCOMPARE(fields.at(2), QByteArray("inherited"));
    QVERIFY(fields.at(3).toLong() != long(getsid(0)));
    // Once it has ended no finished child is left behind.
    QTRY_VERIFY(!hasChildren());
}

void tst_Process::missingProgramFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!win32::startDetachedProcess(dir.filePath(QStringLiteral("missing.exe")), {}));
    QVERIFY(!hasChildren());
}

QTEST_MAIN(tst_Process)
#include "tst_process.moc"
