#pragma once

#include <QWidget>

#include <functional>

class DpiBorderImageWidget;
class PngMovie;
class QLabel;

// The card shown in the middle of the main window while an address goes to
// the system browser: a loading animation and "jumping to the browser". It
// hides itself three seconds after it was last popped up.
class FormJumpBrowser : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FormJumpBrowser)

public:
    explicit FormJumpBrowser(QWidget *parent = nullptr);
    ~FormJumpBrowser() override;

    // Shows and raises the card and gives it its three seconds again, also
    // while it is already shown (a shown widget gets no second show event).
    void popup();

    // Milliseconds on a steady clock; the card measures its three seconds by it.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock) { m_fnClock = std::move(clock); }

    int hideTimerId() const { return m_nHideTimerId; }
    PngMovie *loadingMovie() const { return m_pLoading; }

protected:
    void showEvent(QShowEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void restartHideTimer();
    void stopHideTimer();
    qint64 now() const;

    DpiBorderImageWidget *m_pWidget = nullptr;
    PngMovie *m_pLoading = nullptr;
    QLabel *m_pLabel = nullptr;
    int m_nHideTimerId = 0;
    // When the card hides, on the clock.
    qint64 m_nHideAt = 0;
    Clock m_fnClock;
};
