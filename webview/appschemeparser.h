#pragma once

#include <QString>

// What an address of the client's own URL schemes asks for. Parsing is kept
// apart from acting on it, so the rules can be checked without a widget.
struct AppSchemeAction
{
    enum Kind {
        NotTaken, // no address of ours: the application opens it as a URL
        Nothing, // ours, but it asks for nothing (an unknown chat domain)
        PostEvent, // an application command event: command, param1, param2, flag, text
        OpenWindow, // command 12 with the widget's instance id; text holds the fields
        PageCommand, // a page command: method, params, callbackId
    };

    Kind kind = NotTaken;
    int command = 0;
    int param1 = 0;
    int param2 = 0;
    bool flag = false;
    QString text;
    QString method;
    QString params;
    QString callbackId;

    bool taken() const { return kind != NotTaken; }
};

namespace AppScheme {

// The scheme an address names for itself, in lower case; empty when the
// address does not start with one.
QString schemeOf(const QString &address);

// Every form the client takes: "deredazi" commands, "veduzoderuvor" commands,
// then the send-message form.
AppSchemeAction parse(const QString &address);
// A "deredazi" address with a query; anything else as parseVeduzoderuvor.
AppSchemeAction parseDeredazi(const QString &address);
// An address under "veduzoderuvor://<web host>/".
AppSchemeAction parseVeduzoderuvor(const QString &address);

// The command an address names: between the last "/" before the last "?"
// and that "?" (everything after the last "/" without a "?").
QString commandOf(const QString &address);

// Whether an automatic sign-in may go with an address: only to the client's
// own web pages, so that no page can send the user's session elsewhere.
bool signInAllowed(const QString &target);

} // namespace AppScheme
