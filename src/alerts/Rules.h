#pragma once
/** @brief The alert rules: pure functions over the statuses as they come, with each condition's start
 *  carried over from the history across a restart or a silence of the controller. */

#include "history/AlertRecord.h"
#include "history/Sample.h"
#include "net/AlertSettings.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace alerts {

// The rules' keys (the alert log keeps them).
namespace rule {
inline const QString gate = QStringLiteral("gate");
inline const QString alarmFault = QStringLiteral("alarmFault");
inline const QString offline = QStringLiteral("offline");
inline const QString frost = QStringLiteral("frost");
inline const QString shower = QStringLiteral("shower");
inline const QString counterCurrent = QStringLiteral("counterCurrent");
// Zones 1 to 6: "zone1" ...
inline QString zone(int number)
{
    return QStringLiteral("zone%1").arg(number);
}
inline constexpr int zoneCount = 6;
} // namespace rule

// The devices whose last recorded state tells a condition that began before the program started.
QStringList watchedDevices();

// What the statuses have shown so far: each condition going on, since when; the last status.
struct Observed
{
    // The longest silence across which a condition seen before and after it counts as one (the program
    // stopped, the controller unanswered): longer, and what happened meanwhile cannot be known.
    static constexpr qint64 longestGapMs = 60 * 60 * 1000;

    QMap<QString, qint64> since; // rule key → when its condition began
    qint64 lastStatusMs = 0;     // or since when nothing answered
    double outdoor = 0;          // the last status's outdoor temperature (for the frost's words)

    bool operator==(const Observed &) const = default;
};

// Where the last run stopped, for a run that started at `startMs`: the conditions its last recorded device
// states and open alerts held, if it stopped recently enough to vouch for them.
Observed resumed(const history::AlertResume &resume, qint64 startMs);
// The same conditions on a wall clock set by `byMs` (a time service's step): each keeps its real length.
Observed shifted(const Observed &observed, qint64 byMs);
// One more status.
Observed observe(const Observed &before, const history::Sample &status, const net::AlertSettings &settings);

// A condition that has lasted long enough to be an alert.
struct Due
{
    QString key;
    qint64 sinceMs = 0;

    bool operator==(const Due &) const = default;
};

// The conditions due at `nowMs`. `online`: the controller answers now; while it does not, only its silence
// is known, and the house's rules say nothing.
QList<Due> due(const Observed &observed, bool online, qint64 nowMs, const net::AlertSettings &settings);

} // namespace alerts
