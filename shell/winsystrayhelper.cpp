/*
 * Keeps the notification-area icon in step with the sign-in state and a list of unread entries,
 * newest first. Changes to the list lead to refreshIcon, which picks the picture for the front
 * entry and has startFlash show it; a timer then alternates that picture with an empty frame.
 * Mouse messages for the icon are addressed to a window made for it and are caught in the native
 * event filter, which shows the popup or opens the front entry. Icon handles are owned here and
 * must be destroyed when replaced.
 */
#include "shell/winsystrayhelper.h"

#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QLabel>
#include <QTimerEvent>

#include <limits>

#include "common/commonnotify.h"
#include "common/utilmisc.h"
#include "kernel/kernel.h"
#include "shell/formtraymessagebox.h"
#include "shell/im.h"
#include "shell/mainmenu.h"
#include "webview/clientversion.h"

WinSystrayHelper *WinSystrayHelper::s_pInstance = nullptr;

namespace {

constexpr char kNormalIcon[] = ":/app/Zembra.ico";
constexpr char kGrayIcon[] = ":/app/Zembra_gray.ico";
constexpr int kIconSize = 16;
// Round avatars kept at once: far more senders than ever wait together.
constexpr int kAvatarCacheSize = 1024;

// These are the kinds that avatarPath and fallbackAvatar both know. The three lists must agree: a
// kind accepted here but unknown to the other two would flash without a picture.
bool isFlashingKind(MessageType eType)
{
    return eType == MessageTypeBuddy || eType == MessageTypeTgroup
        || eType == MessageTypeTgroupNotify || eType == MessageTypeOA;
}

QString avatarPath(MessageType eType, unsigned uId)
{
    switch (eType) {
    case MessageTypeBuddy:
        return UtilAvatar::userFaceLocalPath(uId, 200);
    case MessageTypeTgroup:
        return UtilAvatar::groupFaceLocalPath(uId, 110);
    case MessageTypeTgroupNotify:
        return UtilAvatar::officialFaceLocalPath(uId, 110);
    case MessageTypeOA:
        return UtilAvatar::officialFaceLocalPath(uId, 165);
    default:
        return QString();
    }
}

QString fallbackAvatar(MessageType eType)
{
    switch (eType) {
    case MessageTypeBuddy:
        return QStringLiteral(":/res/avatar/avatar_user_36.png");
    case MessageTypeTgroup:
        return QStringLiteral(":/res/avatar/avatar_group.png");
    case MessageTypeTgroupNotify:
        return QStringLiteral(":/res/avatar/tgroup_verify.png");
    case MessageTypeOA:
        return QStringLiteral(":/res/avatar/official_account.png");
    default:
        return QString();
    }
}

// Group notices are stored under the fixed notice id with their group as the
// first extra key; a caller dropping a group's entries names the group.
bool isGroupNoticeOf(const TrayUnreadEntry &entry, MessageType eType, unsigned uGroupId)
{
    // A notice stored under kNotifyChatId with first key 123 matches a request for group 123.
    // Group 0 matches nothing, since 0 stands for an entry without a group.
    return eType == MessageTypeTgroupNotify && entry.eType == MessageTypeTgroupNotify
        && entry.uId == kNotifyChatId && entry.uFirstExtraKey == uGroupId && uGroupId != 0;
}

// Compares before adding, because the unsigned sum would wrap to a small number. With b = 1, a
// count of 4 gives 5, while the largest value stays as it is.
unsigned saturatedAdd(unsigned a, unsigned b)
{
    return a > std::numeric_limits<unsigned>::max() - b ? std::numeric_limits<unsigned>::max()
                                                        : a + b;
}

} // namespace

WinSystrayHelper::WinSystrayHelper(QObject *parent)
    : QObject(parent)
    , m_avatarCache(kAvatarCacheSize)
{
    // Created with a null parent, so the destructor has to release it.
    m_pPopup = new FormTrayMessagebox(nullptr);
    m_pPopup->hide();
    connect(m_pPopup, &FormTrayMessagebox::notifyClickItem, this, &WinSystrayHelper::onClickItem);
    connect(m_pPopup, &FormTrayMessagebox::notifyIgnore, this, &WinSystrayHelper::onIgnore);
    connect(CommonNotify::getInstance(), &CommonNotify::onBroadcastNotify, this,
        &WinSystrayHelper::onBroadcastNotify);
    s_pInstance = this;
}

WinSystrayHelper::~WinSystrayHelper()
{
    // Comes first, because removing the icon needs the window and the icon data still in place.
    hideIcon();
    if (m_pPopup) {
        disconnect(m_pPopup, nullptr, this, nullptr);
        m_pPopup->hide();
        m_pPopup->deleteLater();
    }
    disconnect(CommonNotify::getInstance(), &CommonNotify::onBroadcastNotify, this,
        &WinSystrayHelper::onBroadcastNotify);
    m_lstUnread.clear();
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

QWidget *WinSystrayHelper::messageWindow() const
{
    return m_pMessageWindow;
}

FormTrayMessagebox *WinSystrayHelper::popup() const
{
    return m_pPopup;
}

// ---- the icon ------------------------------------------------------------------

void WinSystrayHelper::showIcon()
{
    if (m_bIconAdded)
        return;
    // The filter must be in place before the icon is added, or the first mouse messages would go
    // unseen.
    QCoreApplication::instance()->installNativeEventFilter(this);
    if (!m_pMessageWindow)
        m_pMessageWindow = new QLabel;
    // The gray icon is only the first picture; refreshIcon replaces it according to the sign-in
    // state and the list.
    addIcon(win32::createIcon(stateImage(false)));
}

void WinSystrayHelper::addIcon(win32::IconHandle hIcon)
{
    if (hIcon == win32::kNoIcon || !m_pMessageWindow)
        return;
    // An earlier handle that startFlash has not yet released is destroyed here, unless the same
    // handle is passed in again.
    if (m_hAddedIcon != win32::kNoIcon && m_hAddedIcon != hIcon)
        win32::destroyIcon(m_hAddedIcon);
    m_hAddedIcon = hIcon;
    m_iconData = win32::NotifyIconData();
    m_iconData.cbSize = notifyIconDataSize(shellVersion());
    m_iconData.hWnd = m_pMessageWindow;
    m_iconData.uID = kIconId;
    m_iconData.uFlags = win32::NifMessage | win32::NifIcon | win32::NifTip;
    m_iconData.uCallbackMessage = kCallbackMessage;
    m_iconData.hIcon = hIcon;
    m_iconData.dwInfoFlags = win32::NiifInfo;
    win32::copyToTextField(m_iconData.szTip, win32::kNotifyTipLength, toolTipText());
    // Generation 0 means that the tray does not show the current flash picture, so the next
    // startFlash sends it.
    m_uShownGeneration = 0;
    m_bIconAdded = win32::shellNotifyIcon(win32::NimAdd, &m_iconData);
    updateHoverPolling();
}

void WinSystrayHelper::hideIcon()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app)
        app->removeNativeEventFilter(this);
    stopTimers();
    // The tray finds the icon by window and id, so the delete goes out before the window is
    // destroyed. A null window afterwards keeps a second hideIcon from sending it again.
    if (m_iconData.hWnd)
        win32::shellNotifyIcon(win32::NimDelete, &m_iconData);
    delete m_pMessageWindow;
    m_pMessageWindow = nullptr;
    m_iconData.hWnd = nullptr;
    m_iconData.hIcon = win32::kNoIcon;
    m_iconData.uFlags = 0;
    m_bIconAdded = false;
    m_uShownGeneration = 0;
    if (m_hAddedIcon != win32::kNoIcon) {
        win32::destroyIcon(m_hAddedIcon);
        m_hAddedIcon = win32::kNoIcon;
    }
    destroyFlashImages();
}

// Asks the system once and keeps the answer; 0 means not asked yet. If the query fails, version 4
// stands, which leads to the smallest structure size.
int WinSystrayHelper::shellVersion()
{
    if (m_nShellVersion != 0)
        return m_nShellVersion;
    m_nShellVersion = 4;
    win32::DllVersionInfo info;
    if (win32::dllGetVersion("shell32.dll", &info) >= 0)
        m_nShellVersion = int(info.dwMajorVersion);
    return m_nShellVersion;
}

// The shell judges the structure by its size, so an older one must be given the layout it knows.
// Version 6 gets the V2 size, version 10 the full one.
unsigned WinSystrayHelper::notifyIconDataSize(int shellVersion)
{
    if (shellVersion >= 7)
        return win32::NotifyIconDataSizeFull;
    if (shellVersion >= 5)
        return win32::NotifyIconDataSizeV2;
    return win32::NotifyIconDataSizeV1;
}

// Builds up to three lines. Signed out, or without user data, only the first remains; an empty
// name or nick drops its own line.
QString WinSystrayHelper::toolTipText() const
{
    QString text = QStringLiteral("DERedazi %1").arg(QLatin1String(kClientVersion));
    if (!m_bLoggedIn)
        return text;
    IMyselfUser *pMyself = Util::Data::getMySelfUser();
    if (!pMyself)
        return text;
    const QString strName = QString::fromUtf8(pMyself->GetUserName());
    if (!strName.isEmpty())
        text += QStringLiteral("\r\n") + tr("user name: %1").arg(strName);
    const QString strNick = QString::fromUtf8(pMyself->GetNickName());
    if (!strNick.isEmpty())
        text += QStringLiteral("\r\n") + tr("user nick: %1").arg(strNick);
    return text;
}

void WinSystrayHelper::setLoggedIn(bool bLoggedIn)
{
    m_bLoggedIn = bLoggedIn;
    // Kept current even while the icon is not added, so that a later add
    // does not bring back the text of an earlier sign-in state.
    std::fill(std::begin(m_iconData.szTip), std::end(m_iconData.szTip), char16_t(0));
    win32::copyToTextField(m_iconData.szTip, win32::kNotifyTipLength, toolTipText());
    if (m_bIconAdded) {
        // Only the tip flag is set, so this change leaves the picture in the tray alone.
        m_iconData.uFlags = win32::NifTip;
        win32::shellNotifyIcon(win32::NimModify, &m_iconData);
    }
    refreshIcon();
}

// ---- flashing ------------------------------------------------------------------

double WinSystrayHelper::pixelRatio() const
{
    return m_pMessageWindow ? m_pMessageWindow->devicePixelRatioF() : 1.0;
}

// Each of the two pictures is loaded from its resource at first use and then kept.
QPixmap WinSystrayHelper::stateImage(bool bNormal)
{
    QPixmap &pixmap = bNormal ? m_pixNormal : m_pixGray;
    if (pixmap.isNull())
        pixmap
            = QIcon(QLatin1String(bNormal ? kNormalIcon : kGrayIcon)).pixmap(kIconSize, kIconSize);
    return pixmap;
}

QPixmap WinSystrayHelper::avatarImage(MessageType eType, unsigned uId)
{
    const double dRatio = pixelRatio();
    // The kind takes the top byte, the scale in hundredths the next 24 bits and the id the low 32.
    // At scale 1.5 the middle part is 150, so a move to a screen of another scale makes a new
    // picture instead of stretching the old one.
    const quint64 uKey
        = (quint64(quint8(eType)) << 56) | (quint64(qRound(dRatio * 100) & 0xFFFFFF) << 32) | uId;
    QString strPath = avatarPath(eType, uId);
    if (strPath.isEmpty())
        strPath = fallbackAvatar(eType);
    if (RoundAvatar *pCached = m_avatarCache.object(uKey)) {
        // A face the kernel has fetched since is a new path.
        if (pCached->strPath == strPath)
            return pCached->pixmap;
    }
    QPixmap round
        = Util::Misc::makeRoundImage(QPixmap(strPath), QSize(kIconSize, kIconSize), dRatio);
    // A file that does not decode shows the kind's picture, not an empty icon.
    if (round.isNull())
        round = Util::Misc::makeRoundImage(
            QPixmap(fallbackAvatar(eType)), QSize(kIconSize, kIconSize), dRatio);
    // The cache owns the record and replaces an older one under the same key. A fallback picture
    // is stored under the path that failed to decode, so that file is not tried again until the
    // path changes or the record is evicted.
    m_avatarCache.insert(uKey, new RoundAvatar {strPath, round});
    return round;
}

void WinSystrayHelper::destroyFlashImages()
{
    for (win32::IconHandle &hImage : m_hFlashImage) {
        if (hImage != win32::kNoIcon)
            win32::destroyIcon(hImage);
        hImage = win32::kNoIcon;
    }
    m_nFrameIndex = 0;
}

// Signed out, the list is emptied and the gray icon shown. With an empty list the icon is steady;
// otherwise the front entry's avatar is prepared for flashing. The timer is stopped before the
// images are destroyed, so no tick can use a freed handle.
void WinSystrayHelper::refreshIcon()
{
    if (!m_bLoggedIn) {
        stopTimer(m_nFlashTimerId);
        m_lstUnread.clear();
        destroyFlashImages();
        m_hFlashImage[0] = win32::createIcon(stateImage(false));
    } else if (m_lstUnread.empty()) {
        stopTimer(m_nFlashTimerId);
        destroyFlashImages();
        // Status 0 gives the normal icon, any other status the gray one.
        m_hFlashImage[0] = win32::createIcon(stateImage(Util::Data::getSelfStatus() == 0));
    } else {
        const TrayUnreadEntry &front = m_lstUnread.front();
        // A kind without an avatar leaves the icon, and its flashing, as
        // they are.
        if (!isFlashingKind(front.eType)) {
            updateHoverPolling();
            return;
        }
        const QPixmap avatar = avatarImage(front.eType, front.uId);
        stopTimer(m_nFlashTimerId);
        destroyFlashImages();
        // Only the first frame is filled. The second stays kNoIcon after destroyFlashImages, and
        // that is the blank half of the flash.
        m_hFlashImage[0] = win32::createIcon(avatar);
    }
    // A new number tells startFlash that the tray's picture is out of date.
    ++m_uFlashGeneration;
    startFlash();
    updateHoverPolling();
}

void WinSystrayHelper::startFlash()
{
    // If an earlier add failed, each refresh that gets here tries again.
    if (!m_bIconAdded) {
        m_iconData.uFlags = win32::NifMessage | win32::NifIcon | win32::NifTip;
        m_bIconAdded = win32::shellNotifyIcon(win32::NimAdd, &m_iconData);
    }
    if (m_uShownGeneration == m_uFlashGeneration)
        return;
    m_iconData.uFlags = win32::NifIcon;
    m_iconData.hIcon = m_hFlashImage[0];
    win32::shellNotifyIcon(win32::NimModify, &m_iconData);
    m_uShownGeneration = m_uFlashGeneration;
    // The tray has been given the new picture, so the handle from addIcon is no longer needed.
    if (m_hAddedIcon != win32::kNoIcon) {
        win32::destroyIcon(m_hAddedIcon);
        m_hAddedIcon = win32::kNoIcon;
    }
    if (!m_lstUnread.empty()) {
        if (m_nFlashTimerId == 0)
            m_nFlashTimerId = startTimer(kFlashIntervalMs, Qt::CoarseTimer);
        // Frame 0 has just been shown, so the first tick must bring the blank one.
        m_nFrameIndex = 1;
    }
}

void WinSystrayHelper::onFlashTick()
{
    // The index runs 0, 1, 0, 1: the increment below takes it to 2, and the next tick wraps it
    // here.
    if (m_nFrameIndex > 1)
        m_nFrameIndex = 0;
    m_iconData.hIcon = m_hFlashImage[m_nFrameIndex];
    m_iconData.uFlags = win32::NifIcon;
    win32::shellNotifyIcon(win32::NimModify, &m_iconData);
    // While the blank frame is up, the current picture does not count as shown.
    m_uShownGeneration = m_nFrameIndex == 0 ? m_uFlashGeneration : 0;
    ++m_nFrameIndex;
}

// The pointer is polled only while the icon is added and something is unread, as the popup would
// have nothing to list otherwise.
void WinSystrayHelper::updateHoverPolling()
{
    if (m_pMessageWindow)
        win32::setNotifyIconHoverPolling(
            m_pMessageWindow, kIconId, m_bIconAdded && !m_lstUnread.empty());
}

// Takes the id by reference and zeroes it, so that stopping twice does nothing and a zero id tells
// that no timer runs.
void WinSystrayHelper::stopTimer(int &nTimerId)
{
    if (nTimerId != 0) {
        killTimer(nTimerId);
        nTimerId = 0;
    }
}

void WinSystrayHelper::stopTimers()
{
    stopTimer(m_nFlashTimerId);
    stopTimer(m_nHoverTimerId);
}

void WinSystrayHelper::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_nFlashTimerId && m_nFlashTimerId != 0)
        onFlashTick();
    else if (event->timerId() == m_nHoverTimerId && m_nHoverTimerId != 0)
        onHoverTick();
    else
        QObject::timerEvent(event);
}

// ---- the pointer and clicks ------------------------------------------------------

bool WinSystrayHelper::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    if (!message
        || (eventType != win32::kNativeMessageEventType && eventType != "windows_dispatcher_MSG"))
        return false;
    const auto *pMsg = static_cast<const win32::Msg *>(message);
    if (pMsg->message != kCallbackMessage || !m_pMessageWindow || pMsg->window != m_pMessageWindow)
        return false;
    // For this callback the low part of lParam carries the mouse message itself.
    switch (unsigned(pMsg->lParam)) {
    case win32::MsgMouseMove:
        onMouseHover();
        break;
    // A double click also brings button-up messages, so openFirstUnread can run more than once.
    // The first run empties the list, and a later one then just shows the main form.
    case win32::MsgLButtonUp:
    case win32::MsgLButtonDblClk:
        openFirstUnread();
        break;
    case win32::MsgRButtonUp:
        MainMenu::getInstance()->popupMenu(nullptr, false, QCursor::pos(), false, true);
        break;
    default:
        break;
    }
    // Even a handled message is passed on.
    return false;
}

void WinSystrayHelper::onMouseHover()
{
    if (m_lstUnread.empty())
        return;
    if (m_pPopup)
        m_pPopup->showPopup();
    // Further mouse moves find the timer running, so the icon's rectangle is fetched once per
    // hover, before the first tick needs it.
    if (m_nHoverTimerId == 0) {
        getIconRect();
        m_nHoverTimerId = startTimer(kHoverIntervalMs, Qt::CoarseTimer);
    }
}

// Polls the cursor, since no message from the icon is handled here for the pointer leaving it. The
// timer runs on while the pointer stays inside the rectangle.
void WinSystrayHelper::onHoverTick()
{
    QPoint pos;
    win32::getCursorPos(&pos);
    if (m_rcIcon.contains(pos))
        return;
    stopTimer(m_nHoverTimerId);
    if (m_pPopup)
        m_pPopup->hidePopup(false);
}

void WinSystrayHelper::getIconRect()
{
    win32::NotifyIconIdentifier identifier;
    identifier.hWnd = m_iconData.hWnd;
    identifier.uID = m_iconData.uID;
    identifier.guidItem = m_iconData.guidItem;
    // Where the tray does not tell, the rectangle stays as it was.
    win32::shellNotifyIconGetRect(&identifier, &m_rcIcon);
}

// Opens the newest entry's chat, then the main form, and drops all other entries too. With nothing
// unread, just the main form is shown.
void WinSystrayHelper::openFirstUnread()
{
    stopTimers();
    if (m_pPopup)
        m_pPopup->hidePopup(false);
    IM *pIM = IM::getInstance();
    if (!m_lstUnread.empty()) {
        // Copied, because pop_front destroys the element that a reference would point to.
        const TrayUnreadEntry first = m_lstUnread.front();
        m_lstUnread.pop_front();
        if (pIM)
            pIM->showChatForm(messageTypeToChatFrameType(first.eType), first.uId);
    }
    // The chat may have closed the facade.
    pIM = IM::getInstance();
    if (pIM)
        pIM->showMainForm(true);
    m_lstUnread.clear();
    refreshIcon();
}

// Unlike openFirstUnread, this empties the list before any window opens and shows the main form
// ahead of the chat. The facade is looked up again for the second call, as it may be gone after
// the first.
void WinSystrayHelper::onClickItem(MessageType eType, unsigned id)
{
    stopTimers();
    m_lstUnread.clear();
    refreshIcon();
    if (m_pPopup)
        m_pPopup->hidePopup(true);
    if (IM *pIM = IM::getInstance())
        pIM->showMainForm(true);
    if (IM *pIM = IM::getInstance())
        pIM->showChatForm(messageTypeToChatFrameType(eType), id);
}

void WinSystrayHelper::onIgnore()
{
    stopTimers();
    m_lstUnread.clear();
    refreshIcon();
    if (m_pPopup)
        m_pPopup->hidePopup(true);
    if (IM *pIM = IM::getInstance())
        pIM->ignoreAllUnreadMessage();
}

void WinSystrayHelper::onBroadcastNotify(NotifyParam *param)
{
    if (!param || param->type != NotifyParam::NotifyRecreateTrayIcon)
        return;
    // The list stays, so the same avatar goes on flashing on the new icon.
    hideIcon();
    // Adds the gray icon first; the refresh after it restores the picture and restarts the flash
    // timer that hideIcon stopped.
    showIcon();
    refreshIcon();
}

// ---- the unread list -----------------------------------------------------------

std::list<TrayUnreadEntry>::iterator WinSystrayHelper::findEntry(MessageType eType, unsigned uId)
{
    // Searches from the newest entry. A group notice is found by the fixed notice id or by its
    // group's id, so removeUnread with group 123 also finds the notice stored for that group.
    for (auto it = m_lstUnread.begin(); it != m_lstUnread.end(); ++it) {
        if (it->eType == eType && (it->uId == uId || isGroupNoticeOf(*it, eType, uId)))
            return it;
    }
    return m_lstUnread.end();
}

void WinSystrayHelper::addUnread(
    MessageType eType, unsigned uId, unsigned uCount, unsigned uFirstExtraKey)
{
    unsigned uOldCount = 0;
    for (auto it = m_lstUnread.begin(); it != m_lstUnread.end(); ++it) {
        // The first extra key is part of the match, so notices of two groups under the same id
        // stay separate entries with their own counts.
        if (it->eType == eType && it->uId == uId && it->uFirstExtraKey == uFirstExtraKey) {
            uOldCount = it->uCount;
            m_lstUnread.erase(it);
            break;
        }
    }
    TrayUnreadEntry entry;
    entry.eType = eType;
    entry.uId = uId;
    entry.uFirstExtraKey = uFirstExtraKey;
    // A count above 1 is taken as the new total; 0 or 1 means one more. With 4 waiting, 1 gives 5
    // and 7 gives 7, while a new entry passed 0 starts at 1.
    entry.uCount = uCount > 1 ? uCount : saturatedAdd(uOldCount, 1);
    if (eType == MessageTypeTgroup) {
        // A group the user has left gets no entry.
        if (!Util::Data::isMyselfTgroupMember(uId)) {
            // The old entry is already erased at this point, so the icon must still be brought up
            // to date.
            refreshIcon();
            return;
        }
        ITgroupSimpleInfo *pInfo = Util::Data::getTgroupSimpleInfo(uId);
        entry.bAtMe = pInfo && pInfo->HasUnreadAtMe();
    }
    // The newest message goes to the front, which makes its sender the flashing picture and the
    // one a click opens.
    m_lstUnread.push_front(entry);
    refreshIcon();
}

void WinSystrayHelper::removeUnread(MessageType eType, unsigned uId)
{
    const auto it = findEntry(eType, uId);
    if (it != m_lstUnread.end())
        m_lstUnread.erase(it);
    // Runs even when nothing was found, so the icon also follows a changed status or avatar.
    refreshIcon();
}

void WinSystrayHelper::removeUnreadEntry(
    MessageType eType, unsigned uFirstExtraKey, unsigned uId, unsigned uSecondExtraKey)
{
    // Join answers name the group and carry their result and key as the extra
    // keys; the group's notices go with the group they were stored under.
    for (auto it = m_lstUnread.begin(); it != m_lstUnread.end(); ++it) {
        // All four fields must agree here, unlike removeUnread, which ignores the extra keys. At
        // most one entry goes per call.
        const bool bExact = it->eType == eType && it->uId == uId
            && it->uFirstExtraKey == uFirstExtraKey && it->uSecondExtraKey == uSecondExtraKey;
        if (bExact || isGroupNoticeOf(*it, eType, uId)) {
            m_lstUnread.erase(it);
            break;
        }
    }
    refreshIcon();
}

// The refresh finds an empty list, stops the flash timer and puts the steady icon back.
void WinSystrayHelper::clearUnread()
{
    m_lstUnread.clear();
    refreshIcon();
}
