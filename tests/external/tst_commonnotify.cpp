#include "common/commonnotify.h"

#include <QSignalSpy>
#include <QtTest>

class tst_CommonNotify : public QObject
{
    Q_OBJECT

private slots:
    void init() { CommonNotify::getInstance()->clearPushed(); }
    void waitingPushIsDeliveredBeforeReturn();
    void queuedPushOutlivesTheCallersRecord();
    void nullPushIsIgnored();
    void broadcastReachesListeners();
    void paramIndexing();
};

void tst_CommonNotify::waitingPushIsDeliveredBeforeReturn()
{
    CommonNotify *notify = CommonNotify::getInstance();
    int seenType = 0;
    QVariant seenParam;
    auto connection = connect(notify, &CommonNotify::pushed, this, [&](NotifyParam *param) {
        seenType = param->type;
        seenParam = param->param2;
    });

    NotifyParam param;
    param.type = NotifyParam::NotifyQuit;
    param.param2 = 7;
    notify->pushNotify(&param, true);
    QCOMPARE(seenType, int(NotifyParam::NotifyQuit));
    QCOMPARE(seenParam.toInt(), 7);

    // The record keeps a copy: the caller may change or drop its own.
    param.param2 = 8;
    QCOMPARE(notify->pushedNotifies().size(), 1);
    QCOMPARE(notify->pushedNotifies().first().param2.toInt(), 7);
    disconnect(connection);
}

void tst_CommonNotify::queuedPushOutlivesTheCallersRecord()
{
    CommonNotify *notify = CommonNotify::getInstance();
    QList<QVariantList> seen;
    auto connection = connect(notify, &CommonNotify::pushed, this, [&](NotifyParam *param) {
        seen.append({param->type, param->param1, param->param2});
    });
    {
        NotifyParam param(NotifyParam::NotifyGroupSpaceOpened, {int(123), uint(2)});
        notify->pushNotify(&param, false);
    }
    QVERIFY(seen.isEmpty());
    QCOMPARE(notify->pushedNotifies().size(), 1);
    QTRY_COMPARE(seen.size(), 1);
    QCOMPARE(seen.first(), QVariantList({int(NotifyParam::NotifyGroupSpaceOpened), 123, 2u}));
    disconnect(connection);
}

void tst_CommonNotify::nullPushIsIgnored()
{
    QSignalSpy pushed(CommonNotify::getInstance(), &CommonNotify::pushed);
    CommonNotify::getInstance()->pushNotify(nullptr, true);
    CommonNotify::getInstance()->broadcastNotify(static_cast<NotifyParam *>(nullptr));
    QCoreApplication::processEvents();
    QCOMPARE(pushed.count(), 0);
    QVERIFY(CommonNotify::getInstance()->pushedNotifies().isEmpty());
}

void tst_CommonNotify::broadcastReachesListeners()
{
    CommonNotify *notify = CommonNotify::getInstance();
    QList<QVariantList> seen;
    auto connection
        = connect(notify, &CommonNotify::onBroadcastNotify, this, [&](NotifyParam *param) {
              seen.append({param->type, param->param1, param->param2});
          });
    NotifyParam param(NotifyParam::NotifyShowChat, {4u, 9u});
    notify->broadcastNotify(&param);
    notify->broadcastNotify(NotifyParam::NotifyShowMainWindow);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(0), QVariantList({int(NotifyParam::NotifyShowChat), 4u, 9u}));
    QCOMPARE(
        seen.at(1), QVariantList({int(NotifyParam::NotifyShowMainWindow), QVariant(), QVariant()}));
    // Broadcasts go to the libraries, not into the application's record.
    QVERIFY(notify->pushedNotifies().isEmpty());
    disconnect(connection);
}

void tst_CommonNotify::paramIndexing()
{
    NotifyParam param(22, {1, 2, 3, 4, 5, 6, 7});
    QCOMPARE(param.param1.toInt(), 1);
    QCOMPARE(param.param6.toInt(), 6);
    QCOMPARE(param.param(6).toInt(), 6);
    QVERIFY(!param.param(0).isValid());
    QVERIFY(!param.param(7).isValid());
    param.setParam(7, 70); // ignored
    param.setParam(3, QStringLiteral("x"));
    QCOMPARE(param.param3.toString(), QStringLiteral("x"));
}

QTEST_MAIN(tst_CommonNotify)
#include "tst_commonnotify.moc"
