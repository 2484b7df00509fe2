#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "contact/contactlistshadow.h"
#include "shell/kinds.h"

class ChatPanelBaseWidget;
class CommonDragMoveBar;
class CommonTreeView;
class CommonTreeViewItem;
class ContactGroup;
class ContactOfficial;
class QHBoxLayout;
class QVBoxLayout;
class WebPageHost;
class ZBWebCombinationWidget;

// The contact page the own-centre page opens: the tree of the user's groups
// and followed official accounts on the left, and beside it what the selected
// row stands for, a contact's home page in the side view or an official
// account's chat panel. The own-centre page may lay a full-page view over the
// whole of it. In the app-store edition a selection only asks the application
// to open the chat.
class FormContact : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FormContact)

public:
    explicit FormContact(QWidget *parent = nullptr);
    ~FormContact() override;

    // Makes the sections that are missing and loads them; the first time it
    // also opens the groups and closes the official accounts.
    void loadContacts();
    // The full-page view exists.
    bool hasWebView() const;
    // Back in the full-page view while it has history; otherwise the view
    // goes and the contacts show again.
    void goBack();
    // Loads url in the full-page view, made when missing.
    void loadUrl(const QString &url);
    // Reloads the full-page view, or else the side view.
    void reload();

    CommonTreeView *treeView() const;
    ContactGroup *groups() const;
    ContactOfficial *officials() const;
    ContactListShadow *shadow() const { return m_pShadow; }
    ZBWebCombinationWidget *sideView() const { return m_pWidgetWebView; }
    ZBWebCombinationWidget *pageView() const;
    QWidget *contactList() const { return m_pContactList; }
    QWidget *chatForm() const { return m_pChatForm; }
    // The official account whose chat panel was opened last (0: none yet).
    uint officialId() const { return m_uOAId; }

public slots:
    void treeViewSelectChange(ChatFrameType chatType, uint id);
    void onItemSelected(CommonTreeViewItem *item);
    // Page commands of both views that passed the page gate and the shared
    // dispatcher.
    void jsInvoke(const QString &msg, const QString &param, const QString &funID);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupUi();
    void createSections();
    void placeShadow();
    void showWebview(const QString &address);
    void openOfficialPanel(uint id);
    void closeOfficialPanel(bool bCloseCheck);
    void takeOutPanel(ChatPanelBaseWidget *pPanel);

    QPointer<ZBWebCombinationWidget> m_pPageView;
    QPointer<WebPageHost> m_pPageHost;
    QPointer<ContactListShadow> m_pShadow;
    QPointer<CommonTreeView> m_pTree;
    uint m_uOAId = 0;
    QPointer<ContactGroup> m_pGroups;
    QPointer<ContactOfficial> m_pOfficials;
    bool m_bFirstLoad = true;

    QHBoxLayout *m_pHorizontalLayout = nullptr;
    QWidget *m_pWidgetContent = nullptr;
    QWidget *m_pContactList = nullptr;
    QWidget *m_pChatForm = nullptr;
    QVBoxLayout *m_pChatFormVLayout = nullptr;
    CommonDragMoveBar *m_pWidgetNoChat = nullptr;
    ZBWebCombinationWidget *m_pWidgetWebView = nullptr;
    WebPageHost *m_pSideHost = nullptr; // a child of the side view
};
