#pragma once

#include "toolkit/messageboxclient.h"
#include "toolkit/messageboxdelegate.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class MessageBoxWindow;
template<class T> class CommonWnd;

// A question or notice in its own frameless window, modal to the window of
// the widget that asks. show() returns at once; the answer comes only through
// the signals, and for some button sets (MessageBoxButtonSet) closing the
// window answers too: Ok/Cancel and Yes/No answer No, "I known" answers Yes,
// Agree/Disagree and Ok alone give no answer.
// The box deletes itself with its window.
class CommonMessageBox : public QWidget, public MessageBoxDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(CommonMessageBox)

public:
    CommonMessageBox(QWidget *owner, int buttonSet);
    ~CommonMessageBox() override;

    void setButtonTexts(const QString &yesText, const QString &noText);
    void setHighlightButton(int which);
    void setButtonOrder(int order);
    // Text from outside the library goes in with richText false.
    void setContent(const QString &text, bool richText);
    void setTitle(const QString &title);
    void show();

    // The box's frameless window while it is shown.
    QWidget *boxWindow() const { return m_pWindow; }
    MessageBoxClient *client() const { return m_pClient; }

    void onClickedYes() override;
    void onClickedNo() override;
    void onClickedCustomOperation(int operationIndex) override;
    void onCheckStateChanged(bool checked) override;
    void onLinkActivated(const QString &link) override;

signals:
    void onEndByClickedYes(bool checkOperationResult);
    void onEndByClickedNo(bool checkOperationResult);
    void onEndByClickedCustomOperation(
        int operationIndex, bool checkOperationResult, QWidget *clientWidget);
    void onTextLinkActivated(QString link);

public slots:
    void destroyedNotify(QObject *obj);

private:
    void endWithoutAnswer();
    // Marks the box answered, lets `announce` emit the answer, then closes
    // the window if it is still there.
    void answer(const std::function<void()> &announce);

    int m_nButtonSet;
    QPointer<MessageBoxClient> m_pClient;
    QPointer<QWidget> m_pOwner;
    QPointer<QWidget> m_pWindow;
    CommonWnd<MessageBoxWindow> *m_pWnd = nullptr;
    bool m_bCheckState = false;
    bool m_bAnswered = false;
};
