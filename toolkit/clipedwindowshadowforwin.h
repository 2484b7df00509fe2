#pragma once

#include "win32/messagesource.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class DpiBorderImageWidget;

// The shadow of a frameless window: a translucent, click-through tool window
// that paints a nine-slice shadow image around its target and follows it. It
// is hidden while the target is hidden, minimised or maximised.
class ClipedWindowShadowForWin : public QWidget, public win32::MessageHandler
{
    Q_OBJECT
    Q_DISABLE_COPY(ClipedWindowShadowForWin)

public:
    ClipedWindowShadowForWin(QWidget *parent, int shadowType);
    ~ClipedWindowShadowForWin() override;

    void setTarget(QWidget *target);
    QWidget *target() const { return m_pTarget; }
    int margin() const { return m_nMargin; }
    // The rectangle the shadow covers for the target's current geometry.
    QRect followedGeometry() const;

    // Messages the target passes on (focus, show, placement, end of a drag).
    void onTargetNativeEvent(unsigned message, const win32::Msg &msg);
    // The shadow's own messages: moves it did not make itself, focus.
    bool handleMessage(const win32::Msg &msg, long *result) override;

    // A translucent window needs a compositing manager, without which the
    // shadow shows as a dark band: by default shadows appear only where one
    // runs. The host may switch them on or off for good.
    static void setShadowsEnabled(bool enabled);
    static bool shadowsEnabled();

public slots:
    void destroyed(QObject *obj = nullptr);
    void windowStateChanged(Qt::WindowState windowState);
    void visibleChanged(bool arg);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    bool targetShowable() const;
    void follow();
    void placeBelow();
    void showNow();
    void hideShadow();
    void tryShow(bool hideOtherwise);
    void delayedShow();
    void stopTimer(int *timerId);

    DpiBorderImageWidget *m_pShadowImage = nullptr;
    QWidget *m_pTarget = nullptr;
    int m_nMargin = 8;
    int m_nFollowTimerId = 0;
    int m_nShowTimerId = 0;
    bool m_bTargetPainted = false;
    // The target's rectangle at the last re-follow after a foreign move, and
    // how many re-follows it has had in a row.
    QRect m_rcRefollowedTarget;
    int m_nRefollows = 0;
    QPointer<win32::MessageSource> m_pMessageSource;
};
