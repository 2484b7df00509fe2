#pragma once

#include <QString>
#include <QWidget>

class ConversationItem;
class DpiBorderImageWidget;
class ElidedLabel;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The widget of one conversation row. The row's item owns what it shows: it
// writes names, texts, badge sizes, colours and visibility straight into the
// named children below, so the forms keep typed pointers to them (one lookup
// at construction instead of one per refresh). A form outlives its bindings:
// it is pooled, and every bind rewrites all it shows.
class ConversationItemForm : public QWidget
{
    Q_OBJECT

public:
    explicit ConversationItemForm(QWidget *parent = nullptr);
    ~ConversationItemForm() override;

    virtual void setTreeItem(ConversationItem *pTreeItem);
    ConversationItem *treeItem() const { return m_pTreeItem; }

    // The children the items fill; null where a form has no such child.
    QWidget *contentBackground() const { return m_pContentBk; } // "formContentBk"
    ElidedLabel *nameLabel() const { return m_pNameLabel; }
    ElidedLabel *lastMessageLabel() const { return m_pLastMessageLabel; }
    QWidget *msgNum() const { return m_pMsgNum; } // "FormMsgNum"
    QWidget *redBadge() const { return m_pRedBadge; } // "FormRedMsgNum"
    QWidget *grayBadge() const { return m_pGrayBadge; } // "FormGrayMsgNum"
    QLabel *redNumber() const { return m_pRedNumber; } // "LabelRedMsgNum"
    QLabel *grayNumber() const { return m_pGrayNumber; } // "LabelGrayMsgNum"
    QPushButton *closeButton() const { return m_pCloseButton; } // "ItemButtonClose"
    QWidget *head() const { return m_pHead; } // "ItemFormHead"

signals:
    void onElementClicked(ConversationItem *pTreeItem, QString strElementName);

public slots:
    virtual void onClickedItemButtonClose();

protected:
    // The frame every form shares: the form's "horizontalLayout", the
    // background "formContentBk" and the content widget; returns the
    // content's "layoutContent".
    QHBoxLayout *buildFrame(const QString &strContentName);
    // "ItemFormClose" with "ItemButtonClose" at the row's left edge.
    void buildCloseColumn(QBoxLayout *pLayout, const QString &strLayoutName);
    // The 40 by 40 "FormHead" around the 36 by 36 avatar "ItemFormHead".
    void buildRoundHead(QBoxLayout *pLayout, QWidget *pAvatar, const QString &strAvatarImage);
    // The avatar widget's own settings: name, size and placeholder image.
    void setUpAvatar(QWidget *pAvatar, const QString &strAvatarImage);
    // "FormContentBody" with its upper and lower lines; the spacer below them
    // is expanding 20 by 40 unless a fixed height is given.
    void buildBody(QBoxLayout *pLayout, int nSpacing, int nBottomMargin, int nFixedBottom = -1);
    void makeNameLabel(const QString &strObjectName);
    void makeLastMessageLabel();
    // "FormMsgNum" with its "horizontalLayout_5"; the badges go into it.
    QHBoxLayout *makeMsgNum();
    // A red or grey nine-slice badge holding its number label.
    DpiBorderImageWidget *makeBadge(bool bRed, bool bStretch);
    QLabel *makeNumberLabel(const QString &strObjectName, QWidget *pParent);
    // The white badge text the number labels share.
    static void setBadgeTextPalette(QLabel *pLabel);
    // The close button is wired here; the page learns of clicks through the
    // conversation page link.
    void finishConstruction();

    QHBoxLayout *m_pUpLayout = nullptr; // "horizontalLayout_4"
    QHBoxLayout *m_pDownLayout = nullptr; // "horizontalLayout_3"

    QWidget *m_pContentBk = nullptr;
    ElidedLabel *m_pNameLabel = nullptr;
    ElidedLabel *m_pLastMessageLabel = nullptr;
    QWidget *m_pMsgNum = nullptr;
    QWidget *m_pRedBadge = nullptr;
    QWidget *m_pGrayBadge = nullptr;
    QLabel *m_pRedNumber = nullptr;
    QLabel *m_pGrayNumber = nullptr;
    QPushButton *m_pCloseButton = nullptr;
    QWidget *m_pHead = nullptr;
    QWidget *m_pContent = nullptr;

private:
    ConversationItem *m_pTreeItem = nullptr;

    Q_DISABLE_COPY(ConversationItemForm)
};
