/*
 * Builds a bar of three image buttons and a search bar that starts hidden, and does no navigation
 * itself. Clicks on back, refresh and home leave as the bar's own signals, and whoever listens to
 * them acts on the page. The answer comes back through toolBarState, which enables or greys the
 * buttons. A double click acts on the top-level window instead.
 */
#include "shell/formcontenttop.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>

#include "features/formsearchbar.h"
#include "toolkit/platformpushbutton.h"

namespace {

// The four states of a tool-bar button, from its images' base name. The
// disabled back image is really named "arrow_lef_disable.png".
QString buttonStyle(const QString &strNormal, const QString &strHover, const QString &strClick,
    const QString &strDisable)
{
    // Qt lets the later of two equally specific rules win. A pressed button is also hovered, so
    // the pressed rule must stay below the hover rule or its image would not show. The four-text
    // arg fills %1 to %4 in one pass.
    return QStringLiteral(
        "QPushButton {\nborder:none;\nimage: url(:/res/content_top/%1);\n}\n"
        "QPushButton:hover {\nborder:none;\nimage: url(:/res/content_top/%2);\n}\n"
        "QPushButton:pressed {\nborder:none;\nimage: url(:/res/content_top/%3);\n}\n"
        "QPushButton:disabled{\nborder:none;\nimage: url(:/res/content_top/%4);\n}")
        .arg(strNormal, strHover, strClick, strDisable);
}

QPushButton *toolButton(QWidget *pParent, const char *lpName, const QString &strStyle)
{
    auto *pButton = new PlatformPushButtonNormal(pParent);
    pButton->setObjectName(QLatin1String(lpName));
    // The side of 32 equals the bar's minimum height, which fits because the layout has no top or
    // bottom margin.
    pButton->setFixedSize(32, 32);
    pButton->setCursor(Qt::PointingHandCursor);
    pButton->setStyleSheet(strStyle);
    return pButton;
}

} // namespace

FormContentTop::FormContentTop(QWidget *parent)
    : CommonDragMoveBar(parent)
{
    // Must come first: the button and search bar pointers used below are null until it has run.
    setupUi();
    connect(m_pBackBtn, &QPushButton::clicked, this, &FormContentTop::onClickedBack);
    connect(m_pRefreshBtn, &QPushButton::clicked, this, &FormContentTop::onClickedRefresh);
    connect(m_pHomeBtn, &QPushButton::clicked, this, &FormContentTop::onClickedHome);
    m_pSearchBar->setMinMaxWidth(165, 260);
    m_pSearchBar->setHeight(26);
    // An explicitly hidden child stays hidden when its parent is shown, and the layout gives it no
    // width.
    m_pSearchBar->hide();
}

// A page switch alone changes nothing here; the buttons wait for toolBarState.
void FormContentTop::tabSelectChanged(FormMainTabType, bool) { }

// The flags are applied whichever page type is passed, so the last caller decides what the buttons
// show.
void FormContentTop::toolBarState(FormMainTabType, bool canGoBack, bool canRefresh, bool canHome)
{
    m_pBackBtn->setEnabled(canGoBack);
    m_pRefreshBtn->setEnabled(canRefresh);
    m_pHomeBtn->setEnabled(canHome);
}

void FormContentTop::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget *pTop = window();
    // A full-screen window keeps its state; the base class still gets the event below.
    if (pTop && !(pTop->windowState() & Qt::WindowFullScreen)) {
        if (pTop->windowState() == Qt::WindowMaximized)
            pTop->showNormal();
        else
            pTop->showMaximized();
    }
    CommonDragMoveBar::mouseDoubleClickEvent(event);
}

void FormContentTop::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FormContentTop"));
    resize(518, 32);
    setMinimumSize(100, 32);
    setAutoFillBackground(false);
    setStyleSheet(QString());

    auto *pLayout = new QHBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(9, 0, 0, 0);

    m_pBackBtn = toolButton(this, "backBtn",
        buttonStyle(QStringLiteral("arrow_left_normal.png"), QStringLiteral("arrow_left_hover.png"),
            QStringLiteral("arrow_left_click.png"), QStringLiteral("arrow_lef_disable.png")));
    pLayout->addWidget(m_pBackBtn);
    pLayout->addItem(new QSpacerItem(12, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_pRefreshBtn = toolButton(this, "refreshBtn",
        buttonStyle(QStringLiteral("refresh_normal.png"), QStringLiteral("refresh_hover.png"),
            QStringLiteral("refresh_click.png"), QStringLiteral("refresh_disable.png")));
    pLayout->addWidget(m_pRefreshBtn);
    pLayout->addItem(new QSpacerItem(12, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_pHomeBtn = toolButton(this, "homeBtn",
        buttonStyle(QStringLiteral("home_normal.png"), QStringLiteral("home_hover.png"),
            QStringLiteral("home_click.png"), QStringLiteral("home_disable.png")));
    pLayout->addWidget(m_pHomeBtn);
    pLayout->addItem(new QSpacerItem(12, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_pSearchBar = new FormSearchBar(this);
    m_pSearchBar->setObjectName(QStringLiteral("searchbar"));
    m_pSearchBar->setMinimumSize(160, 30);
    m_pSearchBar->setMaximumSize(260, 30);
    pLayout->addWidget(m_pSearchBar);
    // Takes the width left over, which keeps the buttons at the left edge.
    pLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    retranslateUi();
}

void FormContentTop::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("FormContentTop", "Form"));
}
