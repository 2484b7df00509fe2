#pragma once

#include <QList>
#include <QString>

class QWidget;

// Short transient messages over a widget. Forms bind a toast area (and a key
// within it) to a widget; a toast for (area, key) appears over the widget bound
// to that pair, else over the one bound to (area, 0). A new toast in an area
// replaces the one showing there.
class ConvenientToast
{
public:
    struct Toast
    {
        int area;
        unsigned key;
        QString text;
        int duration;
        bool shown; // false: no widget was bound to the area
    };

    // A null widget unbinds the pair. Bindings follow the widget's life.
    static void connectAreaWidget(int area, unsigned key, QWidget *widget);
    static QWidget *areaWidget(int area, unsigned key);

    // Shows text for duration ms (bAutoHide) over the area's widget, centred
    // horizontally; layout 0 puts it margin pixels below the top, any other
    // layout centres it vertically too. Returns whether it could be shown.
    static bool showToast(int area, unsigned key, const QString &text, bool bAutoHide, int duration,
        bool bCloseButton, int layout, int margin);

    // Every toast asked for since the last clearRecord, oldest first.
    static QList<Toast> toasts();
    static void clearRecord();
};
