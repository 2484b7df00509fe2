#pragma once

#include <QWidget>

class MessageBoxDelegate;
class PlatformCheckBoxCustom;
class PlatformCheckBoxNormal;
class PlatformLabelBig;
class PlatformPushButtonBig;

// The button sets of a message box, by the numbers its callers pass.
enum MessageBoxButtonSet : int {
    MessageBoxOkCancel = 1,
    MessageBoxYesNo = 2,
    MessageBoxAgreeDisagree = 3,
    MessageBoxIKnown = 4, // "I known" alone
    MessageBoxOk = 5, // "Ok" alone
};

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
    // A MessageBoxButtonSet; any other number shows the two default buttons.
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
