#include "Summary.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <map>

namespace irrigation {

namespace {

constexpr qint64 int32Min = std::numeric_limits<qint32>::min();
constexpr qint64 int32Max = std::numeric_limits<qint32>::max();
constexpr qint64 int32Span = qint64(1) << 32;

qint32 wrap32(qint64 v)
{
    return qint32(quint32(quint64(v)));
}

// Covered minutes as disjoint closed ranges: a duration from the controller can be as large as
// 2^31 - 1, which one entry per minute could not hold.
class MinuteSet
{
public:
    bool intersects(qint64 lo, qint64 hi) const
    {
        auto it = m_ranges.upper_bound(hi); // first range starting after hi
        if (it == m_ranges.begin())
            return false;
        --it;
        return it->second >= lo;
    }

    void insert(qint64 lo, qint64 hi)
    {
        auto it = m_ranges.upper_bound(hi);
        while (it != m_ranges.begin()) {
            auto prev = std::prev(it);
            if (prev->second < lo - 1)
                break;
            lo = std::min(lo, prev->first);
            hi = std::max(hi, prev->second);
            it = m_ranges.erase(prev);
        }
        m_ranges.emplace(lo, hi);
    }

private:
    std::map<qint64, qint64> m_ranges; // start -> last minute
};

struct Range
{
    qint64 lo;
    qint64 hi;
};

// The minutes start, start + 1, ..., start + d - 1 as 32-bit values: at most two ranges, split
// where the sum passes the 32-bit limit.
QList<Range> slotRanges(qint32 start, qint32 d)
{
    if (d < 1)
        return {};
    const qint64 last = qint64(start) + d - 1;
    if (last <= int32Max)
        return {{start, last}};
    return {{start, int32Max}, {int32Min, last - int32Span}};
}

} // namespace

// A day is drawn at most once over: a longer slot covers the whole day.
static void addTimelinePieces(QList<TimelinePiece> &timeline, int lane, qint64 startMinute, qint32 minutes,
                              bool conflict)
{
    constexpr qint64 day = 1440;
    if (minutes < 1)
        return;
    const qint64 from = ((startMinute % day) + day) % day;
    const qint64 to = from + std::min<qint64>(minutes, day);
    timeline.append({lane, int(from), int(std::min(to, day)), conflict});
    if (to > day)
        timeline.append({lane, 0, int(to - day), conflict});
}

QString Summary::report() const
{
    QString text;
    for (const QString &c : conflicts)
        text += c + u'\n';
    if (conflicts.isEmpty())
        text = QStringLiteral("Nincsen");
    if (cut)
        text += (conflicts.isEmpty() ? QStringLiteral("\n") : QString())
                + QCoreApplication::translate("irrigation::Summary", "(csak az első %1 időpont számítva)")
                      .arg(Schedule::maxReadEntries);
    return text;
}

Summary summarize(const Schedule &schedule)
{
    Summary summary;
    summary.cut = schedule.isCut();
    MinuteSet covered;
    for (qsizetype p = 0; p < schedule.count(); ++p) {
        const ScheduleEntry entry = readEntry(schedule, p);
        const StartTime t = entry.start();
        const qint32 d = entry.durationMinutes;
        const qint32 start = wrap32(qint64(wrap32(qint64(t.hour) * 60)) + t.minute);
        bool conflict = false;
        const QList<Range> ranges = slotRanges(start, d);
        for (const Range &r : ranges)
            conflict = conflict || covered.intersects(r.lo, r.hi);
        for (const Range &r : ranges)
            covered.insert(r.lo, r.hi);
        if (conflict)
            summary.conflicts << QCoreApplication::translate("irrigation::Summary", "Időpont %1 %2").arg(p + 1).arg(zoneName(entry.zoneCode));
        const qsizetype z = zoneIndex(entry.zoneCode);
        if (z >= 0 && z < namedZoneCount) {
            summary.totals[size_t(z)] = wrap32(qint64(summary.totals[size_t(z)]) + d);
            addTimelinePieces(summary.timeline, int(z), qint64(t.hour) * 60 + t.minute, d, conflict);
        }
    }
    return summary;
}

} // namespace irrigation
