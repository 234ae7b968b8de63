// The alert rules' cost on the window thread: one status through the rules and the board (observe, due,
// update) beside the history recorder's own per-status work on the same thread (its minute aggregation),
// measured over a day of statuses with a gate that opens and closes, a zone that waters and the frost
// coming and going. Prints each figure with its target.
#include "alerts/Board.h"
#include "alerts/Rules.h"
#include "history/MinuteAggregator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <cmath>
#include <cstdio>

using namespace alerts;

namespace {

constexpr int statuses = 24 * 3600; // a day, one a second
constexpr qint64 start = 1'800'000'000'000;

history::Sample statusAt(int second)
{
    history::Sample s;
    s.atMs = start + qint64(second) * 1000;
    const double hours = second / 3600.0;
    s.readings = {{history::reading::outdoor, 1.0 + 3 * std::sin(hours / 24 * 6.283)},
                  {history::reading::pressure, 1010},
                  {history::reading::livingRoom, 22.1},
                  {history::reading::guestRoom, 20.4},
                  {history::reading::bedroom, 19.9},
                  {history::reading::pool, 27.5}};
    s.states = {{history::device::gate, (second / 900) % 3 == 0 ? 0 : 1}, // open a quarter hour in three
                {history::device::alarm, 0},
                {history::device::rain, 0},
                {history::device::shower, 0},
                {history::device::poolLamp, 1},
                {history::device::counterCurrent, 0}};
    for (int zone = 1; zone <= rule::zoneCount; ++zone)
        s.states.insert(history::device::zone(zone), zone == 2 && (second / 3600) % 4 == 0 ? 1 : 0);
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("home.*.info=false"));
    QList<history::Sample> day;
    day.reserve(statuses);
    for (int second = 0; second < statuses; ++second)
        day.append(statusAt(second));

    qint64 now = start;
    Board board([&] { return now; });
    const net::AlertSettings settings;
    Observed observed = resumed({}, start);
    int raised = 0;
    QObject::connect(&board, &Board::raised, [&] { ++raised; });
    QElapsedTimer clock;
    clock.start();
    for (const history::Sample &s : std::as_const(day)) {
        now = s.atMs;
        observed = observe(observed, s, settings);
        board.update(due(observed, true, now, settings), true, observed.outdoor);
    }
    const double rulesMs = double(clock.nsecsElapsed()) / 1e6 / statuses;

    history::MinuteAggregator minutes;
    qsizetype rows = 0;
    clock.restart();
    for (const history::Sample &s : std::as_const(day))
        rows += minutes.add(s).rows.size();
    const double recorderMs = double(clock.nsecsElapsed()) / 1e6 / statuses;

    std::printf("bench: the alert rules (a day of statuses, %d alerts raised, %lld minute rows)\n", raised,
                static_cast<long long>(rows));
    std::printf("%-50s %10.4f ms  %-34s %s\n", "rules and board per status (window thread)", rulesMs,
                qPrintable(QStringLiteral("recorder's aggregation %1 ms").arg(recorderMs, 0, 'f', 4)),
                rulesMs <= 0.05 ? "met (<= 0.05)" : "NOT met (<= 0.05)");
    return 0;
}
