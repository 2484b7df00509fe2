/*
 * Gives contact rows a shared base that remembers the id shown, asks for a chat on a left double
 * click and writes names to labels with a matching tooltip.
 */
#include "contact/contactitemwidget.h"

#include <QMouseEvent>

#include "conversation/conversationitem.h"
#include "toolkit/customevent.h"
#include "toolkit/elidedlabel.h"

ContactItemWidget::ContactItemWidget(ChatFrameType openType, QWidget *parent)
    : QWidget(parent)
    , m_openType(openType)
{
}

ContactItemWidget::~ContactItemWidget() = default;

void ContactItemWidget::setId(uint uId)
{
    m_uId = uId;
}

void ContactItemWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_openType != ChatFrameNone)
        CustomEvent::post(new CustomEvent(CustomCmdOpenChat, int(m_openType), int(m_uId)));
    // The view beneath still hears of the double click.
    QWidget::mouseDoubleClickEvent(event);
}

void ContactItemWidget::showName(ElidedLabel *pLabel, const QString &strName)
{
    pLabel->setText(strName);
    pLabel->setToolTip(plainToolTip(strName));
}

// Clears the tooltip along with the text, so a reused widget cannot show the previous row's name
// on hover.
void ContactItemWidget::clearLabel(ElidedLabel *pLabel)
{
    pLabel->setText(QString());
    pLabel->setToolTip(QString());
}
