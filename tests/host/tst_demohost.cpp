// The demo host as a user starts it: a program of its own, built against the
// installed package, run here with --screenshot (and --data).
#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The demo's whole run: start-up, the opening of its message stream, the
// picture, and the shutdown.
constexpr int kRunMs = 120000;

struct Run
{
    int exitCode = -1;
    QByteArray errors;
};

Run runDemo(const QStringList &args)
{
    QProcess demo;
    demo.start(QStringLiteral(ZEMBRA_DEMO_HOST), args);
    Run run;
    if (!demo.waitForFinished(kRunMs) || demo.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = demo.exitCode();
    run.errors = demo.readAllStandardError();
    return run;
}

} // namespace

class tst_DemoHost : public QObject
{
    Q_OBJECT

private slots:
    void screenshot_data();
    void screenshot();
    void unreadableData();

private:
    QTemporaryDir m_dir;
};

void tst_DemoHost::screenshot_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addRow("the sample user") << QByteArray();
    QTest::addRow("a user of one's own") << QByteArray(R"({
        "self": {"id": 777, "name": "ada", "nick": "Ada"},
        "buddies": [{"id": 778, "name": "bob", "nick": "Bob"}],
        "recent": [{"kind": "buddy", "id": 778, "time": 1766700000}]})");
}

void tst_DemoHost::screenshot()
{
    QFETCH(QByteArray, data);
    QVERIFY(m_dir.isValid());
    QStringList args;
    if (!data.isEmpty()) {
        QFile file(m_dir.filePath(QStringLiteral("user.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        args << QStringLiteral("--data") << file.fileName();
    }
    const QString shot = m_dir.filePath(QStringLiteral("%1.png").arg(QTest::currentDataTag()));
    args << QStringLiteral("--screenshot") << shot;
    const Run run = runDemo(args);
    QVERIFY2(run.exitCode == 0, run.errors.constData());

    QImage image(shot);
    QVERIFY(!image.isNull());
    // The main window at the size it is designed at.
    QCOMPARE(image.size(), QSize(1140, 688));
    // The dark left bar (68 wide) beside the content area's white.
    const QColor leftBar = image.pixelColor(34, 400);
    QVERIFY2(leftBar.lightness() < 100, qPrintable(leftBar.name()));
    const QColor content = image.pixelColor(1000, 600);
    QVERIFY2(content.lightness() > 230, qPrintable(content.name()));
}

void tst_DemoHost::unreadableData()
{
    const Run run = runDemo({QStringLiteral("--data"), m_dir.filePath(QStringLiteral("none.json")),
        QStringLiteral("--screenshot"), m_dir.filePath(QStringLiteral("never.png"))});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("none.json"), run.errors.constData());
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("never.png"))));
}

QTEST_GUILESS_MAIN(tst_DemoHost)
#include "tst_demohost.moc"
