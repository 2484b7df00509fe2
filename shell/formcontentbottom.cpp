/*
 * Holds the main window's pages in a stack and routes calls to them. tabSelectChanged is the
 * centre: it records the tab, tells the existing pages about the change and brings the matching
 * one to the front. Methods that need another tab do not switch the stack themselves but emit
 * userSwitchTab, and then call the page. The conversation page receives the chat calls, while web
 * addresses go to the page of the recorded tab or, for other addresses, to the jump browser. Group
 * chats pass through EnterTgroupLogic first, which may choose the class channel instead.
 */
#include "shell/formcontentbottom.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStackedLayout>

#include "chatframe/chatframemanager.h"
#include "common/utilurl.h"
#include "conversation/formconversation.h"
#include "features/uifeatures.h"
#include "kernel/kernel.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "shell/entertgrouplogic.h"
#include "shell/formclasscharts.h"
#include "shell/formfoundpage.h"
#include "shell/formjumpbrowser.h"
#include "shell/formleftbar.h"
#include "shell/formliveboardcast.h"
#include "shell/formselfcenter.h"
#include "shell/jumpurl.h"
#include "toolkit/barerow.h"

FormContentBottom *FormContentBottom::s_pInstance = nullptr;

FormContentBottom::FormContentBottom(QWidget *parent)
    : QWidget(parent)
{
    // Must run first, since it creates m_pContentArea, the parent of the pages and of the stack.
    setupUi();
    // Set before the pages are built, so code running in their constructors can already reach this
    // object through getInstance.
    s_pInstance = this;
    // The conversation page asks for the manager while it is built.
    m_pChatFrameManager = new ChatFrameManager(this);

    // Each page is made where the stack will hold it: a finished page moved
    // into the styled content area would be polished a second time, every
    // widget of it, which costs the start-up a page's worth of time.
    m_pConversation = new FormConversation(m_pChatFrameManager, m_pContentArea);
    m_pFoundpage = new FormFoundpage(m_pContentArea);
    m_pSelfcenter = new FormSelfcenter(m_pContentArea);
    m_pLive = new FormLiveBoardcast(m_pContentArea);
    // In the app-store edition this page is not made, so uses of m_pClasscharts have to allow for
    // null.
    if (!Settings::forAppStore())
        m_pClasscharts = new FormClasscharts(m_pContentArea);

    m_pStack = new QStackedLayout(m_pContentArea);
    m_pStack->setContentsMargins(0, 0, 0, 0);
    m_pStack->setStackingMode(QStackedLayout::StackOne);
    // The first widget added to a QStackedLayout becomes the current one, so the conversation page
    // is in front until a tab is selected.
    m_pStack->addWidget(m_pConversation);
    m_pStack->addWidget(m_pFoundpage);
    m_pStack->addWidget(m_pSelfcenter);
    m_pStack->addWidget(m_pLive);
    if (m_pClasscharts)
        m_pStack->addWidget(m_pClasscharts);

    m_pEnterTgroupLogic = new EnterTgroupLogic(this);

    // Every incoming message reaches the chat-frame library first and the
    // conversation page second.
    connect(this, &FormContentBottom::onRemoteMessage, m_pChatFrameManager,
        &ChatFrameManager::onRemoteMessage);
    // Qt calls the slots of a signal in the order they were connected, so this connect has to stay
    // below the one to the manager.
    connect(this, &FormContentBottom::onRemoteMessage, m_pConversation,
        &FormConversation::onNotifyRemoteMessage);
    // The signal's int reaches the page's uint: only a pointer-to-member
    // connection converts it, a string one would silently never call.
    connect(
        this, &FormContentBottom::onSendMessage, m_pConversation, &FormConversation::onSendMessage);
    connect(m_pChatFrameManager, &ChatFrameManager::notifyCloseLive, m_pLive,
        &FormLiveBoardcast::notifyCloseLive);
    // The left bar is looked up once, here. If it does not exist yet, it will not hear
    // notifyCloseLive through this connection.
    if (FormLeftBar *pLeftBar = FormLeftBar::getInstance())
        connect(m_pChatFrameManager, &ChatFrameManager::notifyCloseLive, pLeftBar,
            &FormLeftBar::notifyCloseLive);
    if (Uifeatures *pFeatures = Uifeatures::getInstance())
        connect(pFeatures, &Uifeatures::notifyData, m_pChatFrameManager,
            &ChatFrameManager::onNotifyUifeaturesData);
}

FormContentBottom::~FormContentBottom()
{
    // Clears the pointer only if it is still this object's, so destroying an older instance does
    // not wipe out a newer one.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

FormContentBottom *FormContentBottom::getInstance()
{
    return s_pInstance;
}

ChatFrameManager *FormContentBottom::chatFrameManager() const
{
    return m_pChatFrameManager;
}

FormConversation *FormContentBottom::conversationPage() const
{
    return m_pConversation;
}

FormFoundpage *FormContentBottom::foundPage() const
{
    return m_pFoundpage;
}

FormSelfcenter *FormContentBottom::selfcenterPage() const
{
    return m_pSelfcenter;
}

FormLiveBoardcast *FormContentBottom::livePage() const
{
    return m_pLive;
}

FormClasscharts *FormContentBottom::classchartsPage() const
{
    return m_pClasscharts;
}

EnterTgroupLogic *FormContentBottom::enterTgroupLogic() const
{
    return m_pEnterTgroupLogic;
}

FormJumpBrowser *FormContentBottom::jumpBrowser() const
{
    return m_pJumpBrowser;
}

QWidget *FormContentBottom::currentPage() const
{
    return m_pStack ? m_pStack->currentWidget() : nullptr;
}

void FormContentBottom::tabSelectChanged(FormMainTabType tabType, bool byClicked)
{
    // Stored before any page is told, so a page that calls back during the change finds the new
    // tab. jumpToCoverPage picks its target from this value.
    m_eCurrentTab = tabType;
    // Pages hear of the change even when they are not the one selected: FormClasscharts, for one,
    // stops its timer when another tab is named.
    if (m_pConversation)
        m_pConversation->onTabSelectChanged(tabType, byClicked);
    if (m_pFoundpage)
        m_pFoundpage->tabSelectChanged(tabType, byClicked);
    if (m_pSelfcenter)
        m_pSelfcenter->tabSelectChanged(tabType, byClicked);
    if (m_pClasscharts)
        m_pClasscharts->tabSelectChanged(tabType, byClicked);
    if (m_pLive)
        m_pLive->tabSelectChanged(tabType, byClicked);

    QWidget *pPage = nullptr;
    switch (tabType) {
    case FormMainTabSelfcenter:
        pPage = m_pSelfcenter;
        break;
    case FormMainTabFoundpage:
        pPage = m_pFoundpage;
        break;
    case FormMainTabConversation:
        pPage = m_pConversation;
        break;
    case FormMainTabClasscharts:
        pPage = m_pClasscharts;
        break;
    case FormMainTabLive:
        pPage = m_pLive;
        if (ChatFrameManager *pManager = ChatFrameManager::getInstance())
            pManager->livePanel(true);
        break;
    default:
        break;
    }
    // A tab without a page, such as the class charts in the app-store edition, leaves the former
    // page in front although m_eCurrentTab has already moved on.
    if (pPage && m_pStack)
        m_pStack->setCurrentWidget(pPage);
}

void FormContentBottom::switchToTab(FormMainTabType tab, bool reloadIfCurrent)
{
    // Has to be read before tabSelectChanged, which overwrites m_eCurrentTab; afterwards the tab
    // would always look unchanged.
    const FormMainTabType previous = m_eCurrentTab;
    tabSelectChanged(tab, false);
    // Going from the conversation tab to the found page only switches. Asking for the found page
    // while it is current, with reloadIfCurrent set, goes on to load its home page.
    if (tab != previous || !reloadIfCurrent)
        return;
    switch (tab) {
    case FormMainTabSelfcenter:
        if (m_pSelfcenter)
            m_pSelfcenter->loadHome();
        break;
    case FormMainTabFoundpage:
        if (m_pFoundpage)
            m_pFoundpage->loadHome();
        break;
    case FormMainTabConversation:
        if (m_pConversation)
            m_pConversation->reloadMainPage();
        break;
    case FormMainTabClasscharts:
        if (m_pClasscharts)
            m_pClasscharts->loadHome();
        break;
    default:
        break;
    }
}

void FormContentBottom::showChatForm(ChatFrameType type, unsigned id)
{
    // True means the group is entered through its class channel: its home page is shown and no
    // chat is opened. Groups that are available, and the other chat types, fall through to the
    // conversation page.
    if (m_pEnterTgroupLogic && m_pEnterTgroupLogic->enterTgroup(type, id)) {
        jumpToCoverPage(UrlEntries::groupHome().arg(id));
        ChatFrameManager *pManager = ChatFrameManager::getInstance();
        // The switch to the live tab comes after the jump, because the jump itself asks for the
        // conversation tab when the live tab is current.
        if (pManager && pManager->isLivePanel(id))
            emit userSwitchTab(FormMainTabLive);
        return;
    }
    // Asks for the tab before opening the chat, so the conversation page is the one meant to be in
    // front when it appears.
    emit userSwitchTab(FormMainTabConversation);
    if (m_pConversation)
        m_pConversation->showChatForm(type, id);
}

void FormContentBottom::closeChatForm(ChatFrameType type, unsigned id)
{
    if (m_pConversation)
        m_pConversation->closeChatForm(type, id);
}

void FormContentBottom::ignoreAllUnreadMessage()
{
    if (m_pConversation)
        m_pConversation->ignoreAllUnreadMessage();
}

unsigned FormContentBottom::getUnreadMsgNum(ChatFrameType type, unsigned id) const
{
    return m_pConversation ? m_pConversation->getUnreadMsgNum(type, id) : 0;
}

// Loads the address into the page of the recorded tab, not into a fixed one. A caller that wants a
// certain page must have the tab changed first; for a tab not listed here the address is dropped.
void FormContentBottom::jumpToCoverPage(const QString &url)
{
    switch (m_eCurrentTab) {
    case FormMainTabSelfcenter:
        if (m_pSelfcenter)
            m_pSelfcenter->loadUrl(url);
        break;
    case FormMainTabFoundpage:
        if (m_pFoundpage)
            m_pFoundpage->loadUrl(url);
        break;
    case FormMainTabConversation:
        if (m_pConversation)
            m_pConversation->jumpToCoverPage(url);
        break;
    case FormMainTabClasscharts:
        if (m_pClasscharts)
            m_pClasscharts->loadUrl(url);
        break;
    case FormMainTabLive:
        // The live page has no web view: the address opens on the
        // conversation page, which comes to the front first.
        emit userSwitchTab(FormMainTabConversation);
        if (m_pConversation)
            m_pConversation->jumpToCoverPage(url);
        break;
    default:
        break;
    }
}

// Works on the tab passed in, whichever is current, and does not bring it to the front. The live
// tab has no case because that page has no web view to reload.
void FormContentBottom::reloadCoverPage(FormMainTabType tab)
{
    switch (tab) {
    case FormMainTabConversation:
        if (m_pConversation)
            m_pConversation->reloadCoverPage();
        break;
    case FormMainTabFoundpage:
        if (m_pFoundpage)
            m_pFoundpage->reload();
        break;
    case FormMainTabSelfcenter:
        if (m_pSelfcenter)
            m_pSelfcenter->reload();
        break;
    case FormMainTabClasscharts:
        if (m_pClasscharts)
            m_pClasscharts->reload();
        break;
    default:
        break;
    }
}

void FormContentBottom::searchByNetwork(
    const QString &keyword, const QString &pathPart, const QString &extraQuery, const QString &url)
{
    emit userSwitchTab(FormMainTabFoundpage);
    if (m_pFoundpage)
        m_pFoundpage->search(keyword, pathPart, extraQuery, url);
}

void FormContentBottom::openJumpUrl(const QString &url, bool withToken, FormMainTabType tab)
{
    // Comes first because jumpToCoverPage below goes by m_eCurrentTab: the address lands on the
    // requested tab only if the switch has reached tabSelectChanged by then.
    emit userSwitchTab(tab);
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    // The UTF-8 bytes belong to a temporary that lives until the end of this condition, so the
    // pointer is valid only during the call. Without a data center the address goes to the jump
    // browser.
    if (pDataCenter && pDataCenter->IsClientPageUrl(url.toUtf8().constData())) {
        jumpToCoverPage(url);
        return;
    }
    // Made on first use and kept for later addresses. It is centred here because resizeEvent could
    // not place it before it existed.
    if (!m_pJumpBrowser) {
        m_pJumpBrowser = new FormJumpBrowser(m_pContentArea);
        centreJumpBrowser();
    }
    m_pJumpBrowser->popup();
    // JumpUrl::build may settle both the address and the token flag, so the values it returns are
    // passed on, not the arguments.
    const JumpUrl::Address address = JumpUrl::build(url, withToken);
    Util::URL::openJumpUrl(address.strAddress, address.bWithToken);
}

void FormContentBottom::onLoginSuccess()
{
    if (ChatFrameManager *pManager = ChatFrameManager::getInstance())
        pManager->loginSuccess();
}

void FormContentBottom::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Follows the window's size, and does nothing until the first outside address has created the
    // browser.
    centreJumpBrowser();
}

void FormContentBottom::centreJumpBrowser()
{
    // Half of the spare room goes on either side: in a 524 x 367 area, a 300 x 200 browser lands
    // at x = 112 and, by integer division of 167, y = 83. A browser larger than the area gets a
    // negative offset and overhangs evenly.
    if (m_pJumpBrowser)
        m_pJumpBrowser->move(
            (width() - m_pJumpBrowser->width()) / 2, (height() - m_pJumpBrowser->height()) / 2);
}

void FormContentBottom::setupUi()
{
    // A name set before this call is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FormContentBottom"));
    resize(524, 367);
    auto *pLayout = bareRow(this, "horizontalLayout");
    m_pContentArea = new QWidget(this);
    // The name must match the #contentArea selector below. The selector limits the background to
    // this widget; a plain QWidget rule would spread to the pages inside.
    m_pContentArea->setObjectName(QStringLiteral("contentArea"));
    m_pContentArea->setStyleSheet(
        QStringLiteral("QWidget#contentArea {\n\tbackground-color:rgba(255,255,255,100%);\n}"));
    pLayout->addWidget(m_pContentArea);
    retranslateUi();
}

void FormContentBottom::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("FormContentBottom", "Form"));
}
