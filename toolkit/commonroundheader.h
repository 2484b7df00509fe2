#pragma once

#include <QPixmap>
#include <QWidget>

// A widget showing an image file clipped to a circle: the file is loaded at
// the first paint, and the circular copy is made once per device pixel ratio.
// The avatar widgets derive from it and may choose how a path is loaded.
class CommonRoundHeader : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(CommonRoundHeader)

public:
    explicit CommonRoundHeader(QWidget *parent = nullptr);

    // Shows the image at path; the same path again does nothing unless force.
    void setImagePath(const QString &path, bool force = false);
    QString imagePath() const { return m_strImagePath; }

signals:
    void clicked();

protected slots:
    void onPixmapLoadFromFile(int taskId, const QPixmap &pixmap);

protected:
    // Loads the source image of path; the default goes through PixmapFactory.
    // Derived avatars can substitute a placeholder for a file that is missing.
    virtual QPixmap loadImage(const QString &path);

    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_nTaskId = -1;
    QString m_strImagePath;
    QPixmap m_pixSource;
    QPixmap m_pixRound;
};
