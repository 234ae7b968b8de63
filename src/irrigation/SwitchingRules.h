#pragma once
/** @brief The switching rules: at most one zone runs, and the master output follows the zones. */

#include "core/JsonValue.h"

#include <QList>
#include <QString>

namespace irrigation {

// Indices into the switch states: 0 all-zones output, 1 master output, 2 to 7 zones 1 to 6.
constexpr qsizetype allZonesState = 0;
constexpr qsizetype masterState = 1;
constexpr qsizetype firstZoneState = 2;
constexpr qsizetype lastZoneState = 7;

// Applies one change of control c ("0" to "7") to value v ("0" or "1") to the eight states, the
// rules in their order. A list shorter than eight is filled up with "0" first.
void applySwitchingRules(QList<core::JsonValue> &states, const QString &c, const QString &v);

// The all-zones output is on: its state is not the text "0".
bool allZonesOn(const QList<core::JsonValue> &states);

} // namespace irrigation
