#pragma once

#include <QList>
#include <QPair>
#include <QString>

// "key=value&key=value" with every key and value percent-encoded, so that no
// value can add or override a field of the text the application parses.
namespace FieldText {

using Fields = QList<QPair<QString, QString>>;

QString encode(const Fields &fields);
// The named fields of such a text (or of any query), each decoded.
Fields decode(const QString &text);

} // namespace FieldText
