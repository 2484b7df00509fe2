#pragma once

#include <QMetaType>

namespace uichatframe {

// Kinds of ChatFrameManager::notifyData. The value is a QVariantMap with
// "page", "type" and "id" of the panel concerned.
enum NotifyDataType : int {
    NotifyPanelOpened = 1,
    NotifyPanelHidden = 2,
    NotifyPanelClosed = 3,
};

} // namespace uichatframe

Q_DECLARE_METATYPE(uichatframe::NotifyDataType)
