#pragma once

#include "toolkit/clipedwindowshadowforwin.h"
#include "win32/messagesource.h"

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

class CustomTitleBarWin;

// The frameless top-level window of every hosted form: its own border
// hit-testing, resize cursors and edge dragging, one pixel clipped off each
// corner, a title bar in the top-right corner and a separate shadow window.
// It can also show a widget of another window over the whole screen (the
// content event) and give it back.
class ClipedWindowForWin : public QWidget, public win32::MessageHandler
{
    Q_OBJECT
    Q_DISABLE_COPY(ClipedWindowForWin)

public:
    ClipedWindowForWin(QWidget *parent, int shadowType, int titleBarStyle, bool translucent);
    ~ClipedWindowForWin() override;

    CustomTitleBarWin *getTitleBar() const { return m_pTitleBar; }
    void setClientWidget(QWidget *client);
    QWidget *clientWidget() const { return m_pClient; }
    // Places the title bar after its settings changed, and the content host.
    void relayoutTitleBar();
    const QMargins &getMargins() const { return m_margins; }
    void setResizable(bool resizable) { m_bResizable = resizable; }
    bool isResizable() const { return m_bResizable; }

    ClipedWindowShadowForWin *shadow() const { return m_pShadow; }
    bool isContentMode() const { return m_bContentMode; }

    bool handleMessage(const win32::Msg &msg, long *result) override;

public slots:
    void windowStateChanged(Qt::WindowState windowState);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void applyCornerMask();
    void createShadow();
    void stopShadowTimer();
    bool exactlyMaximized() const;
    bool hitTest(const win32::Msg &msg, long *result) const;
    bool setCursorForHit(const win32::Msg &msg);
    void startEdgeDrag(const win32::Msg &msg);
    void enterContentMode(QWidget *content, QWidget *home);
    void leaveContentMode(QWidget *content, QWidget *target);
    void placeInto(QWidget *content, QWidget *home);

    int m_nShadowType;
    QPointer<ClipedWindowShadowForWin> m_pShadow;
    bool m_bTranslucent;
    QMargins m_margins;
    CustomTitleBarWin *m_pTitleBar = nullptr;
    bool m_bStateSignalConnected = false;
    bool m_bResizable = true;
    QWidget *m_pClient = nullptr;
    bool m_bBlocked = false;
    int m_nShadowTimerId = 0;
    bool m_bContentMode = false;
    QPointer<QWidget> m_pContentHost;
    QPointer<QWidget> m_pContent;
    QPointer<QWidget> m_pContentHome;
    QRect m_rcSaved {0, 0, 1024, 768};
    QPointer<win32::MessageSource> m_pMessageSource;
};
