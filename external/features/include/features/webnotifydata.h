#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace uifeatures {

// Kinds of the features library's notifyData signal.
enum NotifyDataType : int {
    NotifyDataNone = 0,
    NotifyDataReloadWeb = 4, // reload the web page in front
    NotifyDataChildWindow = 6, // a child window's text for the page that opened it
    NotifyDataWebCallback = 7, // the answer to a page call: text = callback id, value = data
};

// A notification meant for one web widget, carried in notifyData's value.
struct WebNotifyData
{
    int nCode = 0;
    int nSubCode = 0;
    unsigned uInstanceId = 0; // the web widget's instance id
    QString strText;
    QVariant value;
};

} // namespace uifeatures

Q_DECLARE_METATYPE(uifeatures::NotifyDataType)
Q_DECLARE_METATYPE(uifeatures::WebNotifyData)
