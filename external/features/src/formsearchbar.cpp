#include "features/formsearchbar.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QUrl>

#include "common/commonnotify.h"

FormSearchBar::FormSearchBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormSearchBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QStringLiteral("searchEdit"));
    m_pEdit->setClearButtonEnabled(true);
    m_pEdit->setPlaceholderText(tr("Search"));
    layout->addWidget(m_pEdit);
    connect(m_pEdit, &QLineEdit::returnPressed, this, &FormSearchBar::onReturnPressed);
}

void FormSearchBar::setMinMaxWidth(int minWidth, int maxWidth)
{
    setMinimumWidth(minWidth);
    setMaximumWidth(maxWidth);
}

void FormSearchBar::setHeight(int height)
{
    setFixedHeight(height);
}

QString FormSearchBar::text() const
{
    return m_pEdit->text();
}

void FormSearchBar::onReturnPressed()
{
    const QString keyword = m_pEdit->text().trimmed();
    if (keyword.isEmpty())
        return;
    emit searchRequested(keyword);
    // The search page appends the keyword to its address as it comes, so it
    // leaves here encoded.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(keyword));
    CommonNotify::getInstance()->broadcastNotify(
        NotifyParam::NotifySearchNetwork, {encoded, QString(), QString(), QString()});
}
