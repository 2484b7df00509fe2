/*
 * Builds the widget tree of a friend's row, once, in the constructor, from steps inherited from
 * ConversationItemForm. The frame comes first, then the close column, head and body, and only then
 * the labels and badges, because these go into m_pUpLayout and m_pDownLayout, which have to exist
 * by then.
 */
#include "conversation/itemformfriend.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include "features/urluseravatarwidget.h"
#include "toolkit/dpiborderimagewidget.h"
#include "toolkit/elidedlabel.h"

ItemFormFriend::ItemFormFriend(QWidget *parent)
    : ConversationItemForm(parent)
{
    setObjectName(QStringLiteral("ItemFormFriend"));
    resize(353, 77);
    QHBoxLayout *pContent = buildFrame(QStringLiteral("ItemFormFriendContent"));
    buildCloseColumn(pContent, QStringLiteral("verticalLayout_2"));
    buildRoundHead(
        pContent, new UrlUserAvatarWidget(this), QStringLiteral(":/res/avatar/avatar_user_36.png"));
    buildBody(pContent, 1, 10);

    makeNameLabel(QStringLiteral("UserNameLabel"));
    m_pUpLayout->addWidget(m_pNameLabel);
    // The expanding spacer takes the spare width between name and badges, which pushes the badges
    // to the right.
    m_pUpLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QHBoxLayout *pBadges = makeMsgNum();
    pBadges->addWidget(makeBadge(true, true));
    pBadges->addWidget(makeBadge(false, true));
    m_pUpLayout->addWidget(m_pMsgNum);

    makeLastMessageLabel();
    m_pDownLayout->addWidget(m_pLastMessageLabel);
    m_pDownLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pNameLabel->setText(QStringLiteral("UserName"));
    m_pLastMessageLabel->setText(QStringLiteral("LastMessage"));
    finishConstruction();
}
