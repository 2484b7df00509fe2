/*
 * Lays out one row as avatar, title, at-me mark and count, and fills it on request. Rows are
 * reused for other senders, so setData sets every part anew, and shows lets the caller find a row
 * that already has the right avatar and title.
 */
#include "shell/formtraymsgitem.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>

#include "toolkit/commonroundheader.h"
#include "toolkit/platformelidedlabel.h"
#include "toolkit/platformlabel.h"

FormTrayMsgItem::FormTrayMsgItem(QWidget *parent)
    : QWidget(parent)
    , m_pAvatar(new CommonRoundHeader(this))
    , m_pTitle(new PlatformElidedLabelNormal(this))
    , m_pAtMe(new PlatformLabelNormal(this))
    , m_pCount(new PlatformLabelNormal(this))
{
    setObjectName(QStringLiteral("FormTrayMsgItem"));
    resize(400, 50);
    setWindowTitle(QCoreApplication::translate("FormTrayMsgItem", "Form"));

    auto *pLayout = new QHBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pLayout->setSpacing(10);
    pLayout->setContentsMargins(5, 0, 10, 0);

    m_pAvatar->setObjectName(QStringLiteral("avatar"));
    m_pAvatar->setFixedSize(20, 20);
    pLayout->addWidget(m_pAvatar);

    m_pTitle->setObjectName(QStringLiteral("labelTitle"));
    pLayout->addWidget(m_pTitle);

    m_pAtMe->setObjectName(QStringLiteral("atMe"));
    m_pAtMe->setStyleSheet(QStringLiteral("#atMe{\n\tcolor: #FF0000;\n}"));
    // An explicitly hidden child stays hidden when its row is shown, until setData turns it on.
    m_pAtMe->hide();
    pLayout->addWidget(m_pAtMe);

    // The stretch takes up the spare width and so keeps the count at the right edge.
    pLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pCount->setObjectName(QStringLiteral("labelCount"));
    pLayout->addWidget(m_pCount);
}

void FormTrayMsgItem::setData(const QString &avatarPath, const QString &title,
    const QString &countText, bool atMe, MessageType)
{
    m_pAvatar->setImagePath(avatarPath, false);
    m_pTitle->setText(title, true);
    m_pCount->setText(countText);
    // Set in both cases, since a reused row may still show the mark of its last sender.
    m_pAtMe->setVisible(atMe);
    if (atMe)
        m_pAtMe->setText(tr("atMe"));
}

bool FormTrayMsgItem::shows(const QString &avatarPath, const QString &title) const
{
    // Count and mark are left out, as they change for the same sender. The match relies on text()
    // giving back the full title that setData passed in, not a shortened one.
    return m_pAvatar->imagePath() == avatarPath && m_pTitle->text() == title;
}
