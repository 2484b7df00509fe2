#pragma once

#include "contact/contactitemwidget.h"

class PlatformElidedLabelBig;
class QLabel;

// The node of a friend group: expand icon and "<name>  (<members>)". No list
// of the contact page shows friend groups yet.
class FriendGroupTreeItemWidget : public ContactItemWidget
{
    Q_OBJECT

public:
    explicit FriendGroupTreeItemWidget(QWidget *parent = nullptr);
    ~FriendGroupTreeItemWidget() override;

    void clearName() override;
    void writeName() override;
    void setExpanded(bool bExpanded);

    QLabel *expandIcon() const { return m_pExpandIcon; } // "expandIcon"
    PlatformElidedLabelBig *nameLabel() const { return m_pName; } // "groupName"

private:
    Q_DISABLE_COPY(FriendGroupTreeItemWidget)

    QLabel *m_pExpandIcon;
    PlatformElidedLabelBig *m_pName;
};
