#pragma once

#include "contact/contactitemwidget.h"

class PlatformElidedLabelBig;
class UrlOAAvatarWidget;

// The row of a followed official account: avatar and name. A left double
// click opens the account's chat.
class OfficialTreeItemWidget : public ContactItemWidget
{
    Q_OBJECT

public:
    explicit OfficialTreeItemWidget(QWidget *parent = nullptr);
    ~OfficialTreeItemWidget() override;

    void clearName() override;
    void writeName() override;

    UrlOAAvatarWidget *avatar() const { return m_pAvatar; } // "officialAvatar"
    PlatformElidedLabelBig *nameLabel() const { return m_pName; } // "dispalyName"

private:
    Q_DISABLE_COPY(OfficialTreeItemWidget)

    UrlOAAvatarWidget *m_pAvatar;
    PlatformElidedLabelBig *m_pName;
};
