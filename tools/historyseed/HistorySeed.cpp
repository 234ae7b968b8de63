/*
 * Fills a history store with simulated minutes and zone runs up to now. writeHistory walks through
 * the past days minute by minute, taking sensor rows from minuteRows and, once per local day,
 * switching events from zoneRuns. It hands both to the store in day-sized batches and folds at the
 * end.
 */
#include "HistorySeed.h"

#include "House.h"

#include "history/HistoryStore.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace homesim {

static constexpr qint64 minuteMs = 60000;

// The history's name of each sensor.
static const std::array<QString, House::SensorCount> keys = {
    history::reading::outdoor, history::reading::livingRoom, history::reading::guestRoom,
    history::reading::bedroom, history::reading::pressure,   history::reading::pool};

static QList<history::MinuteRow> minuteRows(qint64 minute, const House &house, std::array<int, House::SensorCount> &noise,
                                            QRandomGenerator &random)
{
    QList<history::MinuteRow> rows;
    for (int s = 0; s < House::SensorCount; ++s) {
        // The noise moves by at most one tenth a minute and stays within 0.6 either way. The
        // caller keeps it between calls, so the curve has no jumps.
        noise[s] = std::clamp(noise[s] + int(random.bounded(3)) - 1, -6, 6);
        // Summed in tenths: 125 from the house, 50 from the day curve and 3 of noise give 17.8.
        const double mean = (house.reading(House::Sensor(s)).tenths + House::dayTenths(House::Sensor(s), minute * minuteMs)
                             + noise[s]) / 10.0;
        const double spread = random.bounded(3) / 10.0; // within one minute the readings move a little
        rows.append({minute, keys[s], mean - spread / 2, mean, mean + spread / 2, 60});
    }
    return rows;
}

// Each day every slot of the schedule runs its zone from its start for its duration.
static QList<history::Event> zoneRuns(qint64 dayStartMs, const House &house)
{
    QList<history::Event> events;
    for (const ScheduleEntry &entry : house.schedule()) {
        // "Z4" at "19:30" for 25 minutes gives zone 4 a 1 at 19:30 and a 0 at 19:55. Text that is
        // no number becomes 0, so such a zone or duration is skipped below.
        const int zone = entry.zone.mid(1).toInt();
        const QStringList time = entry.time.split(u':');
        const int minutes = entry.durationText().toInt();
        if (zone < 1 || zone > 6 || time.size() != 2 || minutes <= 0)
            continue;
        const qint64 start = dayStartMs + (time[0].toInt() * 60 + time[1].toInt()) * minuteMs;
        events.append({start, history::device::zone(zone), 1});
        events.append({start + minutes * minuteMs, history::device::zone(zone), 0});
    }
    return events;
}

bool writeHistory(const QString &path, int days, const House &house, QString *error)
{
    history::HistoryStore store(path);
    store.open();
    if (store.state() != history::HistoryStore::State::Recording) {
        *error = QStringLiteral("cannot open the history file %1").arg(path);
        return false;
    }
    QRandomGenerator random(7);
    std::array<int, House::SensorCount> noise{};
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const qint64 last = nowMs / minuteMs;
    QDateTime day = QDateTime::fromMSecsSinceEpoch(nowMs).addDays(-days);
    // An empty time means midnight, so the first day's runs count from its start, even those
    // before the first row.
    day.setTime({});
    QList<history::MinuteRow> rows;
    QList<history::Event> events;
    // The current minute is still incomplete and stays out.
    for (qint64 minute = last - qint64(days) * 24 * 60; minute < last; ++minute) {
        rows += minuteRows(minute, house, noise, random);
        if (minute * minuteMs >= day.toMSecsSinceEpoch()) {
            // A run in progress keeps its start, while its end, still to come, is dropped.
            for (const history::Event &e : zoneRuns(day.toMSecsSinceEpoch(), house))
                if (e.atMs < nowMs)
                    events.append(e);
            day = day.addDays(1);
        }
        if (rows.size() >= 24 * 60 * House::SensorCount) { // a day at a time
            store.write(rows, events);
            rows.clear();
            events.clear();
        }
    }
    store.write(rows, events);
    store.fold(nowMs);
    // Failures of writing and folding are looked for only here, in the store's state.
    if (store.state() != history::HistoryStore::State::Recording) {
        *error = QStringLiteral("cannot write the history file %1").arg(path);
        return false;
    }
    return true;
}

} // namespace homesim
