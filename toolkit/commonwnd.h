#pragma once

#include "toolkit/commonwndbase.h"

// Hosts a form T in a frameless window of its own. T is a QWidget built as
// T(QWidget *parent) with a public `CommonWndDelegate *m_pWndDelegate`, which
// the container points at itself so that the form can drive its window.
template<class T> class CommonWnd : public CommonWndBase
{
public:
    CommonWnd(int shadowType, int titleBarStyle, bool translucent)
    {
        build(shadowType, titleBarStyle, translucent, [this](QWidget *parent) {
            m_pClient = new T(parent);
            m_pClient->m_pWndDelegate = this;
            return m_pClient;
        });
    }

    // The hosted form, or null once the window is gone.
    T *client() const { return m_pWindow ? m_pClient : nullptr; }

private:
    T *m_pClient = nullptr;
};
