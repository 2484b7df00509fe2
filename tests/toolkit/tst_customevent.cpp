#include "toolkit/customevent.h"

#include <QCoreApplication>
#include <QtTest>

#include <functional>
#include <memory>

#include "support/customeventcatcher.h"

using EventMaker = std::function<CustomEvent *()>;
Q_DECLARE_METATYPE(EventMaker)

class tst_CustomEvent : public QObject
{
    Q_OBJECT

private slots:
    void constructors_data();
    void constructors();
    void typeIs1004();
    void postReachesTheApplicationObject();
};

void tst_CustomEvent::constructors_data()
{
    QTest::addColumn<EventMaker>("make");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("param1");
    QTest::addColumn<int>("param2");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("text");

    const QString url = QStringLiteral("https://example.org/a?b=1");
    QTest::addRow("command, text")
        << EventMaker([] { return new CustomEvent(2, QStringLiteral("addr")); }) << 2 << 0 << 0
        << false << QStringLiteral("addr");
    QTest::addRow("command, text, flag, param1")
        << EventMaker([url] { return new CustomEvent(7, url, true, 1); }) << 7 << 1 << 0 << true
        << url;
    QTest::addRow("command, param1") << EventMaker([] { return new CustomEvent(14, 123); }) << 14
                                     << 123 << 0 << false << QString();
    QTest::addRow("command, param1, text")
        << EventMaker([] { return new CustomEvent(12, 3, QStringLiteral("url=x")); }) << 12 << 3
        << 0 << false << QStringLiteral("url=x");
    QTest::addRow("command, param1, param2") << EventMaker([] { return new CustomEvent(5, 4, 42); })
                                             << 5 << 4 << 42 << false << QString();
    QTest::addRow("command, param1, param2, text")
        << EventMaker([] { return new CustomEvent(15, 9, 77, QStringLiteral("cb1")); }) << 15 << 9
        << 77 << false << QStringLiteral("cb1");
}

void tst_CustomEvent::constructors()
{
    QFETCH(EventMaker, make);
    QFETCH(int, command);
    QFETCH(int, param1);
    QFETCH(int, param2);
    QFETCH(bool, flag);
    QFETCH(QString, text);

    // Destroying an event that was never posted is fine too.
    std::unique_ptr<CustomEvent> pEvent(make());
    QCOMPARE(pEvent->command(), command);
    QCOMPARE(pEvent->param1(), param1);
    QCOMPARE(pEvent->param2(), param2);
    QCOMPARE(pEvent->flag(), flag);
    QCOMPARE(pEvent->text(), text);
    QVERIFY(!pEvent->extra());
}

void tst_CustomEvent::typeIs1004()
{
    CustomEvent event(5, 2, 1);
    QCOMPARE(int(event.type()), 1004);
    QCOMPARE(int(CustomEvent::EventType), int(QEvent::User) + 4);
}

void tst_CustomEvent::postReachesTheApplicationObject()
{
    CustomEventCatcher catcher;
    CustomEvent::post(new CustomEvent(5, 4, 42));
    CustomEvent::post(new CustomEvent(7, QStringLiteral("https://x.org"), true, 1));
    CustomEvent::post(nullptr);
    // Posting queues: nothing arrives before the event loop runs.
    QCOMPARE(catcher.seen(), QStringList());

    QTRY_COMPARE(catcher.seen(),
        (QStringList {"CustomEvent(5, 4, 42, false, \"\")",
            "CustomEvent(7, 1, 0, true, \"https://x.org\")"}));
}

QTEST_GUILESS_MAIN(tst_CustomEvent)
#include "tst_customevent.moc"
