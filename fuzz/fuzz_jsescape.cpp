// Texts that go into the single-quoted literals of the scripts the client runs
// in its pages: the escaped text must be one literal that reads back as the text.
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "webview/jsliteral.h"

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_jsescape: %s\n", what);
    std::abort();
}

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool isLineTerminator(ushort u)
{
    return u == '\n' || u == '\r' || u == 0x2028 || u == 0x2029;
}

// Reads a JavaScript single-quoted string literal starting at pos (the quote)
// as the language does; fails on anything that is no such literal. Returns the
// position after the closing quote.
int decodeLiteral(const QString &script, int pos, QString *out)
{
    if (pos >= script.size() || script.at(pos) != QLatin1Char('\''))
        fail("no opening quote");
    out->clear();
    int i = pos + 1;
    while (true) {
        if (i >= script.size())
            fail("literal not closed");
        const ushort u = script.at(i).unicode();
        if (u == '\'')
            return i + 1;
        if (isLineTerminator(u))
            fail("raw line terminator inside the literal");
        if (u != '\\') {
            out->append(script.at(i++));
            continue;
        }
        if (++i >= script.size())
            fail("escape at the end");
        const ushort e = script.at(i).unicode();
        ++i;
        switch (e) {
        case 'n':
            out->append(QLatin1Char('\n'));
            break;
        case 'r':
            out->append(QLatin1Char('\r'));
            break;
        case 't':
            out->append(QLatin1Char('\t'));
            break;
        case 'b':
            out->append(QLatin1Char('\b'));
            break;
        case 'f':
            out->append(QLatin1Char('\f'));
            break;
        case 'v':
            out->append(QLatin1Char('\v'));
            break;
        case '0':
            if (i < script.size() && hexValue(script.at(i)) >= 0 && hexValue(script.at(i)) < 10)
                fail("octal escape");
            out->append(QChar(0));
            break;
        case 'x':
        case 'u': {
            const int digits = e == 'x' ? 2 : 4;
            if (e == 'u' && i < script.size() && script.at(i) == QLatin1Char('{'))
                fail("code point escape not expected");
            int value = 0;
            for (int d = 0; d < digits; ++d) {
                const int h = i < script.size() ? hexValue(script.at(i)) : -1;
                if (h < 0)
                    fail("bad hexadecimal escape");
                value = value * 16 + h;
                ++i;
            }
            out->append(QChar(ushort(value)));
            break;
        }
        default:
            if (isLineTerminator(e))
                fail("line continuation");
            if (e >= '1' && e <= '9')
                fail("octal escape");
            // Any other escaped character stands for itself.
            out->append(QChar(e));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Raw UTF-16 code units, lone surrogates included: a page's text is not
    // bound to be well formed.
    QString text;
    for (size_t i = 0; i + 1 < size; i += 2)
        text.append(QChar(ushort(data[i] | (data[i + 1] << 8))));

    QString decoded;
    const QString literal = QLatin1Char('\'') + JsLiteral::escape(text) + QLatin1Char('\'');
    if (decodeLiteral(literal, 0, &decoded) != literal.size())
        fail("text after the literal");
    if (decoded != text)
        fail("literal reads back as another text");

    // The reply script: two literals in their places, whatever the texts hold.
    const int half = text.size() / 2;
    const QString id = text.left(half);
    const QString body = text.mid(half);
    const QString script = JsLiteral::callbackScript(id, body, 7);
    const QString head = QStringLiteral("callbackFromClient(");
    if (!script.startsWith(head))
        fail("reply script head");
    QString readId;
    QString readBody;
    int pos = decodeLiteral(script, head.size(), &readId);
    if (script.midRef(pos, 2) != QLatin1String(", "))
        fail("reply script separator");
    pos = decodeLiteral(script, pos + 2, &readBody);
    if (script.mid(pos) != QLatin1String(", 7)"))
        fail("reply script tail");
    if (readId != id || readBody != body)
        fail("reply script reads back as other texts");
    return 0;
}
