/*
 * Builds the shared widget tree of a conversation row and forwards clicks on its close button. The
 * build steps depend on each other: buildFrame makes the content widget that the close column,
 * head and body use as parent, buildBody makes the two lines from which the labels and the message
 * count take theirs, and makeMsgNum must precede makeBadge. finishConstruction comes last, because
 * it hides and connects children made earlier. A click then travels with the bound item through
 * onElementClicked to the current ConversationPage.
 */
#include "conversation/conversationitemform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "conversation/conversationitem.h"
#include "conversation/conversationpage.h"
#include "toolkit/barerow.h"
#include "toolkit/dpiborderimagewidget.h"
#include "toolkit/platformelidedlabel.h"
#include "toolkit/platformlabel.h"

namespace {

const char kCloseButtonStyle[]
    = "#ItemButtonClose{\n\timage: url(:/res/content_bottom/conversation/list_close_normal.png);"
      "\n\tborder : none;\n}\n#ItemButtonClose:hover{\n\timage: "
      "url(:/res/content_bottom/conversation/list_close_hover.png);\n}";

// The selector must equal the object name that makeBadge sets. The 7 pixel slices at the left and
// right keep their width while the middle takes the rest: 1 pixel in a badge 15 wide, 21 in one 35
// wide. badgeStyle(true, false) picks #FormRedMsgNum and new_msg_red.png and adds no stretch.
QString badgeStyle(bool bRed, bool bStretch)
{
    const QString strName
        = bRed ? QStringLiteral("FormRedMsgNum") : QStringLiteral("FormGrayMsgNum");
    const QString strImage
        = bRed ? QStringLiteral("new_msg_red.png") : QStringLiteral("new_msg_gray.png");
    return QStringLiteral("#%1\n{\n\tborder-top: 0;\n    border-right: 7;\n    border-bottom: 0;"
                          "\n    border-left: 7;\n\tborder-image: "
                          "url(:/res/content_bottom/conversation/%2) 0 7 0 7%3;\n}")
        .arg(strName, strImage, bStretch ? QStringLiteral(" stretch") : QString());
}

} // namespace

ConversationItemForm::ConversationItemForm(QWidget *parent)
    : QWidget(parent)
{
}

ConversationItemForm::~ConversationItemForm() = default;

// Keeps a plain pointer and takes no ownership, so whoever binds the form must set another item or
// null before the item is deleted. With null, a click on the close button emits nothing.
void ConversationItemForm::setTreeItem(ConversationItem *pTreeItem)
{
    m_pTreeItem = pTreeItem;
}

void ConversationItemForm::onClickedItemButtonClose()
{
    if (m_pTreeItem)
        emit onElementClicked(m_pTreeItem, m_pCloseButton->objectName());
}

// Returns the innermost layout, to which the caller adds the row's columns in order. It must run
// before the other builders, since they use m_pContent as parent.
QHBoxLayout *ConversationItemForm::buildFrame(const QString &strContentName)
{
    auto *pLayout = bareRow(this, "horizontalLayout");

    m_pContentBk = new QWidget(this);
    m_pContentBk->setObjectName(QStringLiteral("formContentBk"));
    pLayout->addWidget(m_pContentBk);
    auto *pBkLayout = bareRow(m_pContentBk, "horizontalLayout_7");

    m_pContent = new QWidget(m_pContentBk);
    m_pContent->setObjectName(strContentName);
    pBkLayout->addWidget(m_pContent);
    auto *pContentLayout = bareRow(m_pContent, "layoutContent");
    return pContentLayout;
}

void ConversationItemForm::buildCloseColumn(QBoxLayout *pLayout, const QString &strLayoutName)
{
    auto *pClose = new QWidget(m_pContent);
    pClose->setObjectName(QStringLiteral("ItemFormClose"));
    pClose->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The width of 14 is the sum of the left margin of 4, the 8 pixel button and the right margin
    // of 2; changing one means changing the others.
    pClose->setMinimumSize(14, 0);
    pClose->setMaximumSize(14, QWIDGETSIZE_MAX);
    pLayout->addWidget(pClose);
    auto *pCloseLayout = new QVBoxLayout(pClose);
    pCloseLayout->setObjectName(strLayoutName);
    pCloseLayout->setSpacing(0);
    pCloseLayout->setContentsMargins(4, 0, 2, 0);

    m_pCloseButton = new QPushButton(pClose);
    m_pCloseButton->setObjectName(QStringLiteral("ItemButtonClose"));
    m_pCloseButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pCloseButton->setFixedSize(8, 8);
    m_pCloseButton->setCursor(Qt::PointingHandCursor);
    m_pCloseButton->setIconSize(QSize(10, 10));
    m_pCloseButton->setStyleSheet(QLatin1String(kCloseButtonStyle));
    pCloseLayout->addWidget(m_pCloseButton);
}

void ConversationItemForm::setUpAvatar(QWidget *pAvatar, const QString &strAvatarImage)
{
    m_pHead = pAvatar;
    pAvatar->setObjectName(QStringLiteral("ItemFormHead"));
    pAvatar->setFixedSize(36, 36);
    pAvatar->setStyleSheet(
        QStringLiteral("QWidget#ItemFormHead {\n\timage: url(%1);\n}").arg(strAvatarImage));
}

// Wraps an avatar made by the caller: setParent moves it into the frame, which from then on
// deletes it. The 36 pixel avatar leaves 4 of the frame's 40 pixels free in each direction.
void ConversationItemForm::buildRoundHead(
    QBoxLayout *pLayout, QWidget *pAvatar, const QString &strAvatarImage)
{
    auto *pHeadFrame = new QWidget(m_pContent);
    pHeadFrame->setObjectName(QStringLiteral("FormHead"));
    pHeadFrame->setFixedSize(40, 40);
    pHeadFrame->setStyleSheet(QStringLiteral(
        "#FormHead\n{\n\timage: url(:/res/content_bottom/conversation/avatar_bk.png);\n}"));
    pLayout->addWidget(pHeadFrame);
    auto *pHeadLayout = bareRow(pHeadFrame, "horizontalLayout_8");
    pAvatar->setParent(pHeadFrame);
    setUpAvatar(pAvatar, strAvatarImage);
    pHeadLayout->addWidget(pAvatar);
}

void ConversationItemForm::buildBody(
    QBoxLayout *pLayout, int nSpacing, int nBottomMargin, int nFixedBottom)
{
    pLayout->addItem(new QSpacerItem(8, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    auto *pBody = new QWidget(m_pContent);
    pBody->setObjectName(QStringLiteral("FormContentBody"));
    pBody->setLayoutDirection(Qt::LeftToRight);
    pLayout->addWidget(pBody);
    auto *pBodyLayout = new QVBoxLayout(pBody);
    pBodyLayout->setObjectName(QStringLiteral("layoutContentBody"));
    pBodyLayout->setSpacing(nSpacing);
    // The third value is the right margin, so the argument insets both lines from the body's right
    // edge.
    pBodyLayout->setContentsMargins(0, 0, nBottomMargin, 0);
    pBodyLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *pUp = new QWidget(pBody);
    pUp->setObjectName(QStringLiteral("FormContentBodyUp"));
    pBodyLayout->addWidget(pUp);
    m_pUpLayout = bareRow(pUp, "horizontalLayout_4");

    auto *pDown = new QWidget(pBody);
    pDown->setObjectName(QStringLiteral("FormContentBodyDown"));
    pBodyLayout->addWidget(pDown);
    m_pDownLayout = bareRow(pDown, "horizontalLayout_3");

    if (nFixedBottom >= 0)
        pBodyLayout->addItem(
            new QSpacerItem(20, nFixedBottom, QSizePolicy::Minimum, QSizePolicy::Fixed));
    else
        pBodyLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// The parent comes from the upper line, so buildBody must have run. The label is not put into the
// layout here; the caller chooses its place in the line.
void ConversationItemForm::makeNameLabel(const QString &strObjectName)
{
    auto *pLabel = new PlatformElidedLabelBig2(m_pUpLayout->parentWidget());
    pLabel->setObjectName(strObjectName);
    pLabel->setMinimumHeight(22);
    pLabel->setStyleSheet(QStringLiteral("QLabel#%1 {\n\tcolor: #2F3742;\n}").arg(strObjectName));
    m_pNameLabel = pLabel;
}

void ConversationItemForm::makeLastMessageLabel()
{
    auto *pLabel = new PlatformElidedLabelNormal(m_pDownLayout->parentWidget());
    pLabel->setObjectName(QStringLiteral("LastMessageLabel"));
    pLabel->setStyleSheet(QStringLiteral("QLabel#LastMessageLabel {\n\tcolor: #A7B1BD;\n}"));
    m_pLastMessageLabel = pLabel;
}

// Starts as a 15 by 15 square, the smallest badge size. The caller has to add the widget to the
// upper line itself.
QHBoxLayout *ConversationItemForm::makeMsgNum()
{
    m_pMsgNum = new QWidget(m_pUpLayout->parentWidget());
    m_pMsgNum->setObjectName(QStringLiteral("FormMsgNum"));
    m_pMsgNum->setFixedSize(15, 15);
    m_pMsgNum->setStyleSheet(QStringLiteral("QWidget#FormMsgNum\n{\n\ttext-align:center;\n}"));
    auto *pLayout = bareRow(m_pMsgNum, "horizontalLayout_5");
    return pLayout;
}

void ConversationItemForm::setBadgeTextPalette(QLabel *pLabel)
{
    QPalette palette = pLabel->palette();
    const QColor white(255, 255, 255, 255);
    const QColor disabled(164, 166, 168, 96);
    // Active and Inactive get the same white, so the number keeps its colour when the window loses
    // focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, white);
        palette.setColor(group, QPalette::Text, white);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabled);
    pLabel->setPalette(palette);
}

QLabel *ConversationItemForm::makeNumberLabel(const QString &strObjectName, QWidget *pParent)
{
    auto *pLabel = new PlatformLabelNormal(pParent);
    pLabel->setObjectName(strObjectName);
    pLabel->setGeometry(0, 0, 15, 15);
    pLabel->setMinimumSize(15, 15);
    pLabel->setMaximumSize(35, 15);
    pLabel->setAlignment(Qt::AlignCenter);
    setBadgeTextPalette(pLabel);
    return pLabel;
}

// Needs makeMsgNum first, for the parent. Each colour has its own pair of pointers, so a form can
// hold a red and a grey badge together; a second badge of one colour would take over the pointers
// of the first.
DpiBorderImageWidget *ConversationItemForm::makeBadge(bool bRed, bool bStretch)
{
    auto *pBadge = new DpiBorderImageWidget(m_pMsgNum);
    pBadge->setObjectName(
        bRed ? QStringLiteral("FormRedMsgNum") : QStringLiteral("FormGrayMsgNum"));
    pBadge->setMinimumSize(15, 15);
    pBadge->setMaximumSize(35, 15);
    pBadge->setStyleSheet(badgeStyle(bRed, bStretch));
    const QString strLabel
        = bRed ? QStringLiteral("LabelRedMsgNum") : QStringLiteral("LabelGrayMsgNum");
    QLabel *pNumber = makeNumberLabel(strLabel, pBadge);
    pNumber->setStyleSheet(QStringLiteral("QLabel#%1\n{\n\ttext-align: center;\n}").arg(strLabel));
    if (bRed) {
        m_pRedBadge = pBadge;
        m_pRedNumber = pNumber;
    } else {
        m_pGrayBadge = pBadge;
        m_pGrayNumber = pNumber;
    }
    return pBadge;
}

// The button and the count must exist by now, as both are used without a null check. They start
// hidden, and showing them is left to whoever fills the row.
void ConversationItemForm::finishConstruction()
{
    setWindowTitle(QStringLiteral("Form"));
    m_pCloseButton->hide();
    m_pMsgNum->hide();
    connect(m_pCloseButton, &QPushButton::clicked, this,
        &ConversationItemForm::onClickedItemButtonClose);
    // The page is looked up at each click: rows are pooled and may be made
    // before the page exists or outlive it.
    connect(this, &ConversationItemForm::onElementClicked, this,
        [](ConversationItem *pItem, const QString &strElementName) {
            if (ConversationPage *pPage = ConversationPage::instance())
                pPage->onNotifyTreeItemElementClicked(pItem, strElementName);
        });
}
