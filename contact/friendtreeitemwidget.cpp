/*
 * Builds a friend's row, a fixed-size avatar followed by an elided name, and writes or clears the
 * name on request. The name is looked up by the id the widget holds at that moment, so a new id
 * shows only once writeName runs again.
 */
#include "contact/friendtreeitemwidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include "contact/contactutil.h"
#include "features/urluseravatarwidget.h"
#include "toolkit/platformelidedlabel.h"

FriendTreeItemWidget::FriendTreeItemWidget(QWidget *parent)
    : ContactItemWidget(ChatFrameBuddy, parent)
{
    setObjectName(QStringLiteral("FriendTreeItemWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(421, 56);

    auto *pLayout = new QHBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pLayout->setSpacing(8);
    pLayout->setContentsMargins(20, 6, 12, 6);

    m_pAvatar = new UrlUserAvatarWidget(this);
    m_pAvatar->setObjectName(QStringLiteral("friendAvatar"));
    m_pAvatar->setFixedSize(36, 36);
    // The selector names the object name set above; the two must change together or the image no
    // longer applies.
    m_pAvatar->setStyleSheet(QStringLiteral(
        "QWidget#friendAvatar {\n\timage: url(:/res/avatar/avatar_user_36.png);\n}"));
    pLayout->addWidget(m_pAvatar);

    m_pName = new PlatformElidedLabelBig(this);
    m_pName->setObjectName(QStringLiteral("friendDisplayName"));
    m_pName->setStyleSheet(QStringLiteral("QLabel#friendDisplayName {\n\tcolor: #4C5867;\n}"));
    pLayout->addWidget(m_pName);
    // Takes the spare width, so avatar and name stay at the left.
    pLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

FriendTreeItemWidget::~FriendTreeItemWidget() = default;

void FriendTreeItemWidget::clearName()
{
    clearLabel(m_pName);
}

void FriendTreeItemWidget::writeName()
{
    showName(m_pName, contactFriendName(getId()));
}
