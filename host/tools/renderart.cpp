// Renders one drawing of host/art into the PNG (1x, 2x, 3x) or ICO files of
// the resource tree. The build runs it once per manifest line; see
// host/CMakeLists.txt.
//
//   renderart --svg FILE --size WxH [--canvas WxH] [--crop X,Y]
//             [--param NAME=VALUE]... --out FILE [--out FILE]...
//
// A drawing names its parameters as {{NAME}}. Several outputs make a frame
// sequence: frame i of n also gets {{turn}} (360 i / n degrees) and
// {{wave0}}..{{wave3}} (bar heights between 0.35 and 1, a quarter period apart).

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <cstdio>

namespace {

// Takes fractions, as in "12.5x8", but refuses zero or negative sides through isEmpty(). An absent
// option arrives as an empty string and fails too, which is what makes --size mandatory. On
// failure *size may already be overwritten.
bool parseSize(const QString &text, QSizeF *size)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    bool okW = false;
    bool okH = false;
    if (parts.size() == 2)
        *size = QSizeF(parts[0].toDouble(&okW), parts[1].toDouble(&okH));
    return okW && okH && !size->isEmpty();
}

// Unlike a size, an offset may be zero or negative, so only the number format is checked.
bool parsePoint(const QString &text, QPointF *point)
{
    const QStringList parts = text.split(QLatin1Char(','));
    bool okX = false;
    bool okY = false;
    if (parts.size() == 2)
        *point = QPointF(parts[0].toDouble(&okX), parts[1].toDouble(&okY));
    return okX && okY;
}

QString variantName(const QString &path, int scale)
{
    if (scale == 1)
        return path;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

// Stretches the drawing over the canvas and keeps the part of the given size that starts at crop.
// Returns a null image when the SVG can't be parsed, which main() checks for.
QImage render(
    const QByteArray &svg, const QSizeF &size, const QSizeF &canvas, const QPointF &crop, int scale)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QImage();
    QImage image(qRound(size.width() * scale), qRound(size.height() * scale),
        QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialized pixels, so whatever the drawing leaves bare would otherwise
    // be garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    // Coming after scale(), the offset is in drawing units: a crop of 10,0 shifts by 10 pixels at
    // 1x and 30 at 3x, so the variants show the same part.
    painter.translate(-crop);
    renderer.render(&painter, QRectF(QPointF(0, 0), canvas));
    painter.end();
    return image;
}

bool write(const QImage &image, const QString &path)
{
    // With no format given, the writer picks it from the file's extension.
    QImageWriter writer(path);
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "renderart: cannot write %s: %s\n", qPrintable(path),
        qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Painting into images needs no window system; the application object is
    // there for the image-writer plugins (ICO).
    QCoreApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption svgOption(QStringLiteral("svg"), QString(), QStringLiteral("file"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption canvasOption(
        QStringLiteral("canvas"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption cropOption(QStringLiteral("crop"), QString(), QStringLiteral("X,Y"));
    const QCommandLineOption paramOption(
        QStringLiteral("param"), QString(), QStringLiteral("name=value"));
    const QCommandLineOption outOption(QStringLiteral("out"), QString(), QStringLiteral("file"));
    parser.addOptions({svgOption, sizeOption, canvasOption, cropOption, paramOption, outOption});
    parser.process(app);

    QSizeF size;
    QSizeF canvas;
    QPointF crop;
    if (!parseSize(parser.value(sizeOption), &size)
        || (parser.isSet(canvasOption) && !parseSize(parser.value(canvasOption), &canvas))
        || (parser.isSet(cropOption) && !parsePoint(parser.value(cropOption), &crop))) {
        std::fprintf(stderr, "renderart: bad --size, --canvas or --crop\n");
        return 2;
    }
    // Without --canvas the drawing fills the output exactly. With size 16x16, canvas 64x64 and
    // crop 16,0, the output is the 16-unit square starting at x=16.
    if (canvas.isEmpty())
        canvas = size;

    QFile file(parser.value(svgOption));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "renderart: cannot read %s\n", qPrintable(file.fileName()));
        return 1;
    }
    QString drawing = QString::fromUtf8(file.readAll());
    const QStringList defaults = {
        QStringLiteral("fg=#2F5AFF"), QStringLiteral("bg=#FFFFFF"), QStringLiteral("ac=#F5453D")};
    // The given parameters come before the defaults, and the first replacement uses up the
    // placeholder: after --param fg=#000000 the default fg finds nothing left to replace.
    for (const QString &param : parser.values(paramOption) + defaults) {
        const int eq = param.indexOf(QLatin1Char('='));
        // Splitting at the first "=" lets a value contain more of them; an entry with no name or
        // no "=" is skipped.
        if (eq > 0)
            drawing.replace(QStringLiteral("{{%1}}").arg(param.left(eq)), param.mid(eq + 1));
    }

    const QStringList outputs = parser.values(outOption);
    for (int frame = 0; frame < outputs.size(); ++frame) {
        // The phase stays below 1, so a looped sequence doesn't show its first frame twice: four
        // outputs turn by 0, 90, 180 and 270 degrees.
        const double phase = double(frame) / outputs.size();
        // Each frame starts from the untouched drawing, since replacing consumes the placeholders.
        QString text = drawing;
        text.replace(QStringLiteral("{{turn}}"), QString::number(360.0 * phase));
        for (int bar = 0; bar < 4; ++bar) {
            // The absolute sine repeats after one whole phase, so the bars loop as well. At frame
            // 0 the four heights are 0.350, 0.810, 1.000 and 0.810.
            const double wave = 0.35 + 0.65 * qAbs(qSin(M_PI * (phase + bar / 4.0)));
            text.replace(QStringLiteral("{{wave%1}}").arg(bar), QString::number(wave, 'f', 3));
        }
        const QByteArray svg = text.toUtf8();
        const QString &out = outputs[frame];
        const bool icon = out.endsWith(QLatin1String(".ico"));
        // An icon gets a single image under its own name; other outputs get three files, each
        // rendered anew from the vector drawing rather than enlarged.
        for (int scale = 1; scale <= (icon ? 1 : 3); ++scale) {
            const QImage image = render(svg, size, canvas, crop, scale);
            if (image.isNull()) {
                std::fprintf(stderr, "renderart: %s is no drawing\n", qPrintable(file.fileName()));
                return 1;
            }
            // write() has already reported the reason. Files written before the failure stay in
            // place.
            if (!write(image, variantName(out, scale)))
                return 1;
        }
    }
    return 0;
}
