#pragma once

#include <QJsonArray>

// The texts the user sees in the application's shown windows: every visible
// label's and button's text, line edits' texts and placeholders, tool tips
// and the windows' titles, rich text read as plain text. Each entry is
// {"widget": object names from the window down, "kind": "text", "toolTip",
// "placeholder" or "title", "text": ...}; empty texts are left out.
QJsonArray shownTexts();
