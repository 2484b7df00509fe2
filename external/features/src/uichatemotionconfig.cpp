/*
 * Builds the table of emotion descriptions once, on the first instance() call, and then answers
 * lookups by exact id.
 */
#include "features/uichatemotionconfig.h"

UIChatEmotionConfig *UIChatEmotionConfig::instance()
{
    static UIChatEmotionConfig config;
    return &config;
}

UIChatEmotionConfig::UIChatEmotionConfig()
{
    static const char *const descs[] = {
        "Smile",
        "Grin",
        "Laugh",
        "Wink",
        "Cry",
        "Angry",
        "Surprised",
        "Shy",
        "Cool",
        "Thinking",
        "Sleepy",
        "Bye",
        "Clap",
        "Thumbs up",
        "OK",
        "Flower",
        "Heart",
        "Coffee",
        "Question",
        "Hurry",
        "Cheer",
        "Sorry",
    };
    // Ids follow from the position in the list, "e0001" for Smile to "e0022" for Sorry. Add new
    // entries at the end, or later ids change meaning.
    int number = 1;
    for (const char *desc : descs)
        m_descs.insert(QStringLiteral("e%1").arg(number++, 4, 10, QLatin1Char('0')),
            QString::fromLatin1(desc));
}

QString UIChatEmotionConfig::getEmotionDesc(const QString &id) const
{
    return m_descs.value(id);
}
