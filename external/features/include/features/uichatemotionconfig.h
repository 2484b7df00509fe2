#pragma once

#include <QHash>
#include <QString>

// The chat emotions: each has a five-character id ("e0001" ...) that ends the
// emotion message's text, and a short description shown in its place.
class UIChatEmotionConfig
{
public:
    static UIChatEmotionConfig *instance();

    // The description of that emotion, empty for an id nobody knows.
    QString getEmotionDesc(const QString &id) const;

private:
    UIChatEmotionConfig();
    Q_DISABLE_COPY(UIChatEmotionConfig)

    QHash<QString, QString> m_descs;
};
