#pragma once
/** @brief The irrigation outputs' states in the status document's output group, as the irrigation screens
 *  and the history read them. */

#include "JsonValue.h"
#include "StatusDocument.h"

#include <QList>

namespace core {

// Where the output group sits in the status document; the eight irrigation outputs are entries 2 to 9 of
// it, field 2 of each holding its state.
constexpr qsizetype outputGroupPosition = 3;
constexpr qsizetype firstIrrigationOutput = 2;
constexpr qsizetype irrigationOutputCount = 8;
constexpr qsizetype outputStateField = 2;
// The states in their order: 0 the all-zones output, 1 the master output, 2 to 7 zones 1 to 6.
constexpr qsizetype allZonesState = 0;
constexpr qsizetype masterState = 1;
constexpr qsizetype firstZoneState = 2;
constexpr qsizetype lastZoneState = 7;

// The eight irrigation output states, each as held in the document; a state the group does not hold
// (a short group or entry) reads "0", and `shortGroup` (when given) is set then.
QList<JsonValue> irrigationOutputStates(const StatusDocument &doc, bool *shortGroup = nullptr);

} // namespace core
