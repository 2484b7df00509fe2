// The demo host in each of its languages, as a user starts it: chosen by the
// system's locale or by --lang, with every shown text in that language,
// drawn with a font that has its glyphs, and no raw translation key on
// screen.
#include <QtTest>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include "support/translationsource.h"

namespace {

// The demo's whole run: start-up, the opening of its message stream, the
// picture, and the shutdown.
constexpr int kRunMs = 120000;

// The defaults mean "did not end normally". The tests ask for 0 or 1, so a run that never started,
// crashed or timed out fails either check.
struct Run
{
    int exitCode = -1;
    QByteArray errors;
};

// The system's locale is the environment's alone: the test's own is left out.
Run runDemo(const QStringList &args, const QStringList &environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All five have to go before a row's settings go in: a leftover LC_ALL would outrank the row's
    // LANG, and a leftover LANGUAGE would put its own list in front.
    for (const char *lpName : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"})
        env.remove(QLatin1String(lpName));
    // Each setting is split at its first equals sign: "LANGUAGE=fr:zh_CN" gives the name LANGUAGE
    // and the value "fr:zh_CN".
    for (const QString &strSetting : environment)
        env.insert(
            strSetting.section(QLatin1Char('='), 0, 0), strSetting.section(QLatin1Char('='), 1));
    QProcess demo;
    demo.setProcessEnvironment(env);
    demo.start(QStringLiteral(ZEMBRA_DEMO_HOST), args);
    Run run;
    // A start that failed, a timeout and a crash all return the untouched Run, with -1 and no
    // error text. A program still running then is killed by the destructor of QProcess.
    if (!demo.waitForFinished(kRunMs) || demo.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = demo.exitCode();
    run.errors = demo.readAllStandardError();
    return run;
}

// The library's source texts whose translation into the language reads
// otherwise: shown as they stand, they were not translated.
QSet<QString> untranslatedForms(const QString &strLanguage)
{
    QVector<TranslationSource::Message> messages;
    QString strError;
    // An unreadable file ends the whole test program. Going on with an empty set would let every
    // untranslated text pass.
    if (!TranslationSource::read(
            QStringLiteral(ZEMBRA_TRANSLATIONS_DIR "/zembra_%1.ts").arg(strLanguage), &messages,
            &strError))
        qFatal("%s", qPrintable(strError));
    QSet<QString> forms;
    for (const TranslationSource::Message &message : qAsConst(messages)) {
        // A text that is the same in both languages is left out, since showing it unchanged is
        // right.
        if (message.strTranslation != message.strSource)
            forms.insert(message.strSource.trimmed());
    }
    return forms;
}

// Returns the characters the font cannot draw, in the order of the text and repeated as often as
// they occur; empty when it can draw them all.
QString missingGlyphs(const QString &strText, const QFontMetrics &metrics)
{
    QString strMissing;
    // Whole code points, not UTF-16 units: a character beyond U+FFFF is two QChars but one entry
    // here, and is looked up once.
    const QVector<uint> characters = strText.toUcs4();
    for (uint character : characters) {
        // White space needs no glyph, so a line break in a text is not reported.
        if (!QChar::isSpace(character) && !metrics.inFontUcs4(character))
            strMissing += QString::fromUcs4(&character, 1);
    }
    return strMissing;
}

} // namespace

class tst_DemoLanguage : public QObject
{
    Q_OBJECT

private slots:
    void shownInItsLanguage_data();
    void shownInItsLanguage();
    void unknownLanguageRefused();

private:
    QTemporaryDir m_dir;
    // Numbers the runs, so the first row writes 1.png and 1.json and the next 2.png and 2.json.
    // With shared names a row could find the files of the row before and pass on them.
    int m_nRun = 0;
};

// Each row gives the program's arguments, the locale settings put into its cleared environment,
// and the language expected of it, "zh_CN" or "en".
void tst_DemoLanguage::shownInItsLanguage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");

    QTest::addRow("--lang zh_CN") << QStringList {QStringLiteral("--lang"), QStringLiteral("zh_CN")}
                                  << QStringList() << QStringLiteral("zh_CN");
    QTest::addRow("--lang en") << QStringList {QStringLiteral("--lang"), QStringLiteral("en")}
                               << QStringList() << QStringLiteral("en");
    // The option and the locale disagree here, which shows that the option wins.
    QTest::addRow("--lang over a Chinese system")
        << QStringList {QStringLiteral("--lang"), QStringLiteral("en")}
        << QStringList {QStringLiteral("LANG=zh_CN.UTF-8")} << QStringLiteral("en");
    QTest::addRow("a Chinese system")
        << QStringList() << QStringList {QStringLiteral("LANG=zh_CN.UTF-8")}
        << QStringLiteral("zh_CN");
    // There is one Chinese to choose, so a zh_TW locale is expected to get zh_CN and not fall back
    // to English.
    QTest::addRow("a Traditional Chinese system")
        << QStringList() << QStringList {QStringLiteral("LC_ALL=zh_TW.UTF-8")}
        << QStringLiteral("zh_CN");
    QTest::addRow("an English system")
        << QStringList() << QStringList {QStringLiteral("LANG=en_GB.UTF-8")}
        << QStringLiteral("en");
    // LANGUAGE is a list in order of preference. French is not offered, so the next entry, zh_CN,
    // has to be taken before the fallback to English.
    QTest::addRow("a French system, Chinese preferred next")
        << QStringList()
        << QStringList {QStringLiteral("LANG=fr_FR.UTF-8"), QStringLiteral("LANGUAGE=fr:zh_CN")}
        << QStringLiteral("zh_CN");
    QTest::addRow("a German system")
        << QStringList() << QStringList {QStringLiteral("LANG=de_DE.UTF-8")}
        << QStringLiteral("en");
    // With no settings added, the program sees none of the variables runDemo() removes, and
    // English is expected.
    QTest::addRow("no locale at all") << QStringList() << QStringList() << QStringLiteral("en");
}

void tst_DemoLanguage::shownInItsLanguage()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QVERIFY(m_dir.isValid());
    const QString strTag = QString::number(++m_nRun);
    const QString strShot = m_dir.filePath(strTag + QStringLiteral(".png"));
    const QString strTexts = m_dir.filePath(strTag + QStringLiteral(".json"));
    const Run run = runDemo(args
            + QStringList {QStringLiteral("--screenshot"), strShot, QStringLiteral("--texts"),
                strTexts},
        environment);
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    QVERIFY(QFile::exists(strShot));

    QFile file(strTexts);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A file that is not valid JSON gives an empty object here, and the comparison of
    // "appLanguage" then fails on an empty string.
    const QJsonObject shown = QJsonDocument::fromJson(file.readAll()).object();
    // What the kernel tells the client, and so what the pages hear from
    // "getLanguage".
    QCOMPARE(shown.value(QLatin1String("appLanguage")).toString(),
        language == QLatin1String("zh_CN") ? QStringLiteral("Chinese") : QStringLiteral("English"));

    const QSet<QString> untranslated = untranslatedForms(language);
    // This is the default font of the test's own application, not the font of the widget that
    // showed the text.
    const QFontMetrics metrics(QGuiApplication::font());
    const QJsonArray texts = shown.value(QLatin1String("texts")).toArray();
    // Problems are collected and reported together, so one failed run names every faulty text with
    // its widget.
    QStringList problems;
    QSet<QString> seen;
    for (const QJsonValue &value : texts) {
        const QJsonObject entry = value.toObject();
        const QString strText = entry.value(QLatin1String("text")).toString();
        seen.insert(strText);
        QString strProblem;
        // The first match names the problem: a raw key is reported as such even if the font also
        // lacks a glyph for it.
        if (!TranslationSource::rawKeys(strText).isEmpty())
            strProblem = QStringLiteral("raw key");
        else if (untranslated.contains(strText))
            strProblem = QStringLiteral("not translated");
        else if (const QString strMissing = missingGlyphs(strText, metrics); !strMissing.isEmpty())
            strProblem = QStringLiteral("no glyph for \"%1\"").arg(strMissing);
        if (!strProblem.isEmpty())
            problems.append(
                QStringLiteral("%1 %2 \"%3\": %4")
                    .arg(entry.value(QLatin1String("widget")).toString(),
                        entry.value(QLatin1String("kind")).toString(), strText, strProblem));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // The page in front, its tabs and the left bar all speak the language.
    const bool bChinese = language == QLatin1String("zh_CN");
    // The texts must match whole, not in part. This also catches an empty list of texts, which
    // would pass the loop above without a single check.
    for (const QString &strText : {bChinese ? QStringLiteral("课程") : QStringLiteral("Courses"),
             bChinese ? QStringLiteral("消息") : QStringLiteral("Messages"),
             bChinese ? QStringLiteral("发现") : QStringLiteral("Discover")})
        QVERIFY2(seen.contains(strText), qPrintable(strText));
}

// A language the demo does not offer must end the run with exit code 1 and the name in quotes
// among the errors, before any picture is written. A crash would leave -1 and fail.
void tst_DemoLanguage::unknownLanguageRefused()
{
    const QString strShot = m_dir.filePath(QStringLiteral("never.png"));
    const Run run = runDemo(
        {QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("--screenshot"), strShot},
        {});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("\"fr\""), run.errors.constData());
    QVERIFY(!QFile::exists(strShot));
}

// Needs a GUI application, unlike the guiless tests: the default font and QFontMetrics depend on
// it.
QTEST_MAIN(tst_DemoLanguage)
#include "tst_demolanguage.moc"
