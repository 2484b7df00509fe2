#include "chatframe/chatframemanager.h"
#include "common/commonnotify.h"
#include "features/convenienttoast.h"
#include "features/formsearchbar.h"
#include "features/uichatemotionconfig.h"
#include "features/uifeatures.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class tst_Uifeatures : public QObject
{
    Q_OBJECT

private slots:
    void instanceLivesWithItsParent();
    void webNotificationsReachTheChatFrame();
    void callsAreRecorded();
    void toastFindsItsAreaWidget();
    void toastWithoutWidgetIsNotShown();
    void emotionDescriptions_data();
    void emotionDescriptions();
    void searchBarBroadcastsTheKeywordAsTyped();
};

void tst_Uifeatures::instanceLivesWithItsParent()
{
    QCOMPARE(Uifeatures::getInstance(), nullptr);
    auto *form = new QWidget;
    auto *features = new Uifeatures(form);
    QCOMPARE(Uifeatures::getInstance(), features);
    delete form;
    QCOMPARE(Uifeatures::getInstance(), nullptr);
}

void tst_Uifeatures::webNotificationsReachTheChatFrame()
{
    QWidget form;
    Uifeatures features(&form);
    ChatFrameManager manager(&form);
    connect(
        &features, &Uifeatures::notifyData, &manager, &ChatFrameManager::onNotifyUifeaturesData);
    QSignalSpy spy(&features, &Uifeatures::notifyData);

    uifeatures::WebNotifyData data;
    data.uInstanceId = 17;
    data.strText = QStringLiteral("cb-1");
    data.value = QStringLiteral("{\"ok\":1}");
    features.sendWebNotify(uifeatures::NotifyDataWebCallback, data);

    QCOMPARE(spy.count(), 1);
    QCOMPARE(
        spy.first().at(0).value<uifeatures::NotifyDataType>(), uifeatures::NotifyDataWebCallback);
    const QVariant value = spy.first().at(1);
    QVERIFY(value.canConvert<uifeatures::WebNotifyData>());
    QCOMPARE(QMetaType::typeName(value.userType()), "uifeatures::WebNotifyData");
    const auto received = value.value<uifeatures::WebNotifyData>();
    QCOMPARE(received.uInstanceId, 17u);
    QCOMPARE(received.strText, QStringLiteral("cb-1"));
    QCOMPARE(received.value.toString(), QStringLiteral("{\"ok\":1}"));

    QCOMPARE(manager.calls().size(), 1);
    QCOMPARE(manager.calls().first().name, QStringLiteral("onNotifyUifeaturesData"));
    QCOMPARE(manager.calls().first().args.at(0).toInt(), int(uifeatures::NotifyDataWebCallback));
}

void tst_Uifeatures::callsAreRecorded()
{
    QWidget form;
    Uifeatures features(&form);
    features.showBlackUserHint(QStringLiteral("title"), QStringLiteral("text"));
    features.showRecvAudioHint(88);
    features.openWebpageWindow(QStringLiteral("https://x.example/new"), QSize(510, 580),
        QStringLiteral("Create"), nullptr, true, QVariant(), true, false);
    features.showCourseIllegalHint(5, 1, "a", nullptr, "c");

    const QList<FeaturesCall> calls = features.calls();
    QCOMPARE(calls.size(), 4);
    QCOMPARE(calls.at(0).name, QStringLiteral("showBlackUserHint"));
    QCOMPARE(calls.at(0).args, QVariantList({"title", "text"}));
    QCOMPARE(calls.at(1).args, QVariantList({88u}));
    QCOMPARE(calls.at(2).args.at(0).toString(), QStringLiteral("https://x.example/new"));
    QCOMPARE(calls.at(2).args.at(1).toSize(), QSize(510, 580));
    QCOMPARE(calls.at(3).args, QVariantList({5u, 1u, "a", QString(), "c"}));
}

void tst_Uifeatures::toastFindsItsAreaWidget()
{
    ConvenientToast::clearRecord();
    QWidget form;
    form.resize(400, 300);
    ConvenientToast::connectAreaWidget(0, 0, &form);

    // A key nobody bound falls back to the area's key 0.
    QVERIFY(ConvenientToast::showToast(
        0, 4711, QStringLiteral("\"Maths\" is deleted already"), true, 3000, false, 0, 30));
    QList<QLabel *> labels = form.findChildren<QLabel *>(QStringLiteral("ConvenientToast"));
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(), QStringLiteral("\"Maths\" is deleted already"));
    QCOMPARE(labels.first()->y(), 30);
    QVERIFY(qAbs(labels.first()->geometry().center().x() - 200) <= 1);
    if (qEnvironmentVariableIsSet("ZEMBRA_GRAB_DIR"))
        form.grab().save(qEnvironmentVariable("ZEMBRA_GRAB_DIR") + QStringLiteral("/toast.png"));

    // A second toast in the area takes the first one's place.
    QVERIFY(ConvenientToast::showToast(
        0, 0, QStringLiteral("The broadcast is over."), true, 3000, false, 1, 0));
    QTRY_COMPARE(form.findChildren<QLabel *>(QStringLiteral("ConvenientToast")).size(), 1);
    labels = form.findChildren<QLabel *>(QStringLiteral("ConvenientToast"));
    QCOMPARE(labels.first()->text(), QStringLiteral("The broadcast is over."));

    QCOMPARE(ConvenientToast::toasts().size(), 2);
    QCOMPARE(ConvenientToast::toasts().first().key, 4711u);
    QVERIFY(ConvenientToast::toasts().first().shown);

    // A group's name from the kernel shows as it is written, markup and all.
    QVERIFY(ConvenientToast::showToast(
        0, 0, QStringLiteral("\"<b>Maths</b>\" is deleted already"), true, 3000, false, 0, 30));
    QTRY_COMPARE(form.findChildren<QLabel *>(QStringLiteral("ConvenientToast")).size(), 1);
    QLabel *pLabel = form.findChild<QLabel *>(QStringLiteral("ConvenientToast"));
    QCOMPARE(pLabel->textFormat(), Qt::PlainText);
    QCOMPARE(pLabel->text(), QStringLiteral("\"<b>Maths</b>\" is deleted already"));
}

void tst_Uifeatures::toastWithoutWidgetIsNotShown()
{
    ConvenientToast::clearRecord();
    {
        QWidget page;
        ConvenientToast::connectAreaWidget(3, 0, &page);
        QCOMPARE(ConvenientToast::areaWidget(3, 0), &page);
    }
    // The binding went with its widget.
    QCOMPARE(ConvenientToast::areaWidget(3, 0), nullptr);
    QVERIFY(!ConvenientToast::showToast(3, 0, QStringLiteral("x"), true, 3000, false, 0, 30));
    QVERIFY(!ConvenientToast::showToast(5, 1, QStringLiteral("y"), true, 3000, false, 0, 30));
    QCOMPARE(ConvenientToast::toasts().size(), 2);
    QVERIFY(!ConvenientToast::toasts().at(1).shown);
}

void tst_Uifeatures::emotionDescriptions_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("desc");
    QTest::addRow("first") << "e0001"
                           << "Smile";
    QTest::addRow("flower") << "e0016"
                            << "Flower";
    QTest::addRow("unknown") << "e9999"
                             << "";
    QTest::addRow("empty") << ""
                           << "";
}

void tst_Uifeatures::emotionDescriptions()
{
    QFETCH(QString, id);
    QFETCH(QString, desc);
    QCOMPARE(UIChatEmotionConfig::instance()->getEmotionDesc(id), desc);
}

void tst_Uifeatures::searchBarBroadcastsTheKeywordAsTyped()
{
    FormSearchBar bar;
    bar.setMinMaxWidth(165, 260);
    bar.setHeight(26);
    QCOMPARE(bar.minimumWidth(), 165);
    QCOMPARE(bar.maximumWidth(), 260);
    QCOMPARE(bar.height(), 26);

    QList<QVariantList> seen;
    connect(CommonNotify::getInstance(), &CommonNotify::onBroadcastNotify, this,
        [&](NotifyParam *param) {
            seen.append({param->type, param->param1, param->param2});
        });
    auto *edit = bar.findChild<QLineEdit *>();
    QVERIFY(edit);
    QTest::keyClick(edit, Qt::Key_Return); // empty: nothing
    edit->setText(QStringLiteral("a&b c"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first(),
        QVariantList({int(NotifyParam::NotifySearchNetwork), QStringLiteral("a&b c"), QString()}));
}

QTEST_MAIN(tst_Uifeatures)
#include "tst_uifeatures.moc"
