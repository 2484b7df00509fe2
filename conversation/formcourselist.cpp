/*
 * Puts a toolbar above an area that holds either the conversation list or one of four empty pages,
 * picked by the current filter. Calls from outside go to the list behind a null test, because the
 * guarded pointer turns null once the list is destroyed. Whether rows or an empty page show is
 * decided in updateEmptyPage(), reached directly after several of these calls and also through the
 * list's onItemsChanged signal. The buttons and links of the empty pages lead to the find tab or
 * to the create-group window.
 */
#include "conversation/formcourselist.h"

#include <QLabel>
#include <QVBoxLayout>

#include "conversation/conversationshell.h"
#include "conversation/formconversationitemlist.h"
#include "conversation/formconversationtoolbar.h"
#include "toolkit/barerow.h"
#include "toolkit/commontreeview.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

namespace {

// The label hands its clicks to the program: the href of a clicked link arrives as the argument of
// linkActivated.
PlatformLabelNormal *makeLinkLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *pLabel = new PlatformLabelNormal(parent);
    pLabel->setObjectName(QLatin1String(name));
    pLabel->setTextFormat(Qt::RichText);
    // With external opening on, Qt would pass the href to the desktop instead of emitting
    // linkActivated, and these hrefs are plain words, not addresses.
    pLabel->setOpenExternalLinks(false);
    pLabel->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    pLabel->setText(text);
    return pLabel;
}

// The name serves twice, as object name and as style selector: "btnCreate" gives "#btnCreate
// {...}", so the border applies to this button alone. The 12px radius is half the height of 24,
// which makes the ends half circles.
PlatformPushButtonNormal *makeRoundButton(QWidget *parent, const char *name, const QString &text)
{
    auto *pButton = new PlatformPushButtonNormal(parent);
    pButton->setObjectName(QLatin1String(name));
    pButton->setFixedSize(100, 24);
    pButton->setCursor(Qt::PointingHandCursor);
    pButton->setStyleSheet(QStringLiteral("#%1 {\n\tborder: 1px solid #2F5AFF;\n\tborder-radius: "
                                          "12px;\n\tcolor: #2F5AFF;\n}")
                               .arg(QLatin1String(name)));
    pButton->setText(text);
    return pButton;
}

} // namespace

// setupUi() comes first because the connections below need the widgets to exist.
FormCourseList::FormCourseList(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    m_nFilter = CourseFilterAll;
    // Set before the list is connected, so a signal raised by this call would not reach the pane.
    m_pList->setTypeMask(ChatFrameTgroup);
    // Signal to signal: the list's unread total leaves the pane unchanged, with no slot between.
    connect(m_pList, &FormConversationItemList::notifyUpdateAllUnreadMsgNum, this,
        &FormCourseList::notifyUpdateAllUnreadMsgNum);
    connect(
        m_pList, &FormConversationItemList::onItemsChanged, this, &FormCourseList::onItemsChanged);
    connect(m_pLabelFoundpage, &QLabel::linkActivated, this, &FormCourseList::onLinkActivated);
    connect(m_pLabelCreateCourse, &QLabel::linkActivated, this, &FormCourseList::onLinkActivated);
    connect(
        m_pBtnGoFoundpage, &QPushButton::clicked, this, &FormCourseList::on_btnGoFoundpage_clicked);
    connect(m_pBtnCreate, &QPushButton::clicked, this, &FormCourseList::on_btnCreate_clicked);
    // Only the icon and title of each empty page show, for good.
    m_pAllBottom->hide();
    m_pJoinBottom->hide();
    m_pCreateBottom->hide();
}

FormCourseList::~FormCourseList()
{
    // The list announces its rows while it goes; the pane is no longer there
    // to hear it.
    if (m_pList)
        disconnect(m_pList, nullptr, this, nullptr);
    // The labels are child widgets, which the QWidget destructor deletes after this class's own
    // part is gone, so their connections are cut here while the pane is still whole.
    disconnect(m_pLabelFoundpage, nullptr, this, nullptr);
    disconnect(m_pLabelCreateCourse, nullptr, this, nullptr);
}

// Creates all widgets once. Later code only shows and hides the list and the pages; it does not
// build them again.
void FormCourseList::setupUi()
{
    setObjectName(QStringLiteral("FormCourseList"));
    resize(303, 627);
    setWindowTitle(QStringLiteral("Form"));
    QVBoxLayout *pLayout = bareColumn(this, "verticalLayout", 0);

    m_pToolbar = new FormConversationToolbar(this);
    m_pToolbar->setObjectName(QStringLiteral("toolbar"));
    m_pToolbar->setMinimumSize(0, 60);
    m_pToolbar->setMaximumSize(16777215, 60);
    pLayout->addWidget(m_pToolbar);

    // A plain container, distinct from m_pList: it stacks the real list and the empty area in one
    // column, and updateEmptyPage() keeps one of the two visible.
    auto *pList = new QWidget(this);
    pList->setObjectName(QStringLiteral("list"));
    QVBoxLayout *pListLayout = bareColumn(pList, "layoutConverList", 0);
    pLayout->addWidget(pList);

    m_pList = new FormConversationItemList(pList);
    m_pList->setObjectName(QStringLiteral("conversationList"));
    pListLayout->addWidget(m_pList);

    m_pWidgetEmpty = new QWidget(pList);
    m_pWidgetEmpty->setObjectName(QStringLiteral("widgetEmpty"));
    pListLayout->addWidget(m_pWidgetEmpty);
    QVBoxLayout *pEmptyLayout = bareColumn(m_pWidgetEmpty, "verticalLayout_2", 0);

    EmptyPage all
        = makeEmptyPage("empty_all", "verticalLayout_5", 32, "all_top", "verticalLayout_4",
            "icon_all", "title_all", tr("No Courses"), "all_bottom", "verticalLayout_3");
    m_pEmptyAll = all.page;
    m_pAllBottom = all.bottom;
    // The form's own rich text with its words filled in; nothing from outside
    // goes into it.
    m_pLabelFoundpage = makeLinkLabel(m_pAllBottom, "label_foundpage",
        tr("<html><head/><body>\n            <p><span style=\" color:#687583;\">1.%1</span>\n"
           "            <a href=\"go-to-foundpage\"><span style=\" text-decoration: none; "
           "color:#2F5AFF;\">%2</span></a></p>\n          </body></html>")
            .arg(tr("Want to study?"), tr("Let's find more courses.")));
    // The hrefs of both labels are keys that onLinkActivated() compares exactly. The markup itself
    // goes through tr(), so a translation has to keep the href and both placeholders. The
    // two-argument arg() fills %1 and %2 in one pass, so a percent sign in the first phrase is not
    // taken for a placeholder.
    m_pLabelCreateCourse = makeLinkLabel(m_pAllBottom, "label_create_course",
        tr("<html><head/><body>\n            <p><span style=\" color:#687583;\">2.%1</span>\n"
           "            <a href=\"create-course\"><span style=\" text-decoration: none; "
           "color:#2F5AFF;\">%2</span></a></p>\n          </body></html>")
            .arg(tr("Are you a teacher? "), tr("Let's create more courses.")));
    m_pAllBottom->layout()->addWidget(m_pLabelFoundpage);
    m_pAllBottom->layout()->addWidget(m_pLabelCreateCourse);
    static_cast<QBoxLayout *>(m_pAllBottom->layout())->setAlignment(Qt::AlignHCenter);
    pEmptyLayout->addWidget(m_pEmptyAll, 0, Qt::AlignVCenter);

    EmptyPage join = makeEmptyPage("empty_join", "verticalLayout_8", 32, "join_top",
        "verticalLayout_7", "icon_top", "title_join", tr("oops! no courses yet - join"),
        "join_bottom", "verticalLayout_6");
    m_pEmptyJoin = join.page;
    m_pJoinBottom = join.bottom;
    m_pBtnGoFoundpage = makeRoundButton(m_pJoinBottom, "btnGoFoundpage", tr("Find more"));
    // QLayout::addWidget() takes no stretch or alignment, hence the cast to the box type. It holds
    // because bareColumn() makes a QVBoxLayout.
    static_cast<QBoxLayout *>(m_pJoinBottom->layout())
        ->addWidget(m_pBtnGoFoundpage, 0, Qt::AlignHCenter);
    pEmptyLayout->addWidget(m_pEmptyJoin, 0, Qt::AlignVCenter);

    // The null names mean that no bottom part is made, so managed.bottom stays null and is not
    // stored. The page is also added without an alignment, so it fills its cell instead of being
    // centred vertically like the other three.
    EmptyPage managed = makeEmptyPage("empty_managed", "verticalLayout_11", -1, "managed_top",
        "verticalLayout_10", "icon_managed", "title_managed", tr("oops! no courses yet--managed"),
        nullptr, nullptr);
    m_pEmptyManaged = managed.page;
    pEmptyLayout->addWidget(m_pEmptyManaged);

    EmptyPage create = makeEmptyPage("empty_create", "verticalLayout_14", 32, "create_top",
        "verticalLayout_13", "icon_create", "title_create", tr("oops! no courses yet--created"),
        "create_bottom", "verticalLayout_12");
    m_pEmptyCreate = create.page;
    m_pCreateBottom = create.bottom;
    m_pBtnCreate = makeRoundButton(m_pCreateBottom, "btnCreate", tr("Create more "));
    static_cast<QBoxLayout *>(m_pCreateBottom->layout())
        ->addWidget(m_pBtnCreate, 0, Qt::AlignHCenter);
    pEmptyLayout->addWidget(m_pEmptyCreate, 0, Qt::AlignVCenter);
}

// Builds one page as a child of m_pWidgetEmpty, which must exist already: an icon over a title,
// then an optional bottom part that is left empty for the caller. The page is not added to the
// empty area's layout here, since the caller chooses its alignment. The icon and title names also
// become style selectors, so each must be unique enough to match only its own label.
FormCourseList::EmptyPage FormCourseList::makeEmptyPage(const char *pageName,
    const char *layoutName, int spacing, const char *topName, const char *topLayoutName,
    const char *iconName, const char *titleName, const QString &title, const char *bottomName,
    const char *bottomLayoutName)
{
    EmptyPage empty;
    empty.page = new QWidget(m_pWidgetEmpty);
    empty.page->setObjectName(QLatin1String(pageName));
    QVBoxLayout *pLayout = bareColumn(empty.page, layoutName, spacing);

    auto *pTop = new QWidget(empty.page);
    pTop->setObjectName(QLatin1String(topName));
    QVBoxLayout *pTopLayout = bareColumn(pTop, topLayoutName, 6);
    auto *pIcon = new QLabel(pTop);
    pIcon->setObjectName(QLatin1String(iconName));
    pIcon->setFixedSize(20, 20);
    pIcon->setText(QString());
    // The label has no text; the picture is its background, drawn within the fixed 20 by 20 size.
    // For "icon_all" the rule starts with "#icon_all".
    pIcon->setStyleSheet(QStringLiteral("#%1 {\n\tbackground-image: "
                                        "url(:/res/content_bottom/conversation/"
                                        "empty_placeholder.png);\n}")
                             .arg(QLatin1String(iconName)));
    pTopLayout->addWidget(pIcon, 0, Qt::AlignHCenter);
    auto *pTitle = new PlatformLabelNormal(pTop);
    pTitle->setObjectName(QLatin1String(titleName));
    pTitle->setAlignment(Qt::AlignCenter);
    pTitle->setStyleSheet(
        QStringLiteral("#%1 {\n\tcolor: #687583\n}").arg(QLatin1String(titleName)));
    pTitle->setText(title);
    pTopLayout->addWidget(pTitle);
    pLayout->addWidget(pTop);

    // bottomLayoutName is read only in this branch. When it is skipped, empty.bottom keeps its
    // null default, so a caller must not use it.
    if (bottomName) {
        empty.bottom = new QWidget(empty.page);
        empty.bottom->setObjectName(QLatin1String(bottomName));
        bareColumn(empty.bottom, bottomLayoutName, 0);
        pLayout->addWidget(empty.bottom);
    }
    return empty;
}

// Null once the list has been destroyed.
FormConversationItemList *FormCourseList::list() const
{
    return m_pList;
}

// Uses isHidden(), not isVisible(): it reports the widget's own hidden state, so the answer also
// holds while the pane or its window is not on screen. The area is tested first because the pages
// keep their old state while rows are shown. Null can also mean that the filter matches none of
// the four pages.
QWidget *FormCourseList::shownEmptyPage() const
{
    if (m_pWidgetEmpty->isHidden())
        return nullptr;
    for (QWidget *pPage : {m_pEmptyAll, m_pEmptyJoin, m_pEmptyManaged, m_pEmptyCreate}) {
        if (!pPage->isHidden())
            return pPage;
    }
    return nullptr;
}

// Reads the row count and the filter afresh each time, so repeated calls give the same result.
// With CourseFilterCreated and 0 shown rows, the area appears, all pages are hidden, the create
// page is shown and the list is hidden. With 2 shown rows, the area is hidden and the list comes
// back. A destroyed list counts as empty.
void FormCourseList::updateEmptyPage()
{
    const bool bEmpty = !m_pList || m_pList->shownCount() == 0;
    m_pWidgetEmpty->setVisible(bEmpty);
    if (bEmpty) {
        // Hiding all four first leaves at most one page visible. A filter without a case below
        // leaves the area blank.
        for (QWidget *pPage : {m_pEmptyAll, m_pEmptyCreate, m_pEmptyJoin, m_pEmptyManaged})
            pPage->hide();
        switch (m_nFilter) {
        case CourseFilterOrdered:
            m_pEmptyJoin->show();
            break;
        case CourseFilterCreated:
            m_pEmptyCreate->show();
            break;
        case CourseFilterManaged:
            m_pEmptyManaged->show();
            break;
        case CourseFilterAll:
            m_pEmptyAll->show();
            break;
        default:
            break;
        }
    }
    if (m_pList)
        m_pList->setVisible(!bEmpty);
}

// ---- the page's calls ----------------------------------------------------------

void FormCourseList::addTreeItem(ChatFrameType type, uint id, SortType sortType, bool bTopmost)
{
    // The empty page is chosen again straight after the add, without waiting for the list's
    // signal.
    if (m_pList)
        m_pList->addTreeItem(type, id, sortType, bTopmost);
    updateEmptyPage();
}

// The id is taken as that of a tgroup, the one type this pane's list is set to.
void FormCourseList::clearConversationUnreadMsg(uint id)
{
    if (m_pList)
        m_pList->clearTgroupUnreadMsg(id);
}

void FormCourseList::refreshSelection(bool bReopen)
{
    if (m_pList)
        m_pList->refreshSelection(bReopen);
    updateEmptyPage();
}

void FormCourseList::setFilter(int filter)
{
    // The field first: the list announces its shown rows as it filters, and
    // the empty page must be the new filter's. The list may leave the count
    // as it was (one empty filter for another), so the page is chosen again
    // afterwards in any case.
    m_nFilter = filter;
    if (m_pList)
        m_pList->setFilter(filter);
    updateEmptyPage();
}

// Without a list the counts are left untouched, so the caller should initialise them before the
// call.
void FormCourseList::getCourseCounts(CourseCounts &counts) const
{
    if (m_pList)
        m_pList->getCourseCounts(counts);
}

ConversationItem *FormCourseList::getSelectedItem() const
{
    return m_pList ? m_pList->getSelectedItem() : nullptr;
}

uint FormCourseList::getUnreadMsgNum(ChatFrameType type, uint id) const
{
    return m_pList ? m_pList->getUnreadMsgNum(type, id) : 0;
}

void FormCourseList::reselectItem()
{
    if (m_pList)
        m_pList->reselectItem();
}

void FormCourseList::clearAllUnread()
{
    if (m_pList)
        m_pList->clearAllUnread();
}

// False when the list is gone as well as when the list itself returns false.
bool FormCourseList::scrollToNextUnread()
{
    return m_pList && m_pList->scrollToNextUnread();
}

// Goes straight to the list's removeTreeItem(), unlike closeConversation(), and then chooses the
// empty page again.
void FormCourseList::removeConversation(ChatFrameType type, uint id)
{
    if (m_pList)
        m_pList->removeTreeItem(type, id);
    updateEmptyPage();
}

// Shares the slot's path. Neither calls updateEmptyPage(), so the empty page follows only when the
// list emits onItemsChanged.
void FormCourseList::closeConversation(ChatFrameType type, uint id, bool bSort)
{
    onNotifyRemoveTreeItem(type, id, bSort);
}

void FormCourseList::showChat(ChatFrameType type, uint id)
{
    if (m_pList)
        m_pList->showChat(type, id);
    updateEmptyPage();
}

void FormCourseList::updateItemWidgets(int parts)
{
    if (m_pList)
        m_pList->updateItemWidgets(parts);
}

// Passes the ordering on to the list, so the rows have a single sort rule. Without a list, 0 makes
// any two items equal.
int FormCourseList::compare(CommonTreeViewItem *a, CommonTreeViewItem *b)
{
    return m_pList ? m_pList->compare(a, b) : 0;
}

// ---- slots ---------------------------------------------------------------------

void FormCourseList::onNotifyAddTreeItem(
    ChatFrameType type, uint uID, SortType sort_type, bool bTopmost)
{
    // Unlike addTreeItem(), this slot leaves the empty page to the list's onItemsChanged signal.
    if (m_pList)
        m_pList->addTreeItem(type, uID, sort_type, bTopmost);
}

void FormCourseList::onNotifyRemoveTreeItem(ChatFrameType type, uint uID, bool bSort)
{
    if (m_pList)
        m_pList->onNotifyRemoveTreeItem(type, uID, bSort, true);
}

void FormCourseList::onNotifyUpdateTreeItem(
    ChatFrameType type, uint uID, const char *lpLastMsg, SortType sort_type, bool bUpdateAvatar)
{
    if (m_pList)
        m_pList->updateTreeItem(type, uID, lpLastMsg, sort_type, bUpdateAvatar, false);
}

void FormCourseList::onNotifyUpdateLastMsg(ChatFrameType type, uint uID, const char *lpLastMsg,
    eChatMsgType uMsgContentType, bool isGroupNotice)
{
    if (m_pList)
        m_pList->onNotifyUpdateLastMsg(type, uID, lpLastMsg, uMsgContentType, isGroupNotice);
}

// The empty page is chosen again afterwards, in case the message changed the number of shown rows.
void FormCourseList::onNotifyRemoteMessage(
    ChatFrameType chatType, uint id, IMessage *pMessage, bool isCurrentTabSelected)
{
    if (m_pList)
        m_pList->onNotifyRemoteMessage(chatType, id, pMessage, isCurrentTabSelected);
    updateEmptyPage();
}

// Only objectID matters here: the unread count of that tgroup is cleared, whether or not its row
// is selected.
void FormCourseList::onSendMessage(ChatFrameType chatType, uint objectID, qulonglong msgID)
{
    Q_UNUSED(chatType)
    Q_UNUSED(msgID)
    if (m_pList)
        m_pList->clearTgroupUnreadMsg(objectID);
}

void FormCourseList::onNotifyTreeItemSelected(CommonTreeViewItem *itemSelected)
{
    if (m_pList)
        m_pList->onNotifyTreeItemSelected(itemSelected, true);
}

void FormCourseList::onNotifyTreeItemSelectedForDataReport(CommonTreeViewItem *itemSelected)
{
    if (m_pList)
        m_pList->onNotifyTreeItemSelectedForDataReport(itemSelected);
}

void FormCourseList::onNotifyTreeItemElementClicked(
    ConversationItem *pItemClicked, QString strElementName)
{
    if (m_pList)
        m_pList->onNotifyTreeItemElementClicked(pItemClicked, strElementName);
}

void FormCourseList::onNotifyTreeItemMouseHover(CommonTreeViewItem *item)
{
    if (m_pList)
        m_pList->onNotifyTreeItemMouseHover(item);
}

void FormCourseList::onNotifyTreeItemMouseLeave(CommonTreeViewItem *item)
{
    if (m_pList)
        m_pList->onNotifyTreeItemMouseLeave(item);
}

void FormCourseList::onNotifyTreeItemRClicked(CommonTreeViewItem *item)
{
    if (m_pList)
        m_pList->onNotifyTreeItemRClicked(item);
}

// The count is ignored because updateEmptyPage() asks the list for its shown rows itself, which
// keeps one source for the decision.
void FormCourseList::onItemsChanged(std::size_t count)
{
    Q_UNUSED(count)
    updateEmptyPage();
}

void FormCourseList::on_btnCreate_clicked(bool checked)
{
    Q_UNUSED(checked)
    FormConversationToolbar::openCreateGroupWindow();
}

// Also called by onLinkActivated(), so the button and the link end on the same tab. The flag is
// unused, which is why the link can pass false.
void FormCourseList::on_btnGoFoundpage_clicked(bool checked)
{
    Q_UNUSED(checked)
    ConversationShell *pShell = ConversationShell::instance();
    // The left bar and the content are switched by separate calls, so both have to name the same
    // tab.
    pShell->leftBarUserSwitchTab(FormMainTabFoundpage);
    pShell->contentSwitchToTab(FormMainTabFoundpage, true);
}

// Compares the whole href, case included; an unknown link does nothing.
void FormCourseList::onLinkActivated(const QString &link)
{
    if (link == QLatin1String("go-to-foundpage"))
        on_btnGoFoundpage_clicked(false);
    else if (link == QLatin1String("create-course"))
        FormConversationToolbar::openCreateGroupWindow();
}
