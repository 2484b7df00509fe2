#include "features/urlavatarwidgetbase.h"

#include <QPixmapCache>

#include <functional>

namespace {

// The default pictures are resources of the program: they never change, so
// one read serves every avatar that shows it (a list of rows without faces
// shows the same one many times). Qt's pixmap cache keeps it, and lets it go
// with the application.
QPixmap defaultPicture(const QString &path, const std::function<QPixmap()> &load)
{
    const QString strKey = QStringLiteral("zembra.avatar.default:") + path;
    QPixmap pixmap;
    if (QPixmapCache::find(strKey, &pixmap))
        return pixmap;
    pixmap = load();
    if (!pixmap.isNull())
        QPixmapCache::insert(strKey, pixmap);
    return pixmap;
}

} // namespace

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
    const auto loadDefault = [this] {
        return defaultPicture(
            m_strDefaultPath, [this] { return CommonRoundHeader::loadImage(m_strDefaultPath); });
    };
    if (path == m_strDefaultPath)
        return loadDefault();
    const QPixmap pixmap = CommonRoundHeader::loadImage(path);
    return pixmap.isNull() ? loadDefault() : pixmap;
}
