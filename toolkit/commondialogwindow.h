#pragma once

#include <QWidget>

class CommonWndDelegate;

// The form a common dialog's window hosts; the dialog lays itself into it.
class CommonDialogWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(CommonDialogWindow)

public:
    explicit CommonDialogWindow(QWidget *parent)
        : QWidget(parent)
    {
    }

    CommonWndDelegate *m_pWndDelegate = nullptr;
};
