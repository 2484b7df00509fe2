/*
 * Builds a friend group's row, an expand icon and an elided name side by side, and refreshes each
 * on request. The name is looked up by the widget's id at the moment of writing, so setId must
 * come before writeName. The icon follows setExpanded and keeps its last image until the next
 * call.
 */
#include "contact/friendgrouptreeitemwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include "contact/contactutil.h"
#include "toolkit/platformelidedlabel.h"

FriendGroupTreeItemWidget::FriendGroupTreeItemWidget(QWidget *parent)
    : ContactItemWidget(ChatFrameNone, parent)
{
    setObjectName(QStringLiteral("FriendGroupTreeItemWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(284, 84);
    setMinimumHeight(17);

    auto *pLayout = new QHBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pLayout->setSpacing(8);
    pLayout->setContentsMargins(14, 6, 14, 6);

    m_pExpandIcon = new QLabel(this);
    m_pExpandIcon->setObjectName(QStringLiteral("expandIcon"));
    m_pExpandIcon->setFixedSize(16, 16);
    m_pExpandIcon->setStyleSheet(
        QStringLiteral("image: url(:/res/content_bottom/contact/contact_collapse.png);"));
    pLayout->addWidget(m_pExpandIcon);

    m_pName = new PlatformElidedLabelBig(this);
    m_pName->setObjectName(QStringLiteral("groupName"));
    // The selector must match the object name set above, or the colour is lost.
    m_pName->setStyleSheet(QStringLiteral("QLabel#groupName {\n\tcolor: #4C5867;\n}"));
    pLayout->addWidget(m_pName);
    // The expanding spacer takes spare width, which keeps icon and name at the left.
    pLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

FriendGroupTreeItemWidget::~FriendGroupTreeItemWidget() = default;

void FriendGroupTreeItemWidget::clearName()
{
    clearLabel(m_pName);
}

void FriendGroupTreeItemWidget::writeName()
{
    showName(m_pName, contactFriendGroupTitle(getId()));
}

void FriendGroupTreeItemWidget::setExpanded(bool bExpanded)
{
    const QString strStyle = bExpanded
        ? QStringLiteral("border-image: url(:/res/content_bottom/contact/contact_expand.png)")
        : QStringLiteral("border-image: url(:/res/content_bottom/contact/contact_collapse.png)");
    // An unchanged style sheet is skipped, which spares Qt a restyle. The constructor's text says
    // image, not border-image, so it equals neither string here and the first call replaces it.
    if (m_pExpandIcon->styleSheet() != strStyle)
        m_pExpandIcon->setStyleSheet(strStyle);
}
