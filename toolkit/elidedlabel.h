#pragma once

#include <QLabel>

// A plain-text label that paints its text cut with an ellipsis when it does not
// fit; with word wrap the last line that fits takes the ellipsis.
//
// A kernel text can be megabytes long (a peer decides how long a message or a
// name is), and QLabel measures its whole text at every layout. So the label
// keeps the whole text for text() and whoever shows it elsewhere (a tool tip),
// but hands QLabel, and so lays out, measures and paints, only its start: at
// most kShownChars characters, with an ellipsis when the text goes on.
class ElidedLabel : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY(ElidedLabel)

public:
    // More than a line of any window of this client holds, and more than the
    // few lines a wrapped label shows.
    static constexpr int kShownChars = 4096;

    explicit ElidedLabel(QWidget *parent = nullptr);

    void setText(const QString &text, bool elide = true);
    void setFont(const QFont &font);

    // The whole text, as given to setText.
    QString text() const { return m_strText; }
    // The text as painted at the current size; empty when it is not shortened.
    QString elidedText() const { return m_strElidedText; }

    // The part of text a label lays out: text itself when it is short enough,
    // else its first kShownChars characters (a surrogate pair is not split)
    // followed by an ellipsis.
    static QString shownPart(const QString &text);

    // On one line a plain text measures the same at every width: measured
    // once for both hints, where QLabel lays it out three times.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // What the size of one line depends on, to know when it is to be measured again.
    struct LineKey
    {
        QString text;
        QFont font;
        QMargins contents;
        QSize minimum;
        int margin;
        int indent;
        int frame;
        Qt::Alignment alignment;
        bool operator==(const LineKey &other) const;
    };

    bool isOneLine() const;
    QSize lineSize() const;
    void updateElidedText(const QFont &font);
    void clearElidedText();

    bool m_bTextEmpty = true;
    QSize m_cachedSize = QSize(0, 0);
    QString m_strElidedText;
    bool m_bElide = true;
    QString m_strText;
    mutable LineKey m_lineKey;
    mutable QSize m_lineSize;
};
