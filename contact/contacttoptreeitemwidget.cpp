/*
 * Builds the header row and keeps its counted title current by polling. Once startRefresh has
 * turned refreshing on it stays on; showEvent and hideEvent then start and stop the timer, and
 * m_bStale records that the title must be written on the next show. Each tick compares the fresh
 * title with the label's text and writes only a difference. sectionTitle is static, so the tree
 * item can use it without a widget.
 */
#include "contact/contacttoptreeitemwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSize>
#include <QSpacerItem>
#include <QTimerEvent>
#include <QVariant>

#include "contact/contactbaseitem.h"
#include "contact/contactutil.h"
#include "features/uifeatures.h"
#include "kernel/kernel.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "toolkit/platformelidedlabel.h"
#include "toolkit/platformpushbutton.h"

namespace {

// The selectors go by object name, so they match only while the button is called btnCreateTgroup,
// the name the constructor gives it.
const char kCreateButtonStyle[]
    = "#btnCreateTgroup{\n\timage: url(:/res/content_bottom/contact/plus_normal.png);\n\tborder: "
      "solid;\n}\n\n#btnCreateTgroup:hover{\n\timage: "
      "url(:/res/content_bottom/contact/plus_hover.png);\n\tborder: solid;\n}";

} // namespace

ContactTopTreeItemWidget::ContactTopTreeItemWidget(QWidget *parent)
    : ContactItemWidget(ChatFrameNone, parent)
{
    setObjectName(QStringLiteral("ContactTopTreeItemWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(260, 57);

    auto *pLayout = new QHBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pLayout->setSpacing(8);
    pLayout->setContentsMargins(14, 6, 14, 6);

    m_pExpandIcon = new QLabel(this);
    m_pExpandIcon->setObjectName(QStringLiteral("expandIcon"));
    m_pExpandIcon->setFixedSize(16, 16);
    m_pExpandIcon->setScaledContents(true);
    m_pExpandIcon->setStyleSheet(
        QStringLiteral("image: url(:/res/content_bottom/contact/contact_collapse.png);"));
    pLayout->addWidget(m_pExpandIcon);

    m_pName = new PlatformElidedLabelBig(this);
    m_pName->setObjectName(QStringLiteral("displayName"));
    m_pName->setStyleSheet(QStringLiteral("QLabel#displayName {\n\tcolor: #4C5867;\n}"));
    pLayout->addWidget(m_pName);
    // The expanding spacer takes up the spare width and so holds the create button at the right
    // edge.
    pLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pCreateButton = new PlatformPushButtonNormal(this);
    m_pCreateButton->setObjectName(QStringLiteral("btnCreateTgroup"));
    m_pCreateButton->setFixedSize(36, 36);
    m_pCreateButton->setCursor(Qt::PointingHandCursor);
    m_pCreateButton->setFlat(true);
    m_pCreateButton->setStyleSheet(QLatin1String(kCreateButtonStyle));
    pLayout->addWidget(m_pCreateButton);
    // Stays hidden until the item's hover handler asks for it through setCreateButtonShown.
    m_pCreateButton->hide();
    connect(m_pCreateButton, &QPushButton::clicked, this,
        &ContactTopTreeItemWidget::on_btnCreateTgroup_clicked);
}

ContactTopTreeItemWidget::~ContactTopTreeItemWidget() = default;

QString ContactTopTreeItemWidget::sectionTitle(int nKind)
{
    // Checked before the switch because contactAvailableGroupCount answers 0 without a data
    // centre, which would read as "Group (0)" instead of an empty title.
    if (!kz::UtilKzBase::getDataCenter())
        return QString();
    switch (nKind) {
    case ContactKindGroupHeader:
        return tr("Group (%1)").arg(contactAvailableGroupCount());
    case ContactKindOfficialHeader: {
        kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
        return tr("Official Account (%1)").arg(pDataCenter->GetOfficialAccountCount());
    }
    case ContactKindGreyHeader:
        return tr("Friends_Group");
    default:
        return QString();
    }
}

void ContactTopTreeItemWidget::setKind(int nKind)
{
    m_nKind = nKind;
    applyColours();
}

void ContactTopTreeItemWidget::setExpanded(bool bExpanded)
{
    const QString strStyle = bExpanded
        ? QStringLiteral("image: url(:/res/content_bottom/contact/contact_expand.png)")
        : QStringLiteral("image: url(:/res/content_bottom/contact/contact_collapse.png)");
    // The texts are compared as written. The constructor's sheet ends in a semicolon and these do
    // not, so the first call sets the sheet even for a collapsed header; later calls with the same
    // state do nothing.
    if (m_pExpandIcon->styleSheet() != strStyle)
        m_pExpandIcon->setStyleSheet(strStyle);
}

void ContactTopTreeItemWidget::clearName()
{
    m_pName->setText(QString());
}

void ContactTopTreeItemWidget::writeName()
{
    m_pName->setText(sectionTitle(m_nKind));
    applyColours();
}

void ContactTopTreeItemWidget::applyColours()
{
    const bool bGrey = m_nKind == ContactKindGreyHeader;
    m_pExpandIcon->setVisible(!bGrey);
    const QString strStyle = bGrey ? QStringLiteral("color: rgb(167, 177, 189)")
                                   : QStringLiteral("color: rgb(76, 88, 103)");
    // A style sheet re-polishes the label: only when it changes.
    if (m_pName->styleSheet() != strStyle)
        m_pName->setStyleSheet(strStyle);
}

void ContactTopTreeItemWidget::startRefresh()
{
    m_bRefreshing = true;
    // The old timer goes first, so two never run side by side and the next tick is a full interval
    // away.
    stopRefreshTimer();
    if (isVisible())
        m_nRefreshTimerId = startTimer(kRefreshIntervalMs, Qt::CoarseTimer);
    else
        m_bStale = true;
}

void ContactTopTreeItemWidget::setCreateButtonShown(bool bShown)
{
    // In the app-store edition the button stays hidden whatever the hover handler passes.
    m_pCreateButton->setVisible(bShown && !Settings::forAppStore());
}

void ContactTopTreeItemWidget::on_btnCreateTgroup_clicked()
{
    if (Uifeatures *pFeatures = Uifeatures::getInstance())
        pFeatures->openWebpageWindow(UrlEntries::createGroup(), QSize(510, 580),
            tr("Create a new group"), nullptr, true, QVariant(), true, false);
}

void ContactTopTreeItemWidget::timerEvent(QTimerEvent *event)
{
    // An id of 0 means that no timer of this class runs. Other timer events go on to the base
    // class, which would otherwise lose its own.
    if (event->timerId() != m_nRefreshTimerId || m_nRefreshTimerId == 0) {
        ContactItemWidget::timerEvent(event);
        return;
    }
    const QString strTitle = sectionTitle(m_nKind);
    if (m_pName->text() != strTitle) {
        clearName();
        m_pName->setText(strTitle);
    }
    applyColours();
}

void ContactTopTreeItemWidget::showEvent(QShowEvent *event)
{
    ContactItemWidget::showEvent(event);
    if (!m_bRefreshing)
        return;
    // Written at once, or the old count would stand for another 500 ms until the first tick.
    if (m_bStale) {
        m_bStale = false;
        writeName();
    }
    // A second timer would overwrite the id of the first, which could then no longer be stopped.
    if (m_nRefreshTimerId == 0)
        m_nRefreshTimerId = startTimer(kRefreshIntervalMs, Qt::CoarseTimer);
}

void ContactTopTreeItemWidget::hideEvent(QHideEvent *event)
{
    ContactItemWidget::hideEvent(event);
    // Unseen, the count need not follow: nothing polls the kernel.
    stopRefreshTimer();
    // Stale only if a refresh was ever started; a header that never asked for one is not rewritten
    // on show.
    m_bStale = m_bRefreshing;
}

void ContactTopTreeItemWidget::stopRefreshTimer()
{
    if (m_nRefreshTimerId != 0) {
        killTimer(m_nRefreshTimerId);
        // Back to 0, the value that showEvent and timerEvent take for no timer.
        m_nRefreshTimerId = 0;
    }
}
