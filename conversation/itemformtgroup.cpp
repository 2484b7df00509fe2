/*
 * Builds the group row and keeps its group-specific marks current. The constructor lays out the
 * head, both text lines and the badges, then starts the looping live animation.
 * updateGroupDecorate() reads the bound item's group and channel objects and turns them into the
 * visibility of the marks. Separately, startStateTimer() arms a delay after which timerEvent()
 * asks the kernel for the group's state. Both paths depend on treeItem(): without it no mark
 * changes and no request is sent.
 */
#include "conversation/itemformtgroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "common/utilmisc.h"
#include "conversation/conversationitem.h"
#include "features/urltgroupavatarwidget.h"
#include "kernel/kernel.h"
#include "settings/settings.h"
#include "toolkit/barerow.h"
#include "toolkit/dpiborderimagewidget.h"
#include "toolkit/elidedlabel.h"
#include "toolkit/platformelidedlabel.h"
#include "toolkit/pngmovie.h"

namespace {

constexpr int kStateDelayMs = 10000;
// At 200 ms a frame the animation runs at five frames a second.
constexpr int kLiveFrameMs = 200;

// The name is used both as the object name and as the style-sheet selector, so the image applies
// to this label and not to other labels in the row.
QLabel *makeMark(QWidget *pParent, const QString &strName, const QString &strImage)
{
    auto *pLabel = new QLabel(pParent);
    pLabel->setObjectName(strName);
    pLabel->setFixedSize(15, 16);
    pLabel->setStyleSheet(QStringLiteral("QLabel#%1\n{\n\timage: "
                                         "url(:/res/content_bottom/conversation/%2);\n}")
                              .arg(strName, strImage));
    return pLabel;
}

QWidget *makeRedText(QWidget *pParent, const QString &strName, const QString &strText)
{
    auto *pLabel = new PlatformElidedLabelNormal(pParent);
    pLabel->setObjectName(strName);
    // The fixed horizontal policy holds the mark at its size hint, so in a narrow row the last
    // message beside it gives up the width.
    pLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    pLabel->setStyleSheet(QStringLiteral("#%1\n{\n\tcolor: #FF3271;\n}").arg(strName));
    pLabel->setText(strText);
    return pLabel;
}

} // namespace

ItemFormTGroup::ItemFormTGroup(QWidget *parent)
    : ConversationItemForm(parent)
{
    setObjectName(QStringLiteral("ItemFormTGroup"));
    resize(508, 85);
    QHBoxLayout *pContent = buildFrame(QStringLiteral("ItemFormTgroupContent"));
    buildCloseColumn(pContent, QStringLiteral("verticalLayout_2"));
    buildHead(pContent);
    buildBody(pContent, 1, 12);
    m_pUpLayout->parentWidget()->setMinimumHeight(22);

    m_pUpLayout->setSpacing(6);
    makeNameLabel(QStringLiteral("TgroupNameLabel"));
    m_pUpLayout->addWidget(m_pNameLabel);
    QWidget *pUp = m_pUpLayout->parentWidget();
    m_pIconVip = makeMark(pUp, QStringLiteral("iconVip"), QStringLiteral("icon_vip.png"));
    m_pIconCharge = makeMark(pUp, QStringLiteral("iconCharge"), QStringLiteral("icon_money.png"));
    m_pUpLayout->addWidget(m_pIconVip);
    m_pUpLayout->addWidget(m_pIconCharge);
    m_pUpLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pIconNew = new QLabel(pUp);
    m_pIconNew->setObjectName(QStringLiteral("iconNew"));
    m_pIconNew->setFixedSize(30, 15);
    m_pIconNew->setStyleSheet(
        QStringLiteral("image: url(:/res/content_bottom/conversation/new.png);"));
    m_pUpLayout->addWidget(m_pIconNew, 0, Qt::AlignRight);

    QHBoxLayout *pBadges = makeMsgNum();
    m_pMsgNum->setMinimumSize(0, 15);
    // The height is pinned to 15 while the width may run from 0 to 35, so the badges can take at
    // most 35 pixels from the name.
    m_pMsgNum->setMaximumSize(35, 15);
    DpiBorderImageWidget *pRed = makeBadge(true, true);
    auto *pRedLayout = bareRow(pRed, "horizontalLayout_2");
    pRedLayout->addWidget(m_pRedNumber);
    m_pRedNumber->setStyleSheet(
        QStringLiteral("QLabel#LabelRedMsgNum\n{\n\tborder-radius: 6px;\n}"));
    pBadges->addWidget(pRed, 0, Qt::AlignHCenter);
    // The grey badge of a muted group is a bare dot: no number.
    m_pGrayBadge = new QWidget(m_pMsgNum);
    m_pGrayBadge->setObjectName(QStringLiteral("FormGrayMsgNum"));
    m_pGrayBadge->setFixedSize(14, 14);
    // The 4-pixel margin on each side leaves 14 - 2 * 4 = 6 pixels, and a radius of 3 rounds that
    // square into a dot.
    m_pGrayBadge->setStyleSheet(QStringLiteral(
        "#FormGrayMsgNum\n{\n\tmargin: 4px;\n\tborder: none;\n\tborder-radius: 3px;\n"
        "\tbackground-color: rgba(207, 212, 219, 0.6);\n}"));
    pBadges->addWidget(m_pGrayBadge, 0, Qt::AlignRight);
    m_pUpLayout->addWidget(m_pMsgNum, 0, Qt::AlignRight);

    m_pDownLayout->setSpacing(5);
    QWidget *pDown = m_pDownLayout->parentWidget();
    m_pLabelAtMe = makeRedText(pDown, QStringLiteral("labelAtMe"), tr("[有人@我]"));
    m_pLabelNotice = makeRedText(pDown, QStringLiteral("labelNotice"), tr("[Notice]"));
    m_pDownLayout->addWidget(m_pLabelAtMe, 0, Qt::AlignLeft);
    m_pDownLayout->addWidget(m_pLabelNotice);
    makeLastMessageLabel();
    m_pLastMessageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pDownLayout->addWidget(m_pLastMessageLabel);

    m_pNameLabel->setText(QStringLiteral("TgroupName"));
    m_pLastMessageLabel->setText(QStringLiteral("LastMessage"));
    // Both marks start hidden; updateGroupDecorate() later shows at most one of them.
    m_pLabelAtMe->hide();
    m_pLabelNotice->hide();
    finishConstruction();
    // Has to come after buildHead(), which creates the form and the label that the animation is
    // placed in.
    startLiveAnimation();
}

ItemFormTGroup::~ItemFormTGroup() = default;

// Stacks the head by fixed geometry: the ring fills the 42 by 47 frame, the 40 by 40 background
// sits one pixel in, and the animation form is a child of the avatar. Siblings created later lie
// on top, so the ring starts out beneath the background until updateGroupDecorate() raises it.
void ItemFormTGroup::buildHead(QBoxLayout *pLayout)
{
    // The live ring lies over the avatar, so the frame has no layout.
    m_pHeadFrame = new QWidget(m_pContent);
    m_pHeadFrame->setObjectName(QStringLiteral("FormHead"));
    m_pHeadFrame->setFixedSize(42, 47);
    pLayout->addWidget(m_pHeadFrame);

    m_pIconLive = new QLabel(m_pHeadFrame);
    m_pIconLive->setObjectName(QStringLiteral("iconLive"));
    m_pIconLive->setGeometry(0, 0, 42, 47);
    m_pIconLive->setFixedSize(42, 47);
    m_pIconLive->setStyleSheet(QStringLiteral(
        "QLabel#iconLive\n{\n\timage: url(:/res/content_bottom/conversation/live_tgroup.png);"
        "\n}"));

    auto *pHeadBk = new QWidget(m_pHeadFrame);
    pHeadBk->setObjectName(QStringLiteral("FormHeadBk"));
    pHeadBk->setGeometry(1, 1, 40, 40);
    pHeadBk->setFixedSize(40, 40);
    pHeadBk->setStyleSheet(QStringLiteral(
        "#FormHeadBk\n{\n\timage: url(:/res/content_bottom/conversation/avatar_bk.png);\n}"));
    auto *pHeadLayout = bareColumn(pHeadBk, "verticalLayout");
    QWidget *pAvatar = new UrlTgroupAvatarWidget(pHeadBk);
    setUpAvatar(pAvatar, QStringLiteral(":/res/avatar/avatar_group.png"));
    pHeadLayout->addWidget(pAvatar, 0, Qt::AlignCenter);

    // As a child of the avatar the form covers the picture. Its radius of 18 is half of its
    // 36-pixel side, which makes the dark veil a full circle.
    m_pFormAnimeLive = new QWidget(pAvatar);
    m_pFormAnimeLive->setObjectName(QStringLiteral("formAnimeLive"));
    m_pFormAnimeLive->setGeometry(0, 0, 36, 36);
    m_pFormAnimeLive->setFixedSize(36, 36);
    m_pFormAnimeLive->setStyleSheet(
        QStringLiteral("#formAnimeLive\n{\n\tbackground-color: rgba(0, 0, 0, 66%);\n"
                       "\tborder: solid;\n\tborder-radius: 18px;\n}"));
    auto *pAnimeLayout = new QHBoxLayout(m_pFormAnimeLive);
    pAnimeLayout->setObjectName(QStringLiteral("horizontalLayout_8"));
    pAnimeLayout->setSpacing(0);
    // The bottom margin leaves 23 of the 36 pixels of height, so the animation sits above the
    // centre of the circle.
    pAnimeLayout->setContentsMargins(0, 0, 0, 13);
    auto *pAnime = new QLabel(m_pFormAnimeLive);
    pAnime->setObjectName(QStringLiteral("animeLive"));
    pAnime->setFixedSize(24, 24);
    pAnimeLayout->addWidget(pAnime);
}

void ItemFormTGroup::startLiveAnimation()
{
    // The label is found by the object name given in buildHead(); a rename there alone would yield
    // a null pointer here.
    auto *pAnime = m_pFormAnimeLive->findChild<QLabel *>(QStringLiteral("animeLive"));
    auto *pLayout = new QHBoxLayout(pAnime);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // Adding the movie to the layout below makes the label its parent, so it is deleted along with
    // the label. The QPointer then becomes null instead of dangling.
    m_pMovie = new PngMovie(this);
    m_pMovie->setFixedSize(24, 24);
    pLayout->addWidget(m_pMovie);

    const QStringList frames = Util::Misc::getAnimePaths(
        QStringLiteral(":/res/content_bottom/conversation/animation/live_anime_%1.png"), 15, 4);
    if (frames.isEmpty())
        return;
    m_pMovie->setFrames(frames.toVector());
    m_pMovie->setLoop(true);
    m_pMovie->setInterval(kLiveFrameMs);
    // Started once here; updateGroupDecorate() only shows or hides the form around the movie.
    m_pMovie->start();
}

void ItemFormTGroup::startStateTimer()
{
    // An ID of 0 means that no timer runs. startTimer() also returns 0 on failure, so a later call
    // tries again. A coarse timer may be off by about 5 percent, here some 500 ms.
    if (m_nStateTimerId == 0)
        m_nStateTimerId = startTimer(kStateDelayMs, Qt::CoarseTimer);
}

void ItemFormTGroup::stopTimers()
{
    if (m_nStateTimerId == 0)
        return;
    killTimer(m_nStateTimerId);
    // Without the reset startStateTimer() would take the killed timer for a running one and never
    // arm again.
    m_nStateTimerId = 0;
}

void ItemFormTGroup::timerEvent(QTimerEvent *event)
{
    // Timers of the base class end up here too and are passed on. The test against 0 keeps a row
    // with no armed timer from claiming an event.
    if (event->timerId() != m_nStateTimerId || m_nStateTimerId == 0) {
        ConversationItemForm::timerEvent(event);
        return;
    }
    // A QObject timer repeats until it is killed, so stopping it first makes this one request per
    // start. The start is used up even if the row turns out to be unbound or hidden.
    stopTimers();
    if (!treeItem() || !isVisible())
        return;
    if (kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup())
        pTgroup->RequestTgroupState(treeItem()->getId(), 1);
}

// The live ring, charge mark and VIP mark exclude one another in that order. A group with both
// flags at 1 shows only the charge mark; if it is also a live group, only the ring. In app-store
// mode both flags are ignored.
void ItemFormTGroup::updateGroupDecorate()
{
    ConversationItem *pItem = treeItem();
    // Without an item, or below without group info, the marks keep their last state; they are not
    // cleared.
    if (!pItem)
        return;
    const uint uId = pItem->getId();
    ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(uId);
    if (!pInfo)
        return;
    ITgroupChannel *pChannel = Util::Data::getTgroupChannel(uId);
    // The animation follows the channel's IsLiving(), the ring the group's IsLiveGroup(), so
    // either can show without the other. A missing channel counts as not living.
    m_pFormAnimeLive->setVisible(pChannel && pChannel->IsLiving());

    const bool bLive = pInfo->IsLiveGroup();
    m_pIconLive->setVisible(bLive);
    m_pIconLive->raise();
    const bool bAppStore = Settings::forAppStore();
    const bool bCharge = pInfo->GetChargeFlag() == 1 && !bAppStore;
    m_pIconCharge->setVisible(bCharge && !bLive);
    const bool bVip = pInfo->GetVipFlag() == 1 && !bAppStore;
    m_pIconVip->setVisible(bVip && !bLive && !bCharge);

    const bool bAvailable = pInfo->IsAvailable();
    // A mention outranks a notice, but only while the unread count is not zero. With the flag set
    // and a count of 0, control falls through and the notice mark may show instead.
    if (pInfo->HasUnreadAtMe() && pItem->getUnreadMsgNum() != 0 && bAvailable) {
        m_pLabelAtMe->show();
        m_pLabelNotice->hide();
        return;
    }
    m_pLabelAtMe->hide();
    m_pLabelNotice->setVisible(pInfo->HasUnreadNotice() && bAvailable);
}
