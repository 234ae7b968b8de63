#pragma once
/** @brief The four irrigation commands the controller understands, and sending one. */

#include "Schedule.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace irrigation {

// Every value taken from the stored schedule or the output group is percent-encoded where it holds
// a character outside letters, digits and "-._~:", so that it cannot change what the URL does;
// values of the usual form ("Z3", "7:5", "30", "1") pass byte for byte.

// "?dt=Ontozoadd:0:0:0:Z1": a new unset entry.
QString addCommand();

// "?dt=Ontozodel:time:duration:zone": the controller finds the entry by its stored values.
QString deleteCommand(const ScheduleEntry &entry);

// New values of an entry, as the editor's wheels show them.
struct EntryValues
{
    QString hour;
    QString minute;
    QString duration;
    QString zoneCode;
};

// "?dt=Ontozoup:" + new hour, minute, duration, zone, then the old time, duration and zone.
QString updateCommand(const EntryValues &newValues, const ScheduleEntry &old);

// "?dt=Ontozosett:" + the eight output states + ":0:0".
QString switchCommand(const QList<core::JsonValue> &states);

// Sends a command through a new controller exchange. `done`, when given, runs once with whether the
// controller answered it with a status document, unless `context` has ended by then.
void sendCommand(const QString &query, QObject *context = nullptr, std::function<void(bool answered)> done = {});

} // namespace irrigation
