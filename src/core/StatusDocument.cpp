/*
 * Follows index paths through nested arrays and reads the values found as integers, flags or text.
 * The flag reading rests on the integer one, which takes strings digit by digit and truncates
 * doubles, both ending at the same 64-bit limits. A value with no reading gives nothing, which
 * callers can tell from zero.
 */
#include "StatusDocument.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace core {

bool isStatusDocument(const StatusDocument &doc)
{
    constexpr qsizetype statusGroups = 3;
    return doc && doc->isArray() && doc->size() >= statusGroups;
}

std::optional<JsonValue> readPosition(const StatusDocument &doc, std::initializer_list<qsizetype> path)
{
    if (!doc)
        return std::nullopt;
    std::optional<JsonValue> here = *doc;
    for (qsizetype index : path) {
        // Checked before each step, not after the last, so the value at the end of the path may be
        // of any type; an empty path gives the document itself.
        if (!here || !here->isArray())
            return std::nullopt;
        here = here->at(index);
    }
    return here;
}

// Readings beyond 64 bits stop at the nearest limit, whichever form (text or number) they came in.
static constexpr quint64 magnitudeLimit = quint64(1) << 63; // |minimum|; the maximum is one less

static qint64 saturated(bool negative, quint64 magnitude)
{
    // 2^63 does not fit a qint64, so the minimum is returned outright instead of by negation.
    if (negative)
        return magnitude >= magnitudeLimit ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    return magnitude >= magnitudeLimit ? std::numeric_limits<qint64>::max() : qint64(magnitude);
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
    quint64 magnitude = 0; // never beyond magnitudeLimit
    for (; i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'9'; ++i) {
        const quint64 digit = s.at(i).unicode() - u'0';
        // Tested before multiplying, so nothing wraps: after 922337203685477580 an 8 gives exactly
        // the limit, a 9 is caught by the test, and further digits stay at the limit.
        magnitude = magnitude > (magnitudeLimit - digit) / 10 ? magnitudeLimit : magnitude * 10 + digit;
    }
    return saturated(negative, magnitude);
}

static qint64 truncatedNumber(double d)
{
    const double t = std::trunc(d);
    // NaN and doubles out of range are sorted out first, because casting them to an integer is
    // undefined.
    if (std::isnan(t))
        return 0;
    // 2^63 is exact as a double; anything at or beyond it has no 64-bit integer of its own.
    constexpr double limit = 9223372036854775808.0;
    if (std::fabs(t) >= limit)
        return saturated(t < 0, magnitudeLimit);
    return qint64(t);
}

std::optional<qint64> integerReading(const JsonValue &v)
{
    switch (v.type()) {
    case JsonValue::Type::String:
        return leadingInteger(v.toString());
    case JsonValue::Type::Number:
        return v.isInteger() ? v.toInteger() : truncatedNumber(v.toDouble());
    case JsonValue::Type::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return std::nullopt;
    }
}

std::optional<bool> flagReading(const JsonValue &v)
{
    // A string without leading digits reads 0, so "on" is false, not nothing.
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
    // Whole doubles are printed as integers, since the shortest 'g' form may choose an exponent
    // for a number such as 1000000.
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
