#pragma once

#include <QCheckBox>

#include "toolkit/platformfont.h"

// Check boxes in the fixed text sizes; they take focus only by tab.

class PlatformCheckBoxNormal : public PlatformFontControl<QCheckBox>
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformCheckBoxNormal)

public:
    explicit PlatformCheckBoxNormal(QWidget *parent = nullptr);
};

class PlatformCheckBoxBig : public PlatformFontControl<QCheckBox>
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformCheckBoxBig)

public:
    explicit PlatformCheckBoxBig(QWidget *parent = nullptr);
};

class PlatformCheckBoxCustom : public PlatformFontControl<QCheckBox>
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformCheckBoxCustom)

public:
    explicit PlatformCheckBoxCustom(QWidget *parent = nullptr);
    // Applies offset / dpr until the next style sheet, which restores the
    // normal size.
    void setFontSizeOffset(int offset);
};
