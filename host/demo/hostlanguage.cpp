/*
 * Picks the demo's language and makes it take effect. The name returned by choose is what
 * localeLanguage turns into the kernel's language and what install uses to find the translations.
 * An empty name means failure, so it must be checked before it is passed on.
 */
#include "hostlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace {

const QLatin1String kChinese("zh_CN");
const QLatin1String kEnglish("en");

} // namespace

namespace HostLanguage {

QString choose(const QString &strAsked, QString *pError)
{
    if (!strAsked.isEmpty()) {
        // The match is exact and case-sensitive: "zh_CN" passes, "zh" or "EN" is refused with an
        // error.
        if (strAsked == kChinese || strAsked == kEnglish)
            return strAsked;
        *pError
            = QStringLiteral("no translations for the language \"%1\" (zh_CN or en)").arg(strAsked);
        return QString();
    }
    // The interface languages come in the user's order of preference
    // (LANGUAGE, then LC_ALL, LC_MESSAGES or LANG on Linux).
    const QStringList languages = QLocale::system().uiLanguages();
    for (const QString &strName : languages) {
        // Only the language part counts, not script or country. For the list "fr-FR", "zh-TW",
        // French is skipped and the second entry gives zh_CN.
        const QLocale::Language language = QLocale(strName).language();
        if (language == QLocale::Chinese)
            return kChinese;
        if (language == QLocale::English)
            return kEnglish;
    }
    return kEnglish;
}

QLocale::Language localeLanguage(const QString &strLanguage)
{
    return strLanguage == kChinese ? QLocale::Chinese : QLocale::English;
}

bool install(QCoreApplication *pApp, const QString &strLanguage, QString *pError)
{
    auto *pTranslator = new QTranslator(pApp);
    const QString strFile = QStringLiteral(":/translations/zembra_%1.qm").arg(strLanguage);
    // Loaded before it is installed, so a failure leaves the application's translators and default
    // locale as they were.
    if (!pTranslator->load(strFile)) {
        *pError = QStringLiteral("cannot read the translations %1").arg(strFile);
        delete pTranslator;
        return false;
    }
    QCoreApplication::installTranslator(pTranslator);

    // Qt's own texts (a line edit's context menu, the file dialog) where the
    // system has them; English needs none.
    if (strLanguage != kEnglish) {
        auto *pQtTranslator = new QTranslator(pApp);
        if (pQtTranslator->load(QStringLiteral("qtbase_%1").arg(strLanguage),
                QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(pQtTranslator);
        else
            delete pQtTranslator;
    }

    const QLocale locale(strLanguage == kChinese ? QLocale::Chinese : QLocale::English,
        strLanguage == kChinese ? QLocale::China : QLocale::UnitedStates);
    // Affects QLocale objects default-constructed from now on, so it belongs before the code that
    // formats numbers or dates with them.
    QLocale::setDefault(locale);
    return true;
}

} // namespace HostLanguage
