/*
 * Builds the inside of a message box as one column: caption bar, text, button row, then a
 * separator and a check row that start hidden. The constructor creates the widgets and connects
 * their signals to the slots at the end, which hand the event to the delegate or drop it when none
 * is set. The setters change widgets that already exist. Since setButtonSet also rewrites button
 * texts, a caller's own texts must be set after it. The two buttons sit in separate areas, and
 * changing their order moves them between these areas.
 */
#include "toolkit/messageboxclient.h"

#include "toolkit/messageboxdelegate.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "toolkit/barerow.h"
#include "toolkit/commondragmovebar.h"
#include "toolkit/platformcheckbox.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

namespace {

QFont enlargedFont(int points)
{
    QFont font = QApplication::font();
    // A font sized in pixels reports a point size of -1, which cannot be added to, so it is
    // returned unchanged. A 9 point font with points 1 becomes 10.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + points);
    return font;
}

// The button's own setter restores its step; the box's buttons are a full
// point larger than the application font, so the font follows the sheet.
void styleRoundButton(PlatformPushButtonBig *button, const QString &sheet)
{
    button->setStyleSheet(sheet);
    button->setFont(enlargedFont(1));
}

// The button is owned by parent but not yet in a layout; the caller adds it.
PlatformPushButtonBig *roundButton(QWidget *parent, const char *name, const QString &sheet)
{
    auto *button = new PlatformPushButtonBig(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(120, 36);
    button->setCursor(Qt::PointingHandCursor);
    styleRoundButton(button, sheet);
    return button;
}

} // namespace

// The radius of 18 is half the 36 pixel height set in roundButton, which makes the ends half
// circles; change the two together. The sheet names no font size, so the font set by
// styleRoundButton stays in force.
QString MessageBoxClient::highlightedButtonStyle()
{
    return QStringLiteral(
        "QPushButton {\n\tbackground-color: rgb(47, 90, 255);\n\tborder-radius: 18px;\n"
        "\tborder: 1px solid rgb(47, 90, 255);\n\tcolor: #FFFFFF;\n}\n"
        "QPushButton:hover {\n\tbackground-color: #6D8BFF;\n\tborder-color: #6D8BFF;\n}\n"
        "QPushButton:disabled {\n\tbackground-color: #CFD4DB;\n\tborder-color: #CFD4DB;\n}");
}

// The border is 1 pixel wide as in the highlighted sheet, so swapping the sheets does not shift
// the text. The disabled rule leaves the border out because the normal one already has the same
// grey.
QString MessageBoxClient::plainButtonStyle()
{
    return QStringLiteral(
        "QPushButton {\n\tbackground-color: #FFFFFF;\n\tborder-radius: 18px;\n"
        "\tborder: 1px solid #CFD4DB;\n\tcolor: #2F3742;\n}\n"
        "QPushButton:hover {\n\tborder: 1px solid #CFD4DB;\n\tbackground-color: #ECEDF2;\n}\n"
        "QPushButton:disabled {\n\tbackground-color: #CFD4DB;\n}");
}

MessageBoxClient::MessageBoxClient(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MessageBoxClient"));
    // The height covers the rows with the check row shown: 60 + 84 + 1 + 30 = 175 pixels are
    // fixed, which leaves 77 for the text and its springs. The end of the constructor reads this
    // height back.
    setFixedSize(360, 252);
    // A QWidget subclass does not paint its style sheet's background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#MessageBoxClient {\n\tbackground-color: rgb(255, 255, 255);\n}"));
    setWindowTitle(tr("Form"));

    auto *column = bareColumn(this, "verticalLayout");

    // Dragging the caption row moves the box's window.
    auto *top = new CommonDragMoveBar(this);
    top->setObjectName(QStringLiteral("top"));
    top->setFixedHeight(60);
    auto *topRow = bareRow(top, "horizontalLayout");
    // The caption is a check box so that the indicator can serve as the logo beside the text. It
    // must not act as one: without focus the keyboard cannot toggle it, and being transparent for
    // the mouse it leaves presses to the drag bar underneath.
    m_pTitle = new PlatformCheckBoxCustom(top);
    m_pTitle->setObjectName(QStringLiteral("title"));
    m_pTitle->setText(QString::fromUtf8("系统提示"));
    m_pTitle->setFocusPolicy(Qt::NoFocus);
    m_pTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pTitle->setStyleSheet(
        QStringLiteral("QCheckBox#title {\n\tspacing: 8px;\n\tcolor: #2F3742;\n}\n"
                       "QCheckBox#title::indicator {\n\twidth: 20px;\n\theight: 20px;\n"
                       "\timage: url(:/res/message_box/logo.png);\n}"));
    // Has to follow setStyleSheet, which puts the font back to the normal step.
    m_pTitle->setFontSizeOffset(3);
    topRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    topRow->addWidget(m_pTitle);
    topRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(top);

    // This spring and the one below the text share the spare height equally, keeping the text
    // vertically centred.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    auto *contentColumn = new QVBoxLayout(content);
    contentColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    contentColumn->setSpacing(0);
    contentColumn->setContentsMargins(20, 0, 20, 0);
    m_pContentText = new PlatformLabelBig(content);
    m_pContentText->setObjectName(QStringLiteral("contentText"));
    m_pContentText->setStyleSheet(QStringLiteral("#contentText {color:#2F3742;}\n"));
    m_pContentText->setTextFormat(Qt::RichText);
    m_pContentText->setWordWrap(true);
    m_pContentText->setAlignment(Qt::AlignCenter);
    // With external links opened by the label itself, QLabel would not emit linkActivated and the
    // delegate would never hear of the link.
    m_pContentText->setOpenExternalLinks(false);
    m_pContentText->setFont(enlargedFont(1));
    contentColumn->addWidget(m_pContentText);
    column->addWidget(content);

    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottom"));
    bottom->setFixedHeight(84);
    auto *bottomRow = bareRow(bottom, "horizontalLayout_3");
    // The areas keep their places for good; setButtonOrder moves the buttons from one to the
    // other. The gap is a widget, not layout spacing, so that it can be hidden along with the
    // second button.
    m_pButtonAreaLeft = new QWidget(bottom);
    m_pButtonAreaLeft->setObjectName(QStringLiteral("button_area_left"));
    bareRow(m_pButtonAreaLeft, "horizontalLayout_4");
    m_pButtonSpacing = new QWidget(bottom);
    m_pButtonSpacing->setObjectName(QStringLiteral("button_spacing"));
    m_pButtonSpacing->setFixedWidth(16);
    m_pButtonAreaRight = new QWidget(bottom);
    m_pButtonAreaRight->setObjectName(QStringLiteral("button_area_right"));
    bareRow(m_pButtonAreaRight, "horizontalLayout_5");
    m_pBtnYes = roundButton(m_pButtonAreaLeft, "btnYes", highlightedButtonStyle());
    m_pButtonAreaLeft->layout()->addWidget(m_pBtnYes);
    m_pBtnNo = roundButton(m_pButtonAreaRight, "btnNo", plainButtonStyle());
    m_pButtonAreaRight->layout()->addWidget(m_pBtnNo);
    // Equal stretches at both ends centre the group: two buttons and the gap take 120 + 16 + 120 =
    // 256 of the 360 pixels.
    bottomRow->addStretch();
    bottomRow->addWidget(m_pButtonAreaLeft);
    bottomRow->addWidget(m_pButtonSpacing);
    bottomRow->addWidget(m_pButtonAreaRight);
    bottomRow->addStretch();
    column->addWidget(bottom);

    auto *checkLine = new QWidget(this);
    checkLine->setObjectName(QStringLiteral("check_line"));
    checkLine->setFixedHeight(1);
    checkLine->setAttribute(Qt::WA_StyledBackground);
    checkLine->setStyleSheet(QStringLiteral("#check_line { background-color: #F2F3F7;}"));
    column->addWidget(checkLine);

    auto *checkArea = new QWidget(this);
    checkArea->setObjectName(QStringLiteral("checkArea"));
    checkArea->setFixedHeight(30);
    auto *checkRow = bareRow(checkArea, "horizontalLayout_2");
    checkRow->setContentsMargins(20, 0, 0, 0);
    m_pCheck = new PlatformCheckBoxNormal(checkArea);
    m_pCheck->setObjectName(QStringLiteral("check"));
    m_pCheck->setText(QStringLiteral("CheckBox"));
    m_pCheck->setCursor(Qt::PointingHandCursor);
    // The indeterminate state shares the unchecked picture, matching onCheckStateChanged, which
    // reports it as not checked.
    m_pCheck->setStyleSheet(QStringLiteral(
        "QCheckBox#check {\n\tspacing: 10px;\n\tcolor: #95A1AF;\n}\n"
        "QCheckBox#check::indicator {\n\twidth: 16px;\n\theight: 16px;\n}\n"
        "QCheckBox#check::indicator:unchecked, QCheckBox#check::indicator:indeterminate {\n"
        "\timage: url(:/res/message_box/select box.png);\n}\n"
        "QCheckBox#check::indicator:checked {\n"
        "\timage: url(:/res/message_box/selected box.png);\n}"));
    checkRow->addWidget(m_pCheck);
    checkRow->addStretch();
    column->addWidget(checkArea);

    // Hidden widgets take no room in the layout, so the box gives up the check row's height: 252 -
    // 30 = 222. Code that shows the row again must add the height back.
    checkLine->hide();
    checkArea->hide();
    setFixedHeight(height() - checkArea->height());

    connect(m_pBtnYes, &QPushButton::clicked, this, &MessageBoxClient::onBtnClickedYes);
    connect(m_pBtnNo, &QPushButton::clicked, this, &MessageBoxClient::onBtnClickedNo);
    connect(m_pCheck, &QCheckBox::stateChanged, this, &MessageBoxClient::onCheckStateChanged);
    connect(m_pContentText, &QLabel::linkActivated, this, &MessageBoxClient::linkActivated);
}

// Sets the texts and the visibility of the second button together, so switching from a
// single-button set back to a pair restores the button and the gap. Single sets leave the hidden
// button's text as it was.
void MessageBoxClient::setButtonSet(int set)
{
    const bool single = set == MessageBoxIKnown || set == MessageBoxOk;
    switch (set) {
    case MessageBoxOkCancel:
        setButtonTexts(tr("Ok"), tr("Cancel"));
        break;
    case MessageBoxYesNo:
        setButtonTexts(tr("Yes"), tr("No"));
        break;
    case MessageBoxAgreeDisagree:
        setButtonTexts(tr("Agree"), tr("Disagree"));
        break;
    case MessageBoxIKnown:
        m_pBtnYes->setText(tr("I known"));
        break;
    case MessageBoxOk:
        m_pBtnYes->setText(tr("Ok"));
        break;
    default:
        setButtonTexts(QString::fromUtf8("确定"), QString::fromUtf8("取消"));
        break;
    }
    m_pBtnNo->setVisible(!single);
    m_pButtonSpacing->setVisible(!single);
}

void MessageBoxClient::setButtonTexts(const QString &yesText, const QString &noText)
{
    m_pBtnYes->setText(yesText);
    m_pBtnNo->setText(noText);
}

// Restyles both buttons, so the highlight moves instead of appearing twice. Any number but 0 and 1
// leaves them as they are.
void MessageBoxClient::setHighlightButton(int which)
{
    if (which != 0 && which != 1)
        return;
    styleRoundButton(m_pBtnYes, which == 0 ? highlightedButtonStyle() : plainButtonStyle());
    styleRoundButton(m_pBtnNo, which == 1 ? highlightedButtonStyle() : plainButtonStyle());
}

void MessageBoxClient::setButtonOrder(int order)
{
    if (order != 1 && order != 2)
        return;
    // Both buttons are taken out of both layouts first, so the current order need not be known and
    // repeating an order leaves no duplicate items.
    for (QWidget *area : {m_pButtonAreaLeft, m_pButtonAreaRight}) {
        area->layout()->removeWidget(m_pBtnYes);
        area->layout()->removeWidget(m_pBtnNo);
    }
    QWidget *yesArea = order == 1 ? m_pButtonAreaLeft : m_pButtonAreaRight;
    QWidget *noArea = order == 1 ? m_pButtonAreaRight : m_pButtonAreaLeft;
    // Read before setParent, which hides a widget that moves to another parent. isHidden is used
    // because isVisible is also false while the box itself is not shown yet. After
    // setButtonSet(MessageBoxOk), for example, the no button stays hidden in its new area.
    const bool yesVisible = !m_pBtnYes->isHidden();
    const bool noVisible = !m_pBtnNo->isHidden();
    m_pBtnYes->setParent(yesArea);
    m_pBtnNo->setParent(noArea);
    yesArea->layout()->addWidget(m_pBtnYes);
    noArea->layout()->addWidget(m_pBtnNo);
    m_pBtnYes->setVisible(yesVisible);
    m_pBtnNo->setVisible(noVisible);
}

// With richText false, markup in the text appears as typed and yields no links to activate.
void MessageBoxClient::setContent(const QString &text, bool richText)
{
    m_pContentText->setTextFormat(richText ? Qt::RichText : Qt::PlainText);
    m_pContentText->setText(text);
}

// Replaces the text alone; the logo comes from the style sheet and stays.
void MessageBoxClient::setTitle(const QString &title)
{
    m_pTitle->setText(title);
}

// The delegate is not owned and is tested for null alone, so it must outlive this widget or be
// reset with setDelegate(nullptr).
void MessageBoxClient::onBtnClickedYes(bool)
{
    if (m_pDelegate)
        m_pDelegate->onClickedYes();
}

void MessageBoxClient::onBtnClickedNo(bool)
{
    if (m_pDelegate)
        m_pDelegate->onClickedNo();
}

// Reduces Qt's three states to two: a partially checked box counts as unchecked.
void MessageBoxClient::onCheckStateChanged(int state)
{
    if (m_pDelegate)
        m_pDelegate->onCheckStateChanged(state == Qt::Checked);
}

void MessageBoxClient::linkActivated(const QString &link)
{
    if (m_pDelegate)
        m_pDelegate->onLinkActivated(link);
}
