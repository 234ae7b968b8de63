#include "Rules.h"

#include <cmath>

namespace alerts {

// The frost ends this far above its threshold, so that a temperature on the line does not flap.
static constexpr double frostHysteresis = 0.5;
static constexpr qint64 msPerMinute = 60000;

namespace {

struct DeviceRule
{
    QString key;
    QString device;
    int value; // the device's state while the condition holds
};

const QList<DeviceRule> &deviceRules()
{
    static const QList<DeviceRule> rules = [] {
        QList<DeviceRule> r{{rule::gate, history::device::gate, 0},
                            {rule::alarmFault, history::device::alarm, 2},
                            {rule::shower, history::device::shower, 1},
                            {rule::counterCurrent, history::device::counterCurrent, 1}};
        for (int zone = 1; zone <= rule::zoneCount; ++zone)
            r.append({rule::zone(zone), history::device::zone(zone), 1});
        return r;
    }();
    return rules;
}

// The minutes the rule waits; none: the rule is off.
std::optional<qint64> waitMs(const QString &key, const net::AlertSettings &s)
{
    const auto minutes = [](int m) { return m > 0 ? std::optional<qint64>(m * msPerMinute) : std::nullopt; };
    if (key == rule::gate)
        return minutes(s.gateMinutes);
    if (key == rule::alarmFault)
        return s.alarmFault ? std::optional<qint64>(0) : std::nullopt;
    if (key == rule::offline)
        return minutes(s.offlineMinutes);
    if (key == rule::frost)
        return s.frostBelow ? std::optional<qint64>(0) : std::nullopt;
    if (key == rule::shower || key == rule::counterCurrent)
        return minutes(s.poolMinutes);
    return minutes(s.zoneMinutes);
}

} // namespace

QStringList watchedDevices()
{
    QStringList devices;
    for (const DeviceRule &r : deviceRules())
        devices.append(r.device);
    return devices;
}

Observed resumed(const history::AlertResume &resume, qint64 startMs)
{
    Observed o;
    // Stopped too long ago to vouch for what it saw: the controller's silence counts from this start.
    if (resume.lastStatusMs <= 0 || startMs - resume.lastStatusMs > Observed::longestGapMs) {
        o.lastStatusMs = startMs;
        return o;
    }
    o.lastStatusMs = resume.lastStatusMs;
    for (const DeviceRule &r : deviceRules()) {
        const auto last = resume.lastEvents.constFind(r.device);
        if (last != resume.lastEvents.cend() && last->value == r.value)
            o.since.insert(r.key, last->atMs);
    }
    // The frost leaves no device state: its open alert tells that it held.
    for (const history::AlertRecord &alert : resume.open) {
        if (alert.key == rule::frost)
            o.since.insert(rule::frost, alert.beganMs);
    }
    return o;
}

Observed shifted(const Observed &observed, qint64 byMs)
{
    Observed o = observed;
    if (o.lastStatusMs > 0)
        o.lastStatusMs += byMs;
    for (qint64 &since : o.since)
        since += byMs;
    return o;
}

Observed observe(const Observed &before, const history::Sample &status, const net::AlertSettings &settings)
{
    Observed o;
    o.lastStatusMs = status.atMs;
    // Seen before a silence too long to vouch for, a condition starts again.
    const bool continuous = before.lastStatusMs > 0 && status.atMs - before.lastStatusMs <= Observed::longestGapMs;
    const auto holds = [&](const QString &key) {
        const qint64 began = before.since.value(key, 0);
        o.since.insert(key, continuous && began > 0 && began <= status.atMs ? began : status.atMs);
    };
    for (const DeviceRule &r : deviceRules()) {
        const auto state = status.states.constFind(r.device);
        if (state != status.states.cend() && *state == r.value)
            holds(r.key);
    }
    const auto outdoor = status.readings.constFind(history::reading::outdoor);
    if (outdoor != status.readings.cend() && std::isfinite(*outdoor)) {
        o.outdoor = *outdoor;
        const bool frosty = before.since.contains(rule::frost) && continuous;
        if (settings.frostBelow && *outdoor < *settings.frostBelow + (frosty ? frostHysteresis : 1e-9))
            holds(rule::frost);
    } else if (continuous && before.since.contains(rule::frost)) {
        o.since.insert(rule::frost, before.since.value(rule::frost)); // no reading: the frost is not known to end
        o.outdoor = before.outdoor;
    }
    return o;
}

QList<Due> due(const Observed &observed, bool online, qint64 nowMs, const net::AlertSettings &settings)
{
    QList<Due> list;
    const auto check = [&](const QString &key, qint64 since) {
        const std::optional<qint64> wait = waitMs(key, settings);
        if (wait && nowMs - since >= *wait)
            list.append({key, since});
    };
    if (!online) {
        if (observed.lastStatusMs > 0)
            check(rule::offline, observed.lastStatusMs);
        return list;
    }
    for (auto it = observed.since.cbegin(); it != observed.since.cend(); ++it)
        check(it.key(), it.value());
    return list;
}

} // namespace alerts
