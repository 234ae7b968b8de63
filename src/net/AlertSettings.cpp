/*
 * Converts the alert settings between the key and text pairs of the settings file and typed
 * fields, and answers whether a time is in the quiet hours. Reading starts from the defaults and
 * overwrites a field when its key holds something usable, so one bad value leaves the others
 * intact. Number and clock parsing and the hours test are shared with DisplaySettings.
 */
#include "AlertSettings.h"

#include "DisplaySettings.h"

#include <cmath>

namespace net {

std::optional<double> parseFrost(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < AlertSettings::lowestFrost || value > AlertSettings::highestFrost)
        return std::nullopt;
    // Kept to one decimal, as values() writes it: "1.26" becomes 1.3. The limits are whole
    // numbers, so rounding cannot leave the range.
    return std::round(value * 10) / 10;
}

AlertSettings AlertSettings::fromValues(const QMap<QString, QString> &values, QStringList *unusable)
{
    AlertSettings s;
    const auto bad = [unusable](const QString &key) {
        if (unusable)
            unusable->append(key);
    };
    // Zero is allowed and an empty value is unusable, since it does not parse as a number. The
    // field then keeps its default.
    const auto number = [&](const QString &key, int &field, int highest) {
        if (!values.contains(key))
            return;
        if (const std::optional<int> value = parseBoundedNumber(values.value(key), 0, highest))
            field = *value;
        else
            bad(key);
    };
    number(gateKey, s.gateMinutes, longestMinutes);
    number(offlineKey, s.offlineMinutes, longestMinutes);
    number(zoneKey, s.zoneMinutes, longestMinutes);
    number(poolKey, s.poolMinutes, longestMinutes);
    number(volumeKey, s.volume, 100);
    if (values.contains(alarmFaultKey)) {
        const QString on = values.value(alarmFaultKey).trimmed();
        if (on == QLatin1String("1") || on == QLatin1String("0") || on.isEmpty())
            s.alarmFault = on == QLatin1String("1");
        else
            bad(alarmFaultKey);
    }
    if (values.contains(frostKey)) {
        const QString text = values.value(frostKey).trimmed();
        // An empty value switches the frost alert off, whereas a missing key leaves the default of
        // 1.0.
        s.frostBelow = text.isEmpty() ? std::nullopt : parseFrost(text);
        if (!text.isEmpty() && !s.frostBelow) {
            // parseFrost has returned none, which would mean no alert; the default is put back so
            // that a typing error such as "25" (above 20) does not turn the alert off.
            s.frostBelow = AlertSettings().frostBelow;
            bad(frostKey);
        }
    }
    const auto clock = [&](const QString &key, std::optional<QTime> &field) {
        const QString text = values.value(key).trimmed();
        if (text.isEmpty())
            return;
        field = parseClockTime(text);
        if (!field)
            bad(key);
    };
    clock(quietStartKey, s.quietStart);
    clock(quietEndKey, s.quietEnd);
    return s;
}

QList<std::pair<QString, std::optional<QString>>> AlertSettings::values() const
{
    const auto clock = [](const std::optional<QTime> &t) { return t ? std::optional<QString>(clockTimeText(t)) : std::nullopt; };
    // No frost threshold is written as an empty text, not left out, because fromValues would read
    // a missing key as 1.0. The clocks default to none, so leaving them out reads back the same.
    return {
        {gateKey, QString::number(gateMinutes)},
        {alarmFaultKey, alarmFault ? QStringLiteral("1") : QStringLiteral("0")},
        {offlineKey, QString::number(offlineMinutes)},
        {frostKey, frostBelow ? QString::number(*frostBelow, 'f', 1) : QString()},
        {zoneKey, QString::number(zoneMinutes)},
        {poolKey, QString::number(poolMinutes)},
        {quietStartKey, clock(quietStart)},
        {quietEndKey, clock(quietEnd)},
        {volumeKey, QString::number(volume)},
    };
}

bool AlertSettings::isQuiet(const QTime &time) const
{
    return withinHours(quietStart, quietEnd, time);
}

} // namespace net
