#pragma once

#include "features/urlavatarwidgetbase.h"

// A group's round face; id 0 shows the default group picture.
class UrlTgroupAvatarWidget : public UrlAvatarWidgetBase
{
    Q_OBJECT
    Q_DISABLE_COPY(UrlTgroupAvatarWidget)

public:
    explicit UrlTgroupAvatarWidget(QWidget *parent = nullptr);

    void setAvatar(unsigned uGroupId);
    unsigned avatarId() const { return m_uId; }

private:
    unsigned m_uId = 0;
};
