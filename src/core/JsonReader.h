#pragma once
/** @brief Decodes JSON text straight into JsonValue: a large document is held once, as our values, never
 *  also as a library's tree while it is copied. */

#include "JsonValue.h"

#include <QByteArray>

#include <optional>

namespace core {

// Containers nested deeper than this are no document of ours (and would exhaust the stack).
constexpr int maxJsonDepth = 1024;

// The value the whole of `text` holds (RFC 8259: UTF-8, whitespace around it, a byte order mark in front
// allowed); none where the text is not JSON, or holds a number beyond what a double holds. Read as Qt's
// reader reads it: a raw control character in a string is taken, an escaped character other than JSON's
// own stands for itself, a whole number that fits 64 bits is an integer however it is written ("1e2",
// "-0"), other numbers are doubles; of duplicate keys the last is kept.
std::optional<JsonValue> readJson(const QByteArray &text);

} // namespace core
