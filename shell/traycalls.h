#pragma once

#include "shell/kinds.h"

class QPoint;
class QWidget;

// What the left bar and the message router ask of the notification-area icon
// and the main menu, in one place.
namespace TrayCalls {

void stopFlash();
// uGroupId: the group a group-notification entry is about (0 for others).
void addUnread(MessageType eKind, unsigned uId, unsigned uCount, unsigned uGroupId = 0);
void removeUnread(MessageType eKind, unsigned uId);
void removeUnreadEntry(MessageType eKind, unsigned uFirstKey, unsigned uId, unsigned uSecondKey);
void popupMainMenu(QWidget *pParent, const QPoint &pos, bool bCheckAssistEnabled);

} // namespace TrayCalls
