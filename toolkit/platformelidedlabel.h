#pragma once

#include "toolkit/elidedlabel.h"

#include "toolkit/platformfont.h"

// Elided labels in the fixed text sizes.

class PlatformElidedLabelNormal : public PlatformFontControl<ElidedLabel>
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformElidedLabelNormal)

public:
    explicit PlatformElidedLabelNormal(QWidget *parent = nullptr);
};

class PlatformElidedLabelBig : public PlatformFontControl<ElidedLabel>
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformElidedLabelBig)

public:
    explicit PlatformElidedLabelBig(QWidget *parent = nullptr);
};

class PlatformElidedLabelBig2 : public PlatformFontControl<ElidedLabel>
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformElidedLabelBig2)

public:
    explicit PlatformElidedLabelBig2(QWidget *parent = nullptr);
};

class PlatformElidedLabelCustom : public PlatformFontControl<ElidedLabel>
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformElidedLabelCustom)

public:
    explicit PlatformElidedLabelCustom(QWidget *parent = nullptr);
    // Applies offset / dpr until the next style sheet, which restores the
    // normal size.
    void setFontSizeOffset(int offset);
};
