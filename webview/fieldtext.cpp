#include "webview/fieldtext.h"

#include <QUrl>
#include <QUrlQuery>

namespace FieldText {

QString encode(const Fields &fields)
{
    // Encoded here, every byte but the unreserved ones: handed over raw,
    // QUrlQuery keeps a "%2F" of the text as it stands and a reader would
    // decode it into "/".
    const auto encoded
        = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    QUrlQuery query;
    for (const auto &field : fields) {
        // A field without a name means nothing to a reader ("a&&b" has none).
        if (!field.first.isEmpty())
            query.addQueryItem(encoded(field.first), encoded(field.second));
    }
    return query.toString(QUrl::FullyEncoded);
}

Fields decode(const QString &text)
{
    // Split by QUrlQuery, decoded byte for byte: QUrlQuery's own decoding
    // leaves some characters (the Unicode non-characters) encoded.
    Fields fields;
    const auto items = QUrlQuery(text).queryItems(QUrl::FullyEncoded);
    for (const auto &item : items) {
        if (!item.first.isEmpty())
            fields.append({QUrl::fromPercentEncoding(item.first.toUtf8()),
                QUrl::fromPercentEncoding(item.second.toUtf8())});
    }
    return fields;
}

} // namespace FieldText
