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

// The style sheet with every font size it names ("font-size" and the size in
// a "font" shorthand) written as pointSize points; a sheet that names none,
// or a size that is no point size (not above 0), leaves it as it is.
QString withFontSize(const QString &styleSheet, double pointSize);

} // namespace PlatformFont

// Gives a widget class its fixed step and keeps it when a style sheet is set.
// Qt's style-sheet engine puts a size that a widget's sheet names on the
// widget as it polishes it, and again after every setFont, so setting the
// stepped font is not enough: the sizes the control's own sheet names are
// written as the stepped size before the sheet reaches Qt. The font goes
// through Widget::setFont, so a class that hides setFont (the elided label
// clears its cache there) is served too.
template<class Widget> class PlatformFontControl : public Widget
{
public:
    // A step set by the class after construction lasts until the next sheet.
    void setStyleSheet(const QString &styleSheet)
    {
        m_strStyleSheet = styleSheet;
        const QFont font = PlatformFont::steppedFont(Widget::font(), m_dStep);
        Widget::setStyleSheet(PlatformFont::withFontSize(styleSheet, font.pointSizeF()));
        Widget::setFont(font);
    }

protected:
    PlatformFontControl(double step, QWidget *parent)
        : Widget(parent)
        , m_dStep(step)
    {
        Widget::setFont(PlatformFont::steppedFont(Widget::font(), step));
    }

    void applyFontStep(double offset)
    {
        const QFont font = PlatformFont::steppedFont(Widget::font(), offset);
        if (!m_strStyleSheet.isEmpty()) {
            const QString strSheet = PlatformFont::withFontSize(m_strStyleSheet, font.pointSizeF());
            if (strSheet != Widget::styleSheet())
                Widget::setStyleSheet(strSheet);
        }
        Widget::setFont(font);
    }

private:
    double m_dStep;
    // The sheet as the class was given it.
    QString m_strStyleSheet;
};
