#pragma once
/** @brief An alert as the history keeps it: which condition, since when, and what became of it. */

#include "Sample.h"

#include <QList>
#include <QMap>
#include <QString>

namespace history {

// One alert, known by its rule's key and the time its condition began. A time not yet come is 0.
struct AlertRecord
{
    QString key;          // the rule's key ("gate", "zone3", ...)
    qint64 beganMs = 0;   // when the condition began
    qint64 raisedMs = 0;  // when it became an alert
    qint64 acknowledgedMs = 0;
    qint64 snoozedUntilMs = 0;
    qint64 endedMs = 0;

    bool operator==(const AlertRecord &) const = default;
};

// Where the alerts stopped when the program last ran: the last state each device was recorded in, the
// time of the last status and the alerts not ended.
struct AlertResume
{
    qint64 lastStatusMs = 0; // none: 0
    QMap<QString, Event> lastEvents;
    QList<AlertRecord> open;
};

} // namespace history
