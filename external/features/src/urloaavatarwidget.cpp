#include "features/urloaavatarwidget.h"

#include "kernel/utildata.h"

UrlOAAvatarWidget::UrlOAAvatarWidget(QWidget *parent)
    : UrlAvatarWidgetBase(QStringLiteral(":/res/avatar/official_account.png"), parent)
{
}

void UrlOAAvatarWidget::setAvatar(unsigned uOAId)
{
    m_uId = uOAId;
    showFace(uOAId ? UtilAvatar::officialFaceLocalPath(uOAId, 165) : QString());
}
