// The schedule reading: any bytes as a status document, read the way the irrigation screens read
// it (entries, start times, durations, output states, the summary and the commands built on them).
#include "FuzzSupport.h"

#include "core/AppState.h"
#include "irrigation/Commands.h"
#include "irrigation/Schedule.h"
#include "irrigation/Summary.h"

#include <QUrl>

using namespace irrigation;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::setUp();
    core::AppState::shared().buildPickLists();
    return 0;
}

// A command is only ever a query on the controller's path: nothing in it may add a path, a
// fragment or a second parameter.
static void requireQuery(const QString &command)
{
    const QUrl url(QStringLiteral("http://h:670/nuvra/nuvra.php") + command, QUrl::StrictMode);
    fuzz::require(url.isValid() && url.path() == "/nuvra/nuvra.php" && !url.hasFragment()
                      && !url.query().contains(u'&') && url.query().startsWith("dt="),
                  "a command stays one query on the controller's path");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const core::StatusDocument doc = core::JsonValue::parse(fuzz::bytes(data, size));
    const Schedule schedule = readSchedule(doc);
    for (qsizetype p = 0; p < schedule.count(); ++p) {
        const ScheduleEntry entry = readEntry(schedule, p);
        const StartTime t = entry.start();
        (void)t;
        (void)isUnsetEntry(entry);
        (void)zoneName(entry.zoneCode);
        requireQuery(deleteCommand(entry));
        requireQuery(updateCommand({"7", "5", "30", "Z3"}, entry));
    }
    (void)holdsUnsetEntry(schedule);
    const Summary summary = summarize(schedule);
    (void)summary.report();
    const QList<core::JsonValue> states = readOutputStates(doc);
    fuzz::require(states.size() == irrigationOutputCount, "eight output states, whatever the group holds");
    for (const core::JsonValue &s : states)
        (void)lenientInteger(s);
    requireQuery(switchCommand(states));
    return 0;
}
