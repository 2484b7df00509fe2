#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The language the demo shows the client in: Simplified Chinese ("zh_CN") or
// English ("en"), each with the host's translations of the library's texts.
namespace HostLanguage {

// The language asked for with --lang, or, without one, the first of the
// system's interface languages that the host has (any Chinese reads the
// Simplified translation; every other language English). An empty string,
// with *pError, for a --lang the host has no translations for.
QString choose(const QString &strAsked, QString *pError);

// What the client is told through the kernel (Util::Misc::getAppLanguage).
QLocale::Language localeLanguage(const QString &strLanguage);

// Installs the host's translations of the library (and Qt's own, where the
// system has them) and makes the language the application's default locale.
// False, with *pError, when the host's translations cannot be read.
bool install(QCoreApplication *pApp, const QString &strLanguage, QString *pError);

} // namespace HostLanguage
