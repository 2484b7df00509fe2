/*
 * Keeps one chat panel for each page, kind and id, and one live panel for each group, and records
 * the calls made into it. Opening a chat reuses or creates its panel, hides the others on that
 * page and announces it through notifyData. Closing either drops the panel at once or marks it
 * pending until confirmPendingClose. Parent widgets own the panels while the hashes hold guarded
 * pointers, so lookups must expect null.
 */
#include "chatframe/chatframemanager.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QVariantMap>

ChatFrameManager *ChatFrameManager::s_pInstance = nullptr;

namespace {

bool hasPanels(ChatFrameType type)
{
    return type == ChatFrameBuddy || type == ChatFrameTgroup || type == ChatFrameOA
        || type == ChatFrameNotify;
}

QString fromUtf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

ChatFrameManager::ChatFrameManager(QObject *parent)
    : QObject(parent)
{
    // Registering the types lets their values travel through queued connections, which look types
    // up by name.
    qRegisterMetaType<uichatframe::NotifyDataType>("uichatframe::NotifyDataType");
    qRegisterMetaType<uifeatures::NotifyDataType>("uifeatures::NotifyDataType");
    s_pInstance = this;
}

ChatFrameManager::~ChatFrameManager()
{
    // Only the registered manager clears the pointer; if a later one has replaced it, that one
    // stays reachable.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

ChatFrameManager *ChatFrameManager::getInstance()
{
    return s_pInstance;
}

quint64 ChatFrameManager::panelKey(FormMainTabType page, ChatFrameType type, unsigned id)
{
    // Page goes into bits 40 to 47, kind into 32 to 39 and id into the low 32. Page 1, kind 2, id
    // 5 gives 0x010200000005. The panel's own key() has no page, so the two keys are not
    // interchangeable.
    return (quint64(unsigned(page) & 0xff) << 40) | (quint64(unsigned(type) & 0xff) << 32) | id;
}

ChatPanelBaseWidget *ChatFrameManager::panel(
    FormMainTabType page, ChatFrameType type, unsigned id) const
{
    // Null means either that no such panel was stored or that it has since been deleted along with
    // its parent.
    return m_panels.value(panelKey(page, type, id)).data();
}

void ChatFrameManager::record(const char *name, const QVariantList &args)
{
    // Every incoming message is recorded; a long demo run keeps the latest.
    constexpr int kMaxCalls = 1000;
    // Dropping the oldest entry first holds the list at 1000.
    if (m_lstCalls.size() >= kMaxCalls)
        m_lstCalls.removeFirst();
    m_lstCalls.append({QString::fromLatin1(name), args});
}

void ChatFrameManager::announce(uichatframe::NotifyDataType kind, const ChatPanelBaseWidget *panel)
{
    // The map holds copies of the panel's values, so a listener does not need the panel itself.
    QVariantMap value;
    value.insert(QStringLiteral("page"), int(panel->page()));
    value.insert(QStringLiteral("type"), unsigned(panel->chatType()));
    value.insert(QStringLiteral("id"), panel->chatId());
    emit notifyData(kind, value);
}

ChatPanelBaseWidget *ChatFrameManager::openChatFramePanel(QWidget *parent, FormMainTabType page,
    ChatFrameType type, unsigned id, int newMsgNum, bool bActivate)
{
    record("openChatFramePanel", {int(page), unsigned(type), id, newMsgNum, bActivate});
    if (!parent || !hasPanels(type))
        return nullptr;

    ChatPanelBaseWidget *chat = panel(page, type, id);
    if (!chat) {
        chat = new ChatPanelBaseWidget(page, type, id, parent);
        // This also replaces a guard left null under the same key by a deleted panel.
        m_panels.insert(panelKey(page, type, id), chat);
    } else if (chat->parentWidget() != parent) {
        // Changing the parent hides a widget, so the show() below is needed for a reused panel as
        // well.
        chat->setParent(parent);
    }
    // One chat at a time per page: the others make room.
    for (const QPointer<ChatPanelBaseWidget> &other : qAsConst(m_panels)) {
        // Stale guards are skipped, and panels on other pages keep their visibility.
        if (other && other != chat && other->page() == page)
            other->hide();
    }
    chat->show();
    announce(uichatframe::NotifyPanelOpened, chat);
    return chat;
}

ChatPanelBaseWidget *ChatFrameManager::hideChatFramePanel(
    FormMainTabType page, ChatFrameType type, unsigned id)
{
    record("hideChatFramePanel", {int(page), unsigned(type), id});
    ChatPanelBaseWidget *chat = panel(page, type, id);
    if (!chat)
        return nullptr;
    chat->hide();
    announce(uichatframe::NotifyPanelHidden, chat);
    return chat;
}

ChatPanelBaseWidget *ChatFrameManager::closeChatFramePanel(
    FormMainTabType page, ChatFrameType type, unsigned id, bool bCloseCheck)
{
    record("closeChatFramePanel", {int(page), unsigned(type), id, bCloseCheck});
    ChatPanelBaseWidget *chat = panel(page, type, id);
    // Null is also the answer when there was nothing to close, so a caller cannot tell that from
    // an immediate close.
    if (!chat)
        return nullptr;
    // Both the caller's check and the deferred mode are needed to wait. The panel stays in the
    // hash, where confirmPendingClose will look for it.
    if (bCloseCheck && m_bCloseDeferred) {
        chat->m_bClosePending = true;
        return chat;
    }
    dropPanel(chat);
    return nullptr;
}

void ChatFrameManager::dropPanel(ChatPanelBaseWidget *chat)
{
    // Removed before the announcement, so a listener that calls isOpenPanel already gets false.
    m_panels.remove(panelKey(chat->page(), chat->chatType(), chat->chatId()));
    chat->hide();
    announce(uichatframe::NotifyPanelClosed, chat);
    // Later, not now: the caller may still be inside one of the panel's signals.
    chat->deleteLater();
}

bool ChatFrameManager::confirmPendingClose(FormMainTabType page, ChatFrameType type, unsigned id)
{
    ChatPanelBaseWidget *chat = panel(page, type, id);
    if (!chat || !chat->m_bClosePending)
        return false;
    chat->m_bClosePending = false;
    const quint64 key = chat->key();
    dropPanel(chat);
    // The panel still exists here because dropPanel only schedules its deletion. Listeners receive
    // closeSignal after NotifyPanelClosed.
    emit chat->closeSignal(key);
    return true;
}

bool ChatFrameManager::isOpenPanel(FormMainTabType page, ChatFrameType type, unsigned id) const
{
    return panel(page, type, id) != nullptr;
}

bool ChatFrameManager::panelVisible(ChatFrameType type, unsigned id) const
{
    for (const QPointer<ChatPanelBaseWidget> &chat : m_panels) {
        // isHidden() looks at the panel's own state: a panel on a page that is itself hidden still
        // counts as visible, which isVisible() would deny.
        if (chat && chat->chatType() == type && chat->chatId() == id && !chat->isHidden())
            return true;
    }
    return false;
}

QWidget *ChatFrameManager::openLivePanel(QWidget *parent, unsigned groupId)
{
    record("openLivePanel", {groupId});
    if (!parent || m_bLivePanelsRefused)
        return nullptr;
    QWidget *live = m_livePanels.value(groupId).data();
    if (!live) {
        live = new QWidget(parent);
        live->setObjectName(QStringLiteral("LivePanel"));
        auto *layout = new QVBoxLayout(live);
        auto *label = new QLabel(QStringLiteral("live / group %1").arg(groupId), live);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        m_livePanels.insert(groupId, live);
    } else if (live->parentWidget() != parent) {
        // As with chat panels, the new parent leaves the widget hidden until show() runs.
        live->setParent(parent);
    }
    live->show();
    return live;
}

bool ChatFrameManager::closeLivePanel(unsigned groupId)
{
    record("closeLivePanel", {groupId});
    // take() forgets the group first, so a new live panel can be opened for it before the old one
    // is deleted.
    QPointer<QWidget> live = m_livePanels.take(groupId);
    if (!live)
        return false;
    live->hide();
    live->deleteLater();
    return true;
}

bool ChatFrameManager::isLivePanel(unsigned groupId) const
{
    return m_livePanels.value(groupId) != nullptr;
}

void ChatFrameManager::requestCloseLive(unsigned groupId)
{
    // Only the signal goes out; the panel remains stored and shown.
    if (isLivePanel(groupId))
        emit notifyCloseLive(groupId);
}

void ChatFrameManager::livePanel(bool bShown)
{
    record("livePanel", {bShown});
}

void ChatFrameManager::initNotifyPanel(QWidget *page)
{
    record("initNotifyPanel", {QVariant::fromValue(static_cast<QObject *>(page))});
    m_pNotifyPage = page;
}

void ChatFrameManager::loginSuccess()
{
    record("loginSuccess");
}

void ChatFrameManager::onSendMessageSyn(unsigned id, quint64 msgId)
{
    record("onSendMessageSyn", {id, msgId});
}

void ChatFrameManager::tgroupCourseIllegalNotify(
    unsigned groupId, unsigned value, const char *text1, const char *text2, const char *text3)
{
    record("tgroupCourseIllegalNotify",
        {groupId, value, fromUtf8(text1), fromUtf8(text2), fromUtf8(text3)});
}

void ChatFrameManager::onRemoteMessage(ChatFrameType type, unsigned id, IMessage *pMessage)
{
    // The message is recorded as a plain number for its address and never read, so the entry may
    // outlive it.
    record("onRemoteMessage", {unsigned(type), id, qulonglong(quintptr(pMessage))});
}

void ChatFrameManager::onNotifyUifeaturesData(
    uifeatures::NotifyDataType type, const QVariant &value)
{
    record("onNotifyUifeaturesData", {int(type), value});
}
