#pragma once

#include <QLabel>

// A plain-text label that paints its text cut with an ellipsis when it does not
// fit; with word wrap the last line that fits takes the ellipsis.
class ElidedLabel : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY(ElidedLabel)

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setText(const QString &text, bool elide = true);
    void setFont(const QFont &font);

    // The text as painted at the current size; empty when it is not shortened.
    QString elidedText() const { return m_strElidedText; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateElidedText(const QFont &font);

    bool m_bTextEmpty = true;
    QSize m_cachedSize = QSize(0, 0);
    QString m_strElidedText;
    bool m_bElide = true;
};
