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
    // The keyring is asked only in a desktop session, that is with a session bus to reach it.
    static bool sessionHasOne();

    // The password kept for this settings file; `done` runs on the UI thread with it, or with none
    // when the keyring holds none or cannot be reached (one log line says why). Never blocks.
    static void readPassword(const QString &settingsFile, QObject *context,
                             std::function<void(std::optional<QString>)> done);
    // Keeps the password for this settings file; `done` gets true once the keyring holds it.
    static void writePassword(const QString &settingsFile, const QString &password, QObject *context,
                              std::function<void(bool)> done);
};

} // namespace net
