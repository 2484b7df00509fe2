/*
 * Builds a dialog's frame of top bar and client area in the constructor and, at the first showing,
 * has CommonWnd create a window and fills it with the dialog. showDialog runs createWindow and
 * then placeWindow, which sizes and centres the window and records it in m_pWindow. Top bar
 * visibility and size belong before that, since placement uses the dialog's current size. When no
 * window comes about, m_pWindow stays null and the dialog shows itself as a top-level widget.
 * closeCommonDialog marks a deliberate close, so the destructor emits notifDialogClose only for
 * other endings.
 */
#include "toolkit/formcommondialog.h"

#include "toolkit/barerow.h"
#include "toolkit/clipedwindowforwin.h"
#include "toolkit/commondialogwindow.h"
#include "toolkit/commondragmovebar.h"
#include "toolkit/commonwnd.h"
#include "toolkit/customtitlebarwin.h"
#include "toolkit/customtitlebarwinbase.h"
#include "toolkit/dpiborderimagewidget.h"
#include "toolkit/platformcheckbox.h"
#include "toolkit/platformlabel.h"
#include "toolkit/platformpushbutton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The top bar is 50 px, the frame around it takes 10 more.
constexpr int kTopBarExtraHeight = 60;
// Each caption button takes this much of the title's room on both sides.
constexpr int kTitleRoomPerButton = 47;

// Equal areas at both ends of the top bar keep logo and title centred; they hold their 35 px even
// while the button inside is hidden.
QWidget *fixedArea(QWidget *parent, const char *name)
{
    auto *area = new QWidget(parent);
    area->setObjectName(QLatin1String(name));
    area->setFixedSize(35, 35);
    return area;
}

} // namespace

FormCommonDialog::FormCommonDialog(QWidget *owner, bool deleteOnClose)
    : QWidget(nullptr)
    , m_pOwner(owner)
    , m_bDeleteOnClose(deleteOnClose)
{
    setObjectName(QStringLiteral("FormCommonDialog"));
    resize(426, 307);
    bareRow(this, "horizontalLayout_5");

    auto *background = new DpiBorderImageWidget(this);
    background->setObjectName(QStringLiteral("background"));
    background->setStyleSheet(
        QStringLiteral("QWidget#background {\n\tbackground-color: rgb(255, 255, 255, 100%);\n}"));
    layout()->addWidget(background);
    auto *column = bareColumn(background, "verticalLayout");

    // Dragging the top bar moves the dialog's window.
    auto *top = new CommonDragMoveBar(background);
    m_pTop = top;
    top->setObjectName(QStringLiteral("top"));
    top->setFixedHeight(50);
    auto *topRow = bareRow(top, "horizontalLayout");

    QWidget *backArea = fixedArea(top, "back_area");
    auto *backRow = bareRow(backArea, "horizontalLayout_3");
    backRow->setContentsMargins(5, 0, 0, 0);
    auto *back = new PlatformPushButtonNormal(backArea);
    back->setObjectName(QStringLiteral("back"));
    back->setFixedSize(30, 30);
    back->setStyleSheet(
        QStringLiteral("#back\n{\n\tborder: none;\n\timage: "
                       "url(:/res/content_bottom/conversation/btn_minimode_normal.png);\n}\n"
                       "#back:hover\n{\n\tborder: none;\n\timage: "
                       "url(:/res/content_bottom/conversation/btn_minimode_hover.png);\n}"));
    backRow->addWidget(back);
    back->hide();

    auto *logo = new PlatformCheckBoxBig(top);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setFocusPolicy(Qt::NoFocus);
    // Mouse events pass through to the bar below, so a press on the logo reaches the bar and does
    // not toggle the check box.
    logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    logo->setStyleSheet(
        QStringLiteral("QCheckBox#logo {\n\tspacing: 0px;\n\tcolor: #2F3742;\n}\n"
                       "QCheckBox#logo::indicator {\n\twidth: 20px;\n\theight: 20px;\n"
                       "\timage: url(:/res/message_box/logo.png);\n}"));

    auto *spaceLogoTitle = new QWidget(top);
    spaceLogoTitle->setObjectName(QStringLiteral("space_logo_title"));
    spaceLogoTitle->setFixedWidth(5);

    m_pTitle = new PlatformLabelBig2(top);
    m_pTitle->setObjectName(QStringLiteral("title"));
    m_pTitle->setTextFormat(Qt::PlainText);
    // A starting limit; placeWindow replaces it once the dialog's width and buttons are known.
    m_pTitle->setMaximumWidth(300);
    m_pTitle->setStyleSheet(QStringLiteral("QLabel#title {\n\tcolor:#2F3742;\n}"));
    m_pTitle->setText(tr("Zembra"));

    QWidget *closeArea = fixedArea(top, "close_area");
    auto *closeRow = bareRow(closeArea, "horizontalLayout_4");
    auto *close = new PlatformPushButtonNormal(closeArea);
    close->setObjectName(QStringLiteral("close"));
    close->setFixedSize(32, 32);
    close->setStyleSheet(CustomTitleBarWinBase::buttonStyleSheet(
        QStringLiteral("close"), CustomTitleBarWinBase::Variant::Dark));
    closeRow->addWidget(close);
    close->hide();

    topRow->addWidget(backArea);
    topRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    topRow->addWidget(logo);
    topRow->addWidget(spaceLogoTitle);
    topRow->addWidget(m_pTitle);
    topRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    topRow->addWidget(closeArea);
    column->addWidget(top);

    m_pClientArea = new QWidget(background);
    m_pClientArea->setObjectName(QStringLiteral("client"));
    column->addWidget(m_pClientArea);
}

FormCommonDialog::~FormCommonDialog()
{
    // qFatal ends the program: the dialog must not be deleted while its wrapper still reports a
    // window.
    if (m_pWnd && m_pWnd->window())
        qFatal("You must call window close or delete to replace self delete calling");
    // Announced here, while the dialog is still whole.
    if (!m_bClosing)
        emit notifDialogClose();
    delete m_pWnd;
}

// The column layout is made on the first call only. A null client adds nothing and stops the
// forwarding in event().
void FormCommonDialog::setClientWidget(QWidget *client)
{
    if (!m_pClientArea->layout()) {
        auto *column = new QVBoxLayout(m_pClientArea);
        column->setContentsMargins(0, 0, 0, 0);
    }
    if (client)
        m_pClientArea->layout()->addWidget(client);
    m_pClient = client;
}

void FormCommonDialog::setDialogSize(const QSize &size)
{
    // The caller gives the client's size: 400 x 300 becomes 400 x 360 with the top bar and stays
    // 400 x 300 without. setTopBarVisible does not resize, so it has to be called first.
    const QSize fixed(size.width(), size.height() + (m_bTopBarVisible ? kTopBarExtraHeight : 0));
    setFixedSize(fixed);
    if (m_pWindow && m_pWnd)
        m_pWnd->setClientSize(fixed.width(), fixed.height());
}

void FormCommonDialog::setTitle(const QString &title)
{
    m_pTitle->setText(title);
}

QString FormCommonDialog::title() const
{
    return m_pTitle->text();
}

void FormCommonDialog::setTopBarVisible(bool visible)
{
    // Kept in a flag because isVisible() is false until the dialog itself is on screen, and
    // setDialogSize may need the answer earlier.
    m_bTopBarVisible = visible;
    m_pTop->setVisible(visible);
}

void FormCommonDialog::createWindow(int titleBarButtons, bool translucent)
{
    if (m_pWnd)
        return;
    m_pWnd = new CommonWnd<CommonDialogWindow>(1, 0, translucent);
    ClipedWindowForWin *window = m_pWnd->window();
    CommonDialogWindow *form = m_pWnd->client();
    if (!window || !form)
        return;

    m_pWnd->setDialogTitleBar(unsigned(titleBarButtons), 15);
    if (!m_bNoModal)
        m_pWnd->makeModalOver(m_pOwner ? m_pOwner->window() : nullptr);
    m_pWnd->fillForm(this);
}

void FormCommonDialog::placeWindow(int titleBarButtons)
{
    ClipedWindowForWin *window = m_pWnd ? m_pWnd->window() : nullptr;
    if (!window)
        return;
    m_pWnd->setClientSize(width(), height());
    if (m_pOwner)
        m_pWnd->centreOver(m_pOwner->window(), size());
    m_pWindow = window;

    int buttons = 0;
    for (int flag : {CustomTitleBarWin::ButtonClose, CustomTitleBarWin::ButtonMinimize,
             CustomTitleBarWin::ButtonMaximize}) {
        if (titleBarButtons & flag)
            ++buttons;
    }
    // The title is centred, so room for the buttons is taken from both sides: at width 426 one
    // button leaves 426 - (94 + 40) = 292, three leave 426 - (282 + 40) = 104.
    m_pTitle->setMaximumWidth(width() - (2 * kTitleRoomPerButton * buttons + 40));
}

void FormCommonDialog::showDialog(int titleBarButtons, bool translucent)
{
    createWindow(titleBarButtons, translucent);
    placeWindow(titleBarButtons);

    if (m_pWindow) {
        m_pWindow->showNormal();
        m_pWindow->setAttribute(Qt::WA_DeleteOnClose, m_bDeleteOnClose);
        m_pWindow->show();
    } else {
        setAttribute(Qt::WA_DeleteOnClose, m_bDeleteOnClose);
        show();
    }

    if (m_pOwner && (m_pOwner->window()->windowFlags() & Qt::WindowStaysOnTopHint)) {
        // Changing a window flag hides a visible window in Qt, hence the second show().
        window()->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        window()->show();
    }
}

void FormCommonDialog::showNoModal(int titleBarButtons, bool translucent)
{
    // Must be set before showDialog, because createWindow reads it to decide on modality.
    m_bNoModal = true;
    showDialog(titleBarButtons, translucent);
    if (m_pWindow) {
        m_pWindow->setObjectName(QStringLiteral("NoModalFormCommonDialog"));
        m_pWindow->setWindowTitle(m_pTitle->text());
    }
    if (m_pOwner) {
        // With this as context the connection ends with the dialog. window() is looked up when the
        // owner dies, and deletion on close is then forced whatever the constructor was told.
        connect(m_pOwner, &QObject::destroyed, this, [this] {
            QWidget *top = window();
            top->setAttribute(Qt::WA_DeleteOnClose);
            top->close();
        });
    }
}

void FormCommonDialog::closeCommonDialog()
{
    // Set before any close, since closing may destroy the dialog and the destructor reads the
    // flag.
    m_bClosing = true;
    if (m_pWindow) {
        m_pWindow->close();
        m_pWindow = nullptr;
    }
    close();
}

void FormCommonDialog::dialogSetWindow(QString windowTitle, int windowWidth, int windowHeight)
{
    if (!windowTitle.isEmpty())
        setTitle(windowTitle);
    // Both sides must be at least 1: 400 x 0 leaves the size as it was.
    if (windowWidth >= 1 && windowHeight >= 1)
        setDialogSize(QSize(windowWidth, windowHeight));
}

bool FormCommonDialog::event(QEvent *event)
{
    // sendEvent delivers at once and leaves the event with its sender, so it can go on to
    // QWidget::event afterwards. m_pClient is a QPointer and turns null when the client is
    // deleted.
    if (event->type() == QEvent::Type(kForwardedEventType) && m_pClient)
        QCoreApplication::sendEvent(m_pClient, event);
    return QWidget::event(event);
}
