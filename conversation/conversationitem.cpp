/*
 * Holds the state and shared drawing steps of a conversation row, while derived classes choose
 * which parts to refresh and in what order. Setters store plain data and tell the tree or the mute
 * listener of real changes. A refresh runs from updateParts through updatePart to one show method
 * per part, which reads the stored state into the form. Forms come from a pool and are bound to
 * one item at a time, so the item's data outlives the widget that shows it.
 */
#include "conversation/conversationitem.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

#include <algorithm>
#include <limits>

#include "conversation/lastmessagetext.h"
#include "features/urloaavatarwidget.h"
#include "features/urltgroupavatarwidget.h"
#include "features/urluseravatarwidget.h"
#include "kernel/kernel.h"
#include "toolkit/elidedlabel.h"

namespace {

// The first count shown as "99+": 99 is still written out.
constexpr uint kBadgeCap = 100;

} // namespace

QString plainToolTip(const QString &strText)
{
    // Rich text needs a tag or an entity; the two searches run far faster than
    // Qt's character-by-character guess over a name megabytes long.
    if (!strText.contains(QLatin1Char('<')) && !strText.contains(QLatin1Char('&')))
        return strText;
    // A name holding a bold tag, for example, would lose the tag and show bold; the conversion
    // escapes it.
    return Qt::mightBeRichText(strText) ? Qt::convertFromPlainText(strText, Qt::WhiteSpaceNoWrap)
                                        : strText;
}

ConversationItem::ConversationItem() = default;
ConversationItem::~ConversationItem() = default;

void ConversationItem::setMuted(bool bMuted)
{
    if (bMuted == m_bMuted)
        return;
    // Stored before the call, so the listener reads the new state from the row.
    m_bMuted = bMuted;
    if (m_pMuteListener)
        m_pMuteListener->rowMutedChanged(this);
}

void ConversationItem::setSelectedLook(bool bSelected)
{
    m_bSelectedLook = bSelected;
    // Null stands for the bound widget.
    updateItemWidget(nullptr, PartAll);
}

void ConversationItem::setPriority(uint uPriority)
{
    // An equal value returns here, so the tree is not told of a sort key that stayed the same.
    if (uPriority == m_uPriority)
        return;
    m_uPriority = uPriority;
    sortKeyChanged();
}

void ConversationItem::setSortTime(quint64 uSortTime)
{
    if (uSortTime == m_uSortTime)
        return;
    m_uSortTime = uSortTime;
    sortKeyChanged();
}

void ConversationItem::setHidden(bool bHidden)
{
    // Written before the early return, so the base class's flag is brought in line even when the
    // hidden state stays the same.
    m_bNotSelectable = bHidden;
    if (bHidden == m_bHidden)
        return;
    m_bHidden = bHidden;
    // A hidden row takes no room: the tree asks this row alone for its size.
    updateGeometry();
}

void ConversationItem::clearUnread()
{
    if (m_bHidden)
        return;
    m_setUnreadIds.clear();
    m_uServerUnreadCount = 0;
    m_uNotifyReadCount = 0;
    if (m_type != ChatFrameTgroup)
        return;
    // The kernel keeps marks of its own for a group, cleared along with the row's counts. A group
    // it does not know is skipped.
    if (ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(m_uId)) {
        pInfo->SetUnreadNotice(false);
        pInfo->ResetUnreadMark();
        pInfo->SetUnreadAtMe(false);
    }
}

void ConversationItem::touch()
{
    const quint64 uHigh = Util::Data::getCurServerTime();
    // The time is widened to 64 bits before the shift, and the low half is kept. Server time 2
    // with low half 7 gives 2 * 4294967296 + 7 = 8589934599, above any row whose high half is 1.
    setSortTime((uHigh << 32) | (m_uSortTime & 0xffffffffu));
}

bool ConversationItem::hasLastMessage() const
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return false;
    const char *lpKernelText = nullptr;
    bool bKernelMessage = false;
    if (m_type == ChatFrameBuddy || m_type == ChatFrameTgroup) {
        IChatMsg *pMsg = m_type == ChatFrameBuddy ? pDataCenter->GetBuddyRecent(m_uId)
                                                  : pDataCenter->GetTgroupRecent(m_uId);
        if (pMsg) {
            bKernelMessage = true;
            lpKernelText = pMsg->GetText();
        }
    } else if (m_type == ChatFrameOA) {
        if (IOAMsg *pMsg = pDataCenter->GetOARecent(m_uId)) {
            bKernelMessage = true;
            lpKernelText = pMsg->GetText();
        }
    }
    // A kernel message without text settles it as false, even if an older summary is stored. With
    // text, or with no kernel message at all, the stored summary decides.
    if (bKernelMessage && (!lpKernelText || !*lpKernelText))
        return false;
    return !m_strLastText.isEmpty();
}

int ConversationItem::getItemWidth()
{
    return m_bHidden ? 0 : -1;
}

uint ConversationItem::getUnreadMsgNum() const
{
    // The server's count comes off the network: saturate, never wrap to a
    // small number that would hide the badge.
    return saturatedCount(quint64(m_setUnreadIds.size()) + m_uServerUnreadCount);
}

uint ConversationItem::saturatedCount(quint64 uCount)
{
    // The sum arrives in 64 bits: 4294967295 + 1 is still 4294967296 here and is cut to
    // 4294967295, where a uint would have wrapped to 0.
    return uint(std::min<quint64>(uCount, std::numeric_limits<uint>::max()));
}

void ConversationItem::updateAvatar() { }

QString ConversationItem::badgeText(uint uCount)
{
    return uCount >= kBadgeCap ? QStringLiteral("99+") : QStringLiteral("%1").arg(uCount);
}

int ConversationItem::badgeWidth(uint uCount)
{
    if (uCount < 10)
        return 15;
    // The steps follow the text's length: 7 gives 15, 42 gives 25, and 100, shown as "99+", gives
    // 30.
    return uCount < kBadgeCap ? 25 : 30;
}

ConversationItemForm *ConversationItem::formFor(QWidget *w) const
{
    // A given w wins even when it is no row form: the result is then null, not the bound widget.
    return qobject_cast<ConversationItemForm *>(w ? w : getItemWidget());
}

void ConversationItem::updateParts(QWidget *w, int parts, const int *pOrder, int nCount)
{
    ConversationItemForm *pForm = formFor(w);
    if (!pForm)
        return;
    // The order comes from pOrder, not from the bit values: mask 5 with the order {4, 1} writes
    // the name, then the badge. A part missing from pOrder is never run, even under PartAll.
    for (int i = 0; i < nCount; ++i) {
        if (parts & pOrder[i])
            updatePart(pForm, pOrder[i]);
    }
}

void ConversationItem::updatePart(ConversationItemForm *pForm, int part)
{
    switch (part) {
    case PartBadge:
        updateUnreadBadge(pForm);
        break;
    case PartToolTip:
        updateToolTip(pForm);
        break;
    case PartName:
        showName(pForm);
        break;
    case PartLastMessage:
        showLastMessage(pForm);
        break;
    case PartBackground:
        showBackground(pForm, m_type == ChatFrameTgroup);
        break;
    // PartMuteMark ends here and does nothing unless an override of updatePart handles it.
    default:
        break;
    }
}

void ConversationItem::showName(ConversationItemForm *pForm)
{
    if (ElidedLabel *pLabel = pForm->nameLabel())
        pLabel->setText(m_strName.isEmpty() ? QStringLiteral("%1").arg(m_uId) : m_strName);
}

void ConversationItem::showLastMessage(ConversationItemForm *pForm)
{
    const eChatMsgType kind = ChatMsgNoSummary;
    // Runs before the label is written, because the override may replace m_strLastText.
    updateLastMsg(m_uId, nullptr, kind, false);
    if (ElidedLabel *pLabel = pForm->lastMessageLabel())
        pLabel->setText(m_strLastText);
}

void ConversationItem::showBackground(ConversationItemForm *pForm, bool bGroupColours)
{
    QWidget *pBackground = pForm->contentBackground();
    if (!pBackground)
        return;
    // The first match wins: selected look, then non-zero priority, then the plain colour. Both
    // plain forms are the same colour, as F4, F7 and FC are 244, 247 and 252.
    QString strStyle;
    if (m_bSelectedLook)
        strStyle = QStringLiteral("#formContentBk { background-color: #FFFFFF; }");
    else if (m_uPriority != 0)
        strStyle = QStringLiteral("#formContentBk { background-color: #EAF3FF; }");
    else if (bGroupColours)
        strStyle = QStringLiteral("#formContentBk { background-color: rgb(244, 247, 252); }");
    else
        strStyle = QStringLiteral("#formContentBk { background-color: #F4F7FC; }");
    // A style sheet re-polishes the whole row: set it only when it changes.
    if (pBackground->styleSheet() != strStyle)
        pBackground->setStyleSheet(strStyle);
}

void ConversationItem::showCountBadge(ConversationItemForm *pForm)
{
    const uint uCount = getUnreadMsgNum();
    const QString strText = badgeText(uCount);
    const int nWidth = badgeWidth(uCount);
    pForm->msgNum()->setVisible(uCount != 0);
    pForm->grayBadge()->setVisible(m_bMuted);
    pForm->redBadge()->setVisible(!m_bMuted);
    // Both numbers are filled, shown or not, so they agree whichever badge the mute state picks.
    for (QLabel *pLabel : {pForm->redNumber(), pForm->grayNumber()}) {
        pLabel->setText(strText);
        pLabel->setGeometry(0, 0, nWidth, 15);
    }
    pForm->msgNum()->setFixedWidth(nWidth);
}

void ConversationItem::setCloseButtonVisible(bool bVisible)
{
    if (ConversationItemForm *pForm = formFor(nullptr))
        pForm->closeButton()->setVisible(bVisible);
}

void ConversationItem::showNameToolTip(ConversationItemForm *pForm, const QString &strText)
{
    if (ElidedLabel *pLabel = pForm->nameLabel())
        pLabel->setToolTip(plainToolTip(strText));
}

void ConversationItem::showAvatar(ConversationItemForm *pForm)
{
    // The head widget's class picks the call, not m_type; a null or other head is left alone.
    QWidget *pHead = pForm->head();
    if (auto *pUser = qobject_cast<UrlUserAvatarWidget *>(pHead))
        pUser->setAvatar(m_uId, 0, nullptr, false);
    else if (auto *pGroup = qobject_cast<UrlTgroupAvatarWidget *>(pHead))
        pGroup->setAvatar(m_uId);
    else if (auto *pAccount = qobject_cast<UrlOAAvatarWidget *>(pHead))
        pAccount->setAvatar(m_uId);
}

void ConversationItem::takeLastMessage(const char *lpText, const eChatMsgType &kind)
{
    // The kind is stored even when the text is null or empty; the earlier summary then stays.
    m_lastKind = kind;
    if (lpText && *lpText)
        m_strLastText = summaryFromUtf8(lpText);
}

void ConversationItem::resetForm(ConversationItemForm *pForm)
{
    // The labels are emptied only when the form has both.
    if (ElidedLabel *pName = pForm->nameLabel(); pName && pForm->lastMessageLabel()) {
        pName->setText(QString());
        pForm->lastMessageLabel()->setText(QString());
    }
    pForm->msgNum()->hide();
    pForm->closeButton()->hide();
    pForm->setTreeItem(nullptr);
}

void ConversationItem::releaseForm(CommonTreeViewItemWidgetPool &pool, QWidget *widget)
{
    if (!widget)
        return;
    // A pooled form keeps no pointer to an item that may go before it.
    if (auto *pForm = qobject_cast<ConversationItemForm *>(widget))
        pForm->setTreeItem(nullptr);
    // Comes last: once handed back, the form may be bound to another row.
    pool.putWidget(getViewWidget(), widget);
}

void ConversationItem::attachPool(CommonTreeViewItemWidgetPool &pool)
{
    if (QWidget *pView = getViewWidget())
        pool.addRef(pView);
}

void ConversationItem::detachPool(CommonTreeViewItemWidgetPool &pool)
{
    // The view is looked up again here, so this must run while the row still has the view that
    // attachPool saw, or the release does not match its addRef.
    if (QWidget *pView = getViewWidget())
        pool.release(pView);
}
