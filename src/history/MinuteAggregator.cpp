/*
 * Keeps running sums per reading for one open minute, and the last known state of each device.
 * When a sample falls in another minute, add first flushes the sums into rows, then counts the
 * sample in the new minute. States outlive the flush, so an event marks a real change.
 */
#include "MinuteAggregator.h"

#include <algorithm>

namespace history {

static qint64 minuteOf(qint64 ms)
{
    // Division rounds towards zero, so negative times are shifted first: -1 ms gives -60000 /
    // 60000 = minute -1, not 0.
    return ms >= 0 ? ms / 60000 : (ms - 59999) / 60000;
}

MinuteAggregator::Output MinuteAggregator::add(const Sample &sample)
{
    Output out;
    const qint64 minute = minuteOf(sample.atMs);
    if (minute != m_minute)
        out.rows = flush();
    m_minute = minute;
    for (auto it = sample.readings.begin(); it != sample.readings.end(); ++it) {
        Sums &s = m_sums[it.key()];
        const double v = it.value();
        s.min = s.count ? std::min(s.min, v) : v;
        s.max = s.count ? std::max(s.max, v) : v;
        s.sum += v;
        ++s.count;
    }
    for (auto it = sample.states.begin(); it != sample.states.end(); ++it) {
        const auto known = m_states.constFind(it.key());
        if (known == m_states.cend() || known.value() != it.value())
            out.events.append({sample.atMs, it.key(), it.value()});
        m_states[it.key()] = it.value();
    }
    return out;
}

QList<MinuteRow> MinuteAggregator::flush()
{
    QList<MinuteRow> rows;
    for (auto it = m_sums.begin(); it != m_sums.end(); ++it) {
        const Sums &s = it.value();
        // The count is at least 1 here, because add creates an entry and counts a value into it in
        // one step.
        rows.append({m_minute, it.key(), s.min, s.sum / s.count, s.max, s.count});
    }
    m_sums.clear();
    m_minute = -1;
    return rows;
}

} // namespace history
