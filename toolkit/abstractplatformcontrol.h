#pragma once

#include <QString>

class QPoint;
class QSize;
class QWidget;

// Mix-in of the composite-aware controls: they remember the style sheet they
// were built with and can be switched to mirror their container's state.
class AbstractPlatformControl
{
public:
    virtual ~AbstractPlatformControl() = default;

    virtual void setParentEventEnabled(bool enabled) = 0;
    virtual QString savedStyleSheet() const { return m_strSavedStyleSheet; }
    virtual void setSavedStyleSheet(const QString &styleSheet) = 0;

protected:
    QString m_strSavedStyleSheet;
};

namespace PlatformControl {

// Edges count as inside: a release exactly on the right or bottom edge clicks.
bool withinClosedRect(const QPoint &pos, const QSize &size);

// Paints widget as a flat push button (sunken while pressed, mouse-over while
// hovered), so style-sheet rules for hover and press apply to it.
void paintFlatButton(QWidget *widget, bool pressed, bool hovered, const QString &text);

} // namespace PlatformControl
