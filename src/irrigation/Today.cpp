/*
 * Puts the irrigation day into words from two inputs: the list of output states gives the zones
 * watering now, and the schedule gives the next slot. Neither function keeps anything between
 * calls; the zone names come from the shared AppState. The schedule is walked once through
 * readEntry, in whatever order its entries stand, with two candidates carried along.
 */
#include "Today.h"

#include "SwitchingRules.h"

#include "core/AppState.h"
#include "core/NumberText.h"

#include <QCoreApplication>
#include <QTime>

#include <optional>

namespace irrigation {

QString wateringNowText(const QList<core::JsonValue> &states)
{
    const QStringList &names = core::AppState::shared().zoneNameList;
    QStringList watering;
    for (qsizetype z = 0; z < namedZoneCount; ++z) {
        // Zone z has its name at z and its state at firstZoneState + z. A state missing from a
        // short list counts as off.
        const qsizetype s = firstZoneState + z;
        if (s < states.size() && stateText(states.at(s)) != u"0")
            watering << names.value(z);
    }
    if (watering.isEmpty())
        return QCoreApplication::translate("irrigation::Today", "Most egy zóna sem öntöz");
    return QCoreApplication::translate("irrigation::Today", "Most öntöz: %1").arg(watering.join(QStringLiteral(", ")));
}

QString nextWateringText(const Schedule &schedule, int minuteOfDay)
{
    std::optional<ScheduleEntry> next, first;
    // QTime is invalid for an hour of 24 or a minute of 60, which is how such entries are dropped
    // below.
    const auto startOf = [](const ScheduleEntry &e) { return QTime(e.start().hour, e.start().minute); };
    const QTime now(minuteOfDay / 60, minuteOfDay % 60);
    for (qsizetype p = 0; p < schedule.count(); ++p) {
        const ScheduleEntry entry = readEntry(schedule, p);
        if (!entry.complete || entry.durationMinutes <= 0 || !startOf(entry).isValid())
            continue;
        if (!first || startOf(entry) < startOf(*first))
            first = entry;
        // A slot starting in the current minute is not next: at 06:00, entries at 06:00 and 05:00
        // leave only first, so 05:00 is announced for tomorrow. On equal starts the earlier entry
        // stays.
        if (startOf(entry) > now && (!next || startOf(entry) < startOf(*next)))
            next = entry;
    }
    if (!first)
        return QCoreApplication::translate("irrigation::Today", "Nincs beütemezett öntözés");
    const ScheduleEntry &slot = next ? *next : *first;
    const QString text = next ? QCoreApplication::translate("irrigation::Today", "Következő öntözés: %1, %2, %3 perc")
                              : QCoreApplication::translate("irrigation::Today", "Következő öntözés: holnap %1, %2, %3 perc");
    return core::keepUnitsWithNumbers(
        text.arg(startOf(slot).toString(QStringLiteral("HH:mm")), zoneName(slot.zoneCode)).arg(slot.durationMinutes));
}

} // namespace irrigation
