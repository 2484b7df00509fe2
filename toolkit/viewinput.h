#pragma once

#include <QPoint>
#include <QtGlobal>

class CommonScrollBar;
class QEvent;
class QObject;
class QTouchEvent;
class QWheelEvent;
class QWidget;

// The input rules the tree view and the scroll view share: where a press or a
// wheel counts as over the view, and the touch that holds off mouse presses
// (a touch screen sends a made-up press after the touch itself).
class ViewInput
{
public:
    explicit ViewInput(QWidget *view)
        : m_pView(view)
    {
    }
    ~ViewInput();

    // The view watches the whole application's input only while it is shown.
    void setFilterInstalled(bool installed);

    // The widget is the view or lies at most 19 parent steps below it.
    bool isWithinView(const QWidget *widget) const;
    // The point lies in the view (edges included) over one of its own widgets.
    bool isCursorInside(const QPoint &global, const QWidget **under = nullptr) const;
    // A button or slider (the view's own bar among them) lies between the
    // widget and the view, so a press there is theirs.
    bool isOnControl(const QWidget *under) const;

    // A wheel event delivered to a widget of the view's window, over the
    // view, goes to the bar and is consumed; true when the bar took it.
    bool takeWheel(QObject *watched, QWheelEvent *event, CommonScrollBar *bar) const;
    // A press counts only in the active window and not while a touch holds
    // presses off.
    bool acceptsPress(qint64 now) const;

    static bool isTouchEvent(const QEvent *event);
    // Offers a touch event to the bar; true when the bar took it.
    bool offerTouch(CommonScrollBar *bar, QTouchEvent *event, qint64 now);
    bool isPressHeldByTouch(qint64 now) const;

private:
    Q_DISABLE_COPY(ViewInput)

    QWidget *m_pView;
    bool m_bFilterInstalled = false;
    bool m_bTouchInProgress = false;
    qint64 m_nTouchStart = 0;
};
