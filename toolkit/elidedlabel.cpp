#include "toolkit/elidedlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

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
    QTextOption option(alignment());
    if (wordWrap())
        option.setWrapMode(QTextOption::WordWrap);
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
        m_strElidedText = fontMetrics().elidedText(full, Qt::ElideRight, width());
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
                m_strElidedText
                    += metrics.elidedText(full.mid(line.textStart()), Qt::ElideRight, width());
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
