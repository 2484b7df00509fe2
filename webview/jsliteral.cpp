#include "webview/jsliteral.h"

namespace JsLiteral {

QString escape(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8 + 2);
    for (const QChar c : text) {
        const ushort u = c.unicode();
        switch (u) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\'':
            out += QLatin1String("\\'");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case 0x2028:
            out += QLatin1String("\\u2028");
            break;
        case 0x2029:
            out += QLatin1String("\\u2029");
            break;
        default:
            // Other control characters are legal inside a literal, but written
            // out they survive any log or console the script passes through.
            if (u < 0x20 || u == 0x7f) {
                out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
    }
    return out;
}

QString callbackScript(const QString &callbackId, const QString &data, int code)
{
    // One multi-argument fill: a "%2" inside the id must stay text, not be
    // taken for the next placeholder.
    return QStringLiteral("callbackFromClient('%1', '%2', %3)")
        .arg(escape(callbackId), escape(data), QString::number(code));
}

QString fireEventScript(const QString &eventName, const QString &text)
{
    return QStringLiteral("fireEventFromClient('%1', '%2')").arg(escape(eventName), escape(text));
}

QString forOrigin(const QString &origin, const QString &script)
{
    return QStringLiteral("'use strict'; if (window.location.origin === '%1') ").arg(escape(origin))
        + script;
}

} // namespace JsLiteral
