#include "StatusDocument.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace core {

std::optional<JsonValue> readPosition(const StatusDocument &doc, std::initializer_list<qsizetype> path)
{
    if (!doc)
        return std::nullopt;
    std::optional<JsonValue> here = *doc;
    for (qsizetype index : path) {
        if (!here || !here->isArray())
            return std::nullopt;
        here = here->at(index);
    }
    return here;
}

static qint64 leadingInteger(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-')) {
        negative = s.at(i) == u'-';
        ++i;
    }
    qint64 value = 0;
    constexpr qint64 limit = std::numeric_limits<qint64>::max() / 10;
    for (; i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'9'; ++i) {
        if (value > limit)
            break; // saturate: a reading this large only matters for being non-zero
        value = value * 10 + (s.at(i).unicode() - u'0');
    }
    return negative ? -value : value;
}

std::optional<qint64> integerReading(const JsonValue &v)
{
    switch (v.type()) {
    case JsonValue::Type::String:
        return leadingInteger(v.toString());
    case JsonValue::Type::Number: {
        if (v.isInteger())
            return v.toInteger();
        const double t = std::trunc(v.toDouble());
        if (!std::isfinite(t) || std::fabs(t) > 9.2e18)
            return t == 0 ? 0 : 1; // beyond 64 bits: only zero or not matters
        return qint64(t);
    }
    case JsonValue::Type::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return std::nullopt;
    }
}

std::optional<bool> flagReading(const JsonValue &v)
{
    const auto reading = integerReading(v);
    if (!reading)
        return std::nullopt;
    return *reading != 0;
}

QString numberText(const JsonValue &v)
{
    if (v.isInteger())
        return QString::number(v.toInteger());
    const double d = v.toDouble();
    if (std::trunc(d) == d && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

std::optional<QString> valueText(const JsonValue &v)
{
    switch (v.type()) {
    case JsonValue::Type::String:
        return v.toString();
    case JsonValue::Type::Number:
        return numberText(v);
    case JsonValue::Type::Bool:
        return QString(v.toBool() ? "1" : "0");
    default:
        return std::nullopt;
    }
}

} // namespace core
