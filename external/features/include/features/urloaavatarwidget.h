/*
 * Adds an account id to the shared avatar base; the id is 0 until something sets it.
 */
#pragma once

#include "features/urlavatarwidgetbase.h"

// An official account's round face.
class UrlOAAvatarWidget : public UrlAvatarWidgetBase
{
    Q_OBJECT
    Q_DISABLE_COPY(UrlOAAvatarWidget)

public:
    explicit UrlOAAvatarWidget(QWidget *parent = nullptr);

    void setAvatar(unsigned uOAId);
    unsigned avatarId() const { return m_uId; }

private:
    unsigned m_uId = 0;
};
