/*
 * Draws a picture as a round one in two cached stages: a path change drops both pixmaps, and the
 * next paint loads the source and cuts the round copy from it. While the path or the round copy is
 * missing, the style draws the widget's own background instead.
 */
#include "toolkit/commonroundheader.h"

#include <QPainter>
#include <QStyleOption>

#include "toolkit/pixmapfactory.h"

CommonRoundHeader::CommonRoundHeader(QWidget *parent)
    : QWidget(parent)
{
}

void CommonRoundHeader::setImagePath(const QString &path, bool force)
{
    if (path == m_strImagePath && !force)
        return;
    m_strImagePath = path;
    m_pixSource = QPixmap();
    m_pixRound = QPixmap();
    m_nTaskId = -1;
    update();
}

void CommonRoundHeader::onPixmapLoadFromFile(int taskId, const QPixmap &pixmap)
{
    if (taskId != m_nTaskId)
        return;
    disconnect(PixmapFactory::instance(), &PixmapFactory::onPixmapLoadFromFile, this,
        &CommonRoundHeader::onPixmapLoadFromFile);
    m_pixSource = pixmap;
    update();
}

QPixmap CommonRoundHeader::loadImage(const QString &path)
{
    return PixmapFactory::instance()->loadPixmap(path);
}

void CommonRoundHeader::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (m_nTaskId == -1 && m_pixSource.isNull() && !m_strImagePath.isEmpty())
        m_pixSource = loadImage(m_strImagePath);

    const double ratio = devicePixelRatioF();
    // The kept source lets a new round copy be made without a reload, for instance when the window
    // moves from a screen of ratio 1.0 to one of 2.0.
    if (!m_pixSource.isNull() && (m_pixRound.isNull() || m_pixRound.devicePixelRatioF() != ratio))
        m_pixRound = PixmapFactory::makeRoundPixmap(m_pixSource, size(), ratio);

    QPainter painter(this);
    if (!m_pixRound.isNull() && !m_strImagePath.isEmpty()) {
        painter.drawPixmap(0, 0, m_pixRound);
        return;
    }
    // A QWidget subclass with its own paintEvent has to draw PE_Widget itself for a style sheet
    // background to show.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void CommonRoundHeader::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit clicked();
}
