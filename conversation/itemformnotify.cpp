/*
 * Builds the row of the notification feed, whose name is set here once from a translated text. The
 * count frame doubles as the red badge, so the number label is placed straight into it, and the
 * lower line holds nothing but a spacer.
 */
#include "conversation/itemformnotify.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include "toolkit/commonroundheader.h"
#include "toolkit/elidedlabel.h"

ItemFormNotify::ItemFormNotify(QWidget *parent)
    : ConversationItemForm(parent)
{
    setObjectName(QStringLiteral("ItemFormNotify"));
    resize(313, 77);
    QHBoxLayout *pContent = buildFrame(QStringLiteral("ItemFormNotifyContent"));
    buildCloseColumn(pContent, QStringLiteral("verticalLayout_3"));
    buildRoundHead(pContent, new CommonRoundHeader(this),
        QStringLiteral(":/res/content_bottom/conversation/avatar_verify.png"));
    buildBody(pContent, 0, 10, 5);

    makeNameLabel(QStringLiteral("NotifyNameLabel"));
    m_pUpLayout->addWidget(m_pNameLabel);
    // The count itself is the red badge here; there is no grey one.
    QHBoxLayout *pBadge = makeMsgNum();
    // The slice keeps 7 pixels at the left and right of the image unscaled, so only the middle
    // stretches as the number gets wider.
    m_pMsgNum->setStyleSheet(QStringLiteral(
        "#FormMsgNum\n{\n\tborder-top: 0;\n    border-right: 7;\n    border-bottom: 0;\n"
        "    border-left: 7;\n\tborder-image: url(:/res/content_bottom/conversation/"
        "new_msg_red.png) 0 7 0 7 stretch;\n}"));
    // Both pointers now name one widget: hiding the red badge hides the whole count frame as well.
    m_pRedBadge = m_pMsgNum;
    m_pRedNumber = makeNumberLabel(QStringLiteral("LabelRedMsgNum"), m_pMsgNum);
    m_pRedNumber->setStyleSheet(
        QStringLiteral("QLabel#LabelRedMsgNum\n{\n\t\n\tcolor: rgb(255, 255, 255);\n}"));
    pBadge->addWidget(m_pRedNumber);
    m_pUpLayout->addWidget(m_pMsgNum);

    m_pDownLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pNameLabel->setText(tr("Group Notification"));
    finishConstruction();
}
