#include "toolkit/commonwndbase.h"

#include "toolkit/clipedwindowforwin.h"
#include "toolkit/commonwndlife.h"
#include "toolkit/customtitlebarwin.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QStackedLayout>

#include <algorithm>

namespace {

constexpr int kResizableMinimum = 100;
constexpr int kResizableMaximum = 99999;

QRect availableGeometry()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

CommonWndBase::~CommonWndBase()
{
    CommonWndLife::instance()->remove(this);
    delete m_pWindow;
    m_pWindow = nullptr;
    m_pForm = nullptr;
}

void CommonWndBase::build(int shadowType, int titleBarStyle, bool translucent,
    const std::function<QWidget *(QWidget *)> &makeForm)
{
    m_pWindow = new ClipedWindowForWin(nullptr, shadowType, titleBarStyle, translucent);

    auto *clientFrame = new QFrame(m_pWindow);
    auto *stack = new QStackedLayout(clientFrame);

    auto *mask = new QFrame(clientFrame);
    mask->setObjectName(QStringLiteral("GLOABLE_MASK_STYLE"));
    mask->setStyleSheet(QString::fromLocal8Bit(qgetenv("GLOABLE_MASK_STYLE")));
    mask->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Set before the form arrives: switching the mode later would size every
    // widget to the mask's geometry.
    stack->setStackingMode(QStackedLayout::StackAll);

    // The mask goes in first, so that it is current and lies over the form.
    m_pForm = makeForm(clientFrame);
    stack->addWidget(mask);
    stack->addWidget(m_pForm);

    m_pWindow->setClientWidget(clientFrame);

    const QMargins m = m_pWindow->getMargins();
    const QSize extra(m.left() + m.right(), m.top() + m.bottom());
    m_pWindow->setMinimumSize(m_pForm->minimumSize() + extra);
    m_pWindow->resize(m_pForm->size() + extra);

    m_pWindow->show();
    fitToScreen();
    moveToCenter();
    CommonWndLife::instance()->add(this, m_pWindow);
}

void CommonWndBase::fitToScreen()
{
    if (!m_pWindow || !m_pForm)
        return;
    const QRect available = availableGeometry();
    if (available.isEmpty())
        return;
    const QSize formSize(std::min(available.width(), m_pForm->width()),
        std::min(available.height(), m_pForm->height()));
    const QSize formMinimum(std::min(available.width(), m_pForm->minimumWidth()),
        std::min(m_pForm->minimumHeight(), available.height()));
    m_pForm->setMinimumSize(formMinimum);
    m_pForm->resize(formSize);

    const QMargins m = m_pWindow->getMargins();
    const QSize extra(m.left() + m.right(), m.top() + m.bottom());
    m_pWindow->setMinimumSize(formMinimum + extra);
    m_pWindow->resize(formSize + extra);
}

void CommonWndBase::setButtonFlags(unsigned flags, bool resizableFromFlags, bool resizable)
{
    if (!m_pWindow || !m_pWindow->getTitleBar())
        return;
    m_pWindow->getTitleBar()->setButtonFlags(flags);
    const bool maximizable = flags & CustomTitleBarWin::ButtonMaximize;
    m_bResizable = resizableFromFlags ? maximizable : resizable;
    if (m_bResizable) {
        if (m_pWindow->minimumSize() == m_pWindow->maximumSize()) {
            const QSize kept = m_pWindow->size();
            m_pWindow->setMinimumSize(kResizableMinimum, kResizableMinimum);
            m_pWindow->setMaximumSize(kResizableMaximum, kResizableMaximum);
            m_pWindow->resize(kept);
        }
    } else {
        m_pWindow->setFixedSize(m_pWindow->width(), m_pWindow->height());
    }
    m_pWindow->setResizable(m_bResizable);
}

void CommonWndBase::applyTitleBar()
{
    if (!m_pWindow || !m_pWindow->getTitleBar())
        return;
    m_pWindow->getTitleBar()->apply();
    m_pWindow->relayoutTitleBar();
}

void CommonWndBase::setDialogTitleBar(unsigned flags, int rightMargin)
{
    setButtonFlags(flags, true, false);
    if (CustomTitleBarWin *bar = m_pWindow ? m_pWindow->getTitleBar() : nullptr) {
        bar->setRightMargin(rightMargin);
        bar->setTitleHeight(40);
    }
    applyTitleBar();
}

void CommonWndBase::makeModalOver(QWidget *ownerWindow)
{
    if (!m_pWindow)
        return;
    if (ownerWindow) {
        m_pWindow->setParent(ownerWindow, m_pWindow->windowFlags());
        if (ownerWindow->isMinimized())
            ownerWindow->showNormal();
        ownerWindow->show();
    }
    m_pWindow->setWindowFlags(m_pWindow->windowFlags() | Qt::Dialog);
    m_pWindow->setWindowModality(Qt::WindowModal);
}

void CommonWndBase::fillForm(QWidget *content)
{
    QWidget *host = form();
    if (!host || !content)
        return;
    auto *layout = new QHBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    content->setParent(host);
    layout->addWidget(content);
}

void CommonWndBase::centreOver(const QWidget *ownerWindow, const QSize &size)
{
    if (!m_pWindow || !ownerWindow)
        return;
    const QRect o = ownerWindow->geometry();
    m_pWindow->setGeometry(o.x() + (o.width() - size.width()) / 2,
        o.y() + (o.height() - size.height()) / 2, size.width(), size.height());
}

void CommonWndBase::show()
{
    if (!m_pWindow)
        return;
    // Minimised from maximised the window is both: bring it back as it was,
    // so that the tray can always restore the main window.
    const Qt::WindowStates state = m_pWindow->windowState();
    if (state & Qt::WindowMinimized)
        m_pWindow->setWindowState((state & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_pWindow->show();
    m_pWindow->raise();
    m_pWindow->activateWindow();
}

void CommonWndBase::hide()
{
    if (m_pWindow)
        m_pWindow->hide();
}

void CommonWndBase::close()
{
    if (m_pWindow)
        m_pWindow->close();
}

void CommonWndBase::showMinimized()
{
    if (m_pWindow)
        m_pWindow->showMinimized();
}

void CommonWndBase::moveToCenter()
{
    if (!m_pWindow)
        return;
    const QRect available = availableGeometry();
    if (available.isEmpty())
        return;
    m_pWindow->move(available.x() + (available.width() - m_pWindow->width()) / 2,
        available.y() + (available.height() - m_pWindow->height()) / 2);
}

void CommonWndBase::setClientSize(int w, int h)
{
    if (!m_pWindow)
        return;
    const QMargins m = m_pWindow->getMargins();
    const QSize size(w + m.left() + m.right(), h + m.top() + m.bottom());
    if (m_bResizable)
        m_pWindow->resize(size);
    else
        m_pWindow->setFixedSize(size);
}

int CommonWndBase::getClientWidth()
{
    if (!m_pWindow)
        return 0;
    const QMargins m = m_pWindow->getMargins();
    return std::max(m_pWindow->width() - m.left() - m.right(), 0);
}

int CommonWndBase::getClientHeight()
{
    if (!m_pWindow)
        return 0;
    const QMargins m = m_pWindow->getMargins();
    return std::max(m_pWindow->height() - m.top() - m.bottom(), 0);
}

QPoint CommonWndBase::getWindowPos()
{
    return m_pWindow ? m_pWindow->pos() : QPoint(0, 0);
}

void CommonWndBase::onWindowDestroyed()
{
    m_pWindow = nullptr;
    m_pForm = nullptr;
}
