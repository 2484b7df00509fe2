/*
 * Parses a JSON text whose top level must be an object, keeps that object, and answers typed
 * lookups by key. parse() replaces the result of the parse before it, and the getters read what it
 * left in m_object. A getter gives back the caller's default when the key is missing or its value
 * cannot be taken as the asked type. The integer getters share integral() and readIntegral(), so
 * they accept the same spellings and differ only in range.
 */
#include "common/jsonhelper.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace {

// A whole number within the range of T, from a JSON number or a decimal text.
template<typename T> bool readIntegral(const QJsonValue &value, T *out)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        // The upper bound is an exact power of two, because the maximum of a 64-bit type would
        // round up when turned into a double. For int, digits is 31, so 2147483647 passes and
        // 2147483648 fails; 1.5 fails the floor test.
        if (std::floor(d) != d || d < double(std::numeric_limits<T>::min())
            || d >= std::ldexp(1.0, std::numeric_limits<T>::digits))
            return false;
        *out = static_cast<T>(d);
        return true;
    }
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        bool ok = false;
        if constexpr (std::numeric_limits<T>::is_signed) {
            // A text does not pass through a double, so "9007199254740993" keeps its last digit,
            // which a double would round to 2.
            const qint64 parsed = text.toLongLong(&ok);
            if (!ok || parsed < qint64(std::numeric_limits<T>::min())
                || parsed > qint64(std::numeric_limits<T>::max()))
                return false;
            *out = T(parsed);
        } else {
            const quint64 parsed = text.toULongLong(&ok);
            // A text that starts with a minus is refused here, even "-0".
            if (!ok || text.startsWith(QLatin1Char('-'))
                || parsed > quint64(std::numeric_limits<T>::max()))
                return false;
            *out = T(parsed);
        }
        return true;
    }
    return false;
}

template<typename T> T integral(const QJsonObject &object, const QString &key, T def)
{
    T result = def;
    return readIntegral(object.value(key), &result) ? result : def;
}

} // namespace

bool JsonHelper::parse(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // Emptied before the outcome is used, so after a failed parse the getters return defaults and
    // not values from the previous text.
    m_object = QJsonObject();
    m_bValid = error.error == QJsonParseError::NoError && doc.isObject();
    if (m_bValid) {
        m_object = doc.object();
        m_strError.clear();
    } else {
        m_strError = error.error != QJsonParseError::NoError ? error.errorString()
                                                             : QStringLiteral("not a JSON object");
    }
    return m_bValid;
}

bool JsonHelper::parse(const QString &text)
{
    return parse(text.toUtf8());
}

QString JsonHelper::getValueString(const QString &key, const QString &def) const
{
    const QJsonValue value = m_object.value(key);
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble()) {
        // Whole numbers that fit qint64 print without fraction or exponent: 5.0 gives "5". The
        // rest get 17 significant digits, enough to read the same double back.
        qint64 whole = 0;
        return readIntegral(value, &whole) ? QString::number(whole)
                                           : QString::number(value.toDouble(), 'g', 17);
    }
    return def;
}

bool JsonHelper::getValueBool(const QString &key, bool def) const
{
    const QJsonValue value = m_object.value(key);
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0.0;
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || text == QLatin1String("1"))
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
            || text == QLatin1String("0"))
            return false;
    }
    // Reached for a missing key, null, an array, an object, and for texts such as "yes", which
    // count as neither true nor false.
    return def;
}

int JsonHelper::getValueInt(const QString &key, int def) const
{
    return integral<int>(m_object, key, def);
}

unsigned JsonHelper::getValueUInt(const QString &key, unsigned def) const
{
    return integral<unsigned>(m_object, key, def);
}

qint64 JsonHelper::getValueLong(const QString &key, qint64 def) const
{
    return integral<qint64>(m_object, key, def);
}

quint64 JsonHelper::getValueULong(const QString &key, quint64 def) const
{
    return integral<quint64>(m_object, key, def);
}

double JsonHelper::getValueDouble(const QString &key, double def) const
{
    const QJsonValue value = m_object.value(key);
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return d;
    }
    return def;
}

QJsonObject JsonHelper::getValueObject(const QString &key, const QJsonObject &def) const
{
    const QJsonValue value = m_object.value(key);
    return value.isObject() ? value.toObject() : def;
}

QJsonArray JsonHelper::getValueArray(const QString &key, const QJsonArray &def) const
{
    const QJsonValue value = m_object.value(key);
    return value.isArray() ? value.toArray() : def;
}
