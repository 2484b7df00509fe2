/*
 * Presents the signed-in user's own centre as a web page, over which a contact page can be
 * stacked. Back and refresh go to whichever of the two is in front, while home always returns to
 * the web page; toolBarState keeps the top bar informed. Commands from the page arrive in
 * jsInvoke, and replies and pushed counts return through the host. A signature change spans
 * several callbacks: a legality check, the request to modify, then the kernel's update, with
 * m_pendingChecks and m_strPendingFunId carrying it from one to the next.
 */
#include "shell/formselfcenter.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "common/jsonhelper.h"
#include "contact/formcontact.h"
#include "features/convenienttoast.h"
#include "features/uifeatures.h"
#include "settings/urlentries.h"
#include "toolkit/barerow.h"
#include "webview/formcontenttop.h"
#include "webview/webpagehost.h"
#include "webview/zbwebcombinationwidget.h"

namespace {

// The toast area of this page.
constexpr int kToastArea = 1;

QString startPage()
{
    // 0: the signed-in user's own centre.
    return UrlEntries::selfCenter().arg(0);
}

} // namespace

FormSelfcenter::FormSelfcenter(QWidget *parent)
    : QWidget(parent)
{
    // Has to run first: the top bar goes into m_pWidgetTop and the host wraps m_pWebView, and both
    // are created there.
    setupUi();
    m_pTop = WebPageHost::installTopBar(m_pWidgetTop);
    connect(this, &FormSelfcenter::toolBarState, m_pTop, &FormContentTop::toolBarState);
    connect(m_pTop, &FormContentTop::onClickedBack, this, &FormSelfcenter::goBack);
    connect(m_pTop, &FormContentTop::onClickedHome, this, &FormSelfcenter::loadHome);
    connect(m_pTop, &FormContentTop::onClickedRefresh, this, &FormSelfcenter::reload);
    ConvenientToast::connectAreaWidget(kToastArea, 0, this);

    m_pHost = new WebPageHost(m_pWebView);
    connect(m_pHost, &WebPageHost::command, this, &FormSelfcenter::jsInvoke);
    connect(m_pWebView, &ZBWebCombinationWidget::loadFinished, this, &FormSelfcenter::loadFinished);
    connect(m_pWebView, &ZBWebCombinationWidget::loadState, this, &FormSelfcenter::loadState);

    // Each service may be null and is tested on its own, so a missing one costs only its own
    // callbacks. The members keep the pointers for the destructor.
    m_pUserInfo = kz::UtilKzBase::getMessageUserInfo();
    m_pMisc = kz::UtilKzBase::getMessageMiscellaneous();
    m_pTgroup = kz::UtilKzBase::getMessageTgroup();
    m_pBuddy = kz::UtilKzBase::getMessageBuddy();
    if (m_pUserInfo) {
        m_pUserInfo->AddUserInfoObserver(this);
        m_pUserInfo->AddUserFlowerObserver(this);
        // Asked for after the observers are added, so that no answer can arrive before this page
        // listens.
        m_pUserInfo->RequestSelfcenterInfo();
    }
    if (m_pMisc)
        m_pMisc->AddLegalityCheckObserver(this);
    if (m_pTgroup)
        m_pTgroup->AddTgroupFlowerObserver(this);
    if (m_pBuddy)
        m_pBuddy->AddWatchingOrWatchedObserver(this);
}

FormSelfcenter::~FormSelfcenter()
{
    // From the very services they were added to: one that has gone since
    // still holds them.
    if (m_pUserInfo) {
        m_pUserInfo->RemoveUserInfoObserver(this);
        m_pUserInfo->RemoveUserFlowerObserver(this);
    }
    if (m_pMisc)
        m_pMisc->RemoveLegalityCheckObserver(this);
    if (m_pTgroup)
        m_pTgroup->RemoveTgroupFlowerObserver(this);
    if (m_pBuddy)
        m_pBuddy->RemoveWatchingOrWatchedObserver(this);
}

void FormSelfcenter::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FormSelfcenter"));
    resize(400, 300);
    auto *pLayout = bareColumn(this, "verticalLayout");
    m_pWidgetTop = new QWidget(this);
    m_pWidgetTop->setObjectName(QStringLiteral("widgetTop"));
    m_pWidgetTop->setFixedHeight(40);
    pLayout->addWidget(m_pWidgetTop);
    m_pContentArea = new QWidget(this);
    m_pContentArea->setObjectName(QStringLiteral("contentArea"));
    pLayout->addWidget(m_pContentArea);

    m_pStack = new QStackedLayout(m_pContentArea);
    m_pStack->setContentsMargins(0, 0, 0, 0);
    m_pStack->setStackingMode(QStackedLayout::StackOne);
    m_pWebView = new ZBWebCombinationWidget(this);
    m_pWebView->setObjectName(QStringLiteral("widgetWebView"));
    // The first widget added to a stacked layout becomes its current one, so the web view is in
    // front from the start.
    m_pStack->addWidget(m_pWebView);
    setWindowTitle(QCoreApplication::translate("FormSelfcenter", "Form"));
}

ZBWebCombinationWidget *FormSelfcenter::webView() const
{
    return m_pWebView;
}

FormContact *FormSelfcenter::contactPage() const
{
    return m_pContact;
}

QWidget *FormSelfcenter::currentView() const
{
    return m_pStack ? m_pStack->currentWidget() : nullptr;
}

bool FormSelfcenter::contactInFront() const
{
    // That the contact page exists is not enough; it must also be the stack's current widget
    // before calls are sent to it.
    return m_pContact && m_pStack && m_pStack->currentWidget() == m_pContact.data();
}

bool FormSelfcenter::canGoBack() const
{
    // An open contact page counts as a step back even when the web view has no history.
    return (m_pHost && m_pHost->canGoBack()) || m_pContact;
}

void FormSelfcenter::tabSelectChanged(FormMainTabType tab, bool byClicked)
{
    Q_UNUSED(byClicked)
    if (tab != FormMainTabSelfcenter)
        return;
    // Sent at every selection, even when nothing is loaded below; during a load, loadState and
    // loadFinished send it again.
    emit toolBarState(FormMainTabSelfcenter, canGoBack(), true, true);
    // The start page loads at the first selection only; later ones find the
    // page as it was left.
    if (m_pHost)
        m_pHost->loadOnce(startPage());
}

void FormSelfcenter::loadHome()
{
    // The web view comes to the front before the contact page is removed, so the stack need not
    // choose a successor itself. Unlike a tab selection, home loads the start page every time.
    if (m_pStack && m_pWebView)
        m_pStack->setCurrentWidget(m_pWebView);
    dropContactPage();
    if (m_pHost)
        m_pHost->loadUrl(startPage());
}

void FormSelfcenter::loadUrl(const QString &url)
{
    if (contactInFront()) {
        m_pContact->loadUrl(url);
        return;
    }
    if (m_pHost)
        m_pHost->loadUrl(url);
}

void FormSelfcenter::goBack()
{
    if (contactInFront()) {
        // Back undoes one layer at a time: first inside the contact page while it has a web view,
        // then from the contact page to the web page, which is not reloaded, and after that
        // through the web page's own history.
        if (m_pContact->hasWebView()) {
            m_pContact->goBack();
            return;
        }
        if (m_pStack && m_pWebView)
            m_pStack->setCurrentWidget(m_pWebView);
        dropContactPage();
        // The contact page is forgotten by now, so the web history alone decides whether back
        // stays enabled.
        emit toolBarState(FormMainTabSelfcenter, m_pHost && m_pHost->canGoBack(), true, true);
        return;
    }
    if (m_pHost && m_pHost->canGoBack())
        m_pHost->goBack();
}

void FormSelfcenter::reload()
{
    if (contactInFront())
        m_pContact->reload();
    else if (m_pHost)
        m_pHost->reload();
}

void FormSelfcenter::dropContactPage()
{
    // A plain copy is needed because m_pContact is cleared before the page is taken out of the
    // stack.
    FormContact *pContact = m_pContact;
    if (!pContact)
        return;
    // Forgotten now: back is decided on it before the page is gone.
    m_pContact.clear();
    if (m_pStack)
        m_pStack->removeWidget(pContact);
    pContact->hide();
    // Deletion waits for the event loop, so a call still running inside the contact page can
    // finish first.
    pContact->deleteLater();
}

void FormSelfcenter::loadFinished(bool ok)
{
    Q_UNUSED(ok)
    pushFlowerCount();
    // A freshly loaded page knows neither count, so both are pushed again after each load, whether
    // it succeeded or not. The fans notice repeats until the page sends clearFansChangeCount.
    pushFansChange();
    emit toolBarState(FormMainTabSelfcenter, canGoBack(), true, true);
}

void FormSelfcenter::loadState(bool isLoading, bool canGoBack, bool canGoForward)
{
    // The parameter canGoBack hides the method of that name, so the contact page has to be tested
    // here once more.
    Q_UNUSED(isLoading)
    Q_UNUSED(canGoForward)
    emit toolBarState(FormMainTabSelfcenter, canGoBack || m_pContact, true, true);
}

void FormSelfcenter::jsInvoke(const QString &msg, const QString &param, const QString &funID)
{
    // The web widget let the command through its page gate already.
    if (WebPageHost::isCommand(msg, "openFlowersWindow")) {
        if (Uifeatures *pFeatures = Uifeatures::getInstance())
            pFeatures->showTaskWall();
    } else if (WebPageHost::isCommand(msg, "setSignature")) {
        // The one command here that is answered, and so the one that needs funID.
        setSignature(param, funID);
    } else if (WebPageHost::isCommand(msg, "openLiveVerifyWnd")) {
        if (Uifeatures *pFeatures = Uifeatures::getInstance())
            pFeatures->showBroadcastMonitorVerificationWnd();
    } else if (WebPageHost::isCommand(msg, "clearFansChangeCount")) {
        m_nFansChangeCount = 0;
    } else if (WebPageHost::isCommand(msg, "openContact")) {
        openContact();
    }
}

void FormSelfcenter::setSignature(const QString &param, const QString &funID)
{
    JsonHelper json;
    if (!json.parse(param))
        return;
    // Stored before any of the branches below, since each of them can lead to a reply, and
    // answerSignature takes the id from this member.
    m_strPendingFunId = funID;
    const QString sign = json.getValueString(QStringLiteral("signature"));
    const QByteArray utf8 = sign.toUtf8();
    // An empty signature has no text to check, so it skips the legality check and goes straight to
    // the change.
    if (utf8.isEmpty()) {
        modifySignature(utf8);
        return;
    }
    const unsigned uMyself = Util::Data::getMyselfID();
    // A missing service is given the same -1 as a failed request, so both end in the
    // SignatureNotSent reply below.
    const int iSeq = m_pMisc
        ? m_pMisc->RequestLegalityCheck(uMyself, LegalityCheckSignature, 0, utf8.constData(), 0)
        : -1;
    if (iSeq < 0) {
        answerSignature(SignatureNotSent, sign);
        return;
    }
    // Keeps the exact UTF-8 bytes that were sent: they identify the answer when no number is
    // available, and they are what gets set once the text has passed.
    PendingCheck check;
    check.uSeq = unsigned(iSeq);
    check.uUserId = uMyself;
    check.iType = LegalityCheckSignature;
    check.text = utf8;
    m_pendingChecks.append(check);
}

void FormSelfcenter::modifySignature(const QByteArray &sign)
{
    // Replies only when the request could not be sent. After a successful request the page hears
    // nothing until OnSignatureUpdate brings the result.
    if (!m_pUserInfo || m_pUserInfo->RequestModifySignature(sign.constData()) == -1)
        answerSignature(SignatureNotSent, QString::fromUtf8(sign));
}

void FormSelfcenter::OnLegalityCheckResponse(unsigned uUserId, unsigned uSeq, int iType,
    const char *lpText, unsigned uReserved1, int iResult, unsigned uReserved2)
{
    Q_UNUSED(uReserved1)
    Q_UNUSED(uReserved2)
    if (iType != LegalityCheckSignature)
        return;
    const QByteArray text(lpText ? lpText : "");
    // Only an answer to a check this page asked for may set the signature:
    // by its number when both sides know one, else by what was checked.
    int nMatch = -1;
    for (int i = 0; i < m_pendingChecks.size() && nMatch < 0; ++i) {
        const PendingCheck &check = m_pendingChecks.at(i);
        // Number 0 means unknown. With checks 5 and 6 waiting, an answer numbered 6 takes the
        // second; an answer numbered 0 is compared by user, type and text, and the oldest match
        // wins. Two known numbers that differ rule a check out, even if the text is the same.
        if (check.uSeq != 0 && uSeq != 0) {
            if (check.uSeq == uSeq)
                nMatch = i;
        } else if (check.uUserId == uUserId && check.iType == iType && check.text == text) {
            nMatch = i;
        }
    }
    if (nMatch < 0)
        return;
    // Taken off the list before it is acted on, so that one answer settles one check and a
    // repeated number finds nothing.
    const PendingCheck check = m_pendingChecks.takeAt(nMatch);
    // Only a text found legal goes on; a refusal, or a check that could not
    // be made, lets nothing through.
    if (iResult == LegalityCheckPassed)
        modifySignature(check.text);
    else
        answerSignature(SignatureRefused, QString::fromUtf8(text));
}

void FormSelfcenter::OnSignatureUpdate(const char *lpSignature)
{
    // Null brings no reply, but an empty string does, because clearing the signature is a change
    // too.
    if (lpSignature)
        answerSignature(SignatureChanged, QString::fromUtf8(lpSignature));
}

void FormSelfcenter::answerSignature(int code, const QString &sign)
{
    if (m_pHost)
        m_pHost->reply(code, m_strPendingFunId, QJsonObject {{"code", code}, {"sign", sign}});
}

void FormSelfcenter::OnUserFlower3(unsigned uCount)
{
    Q_UNUSED(uCount)
    pushFlowerCount();
}

void FormSelfcenter::OnUserFlower4(unsigned uCount)
{
    Q_UNUSED(uCount)
    pushFlowerCount();
}

void FormSelfcenter::OnTgroupFlower3(unsigned uGroupId, unsigned uCount)
{
    Q_UNUSED(uGroupId)
    Q_UNUSED(uCount)
    pushFlowerCount();
}

void FormSelfcenter::OnTgroupFlower6(unsigned uGroupId, unsigned uCount)
{
    Q_UNUSED(uGroupId)
    Q_UNUSED(uCount)
    pushFlowerCount();
}

void FormSelfcenter::OnWatchedChange(IWatchingOrWatchedInfo *pInfo)
{
    if (!pInfo || !pInfo->GetChangeFlag())
        return;
    // Counted before the push, as pushFansChange sends nothing while the count is 0. Changes add
    // up until the page clears them.
    ++m_nFansChangeCount;
    pushFansChange();
}

void FormSelfcenter::pushFlowerCount()
{
    if (!m_pHost)
        return;
    // Reads the current number itself, so the four flower callbacks can ignore their own uCount
    // and a finished load can push without an event. The cast selects double, the number type of
    // QJsonValue.
    const QJsonObject count {{"count", double(Util::Data::getSendFlowerNum())}};
    m_pHost->push(QStringLiteral("FlowerCountChange"),
        QString::fromUtf8(QJsonDocument(count).toJson(QJsonDocument::Compact)));
}

void FormSelfcenter::pushFansChange()
{
    // The page is told that there are new fans, not how many.
    if (m_pHost && m_nFansChangeCount > 0)
        m_pHost->push(QStringLiteral("FansCountChange"), QStringLiteral("1"));
}

void FormSelfcenter::openContact()
{
    if (!m_pStack)
        return;
    // Contacts are loaded only when the page is created; a page still open is just brought
    // forward. Going back or home drops it, so the next opening builds a new one.
    if (!m_pContact) {
        m_pContact = new FormContact(this);
        m_pContact->loadContacts();
        m_pStack->addWidget(m_pContact);
    }
    m_pStack->setCurrentWidget(m_pContact);
    // Back is enabled without asking the host, because leaving the contact page is itself a step
    // back.
    emit toolBarState(FormMainTabSelfcenter, true, true, true);
}
