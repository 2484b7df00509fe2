/*
 * Opens the windows that pages ask for and sends the results back to them. Both dialogs are shown
 * without blocking, so each keeps the asking page's instance id in a lambda and reports later,
 * when the window is gone or a name is entered. Every report travels through sendWebNotify, which
 * addresses the page by that id.
 */
#include "hostwindows.h"

#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include "features/uifeatures.h"
#include "features/webnotifydata.h"
#include "kernel/utildata.h"
#include "toolkit/formcommondialog.h"
#include "webview/zbwebcombinationwidget.h"

namespace HostWindows {

namespace {

// What a page may ask for as a window's size.
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 240;
constexpr int kMaxWidth = 1600;
constexpr int kMaxHeight = 1000;
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;

// Text that is no number, zero or a negative number gives the default; other values are clamped.
// For a width, "abc" gives 800, "100" gives 320 and "5000" gives 1600.
int dimension(const QString &strValue, int iDefault, int iMin, int iMax)
{
    bool ok = false;
    const int value = strValue.toInt(&ok);
    return ok && value > 0 ? qBound(iMin, value, iMax) : iDefault;
}

void sendWebNotify(uifeatures::NotifyDataType type, unsigned uInstanceId, const QString &strText,
    const QVariant &value = QVariant())
{
    // Without an instance the message is dropped, which matters for a window destroyed late, while
    // the client is being taken down.
    Uifeatures *pFeatures = Uifeatures::getInstance();
    if (!pFeatures)
        return;
    uifeatures::WebNotifyData data;
    data.uInstanceId = uInstanceId;
    data.strText = strText;
    data.value = value;
    pFeatures->sendWebNotify(type, data);
}

QString jsonText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

void answerPage(unsigned uInstanceId, const QString &strCallbackId, const QString &strData)
{
    sendWebNotify(uifeatures::NotifyDataWebCallback, uInstanceId, strCallbackId, strData);
}

FormCommonDialog *openWebWindow(QWidget *pOwner, unsigned uInstanceId, const QString &strFields)
{
    const QUrlQuery fields(strFields);
    const auto field = [&fields](const char *name) {
        // Decoded after the fields are split, so an encoded ampersand stays inside its value:
        // "title=A%26B" reads as "A&B".
        return fields.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
    };
    const QUrl url(field("url"), QUrl::StrictMode);
    // Checked before anything is created, so a refused address, such as a file or script one,
    // leaves no window behind.
    if (!url.isValid()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return nullptr;

    auto *pPage = new ZBWebCombinationWidget;
    auto *pDialog = new FormCommonDialog(pOwner, true);
    pDialog->setTopBarVisible(true);
    pDialog->setClientWidget(pPage);
    pDialog->setDialogSize(QSize(dimension(field("width"), kDefaultWidth, kMinWidth, kMaxWidth),
        dimension(field("height"), kDefaultHeight, kMinHeight, kMaxHeight)));
    pDialog->setTitle(field("title"));
    const QString strUrl = url.toString();
    // The signal comes from the dialog's QObject destructor, so the lambda uses its own copies and
    // never touches pDialog.
    QObject::connect(pDialog, &QObject::destroyed, [uInstanceId, strUrl] {
        sendWebNotify(uifeatures::NotifyDataChildWindow, uInstanceId,
            jsonText({{QStringLiteral("event"), QStringLiteral("closed")},
                {QStringLiteral("url"), strUrl}}));
    });
    // Close and minimise, not modal, as the client's own web windows are.
    pDialog->showNoModal(6, false);
    pPage->loadUrl(strUrl, true);
    return pDialog;
}

QInputDialog *askRemarkName(
    QWidget *pOwner, unsigned uInstanceId, unsigned uUserId, const QString &strCallbackId)
{
    auto *pDialog = new QInputDialog(pOwner ? pOwner->window() : nullptr);
    // The dialog deletes itself once closed, so callers must not keep the returned pointer beyond
    // that.
    pDialog->setAttribute(Qt::WA_DeleteOnClose);
    pDialog->setWindowTitle(QStringLiteral("Remark name"));
    pDialog->setLabelText(
        QStringLiteral("Remark name for %1:").arg(Util::Form::GetUniformUserDisplayName(uUserId)));
    pDialog->setTextValue(Util::Data::getRemarkName(uUserId));
    // Emitted only when the user accepts the dialog. The name is trimmed, so one made only of
    // spaces is sent as an empty string.
    QObject::connect(pDialog, &QInputDialog::textValueSelected,
        [uInstanceId, strCallbackId](const QString &strName) {
            answerPage(uInstanceId, strCallbackId,
                jsonText({{QStringLiteral("remarkName"), strName.trimmed()}}));
        });
    pDialog->open();
    return pDialog;
}

} // namespace HostWindows
