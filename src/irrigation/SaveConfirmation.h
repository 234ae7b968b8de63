#pragma once
/** @brief Whether the controller took a saved schedule entry: its status is read until it shows the entry. */

#include "Commands.h"

#include <QObject>
#include <QTimer>

namespace irrigation {

// True when the schedule holds an entry with these values (numbers compared as numbers, so "07:05"
// holds 7:5).
bool scheduleHolds(const Schedule &schedule, const EntryValues &values);

// Started after an update command is sent. Every answer of the controller (the command's own, then a
// status read a second after each answer or failure) is looked at: once the status document shows the
// entry the outcome is Saved; when it has not within confirmSeconds, NotTaken if the controller
// answered, NoAnswer if it did not. Reports once; ends with its owner.
class SaveConfirmation : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Saved, NotTaken, NoAnswer };
    static constexpr int confirmSeconds = 10;
    static constexpr int pollSeconds = 1;

    SaveConfirmation(const EntryValues &values, QObject *owner);

signals:
    void settled(irrigation::SaveConfirmation::Outcome outcome);

private:
    void answered();
    void pollLater();
    void finish(Outcome outcome);

    EntryValues m_values;
    QTimer m_deadline;
    QTimer m_poll;
    bool m_heard = false;
    bool m_done = false;
};

} // namespace irrigation
