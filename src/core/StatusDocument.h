#pragma once
/** @brief The status document: reading it by position, and the flag and text readings of a value. */

#include "JsonValue.h"

#include <initializer_list>
#include <optional>

namespace core {

// The controller's answer, or nothing after an answer that was not JSON.
using StatusDocument = std::optional<JsonValue>;

// A status document: an array of at least the three groups the status copy reads.
bool isStatusDocument(const StatusDocument &doc);

// The value at [group][entry] or [group][entry][field]; nothing when the document, a group or
// an entry is missing, too short, or not an array at that level.
std::optional<JsonValue> readPosition(const StatusDocument &doc, std::initializer_list<qsizetype> path);

// The integer reading of a value: a string by its optional sign and leading decimal digits
// after white space ("2.7" is 2, "abc" is 0), a number truncated toward zero, true 1 and false 0.
// A reading beyond 64 bits stops at the nearest 64-bit limit in both forms ("1e20" the text reads
// 1, as its digits end at the "e"; 1e20 the number reads the maximum).
// Null, arrays and objects have no reading: a flag or value position holding one is treated
// like an absent position and leaves its field unchanged.
std::optional<qint64> integerReading(const JsonValue &v);

// True exactly when the integer reading is not zero.
std::optional<bool> flagReading(const JsonValue &v);

// The text a value shows in place of %@: a string unchanged, a number in its ordinary decimal
// form ("21", "21.5"), true "1" and false "0". Null, arrays and objects have none.
std::optional<QString> valueText(const JsonValue &v);

// Text of a number in its ordinary decimal form.
QString numberText(const JsonValue &v);

} // namespace core
