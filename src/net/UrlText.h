#pragma once
/** @brief Putting outside values into URLs so that they cannot change what the URL does. */

#include <QString>

namespace net {

// Percent-encodes (UTF-8) every character outside letters, digits and "-._~:" so a value inserted
// into a query cannot add parameters, a fragment or a path; values of the usual form pass byte
// for byte.
QString encodeQueryValue(const QString &value);

// Percent-encodes every character outside letters, digits and "-._~" for the user part of a URL
// (a ":" there would split the user name from the password).
QString encodeUserInfo(const QString &value);

// True for a host name, a dotted-quad IPv4 address or a bracketed IPv6 address, and nothing else:
// no port, path, user part, query or white space, and no number posing as a name ("123.5").
bool isHostAddress(const QString &text);

} // namespace net
