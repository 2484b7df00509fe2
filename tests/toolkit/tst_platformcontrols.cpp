// The Platform controls: font steps across device pixel ratios, click edges,
// the composite button's mirrored state, nesting, and eliding.

#include <QApplication>
#include <QHBoxLayout>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "toolkit/elidedlabel.h"
#include "toolkit/platformbuttonwidget.h"
#include "toolkit/platformcheckbox.h"
#include "toolkit/platformelidedlabel.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

namespace {

// Run in a child process started with QT_SCALE_FACTOR, since the ratio is
// fixed when the application starts: prints "name size" per control.
int probeFonts(int argc, char **argv)
{
    QApplication app(argc, argv);
    QFont font = QApplication::font();
    // A fixed base of 9 points makes the expected sizes computable as 9 plus step divided by
    // ratio. It has to be set before the controls are created.
    font.setPointSizeF(9);
    QApplication::setFont(font);

    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *big = new PlatformLabelBig(&window);
    auto *big2 = new PlatformLabelBig2(&window);
    auto *bigSheet = new PlatformLabelBig(&window);
    auto *elidedBig2 = new PlatformElidedLabelBig2(&window);
    auto *custom = new PlatformElidedLabelCustom(&window);
    auto *customReset = new PlatformElidedLabelCustom(&window);
    auto *button = new PlatformPushButtonBig(&window);
    auto *check = new PlatformCheckBoxCustom(&window);
    // Sheets that name a font size: the style-sheet engine sets that size as
    // it polishes the control on show, and again when a sheet changes later.
    auto *bigSized = new PlatformLabelBig(&window);
    auto *elidedSized = new PlatformElidedLabelBig2(&window);
    auto *buttonSized = new PlatformPushButtonBig(&window);
    auto *checkSized = new PlatformCheckBoxBig(&window);
    auto *customSized = new PlatformElidedLabelCustom(&window);
    auto *sizedLater = new PlatformLabelBig(&window);
    for (QWidget *w :
        std::initializer_list<QWidget *> {big, big2, bigSheet, elidedBig2, custom, customReset,
            button, check, bigSized, elidedSized, buttonSized, checkSized, customSized, sizedLater})
        layout->addWidget(w);
    // Names no font size, so the step has nothing to compete with, but the sheet still makes the
    // engine set up the label's font again.
    bigSheet->setStyleSheet(QStringLiteral("QLabel { color: red; padding: 2px; }"));
    custom->setFontSizeOffset(3);
    // Offset first and sheet second: the sheet takes the offset back, and this label is expected
    // at the plain 9 points. customSized below has the opposite order and keeps its offset.
    customReset->setFontSizeOffset(3);
    customReset->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));
    check->setFontSizeOffset(3);
    bigSized->setStyleSheet(QStringLiteral("QLabel { font-size: 20px; }"));
    // The size is inside a font shorthand and in the second rule, after one without any font, so a
    // search that stops at the first rule would miss it.
    elidedSized->setStyleSheet(
        QStringLiteral("#x { color: red }\nQLabel {\n\tfont: bold 30pt;\n}"));
    buttonSized->setStyleSheet(QStringLiteral("QPushButton { font-size: 25px; }"));
    checkSized->setStyleSheet(QStringLiteral("QCheckBox { font-size: 7pt; }"));
    customSized->setStyleSheet(QStringLiteral("QLabel { font-size: 22px; }"));
    customSized->setFontSizeOffset(3);
    // Showing the window polishes the controls, which is when the sheets' fonts are applied. The
    // events have to run before any size is read.
    window.show();
    QApplication::processEvents();
    // This label has already been polished and shown, so the sheet acts on a font that carries the
    // step.
    sizedLater->setStyleSheet(QStringLiteral("QLabel { font-size: 27px; }"));
    QApplication::processEvents();

    // 17 significant digits bring a double back unchanged, so the comparison in the parent process
    // is not disturbed by the printing. A font whose size is set in pixels reports -1 here, so a
    // sheet that won over the step is easy to spot.
    const auto print = [](const char *name, QWidget *w) {
        std::printf("%s %.17g\n", name, w->font().pointSizeF());
    };
    std::printf("dpr %.17g\n", qApp->devicePixelRatio());
    print("big", big);
    print("big2", big2);
    print("bigSheet", bigSheet);
    print("elidedBig2", elidedBig2);
    print("custom", custom);
    print("customReset", customReset);
    print("button", button);
    print("check", check);
    print("bigSized", bigSized);
    print("elidedSized", elidedSized);
    print("buttonSized", buttonSized);
    print("checkSized", checkSized);
    print("customSized", customSized);
    print("sizedLater", sizedLater);
    // Printed as 1 or 0 to pass through the same map of numbers as the sizes.
    std::printf("elidedSizedBold %d\n", elidedSized->font().bold() ? 1 : 0);
    return 0;
}

// Starts this same program again with ZEMBRA_FONT_PROBE set, which main() checks first, and reads
// back the printed lines as a map. If the child prints nothing the map is empty, the lookups give
// 0 and the comparisons fail.
QMap<QString, double> runProbe(const QByteArray &scale)
{
    QProcess child;
    // The child gets the whole environment plus three variables, as it may need the others to find
    // its libraries and its display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZEMBRA_FONT_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    // Keeps a fractional factor as it is; with rounding, 1.5 could arrive as a whole number.
    env.insert(QStringLiteral("QT_SCALE_FACTOR_ROUNDING_POLICY"), QStringLiteral("PassThrough"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    child.waitForFinished(30000);
    QMap<QString, double> sizes;
    const auto lines = QString::fromLatin1(child.readAllStandardOutput()).split('\n');
    for (const QString &line : lines) {
        const QStringList parts = line.split(' ');
        // Skips what is not a name and a value, such as the empty piece after the last line break.
        if (parts.size() == 2)
            sizes.insert(parts[0], parts[1].toDouble());
    }
    return sizes;
}

// A container in parent-event mode with two labels side by side, shown.
struct LabelRow
{
    // Declared before the labels, because members are built in this order and both labels take the
    // container as their parent. The container also deletes them.
    PlatformButtonWidget container;
    PlatformLabelNormal *first = new PlatformLabelNormal(&container);
    // A QPointer because one test deletes this label; it then reads as null instead of dangling.
    QPointer<PlatformLabelNormal> second = new PlatformLabelNormal(&container);

    LabelRow()
    {
        auto *layout = new QHBoxLayout(&container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(first);
        layout->addWidget(second);
        container.resize(200, 30);
        // In this mode the labels and the container share hover and press, which the tests on this
        // row depend on.
        container.setParentEventEnabled(true);
        container.show();
    }
};

} // namespace

class TestPlatformControls : public QObject
{
    Q_OBJECT

private slots:
    void fontSteps_data();
    void fontSteps();
    void sheetFontSizes_data();
    void sheetFontSizes();
    void labelClickEdges_data();
    void labelClickEdges();
    void compositeMirrorsState();
    void compositePaintsPressedLook();
    void nestedContainerPassesPresses();
    void nestedContainerFollowsOuterHover();
    void clickHandlerMayDeleteASibling();
    void elidedLabelFits();
    void elidedLabelCuts();
    void elidedLabelWrapped();
    void elidedLabelLaysOutOnlyWhatItShows_data();
    void elidedLabelLaysOutOnlyWhatItShows();
    void elidedLabelFollowsAFontFromItsSheet();
};

void TestPlatformControls::fontSteps_data()
{
    // The scale is the text handed to the child's environment, and dpr the ratio expected to come
    // back.
    QTest::addColumn<QByteArray>("scale");
    QTest::addColumn<double>("dpr");
    QTest::addRow("1.0") << QByteArray("1") << 1.0;
    QTest::addRow("1.5") << QByteArray("1.5") << 1.5;
    QTest::addRow("2.0") << QByteArray("2") << 2.0;
}

void TestPlatformControls::fontSteps()
{
    QFETCH(QByteArray, scale);
    QFETCH(double, dpr);
    const QMap<QString, double> sizes = runProbe(scale);
    // Checked first: if the child did not take the factor, the size comparisons below would mean
    // little.
    QCOMPARE(sizes.value("dpr"), dpr);
    // The step is divided by the ratio, so on screen it stays equally large in device pixels: step
    // 1 gives 10 points at ratio 1.0 and 9.5 at 2.0.
    QCOMPARE(sizes.value("big"), 9 + 1.0 / dpr);
    QCOMPARE(sizes.value("big2"), 9 + 2.0 / dpr);
    // A style sheet keeps the step, also once it has been polished on show.
    QCOMPARE(sizes.value("bigSheet"), 9 + 1.0 / dpr);
    QCOMPARE(sizes.value("elidedBig2"), 9 + 2.0 / dpr);
    QCOMPARE(sizes.value("custom"), 9 + 3.0 / dpr);
    // The sheet set after the offset has cleared it.
    QCOMPARE(sizes.value("customReset"), 9.0);
    QCOMPARE(sizes.value("button"), 9 + 1.0 / dpr);
    QCOMPARE(sizes.value("check"), 9 + 3.0 / dpr);
    // Sheets that name a size lose to the step, also after polish and later
    // sheets; an offset set after the sheet lasts through the polish.
    QCOMPARE(sizes.value("bigSized"), 9 + 1.0 / dpr);
    QCOMPARE(sizes.value("elidedSized"), 9 + 2.0 / dpr);
    QCOMPARE(sizes.value("buttonSized"), 9 + 1.0 / dpr);
    QCOMPARE(sizes.value("checkSized"), 9 + 1.0 / dpr);
    QCOMPARE(sizes.value("customSized"), 9 + 3.0 / dpr);
    QCOMPARE(sizes.value("sizedLater"), 9 + 1.0 / dpr);
    // The rest of a font shorthand still holds.
    QCOMPARE(sizes.value("elidedSizedBold"), 1.0);
}

// Each row gives a sheet and the same sheet after a size of 9.5 points has been written into it.
// Everything but the size has to come back character for character, white space included.
void TestPlatformControls::sheetFontSizes_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("written");

    QTest::addRow("no font") << "QLabel#a { color: red; }"
                             << "QLabel#a { color: red; }";
    QTest::addRow("size in pixels") << "QLabel { color: red; font-size: 20px; }"
                                    << "QLabel { color: red; font-size: 9.5pt; }";
    // The property follows a brace, a line break and a tab, with no space after its colon.
    QTest::addRow("first declaration") << "QLabel {\n\tfont-size:20px\n}"
                                       << "QLabel {\n\tfont-size:9.5pt\n}";
    QTest::addRow("bare declarations") << "font-size: 3pt; color: red"
                                       << "font-size: 9.5pt; color: red";
    // Only the size is exchanged inside the shorthand; the weight before it and the family after
    // it stay.
    QTest::addRow("shorthand") << "#a { font: bold 30pt \"Sans\"; }"
                               << "#a { font: bold 9.5pt \"Sans\"; }";
    // The size is replaced in both rules. Property names match in any case, and their spelling is
    // kept.
    QTest::addRow("two rules") << "#a { font-size: 1px } #b { FONT-SIZE: 2px }"
                               << "#a { font-size: 9.5pt } #b { FONT-SIZE: 9.5pt }";
    // A number after another font property, like the 20 here, is not a size.
    QTest::addRow("other font properties") << "#a { font-family: Sans; font-weight: 20; }"
                                           << "#a { font-family: Sans; font-weight: 20; }";
    // The address contains text that looks like a declaration; changing it would point to another
    // image.
    QTest::addRow("inside an address") << "#a { image: url(:/font-size: 3px.png); }"
                                       << "#a { image: url(:/font-size: 3px.png); }";
}

void TestPlatformControls::sheetFontSizes()
{
    QFETCH(QString, sheet);
    QFETCH(QString, written);
    QCOMPARE(PlatformFont::withFontSize(sheet, 9.5), written);
    // A size of -1, which QFont reports for a font set in pixels, leaves the sheet as it is.
    QCOMPARE(PlatformFont::withFontSize(sheet, -1), sheet);
}

void TestPlatformControls::labelClickEdges_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("clicks");
    QTest::addRow("inside") << QPoint(30, 10) << 1;
    // The label is 60 x 20, so its last pixel is (59, 19). Positions 60 and 20 still click, which
    // makes the right and bottom edges one pixel more generous than QRect::contains(), and 61 is
    // out.
    QTest::addRow("right edge") << QPoint(60, 10) << 1;
    QTest::addRow("bottom-right corner") << QPoint(60, 20) << 1;
    QTest::addRow("past the right edge") << QPoint(61, 10) << 0;
    QTest::addRow("above") << QPoint(30, -1) << 0;
}

void TestPlatformControls::labelClickEdges()
{
    QFETCH(QPoint, pos);
    QFETCH(int, clicks);
    PlatformLabelNormal label;
    label.setFixedSize(60, 20);
    QSignalSpy clicked(&label, &PlatformLabelBase::clicked);
    // The press lands inside in every row, so only the place of the release decides.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, pos);
    QCOMPARE(clicked.count(), clicks);
    // The press ends with the release, also when no click comes of it.
    QVERIFY(!label.isPressed());
}

void TestPlatformControls::compositeMirrorsState()
{
    LabelRow row;
    PlatformButtonWidget &container = row.container;
    PlatformLabelNormal *first = row.first;
    PlatformLabelNormal *second = row.second;
    first->setText(QStringLiteral("Courses"));
    second->setText(QStringLiteral("v"));
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    QSignalSpy containerClicked(&container, &PlatformButtonWidget::clicked);
    QSignalSpy firstClicked(first, &PlatformLabelBase::clicked);
    QSignalSpy secondClicked(second, &PlatformLabelBase::clicked);
    QSignalSpy entered(&container, &PlatformButtonWidget::enter);

    // Sent straight to the container, so the test does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&container, &enter);
    QCOMPARE(entered.count(), 1);
    // Neither label got an Enter event itself; both take their hover from the container.
    QVERIFY(first->isHovered() && second->isHovered());

    const QPoint inFirst = first->rect().center();
    QTest::mousePress(first, Qt::LeftButton, {}, inFirst);
    // Pressing one label presses the container and, through it, the other label.
    QVERIFY(container.isPressed());
    QVERIFY(first->isPressed());
    QVERIFY(second->isPressed());

    // Puts the real pointer where the event says it is, so code that asks for the cursor's
    // position gets the same answer as from the event.
    QCursor::setPos(first->mapToGlobal(inFirst));
    QTest::mouseRelease(first, Qt::LeftButton, {}, inFirst);
    QVERIFY(!container.isPressed() && !first->isPressed() && !second->isPressed());
    QCOMPARE(containerClicked.count(), 1);
    QCOMPARE(firstClicked.count(), 1);
    // The second label looked pressed along with the others but was not under the release, so it
    // must not report a click.
    QCOMPARE(secondClicked.count(), 0);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&container, &leave);
    QVERIFY(!first->isHovered() && !second->isHovered());
}

void TestPlatformControls::compositePaintsPressedLook()
{
    PlatformButtonWidget container;
    // Set on the container, the sheet also applies to its label. The :pressed rule takes effect
    // only if the label reports that state when it is drawn.
    container.setStyleSheet(QStringLiteral("QLabel { background: rgb(0, 0, 255); }"
                                           "QLabel:pressed { background: rgb(255, 0, 0); }"));
    auto *layout = new QHBoxLayout(&container);
    auto *label = new PlatformLabelNormal(&container);
    label->setText(QStringLiteral("All courses"));
    layout->addWidget(label);
    container.resize(160, 30);
    container.setParentEventEnabled(true);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    // Pressing the container, beside the label, gives the label its pressed look.
    const auto corner = [label] { return label->grab().toImage().pixelColor(1, 1); };
    QCOMPARE(corner(), QColor(0, 0, 255));
    // Column 159 is the last of the 160 and lies in the layout's margin, so the press reaches the
    // container and not the label.
    QTest::mousePress(&container, Qt::LeftButton, {}, QPoint(159, 15));
    // Bounds instead of an exact colour leave some room in the pressed look, while blue at rest is
    // compared exactly.
    QVERIFY(corner().red() > 150 && corner().blue() < 100);
    QTest::mouseRelease(&container, Qt::LeftButton, {}, QPoint(159, 15));
    QCOMPARE(corner(), QColor(0, 0, 255));
}

void TestPlatformControls::nestedContainerPassesPresses()
{
    PlatformButtonWidget outer;
    outer.resize(200, 40);
    // Being a child of another PlatformButtonWidget is enough to make it nested; no mode is
    // switched on here.
    auto *inner = new PlatformButtonWidget(&outer);
    inner->setGeometry(10, 5, 80, 30);
    QVERIFY(inner->isNested());
    QVERIFY(!outer.isNested());
    outer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&outer));

    QSignalSpy outerClicked(&outer, &PlatformButtonWidget::clicked);
    QSignalSpy innerClicked(inner, &PlatformButtonWidget::clicked);
    QSignalSpy innerEntered(inner, &PlatformButtonWidget::enter);

    QEvent enter(QEvent::Enter);
    // A nested container ignores an Enter of its own and leaves hover to the outer one, so there
    // is no signal and no hovered state.
    QApplication::sendEvent(inner, &enter);
    QCOMPARE(innerEntered.count(), 0);
    QVERIFY(!inner->isHovered());

    // The press travels outwards and comes back, so both containers are pressed. The release takes
    // the same way, and each of them clicks exactly once.
    QTest::mousePress(inner, Qt::LeftButton, {}, QPoint(40, 15));
    QVERIFY(outer.isPressed());
    QVERIFY(inner->isPressed());
    QCursor::setPos(inner->mapToGlobal(QPoint(40, 15)));
    QTest::mouseRelease(inner, Qt::LeftButton, {}, QPoint(40, 15));
    QCOMPARE(outerClicked.count(), 1);
    QCOMPARE(innerClicked.count(), 1);

    // Moved out of the outer container, it is a container of its own again.
    inner->setParent(nullptr);
    QVERIFY(!inner->isNested());
    // Without a parent nobody else deletes it.
    delete inner;
}

void TestPlatformControls::nestedContainerFollowsOuterHover()
{
    // The outer container's hover reaches the inner one as a ParentEvent,
    // which runs the inner one's own enter and leave handling.
    PlatformButtonWidget outer;
    outer.resize(200, 40);
    auto *inner = new PlatformButtonWidget(&outer);
    inner->setGeometry(10, 5, 80, 30);
    QSignalSpy outerEntered(&outer, &PlatformButtonWidget::enter);
    QSignalSpy outerLeft(&outer, &PlatformButtonWidget::leave);
    QSignalSpy innerEntered(inner, &PlatformButtonWidget::enter);
    QSignalSpy innerLeft(inner, &PlatformButtonWidget::leave);

    // Only the outer container gets the event. A count of one on the inner one shows that the
    // hover was handed on, and handed on once.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&outer, &enter);
    QCOMPARE(outerEntered.count(), 1);
    QCOMPARE(innerEntered.count(), 1);
    QVERIFY(inner->isHovered());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&outer, &leave);
    QCOMPARE(outerLeft.count(), 1);
    QCOMPARE(innerLeft.count(), 1);
    QVERIFY(!inner->isHovered());
}

void TestPlatformControls::clickHandlerMayDeleteASibling()
{
    // A row whose first label's click removes the second one: the release
    // is still being handed to the children when the second goes.
    LabelRow row;
    QVERIFY(QTest::qWaitForWindowExposed(&row.container));
    // The lambda refers to the local row, which is fine because the connection ends with the
    // sender, and the sender belongs to the row.
    connect(row.first, &PlatformLabelBase::clicked, this, [&row] { delete row.second; });
    QSignalSpy containerClicked(&row.container, &PlatformButtonWidget::clicked);

    const QPoint inFirst = row.first->rect().center();
    QTest::mousePress(row.first, Qt::LeftButton, {}, inFirst);
    QCursor::setPos(row.first->mapToGlobal(inFirst));
    QTest::mouseRelease(row.first, Qt::LeftButton, {}, inFirst);
    QVERIFY(!row.second);
    // The container still reports its click, so losing a child partway did not stop the handling
    // of the release.
    QCOMPARE(containerClicked.count(), 1);
}

// A text that fits must look exactly like a QLabel's, pixel by pixel, and an empty elidedText()
// says that nothing was cut.
void TestPlatformControls::elidedLabelFits()
{
    const QString text = QStringLiteral("Short");
    ElidedLabel elided;
    QLabel plain;
    for (QLabel *label : {static_cast<QLabel *>(&elided), &plain})
        label->resize(200, 20);
    elided.setText(text);
    plain.setText(text);
    QCOMPARE(elided.grab().toImage(), plain.grab().toImage());
    QVERIFY(elided.elidedText().isEmpty());
}

void TestPlatformControls::elidedLabelCuts()
{
    const QString text = QStringLiteral("A conversation title that is far too long");
    ElidedLabel elided;
    QLabel plain;
    elided.resize(80, 20);
    plain.resize(80, 20);
    elided.setText(text);
    plain.setText(text);
    // The grab paints the label, so elidedText() is read after it and describes what was drawn.
    const QImage picture = elided.grab().toImage();
    QVERIFY(elided.elidedText().endsWith(QChar(0x2026)));
    QVERIFY(elided.fontMetrics().horizontalAdvance(elided.elidedText()) <= 80);
    QVERIFY(picture != plain.grab().toImage());

    // Without eliding the text paints as a plain label, cut off.
    elided.setText(QStringLiteral("Other"));
    elided.setText(text, false);
    QCOMPARE(elided.grab().toImage(), plain.grab().toImage());
    QVERIFY(elided.elidedText().isEmpty());
}

void TestPlatformControls::elidedLabelWrapped()
{
    ElidedLabel label;
    label.setWordWrap(true);
    const int line = label.fontMetrics().lineSpacing();
    // Room for two and a half lines: with a line spacing of 16 the height is 40, so two lines fit
    // whole and the rest must give way to the ellipsis.
    label.resize(120, line * 2 + line / 2);
    label.setText(QStringLiteral("one two three four five six seven eight nine ten eleven "
                                 "twelve thirteen fourteen fifteen sixteen seventeen"));
    label.grab();
    const QString shown = label.elidedText();
    QVERIFY(shown.startsWith(QStringLiteral("one two")));
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // The last word must be missing, or the text was not shortened at all.
    QVERIFY(!shown.contains(QStringLiteral("seventeen")));
}

void TestPlatformControls::elidedLabelLaysOutOnlyWhatItShows_data()
{
    const int n = ElidedLabel::kShownChars;
    const QChar ellipsis(0x2026);
    // One character but two UTF-16 units. After n - 1 letters it fills places n - 1 and n, so a
    // cut at n would leave half of it; the cut has to move back to n - 1.
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("laidOut");

    QTest::addRow("short") << "A name"
                           << "A name";
    // At the bound itself nothing is cut and no ellipsis is added.
    QTest::addRow("just fits the bound") << QString(n, 'x') << QString(n, 'x');
    // The ellipsis comes on top of the n characters kept, so n + 1 characters are laid out.
    QTest::addRow("one more") << QString(n + 1, 'x') << QString(n, 'x') + ellipsis;
    QTest::addRow("ten megabytes") << QString(10 * 1024 * 1024, 'x') << QString(n, 'x') + ellipsis;
    // A character outside the basic plane is not cut in half.
    QTest::addRow("pair across the bound")
        << QString(n - 1, 'x') + emoji + "tail" << QString(n - 1, 'x') + ellipsis;
}

// QLabel measures its whole text at each layout: a label handed a text of
// megabytes took seconds to lay out. It lays out its start only, yet keeps
// the whole text for whoever reads it back.
void TestPlatformControls::elidedLabelLaysOutOnlyWhatItShows()
{
    QFETCH(QString, text);
    QFETCH(QString, laidOut);
    PlatformElidedLabelNormal label;
    label.resize(120, 20);
    label.setText(text);
    QCOMPARE(label.text(), text);
    // The cast picks QLabel's own text(), the shortened start that is laid out, while the call
    // above returns the whole text.
    QCOMPARE(static_cast<QLabel &>(label).text(), laidOut);
    QVERIFY(label.sizeHint().width() > 0);

    label.grab();
    // Separates the one short row, "A name" with 6 characters, from the long ones, which must also
    // be cut to the label's 120 pixels.
    if (laidOut.size() > 10) {
        QVERIFY(label.elidedText().endsWith(QChar(0x2026)));
        QVERIFY(label.fontMetrics().horizontalAdvance(label.elidedText()) <= 120);
    } else {
        QVERIFY(label.elidedText().isEmpty());
    }
    // Unchanged, the same text does nothing; a new one replaces it whole.
    label.setText(text);
    QCOMPARE(label.text(), text);
    label.setText(QStringLiteral("Bob"));
    QCOMPARE(static_cast<QLabel &>(label).text(), QStringLiteral("Bob"));
}

// The style-sheet engine sets the font without setFont: the label measures
// its cut again in the sheet's font.
void TestPlatformControls::elidedLabelFollowsAFontFromItsSheet()
{
    ElidedLabel label;
    label.resize(90, 30);
    label.setText(QStringLiteral("A conversation title that is far too long"));
    label.show();
    label.grab();
    const QString before = label.elidedText();
    // Without a first cut the comparison of lengths below would prove nothing.
    QVERIFY(!before.isEmpty());
    label.setStyleSheet(QStringLiteral("QLabel { font-size: 5px; }"));
    label.grab();
    // At 5 pixels more characters fit into the same 90, so a longer cut shows that the label
    // measured again. A cut kept from the old font would have the old length.
    QVERIFY(label.elidedText().size() > before.size());
    QVERIFY(label.fontMetrics().horizontalAdvance(label.elidedText()) <= 90);
}

int main(int argc, char **argv)
{
    // Decided before any QApplication exists, because probeFonts() creates its own and a process
    // can have only one. This check is why the file has its own main() in place of QTEST_MAIN.
    if (qEnvironmentVariableIsSet("ZEMBRA_FONT_PROBE"))
        return probeFonts(argc, argv);
    QApplication app(argc, argv);
    // One fixed style keeps the pictures the tests compare from depending on the desktop's
    // default. The probe process does not come through here and keeps the default.
    QApplication::setStyle(QStringLiteral("Fusion"));
    TestPlatformControls test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformcontrols.moc"
