#pragma once
/** @brief What the history calls each reading, its unit, and its value as the pages write it. */

#include <QString>

namespace history {

// The reading's name (translated), e.g. "Külső hőmérséklet".
QString readingTitle(const QString &key);
// Its unit: "°C" or "hPa".
QString readingUnit(const QString &key);
// A value with as many decimals as the pages show (temperatures one, pressure none) and the unit.
QString readingValueText(const QString &key, double value);

} // namespace history
