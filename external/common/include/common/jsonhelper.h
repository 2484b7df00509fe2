#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

class QByteArray;

// Reads the members of one JSON object by key. Every getter returns its
// default when the key is missing or its value cannot stand for the asked
// type. Numbers written as decimal text ("42") are read as numbers, since
// pages often send ids that way; 64-bit ids beyond 2^53 survive only as text.
class JsonHelper
{
public:
    JsonHelper() = default;
    explicit JsonHelper(const QJsonObject &object)
        : m_object(object)
        , m_bValid(true)
    {
    }

    // True when text is a JSON object; otherwise false, and the helper then
    // holds an empty object (nothing of the text is kept).
    bool parse(const QString &text);
    bool parse(const QByteArray &text);
    bool isValid() const { return m_bValid; }
    QString errorString() const { return m_strError; }

    bool isMember(const QString &key) const { return m_object.contains(key); }
    QJsonObject object() const { return m_object; }

    QString getValueString(const QString &key, const QString &def = QString()) const;
    bool getValueBool(const QString &key, bool def = false) const;
    int getValueInt(const QString &key, int def = 0) const;
    unsigned getValueUInt(const QString &key, unsigned def = 0) const;
    qint64 getValueLong(const QString &key, qint64 def = 0) const;
    quint64 getValueULong(const QString &key, quint64 def = 0) const;
    double getValueDouble(const QString &key, double def = 0.0) const;
    QJsonObject getValueObject(const QString &key, const QJsonObject &def = QJsonObject()) const;
    QJsonArray getValueArray(const QString &key, const QJsonArray &def = QJsonArray()) const;

private:
    QJsonObject m_object;
    bool m_bValid = false;
    QString m_strError;
};
