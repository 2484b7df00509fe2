#pragma once

#include <QWidget>

class MessageBoxDelegate;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The content of a message box: caption, text, one or two buttons and a
// check box that stays hidden. Clicks, the check state and activated links
// go to the delegate.
class MessageBoxClient : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(MessageBoxClient)

public:
    explicit MessageBoxClient(QWidget *parent);

    void setDelegate(MessageBoxDelegate *delegate) { m_pDelegate = delegate; }
    // 1 Ok/Cancel, 2 Yes/No, 3 Agree/Disagree, 4 "I known" alone, 5 Ok alone.
    void setButtonSet(int set);
    void setButtonTexts(const QString &yesText, const QString &noText);
    // 0 highlights the yes button, 1 the no button.
    void setHighlightButton(int which);
    // 1 puts yes on the left, 2 on the right.
    void setButtonOrder(int order);
    void setContent(const QString &text, bool richText);
    void setTitle(const QString &title);

    static QString highlightedButtonStyle();
    static QString plainButtonStyle();

public slots:
    void onBtnClickedYes(bool checked);
    void onBtnClickedNo(bool checked);
    void onCheckStateChanged(int state);
    void linkActivated(const QString &link);

private:
    MessageBoxDelegate *m_pDelegate = nullptr;
    QCheckBox *m_pTitle = nullptr;
    QLabel *m_pContentText = nullptr;
    QWidget *m_pButtonAreaLeft = nullptr;
    QWidget *m_pButtonAreaRight = nullptr;
    QWidget *m_pButtonSpacing = nullptr;
    QPushButton *m_pBtnYes = nullptr;
    QPushButton *m_pBtnNo = nullptr;
    QCheckBox *m_pCheck = nullptr;
};
