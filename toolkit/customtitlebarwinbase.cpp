#include "toolkit/customtitlebarwinbase.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include "toolkit/platformpushbutton.h"

namespace {

PlatformPushButtonNormal *makeButton(
    QWidget *bar, const char *name, const QString &sheet, QSizePolicy::Policy horizontal)
{
    // A caption button of the fixed 32 px size; the sheet goes through the
    // button's own setter so its font step survives it.
    auto *button = new PlatformPushButtonNormal(bar);
    button->setObjectName(QLatin1String(name));
    button->setSizePolicy(horizontal, QSizePolicy::Fixed);
    button->setMinimumSize(32, 32);
    button->setMaximumSize(32, 32);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(sheet);
    return button;
}

} // namespace

CustomTitleBarWinBase::CustomTitleBarWinBase(
    QWidget *parent, Variant variant, const char *objectName)
    : QWidget(parent)
{
    if (this->objectName().isEmpty())
        setObjectName(QLatin1String(objectName));
    resize(200, 40);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(tr("Form"));

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_pLayout->setSpacing(10);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    // Laid out right to left: the margin at the right edge comes first.
    m_pRightSpacer = new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_pLayout->addItem(m_pRightSpacer);

    m_pCloseButton
        = makeButton(this, "closeButton", buttonStyleSheet("close", variant), QSizePolicy::Fixed);
    m_pCloseButton->setIconSize(QSize(16, 16));
    m_pRestoreButton = makeButton(
        this, "restoreButton", buttonStyleSheet("restore", variant), QSizePolicy::Maximum);
    m_pMaxButton = makeButton(
        this, "maxButton", buttonStyleSheet("maximize", variant), QSizePolicy::Maximum);
    m_pMinButton = makeButton(
        this, "minButton", buttonStyleSheet("minimize", variant), QSizePolicy::Maximum);
    m_pMinButton->setLayoutDirection(Qt::RightToLeft);
    m_pLayout->addWidget(m_pCloseButton);
    m_pLayout->addWidget(m_pRestoreButton);
    m_pLayout->addWidget(m_pMaxButton);
    m_pLayout->addWidget(m_pMinButton);
    m_pLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pCloseButton->raise();
    m_pMinButton->raise();
    m_pMaxButton->raise();
    m_pRestoreButton->raise();

    connect(m_pMinButton, &QPushButton::clicked, this, &CustomTitleBarWinBase::onBnClickedMin);
    connect(m_pMaxButton, &QPushButton::clicked, this, &CustomTitleBarWinBase::onBnClickedMax);
    connect(
        m_pRestoreButton, &QPushButton::clicked, this, &CustomTitleBarWinBase::onBnClickedRestore);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CustomTitleBarWinBase::onBnClickedClose);
}

QString CustomTitleBarWinBase::buttonStyleSheet(const QString &kind, Variant variant)
{
    const bool dark = variant == Variant::Dark;
    const struct
    {
        const char *selector;
        const char *state;
    } rules[] = {
        {"QPushButton", dark ? "_normal.png" : "_disable.png"},
        {"QPushButton:hover", dark ? "_hover.png" : "_hover_light.png"},
        {"QPushButton:pressed", "_click.png"},
        {"QPushButton:disabled", dark ? "_disable.png" : "_normal.png"},
    };
    QStringList sheet;
    for (const auto &rule : rules) {
        sheet << QStringLiteral(
            "%1 {\n\tborder:none;\n\timage: url(:/res/title_button_win/%2%3);\n}")
                     .arg(QLatin1String(rule.selector), kind, QLatin1String(rule.state));
    }
    return sheet.join(QLatin1Char('\n'));
}

void CustomTitleBarWinBase::setButtonFlags(unsigned flags)
{
    m_uFlags = flags;
    reapply();
}

void CustomTitleBarWinBase::setButtonSpacing(int spacing)
{
    m_nSpacing = spacing;
    reapply();
}

void CustomTitleBarWinBase::setRightMargin(int margin)
{
    m_nRightMargin = margin;
    reapply();
}

void CustomTitleBarWinBase::setTitleHeight(int height)
{
    m_titleSize.setHeight(height);
}

void CustomTitleBarWinBase::setReservedValue(int value)
{
    m_nReserved = value;
    reapply();
}

void CustomTitleBarWinBase::reapply()
{
    if (m_bApplied)
        apply();
}

void CustomTitleBarWinBase::apply()
{
    m_bApplied = true;

    const bool close = m_uFlags & ButtonClose;
    const bool minimize = m_uFlags & ButtonMinimize;
    const bool maximize = m_uFlags & ButtonMaximize;
    m_pCloseButton->setVisible(close);
    m_pMinButton->setVisible(minimize);
    m_pMaxButton->setVisible(maximize);
    m_pRestoreButton->setVisible(false);

    m_pRightSpacer->changeSize(m_nRightMargin, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pLayout->setSpacing(m_nSpacing);
    m_pLayout->invalidate();

    // Spacing only ever lies between two buttons.
    int width = close ? m_pCloseButton->maximumWidth() : 0;
    if (maximize)
        width += m_pMaxButton->maximumWidth() + (width >= 1 ? m_nSpacing : 0);
    if (minimize)
        width += m_pMinButton->maximumWidth() + (width >= 1 ? m_nSpacing : 0);
    m_titleSize.setWidth(m_nRightMargin + width);
    resize(m_titleSize);
}

void CustomTitleBarWinBase::onWindowStateChanged(int state)
{
    if (!(m_uFlags & ButtonMaximize))
        return;
    if (state == Qt::WindowMaximized) {
        m_pMaxButton->setVisible(false);
        m_pRestoreButton->setVisible(true);
    } else if (state == Qt::WindowNoState) {
        m_pMaxButton->setVisible(true);
        m_pRestoreButton->setVisible(false);
    }
}

void CustomTitleBarWinBase::onBnClickedMin()
{
    if (QWidget *w = window())
        w->showMinimized();
}

void CustomTitleBarWinBase::onBnClickedMax()
{
    if (QWidget *w = window())
        w->showMaximized();
}

void CustomTitleBarWinBase::onBnClickedRestore()
{
    if (QWidget *w = window())
        w->showNormal();
}

void CustomTitleBarWinBase::onBnClickedClose()
{
    if (QWidget *w = window())
        w->close();
}
