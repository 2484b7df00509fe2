/*
 * Shows a small frameless list of unread senders near the cursor and takes it away once the cursor
 * has left it. When the box is hidden, showPopup first rebuilds the rows from the tray helper's
 * entries, which also sets the height, and then places the box, since the position depends on that
 * height. hidePopup either hides at once or starts a repeating timer whose ticks watch the cursor.
 * Clicks on a row or on the ignore link only leave as signals.
 */
#include "shell/formtraymessagebox.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <cstdlib>
#include <limits>

#include "common/utilmisc.h"
#include "shell/formtraymsgitemdata.h"
#include "shell/winsystrayhelper.h"
#include "toolkit/barerow.h"
#include "toolkit/commontreeview.h"
#include "toolkit/commontreeviewitemwidgetpool.h"
#include "toolkit/dpiborderimagewidget.h"
#include "toolkit/platformlabel.h"

namespace {

// Header, ignore link and the shadow's inner margins around the rows.
constexpr int kFrameHeight = 83;
constexpr unsigned kNoticeTotalEnough = 99;

// These kinds get a row for each entry. A kind that passes neither this test nor isNoticeKind is
// left out of the list.
bool isSenderKind(MessageType eType)
{
    return eType == MessageTypeBuddy || eType == MessageTypeTgroup || eType == MessageTypeOA;
}

bool isNoticeKind(int eType)
{
    return eType == MessageTypeFriendRequest || eType == MessageTypeTgroupNotify || eType == 11;
}

// Keeps the box three pixels inside the screen on every side.
void clampToScreen(int &x, int &y, int w, int h, const QRect &screen)
{
    // Only a box that crosses an edge is moved. With screen.right() at 1919, x = 1800 and w = 280
    // would reach 2080, so x becomes 1919 - 3 - 280 = 1636.
    if (x < screen.left())
        x = screen.left() + 3;
    if (x + w > screen.right())
        x = screen.right() - 3 - w;
    if (y < screen.top())
        y = screen.top() + 3;
    if (y + h > screen.bottom())
        y = screen.bottom() - 3 - h;
}

} // namespace

FormTrayMessagebox::FormTrayMessagebox(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormTrayMessagebox"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(280, 245);
    // Equal minimum and maximum widths pin the box at 280 pixels, while the height stays free for
    // refreshItems to set by the number of rows.
    setMinimumSize(280, 0);
    setMaximumSize(280, 16777215);
    setWindowTitle(tr("Form"));

    auto *pLayout = bareColumn(this, "verticalLayout");

    auto *pShadow = new DpiBorderImageWidget(this);
    pShadow->setObjectName(QStringLiteral("shadow"));
    pShadow->setStyleSheet(QStringLiteral(
        "QWidget#shadow{\n\tborder-top: 20;\n    border-right: 20;\n    border-bottom: 20;\n"
        "    border-left: 20;\n    border-image: url(:/res/wnd_shadow_win/shadow_normal.png) "
        "20 20 20 20 stretch;\n}"));
    pLayout->addWidget(pShadow);

    auto *pShadowLayout = new QVBoxLayout(pShadow);
    pShadowLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pShadowLayout->setSpacing(0);
    // popupPosition takes this left margin of 20 off its x, so that the content starts at the x it
    // worked out. Change both together.
    pShadowLayout->setContentsMargins(20, 12, 12, 12);

    auto *pHeader = new QWidget(pShadow);
    pHeader->setObjectName(QStringLiteral("widget_2"));
    pHeader->setFixedHeight(32);
    auto *pHeaderLayout = bareRow(pHeader, "horizontalLayout");
    auto *pTitle = new PlatformLabelNormal(pHeader);
    pTitle->setObjectName(QStringLiteral("label_2"));
    pTitle->setStyleSheet(QStringLiteral("QLabel#label_2 {\ncolor: rgb(102, 102, 102);\n}"));
    pTitle->setText(tr("未读消息"));
    pHeaderLayout->addWidget(pTitle);
    pShadowLayout->addWidget(pHeader);

    auto *pRows = new QWidget(pShadow);
    pRows->setObjectName(QStringLiteral("widget"));
    auto *pRowsLayout = new QVBoxLayout(pRows);
    pRowsLayout->setContentsMargins(0, 0, 0, 0);
    m_pTreeView = new CommonTreeView(pRows);
    pRowsLayout->addWidget(m_pTreeView);
    pShadowLayout->addWidget(pRows);

    m_pIgnore = new PlatformLabelNormal(pShadow);
    m_pIgnore->setObjectName(QStringLiteral("label"));
    m_pIgnore->setFixedHeight(22);
    m_pIgnore->setStyleSheet(QStringLiteral(
        "QLabel#label {\ncolor: rgb(0, 120, 216);\n}\nQLabel#label:hover {\ncolor: rgb(0, "
        "142, 255);\n}"));
    m_pIgnore->setText(tr("忽略全部"));
    pShadowLayout->addWidget(m_pIgnore);

    // The list is emptied and filled at every showing: the view's pooled row
    // widgets stay for the next one instead of going with the last row.
    FormTrayMsgItemData::widgetPool().addRef(m_pTreeView);

    connect(m_pTreeView, &CommonTreeView::onTreeViewItemSelected, this,
        &FormTrayMessagebox::onTreeViewItemSelected);
    connect(m_pIgnore, &PlatformLabelNormal::clicked, this, &FormTrayMessagebox::notifyIgnore);
    hide();
}

FormTrayMessagebox::~FormTrayMessagebox()
{
    stopHideCheck();
    // The tree view is a child and still alive here, as Qt deletes children only after this body.
    // The rows go first, while the box still holds its reference on the view's pool.
    m_pTreeView->clear();
    FormTrayMsgItemData::widgetPool().release(m_pTreeView);
}

void FormTrayMessagebox::showPopup()
{
    const bool bWasHidden = !isVisible();
    if (bWasHidden) {
        refreshItems();
        placeNearCursor();
    }
    show();
    // The rows are there at once rather than at the view's next relayout.
    if (bWasHidden)
        m_pTreeView->requestRelayout(true);
}

void FormTrayMessagebox::hidePopup(bool immediately)
{
    if (immediately) {
        stopHideCheck();
        hide();
        return;
    }
    // A check already running is kept, so repeated calls neither add a timer nor put off the next
    // tick.
    if (m_nHideCheckTimerId == 0)
        m_nHideCheckTimerId = startTimer(kHideCheckMs, Qt::CoarseTimer);
}

void FormTrayMessagebox::stopHideCheck()
{
    if (m_nHideCheckTimerId != 0) {
        killTimer(m_nHideCheckTimerId);
        m_nHideCheckTimerId = 0;
    }
}

void FormTrayMessagebox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_nHideCheckTimerId || m_nHideCheckTimerId == 0) {
        QWidget::timerEvent(event);
        return;
    }
    // Both are in screen coordinates. While the cursor is over the box, its transparent shadow
    // border included, the timer runs on and the next tick looks again.
    if (geometry().contains(QCursor::pos()))
        return;
    stopHideCheck();
    hide();
}

void FormTrayMessagebox::onTreeViewItemSelected(CommonTreeViewItem *itemSelected)
{
    // The row that sums the notices reports MessageTypeTgroupNotify with id 0, whichever notices
    // it counts.
    if (auto *pRow = dynamic_cast<FormTrayMsgItemData *>(itemSelected))
        emit notifyClickItem(pRow->kind(), pRow->id());
}

void FormTrayMessagebox::refreshItems()
{
    m_pTreeView->clear();
    WinSystrayHelper *pTray = WinSystrayHelper::instance();
    // These point into the tray helper's own entries and are read after the loop, so the entries
    // must not change until the rows are filled.
    QVector<const TrayUnreadEntry *> senders;
    unsigned uNoticeTotal = 0;
    if (pTray) {
        for (const TrayUnreadEntry &entry : pTray->unreadEntries()) {
            if (isSenderKind(entry.eType)) {
                // Senders keep the order of the tray's entries. Those beyond the limit are
                // skipped, but the loop goes on to sum the notices.
                if (senders.size() < kMaxSenderRows)
                    senders.append(&entry);
            } else if (isNoticeKind(entry.eType)) {
                // Saturating: counts come from the server.
                uNoticeTotal = entry.uCount > std::numeric_limits<unsigned>::max() - uNoticeTotal
                    ? std::numeric_limits<unsigned>::max()
                    : uNoticeTotal + entry.uCount;
            }
            // Past ten senders and 99 notices nothing more would show.
            if (senders.size() >= kMaxSenderRows && uNoticeTotal >= kNoticeTotalEnough)
                break;
        }
    }
    for (const TrayUnreadEntry *pEntry : qAsConst(senders)) {
        auto *pRow = new FormTrayMsgItemData;
        pRow->setData(pEntry->eType, pEntry->uId, pEntry->uCount, pEntry->bAtMe);
        m_pTreeView->insertItem(
            CommonTreeViewItem::kRootHandle, pRow, CommonTreeViewItem::kLastHandle, false);
    }
    if (uNoticeTotal != 0) {
        auto *pRow = new FormTrayMsgItemData;
        pRow->setData(MessageTypeTgroupNotify, 0, uNoticeTotal, false);
        m_pTreeView->insertItem(
            CommonTreeViewItem::kRootHandle, pRow, CommonTreeViewItem::kLastHandle, false);
    }
    // Three rows give 3 * 36 + 83 = 191 pixels; an empty list leaves the bare frame of 83.
    resize(width(), m_pTreeView->getItemCount() * FormTrayMsgItemData::kRowHeight + kFrameHeight);
}

QPoint FormTrayMessagebox::popupPosition(const QPoint &cursor, int w, int h, const QRect &screen)
{
    const int cx = cursor.x();
    const int cy = cursor.y();
    // The box is centred on the cursor where half of it fits, else it goes wholly to the left or
    // above. On a 1920 x 1080 screen at 0,0 with the cursor at (1700, 1060), w = 279 and h = 245,
    // x is 1700 - 139 = 1561 and y is 1060 - 245 = 815.
    int x = screen.right() - cx > w / 2 ? cx - w / 2 : cx - w - 32;
    int y = screen.bottom() - cy > h / 2 ? cy - h / 2 : cy - h;
    clampToScreen(x, y, w, h, screen);
    // Never under the cursor: above it near the bottom, below it elsewhere.
    if (x < cx && cx < x + w && y < cy && cy < y + h) {
        // A cursor at (960, 540) on that screen lies inside the centred box, so y becomes 540 + 15
        // = 555, as 540 + 245 does not pass the bottom.
        y = cy + h > screen.bottom() ? cy - h - 20 : cy + 15;
        // Either side may still leave the screen.
        clampToScreen(x, y, w, h, screen);
    }
    return QPoint(x - 20, y + 8);
}

void FormTrayMessagebox::placeNearCursor()
{
    const QPoint cursor = QCursor::pos();
    QScreen *pScreen = Util::Misc::screenAt(cursor);
    if (!pScreen)
        return;
    // QRect's right() is left() + width() - 1, so the width handed on is one less than the real
    // one, 279 for 280. The screen's full geometry is used, taskbar included.
    const QRect rect = geometry();
    move(popupPosition(
        cursor, std::abs(rect.right() - rect.left()), rect.height(), pScreen->geometry()));
}
