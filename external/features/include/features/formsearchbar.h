#pragma once

#include <QWidget>

class QLineEdit;

// The search field of the top bar and the course list. Return asks the client
// to search the web: a broadcast of type 12 with the keyword as typed.
class FormSearchBar : public QWidget
{
    Q_OBJECT

public:
    explicit FormSearchBar(QWidget *parent = nullptr);

    void setMinMaxWidth(int minWidth, int maxWidth);
    void setHeight(int height);
    QString text() const;

signals:
    void searchRequested(const QString &keyword);

private:
    Q_DISABLE_COPY(FormSearchBar)

    void onReturnPressed();

    QLineEdit *m_pEdit = nullptr;
};
