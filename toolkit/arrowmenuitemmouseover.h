#pragma once

#include <QWidget>

// The highlight laid under the hovered row of an ArrowMenu.
class ArrowMenuItemMouseover : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ArrowMenuItemMouseover)

public:
    explicit ArrowMenuItemMouseover(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
