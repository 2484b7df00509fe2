#include "toolkit/elidedlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

namespace {

QString fittingElidedText(const QFontMetrics &metrics, const QString &text, int width)
{
    // Qt cuts a line of mixed scripts (Han glyphs from a fallback font, Latin
    // ones, the ellipsis) by a sum of advances that can come out short of the
    // line's measured width; cut again by the overshoot until it fits.
    QString strElided = metrics.elidedText(text, Qt::ElideRight, width);
    int nAllowed = width;
    for (int nOver = metrics.horizontalAdvance(strElided) - width; nOver > 0 && nAllowed > 0;
         nOver = metrics.horizontalAdvance(strElided) - width) {
        nAllowed -= nOver;
        strElided = metrics.elidedText(text, Qt::ElideRight, nAllowed);
    }
    return strElided;
}

} // namespace

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    m_strText = QLabel::text();
    m_bTextEmpty = m_strText.isEmpty();
}

QString ElidedLabel::shownPart(const QString &text)
{
    if (text.size() <= kShownChars)
        return text;
    int nCut = kShownChars;
    if (text.at(nCut - 1).isHighSurrogate())
        --nCut;
    return text.left(nCut) + QChar(0x2026);
}

void ElidedLabel::setText(const QString &text, bool elide)
{
    if (text == m_strText)
        return;
    m_strText = text;
    m_bTextEmpty = text.isEmpty();
    clearElidedText();
    m_bElide = elide;
    QLabel::setText(shownPart(text));
}

void ElidedLabel::setFont(const QFont &font)
{
    clearElidedText();
    QWidget::setFont(font);
}

void ElidedLabel::clearElidedText()
{
    m_strElidedText.clear();
    m_cachedSize = QSize(0, 0);
}

void ElidedLabel::changeEvent(QEvent *event)
{
    // A style sheet sets the font without setFont: the cut must be measured again.
    if (event->type() == QEvent::FontChange)
        clearElidedText();
    QLabel::changeEvent(event);
}

bool ElidedLabel::LineKey::operator==(const LineKey &other) const
{
    return text == other.text && font == other.font && contents == other.contents
        && minimum == other.minimum && margin == other.margin && indent == other.indent
        && frame == other.frame && alignment == other.alignment;
}

bool ElidedLabel::isOneLine() const
{
    return !wordWrap() && textFormat() == Qt::PlainText && !QLabel::text().isEmpty() && !buddy()
        && !movie() && pixmap(Qt::ReturnByValue).isNull()
        && !(textInteractionFlags()
            & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
}

QSize ElidedLabel::lineSize() const
{
    ensurePolished();
    const LineKey key {QLabel::text(), font(), contentsMargins(), minimumSize(), margin(), indent(),
        frameWidth(), alignment()};
    if (m_lineSize.isValid() && key == m_lineKey)
        return m_lineSize;
    // As QLabel measures plain text: the text's box, the margin on each
    // side, the indent on the side the text is aligned to (a frame without
    // an indent takes the width of an "x"), then the contents margins.
    const QFontMetrics metrics = fontMetrics();
    int horizontal = 2 * key.margin;
    int vertical = horizontal;
    int indent = key.indent;
    if (indent < 0 && key.frame)
        indent = metrics.horizontalAdvance(QLatin1Char('x')) - key.margin * 2;
    const Qt::LayoutDirection direction
        = key.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int align = int(QStyle::visualAlignment(direction, key.alignment));
    if (indent > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            horizontal += indent;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            vertical += indent;
    }
    const QSize contents(
        key.contents.left() + key.contents.right(), key.contents.top() + key.contents.bottom());
    const int flags = (align & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    const QRect box
        = metrics.boundingRect(0, 0, 2000 - horizontal - contents.width(), 2000, flags, key.text);
    m_lineKey = key;
    m_lineSize = (QSize(box.width() + horizontal, box.height() + vertical) + contents)
                     .expandedTo(key.minimum);
    return m_lineSize;
}

QSize ElidedLabel::sizeHint() const
{
    return isOneLine() ? lineSize() : QLabel::sizeHint();
}

QSize ElidedLabel::minimumSizeHint() const
{
    return isOneLine() ? lineSize() : QLabel::minimumSizeHint();
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const bool changed = wordWrap() ? m_cachedSize != size() : m_cachedSize.width() != width();
    if (changed) {
        m_cachedSize = size();
        updateElidedText(painter.font());
    }
    if (m_strElidedText.isEmpty()) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    // A text option wraps words unless told not to: a cut line that comes out
    // a pixel too wide would break before its last word and lose it below the
    // label's bottom.
    QTextOption option(alignment());
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    painter.setFont(font());
    painter.drawText(QRectF(0, 0, width(), height()), m_strElidedText, option);
}

void ElidedLabel::updateElidedText(const QFont &font)
{
    m_strElidedText.clear();
    const QString full = QLabel::text();
    if (!m_bElide || full.isEmpty())
        return;

    if (!wordWrap()) {
        m_strElidedText = fittingElidedText(fontMetrics(), full, width());
    } else {
        const QFontMetrics metrics(font);
        const int lineSpacing = metrics.lineSpacing();
        QTextLayout layout(full, font);
        layout.beginLayout();
        int used = 0;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width());
            used += lineSpacing;
            if (height() < used + lineSpacing) {
                m_strElidedText += fittingElidedText(metrics, full.mid(line.textStart()), width());
                break;
            }
            m_strElidedText += full.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    // A text cut to its shown part keeps the elided text even when that fits:
    // it is not the whole text.
    if (m_strElidedText == m_strText)
        m_strElidedText.clear();
}
