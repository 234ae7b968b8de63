#pragma once
/** @brief The irrigation page's day in words: the zones watering now and the schedule's next slot. */

#include "Schedule.h"

#include "core/JsonValue.h"

#include <QList>
#include <QString>

namespace irrigation {

// The names of zones 1 to 6 whose output is on (the eight states as readOutputStates gives them), or
// that none waters.
QString wateringNowText(const QList<core::JsonValue> &states);

// The first slot of the schedule that starts after the minute of the day (0 to 1439), with its zone
// and length; the day's first slot tomorrow when none is left today; or that nothing is scheduled.
// Slots without minutes, or with a start no clock shows, water nothing and are passed over.
QString nextWateringText(const Schedule &schedule, int minuteOfDay);

} // namespace irrigation
