#include "webview/fieldtext.h"

#include <QUrl>
#include <QUrlQuery>

namespace FieldText {

QString encode(const Fields &fields)
{
    QUrlQuery query;
    for (const auto &field : fields)
        query.addQueryItem(field.first, field.second);
    return query.toString(QUrl::FullyEncoded);
}

Fields decode(const QString &text)
{
    return QUrlQuery(text).queryItems(QUrl::FullyDecoded);
}

} // namespace FieldText
