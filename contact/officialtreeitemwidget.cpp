/*
 * Builds an official account's row, a fixed-size avatar followed by an elided name, and writes or
 * clears the name on request. The name is looked up by the widget's current id, so a reused widget
 * needs setId and then writeName. The avatar is not touched by either; whoever binds the row sets
 * it through avatar().
 */
#include "contact/officialtreeitemwidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include "contact/contactutil.h"
#include "features/urloaavatarwidget.h"
#include "toolkit/platformelidedlabel.h"

OfficialTreeItemWidget::OfficialTreeItemWidget(QWidget *parent)
    : ContactItemWidget(ChatFrameOA, parent)
{
    setObjectName(QStringLiteral("OfficialTreeItemWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(412, 48);

    auto *pLayout = new QHBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pLayout->setSpacing(8);
    pLayout->setContentsMargins(20, 6, 12, 6);

    m_pAvatar = new UrlOAAvatarWidget(this);
    m_pAvatar->setObjectName(QStringLiteral("officialAvatar"));
    m_pAvatar->setFixedSize(36, 36);
    // The selector must equal the object name given above, or the image does not apply.
    m_pAvatar->setStyleSheet(QStringLiteral("QWidget#officialAvatar {\n\timage: "
                                            "url(\":/res/content_bottom/conversation/"
                                            "avatar_oa.png\");\n}"));
    pLayout->addWidget(m_pAvatar);

    // The object name is spelt as the row's style sheet spells it.
    m_pName = new PlatformElidedLabelBig(this);
    m_pName->setObjectName(QStringLiteral("dispalyName"));
    m_pName->setStyleSheet(QStringLiteral("QLabel#dispalyName {\n\tcolor: #4C5867;\n}"));
    pLayout->addWidget(m_pName);
    // Absorbs the spare width, so avatar and name stay at the left.
    pLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

OfficialTreeItemWidget::~OfficialTreeItemWidget() = default;

void OfficialTreeItemWidget::clearName()
{
    clearLabel(m_pName);
}

void OfficialTreeItemWidget::writeName()
{
    showName(m_pName, contactOfficialName(getId()));
}
