#include "toolkit/commonmessagebox.h"

#include "toolkit/clipedwindowforwin.h"
#include "toolkit/commonwnd.h"
#include "toolkit/customtitlebarwin.h"
#include "toolkit/messageboxclient.h"
#include "toolkit/messageboxwindow.h"

#include <QHBoxLayout>

CommonMessageBox::CommonMessageBox(QWidget *owner, int buttonSet)
    : QWidget(nullptr)
    , m_nButtonSet(buttonSet)
    , m_pOwner(owner)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pClient = new MessageBoxClient(this);
    m_pClient->setDelegate(this);
    m_pClient->setButtonSet(buttonSet);
    layout->addWidget(m_pClient);
    const QMargins m = layout->contentsMargins();
    setFixedSize(
        m_pClient->width() + m.left() + m.right(), m_pClient->height() + m.top() + m.bottom());
}

CommonMessageBox::~CommonMessageBox()
{
    endWithoutAnswer();
    // Deleted by its creator while the window still shows it: leave the
    // window's tree first, so that deleting the window does not delete the
    // box a second time.
    if (m_pWnd && m_pWnd->window())
        setParent(nullptr);
    delete m_pWnd;
}

void CommonMessageBox::endWithoutAnswer()
{
    if (m_bAnswered)
        return;
    m_bAnswered = true;
    if (m_nButtonSet == MessageBoxIKnown)
        emit onEndByClickedYes(m_bCheckState);
    else if (m_nButtonSet == MessageBoxOkCancel || m_nButtonSet == MessageBoxYesNo)
        emit onEndByClickedNo(m_bCheckState);
}

void CommonMessageBox::destroyedNotify(QObject *)
{
    endWithoutAnswer();
}

void CommonMessageBox::setButtonTexts(const QString &yesText, const QString &noText)
{
    if (m_pClient)
        m_pClient->setButtonTexts(yesText, noText);
}

void CommonMessageBox::setHighlightButton(int which)
{
    if (m_pClient)
        m_pClient->setHighlightButton(which);
}

void CommonMessageBox::setButtonOrder(int order)
{
    if (m_pClient)
        m_pClient->setButtonOrder(order);
}

void CommonMessageBox::setContent(const QString &text, bool richText)
{
    if (m_pClient)
        m_pClient->setContent(text, richText);
}

void CommonMessageBox::setTitle(const QString &title)
{
    if (m_pClient)
        m_pClient->setTitle(title);
}

void CommonMessageBox::show()
{
    if (m_pWnd)
        return;
    m_pWnd = new CommonWnd<MessageBoxWindow>(1, 0, false);
    ClipedWindowForWin *window = m_pWnd->window();
    MessageBoxWindow *form = m_pWnd->client();
    if (!window || !form)
        return;

    m_pWnd->setDialogTitleBar(CustomTitleBarWin::ButtonClose, 5);
    QWidget *ownerWindow = m_pOwner ? m_pOwner->window() : nullptr;
    m_pWnd->makeModalOver(ownerWindow);
    m_pWnd->fillForm(this);
    m_pWnd->setClientSize(width(), height());
    if (ownerWindow)
        m_pWnd->centreOver(ownerWindow, size());
    else
        m_pWnd->moveToCenter();

    m_pWindow = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->raise();
    window->setObjectName(QStringLiteral("CommonMessageBox"));
    window->showNormal();
    window->show();
}

void CommonMessageBox::answer(const std::function<void()> &announce)
{
    if (!m_pWindow)
        return;
    m_bAnswered = true;
    // A slot may delete the box, or its owner and with it the window: hold
    // the window by a pointer of our own, not through a member of the box.
    const QPointer<QWidget> window = m_pWindow;
    announce();
    if (window)
        window->close();
}

void CommonMessageBox::onClickedYes()
{
    answer([this] { emit onEndByClickedYes(m_bCheckState); });
}

void CommonMessageBox::onClickedNo()
{
    answer([this] { emit onEndByClickedNo(m_bCheckState); });
}

void CommonMessageBox::onClickedCustomOperation(int operationIndex)
{
    answer([this, operationIndex] {
        emit onEndByClickedCustomOperation(operationIndex, m_bCheckState, nullptr);
    });
}

void CommonMessageBox::onCheckStateChanged(bool checked)
{
    m_bCheckState = checked;
}

void CommonMessageBox::onLinkActivated(const QString &link)
{
    emit onTextLinkActivated(link);
}
