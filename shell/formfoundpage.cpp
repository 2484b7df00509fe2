#include "shell/formfoundpage.h"

#include <QUrl>
#include <QUrlQuery>

#include "common/utilurl.h"
#include "features/convenienttoast.h"
#include "settings/urlentries.h"
#include "webview/formcontenttop.h"
#include "webview/owndomains.h"
#include "webview/webpagehost.h"
#include "webview/zbwebcombinationwidget.h"

namespace {

constexpr int kToastArea = 2;
const char kKeyword[] = "keyword";

// Text for QUrlQuery and QUrl::setPath already percent-encoded: given plain,
// they leave "+" and "%25" as they are, and the server reads "C++" as "C  ".
QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString decoded(const QString &text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// The category as one path segment: "/", "?" and "#" are encoded with the
// rest, and a dot segment, which the browser resolves even encoded, is left
// out.
QString pathSegment(const QString &pathPart)
{
    if (pathPart == QLatin1String(".") || pathPart == QLatin1String(".."))
        return QString();
    return encoded(pathPart);
}

} // namespace

FormFoundpage::FormFoundpage(QWidget *parent)
    : QWidget(parent)
{
    m_form.setupUi(this, "FormFoundpage");
    connect(this, &FormFoundpage::toolBarState, m_form.pTop, &FormContentTop::toolBarState);
    connect(m_form.pTop, &FormContentTop::onClickedBack, m_form.pHost, &WebPageHost::goBack);
    connect(m_form.pTop, &FormContentTop::onClickedHome, this, &FormFoundpage::loadHome);
    connect(m_form.pTop, &FormContentTop::onClickedRefresh, this, &FormFoundpage::reload);
    ConvenientToast::connectAreaWidget(kToastArea, 0, this);
    connect(m_form.pHost, &WebPageHost::command, this, &FormFoundpage::jsInvoke);
    connect(
        m_form.pWebView, &ZBWebCombinationWidget::loadFinished, this, &FormFoundpage::loadFinished);
    connect(m_form.pWebView, &ZBWebCombinationWidget::loadState, this, &FormFoundpage::loadState);
}

FormFoundpage::~FormFoundpage() = default;

void FormFoundpage::tabSelectChanged(FormMainTabType tabType, bool byClicked)
{
    Q_UNUSED(byClicked)
    if (tabType != FormMainTabFoundpage)
        return;
    emit toolBarState(FormMainTabFoundpage, m_form.pHost->canGoBack(), true, true);
    if (!m_form.pHost->isLoaded())
        loadHome();
}

void FormFoundpage::loadHome()
{
    m_form.pHost->loadUrl(UrlEntries::centerHome());
}

void FormFoundpage::loadUrl(const QString &url)
{
    m_form.pHost->loadUrl(url);
}

void FormFoundpage::reload()
{
    m_form.pHost->reload();
}

bool FormFoundpage::isLoaded() const
{
    return m_form.pHost->isLoaded();
}

void FormFoundpage::search(
    const QString &keyword, const QString &pathPart, const QString &extraQuery, const QString &url)
{
    if (!url.isEmpty()) {
        // Every page shown here gets the bridge to the client: an address the
        // host's search bar passes on may be anyone's, so only the client's
        // own pages stay inside.
        const QString address = url.trimmed();
        if (OwnDomains::isOwnAddress(address))
            loadUrl(QUrl(address, QUrl::StrictMode).toString(QUrl::FullyEncoded));
        else
            Util::URL::openJumpUrl(address, false);
        return;
    }
    const QUrl address = searchAddress(keyword, pathPart, extraQuery);
    if (address.isValid())
        loadUrl(address.toString(QUrl::FullyEncoded));
}

QUrl FormFoundpage::searchAddress(
    const QString &keyword, const QString &pathPart, const QString &extraQuery)
{
    QUrl address(UrlEntries::centerHome(), QUrl::StrictMode);
    if (!address.isValid())
        return QUrl();
    QString path = address.path(QUrl::FullyEncoded);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    path += QLatin1String("/search");
    const QString segment = pathSegment(pathPart);
    if (!segment.isEmpty())
        path += QLatin1Char('/') + segment + QLatin1Char('/');
    address.setPath(path, QUrl::TolerantMode);

    QUrlQuery query;
    query.addQueryItem(QLatin1String(kKeyword), encoded(keyword));
    // The extra query is a query text: its pairs are read as such, escapes
    // included, and written again in the same encoding as the keyword.
    const QStringList pairs = extraQuery.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        const int equals = pair.indexOf(QLatin1Char('='));
        const QString key = decoded(equals < 0 ? pair : pair.left(equals));
        const QString value = equals < 0 ? QString() : decoded(pair.mid(equals + 1));
        // Some servers read names without regard to case.
        if (key.isEmpty() || key.compare(QLatin1String(kKeyword), Qt::CaseInsensitive) == 0)
            continue;
        query.addQueryItem(encoded(key), encoded(value));
    }
    address.setQuery(query);
    address.setFragment(QString());
    return address;
}

void FormFoundpage::jsInvoke(const QString &msg, const QString &param, const QString &funID)
{
    Q_UNUSED(msg)
    Q_UNUSED(param)
    Q_UNUSED(funID)
}

void FormFoundpage::loadFinished(bool ok)
{
    Q_UNUSED(ok)
    emit toolBarState(FormMainTabFoundpage, m_form.pHost->canGoBack(), true, true);
}

void FormFoundpage::loadState(bool isLoading, bool canGoBack, bool canGoForward)
{
    Q_UNUSED(isLoading)
    Q_UNUSED(canGoForward)
    emit toolBarState(FormMainTabFoundpage, canGoBack, true, true);
}
