#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>

#include "shell/kinds.h"

class ChatFrameManager;
class EnterTgroupLogic;
class FormClasscharts;
class FormConversation;
class FormFoundpage;
class FormJumpBrowser;
class FormLiveBoardcast;
class FormSelfcenter;
class IMessage;
class QStackedLayout;

// The right-hand part of the main window: one page at a time (conversations,
// discovery, own centre, live, class charts). It creates the chat-frame
// library's manager before the pages, switches pages when the left bar asks,
// passes incoming messages to the chat-frame library and then to the
// conversation page, and carries out the facade's page operations.
class FormContentBottom : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FormContentBottom)

public:
    explicit FormContentBottom(QWidget *parent = nullptr);
    ~FormContentBottom() override;

    static FormContentBottom *getInstance();

    FormMainTabType getCurrentTab() const { return m_eCurrentTab; }

    // Selects tab; when it is the page in front already and reloadIfCurrent
    // is set, that page starts again from its home.
    void switchToTab(FormMainTabType tab, bool reloadIfCurrent);
    void showChatForm(ChatFrameType type, unsigned id);
    void closeChatForm(ChatFrameType type, unsigned id);
    void ignoreAllUnreadMessage();
    unsigned getUnreadMsgNum(ChatFrameType type, unsigned id) const;
    // Loads url into the web view of the page in front.
    void jumpToCoverPage(const QString &url);
    void reloadCoverPage(FormMainTabType tab);
    void searchByNetwork(const QString &keyword, const QString &pathPart, const QString &extraQuery,
        const QString &url);
    // A client page loads in the page in front; any other address goes to the
    // system browser while the jump card shows.
    void openJumpUrl(const QString &url, bool withToken, FormMainTabType tab);
    void onLoginSuccess();

    ChatFrameManager *chatFrameManager() const;
    FormConversation *conversationPage() const;
    FormFoundpage *foundPage() const;
    FormSelfcenter *selfcenterPage() const;
    FormLiveBoardcast *livePage() const;
    FormClasscharts *classchartsPage() const;
    EnterTgroupLogic *enterTgroupLogic() const;
    FormJumpBrowser *jumpBrowser() const;
    // The page the stack shows.
    QWidget *currentPage() const;

signals:
    void userSwitchTab(FormMainTabType tabType);
    void onRemoteMessage(ChatFrameType chatType, uint id, IMessage *pMessage);
    // The unnamed integer is always 0.
    void onSendMessage(ChatFrameType chatType, int, uint32_t uTgroupID, uint64_t uMsgID);

public slots:
    void tabSelectChanged(FormMainTabType tabType, bool byClicked);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void centreJumpBrowser();

    QWidget *m_pContentArea = nullptr;
    QStackedLayout *m_pStack = nullptr;
    ChatFrameManager *m_pChatFrameManager = nullptr;
    QPointer<FormClasscharts> m_pClasscharts;
    QPointer<FormConversation> m_pConversation;
    QPointer<FormFoundpage> m_pFoundpage;
    QPointer<FormSelfcenter> m_pSelfcenter;
    QPointer<FormJumpBrowser> m_pJumpBrowser;
    QPointer<FormLiveBoardcast> m_pLive;
    QPointer<EnterTgroupLogic> m_pEnterTgroupLogic;
    FormMainTabType m_eCurrentTab = FormMainTabFoundpage;

    static FormContentBottom *s_pInstance;
};
