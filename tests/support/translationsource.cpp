/*
 * Streams through a .ts file and appends a message whenever its translation element has been read,
 * carrying along the latest context name and source text. A single regular expression decides what
 * a raw key is, both for finding keys inside a text and for judging a whole one.
 */
#include "support/translationsource.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace TranslationSource {

namespace {

const QRegularExpression &keyPattern()
{
    // "Main7.0_Posts" matches as "Main7", ".0" and "_Posts". The look-arounds refuse a word with a
    // letter, digit, underscore or dot directly beside it, so no part of "lesson3_loops.py"
    // matches either.
    static const QRegularExpression pattern(
        QStringLiteral("(?<![\\w.])(?:[A-Za-z][A-Za-z0-9]*(?:\\.[0-9]+)?(?:_[A-Za-z0-9]+)+"
                       "|[A-Z][a-z0-9]+(?:[A-Z][a-z0-9]+){2,})(?![\\w.])"));
    return pattern;
}

} // namespace

bool read(const QString &strPath, QVector<Message> *pMessages, QString *pError)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *pError = QStringLiteral("%1: %2").arg(strPath, file.errorString());
        return false;
    }
    QXmlStreamReader xml(&file);
    QString strContext;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        if (name == QLatin1String("name")) {
            strContext = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // A fresh message clears the source and state of the one before. It is appended only
            // at its translation element.
            message = Message {strContext, QString(), QString(), QString()};
        } else if (name == QLatin1String("source")) {
            message.strSource = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.strType = xml.attributes().value(QLatin1String("type")).toString();
            // A plural translation holds its forms as elements of their own.
            QStringList forms;
            QString strText;
            // Line breaks between plural forms land in strText too, which is ignored once there
            // are forms.
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != name) {
                // After an error the end element never comes, so the loop would not finish without
                // this.
                if (xml.hasError())
                    break;
                if (xml.isCharacters())
                    strText += xml.text();
                else if (xml.isStartElement())
                    forms.append(xml.readElementText());
            }
            message.strTranslation = forms.isEmpty() ? strText : forms.join(QLatin1Char('\n'));
            pMessages->append(message);
        }
    }
    // Messages read before the error stay in *pMessages.
    if (xml.hasError()) {
        *pError
            = QStringLiteral("%1:%2: %3").arg(strPath).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

QStringList rawKeys(const QString &strText)
{
    QStringList keys;
    QRegularExpressionMatchIterator it = keyPattern().globalMatch(strText);
    while (it.hasNext())
        keys.append(it.next().captured());
    return keys;
}

bool isKey(const QString &strText)
{
    const QRegularExpressionMatch match = keyPattern().match(strText);
    return match.hasMatch() && match.capturedStart() == 0
        && match.capturedLength() == strText.length();
}

} // namespace TranslationSource
