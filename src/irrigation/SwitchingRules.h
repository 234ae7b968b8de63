#pragma once
/** @brief The switching rules: at most one zone runs, and the master output follows the zones. */

#include "core/JsonValue.h"
#include "core/OutputStates.h"

#include <QList>
#include <QString>

namespace irrigation {

// Indices into the switch states (see core/OutputStates.h).
using core::allZonesState;
using core::firstZoneState;
using core::lastZoneState;
using core::masterState;

// Applies one change of control c ("0" to "7") to value v ("0" or "1") to the eight states, the
// rules in their order. A list shorter than eight is filled up with "0" first.
void applySwitchingRules(QList<core::JsonValue> &states, const QString &c, const QString &v);

// The all-zones output is on: its state is not the text "0".
bool allZonesOn(const QList<core::JsonValue> &states);

} // namespace irrigation
