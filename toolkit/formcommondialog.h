#pragma once

#include <QPointer>
#include <QWidget>

class CommonDialogWindow;
class PlatformLabelBig2;
template<class T> class CommonWnd;

// Puts a client widget into a dialog frame with a drag bar, logo and title,
// shown in its own frameless window: modal to its owner's window, or
// non-modal and closed with its owner. Forwards event 1011 to the client.
class FormCommonDialog : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FormCommonDialog)

public:
    static constexpr int kForwardedEventType = 1011;

    FormCommonDialog(QWidget *owner, bool deleteOnClose);
    ~FormCommonDialog() override;

    void setClientWidget(QWidget *client);
    void setDialogSize(const QSize &size);
    // Shown as plain text: titles may come from web pages.
    void setTitle(const QString &title);
    QString title() const;
    void setTopBarVisible(bool visible);
    // Flags as the title bar takes them (2 close, 4 minimise, 8 maximise).
    void showDialog(int titleBarButtons, bool translucent);
    void showNoModal(int titleBarButtons, bool translucent);

    QWidget *dialogWindow() const { return m_pWindow; }

signals:
    // The dialog went without closeCommonDialog(): its window was closed.
    void notifDialogClose();

public slots:
    void closeCommonDialog();
    void dialogSetWindow(QString windowTitle, int windowWidth, int windowHeight);

protected:
    bool event(QEvent *event) override;

private:
    void createWindow(int titleBarButtons, bool translucent);
    void placeWindow(int titleBarButtons);

    QPointer<QWidget> m_pOwner;
    QPointer<QWidget> m_pWindow;
    CommonWnd<CommonDialogWindow> *m_pWnd = nullptr;
    QPointer<QWidget> m_pClient;
    bool m_bTopBarVisible = true;
    bool m_bClosing = false;
    bool m_bNoModal = false;
    bool m_bDeleteOnClose;

    QWidget *m_pTop = nullptr;
    PlatformLabelBig2 *m_pTitle = nullptr;
    QWidget *m_pClientArea = nullptr;
};
