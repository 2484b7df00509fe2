#pragma once

#include <QString>

// The one way the client writes text into a script it runs in a page. Every
// reply and push goes through here, so no caller formats a literal by hand.
namespace JsLiteral {

// The text escaped as the contents of a single-quoted JavaScript string literal:
// the page reads back exactly the original text, whatever it holds.
QString escape(const QString &text);

// "callbackFromClient('<id>', '<data>', <code>)"
QString callbackScript(const QString &callbackId, const QString &data, int code);

// "fireEventFromClient('<eventName>', '<text>')"
QString fireEventScript(const QString &eventName, const QString &text);

// The script made to run only while the page's document has this origin, as
// location.origin writes it; the page cannot redefine that.
QString forOrigin(const QString &origin, const QString &script);

} // namespace JsLiteral
