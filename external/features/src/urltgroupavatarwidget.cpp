#include "features/urltgroupavatarwidget.h"

#include "kernel/utildata.h"

UrlTgroupAvatarWidget::UrlTgroupAvatarWidget(QWidget *parent)
    : UrlAvatarWidgetBase(QStringLiteral(":/res/avatar/avatar_group.png"), parent)
{
}

void UrlTgroupAvatarWidget::setAvatar(unsigned uGroupId)
{
    m_uId = uGroupId;
    showFace(uGroupId ? UtilAvatar::groupFaceLocalPath(uGroupId, 110) : QString());
}
