#pragma once

#include <QLabel>
#include <QPointer>

// A red dot that keeps a fixed offset from a target widget, following it as it
// moves, resizes, shows and hides, and that can remove itself when the target
// is pressed.
class RelativeRedPoint : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY(RelativeRedPoint)

public:
    enum Mode { FromTopLeft = 0, FromTopRight = 1 };

    explicit RelativeRedPoint(QWidget *parent = nullptr);

    // Mode FromTopRight measures xOffset from the target's right edge less the
    // dot's maximum width, so it needs a dot of fixed size.
    void setTarget(QWidget *target, int xOffset, int yOffset, bool deleteOnPress, int mode);

signals:
    void mouseClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reposition();

    QPointer<QWidget> m_pTarget;
    int m_nXOffset = 0;
    int m_nYOffset = 0;
    int m_nMode = FromTopLeft;
    bool m_bDeleteOnPress = true;
    bool m_bShowWithTarget = true;
};
