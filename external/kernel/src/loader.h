#pragma once

// Reads a user's data from JSON into a fresh store record.

#include <QByteArray>
#include <QString>

#include "store.h"

namespace kzstub {

// On failure returns false and says in *pError what is wrong and where;
// *pData is then unspecified. Relative avatar paths are resolved against
// strBaseDir.
bool parseStoreJson(
    const QByteArray &json, const QString &strBaseDir, StoreData *pData, QString *pError);

} // namespace kzstub
