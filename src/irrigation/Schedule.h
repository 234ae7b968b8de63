#pragma once
/** @brief The irrigation groups of the status document: schedule entries, their readings, output states. */

#include "core/OutputStates.h"
#include "core/StatusDocument.h"

#include <QList>

#include <algorithm>
#include <QString>

namespace irrigation {

// Where the irrigation groups sit in the status document.
constexpr qsizetype scheduleGroupPosition = 1;
// The output group and its irrigation outputs: see core/OutputStates.h.
using core::firstIrrigationOutput;
using core::irrigationOutputCount;
using core::outputGroupPosition;
using core::outputStateField;
// Zones 1 to 6 are the ones with a name and a total.
constexpr qsizetype namedZoneCount = 6;

// The schedule group: JSON null when the controller holds no entries, otherwise an array of entries.
struct Schedule
{
    bool isNull = false;
    // Shared with the status document, so an entry overwritten through it changes the document.
    core::JsonValue entries = core::JsonValue::array();

    // The screens read at most this many entries: a controller holds a few dozen, and a longer group
    // (a fault, or a peer's attack) would cost memory and time out of all proportion. They say so.
    static constexpr qsizetype maxReadEntries = 500;
    qsizetype count() const { return isNull ? 0 : std::min(entries.size(), maxReadEntries); }
    bool isCut() const { return !isNull && entries.size() > maxReadEntries; }
};

// The schedule group of a document. No document reads as an empty array, and so does a group that
// is neither null nor an array (with a log line).
Schedule readSchedule(const core::StatusDocument &doc);

// Start time as the controller writes it: hour and minute joined by ":".
struct StartTime
{
    qint32 hour = 0;
    qint32 minute = 0;
};

// One schedule entry read by position; values keep the text the controller sent.
struct ScheduleEntry
{
    QString zoneCode;           // position 0
    QString startTime;          // position 1
    QString duration;           // position 2
    qint32 durationMinutes = 0; // position 2 read leniently
    bool complete = false;      // all three positions are there and have a text

    StartTime start() const;
};

// The entry at position p of the schedule; an incomplete entry when it is missing or malformed.
ScheduleEntry readEntry(const Schedule &schedule, qsizetype p);
ScheduleEntry readEntry(const core::JsonValue &entry);

// Lenient 32-bit integer: the leading decimal prefix of a text (blanks and one sign allowed; no
// digits read 0), the integer part of a number; readings beyond 32 bits stop at its limits.
qint32 lenientInteger(const core::JsonValue &v);
qint32 lenientInteger(const QString &text);

// The start time split at ":": the first piece is the hour, the second the minute (0 when missing).
StartTime splitStartTime(const QString &text);

// "%1$@-%2$@ %3$@" of zone code, start time and duration; the unset entry writes "Z1-0:0 0".
QString entryText(const ScheduleEntry &entry);
// The entry the add command makes: zone 1 at 0:0 for 0 minutes.
ScheduleEntry unsetEntry();
bool isUnsetEntry(const ScheduleEntry &entry);
// True when the schedule holds an entry that the add command made and nobody has edited yet.
bool holdsUnsetEntry(const Schedule &schedule);

// Position of a zone code in the zone code list, -1 when it is not there.
qsizetype zoneIndex(const QString &zoneCode);
// The zone's name; a code without a name (not "Z1" to "Z6") is shown as the code itself.
QString zoneName(const QString &zoneCode);

// core::irrigationOutputStates, with a log line when the group lacks states.
QList<core::JsonValue> readOutputStates(const core::StatusDocument &doc);
// The text an output state is sent and compared as; a state without a text reads "0".
QString stateText(const core::JsonValue &state);

} // namespace irrigation
