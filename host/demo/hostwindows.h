#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class FormCommonDialog;
class QInputDialog;
class QWidget;

// The windows the demo host opens itself for requests of the library's web
// pages, each answering the page that asked through the features library
// (Uifeatures::sendWebNotify), addressed by that page's web widget id.
namespace HostWindows {

// A web window for the fields of command event 12
// ("url=...&title=...&width=...&height=...", each value percent-encoded).
// When the window closes, the page that opened it hears
// fireEventFromClient('ChildWindowNofity', ...) with {"event":"closed","url":...}.
// Returns the dialog, or null for fields without an http(s) address.
FormCommonDialog *openWebWindow(QWidget *pOwner, unsigned uInstanceId, const QString &strFields);

// Asks for a friend's remark name (command event 15) without blocking, and
// answers the page's call (callback id) with {"remarkName": name}, code 0.
// Cancelling answers nothing, as the page's own dialogs do.
QInputDialog *askRemarkName(
    QWidget *pOwner, unsigned uInstanceId, unsigned uUserId, const QString &strCallbackId);

// Answers a page call with data, through the page's web widget.
void answerPage(unsigned uInstanceId, const QString &strCallbackId, const QString &strData);

} // namespace HostWindows
