#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include "kernel/kernel.h"
#include "shell/kinds.h"

class FormContact;
class FormContentTop;
class QStackedLayout;
class WebPageHost;
class ZBWebCombinationWidget;

// The own-centre page (page 2, the left bar's "Me"): the user's own centre, a
// web page under the top bar. Its page may open the flowers and live
// verification windows, reset the fans counter, change the signature after the
// kernel's legality check, and open the contact page, which then takes the
// web page's place until back or home lead back to it. The page is told the
// flower count and new fans.
class FormSelfcenter : public QWidget,
                       public CUnknownObject<IMessageUserInfoObserver>,
                       public CUnknownObject<IMessageLegalityCheckObserver>,
                       public CUnknownObject<IMessageUserFlowerObserver>,
                       public CUnknownObject<IMessageTgroupFlowerObserver>,
                       public CUnknownObject<IMessageWatchingOrWatchedObserver>
{
    Q_OBJECT
    Q_DISABLE_COPY(FormSelfcenter)

public:
    // What a signature answer tells the page.
    enum SignatureCode : int {
        SignatureChanged = 0,
        SignatureRefused = 1, // the legality check refused the text
        SignatureNotSent = 2, // the kernel could not send the request
    };

    explicit FormSelfcenter(QWidget *parent = nullptr);
    ~FormSelfcenter() override;

    void tabSelectChanged(FormMainTabType tab, bool byClicked);
    // The start page again, in place of the contact page if it is open.
    void loadHome();
    // Loads url in the view in front: the contact page's full-page view while
    // the contact page is shown, the own web page otherwise.
    void loadUrl(const QString &url);
    void goBack();
    void reload();

    FormContentTop *topBar() const { return m_pTop; }
    ZBWebCombinationWidget *webView() const;
    FormContact *contactPage() const;
    QWidget *currentView() const;
    int fansChangeCount() const { return m_nFansChangeCount; }

signals:
    void toolBarState(FormMainTabType tabType, bool canGoBack, bool canRefresh, bool canHome);

public slots:
    // Page commands that passed the page gate and the shared dispatcher.
    void jsInvoke(const QString &msg, const QString &param, const QString &funID);
    void loadFinished(bool ok);
    void loadState(bool isLoading, bool canGoBack, bool canGoForward);

protected:
    // IMessageUserInfoObserver
    void OnSignatureUpdate(const char *lpSignature) override;
    // IMessageLegalityCheckObserver
    void OnLegalityCheckResponse(unsigned uUserId, unsigned uSeq, int iType, const char *lpText,
        unsigned uReserved1, int iResult, unsigned uReserved2) override;
    // IMessageUserFlowerObserver
    void OnUserFlower3(unsigned uCount) override;
    void OnUserFlower4(unsigned uCount) override;
    // IMessageTgroupFlowerObserver
    void OnTgroupFlower3(unsigned uGroupId, unsigned uCount) override;
    void OnTgroupFlower6(unsigned uGroupId, unsigned uCount) override;
    // IMessageWatchingOrWatchedObserver
    void OnWatchedChange(IWatchingOrWatchedInfo *pInfo) override;

private:
    // A legality check the kernel has still to answer.
    struct PendingCheck
    {
        unsigned uSeq = 0; // 0: the kernel gave it no number
        unsigned uUserId = 0;
        int iType = 0;
        QByteArray text;
    };

    void setupUi();
    void setSignature(const QString &param, const QString &funID);
    void modifySignature(const QByteArray &sign);
    void answerSignature(int code, const QString &sign);
    void pushFlowerCount();
    void pushFansChange();
    void openContact();
    // Takes the contact page out of the stack and lets it go.
    void dropContactPage();
    bool canGoBack() const;
    bool contactInFront() const;

    QString m_strPendingFunId;
    int m_nFansChangeCount = 0;
    QPointer<ZBWebCombinationWidget> m_pWebView;
    QPointer<FormContact> m_pContact;
    QPointer<QStackedLayout> m_pStack;

    QWidget *m_pWidgetTop = nullptr;
    QWidget *m_pContentArea = nullptr;
    FormContentTop *m_pTop = nullptr;
    QPointer<WebPageHost> m_pHost;
    QVector<PendingCheck> m_pendingChecks;
    // The services the observers were added to, which they are removed from.
    kz::scoped_refptr<IMessageUserInfo> m_pUserInfo;
    kz::scoped_refptr<IMessageMiscellaneous> m_pMisc;
    kz::scoped_refptr<IMessageTgroup> m_pTgroup;
    kz::scoped_refptr<IMessageBuddy> m_pBuddy;
};
