#pragma once

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <cstdint>

#include "chatframe/chatframetypes.h"
#include "conversation/conversationpage.h"
#include "shell/kinds.h"

class ChatFrameManager;
class ChatPanelBaseWidget;
class CommonDragMoveBar;
class CommonScrollView;
class ConversationItem;
class ConversationListShadow;
class ConversationWebcontainer;
class FormCourseList;
class FormMessageList;
class IMessage;
class PlatformButtonWidget;
class PlatformLabelNormal;
class PlatformPushButtonNormal;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QVBoxLayout;

// The conversation page of the main window: the course and message lists
// under their tab heads on the left, the chat area on the right, and a
// group's web space laid over both while it is shown. The one place where the
// lists meet the chat-frame library: it opens, hides and closes the chat
// panels for them, hands each incoming message to the list of its kind, keeps
// the tab heads' red points and the course filter, and passes the unread
// total to the left bar.
//
// The content area creates the page once, after its chat-frame manager,
// which it hands in; without one the page stays an empty form. It connects
// its message and send-acknowledgement signals to onNotifyRemoteMessage and
// onSendMessage, forwards the left bar's page changes to onTabSelectChanged
// and calls showChatForm, closeChatForm, getUnreadMsgNum,
// ignoreAllUnreadMessage, jumpToCoverPage, reloadCoverPage and
// reloadMainPage. What the page needs of the shell goes through
// ConversationShell.
class FormConversation : public QWidget, public ConversationPage
{
    Q_OBJECT
    Q_DISABLE_COPY(FormConversation)

public:
    enum InnerTab : int {
        InnerTabCourses = 1,
        InnerTabMessages = 2,
    };

    explicit FormConversation(ChatFrameManager *pChatFrameManager, QWidget *parent = nullptr);
    ~FormConversation() override;

    // The page while it lives, else null.
    static FormConversation *getInstance();

    // Shows and selects a conversation (the content area's show-chat); a
    // group web space in front goes away.
    void showChatForm(ChatFrameType type, uint id);
    // Closes a conversation from outside: its chat (with the panel's check),
    // then its row.
    void closeChatForm(ChatFrameType type, uint id);
    // The conversation's unread count, from the list that holds its kind.
    uint getUnreadMsgNum(ChatFrameType type, uint id) const;
    // The tray's ignore-all: every row of both lists is read.
    void ignoreAllUnreadMessage();
    // Shows url in the group web space in place of the lists and chat area.
    void jumpToCoverPage(const QString &url);
    void reloadCoverPage();
    // The content area's refresh of this page: the conversations come back.
    void reloadMainPage();

    // Tab heads and course filter.
    void setInnerTab(int tab, bool animated);
    void updateTabHeads();
    void showCourseFilterMenu();
    void selectCourseFilter(int filter, bool force);
    void fitCourseFilterToChat(uint groupId);

    int innerTab() const { return m_nInnerTab; }
    int courseFilter() const { return m_nCourseFilter; }
    uint courseUnread() const { return m_nCourseUnread; }
    uint messageUnread() const { return m_nMessageUnread; }
    int filterMenuId() const { return m_nFilterMenuId; }
    bool isFilterMenuShown() const { return m_bFilterMenuShown; }
    int currentMainTab() const { return m_nCurMainTab; }
    // Null until built (the lists need the chat-frame manager), or once gone.
    FormCourseList *courseList() const;
    FormMessageList *messageList() const;
    CommonScrollView *scrollView() const;
    ConversationListShadow *listShadow() const;
    ConversationWebcontainer *coverPage() const;

public slots:
    void clearConversationUnreadMsg(ChatFrameType chattype, uint id);
    void onTabSelectChanged(FormMainTabType tabType, bool byClicked);
    void onNotifyTreeItemElementClicked(
        ConversationItem *pItemClicked, const QString &strElementName) override;
    void onNotifyRemoteMessage(ChatFrameType chatType, uint id, IMessage *pMessage);
    void onSendMessage(ChatFrameType chatType, uint msgType, uint32_t objectID, uint64_t uMsgID);
    void onCheckSelectEmpty();
    void onNotifyData_ChatFrameMgr(
        uichatframe::NotifyDataType dataType, const QVariant &var = QVariant());
    void notifyGoMainPage();
    void onNotifySplitterMoved(int pos, int index);
    void onOpenChatFrame(ChatFrameType chatType, uint id, uint newMsgNum) override;
    bool onCloseChatFrame(ChatFrameType chatType, uint id, bool bCloseCheck) override;
    bool onHideChatFrame(ChatFrameType chatType, uint id) override;
    void requesetClose(ChatFrameType chatType, uint id) override;
    void onCourseClicked();
    void onMsgBtnClicked();

private slots:
    void on_dropdown_icon_clicked(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // A close that waits for the user: the panel's closeSignal removes the
    // row. Kept so that the signal is connected once per panel.
    struct PendingClose
    {
        QPointer<ChatPanelBaseWidget> panel;
        QMetaObject::Connection connection;
    };

    void setupUi();
    void setupTabHeads(QWidget *pTabList);
    void retranslateUi();
    void connectTabHeads();
    void connectLists();
    void loadRecentConversations();
    void layoutShadow();
    void onCourseUnread(uint msgNum);
    void onMessageUnread(uint msgNum);
    void announceUnreadTotal();
    void onCourseHeadClicked();
    void onFilterMenuClosed(int menuId);
    void onDeferredCloseDone(ChatFrameType chatType, uint id);
    void setCourseHeadText(int filter);

    QPointer<ChatFrameManager> m_pChatFrameManager;

    // The child tree.
    QHBoxLayout *m_pHorizontalLayout = nullptr; // the page's "horizontalLayout"
    QWidget *m_pWidgetContent = nullptr;
    QSplitter *m_pSplitter = nullptr;
    QWidget *m_pFormConversationList = nullptr;
    QWidget *m_pConversationList = nullptr;
    QWidget *m_pTabList = nullptr;
    QWidget *m_pConversationContent = nullptr;
    QVBoxLayout *m_pConversationListLayout = nullptr;
    QWidget *m_pChatForm = nullptr;
    QVBoxLayout *m_pChatLayout = nullptr; // "verticalLayout_2"
    CommonDragMoveBar *m_pWidgetNoChat = nullptr;
    QLabel *m_pChatEmptyPlaceholder = nullptr;
    PlatformButtonWidget *m_pCourseTopArea = nullptr;
    PlatformPushButtonNormal *m_pCourseType = nullptr;
    QPushButton *m_pDropdownIcon = nullptr;
    QLabel *m_pRedpointCourse = nullptr;
    QLabel *m_pMarkCourse = nullptr;
    PlatformButtonWidget *m_pMsgTopArea = nullptr;
    PlatformLabelNormal *m_pBtnMsg = nullptr;
    QLabel *m_pRedpointMsg = nullptr;
    QLabel *m_pMarkMsg = nullptr;

    QPointer<ConversationListShadow> m_pListShadow;
    QPointer<ConversationWebcontainer> m_pCoverPage;
    QPointer<FormCourseList> m_pCourseList;
    QPointer<FormMessageList> m_pMessageList;
    QPointer<CommonScrollView> m_pScrollView;
    FormMainTabType m_nCurMainTab = FormMainTabNone;
    FormMainTabType m_nLastMainTab = FormMainTabNone;
    int m_nInnerTab = InnerTabCourses;
    int m_nCourseFilter = 7;
    bool m_bFirstShown = false;
    uint m_nCourseUnread = 0;
    uint m_nMessageUnread = 0;
    int m_nFilterMenuId = 0;
    bool m_bFilterMenuShown = false;
    QHash<quint64, PendingClose> m_pendingCloses;
    // The filter menus' connections to this page: a menu still open when the
    // page goes closes while the page's widget base hides it, and must not
    // call back into the half-destroyed page.
    QVector<QMetaObject::Connection> m_filterMenuConnections;
};
