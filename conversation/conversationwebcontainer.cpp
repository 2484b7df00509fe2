/*
 * Puts a tool bar over a web view and answers what the user clicks and what the page asks. The
 * constructor builds the widgets, then connects bar clicks and page commands to methods here;
 * navigation goes on to the page host. A request to leave a group runs through one or two
 * questions before the quit is sent. The group id travels through these steps as an argument, so
 * questions open together cannot mix up their groups.
 */
#include "conversation/conversationwebcontainer.h"

#include <QVBoxLayout>

#include "kernel/kernel.h"
#include "log/kzlog.h"
#include "toolkit/barerow.h"
#include "toolkit/commonmessagebox.h"
#include "webview/formcontenttop.h"
#include "webview/webpagehost.h"
#include "webview/zbwebcombinationwidget.h"

namespace {

// The group's name on a line of its own under a question about it; the
// page chose the group, so the user must see which one is meant.
QString aboutGroup(const QString &question, uint groupId)
{
    // A group without known info, or with an empty name, gets the bare question.
    ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(groupId);
    const char *lpName = pInfo ? pInfo->GetTgroupName() : nullptr;
    if (!lpName || !*lpName)
        return question;
    return question + QLatin1Char('\n') + QString::fromUtf8(lpName);
}

} // namespace

ConversationWebcontainer::ConversationWebcontainer(QWidget *parent)
    : QWidget(parent)
{
    // The widgets come first: the tool bar goes into m_pWidgetTop and the host works on
    // m_pWebView, both made by this call.
    setupUi();
    m_pTop = WebPageHost::installTopBar(m_pWidgetTop);
    m_pTop->toolBarState(FormMainTabConversation, true, true, true);
    connect(m_pTop, &FormContentTop::onClickedBack, this, &ConversationWebcontainer::onBack);
    connect(
        m_pTop, &FormContentTop::onClickedHome, this, &ConversationWebcontainer::notifyGoMainPage);
    connect(m_pTop, &FormContentTop::onClickedRefresh, this, &ConversationWebcontainer::reload);

    m_pHost = new WebPageHost(m_pWebView);
    m_pHost->setReloadOnNotify(true);
    connect(m_pHost, &WebPageHost::command, this, &ConversationWebcontainer::jsInvoke);
}

ConversationWebcontainer::~ConversationWebcontainer() = default;

void ConversationWebcontainer::setupUi()
{
    setObjectName(QStringLiteral("ConversationWebcontainer"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Form"));
    auto *pLayout = bareColumn(this, "verticalLayout");
    m_pWidgetTop = new QWidget(this);
    m_pWidgetTop->setObjectName(QStringLiteral("widgetTop"));
    m_pWidgetTop->setMinimumSize(0, 40);
    m_pWidgetTop->setMaximumSize(16777215, 40);
    pLayout->addWidget(m_pWidgetTop);
    m_pWebView = new ZBWebCombinationWidget(this);
    m_pWebView->setObjectName(QStringLiteral("widgetWebView"));
    pLayout->addWidget(m_pWebView);
}

void ConversationWebcontainer::loadUrl(const QString &url)
{
    // Keeps the address last asked for here; url() does not follow where the page goes by its own
    // links.
    m_strUrl = url;
    if (m_pHost)
        m_pHost->loadUrl(url);
}

void ConversationWebcontainer::reload()
{
    if (m_pHost)
        m_pHost->reload();
}

void ConversationWebcontainer::onBack()
{
    if (m_pHost && m_pHost->canGoBack())
        m_pHost->goBack();
    else
        emit notifyGoMainPage();
}

void ConversationWebcontainer::jsInvoke(
    const QString &msg, const QString &param, const QString &funID)
{
    Q_UNUSED(funID)
    // The widget let the command through its page gate already.
    if (WebPageHost::serveGroupCommand(msg, param))
        return;
    // The id is used only if readGroupId succeeds, so a parameter without a readable id leads to
    // no question.
    uint uGroupId = 0;
    if (WebPageHost::isCommand(msg, "leaveGroupSpace")
        && WebPageHost::readGroupId(param, &uGroupId))
        leaveGroup(uGroupId);
}

void ConversationWebcontainer::leaveGroup(uint groupId)
{
    ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(groupId);
    // Only a group the user is in can be left; a page naming any other id
    // gets no question.
    if (!pInfo || !Util::Data::isMyselfTgroupMember(groupId))
        return;
    // A charge flag of 1 puts a fee warning in front. Its Yes calls onClickQuitChargGroup, which
    // asks again, so such a group takes two answers and any other group one.
    if (pInfo->GetChargeFlag() == 1) {
        ask(tr("This group charges fee,you'll have to pay again when you come back."),
            &ConversationWebcontainer::onClickQuitChargGroup, groupId);
        return;
    }
    onClickQuitChargGroup(groupId);
}

void ConversationWebcontainer::onClickQuitChargGroup(uint groupId)
{
    ask(tr("Are you sure to quit the group chat?"), &ConversationWebcontainer::quitGroup, groupId);
}

void ConversationWebcontainer::ask(
    const QString &content, void (ConversationWebcontainer::*onYes)(uint), uint groupId)
{
    // The box belongs to the window and may outlive this form; passing this as the connection's
    // context cuts the callback when the form goes. show() returns at once, so the answer arrives
    // later through the signal.
    auto *pBox = new CommonMessageBox(window(), 1);
    pBox->setTitle(tr("Prompt"));
    pBox->setContent(aboutGroup(content, groupId), false);
    // Each box answers for the group it asked about, however many questions
    // the page has opened meanwhile.
    connect(pBox, &CommonMessageBox::onEndByClickedYes, this,
        [this, onYes, groupId] { (this->*onYes)(groupId); });
    pBox->show();
}

void ConversationWebcontainer::quitGroup(uint groupId)
{
    // Checked again because the membership may have ended while the box was open.
    if (!Util::Data::isMyselfTgroupMember(groupId))
        return;
    kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup();
    if (!pTgroup)
        return;
    pTgroup->RequestQuitTgroup(groupId);
    kz::KzLog::Add(kz::TraceLevelNote, kz::TraceModuleWeb, 0, "%s. Quit group by self.",
        "ConversationWebcontainer::onClickQuitChargGroup");
}
