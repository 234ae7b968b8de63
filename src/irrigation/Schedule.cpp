/*
 * Turns the controller's status document into schedule entries, zone names and output states that
 * the screens can use. readSchedule picks the schedule group out of the document, and readEntry
 * then takes one entry of it apart into texts and a number of minutes. Reading is lenient
 * throughout: a missing or odd value becomes a default instead of an error, and a group that is
 * missing or short is logged. Zone lookups depend on the code and name lists in AppState.
 */
#include "Schedule.h"

#include "Log.h"

#include "core/AppState.h"

#include <algorithm>
#include <limits>

Q_LOGGING_CATEGORY(lcIrrigation, "home.irrigation")

namespace irrigation {

using core::JsonValue;

Schedule readSchedule(const core::StatusDocument &doc)
{
    Schedule schedule;
    if (!doc)
        return schedule;
    const auto group = core::readPosition(doc, {scheduleGroupPosition});
    if (group && group->isNull()) {
        // A null group is kept apart from an empty one through this flag, and is not logged.
        schedule.isNull = true;
    } else if (group && group->isArray()) {
        schedule.entries = *group;
    } else {
        qCWarning(lcIrrigation) << "the status document holds no schedule group: read as empty";
    }
    return schedule;
}

qint32 lenientInteger(const JsonValue &v)
{
    const qint64 reading = core::integerReading(v).value_or(0);
    // Clamped while still 64 bits wide, so 3000000000 becomes 2147483647 instead of wrapping to a
    // negative number.
    return qint32(std::clamp<qint64>(reading, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

qint32 lenientInteger(const QString &text)
{
    return lenientInteger(JsonValue::string(text));
}

StartTime splitStartTime(const QString &text)
{
    const QStringList pieces = text.split(u':');
    StartTime t;
    // value() yields an empty text for a missing piece, where at() would be out of range. "6:15"
    // gives 6 and 15; nothing here limits the hour to 23 or the minute to 59.
    t.hour = lenientInteger(pieces.value(0));
    t.minute = lenientInteger(pieces.value(1));
    return t;
}

StartTime ScheduleEntry::start() const
{
    return splitStartTime(startTime);
}

ScheduleEntry readEntry(const JsonValue &entry)
{
    ScheduleEntry e;
    const auto field = [&entry](qsizetype f) {
        const auto v = entry.isArray() ? entry.at(f) : std::nullopt;
        return v ? core::valueText(*v) : std::nullopt;
    };
    const auto zone = field(0), time = field(1), duration = field(2);
    e.zoneCode = zone.value_or(QString());
    e.startTime = time.value_or(QString());
    e.duration = duration.value_or(QString());
    // Needs all three texts: an entry of only a zone and a time keeps those two but counts as
    // incomplete.
    e.complete = zone && time && duration;
    // Read from the raw value, not from the text above, so it does not depend on that text being
    // there.
    if (const auto d = entry.isArray() ? entry.at(2) : std::nullopt)
        e.durationMinutes = lenientInteger(*d);
    return e;
}

ScheduleEntry readEntry(const Schedule &schedule, qsizetype p)
{
    // Entries are not consulted for a null schedule; a position without an entry gives a default
    // ScheduleEntry.
    const auto entry = schedule.isNull ? std::nullopt : schedule.entries.at(p);
    return entry ? readEntry(*entry) : ScheduleEntry();
}

QString entryText(const ScheduleEntry &entry)
{
    // Zone Z2 at 6:15 for 15 gives "Z2-6:15 15".
    return entry.zoneCode + u'-' + entry.startTime + u' ' + entry.duration;
}

ScheduleEntry unsetEntry()
{
    return readEntry(JsonValue::array({JsonValue::string(QStringLiteral("Z1")), JsonValue::string(QStringLiteral("0:0")),
                                       JsonValue::string(QStringLiteral("0"))}));
}

bool isUnsetEntry(const ScheduleEntry &entry)
{
    // Compares exact text, not numbers: "Z1-0:0 0" matches, while the same time written "00:00"
    // does not.
    return entryText(entry) == entryText(unsetEntry());
}

bool holdsUnsetEntry(const Schedule &schedule)
{
    for (qsizetype p = 0; p < schedule.count(); ++p) {
        if (isUnsetEntry(readEntry(schedule, p)))
            return true;
    }
    return false;
}

qsizetype zoneIndex(const QString &zoneCode)
{
    return core::AppState::shared().zoneCodeList.indexOf(zoneCode);
}

QString zoneName(const QString &zoneCode)
{
    const QStringList &names = core::AppState::shared().zoneNameList;
    const qsizetype z = zoneIndex(zoneCode);
    // Codes and names are paired by index; an unknown code (index -1) or a name list shorter than
    // the code list falls back to the code itself.
    return z >= 0 && z < names.size() ? names.at(z) : zoneCode;
}

QList<JsonValue> readOutputStates(const core::StatusDocument &doc)
{
    bool shortGroup = false;
    const QList<JsonValue> states = core::irrigationOutputStates(doc, &shortGroup);
    if (shortGroup)
        qCWarning(lcIrrigation) << "the output group lacks irrigation states: missing ones read \"0\"";
    return states;
}

QString stateText(const JsonValue &state)
{
    return core::valueText(state).value_or(QStringLiteral("0"));
}

} // namespace irrigation
