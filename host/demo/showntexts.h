#pragma once

#include <QJsonObject>

// What the user sees in the application's shown windows, for a check that
// every text reads in the client's language: {"appLanguage": the language the
// kernel tells the client and its pages (QLocale's name of it), "texts": [...]}
// with every visible label's and button's text, line edits' texts and
// placeholders, tool tips and the windows' titles, rich text read as plain
// text. Each text is {"widget": object names from the window down, "kind":
// "text", "toolTip", "placeholder" or "title", "text": ...}; empty texts are
// left out.
QJsonObject shownTexts();
