/*
 * Builds a bar with back, refresh and home buttons drawn from images, and a search bar that starts
 * hidden. Clicks are passed straight on as the bar's own signals, and the bar does not act on them
 * itself. The owner answers through toolBarState, which enables or disables each button. A double
 * click handled by the bar switches its window between maximised and normal.
 */
#include "webview/formcontenttop.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSpacerItem>

#include "features/formsearchbar.h"
#include "toolkit/platformpushbutton.h"

namespace {

// The four states of one tool button, drawn from its images under
// ":/res/content_top/" (the disabled back image is named "arrow_lef_").
QString buttonStyle(
    const QString &normal, const QString &hover, const QString &click, const QString &disabled)
{
    const QString rule
        = QStringLiteral("%1 {\nborder:none;\nimage: url(:/res/content_top/%2.png);\n}\n");
    // The order of the rules matters: a pressed button is usually hovered as well, and of two
    // matching rules of equal weight the later one wins. chopped(1) binds to the last rule only
    // and drops the line break that would end the sheet.
    return rule.arg(QStringLiteral("QPushButton"), normal)
        + rule.arg(QStringLiteral("QPushButton:hover"), hover)
        + rule.arg(QStringLiteral("QPushButton:pressed"), click)
        + rule.arg(QStringLiteral("QPushButton:disabled"), disabled).chopped(1);
}

PlatformPushButtonNormal *toolButton(QWidget *parent, const char *name, const QString &styleSheet)
{
    auto *button = new PlatformPushButtonNormal(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(32, 32);
    button->setCursor(Qt::PointingHandCursor);
    button->setText(QString());
    button->setStyleSheet(styleSheet);
    return button;
}

} // namespace

FormContentTop::FormContentTop(QWidget *parent)
    : CommonDragMoveBar(parent)
{
    // Leaves a name alone that the base class may already have set.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FormContentTop"));
    resize(518, 32);
    setMinimumSize(100, 32);
    setAutoFillBackground(false);
    setStyleSheet(QString());
    setWindowTitle(QStringLiteral("Form"));

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(9, 0, 0, 0);
    m_pBackBtn = toolButton(this, "backBtn",
        buttonStyle(QStringLiteral("arrow_left_normal"), QStringLiteral("arrow_left_hover"),
            QStringLiteral("arrow_left_click"), QStringLiteral("arrow_lef_disable")));
    layout->addWidget(m_pBackBtn);
    layout->addItem(new QSpacerItem(12, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pRefreshBtn = toolButton(this, "refreshBtn",
        buttonStyle(QStringLiteral("refresh_normal"), QStringLiteral("refresh_hover"),
            QStringLiteral("refresh_click"), QStringLiteral("refresh_disable")));
    layout->addWidget(m_pRefreshBtn);
    layout->addItem(new QSpacerItem(12, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pHomeBtn = toolButton(this, "homeBtn",
        buttonStyle(QStringLiteral("home_normal"), QStringLiteral("home_hover"),
            QStringLiteral("home_click"), QStringLiteral("home_disable")));
    layout->addWidget(m_pHomeBtn);
    layout->addItem(new QSpacerItem(12, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pSearchBar = new FormSearchBar(this);
    m_pSearchBar->setObjectName(QStringLiteral("searchbar"));
    m_pSearchBar->setMinimumSize(160, 30);
    m_pSearchBar->setMaximumSize(260, 30);
    layout->addWidget(m_pSearchBar);
    // Takes the spare width, which keeps the buttons together at the left while the search bar is
    // hidden.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // The three targets are signals, not slots, so each click is forwarded together with its
    // checked value.
    connect(m_pBackBtn, &QPushButton::clicked, this, &FormContentTop::onClickedBack);
    connect(m_pRefreshBtn, &QPushButton::clicked, this, &FormContentTop::onClickedRefresh);
    connect(m_pHomeBtn, &QPushButton::clicked, this, &FormContentTop::onClickedHome);
    m_pSearchBar->setMinMaxWidth(165, 260);
    m_pSearchBar->setHeight(26);
    // Hidden explicitly, because showing the bar would otherwise show this child along with the
    // buttons.
    m_pSearchBar->hide();
}

// Changes nothing in the bar, whichever tab is given.
void FormContentTop::tabSelectChanged(FormMainTabType tabType, bool byClicked)
{
    Q_UNUSED(tabType)
    Q_UNUSED(byClicked)
}

void FormContentTop::toolBarState(
    FormMainTabType tabType, bool canGoBack, bool canRefresh, bool canHome)
{
    Q_UNUSED(tabType)
    m_pBackBtn->setEnabled(canGoBack);
    m_pRefreshBtn->setEnabled(canRefresh);
    m_pHomeBtn->setEnabled(canHome);
}

void FormContentTop::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget *top = window();
    // A full-screen window keeps its state, and so does a bar without a window. The event goes on
    // to the base class in each case.
    if (top && !(top->windowState() & Qt::WindowFullScreen)) {
        // A flag among others: a window back from the taskbar is maximised and
        // active at once.
        if (top->windowState() & Qt::WindowMaximized)
            top->showNormal();
        else
            top->showMaximized();
    }
    CommonDragMoveBar::mouseDoubleClickEvent(event);
}
