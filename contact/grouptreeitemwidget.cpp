#include "contact/grouptreeitemwidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "contact/contactutil.h"
#include "features/urltgroupavatarwidget.h"
#include "kernel/kernel.h"
#include "settings/settings.h"
#include "toolkit/barerow.h"
#include "toolkit/platformelidedlabel.h"

namespace {

const char kMoneyIcon[] = "image: url(:/res/content_bottom/conversation/icon_money.png);";
const char kVipIcon[] = "image: url(:/res/content_bottom/conversation/icon_vip.png);";

} // namespace

GroupTreeItemWidget::GroupTreeItemWidget(QWidget *parent)
    : ContactItemWidget(ChatFrameTgroup, parent)
{
    setObjectName(QStringLiteral("GroupTreeItemWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(353, 56);

    auto *pLayout = new QHBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(20, 6, 20, 6);

    m_pAvatar = new UrlTgroupAvatarWidget(this);
    m_pAvatar->setObjectName(QStringLiteral("avatar"));
    m_pAvatar->setFixedSize(36, 36);
    m_pAvatar->setStyleSheet(
        QStringLiteral("QWidget#avatar {\n\timage: url(\":/res/avatar/avatar_group.png\");\n}"));
    pLayout->addWidget(m_pAvatar);
    pLayout->addItem(new QSpacerItem(8, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_pName = new PlatformElidedLabelBig(this);
    m_pName->setObjectName(QStringLiteral("displayName"));
    m_pName->setStyleSheet(QStringLiteral("QLabel#displayName {\n\tcolor: #4C5867;\n}"));
    pLayout->addWidget(m_pName);
    pLayout->addItem(new QSpacerItem(4, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_pIconWrapper = new QWidget(this);
    m_pIconWrapper->setObjectName(QStringLiteral("iconWrapper"));
    m_pIconWrapper->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    auto *pIconLayout = bareColumn(m_pIconWrapper, "verticalLayout_3");
    pIconLayout->addItem(new QSpacerItem(20, 2, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_pIcon = new QWidget(m_pIconWrapper);
    m_pIcon->setObjectName(QStringLiteral("icon"));
    m_pIcon->setFixedSize(15, 16);
    // Its image is given when a group needs the mark (updateDecoration):
    // an image in a style sheet is loaded as the row is polished, hidden or
    // not, and most rows show no mark.
    pIconLayout->addWidget(m_pIcon);
    pLayout->addWidget(m_pIconWrapper);
    pLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

GroupTreeItemWidget::~GroupTreeItemWidget() = default;

void GroupTreeItemWidget::setId(uint uId)
{
    ContactItemWidget::setId(uId);
    updateDecoration();
}

void GroupTreeItemWidget::clearName()
{
    clearLabel(m_pName);
}

void GroupTreeItemWidget::writeName()
{
    showName(m_pName, contactGroupName(getId()));
}

void GroupTreeItemWidget::updateDecoration()
{
    // A pooled widget may come from a decorated group: a group the kernel
    // does not know shows no mark rather than the previous group's.
    ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(getId());
    const bool bCharge = pInfo && pInfo->GetChargeFlag() == 1;
    const bool bVip = pInfo && pInfo->GetVipFlag() == 1;
    // Showing a widget polishes it: only a change of state is passed on.
    if (m_pIconWrapper->isHidden() == (bCharge || bVip))
        m_pIconWrapper->setVisible(bCharge || bVip);
    if (m_pIcon->isHidden() != Settings::forAppStore())
        m_pIcon->setVisible(!Settings::forAppStore());
    if (!bCharge && !bVip)
        return;
    // A charging group shows the money mark even when it is a VIP group too.
    const QString strStyle = QLatin1String(bCharge ? kMoneyIcon : kVipIcon);
    if (m_pIcon->styleSheet() != strStyle)
        m_pIcon->setStyleSheet(strStyle);
}
