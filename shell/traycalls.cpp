#include "shell/traycalls.h"

#include <QPoint>

namespace TrayCalls {

// The tray and the main menu are being built; until they are, nothing reaches
// them.
void stopFlash() { }

void addUnread(MessageType, unsigned, unsigned, unsigned) { }

void removeUnread(MessageType, unsigned) { }

void removeUnreadEntry(MessageType, unsigned, unsigned, unsigned) { }

void popupMainMenu(QWidget *, const QPoint &, bool) { }

} // namespace TrayCalls
