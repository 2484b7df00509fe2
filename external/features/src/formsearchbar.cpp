/*
 * Wraps a line edit and turns the Return key into a search request. The request goes out twice,
 * first as the widget's own signal and then as a client-wide broadcast, both with the same
 * keyword.
 */
#include "features/formsearchbar.h"

#include <QHBoxLayout>
#include <QLineEdit>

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
    // Only the outer whitespace goes, and a blank field sends nothing: " red  fox " is searched as
    // "red  fox".
    const QString keyword = m_pEdit->text().trimmed();
    if (keyword.isEmpty())
        return;
    emit searchRequested(keyword);
    // As typed: the discovery page encodes what it puts into its address.
    CommonNotify::getInstance()->broadcastNotify(
        NotifyParam::NotifySearchNetwork, {keyword, QString(), QString(), QString()});
}
