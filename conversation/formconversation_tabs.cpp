// The tab heads of the conversation page, its red points and unread total,
// and the course filter with its menu.

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "conversation/conversationitem.h"
#include "conversation/conversationshell.h"
#include "conversation/formconversation.h"
#include "conversation/formconversationitemlist.h"
#include "conversation/formcourselist.h"
#include "conversation/formmessagelist.h"
#include "kernel/kernel.h"
#include "toolkit/arrowmenu.h"
#include "toolkit/barerow.h"
#include "toolkit/commonscrollview.h"
#include "toolkit/commontreeview.h"
#include "toolkit/platformbuttonwidget.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

namespace {

constexpr int kFilterMenuMinWidth = 158;

// These strings carry no selector and replace the "#name { }" sheets that mark() sets at first.
// The 9 pixel right margin stands there and in both strings; leaving it out of one would make the
// mark change width when the tab switches.
const char kMarkCurrent[] = "background-color: #2F5AFF; margin-right: 9px;";
const char kMarkOther[] = "background-color: rgba(0,0,0,0); margin-right: 9px;";
const char kDropdownCurrent[]
    = "border: none; image: url(:/res/content_bottom/conversation/triangle_down_hover.png)";
const char kDropdownOther[]
    = "border: none; image: url(:/res/content_bottom/conversation/triangle_normal.png)";
const char kDropdownOpen[]
    = "border: none; image: url(:/res/content_bottom/conversation/triangle_hover.png)";

// The name is used twice, as the object name and as the style selector, so the two can't drift
// apart and leave the point unstyled. The radius of 3 is half the size of 6, which turns the
// square label into a disc.
QLabel *redPoint(QWidget *parent, const char *name)
{
    auto *pPoint = new QLabel(parent);
    pPoint->setObjectName(QLatin1String(name));
    pPoint->setFixedSize(6, 6);
    pPoint->setStyleSheet(
        QStringLiteral("#%1 {\n\tbackground-color: #FF3271;\n\tborder-radius: 3px;\n}")
            .arg(QLatin1String(name)));
    return pPoint;
}

// Wraps a red point in an area of the same fixed 6 by 6 size. A hidden widget gives up its place
// in a layout, so the area is what keeps the head from shifting when the point comes and goes. The
// point is handed back through ppPoint for later setVisible calls, and belongs to the area as its
// child.
QWidget *redPointArea(QWidget *parent, const char *name, const char *layoutName, QLabel **ppPoint,
    const char *pointName, bool bPointTopAligned)
{
    auto *pArea = new QWidget(parent);
    pArea->setObjectName(QLatin1String(name));
    pArea->setFixedSize(6, 6);
    auto *pLayout = new QVBoxLayout(pArea);
    pLayout->setObjectName(QLatin1String(layoutName));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    *ppPoint = redPoint(pArea, pointName);
    if (bPointTopAligned)
        pLayout->addWidget(*ppPoint, 0, Qt::AlignTop);
    else
        pLayout->addWidget(*ppPoint);
    return pArea;
}

QLabel *mark(QWidget *parent, const char *name, const char *background)
{
    auto *pMark = new QLabel(parent);
    pMark->setObjectName(QLatin1String(name));
    pMark->setFixedHeight(2);
    pMark->setStyleSheet(QStringLiteral("#%1 {\n\tbackground-color: %2;\n\tmargin-right: 9px;\n}")
                             .arg(QLatin1String(name), QLatin1String(background)));
    return pMark;
}

} // namespace

// Builds both heads in the look they have while the courses are the current tab: blue course text,
// hovered arrow, coloured course mark, grey message text. updateTabHeads later writes the same
// colours from its own strings, so a colour changed here has to be changed there too. This must
// run before retranslateUi and connectTabHeads, which use the widgets made here.
void FormConversation::setupTabHeads(QWidget *pTabList)
{
    auto *pTabLayout = bareRow(pTabList, "horizontalLayout_2");
    pTabLayout->setContentsMargins(0, 16, 0, 4);

    // The course head: text, drop-down arrow and red point over the mark.
    auto *pCourseList = new QWidget(pTabList);
    pCourseList->setObjectName(QStringLiteral("courseList"));
    auto *pCourseListLayout = bareRow(pCourseList, "horizontalLayout_4", -1);
    auto *pCourseArea = new QWidget(pCourseList);
    pCourseArea->setObjectName(QStringLiteral("courseArea"));
    auto *pCourseAreaLayout = bareColumn(pCourseArea, "verticalLayout_3");
    auto *pCurrentCourse = new QWidget(pCourseArea);
    pCurrentCourse->setObjectName(QStringLiteral("current_course"));
    auto *pCurrentLayout = bareColumn(pCurrentCourse, "verticalLayout_4");
    m_pCourseTopArea = new PlatformButtonWidget(pCurrentCourse);
    m_pCourseTopArea->setObjectName(QStringLiteral("course_top_area"));
    m_pCourseTopArea->setCursor(Qt::PointingHandCursor);
    m_pCourseTopArea->setStyleSheet(
        QStringLiteral("#course_top_area {\n\tbackground: rgba(0,0,0,0);\n}"));
    auto *pTopLayout = bareRow(m_pCourseTopArea, "horizontalLayout_6", 3);
    m_pCourseType = new PlatformPushButtonNormal(m_pCourseTopArea);
    m_pCourseType->setObjectName(QStringLiteral("course_type"));
    m_pCourseType->setStyleSheet(
        QStringLiteral("#course_type {\n\tborder: none;\n\tcolor: #2F5AFF;\n}"));
    pTopLayout->addWidget(m_pCourseType);
    m_pDropdownIcon = new QPushButton(m_pCourseTopArea);
    m_pDropdownIcon->setObjectName(QStringLiteral("dropdown_icon"));
    m_pDropdownIcon->setFixedSize(12, 12);
    m_pDropdownIcon->setStyleSheet(
        QStringLiteral("#dropdown_icon {\n\tborder: none;\n\timage: "
                       "url(:/res/content_bottom/conversation/triangle_down_hover.png);\n}"));
    pTopLayout->addWidget(m_pDropdownIcon);
    pTopLayout->addWidget(redPointArea(m_pCourseTopArea, "redpointCourseArea", "verticalLayout_5",
                              &m_pRedpointCourse, "redpoint_course", true),
        0, Qt::AlignTop);
    pCurrentLayout->addWidget(m_pCourseTopArea, 0, Qt::AlignHCenter);
    pCourseAreaLayout->addWidget(pCurrentCourse);
    m_pMarkCourse = mark(pCourseArea, "mark_course", "#2F5AFF");
    pCourseAreaLayout->addWidget(m_pMarkCourse);
    pCourseListLayout->addWidget(pCourseArea, 0, Qt::AlignHCenter);
    pTabLayout->addWidget(pCourseList);

    // The message head: text and red point over the mark.
    auto *pMsgList = new QWidget(pTabList);
    pMsgList->setObjectName(QStringLiteral("msgList"));
    auto *pMsgListLayout = bareRow(pMsgList, "horizontalLayout_7");
    auto *pMsgArea = new QWidget(pMsgList);
    pMsgArea->setObjectName(QStringLiteral("msgArea"));
    auto *pMsgAreaLayout = bareColumn(pMsgArea, "verticalLayout_6");
    m_pMsgTopArea = new PlatformButtonWidget(pMsgArea);
    m_pMsgTopArea->setObjectName(QStringLiteral("msg_top_area"));
    m_pMsgTopArea->setCursor(Qt::PointingHandCursor);
    m_pMsgTopArea->setStyleSheet(
        QStringLiteral("#msg_top_area {\n\tbackground: rgba(0,0,0,0);\n}"));
    auto *pMsgTopLayout = bareRow(m_pMsgTopArea, "horizontalLayout_8", 3);
    m_pBtnMsg = new PlatformLabelNormal(m_pMsgTopArea);
    m_pBtnMsg->setObjectName(QStringLiteral("btnMsg"));
    m_pBtnMsg->setStyleSheet(QStringLiteral("#btnMsg {\n\tcolor: #687583;\n}"));
    m_pBtnMsg->setToolTip(QString());
    pMsgTopLayout->addWidget(m_pBtnMsg);
    pMsgTopLayout->addWidget(redPointArea(m_pMsgTopArea, "redpoint_msg_Area", "verticalLayout_7",
                                 &m_pRedpointMsg, "redpoint_msg", false),
        0, Qt::AlignTop);
    pMsgAreaLayout->addWidget(m_pMsgTopArea);
    m_pMarkMsg = mark(pMsgArea, "mark_msg", "rgba(0,0,0,0)");
    pMsgAreaLayout->addWidget(m_pMarkMsg);
    pMsgListLayout->addWidget(pMsgArea, 0, Qt::AlignHCenter);
    pTabLayout->addWidget(pMsgList);

    // The arrow is connected by hand. The slot's name also fits Qt's on_<object>_<signal> pattern,
    // so a connectSlotsByName call on this form would connect it a second time and run it twice
    // for one click.
    connect(
        m_pDropdownIcon, &QPushButton::clicked, this, &FormConversation::on_dropdown_icon_clicked);
}

void FormConversation::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    m_pCourseType->setText(tr("Courses"));
    m_pBtnMsg->setText(tr("Message"));
    m_pRedpointCourse->setText(QString());
    m_pRedpointMsg->setText(QString());
    m_pMarkCourse->setText(QString());
    m_pMarkMsg->setText(QString());
    m_pChatEmptyPlaceholder->setText(QString());
}

// Needs the two lists as well as the heads, since their unread signals are joined to the red
// points here. Totals that a list announces before this call don't reach the heads.
void FormConversation::connectTabHeads()
{
    connect(m_pCourseList, &FormCourseList::notifyUpdateAllUnreadMsgNum, this,
        &FormConversation::onCourseUnread);
    connect(m_pMessageList, &FormMessageList::notifyUpdateAllUnreadMsgNum, this,
        &FormConversation::onMessageUnread);
    // The head's text acts as the head, and the head's children follow its
    // hover and press.
    connect(m_pCourseType, &QPushButton::clicked, m_pCourseTopArea, &PlatformButtonWidget::clicked);
    m_pCourseTopArea->setParentEventEnabled(true);
    connect(m_pCourseTopArea, &PlatformButtonWidget::clicked, this,
        &FormConversation::onCourseHeadClicked);
    connect(
        m_pMsgTopArea, &PlatformButtonWidget::clicked, this, &FormConversation::onMsgBtnClicked);
}

// ---- inner tabs ------------------------------------------------------------------

void FormConversation::onCourseClicked()
{
    // The tab is set before anything else because updateTabHeads at the end picks the looks from
    // it.
    m_nInnerTab = InnerTabCourses;
    if (m_pScrollView && m_pCourseList)
        m_pScrollView->scrollToItem(m_pCourseList, false, false, true);
    // The message list's chat makes room without losing its selection; the
    // course list's selected chat comes back.
    if (m_pMessageList)
        m_pMessageList->reselectItem();
    // reselectItem above ends in the page's onHideChatFrame and this call in onOpenChatFrame.
    // Keeping that order makes the opening of the course's chat the last thing the page is told.
    if (m_pCourseList)
        m_pCourseList->refreshSelection(true);
    onCheckSelectEmpty();
    updateTabHeads();
}

// The mirror image of onCourseClicked: the course list's chat is hidden first, then the message
// list's selected chat is opened again.
void FormConversation::onMsgBtnClicked()
{
    m_nInnerTab = InnerTabMessages;
    // Sliding to the messages, jumping back to the courses.
    if (m_pScrollView && m_pMessageList)
        m_pScrollView->scrollToItem(m_pMessageList, false, true, true);
    if (m_pCourseList)
        m_pCourseList->reselectItem();
    if (m_pMessageList)
        m_pMessageList->refreshSelection(true);
    onCheckSelectEmpty();
    updateTabHeads();
}

// Moves the view and records the tab, but leaves the selections, the chat page and the looks of
// the heads alone; a caller that wants the heads to follow has to run updateTabHeads. The animated
// flag matters for the messages only, as going to the courses is a jump either way.
void FormConversation::setInnerTab(int tab, bool animated)
{
    m_nInnerTab = tab;
    if (!m_pScrollView)
        return;
    if (tab == InnerTabCourses && m_pCourseList)
        m_pScrollView->scrollToItem(m_pCourseList, false, false, true);
    else if (tab == InnerTabMessages && m_pMessageList)
        m_pScrollView->scrollToItem(m_pMessageList, false, animated, true);
}

// For a tab that is neither courses nor messages the heads keep the look they had. The arrow's
// picture is set here too, so a call while the filter menu is open replaces the open picture.
void FormConversation::updateTabHeads()
{
    const bool bCourses = m_nInnerTab == InnerTabCourses;
    if (!bCourses && m_nInnerTab != InnerTabMessages)
        return;
    m_pMarkCourse->setStyleSheet(QLatin1String(bCourses ? kMarkCurrent : kMarkOther));
    m_pMarkMsg->setStyleSheet(QLatin1String(bCourses ? kMarkOther : kMarkCurrent));
    m_pCourseType->setStyleSheet(bCourses ? QStringLiteral("border: none; color: #2F5AFF")
                                          : QStringLiteral("border: none; color: #687583"));
    m_pBtnMsg->setStyleSheet(
        bCourses ? QStringLiteral("color: #687583") : QStringLiteral("color: #2F5AFF"));
    m_pDropdownIcon->setStyleSheet(QLatin1String(bCourses ? kDropdownCurrent : kDropdownOther));
}

// ---- red points and the unread total ---------------------------------------------

void FormConversation::onCourseUnread(uint msgNum)
{
    // The point's visibility is more than looks: onTabSelectChanged reads it back to decide where
    // the next unread conversation is to be looked for.
    m_pRedpointCourse->setVisible(msgNum != 0);
    m_nCourseUnread = msgNum;
    announceUnreadTotal();
}

void FormConversation::onMessageUnread(uint msgNum)
{
    m_pRedpointMsg->setVisible(msgNum != 0);
    m_nMessageUnread = msgNum;
    announceUnreadTotal();
}

// One operand is widened to 64 bits before the addition. With 4,000,000,000 and 500,000,000 a
// 32-bit sum would wrap to 205,032,704, while here 4,500,000,000 reaches saturatedCount whole.
void FormConversation::announceUnreadTotal()
{
    // Each list's total is saturated already; their sum must not wrap past
    // the badge's range either.
    const uint uTotal
        = ConversationItem::saturatedCount(quint64(m_nCourseUnread) + m_nMessageUnread);
    ConversationShell *pShell = ConversationShell::instance();
    pShell->leftBarUpdateUnreadMsgNum(uTotal);
    pShell->trayUpdateUnreadMsgCount(uTotal);
}

// ---- the main window's page ------------------------------------------------------

void FormConversation::onTabSelectChanged(FormMainTabType tabType, bool byClicked)
{
    m_nCurMainTab = tabType;
    // m_nLastMainTab tells arriving on this page from clicking again while on it. Leaving stores
    // the other tab, the first call after coming back stores the conversation tab and stops, and a
    // further call gets past both checks.
    if (tabType != FormMainTabConversation) {
        m_nLastMainTab = tabType;
        return;
    }
    if (m_nLastMainTab != FormMainTabConversation) {
        m_nLastMainTab = FormMainTabConversation;
        return;
    }
    // A repeated selection that the user didn't click must not move the lists, so it just brings
    // the empty page up to date.
    if (!byClicked) {
        onCheckSelectEmpty();
        return;
    }
    // The conversation button clicked again: on to the next unread
    // conversation. The red points count only as seen on screen, so nothing
    // moves while the web space covers the lists.
    if (m_nInnerTab == InnerTabCourses) {
        // The current tab's own red point goes first; the other tab is entered only when this one
        // has nothing unread to show.
        if (m_pRedpointCourse->isVisible()) {
            // The red point stands for the courses of every kind, while a filter may be hiding the
            // one that is unread. With the filter on ordered courses and the only unread one
            // managed, bOrderedUnread is false, so the filter goes back to all before the list
            // scrolls.
            if (m_nCourseFilter != CourseFilterAll && m_pCourseList) {
                CourseCounts counts;
                m_pCourseList->getCourseCounts(counts);
                bool bFilterUnread = false;
                if (m_nCourseFilter == CourseFilterOrdered)
                    bFilterUnread = counts.bOrderedUnread;
                else if (m_nCourseFilter == CourseFilterCreated)
                    bFilterUnread = counts.bCreatedUnread;
                else if (m_nCourseFilter == CourseFilterManaged)
                    bFilterUnread = counts.bManagedUnread;
                if (!bFilterUnread) {
                    m_nCourseFilter = CourseFilterAll;
                    // The filter must be lifted before onCourseClicked. That call reopens the
                    // selected course, and the list opens a chat only for a row that isn't hidden.
                    m_pCourseList->setFilter(CourseFilterAll);
                    onCourseClicked();
                    m_pCourseType->setText(tr("Courses"));
                    onCheckSelectEmpty();
                }
            }
            if (m_pCourseList)
                m_pCourseList->scrollToNextUnread();
        } else if (m_pRedpointMsg->isVisible()) {
            onMsgBtnClicked();
            if (m_pMessageList)
                m_pMessageList->scrollToNextUnread();
        }
    } else if (m_nInnerTab == InnerTabMessages) {
        // The same choice from the message side. The course filter is not adjusted on this path.
        if (m_pRedpointMsg->isVisible()) {
            if (m_pMessageList)
                m_pMessageList->scrollToNextUnread();
        } else if (m_pRedpointCourse->isVisible()) {
            onCourseClicked();
            if (m_pCourseList)
                m_pCourseList->scrollToNextUnread();
        }
    }
    onCheckSelectEmpty();
}

// ---- the course filter -----------------------------------------------------------

void FormConversation::onCourseHeadClicked()
{
    // While the messages are shown, the first click on the head just switches to the courses; the
    // filter menu takes another click.
    if (m_nInnerTab == InnerTabCourses) {
        showCourseFilterMenu();
        return;
    }
    // The press that closed a menu opened from the arrow ends here.
    m_bFilterMenuShown = false;
    onCourseClicked();
}

void FormConversation::on_dropdown_icon_clicked(bool checked)
{
    Q_UNUSED(checked)
    showCourseFilterMenu();
}

// Runs for the head and for the arrow alike. m_bFilterMenuShown is set once the menu is up and may
// stay set after the menu has closed, which marks the click that is still to come as part of the
// closing.
void FormConversation::showCourseFilterMenu()
{
    // The press on the head that closed the menu is this click: it only
    // closes.
    if (m_bFilterMenuShown) {
        m_bFilterMenuShown = false;
        return;
    }
    // A new menu every time: a closed menu stays registered until it is
    // deleted, so looking one up could find a closing menu with old counts
    // and connections made once more.
    const int nMenuId = ArrowMenu::createMenu(ArrowMenu::AboveArrowDown, window(), false);
    ArrowMenu *pMenu = ArrowMenu::findMenu(nMenuId);
    if (!pMenu)
        return;
    // The handlers below compare against this id, so a signal that arrives late from an earlier
    // menu is dropped and can't change the filter or the state of the new one.
    m_nFilterMenuId = nMenuId;

    CourseCounts counts;
    if (m_pCourseList)
        m_pCourseList->getCourseCounts(counts);
    pMenu->setMinWidth(kFilterMenuMinWidth);
    // Puts the count into the translated text: 2 ordered, 1 created and 3 managed courses give
    // "All  (6)" in the first entry. Courses whose kind is unknown to the list are in none of the
    // three counts and so not in that sum.
    const auto entry
        = [](const QString &text, int count) { return text.arg(count, 0, 10, QLatin1Char(' ')); };
    // The entries' ids are the filter values themselves, which lets the click handler pass itemId
    // straight to selectCourseFilter.
    pMenu->addItem(CourseFilterAll,
        entry(tr("All  (%1)"), counts.nOrdered + counts.nCreated + counts.nManaged));
    pMenu->addItem(CourseFilterOrdered, entry(tr("My Ordered  (%1)"), counts.nOrdered));
    pMenu->addItem(CourseFilterCreated, entry(tr("My Created  (%1)"), counts.nCreated));
    pMenu->addItem(CourseFilterManaged, entry(tr("My Managed  (%1)"), counts.nManaged));

    // Connections of menus that are gone have ended by themselves.
    m_filterMenuConnections.erase(
        std::remove_if(m_filterMenuConnections.begin(), m_filterMenuConnections.end(),
            [](const QMetaObject::Connection &c) { return !c; }),
        m_filterMenuConnections.end());
    m_filterMenuConnections.append(
        connect(pMenu, &ArrowMenu::onMenuItemClicked, this, [this](int menuId, int itemId) {
            if (menuId == m_nFilterMenuId)
                selectCourseFilter(itemId, true);
        }));
    m_filterMenuConnections.append(connect(
        pMenu, &ArrowMenu::onMenuDestroy, this, [this, nMenuId] { onFilterMenuClosed(nMenuId); }));
    m_pDropdownIcon->setStyleSheet(QLatin1String(kDropdownOpen));
    pMenu->popupAtWidget(m_pCourseTopArea, false, QPoint(0, 0));
    // Set last, after the early return for a menu that wasn't found. Were it set before that
    // return, the next click on the head would be swallowed with no menu to close.
    m_bFilterMenuShown = true;
}

void FormConversation::onFilterMenuClosed(int menuId)
{
    // A closed menu can be destroyed after its successor has opened. Without this check its late
    // signal would clear the flag and reset the arrow of the menu now on screen.
    if (menuId != m_nFilterMenuId)
        return;
    // Only a press on the head closes the menu and then clicks the head; any
    // other end (a press elsewhere, the window losing focus) leaves nothing
    // to swallow.
    const bool bPressed = QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton);
    // The cursor is brought into the head's own coordinates because rect() starts at 0,0 there. A
    // press inside with a button still down leaves the flag set, and the click that follows clears
    // it in showCourseFilterMenu instead of opening a new menu.
    const QPoint cursor = m_pCourseTopArea->mapFromGlobal(QCursor::pos());
    if (!bPressed || !m_pCourseTopArea->rect().contains(cursor))
        m_bFilterMenuShown = false;
    m_pDropdownIcon->setStyleSheet(QLatin1String(kDropdownCurrent));
}

// A value outside the four filters leaves the text as it is.
void FormConversation::setCourseHeadText(int filter)
{
    switch (filter) {
    case CourseFilterOrdered:
        m_pCourseType->setText(tr("My Ordered"));
        break;
    case CourseFilterCreated:
        m_pCourseType->setText(tr("My Created"));
        break;
    case CourseFilterManaged:
        m_pCourseType->setText(tr("My Managed"));
        break;
    case CourseFilterAll:
        m_pCourseType->setText(tr("Courses"));
        break;
    default:
        break;
    }
}

// With force, which the menu uses, the given filter is taken as it is. Without it the call may
// only keep the current filter or widen it to all, so that a chat about to be shown isn't filtered
// away.
void FormConversation::selectCourseFilter(int filter, bool force)
{
    int nNew = filter;
    if (!force) {
        // Nothing is hidden by kind under this filter, so there is nothing to widen, and the tab
        // isn't switched either.
        if (m_nCourseFilter == CourseFilterAll)
            return;
        // With the ordered filter on, an ordered course keeps it, while a created one leads to all
        // courses and not to the created filter.
        nNew = filter == m_nCourseFilter ? filter : int(CourseFilterAll);
    }
    m_nCourseFilter = nNew;
    if (m_pCourseList)
        m_pCourseList->setFilter(nNew);
    // Even when setFilter finds the filter unchanged and returns at once, this still brings the
    // courses tab forward and reopens the selected course.
    onCourseClicked();
    setCourseHeadText(nNew);
    onCheckSelectEmpty();
}

// The role numbers are grouped as in FormConversationItemList::courseKindFlags: 0 ordered, 2
// created, and 1, 3 and 4 managed. The two have to agree, or the filter kept here would hide the
// very course it was fitted to. An unknown role leaves the filter alone.
void FormConversation::fitCourseFilterToChat(uint groupId)
{
    switch (Util::Data::getMyselfIdentity(groupId)) {
    case 0:
        selectCourseFilter(CourseFilterOrdered, false);
        break;
    case 2:
        selectCourseFilter(CourseFilterCreated, false);
        break;
    case 1:
    case 3:
    case 4:
        selectCourseFilter(CourseFilterManaged, false);
        break;
    default:
        break;
    }
}
