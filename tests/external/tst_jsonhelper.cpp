#include "common/jsonhelper.h"

#include <QtTest>

class tst_JsonHelper : public QObject
{
    Q_OBJECT

private slots:
    void typedReads_data();
    void typedReads();
    void containers();
    void malformedTextLeavesNothing_data();
    void malformedTextLeavesNothing();
};

namespace {
const char *const kDoc = R"({
    "text": "hello", "number": 42, "negative": -7, "fraction": 4.5, "big": 3000000000,
    "maxUInt": 4294967295, "numericText": "123", "badText": "12ab", "truth": true,
    "upperTrue": "TRUE", "zero": 0, "yes": "yes", "null": null,
    "bigId": "18446744073709551615", "tooBigId": "18446744073709551616",
    "object": {"inner": 1}, "array": [1, 2]
})";

QVariant read(const JsonHelper &json, const QString &getter, const QString &key)
{
    if (getter == QLatin1String("string"))
        return json.getValueString(key, QStringLiteral("def"));
    if (getter == QLatin1String("int"))
        return json.getValueInt(key, -1);
    if (getter == QLatin1String("uint"))
        return json.getValueUInt(key, 99u);
    if (getter == QLatin1String("ulong"))
        return json.getValueULong(key, 99u);
    if (getter == QLatin1String("bool")) {
        // Read with both defaults: where they differ the default was taken.
        const bool withTrue = json.getValueBool(key, true);
        if (withTrue != json.getValueBool(key, false))
            return QStringLiteral("default");
        return withTrue ? QStringLiteral("T") : QStringLiteral("F");
    }
    return QVariant();
}
} // namespace

void tst_JsonHelper::typedReads_data()
{
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    QTest::addRow("string") << "string"
                            << "text" << QVariant("hello");
    QTest::addRow("string missing") << "string"
                                    << "absent" << QVariant("def");
    QTest::addRow("string from number") << "string"
                                        << "number" << QVariant("42");
    QTest::addRow("string from bool") << "string"
                                      << "truth" << QVariant("true");
    QTest::addRow("string from object") << "string"
                                        << "object" << QVariant("def");
    QTest::addRow("string from null") << "string"
                                      << "null" << QVariant("def");

    QTest::addRow("int") << "int"
                         << "number" << QVariant(42);
    QTest::addRow("int negative") << "int"
                                  << "negative" << QVariant(-7);
    QTest::addRow("int from text") << "int"
                                   << "numericText" << QVariant(123);
    QTest::addRow("int from bad text") << "int"
                                       << "badText" << QVariant(-1);
    QTest::addRow("int from fraction") << "int"
                                       << "fraction" << QVariant(-1);
    QTest::addRow("int out of range") << "int"
                                      << "big" << QVariant(-1);
    QTest::addRow("int from bool") << "int"
                                   << "truth" << QVariant(-1);
    QTest::addRow("int missing") << "int"
                                 << "absent" << QVariant(-1);

    QTest::addRow("uint top of range") << "uint"
                                       << "maxUInt" << QVariant(4294967295u);
    QTest::addRow("uint big") << "uint"
                              << "big" << QVariant(3000000000u);
    QTest::addRow("uint negative") << "uint"
                                   << "negative" << QVariant(99u);

    QTest::addRow("ulong from text") << "ulong"
                                     << "bigId" << QVariant(qulonglong(18446744073709551615ULL));
    QTest::addRow("ulong overflowing text") << "ulong"
                                            << "tooBigId" << QVariant(qulonglong(99));
    QTest::addRow("ulong number") << "ulong"
                                  << "number" << QVariant(qulonglong(42));

    QTest::addRow("bool") << "bool"
                          << "truth" << QVariant("T");
    QTest::addRow("bool from text") << "bool"
                                    << "upperTrue" << QVariant("T");
    QTest::addRow("bool from zero") << "bool"
                                    << "zero" << QVariant("F");
    QTest::addRow("bool from other text") << "bool"
                                          << "yes" << QVariant("default");
    QTest::addRow("bool missing") << "bool"
                                  << "absent" << QVariant("default");
    QTest::addRow("bool from object") << "bool"
                                      << "object" << QVariant("default");
}

void tst_JsonHelper::typedReads()
{
    QFETCH(QString, getter);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);

    JsonHelper json;
    QVERIFY(json.parse(QString::fromUtf8(kDoc)));
    QCOMPARE(read(json, getter, key), expected);
}

void tst_JsonHelper::containers()
{
    JsonHelper json;
    QVERIFY(json.parse(QByteArray(kDoc)));
    QVERIFY(json.isMember(QStringLiteral("null")));
    QVERIFY(!json.isMember(QStringLiteral("absent")));
    QCOMPARE(json.getValueObject(QStringLiteral("object")).value("inner").toInt(), 1);
    QCOMPARE(json.getValueArray(QStringLiteral("array")).size(), 2);
    QVERIFY(json.getValueObject(QStringLiteral("array")).isEmpty());
    QVERIFY(json.getValueArray(QStringLiteral("object")).isEmpty());

    const JsonHelper inner(json.getValueObject(QStringLiteral("object")));
    QVERIFY(inner.isValid());
    QCOMPARE(inner.getValueInt(QStringLiteral("inner")), 1);
}

void tst_JsonHelper::malformedTextLeavesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("truncated") << R"({"text": "x")";
    QTest::addRow("empty") << "";
    QTest::addRow("array") << "[1, 2]";
    QTest::addRow("bare value") << "42";
    QTest::addRow("trailing garbage") << R"({"text": "x"} y)";
}

void tst_JsonHelper::malformedTextLeavesNothing()
{
    QFETCH(QString, text);
    JsonHelper json;
    QVERIFY(json.parse(QStringLiteral(R"({"text": "before"})")));
    QVERIFY(!json.parse(text));
    QVERIFY(!json.isValid());
    QVERIFY(!json.errorString().isEmpty());
    QVERIFY(!json.isMember(QStringLiteral("text")));
    QCOMPARE(
        json.getValueString(QStringLiteral("text"), QStringLiteral("def")), QStringLiteral("def"));
}

QTEST_MAIN(tst_JsonHelper)
#include "tst_jsonhelper.moc"
