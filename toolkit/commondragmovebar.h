#pragma once

#include <QFrame>
#include <QPoint>

// A strip that moves its top-level window while dragged with the left button:
// the caption of frameless windows.
class CommonDragMoveBar : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(CommonDragMoveBar)

public:
    explicit CommonDragMoveBar(QWidget *parent = nullptr);

    bool isDragging() const { return m_bDragging; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_bDragging = false;
    QPoint m_pressPos;
};
