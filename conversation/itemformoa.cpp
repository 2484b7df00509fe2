/*
 * Builds the row of an official account: name, mute mark and badges on the upper line, the last
 * message alone on the lower one. The mute mark is created hidden and handed out through
 * muteMark(), so its visibility is decided outside this class.
 */
#include "conversation/itemformoa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include "features/urloaavatarwidget.h"
#include "toolkit/dpiborderimagewidget.h"
#include "toolkit/elidedlabel.h"

ItemFormOA::ItemFormOA(QWidget *parent)
    : ConversationItemForm(parent)
{
    setObjectName(QStringLiteral("ItemFormOA"));
    resize(262, 77);
    QHBoxLayout *pContent = buildFrame(QStringLiteral("ItemFormOAContent"));
    buildCloseColumn(pContent, QStringLiteral("verticalLayout_3"));
    buildRoundHead(pContent, new UrlOAAvatarWidget(this),
        QStringLiteral(":/res/content_bottom/conversation/avatar_oa.png"));
    buildBody(pContent, 1, 10);

    makeNameLabel(QStringLiteral("OANameLabel"));
    m_pUpLayout->addWidget(m_pNameLabel);
    // The widget that carries the upper layout is the parent and deletes the label; m_pMuteMark
    // only points to it.
    m_pMuteMark = new QLabel(m_pUpLayout->parentWidget());
    m_pMuteMark->setObjectName(QStringLiteral("IconMsgForbid"));
    m_pMuteMark->setFixedSize(14, 14);
    m_pMuteMark->setStyleSheet(QStringLiteral(
        "#IconMsgForbid\n{\n\timage: url(:/res/content_bottom/conversation/msg_forbid.png);\n}"));
    m_pUpLayout->addWidget(m_pMuteMark);
    QHBoxLayout *pBadges = makeMsgNum();
    pBadges->addWidget(makeBadge(true, false));
    pBadges->addWidget(makeBadge(false, false));
    m_pUpLayout->addWidget(m_pMsgNum);

    makeLastMessageLabel();
    m_pDownLayout->addWidget(m_pLastMessageLabel);

    m_pNameLabel->setText(QStringLiteral("OAName"));
    m_pLastMessageLabel->setText(QStringLiteral("LastMessage"));
    // A child widget appears together with its parent unless it was hidden explicitly, so without
    // this call the mark would show on each new row.
    m_pMuteMark->hide();
    finishConstruction();
}
