/*
 * Walks the visible top-level windows and the visible widgets in each, and collects what they show
 * in one flat JSON array. shownTexts() drives the walk, addWidget() decides by widget type which
 * texts count, and add() does the appending. The array is passed along by reference, so entries
 * keep the order of the walk. It reads live widgets, so it belongs on the GUI thread.
 */
#include "showntexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

#include "kernel/utilmiscapp.h"

namespace {

// Unnamed widgets appear by class name, so two unnamed sibling labels share one path; a path is a
// hint for finding the widget, not a key.
QString widgetPath(const QWidget *pWidget)
{
    QStringList names;
    for (const QWidget *p = pWidget; p; p = p->parentWidget()) {
        const QString strName = p->objectName();
        names.prepend(
            strName.isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : strName);
        // A dialog can have a parent widget, and without this stop its path would run on into the
        // owner's window.
        if (p->isWindow())
            break;
    }
    return names.join(QLatin1Char('/'));
}

// What a rich text shows, without its markup.
QString plain(const QString &strText, Qt::TextFormat format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(strText)))
        return strText;
    QTextDocument document;
    document.setHtml(strText);
    return document.toPlainText();
}

void add(QJsonArray &texts, const QWidget *pWidget, const char *lpKind, const QString &strText)
{
    // Blank texts are dropped here, so callers pass on whatever they read without checking it.
    const QString strShown = strText.trimmed();
    if (strShown.isEmpty())
        return;
    texts.append(QJsonObject {{QStringLiteral("widget"), widgetPath(pWidget)},
        {QStringLiteral("kind"), QLatin1String(lpKind)}, {QStringLiteral("text"), strShown}});
}

void addWidget(QJsonArray &texts, const QWidget *pWidget)
{
    if (const auto *pLabel = qobject_cast<const QLabel *>(pWidget))
        add(texts, pWidget, "text", plain(pLabel->text(), pLabel->textFormat()));
    else if (const auto *pButton = qobject_cast<const QAbstractButton *>(pWidget))
        add(texts, pWidget, "text", pButton->text());
    else if (const auto *pEdit = qobject_cast<const QLineEdit *>(pWidget)) {
        add(texts, pWidget, "text", pEdit->text());
        // A line edit draws its placeholder only while it is empty.
        if (pEdit->text().isEmpty())
            add(texts, pWidget, "placeholder", pEdit->placeholderText());
    }
    add(texts, pWidget, "toolTip", plain(pWidget->toolTip(), Qt::AutoText));
}

} // namespace

QJsonObject shownTexts()
{
    QJsonArray texts;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *pWindow : windows) {
        if (!pWindow->isVisible())
            continue;
        add(texts, pWindow, "title", pWindow->windowTitle());
        addWidget(texts, pWindow);
        const QList<QWidget *> children = pWindow->findChildren<QWidget *>();
        for (const QWidget *pChild : children) {
            // The widgets of a window inside it are walked with that window.
            if (pChild->isVisible() && pChild->window() == pWindow)
                addWidget(texts, pChild);
        }
    }
    return QJsonObject {
        {QStringLiteral("appLanguage"), QLocale::languageToString(Util::Misc::getAppLanguage())},
        {QStringLiteral("texts"), texts}};
}
