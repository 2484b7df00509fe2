#pragma once

#include <QWidget>

class DpiBorderImageWidget;

// The frames an ArrowMenu lies on: nine-slice pieces of ":/res/arrow_menu/"
// around the items, with the arrow on the side facing the anchor point. The
// arrow piece sits midway along its side, the pieces beside it sharing the rest.

class ArrowMenuFrame : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ArrowMenuFrame)

protected:
    explicit ArrowMenuFrame(QWidget *parent);

    // A piece named name drawing image with the border widths top, right,
    // bottom, left (the same numbers slice the image).
    DpiBorderImageWidget *addPiece(QWidget *parent, const char *name, const char *image, int top,
        int right, int bottom, int left);
};

// Menu below the point, arrow up.
class ArrowMenuWidgetBottom : public ArrowMenuFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(ArrowMenuWidgetBottom)

public:
    explicit ArrowMenuWidgetBottom(QWidget *parent = nullptr);
};

// Menu above the point, arrow down.
class ArrowMenuWidgetTop : public ArrowMenuFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(ArrowMenuWidgetTop)

public:
    explicit ArrowMenuWidgetTop(QWidget *parent = nullptr);
};

// Menu left of the point, arrow right.
class ArrowMenuWidgetLeft : public ArrowMenuFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(ArrowMenuWidgetLeft)

public:
    explicit ArrowMenuWidgetLeft(QWidget *parent = nullptr);
};

// Menu right of the point, arrow left.
class ArrowMenuWidgetRight : public ArrowMenuFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(ArrowMenuWidgetRight)

public:
    explicit ArrowMenuWidgetRight(QWidget *parent = nullptr);
};

// A frame without arrow.
class NoArrowMenuWidget : public ArrowMenuFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(NoArrowMenuWidget)

public:
    explicit NoArrowMenuWidget(QWidget *parent = nullptr);
};
