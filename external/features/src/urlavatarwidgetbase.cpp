#include "features/urlavatarwidgetbase.h"

UrlAvatarWidgetBase::UrlAvatarWidgetBase(const QString &defaultPath, QWidget *parent)
    : CommonRoundHeader(parent)
    , m_strDefaultPath(defaultPath)
{
}

void UrlAvatarWidgetBase::showFace(const QString &localPath, bool bForce)
{
    setImagePath(localPath.isEmpty() ? m_strDefaultPath : localPath, bForce);
}

QPixmap UrlAvatarWidgetBase::loadImage(const QString &path)
{
    const QPixmap pixmap = CommonRoundHeader::loadImage(path);
    if (!pixmap.isNull() || path == m_strDefaultPath)
        return pixmap;
    return CommonRoundHeader::loadImage(m_strDefaultPath);
}
