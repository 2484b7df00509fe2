#pragma once

#include <QString>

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
