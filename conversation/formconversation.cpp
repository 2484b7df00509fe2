/*
 * Builds the conversation page and carries calls between its two lists and the chat-frame library.
 * Operations on a conversation are routed by kind: groups go to the course list, other kinds to
 * the message list. Opening a chat ends in onOpenChatFrame, which places the panel in the chat
 * area; closing goes through onCloseChatFrame, which either finishes at once or waits in
 * m_pendingCloses for the panel's signal. The tab in front, m_nInnerTab, decides which list is
 * laid out again and whose selection hides the placeholder. The lists exist only when the
 * constructor got a chat-frame manager, so methods that can run without them must test the
 * pointers.
 */
#include "conversation/formconversation.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include "chatframe/chatframemanager.h"
#include "conversation/conversationitem.h"
#include "conversation/conversationlistshadow.h"
#include "conversation/conversationshell.h"
#include "conversation/conversationutil.h"
#include "conversation/conversationwebcontainer.h"
#include "conversation/formconversationitemlist.h"
#include "conversation/formcourselist.h"
#include "conversation/formmessagelist.h"
#include "features/convenienttoast.h"
#include "kernel/kernel.h"
#include "toolkit/barerow.h"
#include "toolkit/commondragmovebar.h"
#include "toolkit/commonscrollview.h"
#include "toolkit/commontreeview.h"

namespace {

// Set by the constructor and cleared by the destructor; with two pages alive, the one built later
// is the one returned.
FormConversation *g_pInstance = nullptr;

constexpr int kListPaneWidth = 240;
constexpr int kScrollAnimationMs = 200;
// Name, last text and time: what an elided text depends on.
constexpr int kWidthParts = 97;

// The kind fills the upper 32 bits and the id the lower, so the same id under two kinds gives two
// keys: kind value 2 with id 5 becomes 0x200000005.
quint64 chatKey(ChatFrameType type, uint id)
{
    return (quint64(type) << 32) | id;
}

} // namespace

FormConversation::FormConversation(ChatFrameManager *pChatFrameManager, QWidget *parent)
    : QWidget(parent)
    , m_pChatFrameManager(pChatFrameManager)
{
    setupUi();
    g_pInstance = this;
    // Without a manager the widgets of setupUi exist, but the shadow, the pager and both lists
    // stay null.
    if (!m_pChatFrameManager)
        return;

    m_pChatFrameManager->initNotifyPanel(this);
    connect(m_pChatFrameManager, &ChatFrameManager::notifyData, this,
        &FormConversation::onNotifyData_ChatFrameMgr);

    ConvenientToast::connectAreaWidget(3, 0, this);
    ConvenientToast::connectAreaWidget(4, 0, m_pConversationList);
    ConvenientToast::connectAreaWidget(5, 0, m_pChatForm);

    m_pListShadow = new ConversationListShadow(m_pConversationList);
    m_pListShadow->show();
    layoutShadow();
    if (!m_pListShadow)
        return;

    // The lists are reached through the tab heads only, never by the wheel.
    m_pScrollView
        = new CommonScrollView(m_pConversationContent, Qt::Horizontal, kScrollAnimationMs);
    m_pConversationListLayout->addWidget(m_pScrollView);
    m_pScrollView->setScrollWheelEnabled(false);

    m_pCourseList = new FormCourseList(m_pScrollView);
    m_pScrollView->insertItem(m_pCourseList, -1, -1, CommonScrollView::kLastHandle, false);
    m_pMessageList = new FormMessageList(m_pScrollView);
    m_pScrollView->insertItem(m_pMessageList, -1, -1, CommonScrollView::kLastHandle, false);

    // Without a left bar the lists are built but stay empty and unconnected: no tab head, splitter
    // or resize handling, and no recent conversations.
    if (!ConversationShell::instance()->hasLeftBar())
        return;
    // The connections come before loadRecentConversations, so that what the lists announce while
    // they fill already reaches the page.
    connectTabHeads();
    connectLists();
    connect(m_pSplitter, &QSplitter::splitterMoved, this, &FormConversation::onNotifySplitterMoved);
    m_pFormConversationList->installEventFilter(this);
    loadRecentConversations();
    m_pRedpointCourse->hide();
    m_pRedpointMsg->hide();
}

FormConversation::~FormConversation()
{
    // Another page may have taken the pointer since; only the page that still holds it clears it.
    if (g_pInstance == this)
        g_pInstance = nullptr;
    // The child widgets are deleted by the QWidget base, after this body has run and the members
    // are gone. An event or signal from a child at that point would reach destroyed members, so
    // the ties are cut here by hand.
    if (m_pFormConversationList)
        m_pFormConversationList->removeEventFilter(this);
    // The lists go with the child tree; their last announcements are not for
    // a page that is half gone.
    for (FormConversationItemList *pList : {m_pCourseList ? m_pCourseList->list() : nullptr,
             m_pMessageList ? m_pMessageList->list() : nullptr}) {
        if (pList)
            disconnect(pList, nullptr, this, nullptr);
    }
    if (m_pCourseList)
        disconnect(m_pCourseList, nullptr, this, nullptr);
    if (m_pMessageList)
        disconnect(m_pMessageList, nullptr, this, nullptr);
    // These connections run lambdas that use m_pendingCloses. Qt would drop them by itself only in
    // the QObject destructor, which is too late for a panel that signals while the children are
    // being deleted.
    for (const PendingClose &pending : qAsConst(m_pendingCloses))
        disconnect(pending.connection);
    for (const QMetaObject::Connection &connection : qAsConst(m_filterMenuConnections))
        disconnect(connection);
    if (m_pChatFrameManager)
        disconnect(m_pChatFrameManager, nullptr, this, nullptr);
}

FormConversation *FormConversation::getInstance()
{
    return g_pInstance;
}

FormCourseList *FormConversation::courseList() const
{
    return m_pCourseList;
}

FormMessageList *FormConversation::messageList() const
{
    return m_pMessageList;
}

CommonScrollView *FormConversation::scrollView() const
{
    return m_pScrollView;
}

ConversationListShadow *FormConversation::listShadow() const
{
    return m_pListShadow;
}

ConversationWebcontainer *FormConversation::coverPage() const
{
    return m_pCoverPage;
}

// Builds the part of the tree that needs no chat-frame manager: a splitter with the list pane on
// the left and the chat area on the right. The constructor adds the pager and the lists
// afterwards.
void FormConversation::setupUi()
{
    setObjectName(QStringLiteral("FormConversation"));
    resize(656, 537);
    m_pHorizontalLayout = bareRow(this, "horizontalLayout");

    m_pWidgetContent = new QWidget(this);
    m_pWidgetContent->setObjectName(QStringLiteral("widgetContent"));
    QHBoxLayout *pContentLayout = bareRow(m_pWidgetContent, "horizontalLayout_3");
    m_pHorizontalLayout->addWidget(m_pWidgetContent);

    m_pSplitter = new QSplitter(Qt::Horizontal, m_pWidgetContent);
    m_pSplitter->setObjectName(QStringLiteral("splitter"));
    m_pSplitter->setHandleWidth(1);
    // Neither pane can be dragged down to nothing; the list pane stays between the 150 and 600 set
    // below.
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setStyleSheet(
        QStringLiteral("QSplitter::handle {\n    background: rgba(255, 255, 255, 0);\n}"));
    pContentLayout->addWidget(m_pSplitter);

    m_pFormConversationList = new QWidget(m_pSplitter);
    m_pFormConversationList->setObjectName(QStringLiteral("formConversationList"));
    m_pFormConversationList->setMinimumWidth(150);
    m_pFormConversationList->setMaximumWidth(600);
    QVBoxLayout *pListPaneLayout = bareColumn(m_pFormConversationList, "verticalLayout");
    m_pConversationList = new QWidget(m_pFormConversationList);
    m_pConversationList->setObjectName(QStringLiteral("conversationList"));
    m_pConversationList->setStyleSheet(QStringLiteral(
        "QWidget#conversationList\n{\n\tbackground-color: rgba(244, 247, 252, 100%);\n}"));
    pListPaneLayout->addWidget(m_pConversationList);
    QVBoxLayout *pConverListLayout = bareColumn(m_pConversationList, "layoutConverList");

    m_pTabList = new QWidget(m_pConversationList);
    m_pTabList->setObjectName(QStringLiteral("tabList"));
    m_pTabList->setFixedHeight(46);
    setupTabHeads(m_pTabList);
    pConverListLayout->addWidget(m_pTabList);

    m_pConversationContent = new QWidget(m_pConversationList);
    m_pConversationContent->setObjectName(QStringLiteral("conversation_content"));
    // Left empty here; the constructor puts the pager with the two lists into this layout.
    m_pConversationListLayout = bareColumn(m_pConversationContent, "conversation_list_layout");
    pConverListLayout->addWidget(m_pConversationContent);
    m_pSplitter->addWidget(m_pFormConversationList);

    m_pChatForm = new QWidget(m_pSplitter);
    m_pChatForm->setObjectName(QStringLiteral("chatForm"));
    m_pChatLayout = bareColumn(m_pChatForm, "verticalLayout_2");
    // The empty chat area drags the main window, as a caption would.
    m_pWidgetNoChat = new CommonDragMoveBar(m_pChatForm);
    m_pWidgetNoChat->setObjectName(QStringLiteral("widgetNoChat"));
    QHBoxLayout *pNoChatLayout = bareRow(m_pWidgetNoChat, "horizontalLayout_5");
    m_pChatEmptyPlaceholder = new QLabel(m_pWidgetNoChat);
    m_pChatEmptyPlaceholder->setObjectName(QStringLiteral("chat_empty_placeholder"));
    m_pChatEmptyPlaceholder->setFixedSize(191, 121);
    m_pChatEmptyPlaceholder->setStyleSheet(
        QStringLiteral("#chat_empty_placeholder {\n\timage: "
                       "url(:/res/content_bottom/conversation/empty.png);\n}"));
    pNoChatLayout->addWidget(m_pChatEmptyPlaceholder);
    m_pChatLayout->addWidget(m_pWidgetNoChat);
    m_pSplitter->addWidget(m_pChatForm);

    retranslateUi();
}

void FormConversation::connectLists()
{
    // A row that goes while selected (closed from its button, or after its
    // panel's own question) leaves the chat area empty: the placeholder
    // follows the selection once the row is gone, not only before.
    connect(m_pCourseList->list(), &FormConversationItemList::onItemsChanged, this,
        &FormConversation::onCheckSelectEmpty);
    connect(m_pMessageList->list(), &FormConversationItemList::onItemsChanged, this,
        &FormConversation::onCheckSelectEmpty);
}

void FormConversation::loadRecentConversations()
{
    if (!m_pCourseList || !m_pMessageList)
        return;
    // Every recent conversation is offered to both lists, courses first;
    // each keeps the kinds of its mask, and the group-notification
    // conversation is asked for when the kernel has none yet.
    FormConversationItemList::loadRecentConversations(
        {m_pCourseList->list(), m_pMessageList->list()});
    // In the lists' own order from the first paint (accounts and sticky rows
    // first), not in the kernel's until the periodic sort 15 s later.
    for (FormConversationItemList *pList : {m_pCourseList->list(), m_pMessageList->list()}) {
        if (pList && pList->treeView())
            pList->treeView()->requestSort(CommonTreeViewItem::kRootHandle, pList, true);
    }
    // Puts the starting tab in view without sliding, once both lists are filled and a sort has
    // been requested for them.
    setInnerTab(m_nInnerTab, false);
    m_pCourseList->updateEmptyPage();
    if (m_nInnerTab == InnerTabCourses)
        m_pCourseList->updateItemWidgets(kWidthParts);
    else if (m_nInnerTab == InnerTabMessages)
        m_pMessageList->updateItemWidgets(kWidthParts);
}

// ---- the content area's operations ---------------------------------------------

void FormConversation::showChatForm(ChatFrameType type, uint id)
{
    // With no chat object to be had, the call ends before the tab, the filter or the web space is
    // touched.
    if (!getOrCreateChatObject(type, id))
        return;
    if (type == ChatFrameTgroup) {
        m_nInnerTab = InnerTabCourses;
        // The course filter is fitted to the group before the list is asked to show it, so that
        // the list works under the filter meant for this chat.
        fitCourseFilterToChat(id);
    } else {
        m_nInnerTab = InnerTabMessages;
    }
    if (m_nInnerTab == InnerTabCourses) {
        onCourseClicked();
        if (m_pCourseList)
            m_pCourseList->showChat(type, id);
    } else {
        onMsgBtnClicked();
        if (m_pMessageList)
            m_pMessageList->showChat(type, id);
    }
    // Comes last and also runs when no web space is open; it then only shows content that is
    // already visible.
    notifyGoMainPage();
}

void FormConversation::closeChatForm(ChatFrameType type, uint id)
{
    if (type == ChatFrameTgroup) {
        if (m_pCourseList)
            m_pCourseList->closeConversation(type, id, false);
    } else if (m_pMessageList) {
        m_pMessageList->closeConversation(type, id, false);
    }
}

uint FormConversation::getUnreadMsgNum(ChatFrameType type, uint id) const
{
    // The list that holds the kind answers, whichever tab is in front: the
    // router asks for every incoming message, on either tab.
    if (type == ChatFrameTgroup)
        return m_pCourseList ? m_pCourseList->getUnreadMsgNum(type, id) : 0;
    return m_pMessageList ? m_pMessageList->getUnreadMsgNum(type, id) : 0;
}

void FormConversation::ignoreAllUnreadMessage()
{
    // The tray drops every entry at once, so every row of both lists is read.
    if (m_pCourseList)
        m_pCourseList->clearAllUnread();
    if (m_pMessageList)
        m_pMessageList->clearAllUnread();
}

void FormConversation::jumpToCoverPage(const QString &url)
{
    // An open web space is reused: a second call skips this block and just loads the new address.
    // The lists and the chat area are hidden rather than destroyed, so they come back as they
    // were.
    if (!m_pCoverPage) {
        m_pCoverPage = new ConversationWebcontainer(this);
        connect(m_pCoverPage, &ConversationWebcontainer::notifyGoMainPage, this,
            &FormConversation::notifyGoMainPage);
        m_pHorizontalLayout->addWidget(m_pCoverPage);
        m_pWidgetContent->hide();
        m_pCoverPage->show();
    }
    m_pCoverPage->loadUrl(url);
}

void FormConversation::reloadCoverPage()
{
    if (m_pCoverPage)
        m_pCoverPage->reload();
}

void FormConversation::reloadMainPage()
{
    notifyGoMainPage();
}

void FormConversation::notifyGoMainPage()
{
    if (m_pCoverPage) {
        m_pHorizontalLayout->removeWidget(m_pCoverPage);
        // Later: the request may come from inside the web space's own signal.
        m_pCoverPage->hide();
        m_pCoverPage->deleteLater();
        // Cleared now, although the QPointer would clear itself on deletion. A jumpToCoverPage
        // arriving before the event loop deletes the old container then builds a new one and does
        // not load into the one about to go.
        m_pCoverPage = nullptr;
    }
    // Outside the test above, so the content is shown even if the web space has already gone some
    // other way.
    m_pWidgetContent->show();
}

// ---- slots -----------------------------------------------------------------------

void FormConversation::clearConversationUnreadMsg(ChatFrameType chattype, uint id)
{
    // Only buddies and groups are passed on; for other kinds the call changes nothing. The lists'
    // calls take an id without a kind, so the kind has to be settled here.
    if (chattype == ChatFrameBuddy) {
        if (m_pMessageList)
            m_pMessageList->clearConversationUnreadMsg(id);
    } else if (chattype == ChatFrameTgroup) {
        if (m_pCourseList)
            m_pCourseList->clearConversationUnreadMsg(id);
    }
}

void FormConversation::onNotifyTreeItemElementClicked(
    ConversationItem *pItemClicked, const QString &strElementName)
{
    // Only the row's close button is handled; a click on another element, or a null row, is
    // ignored.
    if (!pItemClicked || strElementName != QLatin1String("ItemButtonClose"))
        return;
    if (pItemClicked->getType() == ChatFrameTgroup) {
        if (m_pCourseList)
            m_pCourseList->onNotifyTreeItemElementClicked(pItemClicked, strElementName);
    } else if (m_pMessageList) {
        m_pMessageList->onNotifyTreeItemElementClicked(pItemClicked, strElementName);
    }
}

void FormConversation::onNotifyRemoteMessage(ChatFrameType chatType, uint id, IMessage *pMessage)
{
    if (chatType == ChatFrameTgroup) {
        // A group the user only visits (its class channel) keeps no row.
        ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(id);
        // Only a group that is known and not available is dropped. A group with no info yet
        // passes, so its message still reaches the course list.
        if (pInfo && !pInfo->IsAvailable())
            return;
        if (m_pCourseList)
            m_pCourseList->onNotifyRemoteMessage(
                chatType, id, pMessage, m_nInnerTab == InnerTabCourses);
        return;
    }
    // The last argument tells the list whether its own tab is in front at this moment; the course
    // list above gets the same hint.
    if (m_pMessageList)
        m_pMessageList->onNotifyRemoteMessage(
            chatType, id, pMessage, m_nInnerTab == InnerTabMessages);
}

void FormConversation::onSendMessage(
    ChatFrameType chatType, uint msgType, uint32_t objectID, uint64_t uMsgID)
{
    Q_UNUSED(msgType)
    if (chatType == ChatFrameTgroup) {
        if (m_pCourseList)
            m_pCourseList->onSendMessage(chatType, objectID, uMsgID);
    } else if (m_pMessageList) {
        m_pMessageList->onSendMessage(chatType, objectID, uMsgID);
    }
}

// Shows the placeholder exactly when the list in front has no usable selection. It reads the
// current state and keeps none, so it can be called after any change and as often as needed.
void FormConversation::onCheckSelectEmpty()
{
    bool bSelected = false;
    if (m_nInnerTab == InnerTabCourses) {
        ConversationItem *pItem = m_pCourseList ? m_pCourseList->getSelectedItem() : nullptr;
        // A selected course row that is hidden counts as no selection, so the placeholder appears
        // although the list still has a selected item. For messages, a selected item is enough.
        bSelected = pItem && !pItem->isHidden();
    } else {
        bSelected = m_pMessageList && m_pMessageList->getSelectedItem();
    }
    m_pWidgetNoChat->setVisible(!bSelected);
}

void FormConversation::onNotifyData_ChatFrameMgr(
    uichatframe::NotifyDataType dataType, const QVariant &var)
{
    // Panels opened (1) and closed (3) are the chat-frame library's own
    // business; nothing the page shows depends on them.
    Q_UNUSED(dataType)
    Q_UNUSED(var)
}

void FormConversation::onNotifySplitterMoved(int pos, int index)
{
    Q_UNUSED(pos)
    Q_UNUSED(index)
    layoutShadow();
    // Elided texts depend on the pane's width, so they are worked out again after a drag, but only
    // for the list in front.
    if (m_nInnerTab == InnerTabCourses) {
        if (m_pCourseList)
            m_pCourseList->updateItemWidgets(kWidthParts);
    } else if (m_nInnerTab == InnerTabMessages) {
        if (m_pMessageList)
            m_pMessageList->updateItemWidgets(kWidthParts);
    }
}

// ---- chat panels -----------------------------------------------------------------

void FormConversation::onOpenChatFrame(ChatFrameType chatType, uint id, uint newMsgNum)
{
    if (!m_pChatFrameManager)
        return;
    // May return null; the page then stays as it was, with the placeholder and the tab unchanged.
    ChatPanelBaseWidget *pPanel = m_pChatFrameManager->openChatFramePanel(
        this, FormMainTabConversation, chatType, id, int(newMsgNum), true);
    if (!pPanel)
        return;
    m_pWidgetNoChat->hide();
    // The library may hand back a panel that already sits in the chat area. Only one that is not
    // in the layout is added, so reopening a chat neither moves nor duplicates it.
    if (m_pChatLayout->indexOf(pPanel) == -1) {
        // Moving into the chat area would hide the panel until the event
        // loop turns; whether it shows is the chat-frame library's call.
        const bool bShown = !pPanel->isHidden();
        m_pChatLayout->addWidget(pPanel);
        if (bShown)
            pPanel->show();
    }

    // The tab follows the chat: a group opened while messages are in front brings the courses
    // forward, and the reverse for buddies, official accounts and notifications. The tests skip
    // the switch when the right tab is already in front; other kinds leave it alone.
    switch (chatType) {
    case ChatFrameBuddy:
    case ChatFrameOA:
    case ChatFrameNotify:
        if (m_nInnerTab != InnerTabMessages)
            onMsgBtnClicked();
        break;
    case ChatFrameTgroup:
        if (m_nInnerTab != InnerTabCourses)
            onCourseClicked();
        break;
    default:
        break;
    }
}

bool FormConversation::onHideChatFrame(ChatFrameType chatType, uint id)
{
    if (!m_pChatFrameManager)
        return false;
    m_pChatFrameManager->hideChatFramePanel(FormMainTabConversation, chatType, id);
    // Runs after the panel is hidden, so that the chat area shows the placeholder if no row is
    // selected. The result is false only when there is no manager.
    onCheckSelectEmpty();
    return true;
}

bool FormConversation::onCloseChatFrame(ChatFrameType chatType, uint id, bool bCloseCheck)
{
    if (!m_pChatFrameManager)
        return false;
    // Null means that no panel is left to wait for, so the result is true and the close is
    // complete. A returned panel still has to settle with the user, and the result is false: the
    // caller must keep the row until onDeferredCloseDone removes it.
    ChatPanelBaseWidget *pPanel = m_pChatFrameManager->closeChatFramePanel(
        FormMainTabConversation, chatType, id, bCloseCheck);
    if (!pPanel) {
        onCheckSelectEmpty();
        return true;
    }
    // The panel asks the user first: it comes to the front, and the row goes
    // only when the panel says it has closed.
    onOpenChatFrame(chatType, id, 0);
    // The lookup inserts an empty entry on the first close of this chat, which the test below then
    // fills.
    PendingClose &pending = m_pendingCloses[chatKey(chatType, id)];
    // A second close while the same panel is still asking finds its entry and adds no connection,
    // so one closeSignal removes the row once. If the panel was deleted meanwhile, its QPointer is
    // null, the test fails and the new panel takes over the entry. An entry whose signal never
    // came stays and is reused in the same way.
    if (pending.panel != pPanel || !pending.connection) {
        disconnect(pending.connection);
        pending.panel = pPanel;
        pending.connection = connect(pPanel, &ChatPanelBaseWidget::closeSignal, this,
            [this, chatType, id](quint64) { onDeferredCloseDone(chatType, id); });
    }
    return false;
}

void FormConversation::onDeferredCloseDone(ChatFrameType chatType, uint id)
{
    // The entry goes before the row does, so that a later close of the same chat starts with a
    // fresh one.
    m_pendingCloses.remove(chatKey(chatType, id));
    if (chatType == ChatFrameTgroup) {
        if (m_pCourseList)
            m_pCourseList->removeConversation(chatType, id);
    } else if (m_pMessageList) {
        m_pMessageList->removeConversation(chatType, id);
    }
}

void FormConversation::requesetClose(ChatFrameType chatType, uint id)
{
    int iKind = 0;
    // Translates the page's kind into the kernel's session numbering. Kinds without a case here,
    // the notification conversation among them, return without a request.
    switch (chatType) {
    case ChatFrameBuddy:
        iKind = KernelChatBuddy;
        break;
    case ChatFrameTgroup:
        iKind = KernelChatTgroup;
        break;
    case ChatFrameOA:
        iKind = KernelChatOA;
        break;
    default:
        return;
    }
    // The reference is held for the length of the if statement; when the kernel offers no such
    // object, the request is dropped silently.
    if (kz::scoped_refptr<IMessageUserInfo> pUserInfo = kz::UtilKzBase::getMessageUserInfo())
        pUserInfo->RequestCloseSession(iKind, id);
}

// ---- geometry --------------------------------------------------------------------

void FormConversation::layoutShadow()
{
    // Resize and show events also reach a page built without a manager, which has no shadow.
    if (!m_pListShadow)
        return;
    const int nWidth = m_pListShadow->minimumWidth();
    // The strip lies along the pane's right edge at full height: in a pane 240 wide, a shadow with
    // a minimum width of 8 starts at x = 232.
    m_pListShadow->setGeometry(
        m_pFormConversationList->width() - nWidth, 0, nWidth, m_pFormConversationList->height());
    // Raised on every layout, so that the shadow's siblings in the list pane do not cover it.
    m_pListShadow->raise();
}

void FormConversation::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The split is set on the first show only; later shows keep the widths the user has dragged.
    if (m_bFirstShown)
        return;
    // The sizes below need the page's real width, which the constructor cannot rely on: a page 656
    // wide asks for 240 and 416.
    m_bFirstShown = true;
    // The chat area takes all later growth; the lists start 240 wide.
    m_pSplitter->setSizes({kListPaneWidth, width() - kListPaneWidth});
    m_pSplitter->updateGeometry();
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);
    layoutShadow();
    // The first show updates every part of the rows in front, where later width changes update
    // only kWidthParts.
    if (m_nInnerTab == InnerTabCourses) {
        if (m_pCourseList)
            m_pCourseList->updateItemWidgets(ConversationItem::PartAll);
    } else if (m_nInnerTab == InnerTabMessages) {
        if (m_pMessageList)
            m_pMessageList->updateItemWidgets(ConversationItem::PartAll);
    }
}

void FormConversation::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Covers a change of the page's own size; the list pane's resize is handled separately in
    // eventFilter.
    layoutShadow();
}

bool FormConversation::eventFilter(QObject *watched, QEvent *event)
{
    // The pane can change width while the page keeps its size, as when the splitter is dragged, so
    // resizeEvent alone would miss it.
    if (watched == m_pFormConversationList && event->type() == QEvent::Resize) {
        // The pager's pages are as wide as the pane: laid out again at once
        // and the current list put back in view, without sliding.
        if (m_pScrollView)
            m_pScrollView->requestRelayout(true);
        layoutShadow();
        // After the relayout the pages have new widths and the old scroll position no longer fits
        // the current tab, so the same tab is set again.
        setInnerTab(m_nInnerTab, false);
    }
    // The event is only observed: it goes on to the base class, and the pane still gets its own
    // resize handling.
    return QWidget::eventFilter(watched, event);
}
