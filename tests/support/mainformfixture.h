#pragma once

#include <QHBoxLayout>

#include "settings/settings.h"
#include "shell/formcontentbottom.h"
#include "shell/formleftbar.h"
#include "shell/im.h"
#include "shell/messagerouter.h"
#include "shell/systrayhelper.h"
#include "shell/winsystrayhelper.h"
#include "support/shellfixture.h"
#include "toolkit/clipedwindowforwin.h"

// The main window as the main form builds it, for tests of the shell before
// the main form exists: the facade with its hosted window and the signed-in
// tray, and in the window the message router, the left bar and the content
// area, made and wired in the main form's order, with the first page
// selected.
struct MainFormFixture
{
    MainFormFixture()
    {
        im.createSysTray();
        SysTrayHelper::getInstance()->setLoggedIn(true);
        pWnd = adoptTestMainWindow(im);
        TestMainForm *pForm = pWnd->client();
        pForm->resize(1140, 688);
        auto *pLayout = new QHBoxLayout(pForm);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(0);
        pRouter = new MessageRouter(pForm);
        pLeftBar = new FormLeftBar(pForm);
        pLayout->addWidget(pLeftBar);
        pContent = new FormContentBottom(pForm);
        pLayout->addWidget(pContent);
        QObject::connect(pRouter, &MessageRouter::onRemoteMessage, pContent,
            &FormContentBottom::onRemoteMessage);
        QObject::connect(
            pRouter, &MessageRouter::onSendMessage, pContent, &FormContentBottom::onSendMessage);
        QObject::connect(pLeftBar, &FormLeftBar::tabSelectChanged, pContent,
            &FormContentBottom::tabSelectChanged);
        QObject::connect(
            pContent, &FormContentBottom::userSwitchTab, pLeftBar, &FormLeftBar::userSwitchTab);
        pLeftBar->userSwitchTab(
            Settings::forAppStore() ? FormMainTabConversation : FormMainTabFoundpage);
    }

    ~MainFormFixture()
    {
        // As the main form does before its children go.
        if (pRouter)
            pRouter->removeObservers();
        im.destroySysTray();
    }

    // The main window's frame, as the facade reports it.
    QWidget *frame() const { return im.getMainForm(); }

    // The tray's unread entries, newest first: "kind:id", with ":group" for
    // a group notice.
    static QStringList trayEntries()
    {
        QStringList entries;
        WinSystrayHelper *pTray = SysTrayHelper::getInstance()->platformTray();
        if (!pTray)
            return entries;
        for (const TrayUnreadEntry &entry : pTray->unreadEntries()) {
            QString strEntry = QStringLiteral("%1:%2").arg(int(entry.eType)).arg(entry.uId);
            if (entry.uFirstExtraKey != 0)
                strEntry += QStringLiteral(":%1").arg(entry.uFirstExtraKey);
            entries << strEntry;
        }
        return entries;
    }

    IM im;
    CommonWnd<TestMainForm> *pWnd = nullptr;
    QPointer<MessageRouter> pRouter;
    QPointer<FormLeftBar> pLeftBar;
    QPointer<FormContentBottom> pContent;
};
