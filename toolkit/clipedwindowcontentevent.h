#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

// Asks a frameless window to show a widget of another window over its whole
// screen (leave false), or to give it back (leave true). On entering, home is
// where the widget belongs; on leaving, where it goes (null: back home).
class ClipedWindowContentEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::Type(1009);

    ClipedWindowContentEvent(bool leave, QWidget *content, QWidget *home)
        : QEvent(kType)
        , leave(leave)
        , content(content)
        , home(home)
    {
    }

    bool leave;
    QPointer<QWidget> content;
    QPointer<QWidget> home;
};
