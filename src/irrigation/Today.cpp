#include "Today.h"

#include "SwitchingRules.h"

#include "core/AppState.h"

#include <QCoreApplication>

namespace irrigation {

QString wateringNowText(const QList<core::JsonValue> &states)
{
    const QStringList &names = core::AppState::shared().zoneNameList;
    QStringList watering;
    for (qsizetype z = 0; z < namedZoneCount; ++z) {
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
    const ScheduleEntry *next = nullptr;
    const ScheduleEntry *first = nullptr;
    QList<ScheduleEntry> entries;
    for (qsizetype p = 0; p < schedule.count(); ++p)
        entries << readEntry(schedule, p);
    const auto startOf = [](const ScheduleEntry &e) { return e.start().hour * 60 + e.start().minute; };
    for (const ScheduleEntry &entry : entries) {
        const StartTime start = entry.start();
        if (!entry.complete || entry.durationMinutes <= 0 || start.hour < 0 || start.hour > 23 || start.minute < 0
            || start.minute > 59)
            continue;
        if (!first || startOf(entry) < startOf(*first))
            first = &entry;
        if (startOf(entry) > minuteOfDay && (!next || startOf(entry) < startOf(*next)))
            next = &entry;
    }
    if (!first)
        return QCoreApplication::translate("irrigation::Today", "Nincs beütemezett öntözés");
    const ScheduleEntry &slot = next ? *next : *first;
    const QString at = QStringLiteral("%1:%2").arg(slot.start().hour, 2, 10, QLatin1Char('0')).arg(slot.start().minute, 2, 10, QLatin1Char('0'));
    const QString text = next ? QCoreApplication::translate("irrigation::Today", "Következő öntözés: %1, %2, %3 perc")
                              : QCoreApplication::translate("irrigation::Today", "Következő öntözés: holnap %1, %2, %3 perc");
    return text.arg(at, zoneName(slot.zoneCode)).arg(slot.durationMinutes);
}

} // namespace irrigation
