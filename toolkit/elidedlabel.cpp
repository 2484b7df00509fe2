#include "toolkit/elidedlabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    m_bTextEmpty = text().isEmpty();
}

void ElidedLabel::setText(const QString &text, bool elide)
{
    if (text == QLabel::text())
        return;
    m_bTextEmpty = text.isEmpty();
    m_strElidedText.clear();
    m_cachedSize = QSize(0, 0);
    m_bElide = elide;
    QLabel::setText(text);
}

void ElidedLabel::setFont(const QFont &font)
{
    m_strElidedText.clear();
    m_cachedSize = QSize(0, 0);
    QWidget::setFont(font);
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
    const QString full = text();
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
    if (m_strElidedText == full)
        m_strElidedText.clear();
}
