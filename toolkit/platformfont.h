#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The font rule of the Platform controls: the application font's point size
// plus a step that shrinks as the screen's device pixel ratio grows, so text
// keeps about the same physical size on dense screens.
namespace PlatformFont {

// The steps, divided by the device pixel ratio when applied.
inline constexpr double Normal = 0.0;
inline constexpr double Big = 1.0;
inline constexpr double Big2 = 2.0;

// The application's device pixel ratio; 1.0 without an application or when it
// reports no usable ratio.
double devicePixelRatio();

// A copy of font whose point size is the application font's plus offset / dpr.
QFont steppedFont(const QFont &font, double offset);

} // namespace PlatformFont

// Gives a widget class its fixed step and re-applies it after each style sheet.
// (Qt's style-sheet engine still lets a sheet that names a font size win once
// it polishes the widget; the library's sheets name none.) The
// font goes through Widget::setFont, so a class that hides setFont (the elided
// label clears its cache there) is served too.
template<class Widget> class PlatformFontControl : public Widget
{
public:
    void setStyleSheet(const QString &styleSheet)
    {
        Widget::setStyleSheet(styleSheet);
        applyFontStep(m_dStep);
    }

protected:
    PlatformFontControl(double step, QWidget *parent)
        : Widget(parent)
        , m_dStep(step)
    {
        applyFontStep(step);
    }

    void applyFontStep(double offset)
    {
        Widget::setFont(PlatformFont::steppedFont(Widget::font(), offset));
    }

private:
    double m_dStep;
};
