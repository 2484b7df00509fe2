/*
 * Lays out the contact page and turns a selected row into what is shown beside the tree. A
 * selection runs from onItemSelected to treeViewSelectChange, which posts an event in the
 * app-store edition and otherwise loads the contact's page in the side view or opens an official
 * account's chat panel. Placeholder, side view and panel share the chatForm column, so showing one
 * means hiding or closing the others. The full-page view lies outside that column and hides the
 * whole content while it exists.
 */
#include "contact/formcontact.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "chatframe/chatframemanager.h"
#include "contact/contactbaseitem.h"
#include "contact/contactgroup.h"
#include "contact/contactofficial.h"
#include "contact/contacttoptreeitem.h"
#include "features/convenienttoast.h"
#include "kernel/kernel.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "toolkit/barerow.h"
#include "toolkit/commondragmovebar.h"
#include "toolkit/commontreeview.h"
#include "toolkit/customevent.h"
#include "webview/webpagehost.h"
#include "webview/zbwebcombinationwidget.h"

namespace {

// What the click report names: the kind of row the user chose.
enum ContactClickKind : int {
    // These numbers are handed to ReportContactClick as they stand, so a change in the order of
    // the entries must not change them.
    ClickOfficial = 1,
    ClickFriend = 2,
    ClickGroup = 3,
};

// The side view's address: the contact's page told that it shows beside the
// list. A template may carry a query or a fragment of its own already, so the
// flag joins the query instead of being written after the address.
QString sideAddress(const QString &address)
{
    // For example, page?id=7#top becomes page?id=7&sideWebview=true#top. The query is read and
    // written fully encoded, so an escaped %26 inside a value does not turn into a separator.
    QUrl url(address);
    QUrlQuery query(url.query(QUrl::FullyEncoded));
    query.addQueryItem(QStringLiteral("sideWebview"), QStringLiteral("true"));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

FormContact::FormContact(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    m_pSideHost = new WebPageHost(m_pWidgetWebView);
    connect(m_pSideHost, &WebPageHost::command, this, &FormContact::jsInvoke);

    ConvenientToast::connectAreaWidget(6, 0, this);
    ConvenientToast::connectAreaWidget(7, 0, m_pContactList);
    ConvenientToast::connectAreaWidget(8, 0, m_pChatForm);

    m_pWidgetWebView->hide();
    // A contact's page is shown with the kernel's cookies in a profile of its
    // own.
    m_pWidgetWebView->setProfileOptions(true, true);

    auto *pListLayout = new QVBoxLayout;
    pListLayout->setContentsMargins(0, 0, 0, 0);
    m_pContactList->setLayout(pListLayout);
    // The shadow is not in the layout, so placeShadow has to position it by hand whenever the list
    // changes size.
    m_pShadow = new ContactListShadow(m_pContactList);
    m_pShadow->show();
    placeShadow();
    m_pTree = new CommonTreeView(m_pContactList);
    pListLayout->addWidget(m_pTree);
    connect(m_pTree, &CommonTreeView::onTreeViewItemSelected, this, &FormContact::onItemSelected);
    // Lets eventFilter see the list's own resizes; the destructor takes the filter off again.
    m_pContactList->installEventFilter(this);
}

// All of this runs while the child widgets still exist; the QWidget base deletes them afterwards.
// closeOfficialPanel may need the chatForm column to take a panel out of it, and the sources need
// a living tree to detach from.
FormContact::~FormContact()
{
    // The panel belongs to the chat-frame library; it must not keep one for
    // a page that is gone. No question can be asked of the user any more.
    if (m_uOAId != 0)
        closeOfficialPanel(false);
    if (m_pContactList)
        m_pContactList->removeEventFilter(this);
    // The sources are the tree's children and go with it; before, they let
    // go of its rows.
    if (m_pGroups)
        m_pGroups->setTreeView(nullptr);
    if (m_pOfficials)
        m_pOfficials->setTreeView(nullptr);
    // The tree is deleted later by the base destructor. A selection signalled on the way would
    // otherwise call a slot of a page whose own part is already gone.
    if (m_pTree)
        disconnect(m_pTree, nullptr, this, nullptr);
    m_pGroups.clear();
    m_pOfficials.clear();
    m_pShadow.clear();
    m_pPageView.clear();
}

// This getter and the three after it are defined here because QPointer casts down from QObject and
// needs the complete class, which the header only declares.
CommonTreeView *FormContact::treeView() const
{
    return m_pTree;
}

ContactGroup *FormContact::groups() const
{
    return m_pGroups;
}

ContactOfficial *FormContact::officials() const
{
    return m_pOfficials;
}

ZBWebCombinationWidget *FormContact::pageView() const
{
    return m_pPageView;
}

void FormContact::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FormContact"));
    resize(486, 562);
    setWindowTitle(QStringLiteral("Form"));
    QVBoxLayout *pVerticalLayout = bareColumn(this, "verticalLayout");
    auto *pWidget = new QWidget(this);
    pWidget->setObjectName(QStringLiteral("widget"));
    pVerticalLayout->addWidget(pWidget);
    m_pHorizontalLayout = bareRow(pWidget, "horizontalLayout");

    m_pWidgetContent = new QWidget(pWidget);
    m_pWidgetContent->setObjectName(QStringLiteral("widgetContent"));
    m_pHorizontalLayout->addWidget(m_pWidgetContent);
    QHBoxLayout *pContentLayout = bareRow(m_pWidgetContent, "horizontalLayout_3");

    m_pContactList = new QWidget(m_pWidgetContent);
    m_pContactList->setObjectName(QStringLiteral("contactList"));
    // As the form has it: the maximum set after the minimum and below it.
    m_pContactList->setMinimumSize(QSize(270, 0));
    m_pContactList->setMaximumSize(QSize(240, 16777215));
    m_pContactList->setAutoFillBackground(false);
    // The id selector keeps the background to the list itself; a rule without one would also apply
    // to the tree and the other children.
    m_pContactList->setStyleSheet(
        QStringLiteral("QWidget#contactList\n{\n\tbackground-color: #F2F6FC;\n}"));
    pContentLayout->addWidget(m_pContactList);

    m_pChatForm = new QWidget(m_pWidgetContent);
    m_pChatForm->setObjectName(QStringLiteral("chatForm"));
    pContentLayout->addWidget(m_pChatForm);
    m_pChatFormVLayout = bareColumn(m_pChatForm, "chatFormVLayout");

    m_pWidgetNoChat = new CommonDragMoveBar(m_pChatForm);
    m_pWidgetNoChat->setObjectName(QStringLiteral("widgetNoChat"));
    QHBoxLayout *pNoChatLayout = bareRow(m_pWidgetNoChat, "horizontalLayout_2");
    auto *pLabel = new QLabel(m_pWidgetNoChat);
    pLabel->setObjectName(QStringLiteral("label"));
    pLabel->setFixedSize(188, 122);
    pLabel->setPixmap(QPixmap(QStringLiteral(":/res/content_bottom/chatnull.png")));
    pLabel->setAlignment(Qt::AlignCenter);
    pNoChatLayout->addWidget(pLabel);
    m_pChatFormVLayout->addWidget(m_pWidgetNoChat);

    m_pWidgetWebView = new ZBWebCombinationWidget(m_pChatForm);
    m_pWidgetWebView->setObjectName(QStringLiteral("widgetWebView"));
    m_pChatFormVLayout->addWidget(m_pWidgetWebView);
}

// May be called repeatedly: a section is made only while its pointer is null, so no second header
// appears. Both headers are inserted at the end of the root, which puts the groups above the
// official accounts. In the app-store edition m_pOfficials stays null, and its users check for
// that.
void FormContact::createSections()
{
    if (!m_pTree)
        return;
    if (!m_pGroups) {
        m_pGroups = new ContactGroup(m_pTree);
        auto *pHeader = new ContactTopTreeItem;
        pHeader->setKind(ContactKindGroupHeader);
        m_pTree->insertItem(
            CommonTreeViewItem::kRootHandle, pHeader, CommonTreeViewItem::kLastHandle, false);
        m_pGroups->setHeader(pHeader);
        m_pGroups->setTreeView(m_pTree);
    }
    if (!m_pOfficials && !Settings::forAppStore()) {
        m_pOfficials = new ContactOfficial(m_pTree);
        auto *pHeader = new ContactTopTreeItem;
        pHeader->setKind(ContactKindOfficialHeader);
        m_pTree->insertItem(
            CommonTreeViewItem::kRootHandle, pHeader, CommonTreeViewItem::kLastHandle, false);
        m_pOfficials->setHeader(pHeader);
        m_pOfficials->setTreeView(m_pTree);
    }
}

void FormContact::loadContacts()
{
    createSections();
    if (m_pGroups)
        m_pGroups->load();
    if (m_pOfficials)
        m_pOfficials->load();
    // Loading is repeated on each call, but the expanded state is set only once, so a later call
    // does not undo what the user has opened or closed.
    if (!m_bFirstLoad)
        return;
    if (m_pGroups)
        m_pGroups->setExpanded(true);
    if (m_pOfficials)
        m_pOfficials->setExpanded(false);
    m_bFirstLoad = false;
}

bool FormContact::hasWebView() const
{
    return m_pPageView;
}

void FormContact::goBack()
{
    if (m_pPageView && m_pPageView->canGoBack()) {
        m_pPageView->goBack();
        return;
    }
    // The raw pointer is taken first, since the member is cleared before the view is removed and
    // deleted.
    if (ZBWebCombinationWidget *pView = m_pPageView) {
        // Forgotten at once: the own-centre page asks hasWebView right after.
        m_pPageView.clear();
        // The deletion is deferred, so without this a reload in the meantime could still go to the
        // dismissed page instead of the side view.
        m_pPageHost.clear();
        m_pHorizontalLayout->removeWidget(pView);
        pView->hide();
        pView->deleteLater();
    }
    // Also reached when there was no full-page view; showing the content again then changes
    // nothing.
    m_pWidgetContent->show();
}

void FormContact::loadUrl(const QString &url)
{
    // Later addresses go to the same view, so goBack can step through its history before it closes
    // the view.
    if (!m_pPageView) {
        m_pPageView = new ZBWebCombinationWidget(this);
        m_pPageHost = new WebPageHost(m_pPageView);
        connect(m_pPageHost, &WebPageHost::command, this, &FormContact::jsInvoke);
        m_pHorizontalLayout->addWidget(m_pPageView);
        m_pWidgetContent->hide();
    }
    if (m_pPageHost)
        m_pPageHost->loadUrl(url);
}

void FormContact::reload()
{
    if (m_pPageHost) {
        m_pPageHost->reload();
        return;
    }
    // Nothing to reload before a contact's page was shown.
    if (m_pSideHost && m_pSideHost->isLoaded())
        m_pSideHost->reload();
}

void FormContact::onItemSelected(CommonTreeViewItem *item)
{
    // A null item, or a row that is not a contact row, gives null here and is ignored.
    auto *pContact = dynamic_cast<ContactBaseItem *>(item);
    if (!pContact)
        return;
    switch (pContact->getKind()) {
    case ContactKindGroup:
        treeViewSelectChange(ChatFrameTgroup, pContact->getId());
        break;
    case ContactKindOfficial:
        treeViewSelectChange(ChatFrameOA, pContact->getId());
        break;
    case ContactKindFriend:
        treeViewSelectChange(ChatFrameBuddy, pContact->getId());
        break;
    default:
        // Headers and friend groups open nothing.
        break;
    }
}

void FormContact::treeViewSelectChange(ChatFrameType chatType, uint id)
{
    if (Settings::forAppStore()) {
        // The id travels as an int, so the receiver has to turn it back into a uint: 3000000000
        // goes out as -1294967296.
        CustomEvent::post(new CustomEvent(CustomCmdOpenChat, int(chatType), int(id)));
        return;
    }
    kz::scoped_refptr<IPanelDataReport> pPanelReport = kz::UtilKzBase::getDataReportPanel();
    kz::scoped_refptr<IOfficialAccountDataReport> pOfficialReport
        = kz::UtilKzBase::getDataReportOfficial();
    // Both report interfaces must be there before anything is opened, for friends and groups as
    // well as official accounts.
    if (!pPanelReport || !pOfficialReport)
        return;

    int nKind = 0;
    switch (chatType) {
    case ChatFrameBuddy:
    case ChatFrameTgroup: {
        const bool bFriend = chatType == ChatFrameBuddy;
        const QString address = bFriend ? UrlEntries::userHome() : UrlEntries::groupHome();
        // The address is a template, and arg puts the id in its place marker. showWebview leaves
        // an open official panel alone, so the close must follow it.
        showWebview(address.arg(id));
        closeOfficialPanel(true);
        nKind = bFriend ? ClickFriend : ClickGroup;
        break;
    }
    case ChatFrameOA: {
        kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
        IOfficialAccount *pAccount
            = pDataCenter ? pDataCenter->GetOfficialAccountInfo(id) : nullptr;
        // An unknown account leaves the page as it was, and returning here also skips the click
        // report.
        if (!pAccount)
            return;
        IOfficialAccountDetail *pDetail = pAccount->GetDetail();
        const char *lpName = pAccount->GetName();
        const char *lpText = pDetail ? pDetail->GetText() : nullptr;
        // Missing names and texts go out as empty strings, so the report gets no null pointer.
        pOfficialReport->ReportOAOpen(id, lpName ? lpName : "", lpText ? lpText : "");
        openOfficialPanel(id);
        nKind = ClickOfficial;
        break;
    }
    default:
        // Returning keeps nKind from being reported as 0; each case that reaches the report has
        // set its own kind.
        return;
    }
    pPanelReport->ReportContactClick(id, 0, nKind);
}

void FormContact::jsInvoke(const QString &msg, const QString &param, const QString &funID)
{
    Q_UNUSED(funID)
    // Both views let the command through their page gate already.
    WebPageHost::serveGroupCommand(msg, param);
}

void FormContact::showWebview(const QString &address)
{
    m_pWidgetNoChat->hide();
    m_pWidgetWebView->show();
    const QString side = sideAddress(address);
    if (m_pSideHost)
        m_pSideHost->loadUrl(side);
    qDebug() << "showWebview: " << side;
}

void FormContact::openOfficialPanel(uint id)
{
    ChatFrameManager *pManager = ChatFrameManager::getInstance();
    if (!pManager)
        return;
    // One account's chat beside the list at a time: the one shown before
    // closes rather than staying open behind the new one.
    if (m_uOAId != 0 && m_uOAId != id)
        closeOfficialPanel(true);
    // Stored after the close above, which reads the old id: with 5 open and 9 chosen, 5 is closed
    // before 9 is stored. Choosing 5 again closes nothing.
    m_uOAId = id;
    ChatPanelBaseWidget *pPanel
        = pManager->openChatFramePanel(this, FormMainTabSelfcenter, ChatFrameOA, id, 0, true);
    // Without a panel the placeholder or side view stays as it was, so the column is not left
    // empty.
    if (!pPanel)
        return;
    // The panel may be in the column already, for instance when the same account is chosen again,
    // and must not be added twice.
    if (m_pChatFormVLayout->indexOf(pPanel) < 0)
        m_pChatFormVLayout->addWidget(pPanel);
    m_pWidgetNoChat->hide();
    m_pWidgetWebView->hide();
}

// With bCloseCheck the library may first ask the user, and it then returns the panel that is still
// open. m_uOAId is not reset, so officialId goes on naming the account opened last.
void FormContact::closeOfficialPanel(bool bCloseCheck)
{
    ChatFrameManager *pManager = ChatFrameManager::getInstance();
    if (!pManager)
        return;
    if (ChatPanelBaseWidget *pPending
        = pManager->closeChatFramePanel(FormMainTabSelfcenter, ChatFrameOA, m_uOAId, bCloseCheck))
        takeOutPanel(pPending);
}

void FormContact::takeOutPanel(ChatPanelBaseWidget *pPanel)
{
    // The library closes it once the user agrees; meanwhile it must not lie
    // over what is shown now.
    m_pChatFormVLayout->removeWidget(pPanel);
    // removeWidget only ends the layout's hold on the panel; it would stay visible at its old
    // place without the hide.
    pPanel->hide();
}

void FormContact::placeShadow()
{
    if (!m_pShadow || !m_pContactList)
        return;
    // Puts the shadow along the right edge at full height: in a list 270 wide, a minimum width of
    // 8 would start it at x = 262. lower then keeps it beneath the tree, its sibling.
    const int nWidth = m_pShadow->minimumWidth();
    m_pShadow->setGeometry(m_pContactList->width() - nWidth, 0, nWidth, m_pContactList->height());
    m_pShadow->lower();
}

void FormContact::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeShadow();
}

void FormContact::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Before the first show the layouts have not settled, so the place worked out in the
    // constructor is only provisional.
    placeShadow();
}

bool FormContact::eventFilter(QObject *watched, QEvent *event)
{
    // The list is laid out after the form's own resize: the shadow follows it.
    if (watched == m_pContactList && event->type() == QEvent::Resize)
        placeShadow();
    // The resize is watched and not consumed, so the list still handles it itself.
    return QWidget::eventFilter(watched, event);
}
