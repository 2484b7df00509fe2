#pragma once

#include <QStringList>
#include <QWidget>

// A page of the content area that is still to be built: it answers the calls
// the content area makes and keeps them, in order, so that the area's own
// behaviour can be seen; it shows nothing.
class StandInPage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(StandInPage)

public:
    StandInPage(const char *lpObjectName, QWidget *parent);

    // "loadHome", "loadUrl(https://...)", "tabSelectChanged(3, true)", ...
    QStringList calls() const { return m_lstCalls; }
    void clearCalls() { m_lstCalls.clear(); }

protected:
    void record(const QString &strCall) { m_lstCalls.append(strCall); }
    void recordTabSelect(int tab, bool byClicked);

private:
    QStringList m_lstCalls;
};
