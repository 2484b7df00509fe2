#pragma once

#include <QWidget>

#include "toolkit/abstractplatformcontrol.h"

// A container that behaves as a flat push button: it reports clicks, hover and
// leave, and forwards its press, release and hover to its direct children as
// ParentEvents so Platform controls inside it mirror its state. Nested inside
// another one it lets presses through to the outer one and leaves hover to it.
class PlatformButtonWidget : public QWidget, public AbstractPlatformControl
{
    Q_OBJECT
    Q_DISABLE_COPY(PlatformButtonWidget)

public:
    explicit PlatformButtonWidget(QWidget *parent = nullptr);

    void setParentEventEnabled(bool enabled) override;
    void setSavedStyleSheet(const QString &styleSheet) override;

    bool isHovered() const { return m_bHovered; }
    bool isPressed() const { return m_bPressed; }
    bool isNested() const { return m_bNested; }

signals:
    void clicked();
    void enter();
    void leave();

protected:
    virtual void dispatchParentEvent(QEvent *event);
    virtual void onParentChanged();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool handleParentEvent(int sourceType);
    void hoverEntered();
    void hoverLeft();
    void setHovered(bool hovered);

    bool m_bHovered = false;
    bool m_bPressed = false;
    bool m_bParentEventMode = true;
    bool m_bNested = false;
};
