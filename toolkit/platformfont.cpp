/*
 * Computes the stepped font size and writes it into style sheets, so that a sheet's own sizes
 * cannot override it. Both start from the application font and the device pixel ratio.
 */
#include "toolkit/platformfont.h"

#include <QApplication>
#include <QRegularExpression>

namespace PlatformFont {

double devicePixelRatio()
{
    if (!qGuiApp)
        return 1.0;
    const double ratio = qGuiApp->devicePixelRatio();
    return ratio > 0 ? ratio : 1.0;
}

QFont steppedFont(const QFont &font, double offset)
{
    QFont stepped(font);
    const double base = QApplication::font().pointSizeF();
    // An application font sized in pixels reports -1; the copy then keeps its own size.
    if (base > 0)
        stepped.setPointSizeF(base + offset / devicePixelRatio());
    return stepped;
}

QString withFontSize(const QString &styleSheet, double pointSize)
{
    if (pointSize <= 0 || !styleSheet.contains(QLatin1String("font"), Qt::CaseInsensitive))
        return styleSheet;
    // 17 significant digits carry a double without loss.
    const QString strSize = QString::number(pointSize, 'g', 17) + QLatin1String("pt");
    // A declaration, not a part of another name ("icon-font-size") or of an
    // address: it follows a brace, a semicolon or the start.
    static const QRegularExpression declaration(
        QStringLiteral("(^|[{;]\\s*)(font-size|font)(\\s*:\\s*)([^;}]*)"),
        QRegularExpression::CaseInsensitiveOption);
    // Finds the size inside a shorthand: at 10.5 points, "bold 12px Arial" becomes "bold 10.5pt
    // Arial".
    static const QRegularExpression length(
        QStringLiteral("\\b\\d*\\.?\\d+(pt|px)\\b"), QRegularExpression::CaseInsensitiveOption);
    QString result;
    int nDone = 0;
    QRegularExpressionMatchIterator it = declaration.globalMatch(styleSheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The value without the blanks before the end of the declaration.
        QString value = match.captured(4);
        int nEnd = match.capturedEnd(4);
        while (!value.isEmpty() && value.back().isSpace()) {
            value.chop(1);
            --nEnd;
        }
        if (match.captured(2).compare(QLatin1String("font-size"), Qt::CaseInsensitive) == 0)
            value = strSize;
        else
            value.replace(length, strSize);
        // Match positions refer to the original sheet, so the result is assembled from its pieces
        // rather than edited in place.
        result += styleSheet.midRef(nDone, match.capturedStart(4) - nDone);
        result += value;
        nDone = nEnd;
    }
    result += styleSheet.midRef(nDone);
    return result;
}

} // namespace PlatformFont
