#pragma once

#include <QLabel>

#include "toolkit/abstractplatformcontrol.h"

// A plain-text label that reports clicks and, inside a PlatformButtonWidget in
// parent-event mode, mirrors the container's hover and press and paints as a
// flat push button so the container's style rules reach it.
class PlatformLabelBase : public QLabel, public AbstractPlatformControl
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformLabelBase)

public:
    explicit PlatformLabelBase(QWidget *parent = nullptr);

    void setParentEventEnabled(bool enabled) override;
    void setSavedStyleSheet(const QString &styleSheet) override;

    bool isHovered() const { return m_bHovered; }
    bool isPressed() const { return m_bPressed; }

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool containsCursor() const;
    void setHovered(bool hovered);

    bool m_bHovered = false;
    bool m_bPressed = false;
    bool m_bParentEventMode = false;
};
