/*
 * Builds a bar of fixed height with a create button, a name label and a search bar, then fills it
 * from the kernel's data centre. The constructor makes the widgets first, connects the button next
 * and reads the kernel last; nothing here reads it again, so a later change of company does not
 * reach the label by itself. Opening the create-group window is a static function, so other panes
 * can use it without a toolbar object.
 */
#include "conversation/formconversationtoolbar.h"

#include <QHBoxLayout>
#include <QSize>

#include "conversation/conversationitem.h"
#include "features/formsearchbar.h"
#include "features/uifeatures.h"
#include "kernel/kernel.h"
#include "settings/settings.h"
#include "settings/urlentries.h"
#include "toolkit/platformelidedlabel.h"
#include "toolkit/platformpushbutton.h"

FormConversationToolbar::FormConversationToolbar(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    connect(m_pBtnCreateTgroup, &QPushButton::clicked, this,
        &FormConversationToolbar::on_btnCreateTgroup_clicked);
    // Has to come after setupUi(), because it uses the widgets without testing them for null.
    setUpFromKernel();
}

void FormConversationToolbar::setupUi()
{
    setObjectName(QStringLiteral("FormConversationToolbar"));
    resize(349, 60);
    setMinimumSize(0, 60);
    // 16777215 is Qt's value for an unlimited size, so the width stays free while the equal
    // minimum and maximum pin the height at 60.
    setMaximumSize(16777215, 60);
    setWindowTitle(QStringLiteral("Form"));

    auto *pLayout = new QHBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pLayout->setSpacing(8);
    pLayout->setContentsMargins(14, 0, 14, 0);

    m_pBtnCreateTgroup = new PlatformPushButtonNormal(this);
    m_pBtnCreateTgroup->setObjectName(QStringLiteral("btnCreateTgroup"));
    m_pBtnCreateTgroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pBtnCreateTgroup->setFixedSize(30, 30);
    m_pBtnCreateTgroup->setCursor(Qt::PointingHandCursor);
    m_pBtnCreateTgroup->setFlat(true);
    m_pBtnCreateTgroup->setText(QString());
    // The selector has to match the object name set above. The button has no text, so a mismatch
    // would leave it with nothing to show.
    m_pBtnCreateTgroup->setStyleSheet(QStringLiteral(
        "#btnCreateTgroup{\n\timage: url(:/res/content_bottom/conversation/"
        "btn_create_group_normal.png);\n\tborder: solid;\n}\n\n#btnCreateTgroup:hover{\n\t"
        "image: url(:/res/content_bottom/conversation/btn_create_group_hover.png);\n\t"
        "border: solid;\n}"));
    pLayout->addWidget(m_pBtnCreateTgroup);

    m_pCompanyName = new PlatformElidedLabelCustom(this);
    m_pCompanyName->setObjectName(QStringLiteral("companyName"));
    m_pCompanyName->setMinimumSize(0, 0);
    m_pCompanyName->setStyleSheet(QStringLiteral("color:#2F3742;"));
    m_pCompanyName->setText(QString());
    pLayout->addWidget(m_pCompanyName);

    m_pSearchBar = new FormSearchBar(this);
    m_pSearchBar->setObjectName(QStringLiteral("searchBar"));
    // The bar's own layout, named as the form names it.
    if (QLayout *pBarLayout = m_pSearchBar->layout())
        pBarLayout->setObjectName(QStringLiteral("horizontalLayout_6"));
    pLayout->addWidget(m_pSearchBar);
}

// Without a data centre it returns before touching any widget: the search bar is then not hidden
// and the label keeps its empty text.
void FormConversationToolbar::setUpFromKernel()
{
    kz::scoped_refptr<IDataCenter> pDataCenter = kz::UtilKzBase::getDataCenter();
    if (!pDataCenter)
        return;
    m_pSearchBar->hide();
    m_pCompanyName->setFontSizeOffset(7);
    m_pCompanyName->hide();
    if (ICompany *pCompany = pDataCenter->GetCurrentCompany()) {
        // A null name becomes an empty string, which clears both the label and its tooltip.
        const char *lpName = pCompany->GetName();
        const QString strName = lpName ? QString::fromUtf8(lpName) : QString();
        m_pCompanyName->setText(strName, true);
        m_pCompanyName->setToolTip(plainToolTip(strName));
    }
    m_pCompanyName->show();
    // Either check being true hides the button.
    m_pBtnCreateTgroup->setVisible(!Settings::forAppStore() && !Settings::checkApptype(16));
}

void FormConversationToolbar::openCreateGroupWindow()
{
    if (Uifeatures *pFeatures = Uifeatures::getInstance())
        pFeatures->openWebpageWindow(UrlEntries::createGroup(), QSize(510, 580),
            tr("Create a new group"), nullptr, true, QVariant(), true, false);
}

void FormConversationToolbar::on_btnCreateTgroup_clicked(bool checked)
{
    Q_UNUSED(checked)
    openCreateGroupWindow();
}
