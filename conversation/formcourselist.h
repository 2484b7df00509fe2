#pragma once

#include <QPointer>
#include <QWidget>

#include <cstddef>

#include "shell/kinds.h"
#include "toolkit/commontreesortdelegate.h"

class CommonTreeViewItem;
class ConversationItem;
class FormConversationItemList;
class FormConversationToolbar;
class IMessage;
class PlatformLabelNormal;
class PlatformPushButtonNormal;
class QVBoxLayout;
struct CourseCounts;

// The course pane of the conversation page: the group conversations under the
// tool bar, and in their place an empty page of the current course filter
// while the filter admits no row. The rows themselves are the list's work;
// the pane passes the page's calls on.
class FormCourseList : public QWidget, public CommonTreeSortDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(FormCourseList)

public:
    explicit FormCourseList(QWidget *parent = nullptr);
    ~FormCourseList() override;

    FormConversationItemList *list() const;
    FormConversationToolbar *toolbar() const { return m_pToolbar; }
    int filter() const { return m_nFilter; }
    // The empty page shown for the filter, or null while rows are shown.
    QWidget *shownEmptyPage() const;

    void addTreeItem(ChatFrameType type, uint id, SortType sortType, bool bTopmost);
    void clearConversationUnreadMsg(uint id);
    void refreshSelection(bool bReopen);
    // Kept here even when the list refuses the value.
    void setFilter(int filter);
    void getCourseCounts(CourseCounts &counts) const;
    ConversationItem *getSelectedItem() const;
    uint getUnreadMsgNum(ChatFrameType type, uint id) const;
    void reselectItem();
    void clearAllUnread();
    bool scrollToNextUnread();
    void removeConversation(ChatFrameType type, uint id);
    // Closes the chat (with the panel's own check), then removes the row.
    void closeConversation(ChatFrameType type, uint id, bool bSort);
    void showChat(ChatFrameType type, uint id);
    void updateItemWidgets(int parts);
    void updateEmptyPage();

    // CommonTreeSortDelegate
    int compare(CommonTreeViewItem *a, CommonTreeViewItem *b) override;

signals:
    void notifyUpdateAllUnreadMsgNum(uint msgNum);

public slots:
    void onNotifyAddTreeItem(
        ChatFrameType type, uint uID, SortType sort_type = SortTypeNone, bool bTopmost = false);
    void onNotifyRemoveTreeItem(ChatFrameType type, uint uID, bool bSort = false);
    void onNotifyUpdateTreeItem(ChatFrameType type, uint uID, const char *lpLastMsg = nullptr,
        SortType sort_type = SortTypeNone, bool bUpdateAvatar = false);
    void onNotifyUpdateLastMsg(ChatFrameType type, uint uID, const char *lpLastMsg = nullptr,
        eChatMsgType uMsgContentType = ChatMsgNoSummary, bool isGroupNotice = false);
    void onNotifyRemoteMessage(
        ChatFrameType chatType, uint id, IMessage *pMessage, bool isCurrentTabSelected);
    void onSendMessage(ChatFrameType chatType, uint objectID, qulonglong msgID);
    void onNotifyTreeItemSelected(CommonTreeViewItem *itemSelected);
    void onNotifyTreeItemSelectedForDataReport(CommonTreeViewItem *itemSelected);
    void onNotifyTreeItemElementClicked(ConversationItem *pItemClicked, QString strElementName);
    void onNotifyTreeItemMouseHover(CommonTreeViewItem *item);
    void onNotifyTreeItemMouseLeave(CommonTreeViewItem *item);
    void onNotifyTreeItemRClicked(CommonTreeViewItem *item);
    void onItemsChanged(std::size_t count);

private slots:
    void on_btnCreate_clicked(bool checked);
    void on_btnGoFoundpage_clicked(bool checked);

private:
    struct EmptyPage
    {
        QWidget *page = nullptr;
        QWidget *bottom = nullptr;
    };

    void setupUi();
    EmptyPage makeEmptyPage(const char *pageName, const char *layoutName, int spacing,
        const char *topName, const char *topLayoutName, const char *iconName, const char *titleName,
        const QString &title, const char *bottomName, const char *bottomLayoutName);
    void onLinkActivated(const QString &link);

    FormConversationToolbar *m_pToolbar = nullptr;
    QPointer<FormConversationItemList> m_pList;
    QWidget *m_pWidgetEmpty = nullptr;
    QWidget *m_pEmptyAll = nullptr;
    QWidget *m_pEmptyJoin = nullptr;
    QWidget *m_pEmptyManaged = nullptr;
    QWidget *m_pEmptyCreate = nullptr;
    QWidget *m_pAllBottom = nullptr;
    QWidget *m_pJoinBottom = nullptr;
    QWidget *m_pCreateBottom = nullptr;
    PlatformLabelNormal *m_pLabelFoundpage = nullptr;
    PlatformLabelNormal *m_pLabelCreateCourse = nullptr;
    PlatformPushButtonNormal *m_pBtnGoFoundpage = nullptr;
    PlatformPushButtonNormal *m_pBtnCreate = nullptr;
    int m_nFilter = 7; // CourseFilterAll
};
