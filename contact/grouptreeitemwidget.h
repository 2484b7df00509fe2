#pragma once

#include "contact/contactitemwidget.h"

class PlatformElidedLabelBig;
class UrlTgroupAvatarWidget;

// The row of a group: avatar, name and, for a charging or VIP group, its
// mark. A left double click opens the group's chat.
class GroupTreeItemWidget : public ContactItemWidget
{
    Q_OBJECT

public:
    explicit GroupTreeItemWidget(QWidget *parent = nullptr);
    ~GroupTreeItemWidget() override;

    // Also applies the group's decoration.
    void setId(uint uId) override;
    void clearName() override;
    void writeName() override;
    void updateDecoration();

    UrlTgroupAvatarWidget *avatar() const { return m_pAvatar; } // "avatar"
    PlatformElidedLabelBig *nameLabel() const { return m_pName; } // "displayName"
    QWidget *iconWrapper() const { return m_pIconWrapper; } // "iconWrapper"
    QWidget *icon() const { return m_pIcon; } // "icon"

private:
    Q_DISABLE_COPY(GroupTreeItemWidget)

    UrlTgroupAvatarWidget *m_pAvatar;
    PlatformElidedLabelBig *m_pName;
    QWidget *m_pIconWrapper;
    QWidget *m_pIcon;
};
