#pragma once
/** @brief The code that guards commands: four to eight digits, kept only as a salted, slow hash
 *  ("pbkdf2_sha256$ITERATIONS$SALT$HASH", salt and hash in standard base64), and what it guards. */

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace net {

namespace pin {

inline constexpr int shortest = 4;
inline constexpr int longest = 8;
inline constexpr int iterations = 100000;
inline constexpr int saltBytes = 16;
inline constexpr int hashBytes = 32;

// What a code may guard ("pinFor"): the alarm, the gate, the settings screen.
inline const QString alarm = QStringLiteral("alarm");
inline const QString gate = QStringLiteral("gate");
inline const QString settings = QStringLiteral("settings");
QStringList everything();

struct Stored
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// Four to eight digits.
bool isWellFormed(const QString &code);
// The stored form of a code with a fresh random salt (slow: about a tenth of a second).
QString hashed(const QString &code);
// The stored form with a given salt and count (tests compare it with a vector made elsewhere).
QString hashed(const QString &code, const QByteArray &salt, int iterations);
// The stored form read back; none for anything else (a wrong prefix, too few iterations, a short salt or
// hash, bad base64).
std::optional<Stored> parse(const QString &stored);
// The code typed matches the stored form (in time independent of where they differ).
bool matches(const QString &code, const QString &stored);
// "pinFor" read: the known names among a comma list (an empty one guards nothing).
QStringList guardedFrom(const QString &text);

} // namespace pin

} // namespace net
