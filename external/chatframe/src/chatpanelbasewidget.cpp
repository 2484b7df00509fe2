/*
 * Builds a panel whose only content is a centred label with its page, kind and id; the label is
 * made once, as these values have no setters.
 */
#include "chatframe/chatpanelbasewidget.h"

#include <QLabel>
#include <QVBoxLayout>

ChatPanelBaseWidget::ChatPanelBaseWidget(
    FormMainTabType page, ChatFrameType type, unsigned id, QWidget *parent)
    : QWidget(parent)
    , m_ePage(page)
    , m_eType(type)
    , m_uId(id)
{
    setObjectName(QStringLiteral("ChatPanelBaseWidget"));
    auto *layout = new QVBoxLayout(this);
    m_pLabel = new QLabel(
        QStringLiteral("page %1 / type %2 / id %3").arg(int(page)).arg(unsigned(type)).arg(id),
        this);
    m_pLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pLabel);
}
