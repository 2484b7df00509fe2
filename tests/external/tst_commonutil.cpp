#include "common/sharedmemorymgr.h"
#include "common/utilmisc.h"
#include "common/utilurl.h"
#include "common/winsystemmonitor.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <cstring>

class tst_CommonUtil : public QObject
{
    Q_OBJECT

private slots:
    void jumpUrlsAreRecordedNotOpened_data();
    void jumpUrlsAreRecordedNotOpened();
    void screenInfoRoundTrip();
    void animeFramesStopAtTheFirstGap();
    void roundImageIsClippedToACircle();
    void systemVersion();
};

void tst_CommonUtil::jumpUrlsAreRecordedNotOpened_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::addRow("web address") << "https://www.zembra.com/a?b=1" << true;
    QTest::addRow("plain http") << "http://example.com/" << true;
    QTest::addRow("local file") << "file:///etc/passwd" << false;
    QTest::addRow("other scheme") << "deredazi://x/imchat?id=1" << false;
    QTest::addRow("no host") << "https:///path" << false;
    QTest::addRow("empty") << "" << false;
}

void tst_CommonUtil::jumpUrlsAreRecordedNotOpened()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    QVERIFY(!Util::URL::opensExternally());
    Util::URL::clearRecord();
    QCOMPARE(Util::URL::openJumpUrl(url, true), opened);
    QCOMPARE(Util::URL::openedUrls(), QStringList({url}));
}

void tst_CommonUtil::screenInfoRoundTrip()
{
    QCOMPARE(SharedMemoryMgr::instance(), nullptr);
    auto *owner = new QObject;
    auto *manager = new SharedMemoryMgr(QUuid::createUuid().toString(), owner);
    QCOMPARE(SharedMemoryMgr::instance(), manager);
    QVERIFY(!manager->getScreenMemID().isEmpty());

    sync_scinfo::ScreenInfo info;
    info.processId = QCoreApplication::applicationPid();
    info.windowId = 0x2a;
    info.right = 1920;
    sync_scinfo::ScreenInfo back;
    QVERIFY(!manager->readScreenInfo(&back)); // nothing written yet
    QVERIFY(manager->writeScreenInfo(info));

    // Another process attaches by the id alone.
    QSharedMemory reader(manager->getScreenMemID());
    QVERIFY2(reader.attach(QSharedMemory::ReadOnly), qPrintable(reader.errorString()));
    QVERIFY(reader.size() >= int(sizeof back));
    std::memcpy(&back, reader.constData(), sizeof back);
    QCOMPARE(back.processId, info.processId);
    QCOMPARE(back.windowId, quint64(0x2a));
    QCOMPARE(back.scale, 1.0);
    QCOMPARE(back.right, 1920);
    reader.detach();

    delete owner;
    QCOMPARE(SharedMemoryMgr::instance(), nullptr);
}

void tst_CommonUtil::animeFramesStopAtTheFirstGap()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"f_0000.png", "f_0001.png", "f_0002.png", "f_0004.png"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString pattern = dir.filePath(QStringLiteral("f_%1.png"));
    QCOMPARE(Util::Misc::getAnimePaths(pattern, 15, 4),
        QStringList({pattern.arg("0000"), pattern.arg("0001"), pattern.arg("0002")}));
    QCOMPARE(Util::Misc::getAnimePaths(pattern, 2, 4).size(), 2);
    QVERIFY(Util::Misc::getAnimePaths(dir.filePath(QStringLiteral("g_%1.png")), 15, 4).isEmpty());
}

void tst_CommonUtil::roundImageIsClippedToACircle()
{
    QPixmap square(40, 20);
    square.fill(Qt::red);
    const QPixmap round = Util::Misc::makeRoundImage(square, QSize(16, 16), 2.0);
    QCOMPARE(round.size(), QSize(32, 32));
    QCOMPARE(round.devicePixelRatio(), 2.0);
    const QImage image = round.toImage();
    QCOMPARE(image.pixelColor(16, 16), QColor(Qt::red));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(31, 31).alpha(), 0);
    QVERIFY(Util::Misc::makeRoundImage(QPixmap(), QSize(16, 16), 1.0).isNull());
}

void tst_CommonUtil::systemVersion()
{
    QCOMPARE(WINSystemMonitor::getVersion(), QSysInfo::productVersion());
}

QTEST_MAIN(tst_CommonUtil)
#include "tst_commonutil.moc"
