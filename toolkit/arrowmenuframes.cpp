#include "toolkit/arrowmenuframes.h"

#include <QBoxLayout>

#include "toolkit/dpiborderimagewidget.h"

namespace {

template<class Layout> Layout *bareLayout(QWidget *on)
{
    auto *layout = new Layout(on);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The strip holding the arrow: 40 px across, the arrow piece fixed 40 x 40.
QWidget *arrowStrip(QWidget *parent, const char *name, Qt::Orientation orientation)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(QLatin1String(name));
    if (orientation == Qt::Horizontal) {
        strip->setFixedHeight(40);
        bareLayout<QHBoxLayout>(strip);
    } else {
        strip->setFixedWidth(40);
        bareLayout<QVBoxLayout>(strip);
    }
    return strip;
}

} // namespace

ArrowMenuFrame::ArrowMenuFrame(QWidget *parent)
    : QWidget(parent)
{
}

DpiBorderImageWidget *ArrowMenuFrame::addPiece(
    QWidget *parent, const char *name, const char *image, int top, int right, int bottom, int left)
{
    auto *piece = new DpiBorderImageWidget(parent);
    piece->setObjectName(QLatin1String(name));
    piece->setStyleSheet(QStringLiteral("#%1 {\n\tborder-top: %2;\n\tborder-right: %3;\n"
                                        "\tborder-bottom: %4;\n\tborder-left: %5;\n"
                                        "\tborder-image: url(:/res/arrow_menu/%6) "
                                        "%2 %3 %4 %5 stretch;\n}")
                             .arg(QLatin1String(name))
                             .arg(top)
                             .arg(right)
                             .arg(bottom)
                             .arg(left)
                             .arg(QLatin1String(image)));
    if (QLatin1String(name).endsWith(QLatin1String("Center")))
        piece->setFixedSize(40, 40);
    parent->layout()->addWidget(piece);
    return piece;
}

ArrowMenuWidgetBottom::ArrowMenuWidgetBottom(QWidget *parent)
    : ArrowMenuFrame(parent)
{
    resize(214, 207);
    auto *layout = bareLayout<QVBoxLayout>(this);
    QWidget *top = arrowStrip(this, "top", Qt::Horizontal);
    layout->addWidget(top);
    addPiece(top, "topLeft", "pop_up_1.png", 25, 0, 0, 30);
    addPiece(top, "topCenter", "pop_up_3.png", 25, 0, 0, 0);
    addPiece(top, "topRight", "pop_up_2.png", 25, 30, 0, 0);
    addPiece(this, "bottom", "pop_up_4.png", 0, 30, 25, 30);
}

ArrowMenuWidgetTop::ArrowMenuWidgetTop(QWidget *parent)
    : ArrowMenuFrame(parent)
{
    resize(180, 200);
    auto *layout = bareLayout<QVBoxLayout>(this);
    addPiece(this, "top", "pop_down_4.png", 25, 25, 0, 30);
    QWidget *bottom = arrowStrip(this, "bottom", Qt::Horizontal);
    layout->addWidget(bottom);
    addPiece(bottom, "bottomLeft", "pop_down_2.png", 0, 0, 25, 30);
    addPiece(bottom, "bottomCenter", "pop_down_3.png", 0, 0, 25, 0);
    addPiece(bottom, "bottomRight", "pop_down_1.png", 0, 30, 25, 0);
}

ArrowMenuWidgetLeft::ArrowMenuWidgetLeft(QWidget *parent)
    : ArrowMenuFrame(parent)
{
    resize(180, 200);
    auto *layout = bareLayout<QHBoxLayout>(this);
    addPiece(this, "left", "pop_right_4.png", 30, 0, 30, 30);
    QWidget *right = arrowStrip(this, "right", Qt::Vertical);
    layout->addWidget(right);
    addPiece(right, "rightTop", "pop_right_1.png", 30, 30, 0, 0);
    addPiece(right, "rightCenter", "pop_right_3.png", 0, 30, 0, 0);
    addPiece(right, "rightBottom", "pop_right_2.png", 0, 30, 30, 0);
}

ArrowMenuWidgetRight::ArrowMenuWidgetRight(QWidget *parent)
    : ArrowMenuFrame(parent)
{
    resize(180, 200);
    auto *layout = bareLayout<QHBoxLayout>(this);
    QWidget *left = arrowStrip(this, "left", Qt::Vertical);
    layout->addWidget(left);
    addPiece(left, "leftTop", "pop_left_1.png", 30, 0, 0, 30);
    addPiece(left, "leftCenter", "pop_left_3.png", 0, 0, 0, 30);
    addPiece(left, "leftBottom", "pop_left_2.png", 0, 0, 30, 30);
    addPiece(this, "right", "pop_left_4.png", 30, 30, 30, 0);
}

NoArrowMenuWidget::NoArrowMenuWidget(QWidget *parent)
    : ArrowMenuFrame(parent)
{
    resize(180, 200);
    bareLayout<QVBoxLayout>(this);
    addPiece(this, "top", "pop_down_4.png", 25, 25, 0, 30);
    addPiece(this, "bottom", "pop_up_4.png", 0, 30, 25, 30);
}
