/*
 * Draws a stretchable border image taken from a style text, or leaves the drawing to the widget
 * style when the text has no such image. setStyleSheet parses the text into path, slices and
 * border widths and sets m_bActive, which later picks the branch in paintEvent. The pixmap is
 * loaded only at painting, when the device ratio is known, and is kept until the ratio or the text
 * changes. The widget owns it and frees it in dropPixmap or the destructor.
 */
#include "toolkit/dpiborderimagewidget.h"

#include <QPainter>
#include <QPixmap>
#include <QRegExp>
#include <QStyleOption>

#include "toolkit/ratiopixmap.h"

namespace {

// QRegExp's default syntax gives each capture the earliest, then longest, text
// with which the whole pattern still matches, so each number group takes one
// whole number, in order. A greedy engine would capture stray single digits
// from the end of the text instead.
const QString ImagePattern
    = QStringLiteral("border-image:.*url\\((.+)\\).*([0-9]+).*([0-9]+).*([0-9]+).*([0-9]+).*");
const QString WidthsPattern
    = QStringLiteral("border-width:.*([0-9]+).*([0-9]+).*([0-9]+).*([0-9]+).*");

int capturedNumber(const QRegExp &regExp, int group)
{
    // toInt gives 0 for digits that do not fit an int.
    return regExp.cap(group).toInt(nullptr, 10);
}

// A single "border-SIDE: N" entry, 0 when the text has none.
int sideWidth(const QString &text, const char *side)
{
    QRegExp regExp(QStringLiteral("border-%1:.*([0-9]+).*").arg(QLatin1String(side)),
        Qt::CaseSensitive, QRegExp::RegExp);
    return regExp.indexIn(text) >= 0 ? capturedNumber(regExp, 1) : 0;
}

} // namespace

DpiBorderImageWidget::DpiBorderImageWidget(QWidget *parent)
    : QWidget(parent)
{
}

DpiBorderImageWidget::~DpiBorderImageWidget()
{
    delete m_pPixmap;
}

void DpiBorderImageWidget::setStyleSheet(const QString &text)
{
    if (text == m_strStyleText)
        return;
    m_bActive = false;
    // parseBorderWidths returns true in each case, so parseBorderImage alone decides whether the
    // text is taken. A refused text falls through, and what an earlier border image left behind is
    // cleared before QWidget gets it.
    if (!text.isEmpty() && parseBorderImage(text) && parseBorderWidths(text)) {
        m_bActive = true;
        dropPixmap();
        m_strStyleText = text;
        return;
    }
    m_strImagePath.clear();
    dropPixmap();
    m_borderWidths = QMargins();
    m_imageSlices = QMargins();
    m_strStyleText.clear();
    QWidget::setStyleSheet(text);
}

bool DpiBorderImageWidget::parseBorderImage(const QString &text)
{
    QRegExp regExp(ImagePattern, Qt::CaseSensitive, QRegExp::RegExp);
    if (regExp.indexIn(text) < 0)
        return false;
    m_strImagePath = regExp.cap(1);
    // QMargins takes left, top, right, bottom, while the text lists top, right, bottom, left: "4 6
    // 8 9" becomes left 9, top 4, right 6, bottom 8.
    m_imageSlices = QMargins(capturedNumber(regExp, 5), capturedNumber(regExp, 2),
        capturedNumber(regExp, 3), capturedNumber(regExp, 4));
    return true;
}

bool DpiBorderImageWidget::parseBorderWidths(const QString &text)
{
    m_borderWidths = QMargins();
    QRegExp regExp(WidthsPattern, Qt::CaseSensitive, QRegExp::RegExp);
    if (regExp.indexIn(text) >= 0) {
        m_borderWidths = QMargins(capturedNumber(regExp, 4), capturedNumber(regExp, 1),
            capturedNumber(regExp, 2), capturedNumber(regExp, 3));
        return true;
    }
    m_borderWidths = QMargins(sideWidth(text, "left"), sideWidth(text, "top"),
        sideWidth(text, "right"), sideWidth(text, "bottom"));
    return true;
}

QPixmap *DpiBorderImageWidget::loadImage(double ratio) const
{
    if (isResourcePath(m_strImagePath)) {
        // The bounds leave a little room for rounding in the ratio: 1.0 takes the first branch,
        // 1.5 and 2.0 the second, 2.5 the third.
        if (ratio <= 1.01)
            return loadPixmapAtRatio(m_strImagePath, ratio);
        if (ratio < 2.01)
            return loadPixmap2x(m_strImagePath, ratio);
        return loadPixmap3x(m_strImagePath, ratio);
    }
    QPixmap file;
    file.load(m_strImagePath, "|");
    return rescalePixmap(&file, 1.0, ratio);
}

void DpiBorderImageWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (!m_bActive) {
        // A QWidget subclass with its own paintEvent has to draw PE_Widget itself, or a style
        // sheet background would not appear.
        QStyleOption option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
        return;
    }
    if (!painter.device())
        return;

    const double ratio = paintTargetRatio(painter);
    if (m_dLoadedRatio != ratio) {
        // dropPixmap also zeroes m_dLoadedRatio, so the new ratio must be stored after it.
        dropPixmap();
        m_pPixmap = loadImage(ratio);
        m_dLoadedRatio = ratio;
    }
    if (!m_pPixmap || m_pPixmap->isNull())
        return;

    // Slices are given in logical pixels but source rectangles count image pixels: a slice of 4 at
    // ratio 2 covers 8. The targets stay in widget coordinates.
    const double scale = m_pPixmap->devicePixelRatioF();
    const int sL = qRound(m_imageSlices.left() * scale);
    const int sT = qRound(m_imageSlices.top() * scale);
    const int sR = qRound(m_imageSlices.right() * scale);
    const int sB = qRound(m_imageSlices.bottom() * scale);
    const int W = width();
    const int H = height();
    const int L = m_borderWidths.left();
    const int T = m_borderWidths.top();
    const int R = m_borderWidths.right();
    const int B = m_borderWidths.bottom();
    const int pw = m_pPixmap->width();
    const int ph = m_pPixmap->height();
    // A widget narrower than its two side borders makes this negative: width 15 with borders of 10
    // gives -5. The middle pieces are then skipped and the corners overlap.
    const int midW = W - L - R;
    const int midH = H - T - B;
    const int srcMidW = pw - sR - sL;
    const int srcMidH = ph - sB - sT;

    const auto piece = [&](bool draw, QRect target, QRect source) {
        if (draw)
            painter.drawPixmap(target, *m_pPixmap, source);
    };
    piece(L > 0 && T > 0, {0, 0, L, T}, {0, 0, sL, sT});
    piece(midW > 0 && T > 0, {L, 0, midW, T}, {sL, 0, srcMidW, sT});
    piece(R > 0 && T > 0, {W - R, 0, R, T}, {pw - sR, 0, sR, sT});
    piece(L > 0 && midH > 0, {0, T, L, midH}, {0, sT, sL, srcMidH});
    piece(midW > 0 && midH > 0, {L, T, midW, midH}, {sL, sT, srcMidW, srcMidH});
    piece(R > 0 && midH > 0, {W - R, T, R, midH}, {pw - sR, sT, sR, srcMidH});
    piece(L > 0 && B > 0, {0, H - B, L, B}, {0, ph - sB, sL, sB});
    piece(midW > 0 && B > 0, {L, H - B, midW, B}, {sL, ph - sB, srcMidW, sB});
    piece(R > 0 && B > 0, {W - R, H - B, R, B}, {pw - sR, ph - sB, sR, sB});
}

void DpiBorderImageWidget::dropPixmap()
{
    delete m_pPixmap;
    m_pPixmap = nullptr;
    m_dLoadedRatio = 0;
}
