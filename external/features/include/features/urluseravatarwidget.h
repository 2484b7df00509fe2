#pragma once

#include "features/urlavatarwidgetbase.h"

// A user's round face.
class UrlUserAvatarWidget : public UrlAvatarWidgetBase
{
    Q_OBJECT
    Q_DISABLE_COPY(UrlUserAvatarWidget)

public:
    explicit UrlUserAvatarWidget(QWidget *parent = nullptr);

    // iSize is the face size to ask the kernel for (0: the usual 200 pixels);
    // lpFaceUrl names the face on the server, which the kernel fetches on its
    // own, so only its local copy is shown here; bForce reloads the same file.
    void setAvatar(
        unsigned uUserId, int iSize = 0, const char *lpFaceUrl = nullptr, bool bForce = false);
    unsigned avatarId() const { return m_uId; }

private:
    unsigned m_uId = 0;
};
