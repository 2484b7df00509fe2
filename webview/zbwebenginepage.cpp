#include "webview/zbwebenginepage.h"

#include <QMessageBox>

ZBWebEnginePage::ZBWebEnginePage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    connect(this, &QWebEnginePage::loadStarted, this, [this] { ++m_nNavigationCount; });
}

ZBWebEnginePage::~ZBWebEnginePage() = default;

bool ZBWebEnginePage::isAppScheme(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String("deredazi") || scheme == QLatin1String("veduzoderuvor");
}

void ZBWebEnginePage::javaScriptAlert(const QUrl &securityOrigin, const QString &msg)
{
    Q_UNUSED(securityOrigin)
    emit onJSAlert(msg);
}

bool ZBWebEnginePage::javaScriptConfirm(const QUrl &securityOrigin, const QString &msg)
{
    Q_UNUSED(securityOrigin)
    // Built by hand rather than through QMessageBox::information so the page's
    // text is shown as plain text: a page must not style a client dialog.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Prompt"), msg,
        QMessageBox::Ok | QMessageBox::Cancel, view());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

bool ZBWebEnginePage::acceptNavigationRequest(
    const QUrl &url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(type)
    if (!isAppScheme(url))
        return true;
    const QString text = url.toString();
    m_bJumpFromSubFrame = !isMainFrame;
    emit schemeUrlLoadFinished(text);
    emit openJumpUrl(text);
    m_bJumpFromSubFrame = false;
    return false;
}
