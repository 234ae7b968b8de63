/*
 * Polls the controller after a save until its schedule shows the saved values or the deadline
 * passes. An answer leads to a comparison with the shared status document; a mismatch or a failed
 * request arms the one-shot poll timer, whose read brings the next answer or failure. Match and
 * deadline both end in finish.
 */
#include "SaveConfirmation.h"

#include "core/AppState.h"
#include "net/JsonHttp.h"

namespace irrigation {

bool scheduleHolds(const Schedule &schedule, const EntryValues &values)
{
    for (qsizetype p = 0; p < schedule.count(); ++p) {
        const ScheduleEntry entry = readEntry(schedule, p);
        const StartTime start = entry.start();
        if (entry.complete && entry.zoneCode == values.zoneCode && start.hour == lenientInteger(values.hour)
            && start.minute == lenientInteger(values.minute) && entry.durationMinutes == lenientInteger(values.duration))
            return true;
    }
    return false;
}

SaveConfirmation::SaveConfirmation(const EntryValues &values, QObject *owner)
    : QObject(owner)
    , m_values(values)
{
    const net::JsonHttpEvents &events = net::JsonHttpEvents::shared();
    connect(&events, &net::JsonHttpEvents::answered, this, &SaveConfirmation::answered);
    connect(&events, &net::JsonHttpEvents::failed, this, &SaveConfirmation::pollLater);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(m_heard ? Outcome::NotTaken : Outcome::NoAnswer); });
    m_deadline.start(confirmSeconds * 1000);
    m_poll.setSingleShot(true);
    // The pages' poll rests while the irrigation screens are open: this read is the only one.
    connect(&m_poll, &QTimer::timeout, this, [] { (new net::JsonHttp)->CommonMethod(QString()); });
}

void SaveConfirmation::answered()
{
    // Set before the comparison: an answer that lacks the entry still decides between NotTaken and
    // NoAnswer when the deadline fires.
    m_heard = true;
    if (scheduleHolds(readSchedule(core::AppState::shared().statusDocument), m_values))
        finish(Outcome::Saved);
    else
        pollLater();
}

void SaveConfirmation::pollLater()
{
    // A poll already armed keeps its time, so answers arriving close together do not push the next
    // read back.
    if (!m_done && !m_poll.isActive())
        m_poll.start(pollSeconds * 1000);
}

void SaveConfirmation::finish(Outcome outcome)
{
    // The flag is set before the signal goes out, so a second call, even one made from a slot of
    // settled, returns here.
    if (std::exchange(m_done, true))
        return;
    m_deadline.stop();
    m_poll.stop();
    emit settled(outcome);
}

} // namespace irrigation
