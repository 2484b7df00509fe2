/*
 * Compares the label's size hints with those of a plain QLabel and checks that a shortened text is
 * painted in full on its line. Hints are tested from two sides: data rows apply one set-up
 * function to both labels before the text is set, while another test changes a single label step
 * by step and builds a fresh QLabel from its current state after each step. The painting test
 * walks through the widths at which the text must be cut and compares the ink in the picture with
 * the advance of the cut text.
 */
#include <QtTest>

#include <QLabel>
#include <functional>

#include "toolkit/elidedlabel.h"

// The label measures one line of plain text once, where QLabel lays it out
// three times: its hints must be QLabel's, whatever the label's set-up.
class tst_ElidedLabel : public QObject
{
    Q_OBJECT

private slots:
    void hintsAreQLabels_data();
    void hintsAreQLabels();
    void hintsFollowChanges();
    void cutTextStaysOnItsLine();
};

using SetUp = std::function<void(QLabel *)>;
// The set-up functions are stored in a test column, which holds them as QVariant, so the type has
// to be known to the meta-type system.
Q_DECLARE_METATYPE(SetUp)

void tst_ElidedLabel::hintsAreQLabels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<SetUp>("setUp");

    // Declared as SetUp and not auto: the type put into a row has to match the column's, and a
    // bare lambda has a type of its own. The rows below wrap their lambdas for the same reason.
    const SetUp none = [](QLabel *) {};
    QTest::addRow("plain") << QStringLiteral("Conversation 12") << none;
    QTest::addRow("empty") << QString() << none;
    QTest::addRow("two lines") << QStringLiteral("first line\nsecond") << none;
    QTest::addRow("tab and ampersand") << QStringLiteral("Save\t& quit") << none;
    QTest::addRow("right to left") << QStringLiteral("שלום עולם") << none;
    QTest::addRow("long") << QStringLiteral("homework ").repeated(60) << none;
    QTest::addRow("margin and indent, left")
        << QStringLiteral("Physics") << SetUp([](QLabel *label) {
               label->setMargin(3);
               label->setIndent(7);
               label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
           });
    // QLabel applies the indent at the edge the text is aligned to. Centred both ways there is no
    // such edge, so the 7 must not widen the hint.
    QTest::addRow("indent, centred") << QStringLiteral("Physics") << SetUp([](QLabel *label) {
        label->setIndent(7);
        label->setAlignment(Qt::AlignCenter);
    });
    // Here two edges are aligned to, so the indent of 5 counts in the width and in the height.
    QTest::addRow("indent, bottom right") << QStringLiteral("Physics") << SetUp([](QLabel *label) {
        label->setIndent(5);
        label->setAlignment(Qt::AlignBottom | Qt::AlignRight);
    });
    // With a frame and no indent set, QLabel derives an indent from the width of an "x", which the
    // label has to reproduce.
    QTest::addRow("frame without indent") << QStringLiteral("Maths") << SetUp([](QLabel *label) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(2);
    });
    QTest::addRow("contents margins") << QStringLiteral(
        "Maths") << SetUp([](QLabel *label) { label->setContentsMargins(4, 2, 6, 1); });
    // The QLabel selector also matches classes derived from it, so both labels get the same box
    // and font.
    QTest::addRow("style sheet box") << QStringLiteral("Maths") << SetUp([](QLabel *label) {
        label->setStyleSheet(
            QStringLiteral("QLabel { padding: 3px 5px; border: 1px solid red; font-size: 15px; }"));
    });
    QTest::addRow("minimum size") << QStringLiteral("Maths")
                                  << SetUp([](QLabel *label) { label->setMinimumSize(200, 30); });
    QTest::addRow("big font") << QStringLiteral("Maths") << SetUp([](QLabel *label) {
        QFont font = label->font();
        font.setPointSize(19);
        font.setBold(true);
        label->setFont(font);
    });
    // Measured by QLabel itself.
    QTest::addRow("word wrap") << QStringLiteral("one two three four five six")
                               << SetUp([](QLabel *label) { label->setWordWrap(true); });
}

void tst_ElidedLabel::hintsAreQLabels()
{
    QFETCH(QString, text);
    QFETCH(SetUp, setUp);

    QLabel reference;
    reference.setTextFormat(Qt::PlainText);
    ElidedLabel label;
    // The cast gives both entries the type QLabel *, which the initializer list needs to deduce a
    // single element type.
    for (QLabel *each : {&reference, static_cast<QLabel *>(&label)}) {
        setUp(each);
        // Polishing applies a style sheet's font and box now. Without it the hints could be taken
        // before the sheet has any effect.
        each->ensurePolished();
    }
    reference.setText(text);
    label.setText(text);
    QCOMPARE(label.sizeHint(), reference.sizeHint());
    QCOMPARE(label.minimumSizeHint(), reference.minimumSizeHint());
}

void tst_ElidedLabel::hintsFollowChanges()
{
    // After each change the label measures as a QLabel set up that way from
    // the start (a QLabel's own hints would keep its first minimum width).
    ElidedLabel label;
    // Returns an empty string when both hints agree, else the step's name with both sizes. Only
    // the properties copied here reach the reference, so a new step that changes another one, such
    // as the alignment, needs its own line here.
    const auto differences = [&label](const char *step) {
        QLabel reference;
        reference.setTextFormat(Qt::PlainText);
        reference.setFont(label.font());
        reference.setIndent(label.indent());
        reference.setContentsMargins(label.contentsMargins());
        reference.setMinimumSize(label.minimumSize());
        // Reads the text held by the QLabel base, which is what gets laid out, and not the text
        // the derived class reports.
        reference.setText(label.QLabel::text());
        if (label.sizeHint() == reference.sizeHint()
            && label.minimumSizeHint() == reference.minimumSizeHint())
            return QString();
        return QStringLiteral("%1: %2x%3, QLabel %4x%5; ")
            .arg(QLatin1String(step))
            .arg(label.sizeHint().width())
            .arg(label.sizeHint().height())
            .arg(reference.sizeHint().width())
            .arg(reference.sizeHint().height());
    };
    // Differences are collected and checked once at the end, so one run names each step that
    // failed. The changes add up: the last comparison has the new font, indent, margins and
    // minimum width together.
    QString different;
    label.setText(QStringLiteral("short"));
    different += differences("first text");
    label.setText(QStringLiteral("a rather longer text"));
    different += differences("new text");
    QFont font = label.font();
    font.setPointSize(font.pointSize() + 6);
    label.setFont(font);
    different += differences("font");
    label.setIndent(9);
    different += differences("indent");
    label.setContentsMargins(3, 3, 3, 3);
    different += differences("contents margins");
    label.setMinimumWidth(400);
    different += differences("minimum width");
    QVERIFY2(different.isEmpty(), qPrintable(different));
}

// A cut line is painted whole on its one line at every width: a cut that
// came out a fraction too wide used to break before its last word and lose
// the rest, ellipsis and all, below the label's bottom.
void tst_ElidedLabel::cutTextStaysOnItsLine()
{
    ElidedLabel label;
    QFont font = label.font();
    font.setPointSize(14);
    label.setFont(font);
    label.setText(QStringLiteral("教研组 Teaching Team 数学 Group"));
    // Exactly one line high, so a word that breaks onto a second line falls outside the picture
    // and is missed by the ink check.
    label.setFixedHeight(label.fontMetrics().height());
    const QFontMetrics metrics = label.fontMetrics();
    QStringList wrong;
    // Stops one pixel short of the full advance, so at each width tried the text is too long and
    // has to be cut.
    for (int width = 40; width < metrics.horizontalAdvance(label.text()); ++width) {
        label.setFixedWidth(width);
        const QImage image = label.grab().toImage();
        const QString cut = label.elidedText();
        const QColor background = image.pixelColor(width - 1, 0);
        // Stays -1 when nothing is painted, which the check below counts as wrong even if the cut
        // is a lone ellipsis, as -1 is less than the empty text's advance of 0.
        int inkRight = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixelColor(x, y) != background)
                    inkRight = x;
            }
        }
        // The cut must end in an ellipsis, fit the width, and show ink at or beyond the place
        // where the ellipsis starts. chopped(1) drops the ellipsis, so its advance marks that
        // place.
        if (!cut.endsWith(QChar(0x2026)) || metrics.horizontalAdvance(cut) > width
            || inkRight < metrics.horizontalAdvance(cut.chopped(1)))
            wrong.append(QStringLiteral("%1: \"%2\" ink to %3").arg(width).arg(cut).arg(inkRight));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_ElidedLabel)
#include "tst_elidedlabel.moc"
