// The host's translations against the library's texts: lupdate, run over the
// library's folders into a copy of each translation source, must find every
// text the library passes through tr or translate translated there, and the
// build must have compiled them into the host's resources.
#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include "support/translationsource.h"

using TranslationSource::Message;

namespace {

// Keys whose wording the library completes with QString::arg: their
// translations carry the markers, which the keys themselves cannot show.
const QHash<QString, QString> &keyMarkers()
{
    // Built once, on the first call, so the returned reference stays valid for the whole run. A
    // key that is not listed yields an empty string from value(), which means its translation must
    // carry no marker at all.
    static const QHash<QString, QString> markers {
        {QStringLiteral("Network_Reconnecting"), QStringLiteral("%1")},
        {QStringLiteral("TgroupMedia_Reconnecting"), QStringLiteral("%1")},
        {QStringLiteral("WelcomeNewTgroupMemberHint"), QStringLiteral("%1")},
    };
    return markers;
}

QString markersOf(const QString &strText)
{
    // The capture holds the digits without the L, so "%L1" and "%1" count as the same marker.
    static const QRegularExpression marker(QStringLiteral("%L?([0-9]{1,2})"));
    QStringList found;
    QRegularExpressionMatchIterator it = marker.globalMatch(strText);
    while (it.hasNext())
        found.append(QLatin1Char('%') + it.next().captured(1));
    // A translation may move or repeat a marker, so order and repetition are taken out: "%2 of %1,
    // %2" gives "%1 %2".
    found.sort();
    found.removeDuplicates();
    return found.join(QLatin1Char(' '));
}

bool hasChinese(const QString &strText)
{
    // Only Han characters match; full-width punctuation such as "，" does not make a text Chinese.
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return strText.contains(han);
}

// What is wrong with one translation; empty when nothing.
QString problemOf(const Message &message, const QString &strLanguage)
{
    // The checks stop at the first problem. Lost texts come before the general test for a type
    // below, which would report them as untranslated instead.
    if (message.strType == QLatin1String("vanished")
        || message.strType == QLatin1String("obsolete"))
        return QStringLiteral("no longer among the library's texts (%1)").arg(message.strType);
    if (!message.strType.isEmpty())
        return QStringLiteral("not translated (%1)").arg(message.strType);
    const QString &strText = message.strTranslation;
    if (strText.trimmed().isEmpty())
        return QStringLiteral("translated as nothing");
    // A plain source shows its own markers, while those of a key come from keyMarkers(). For the
    // source "%1 of %2" a translation holding only "%1" is reported as having "%1" where "%1 %2"
    // are filled in.
    const bool bKey = TranslationSource::isKey(message.strSource);
    const QString strWanted
        = bKey ? keyMarkers().value(message.strSource) : markersOf(message.strSource);
    // The two-value form of arg fills both places in one pass. With chained calls a marker inside
    // the first inserted text would itself be taken for a place to fill.
    if (markersOf(strText) != strWanted)
        return QStringLiteral("markers \"%1\" where \"%2\" are filled in")
            .arg(markersOf(strText), strWanted);
    if (!TranslationSource::rawKeys(strText).isEmpty())
        return QStringLiteral("translated as a raw key");
    if (strLanguage == QLatin1String("en")) {
        if (hasChinese(strText))
            return QStringLiteral("Chinese left in the English translation");
    } else {
        // Every language but "en" is judged as Chinese here: a source already in Chinese must come
        // back unchanged, and a key must gain at least one Han character.
        if (hasChinese(message.strSource) && strText != message.strSource)
            return QStringLiteral("a Chinese text changed in the Chinese translation");
        if (bKey && !hasChinese(strText))
            return QStringLiteral("a key without Chinese wording");
    }
    return QString();
}

QString describe(const Message &message, const QString &strProblem)
{
    return QStringLiteral("%1 \"%2\": %3").arg(message.strContext, message.strSource, strProblem);
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
    void compiledIntoResources_data();
    void compiledIntoResources();
};

void tst_Translations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("zh_CN") << QStringLiteral("zh_CN");
    QTest::addRow("en") << QStringLiteral("en");
}

void tst_Translations::everyTextTranslated()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strName = QStringLiteral("zembra_%1.ts").arg(language);
    const QString strCopy = dir.filePath(strName);
    QVERIFY(QFile::copy(QStringLiteral(ZEMBRA_TRANSLATIONS_DIR "/") + strName, strCopy));
    // QFile::copy gives the copy the permissions of its source, so a read-only checkout would
    // leave lupdate unable to write its result.
    QVERIFY(QFile::setPermissions(strCopy, QFile::ReadOwner | QFile::WriteOwner));

    // As the translations are refreshed, but keeping what has vanished.
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(ZEMBRA_SOURCE_DIR));
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList dirs
        = QStringLiteral(ZEMBRA_TRANSLATED_DIRS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Without an option to drop obsolete entries, lupdate marks lost texts in the copy, and
    // problemOf() can then report them. Locations are left out, as no check reads them.
    lupdate.start(QStringLiteral(ZEMBRA_LUPDATE),
        QStringList {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-I"),
            QStringLiteral(ZEMBRA_SOURCE_DIR)}
            + dirs + QStringList {QStringLiteral("-ts"), strCopy});
    // This also fails when the tool could not be started, in which case errorString() tells why.
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    const QByteArray output = lupdate.readAll();
    // The exit code means something only after a normal exit, so a crash is tested for separately.
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
        output.constData());

    QVector<Message> messages;
    QString strError;
    QVERIFY2(TranslationSource::read(strCopy, &messages, &strError), qPrintable(strError));
    // With no messages the loop below would find no problem and the test would pass without having
    // checked a text.
    QVERIFY2(!messages.isEmpty(), output.constData());
    QStringList problems;
    for (const Message &message : qAsConst(messages)) {
        const QString strProblem = problemOf(message, language);
        if (!strProblem.isEmpty())
            problems.append(describe(message, strProblem));
    }
    QVERIFY2(problems.isEmpty(),
        qPrintable(QStringLiteral("%1 (./x translations refreshes it):\n  %2")
                       .arg(strName, problems.join(QStringLiteral("\n  ")))));
}

void tst_Translations::compiledIntoResources_data()
{
    // The expected wording keeps its "%1", since the translator returns the text before any value
    // is filled in.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reconnecting");
    QTest::addRow("zh_CN") << QStringLiteral("zh_CN")
                           << QStringLiteral("网络连接已断开，正在重新连接…（%1秒）");
    QTest::addRow("en") << QStringLiteral("en")
                        << QStringLiteral("Connection lost. Reconnecting… (%1 s)");
}

void tst_Translations::compiledIntoResources()
{
    QFETCH(QString, language);
    QFETCH(QString, reconnecting);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/zembra_%1.qm").arg(language)));
    // One wording is pinned by hand, so the test does not rest wholly on comparing the compiled
    // file with its own source.
    QCOMPARE(translator.translate("FormErrorHint", "Network_Reconnecting"), reconnecting);

    // Every finished translation of the source is in the compiled file.
    QVector<Message> messages;
    QString strError;
    QVERIFY2(TranslationSource::read(
                 QStringLiteral(ZEMBRA_TRANSLATIONS_DIR "/zembra_%1.ts").arg(language), &messages,
                 &strError),
        qPrintable(strError));
    for (const Message &message : qAsConst(messages)) {
        // Entries with a type are unfinished or lost; everyTextTranslated() reports those, and
        // only finished ones are compared here.
        if (!message.strType.isEmpty())
            continue;
        const QByteArray context = message.strContext.toUtf8();
        const QByteArray source = message.strSource.toUtf8();
        QCOMPARE(
            translator.translate(context.constData(), source.constData()), message.strTranslation);
    }
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
