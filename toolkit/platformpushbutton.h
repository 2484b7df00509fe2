#pragma once

#include <QPushButton>

#include "toolkit/platformfont.h"

// Push buttons in the two fixed text sizes; they take focus only by tab.

class PlatformPushButtonNormal : public PlatformFontControl<QPushButton>
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformPushButtonNormal)

public:
    explicit PlatformPushButtonNormal(QWidget *parent = nullptr);
};

class PlatformPushButtonBig : public PlatformFontControl<QPushButton>
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformPushButtonBig)

public:
    explicit PlatformPushButtonBig(QWidget *parent = nullptr);
};
