#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The host's translation sources (Qt Linguist .ts files) as the tests read
// them, and what a raw translation key looks like on screen.
namespace TranslationSource {

struct Message
{
    QString strContext;
    QString strSource;
    // The translation; the forms of a plural one joined by newlines.
    QString strTranslation;
    // The translation's state: empty when finished, else "unfinished",
    // "vanished" (its source text is gone) or "obsolete".
    QString strType;
};

// The messages of a .ts file in file order; false, with *pError, when it
// cannot be read.
bool read(const QString &strPath, QVector<Message> *pMessages, QString *pError);

// The raw keys in a text: words joined by underscores ("Tgroup_join_limit",
// "Main7.0_Posts") or run together with three capitals or more
// ("WelcomeNewTgroupMemberHint"), each standing alone (a file name such as
// "lesson3_loops.py" is none).
QStringList rawKeys(const QString &strText);

// Whether the whole text is one raw key.
bool isKey(const QString &strText);

} // namespace TranslationSource
