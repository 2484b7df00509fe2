#pragma once

#include <QWidget>

class CommonWndDelegate;

// The form a message box's window hosts; the box lays itself into it.
class MessageBoxWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(MessageBoxWindow)

public:
    explicit MessageBoxWindow(QWidget *parent)
        : QWidget(parent)
    {
    }

    CommonWndDelegate *m_pWndDelegate = nullptr;
};
