#include "webview/fieldtext.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace FieldText {

QString encode(const Fields &fields)
{
    QUrlQuery query;
    for (const auto &field : fields) {
        // A field without a name means nothing to a reader ("a&&b" has none).
        if (!field.first.isEmpty())
            query.addQueryItem(field.first, field.second);
    }
    return query.toString(QUrl::FullyEncoded);
}

Fields decode(const QString &text)
{
    Fields fields = QUrlQuery(text).queryItems(QUrl::FullyDecoded);
    fields.erase(std::remove_if(fields.begin(), fields.end(),
                                [](const auto &field) { return field.first.isEmpty(); }),
                 fields.end());
    return fields;
}

} // namespace FieldText
