/*
 * Sums each plausible reading within its wall-clock minute and turns the sums into rows when a
 * sample of another minute arrives or flush is called. Device states are compared with the last
 * known ones and give events at once. The known states outlive the minute; the sums do not.
 */
#include "MinuteAggregator.h"

#include "Log.h"

#include <algorithm>
#include <cmath>

namespace history {

bool reading::isPlausible(const QString &name, double value)
{
    if (!std::isfinite(value))
        return false;
    if (name == pressure)
        return value >= 300 && value <= 1200;
    return value >= -90 && value <= 100;
}

static qint64 minuteOf(qint64 ms)
{
    // Rounds down before the epoch too: -1 ms gives (-1 - 59999) / 60000 = -1, where plain
    // division would give 0.
    return ms >= 0 ? ms / 60000 : (ms - 59999) / 60000;
}

MinuteAggregator::Output MinuteAggregator::add(const Sample &sample)
{
    Output out;
    const qint64 minute = minuteOf(sample.atMs);
    // Flushed before m_minute moves on, because the rows carry the minute they were summed in.
    if (minute != m_minute)
        out.rows = flush();
    m_minute = minute;
    for (auto it = sample.readings.begin(); it != sample.readings.end(); ++it) {
        const double v = it.value();
        if (!reading::isPlausible(it.key(), v)) {
            skipped(it.key(), v);
            continue;
        }
        m_implausible.remove(it.key());
        Sums &s = m_sums[it.key()];
        s.min = s.count ? std::min(s.min, v) : v;
        s.max = s.count ? std::max(s.max, v) : v;
        s.sum += v;
        ++s.count;
    }
    for (auto it = sample.states.begin(); it != sample.states.end(); ++it) {
        const auto known = m_states.constFind(it.key());
        // A device not seen before counts as changed, so the first sample gives an event for each
        // of its states.
        if (known == m_states.cend() || known.value() != it.value())
            out.events.append({sample.atMs, it.key(), it.value()});
        m_states[it.key()] = it.value();
    }
    return out;
}

// Said when a reading turns implausible, not at every poll while it stays so.
void MinuteAggregator::skipped(const QString &name, double value)
{
    if (!m_implausible.contains(name))
        qCWarning(lcHistory).noquote() << "reading" << name << "=" << value << "cannot be right: not recorded";
    m_implausible.insert(name);
}

QList<MinuteRow> MinuteAggregator::flush()
{
    QList<MinuteRow> rows;
    for (auto it = m_sums.begin(); it != m_sums.end(); ++it) {
        const Sums &s = it.value();
        // An entry is made only for a plausible value that is then counted, so count is at least 1
        // here.
        rows.append({m_minute, it.key(), s.min, s.sum / s.count, s.max, s.count});
    }
    m_sums.clear();
    m_minute = -1;
    return rows;
}

} // namespace history
