#pragma once

#include "contact/contactitemwidget.h"

class PlatformElidedLabelBig;
class UrlUserAvatarWidget;

// The row of a friend: avatar and display name. A left double click opens
// the friend's chat. No list of the contact page shows friends yet.
class FriendTreeItemWidget : public ContactItemWidget
{
    Q_OBJECT

public:
    explicit FriendTreeItemWidget(QWidget *parent = nullptr);
    ~FriendTreeItemWidget() override;

    void clearName() override;
    void writeName() override;

    UrlUserAvatarWidget *avatar() const { return m_pAvatar; } // "friendAvatar"
    PlatformElidedLabelBig *nameLabel() const { return m_pName; } // "friendDisplayName"

private:
    Q_DISABLE_COPY(FriendTreeItemWidget)

    UrlUserAvatarWidget *m_pAvatar;
    PlatformElidedLabelBig *m_pName;
};
