#include "support/conversationfixture.h"

#include <QDebug>
#include <QJsonDocument>

#include "conversation/conversationitem.h"
#include "kernel/kerneldriver.h"

ConversationKernel &ConversationKernel::buddy(
    unsigned uId, const QString &strNick, const QString &strSignature)
{
    m_buddies.append(QJsonObject {{"id", double(uId)}, {"name", QStringLiteral("u%1").arg(uId)},
        {"nick", strNick}, {"signature", strSignature}});
    return *this;
}

ConversationKernel &ConversationKernel::group(
    unsigned uId, const QString &strName, int iRole, const QJsonObject &extra)
{
    QJsonObject group {
        {"id", double(uId)}, {"name", strName}, {"role", iRole}, {"owner", 10001}, {"sort", 0}};
    // Inserted after the defaults so that a key given here wins: {"owner", 5} replaces owner
    // 10001. Groups are appended without a check for duplicates, so the same id added twice
    // appears twice.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        group.insert(it.key(), it.value());
    m_groups.append(group);
    return *this;
}

ConversationKernel &ConversationKernel::account(unsigned uId, const QString &strName, bool bNotify)
{
    m_accounts.append(QJsonObject {{"id", double(uId)}, {"name", strName}, {"notify", bNotify}});
    return *this;
}

ConversationKernel &ConversationKernel::recent(const QString &strKind, unsigned uId, unsigned uTime,
    unsigned uSticky, const QString &strLastText)
{
    QJsonObject chat {{"kind", strKind}, {"time", double(uTime)}, {"sticky", double(uSticky)}};
    // A "notify" entry carries no id of its own; uId is then used only as the sender of a last
    // message.
    if (strKind != QLatin1String("notify"))
        chat.insert(QStringLiteral("id"), double(uId));
    // The conversation's id doubles as the sender, so recent("group", 100, 50, 0, "hi") holds a
    // message sent by 100, the group's own id.
    if (!strLastText.isEmpty())
        chat.insert(QStringLiteral("last"),
            QJsonObject {{"sender", double(uId)}, {"type", 0}, {"text", strLastText}});
    m_recent.append(chat);
    return *this;
}

ConversationKernel &ConversationKernel::company(unsigned uId, const QString &strName)
{
    // There is one company at most; a second call replaces the first.
    m_company = QJsonObject {{"id", double(uId)}, {"name", strName}};
    return *this;
}

QByteArray ConversationKernel::json() const
{
    QJsonObject root {{"self", QJsonObject {{"id", 10001}, {"name", "me"}, {"nick", "Me"}}},
        {"serverTime", 1000}, {"buddies", m_buddies}, {"groups", m_groups},
        {"officialAccounts", m_accounts}, {"recent", m_recent}};
    // The key is left out altogether until company() has been called, whereas the arrays are
    // written even when empty.
    if (!m_company.isEmpty())
        root.insert(QStringLiteral("company"), m_company);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool ConversationKernel::load() const
{
    // The JSON is built anew at each call, so entries added after a load reach the kernel only
    // with the next one.
    QString strError;
    if (kz::KernelDriver::loadJson(json(), &strError))
        return true;
    qWarning() << "kernel data refused:" << strError;
    return false;
}

FakeConversationShell::FakeConversationShell()
{
    // Creating the object is enough to install it; a test makes no further call.
    install(this);
}

FakeConversationShell::~FakeConversationShell() = default;

void FakeConversationShell::closeChatForm(ChatFrameType type, unsigned id)
{
    m_lstCalls.append(QStringLiteral("closeChatForm(%1, %2)").arg(type).arg(id));
}

namespace {

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

void FakeConversationShell::openJumpUrl(
    const QString &url, bool withToken, FormMainTabType tab, bool external)
{
    m_lstCalls.append(QStringLiteral("openJumpUrl(%1, %2, %3, %4)")
                          .arg(url, boolText(withToken))
                          .arg(tab)
                          .arg(boolText(external)));
}

void FakeConversationShell::leftBarUserSwitchTab(FormMainTabType tab)
{
    m_lstCalls.append(QStringLiteral("leftBarUserSwitchTab(%1)").arg(tab));
}

void FakeConversationShell::contentSwitchToTab(FormMainTabType tab, bool reloadIfCurrent)
{
    m_lstCalls.append(
        QStringLiteral("contentSwitchToTab(%1, %2)").arg(tab).arg(boolText(reloadIfCurrent)));
}

void FakeConversationShell::showMessageBox(
    QWidget *pOwner, int buttonSet, const QString &title, const QString &content)
{
    // Without a main form, or with any other owner, including null, the owner is recorded as "?".
    const bool mainWindow = m_pMainForm && pOwner == m_pMainForm->window();
    // A null title is written as a bare null and an empty one as "", so the two can be told apart.
    // Title and content are filled in together and last, so a percent marker inside either text is
    // not taken for a placeholder.
    m_lstCalls.append(
        QStringLiteral("showMessageBox(%1, %2, %3, \"%4\")")
            .arg(mainWindow ? QStringLiteral("window") : QStringLiteral("?"))
            .arg(buttonSet)
            .arg(title.isNull() ? QStringLiteral("null") : '"' + title + '"', content));
}

void FakeConversationPage::onOpenChatFrame(ChatFrameType type, unsigned id, unsigned newMsgNum)
{
    m_lstCalls.append(QStringLiteral("open(%1, %2, %3)").arg(type).arg(id).arg(newMsgNum));
}

bool FakeConversationPage::onCloseChatFrame(ChatFrameType type, unsigned id, bool bCloseCheck)
{
    m_lstCalls.append(QStringLiteral("close(%1, %2, %3)")
                          .arg(type)
                          .arg(id)
                          .arg(bCloseCheck ? QStringLiteral("true") : QStringLiteral("false")));
    // The call is recorded whichever answer is given, so a refused close shows up in the list too.
    return m_bCloseResult;
}

bool FakeConversationPage::onHideChatFrame(ChatFrameType type, unsigned id)
{
    m_lstCalls.append(QStringLiteral("hide(%1, %2)").arg(type).arg(id));
    return true;
}

void FakeConversationPage::requesetClose(ChatFrameType type, unsigned id)
{
    m_lstCalls.append(QStringLiteral("requesetClose(%1, %2)").arg(type).arg(id));
}

void FakeConversationPage::onNotifyTreeItemElementClicked(
    ConversationItem *pItemClicked, const QString &strElementName)
{
    // The item is read for its id and must not be null.
    m_lstCalls.append(
        QStringLiteral("element(%1, %2)").arg(pItemClicked->getId()).arg(strElementName));
}
