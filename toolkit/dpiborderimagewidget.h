#pragma once

#include <QMargins>
#include <QWidget>

class QPixmap;

// Paints a nine-slice border image from the resolution variant of the image
// that fits the device pixel ratio. It recognises a style text with a border
// image and keeps it for itself; any other text goes to the style sheet.
class DpiBorderImageWidget : public QWidget
{
public:
    explicit DpiBorderImageWidget(QWidget *parent = nullptr);
    ~DpiBorderImageWidget() override;

    // Hides QWidget::setStyleSheet: callers reach it through this class.
    void setStyleSheet(const QString &text);

    bool isActive() const { return m_bActive; }
    QString imagePath() const { return m_strImagePath; }
    QMargins borderWidths() const { return m_borderWidths; }
    QMargins imageSlices() const { return m_imageSlices; }

    // "border-image: url(PATH) TOP RIGHT BOTTOM LEFT ..." into the path and the
    // slices; false, changing nothing, without four numbers.
    bool parseBorderImage(const QString &text);

    // The widths from "border-width: T R B L", else from the single
    // border-top/right/bottom/left entries (0 where missing). Always true.
    bool parseBorderWidths(const QString &text);

protected:
    // Loads the image for the ratio; a new pixmap owned by the widget, or null.
    virtual QPixmap *loadImage(double ratio) const;

    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(DpiBorderImageWidget)

    void dropPixmap();

    bool m_bActive = false;
    QString m_strStyleText;
    QString m_strImagePath;
    QPixmap *m_pPixmap = nullptr;
    // The ratio the pixmap was last loaded for; 0 before any load. A load that
    // failed is not tried again until the ratio changes.
    double m_dLoadedRatio = 0;
    QMargins m_borderWidths;
    QMargins m_imageSlices;
};
