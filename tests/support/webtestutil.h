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

// A page of the client's that records what the client sends it: every
// callbackFromClient in "replies" and every fireEventFromClient in "events",
// each as an array of its arguments. body goes before the script.
QByteArray recordingPage(const QByteArray &body = QByteArray());

// Calls the bridge as a page script does (invokeQT), then asks for the
// version; true once that answer is back, so every call before it has been
// served. The page must record its replies as recordingPage does.
bool invokeAndSync(QWebEnginePage *page, const QString &name, const QString &params,
    const QString &id, int timeoutMs = 10000);

// Waits until the page's current document has painted its first content: the
// engine drops every input event, moves included, that comes before it, and
// after a reload the old document stays on screen a while after the new one's
// scripts have run.
bool waitForFirstPaint(QWebEnginePage *page, int timeoutMs = 10000);

} // namespace WebTest
