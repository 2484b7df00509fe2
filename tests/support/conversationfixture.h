#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "conversation/conversationpage.h"
#include "conversation/conversationshell.h"

// The kernel data of a conversation test, written as the kernel stand-in's
// JSON: the signed-in user 10001 with the friends, groups, official accounts
// and recent conversations a test adds.
class ConversationKernel
{
public:
    ConversationKernel &buddy(
        unsigned uId, const QString &strNick, const QString &strSignature = QString());
    // role: 0 ordered, 2 created, 1/3/4 managed. extra adds or overrides keys
    // ("available", "new", "noDisturb", "live", "charge", ...).
    ConversationKernel &group(
        unsigned uId, const QString &strName, int iRole, const QJsonObject &extra = QJsonObject());
    ConversationKernel &account(unsigned uId, const QString &strName, bool bNotify = true);
    // kind: "buddy", "group", "oa" or "notify"; a last text adds a last message.
    ConversationKernel &recent(const QString &strKind, unsigned uId, unsigned uTime,
        unsigned uSticky = 0, const QString &strLastText = QString());
    // The user's current organisation.
    ConversationKernel &company(unsigned uId, const QString &strName);

    QByteArray json() const;
    // Replaces the stand-in's store; false (with a warning) when it refuses.
    bool load() const;

private:
    QJsonArray m_buddies;
    QJsonArray m_groups;
    QJsonArray m_accounts;
    QJsonArray m_recent;
    QJsonObject m_company;
};

// The shell as the conversation subsystem sees it: a main window, the left
// bar's page and the content area's page, and a record of the requests, each
// written as its call ("closeChatForm(4, 100)"; a message box's owner reads
// "window" when it is the main form's window).
class FakeConversationShell : public ConversationShell
{
public:
    FakeConversationShell();
    ~FakeConversationShell() override;

    void closeChatForm(ChatFrameType type, unsigned id) override;
    QWidget *getMainForm() override { return m_pMainForm; }
    void openJumpUrl(
        const QString &url, bool withToken, FormMainTabType tab, bool external) override;
    void showMessageBox(
        QWidget *pOwner, int buttonSet, const QString &title, const QString &content) override;
    int leftBarRememberedPage() override { return m_nLeftBarPage; }
    int contentCurrentTab() override { return m_nContentTab; }
    bool hasLeftBar() override { return m_bLeftBar; }
    void leftBarUpdateUnreadMsgNum(uint msgNum) override { m_lstBadge.append(msgNum); }
    void leftBarUserSwitchTab(FormMainTabType tab) override;
    void contentSwitchToTab(FormMainTabType tab, bool reloadIfCurrent) override;
    void trayUpdateUnreadMsgCount(uint msgNum) override { m_lstTray.append(msgNum); }

    QPointer<QWidget> m_pMainForm;
    int m_nLeftBarPage = 4;
    int m_nContentTab = 4;
    bool m_bLeftBar = true;
    QStringList m_lstCalls;
    // Every total the left bar's badge and the tray were given, in order.
    QList<uint> m_lstBadge;
    QList<uint> m_lstTray;
};

// The conversation page's side of the lists: every call is written down;
// closing a chat panel answers m_bCloseResult.
class FakeConversationPage : public ConversationPage
{
public:
    void onOpenChatFrame(ChatFrameType type, unsigned id, unsigned newMsgNum) override;
    bool onCloseChatFrame(ChatFrameType type, unsigned id, bool bCloseCheck) override;
    bool onHideChatFrame(ChatFrameType type, unsigned id) override;
    void requesetClose(ChatFrameType type, unsigned id) override;
    void onNotifyTreeItemElementClicked(
        ConversationItem *pItemClicked, const QString &strElementName) override;

    bool m_bCloseResult = true;
    QStringList m_lstCalls;
};
