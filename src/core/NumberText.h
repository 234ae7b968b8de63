#pragma once
/** @brief Numbers as the texts' language writes them: its decimal sign (a comma in Hungarian, a point in
 *  English), no thousands separator (a reading is never that long), and a unit that never wraps away
 *  from its number. */

#include <QString>

namespace core {

// `value` with `decimals` places in the default locale's decimal sign.
QString localNumber(double value, int decimals);
// A text that reads as a decimal number ("18.4", "-3"), its decimal point turned into the locale's sign;
// any other text as it is.
QString localDecimalText(const QString &text);
// The space between a number (or the dash of an unknown one) and the unit after it made unbreakable, so
// that "19,2 °C" or "25 perc" wraps whole.
QString keepUnitsWithNumbers(QString text);

} // namespace core
