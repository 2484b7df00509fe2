#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QWebEnginePage;

namespace WebTest {

// Runs a script in the page's main world and waits (on the event loop, at most
// timeoutMs) for its result.
QVariant evalJs(QWebEnginePage *page, const QString &script, int timeoutMs = 10000);

// The text as a JavaScript string literal, quoted by JSON's own rules:
// independent of the client's escaper, which tests check against it.
QString jsString(const QString &text);

// Names the test hosts as the client's own web domains: first and second are
// the two cookie-domain lists, loopback the http hosts counted as own.
void setOwnDomains(
    const QStringList &first, const QStringList &second, const QStringList &loopback);

} // namespace WebTest
