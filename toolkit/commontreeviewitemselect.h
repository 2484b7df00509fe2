#pragma once

#include <QWidget>

// The layer drawn under the selected row; the rows paint over it.
class CommonTreeViewItemSelect : public QWidget
{
    Q_OBJECT

public:
    explicit CommonTreeViewItemSelect(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(CommonTreeViewItemSelect)
};
