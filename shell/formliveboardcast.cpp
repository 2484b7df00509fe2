/*
 * Shows one group's live panel at a time, with kernel callbacks deciding when it comes and goes. A
 * session start leads to openLivePanel; a session end, an ended membership and the library's own
 * close notice all meet in closeLivePanel, which acts only for the group in m_uLiveGroup. That
 * number is the shared state: it is set before a panel is asked for and zeroed before one is
 * closed. Ban notices and course violations pass through without changing it.
 */
#include "shell/formliveboardcast.h"

#include <QApplication>
#include <QStackedLayout>

#include "chatframe/chatframemanager.h"
#include "conversation/formconversation.h"
#include "features/uifeatures.h"
#include "kernel/utildata.h"
#include "shell/im.h"
#include "toolkit/commonmessagebox.h"

namespace {

// The low byte of a session notice's code.
constexpr unsigned kSessionBanned = 2;
// Membership answer 4: the user left the group.
constexpr unsigned short kMembershipEnded = 0;
constexpr int kAcknowledge = 4;

} // namespace

FormLiveBoardcast::FormLiveBoardcast(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FormLiveBoardcast"));
    resize(400, 300);
    setWindowTitle(QCoreApplication::translate("FormLiveBoardcast", "Form"));
    m_pStack = new QStackedLayout(this);
    m_pStack->setContentsMargins(0, 0, 0, 0);
    m_pStack->setStackingMode(QStackedLayout::StackOne);

    // The stack exists by now, so without the group service the page still has its layout and only
    // lacks the callbacks.
    kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup();
    if (!pTgroup)
        return;
    pTgroup->AddTgroupCourseIllegalObserver(this);
    pTgroup->AddTgroupSessionObserver(this);
    pTgroup->AddTgroupMemberShipObserver(this);
}

FormLiveBoardcast::~FormLiveBoardcast()
{
    kz::scoped_refptr<IMessageTgroup> pTgroup = kz::UtilKzBase::getMessageTgroup();
    if (!pTgroup)
        return;
    // Mirrors the constructor's registrations: an observer added there needs its removal here.
    pTgroup->RemoveTgroupCourseIllegalObserver(this);
    pTgroup->RemoveTgroupSessionObserver(this);
    pTgroup->RemoveTgroupMemberShipObserver(this);
}

void FormLiveBoardcast::tabSelectChanged(FormMainTabType tabType, bool byClicked)
{
    Q_UNUSED(byClicked)
    if (tabType != FormMainTabLive)
        return;
    if (FormConversation *pConversation = FormConversation::getInstance())
        pConversation->clearConversationUnreadMsg(ChatFrameTgroup, m_uLiveGroup);
}

CommonMessageBox *FormLiveBoardcast::bannedNotice() const
{
    return m_pBannedNotice;
}

void FormLiveBoardcast::notifyCloseLive(unsigned id)
{
    closeLivePanel(id);
}

void FormLiveBoardcast::OnTgroupSessionStart(unsigned uGroupId)
{
    openLivePanel(uGroupId);
}

void FormLiveBoardcast::OnTgroupSessionEnd(unsigned uGroupId, unsigned uReason)
{
    Q_UNUSED(uReason)
    closeLivePanel(uGroupId);
}

void FormLiveBoardcast::OnTgroupSessionNotify(unsigned uGroupId, unsigned uCode)
{
    // Only the low byte names the notice: 0x0102 & 0xFF is 2 and passes, 0x0201 gives 1 and is
    // ignored.
    ChatFrameManager *pManager = ChatFrameManager::getInstance();
    if (!pManager || (uCode & 0xFF) != kSessionBanned
        || !pManager->panelVisible(ChatFrameTgroup, uGroupId))
        return;
    // The kernel may repeat the notice; the user acknowledges it once.
    if (m_pBannedNotice)
        return;
    QWidget *pOwner = QApplication::activeWindow();
    if (!pOwner && IM::getInstance())
        pOwner = IM::getInstance()->getMainForm();
    // Held in a QPointer, which turns null when the box is destroyed, so a later ban can be shown
    // again.
    m_pBannedNotice = new CommonMessageBox(pOwner, kAcknowledge);
    m_pBannedNotice->setContent(
        tr("The group has been banned for living because of violarions"), false);
    m_pBannedNotice->show();
}

void FormLiveBoardcast::OnTgroupMemberShip4(unsigned uGroupId, unsigned short usResult)
{
    if (usResult == kMembershipEnded)
        closeLivePanel(uGroupId);
}

void FormLiveBoardcast::OnTgroupCourseIllegal(unsigned uGroupId, unsigned uValue,
    const char *lpText1, const char *lpText2, const char *lpText3)
{
    ChatFrameManager *pManager = ChatFrameManager::getInstance();
    if (!pManager)
        return;
    // Without a class channel no live panel can show the notice.
    if (!Util::Data::getTgroupChannel(uGroupId)) {
        if (Uifeatures *pFeatures = Uifeatures::getInstance())
            pFeatures->showCourseIllegalHint(uGroupId, uValue, lpText1, lpText2, lpText3);
        return;
    }
    pManager->tgroupCourseIllegalNotify(uGroupId, uValue, lpText1, lpText2, lpText3);
}

void FormLiveBoardcast::openLivePanel(unsigned groupId)
{
    ChatFrameManager *pManager = ChatFrameManager::getInstance();
    if (!pManager)
        return;
    // Another group's session takes the page: its panel is closed first, or
    // it would stay behind the new one with its stream still running.
    if (m_uLiveGroup != 0 && m_uLiveGroup != groupId)
        closeLivePanel(m_uLiveGroup);
    m_uLiveGroup = groupId;
    // The same panel returned for a repeated start stays in the stack; a different one, or null,
    // first puts the old panel away.
    QWidget *pPanel = pManager->openLivePanel(this, groupId);
    if (m_pLivePanel != pPanel)
        dropPanel();
    // No panel is nothing to show; the session is still this group's.
    if (!pPanel || !m_pStack)
        return;
    m_pLivePanel = pPanel;
    if (m_pStack->indexOf(pPanel) < 0)
        m_pStack->addWidget(pPanel);
    m_pStack->setCurrentWidget(pPanel);
}

void FormLiveBoardcast::closeLivePanel(unsigned groupId)
{
    ChatFrameManager *pManager = ChatFrameManager::getInstance();
    // Id 0 stands for no session and needs its own test, as it would otherwise equal an idle
    // page's m_uLiveGroup.
    if (!pManager || groupId == 0 || groupId != m_uLiveGroup)
        return;
    // Cleared before the library is called: should the close come back as notifyCloseLive for this
    // group, the id no longer matches and the second pass ends at once.
    m_uLiveGroup = 0;
    dropPanel();
    pManager->closeLivePanel(groupId);
}

void FormLiveBoardcast::dropPanel()
{
    QWidget *pPanel = m_pLivePanel;
    m_pLivePanel = nullptr;
    if (!pPanel)
        return;
    // removeWidget neither deletes the panel nor changes its parent, so without hide() it could
    // stay visible outside the layout.
    if (m_pStack)
        m_pStack->removeWidget(pPanel);
    pPanel->hide();
}
