#pragma once

#include "toolkit/platformlabelbase.h"

#include "toolkit/platformfont.h"

// Labels in the three fixed text sizes.

class PlatformLabelNormal : public PlatformFontControl<PlatformLabelBase>
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformLabelNormal)

public:
    explicit PlatformLabelNormal(QWidget *parent = nullptr);
};

class PlatformLabelBig : public PlatformFontControl<PlatformLabelBase>
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformLabelBig)

public:
    explicit PlatformLabelBig(QWidget *parent = nullptr);
};

class PlatformLabelBig2 : public PlatformFontControl<PlatformLabelBase>
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformLabelBig2)

public:
    explicit PlatformLabelBig2(QWidget *parent = nullptr);
};
