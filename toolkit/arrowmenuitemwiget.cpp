#include "toolkit/arrowmenuitemwiget.h"

#include <QHBoxLayout>

#include "toolkit/platformlabel.h"

ArrowMenuItemWiget::ArrowMenuItemWiget(QWidget *parent)
    : QWidget(parent)
    , m_pLayout(new QHBoxLayout(this))
    , m_pIcon(new QWidget(this))
    , m_pText(new PlatformLabelNormal(this))
    , m_pSubMenuIcon(new QWidget(this))
{
    setObjectName(QStringLiteral("ArrowMenuItemWiget"));
    resize(400, 50);
    m_pLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_pLayout->setSpacing(10);
    m_pLayout->setContentsMargins(20, 0, 20, 0);

    m_pIcon->setObjectName(QStringLiteral("itemIcon"));
    m_pIcon->setFixedSize(0, 0);
    m_pText->setObjectName(QStringLiteral("itemText"));
    m_pText->setText(tr("MenuItemText"));
    m_pSubMenuIcon->setObjectName(QStringLiteral("subMenuIcon"));
    m_pSubMenuIcon->setFixedSize(16, 16);
    m_pSubMenuIcon->setStyleSheet(QStringLiteral(
        "QWidget#subMenuIcon {\n\timage: url(:/res/content_bottom/contact/contact_collapse.png);"
        "\n\n}"));

    m_pLayout->addWidget(m_pIcon);
    m_pLayout->addWidget(m_pText);
    m_pLayout->addWidget(m_pSubMenuIcon);
}
