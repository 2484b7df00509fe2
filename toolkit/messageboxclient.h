#pragma once

#include <QWidget>

class MessageBoxDelegate;
class PlatformCheckBoxCustom;
class PlatformCheckBoxNormal;
class PlatformLabelBig;
class PlatformPushButtonBig;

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
    PlatformCheckBoxCustom *m_pTitle = nullptr;
    PlatformLabelBig *m_pContentText = nullptr;
    QWidget *m_pButtonAreaLeft = nullptr;
    QWidget *m_pButtonAreaRight = nullptr;
    QWidget *m_pButtonSpacing = nullptr;
    PlatformPushButtonBig *m_pBtnYes = nullptr;
    PlatformPushButtonBig *m_pBtnNo = nullptr;
    PlatformCheckBoxNormal *m_pCheck = nullptr;
};
