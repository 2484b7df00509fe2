#include "features/urluseravatarwidget.h"

#include "kernel/utildata.h"

namespace {
const int kDefaultFaceSize = 200;
}

UrlUserAvatarWidget::UrlUserAvatarWidget(QWidget *parent)
    : UrlAvatarWidgetBase(QStringLiteral(":/res/avatar/avatar_user_36.png"), parent)
{
}

void UrlUserAvatarWidget::setAvatar(unsigned uUserId, int iSize, const char *lpFaceUrl, bool bForce)
{
    Q_UNUSED(lpFaceUrl)
    m_uId = uUserId;
    const int iFaceSize = iSize > 0 ? iSize : kDefaultFaceSize;
    showFace(uUserId ? UtilAvatar::userFaceLocalPath(uUserId, iFaceSize) : QString(), bForce);
}
