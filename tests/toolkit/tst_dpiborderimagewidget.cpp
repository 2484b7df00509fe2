// The nine-slice border image widget: recognising style texts exactly as the
// library writes them, and painting the slices at each device pixel ratio.

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "support/testimages.h"
#include "toolkit/dpiborderimagewidget.h"

namespace {

// Keeps a record of the loads the base class makes during painting, so a test can tell a repaint
// from a reload. The result of the base call is passed on unchanged.
class ProbeWidget : public DpiBorderImageWidget
{
public:
    // Mutable because loadImage() is const yet has to write the record.
    mutable QList<double> loadRatios;
    mutable QSize loadedSize;

protected:
    QPixmap *loadImage(double ratio) const override
    {
        loadRatios << ratio;
        QPixmap *pixmap = DpiBorderImageWidget::loadImage(ratio);
        // A null result is recorded as an invalid QSize, so a failed load cannot leave the size of
        // an earlier one standing.
        loadedSize = pixmap ? pixmap->size() : QSize();
        return pixmap;
    }
};

// Paints the widget into a pixmap of its own ratio instead of relying on the screen's. The
// returned image is measured in device pixels: a 20 x 60 widget at 1.25 gives 25 x 75, so callers
// that address pixels must use the image's size and not the widget's.
QImage renderAt(QWidget &widget, double ratio)
{
    QPixmap pixmap(widget.size() * ratio);
    // Set before render(), since the painter takes its scale from the pixmap; without it the
    // widget would fill only a corner of the larger pixmap.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    widget.render(&pixmap);
    return pixmap.toImage();
}

// Tabs, spaces and line breaks are mixed on purpose of the test: the parser has to take them as
// they come. Top and bottom are 10, left and right 0.
const char ShadowStrip[] = "#shadowRight\n{\n\tborder-top: 10;\n    border-right: 0;\n"
                           "    border-bottom: 10;\n    border-left: 0;\n"
                           "\tborder-image: url(:/res/left_bar/left_area_shadow.png) "
                           "10 0 10 0 stretch;\n}";

} // namespace

// Lets QMargins travel through test columns as a QVariant. The macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(QMargins)

class TestDpiBorderImageWidget : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void sameTextTwice();
    void piecesDrawn();
    void slicesFollowRatio_data();
    void slicesFollowRatio();
    void failedLoadNotRetried();
};

void TestDpiBorderImageWidget::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QMargins>("widths");
    QTest::addColumn<QMargins>("slices");

    // QMargins are (left, top, right, bottom); style texts say top right bottom left.
    QTest::addRow("shadow strip") << QString::fromLatin1(ShadowStrip) << true
                                  << ":/res/left_bar/left_area_shadow.png" << QMargins(0, 10, 0, 10)
                                  << QMargins(0, 10, 0, 10);
    // border-width sets all four sides at once and replaces the earlier border-top, so the top is
    // 0 and not 5. "0 36 0 36" becomes left 36, top 0, right 36, bottom 0.
    QTest::addRow("border-width wins")
        << "QWidget#widget {\nborder-top: 5;\nborder-image: url(:/res/error_hint/Rectangle_37.png)"
           " 0 36 0 36;\nborder-width: 0 36 0 36;\n}"
        << true << ":/res/error_hint/Rectangle_37.png" << QMargins(36, 0, 36, 0)
        << QMargins(36, 0, 36, 0);
    QTest::addRow("badge")
        << "#FormRedMsgNum\n{\n\tborder-top: 0;\n    border-right: 7;\n    border-bottom: 0;\n"
           "    border-left: 7;\n\tborder-image: url(:/res/content_bottom/conversation/"
           "new_msg_red.png) 0 7 0 7 stretch;\n}"
        << true << ":/res/content_bottom/conversation/new_msg_red.png" << QMargins(7, 0, 7, 0)
        << QMargins(7, 0, 7, 0);
    // Four different numbers show up any swapped side: top 12, right 30, bottom 25, left 31 become
    // QMargins(31, 12, 30, 25). Reading single digits would break 12 into 1 and 2.
    QTest::addRow("whole numbers, not stray digits")
        << "border-image: url(:/res/popup_menu/popup_menu.png) 12 30 25 31 stretch;" << true
        << ":/res/popup_menu/popup_menu.png" << QMargins() << QMargins(31, 12, 30, 25);
    QTest::addRow("no widths") << "border-image: url(:/x.png) 4 4 4 4;" << true << ":/x.png"
                               << QMargins() << QMargins(4, 4, 4, 4);
    // Fewer than four slice numbers refuse the whole text, so the path stays empty too although
    // the address itself could be read.
    QTest::addRow("three numbers")
        << "border-image: url(:/x.png) 4 4 4;" << false << "" << QMargins() << QMargins();
    QTest::addRow("other sheet") << "background: red;" << false << "" << QMargins() << QMargins();
    QTest::addRow("empty") << "" << false << "" << QMargins() << QMargins();
}

void TestDpiBorderImageWidget::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, active);
    QFETCH(QString, path);
    QFETCH(QMargins, widths);
    QFETCH(QMargins, slices);

    DpiBorderImageWidget widget;
    // Start from another accepted text, so an empty one is a change too.
    widget.setStyleSheet(QStringLiteral("border-image: url(:/y.png) 1 1 1 1;"));
    widget.setStyleSheet(text);
    QCOMPARE(widget.isActive(), active);
    QCOMPARE(widget.imagePath(), path);
    QCOMPARE(widget.borderWidths(), widths);
    QCOMPARE(widget.imageSlices(), slices);
    // An accepted text is kept from the style-sheet engine; any other reaches it.
    QCOMPARE(widget.styleSheet(), active ? QString() : text);
}

// The loaded pixmap belongs to the text: setting an equal text keeps it, and setting another one
// replaces it at the next paint.
void TestDpiBorderImageWidget::sameTextTwice()
{
    ProbeWidget widget;
    widget.resize(20, 60);
    widget.setStyleSheet(QString::fromLatin1(ShadowStrip));
    renderAt(widget, 1.0);
    widget.setStyleSheet(QString::fromLatin1(ShadowStrip));
    renderAt(widget, 1.0);
    QCOMPARE(widget.loadRatios.size(), 1);

    widget.setStyleSheet(QStringLiteral(
        "border-image: url(:/res/content_bottom/conversation/new_msg_red.png) 0 7 0 7;"));
    // Still one load: a new text alone reads no image, only the render that follows does.
    QCOMPARE(widget.loadRatios.size(), 1);
    renderAt(widget, 1.0);
    QCOMPARE(widget.loadRatios.size(), 2);
    QCOMPARE(widget.loadedSize, QSize(16, 15));
}

void TestDpiBorderImageWidget::piecesDrawn()
{
    // A 30 x 30 image whose top 10 rows are red, bottom 10 blue, the rest green,
    // with a black left column, drawn with top and bottom borders only.
    QTemporaryDir dir;
    QImage image(30, 30, QImage::Format_ARGB32);
    image.fill(Qt::green);
    for (int x = 0; x < 30; ++x) {
        for (int y = 0; y < 10; ++y) {
            // Rows 0 to 9 turn red, and 29 - y runs from 29 down to 20 for the blue ones, which
            // leaves rows 10 to 19 green.
            image.setPixelColor(x, y, Qt::red);
            image.setPixelColor(x, 29 - y, Qt::blue);
        }
    }
    // Drawn last, so column 0 is black in the red and blue parts as well.
    for (int y = 0; y < 30; ++y)
        image.setPixelColor(0, y, Qt::black);
    const QString path = dir.filePath("strip.png");
    QVERIFY(image.save(path));

    DpiBorderImageWidget widget;
    widget.resize(50, 60);
    widget.setStyleSheet(QStringLiteral("border-top: 10; border-bottom: 10; border-image: url(%1)"
                                        " 10 0 10 0 stretch;")
                             .arg(path));
    // The widget is 60 high with 10 taken at each end, so the top piece covers rows 0 to 9, the
    // centre 10 to 49 and the bottom 50 to 59. The points below are picked from these ranges.
    const QImage shown = renderAt(widget, 1.0);
    QVERIFY(pixelIs(shown, 25, 5, Qt::red));
    QVERIFY(pixelIs(shown, 25, 30, Qt::green));
    QVERIFY(pixelIs(shown, 25, 55, Qt::blue));
    QVERIFY(pixelIs(shown, 49, 59, Qt::blue));
    // Row 9 is the last of the top piece and row 50 the first of the bottom one. Asking only for
    // "not green" accepts a colour blended at the seam.
    QVERIFY(!pixelIs(shown, 25, 9, Qt::green));
    QVERIFY(!pixelIs(shown, 25, 50, Qt::green));

    // Only the centre piece for a text without widths: the image's centre
    // slice, stretched over the whole widget.
    widget.setStyleSheet(QStringLiteral("border-image: url(%1) 10 0 10 0;").arg(path));
    const QImage centre = renderAt(widget, 1.0);
    QVERIFY(pixelIs(centre, 25, 0, Qt::green));
    QVERIFY(pixelIs(centre, 25, 59, Qt::green));
    // The left slice is 0 wide, so the black column belongs to the centre slice. Stretched from 30
    // to 50 pixels it covers about 1.7 columns, enough to fill column 0.
    QVERIFY(pixelIs(centre, 0, 30, Qt::black));
}

void TestDpiBorderImageWidget::slicesFollowRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("loaded");
    QTest::addRow("1.0: plain") << 1.0 << QSize(10, 40);
    QTest::addRow("1.25: @2x scaled") << 1.25 << QSize(12, 50);
    QTest::addRow("2.0: @2x") << 2.0 << QSize(20, 80);
    QTest::addRow("2.01: @3x scaled") << 2.01 << QSize(20, 80);
    QTest::addRow("3.0: @3x") << 3.0 << QSize(30, 120);
}

void TestDpiBorderImageWidget::slicesFollowRatio()
{
    QFETCH(double, ratio);
    QFETCH(QSize, loaded);
    ProbeWidget widget;
    widget.resize(20, 60);
    widget.setStyleSheet(QString::fromLatin1(ShadowStrip));
    const QImage shown = renderAt(widget, ratio);
    QCOMPARE(widget.loadRatios.size(), 1);
    // Compared with a margin, because 2.01 has no exact binary form and may be rounded on its way
    // through the paint device.
    QVERIFY(qAbs(widget.loadRatios.first() - ratio) < 1e-3);
    QCOMPARE(widget.loadedSize, loaded);
    // The strip darkens the left edge and fades out to the right.
    const int middle = shown.height() / 2;
    // The middle row lies in the stretched centre piece, clear of both borders. The left end must
    // be darker by more than 12 grey levels, so a flat picture fails.
    QVERIFY(qGray(shown.pixel(0, middle)) + 12 < qGray(shown.pixel(shown.width() - 1, middle)));

    renderAt(widget, ratio);
    QCOMPARE(widget.loadRatios.size(), 1);
    // Picks a ratio that differs from the row's own, 2.0 for the row at 1.0 and 1.0 for the rest,
    // so the pixmap kept for the first ratio cannot serve.
    renderAt(widget, ratio == 1.0 ? 2.0 : 1.0);
    QCOMPARE(widget.loadRatios.size(), 2);
}

// A failed load is remembered like a successful one. Otherwise each repaint would search for the
// missing file again, and the second render would raise the count to 2.
void TestDpiBorderImageWidget::failedLoadNotRetried()
{
    for (const QString &path : {QStringLiteral(":/res/none/missing.png"),
             QStringLiteral("/nonexistent/missing.png"), QStringLiteral(":/res/no_suffix")}) {
        ProbeWidget widget;
        widget.resize(20, 20);
        widget.setStyleSheet(QStringLiteral("border-image: url(%1) 1 1 1 1;").arg(path));
        renderAt(widget, 2.0);
        renderAt(widget, 2.0);
        QCOMPARE(widget.loadRatios.size(), 1);
    }
}

QTEST_MAIN(TestDpiBorderImageWidget)
#include "tst_dpiborderimagewidget.moc"
