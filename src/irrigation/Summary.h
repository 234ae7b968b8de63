#pragma once
/** @brief Minutes per zone and the slots that overlap an earlier one. */

#include "Schedule.h"

#include <QStringList>

#include <array>

namespace irrigation {

// One slot on the day's timeline: its zone's lane and its minutes of the day (a slot that runs past
// midnight goes on from the day's start, as a second piece).
struct TimelinePiece
{
    int lane = 0;       // zone 1 to 6 as 0 to 5
    int fromMinute = 0; // 0 to 1440
    int toMinute = 0;
    bool conflict = false;

    bool operator==(const TimelinePiece &) const = default;
};

struct Summary
{
    // Minutes of zones 1 to 6, summed in 32 bits as the controller's numbers are read.
    std::array<qint32, namedZoneCount> totals{};
    // "Időpont %ld %@" of each slot that shares a minute with an earlier slot, in schedule order.
    QStringList conflicts;
    // The slots of named zones as the timeline draws them, conflicting ones marked.
    QList<TimelinePiece> timeline;
    // The schedule was longer than the screens read (Schedule::maxReadEntries): its first entries only.
    bool cut = false;

    // Every conflict followed by a line feed, or "Nincsen" when there is none; for a cut schedule, a
    // last line says that only its first entries were looked at.
    QString report() const;
};

// Computes the summary of a schedule. Minutes of day are hour * 60 + minute + i in 32 bits, not
// wrapped at 1440; a conflicting slot whose zone has no name is reported with its zone code.
Summary summarize(const Schedule &schedule);

} // namespace irrigation
