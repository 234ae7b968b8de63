#pragma once
/** @brief The camera password in the desktop's keyring (Secret Service), when the session has one. */

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace net {

class Keyring
{
public:
    // A keyring that has not answered within this long is given up for that read or write.
    static constexpr int answerLimitMs = 10000;

    // The keyring is asked only in a desktop session, that is with a session bus to reach it.
    static bool sessionHasOne();

    // The password kept for this settings file; `done` runs on the UI thread with it, or with none
    // when the keyring holds none, cannot be reached or does not answer in time (one log line says why).
    // Never blocks.
    static void readPassword(const QString &settingsFile, QObject *context,
                             std::function<void(std::optional<QString>)> done);
    // Keeps the password for this settings file; `done` gets true once the keyring holds it, false when
    // it does not take it or does not answer in time.
    static void writePassword(const QString &settingsFile, const QString &password, QObject *context,
                              std::function<void(bool)> done);
};

} // namespace net
