#pragma once
/** @brief The installation's four settings and the cameras' optional names: read from and written to
 *  the settings file. */

#include "AlertSettings.h"
#include "DisplaySettings.h"

#include "core/WholeFile.h"

#include <QString>
#include <QStringList>

#include <optional>

#include <array>

namespace net {

struct Settings
{
    QString directoryHost;               // host, with an optional ":port"
    // The controller's address inside the house (a host, no port); empty: only the directory's.
    QString localAddress;
    QString installationId;
    QString cameraUserName = QStringLiteral("nuvra");
    QString cameraPassword;              // never logged or shown
    // A camera that asks for the password in the clear (basic authentication) gets it; off: only digest.
    bool cameraAllowBasic = false;
    // What the camera screens call cameras 1 to 4; empty: their own name ("Kamera 1"...).
    std::array<QString, 4> cameraNames;
    // How the panel rests (its own keys in the same section).
    DisplaySettings display;
    // When the house is worth a warning (their own keys too).
    AlertSettings alerts;
    // The code that guards commands, as its stored hash (see CommandPin.h); empty: no code.
    QString commandPin;
    // What the code guards (alarm, gate, settings); none written: all three.
    std::optional<QStringList> pinFor;

    // Names of the keys in the file.
    static inline const QString directoryHostKey = QStringLiteral("directoryHost");
    static inline const QString installationIdKey = QStringLiteral("installationId");
    static inline const QString localAddressKey = QStringLiteral("localAddress");
    static inline const QString cameraUserNameKey = QStringLiteral("cameraUserName");
    static inline const QString cameraPasswordKey = QStringLiteral("cameraPassword");
    static inline const QString cameraAllowBasicKey = QStringLiteral("cameraAllowBasic"); // "1" or "0"
    static inline const QString commandPinKey = QStringLiteral("commandPin");
    static inline const QString pinForKey = QStringLiteral("pinFor");
    // "cameraName1" to "cameraName4".
    static QString cameraNameKey(int k) { return QStringLiteral("cameraName%1").arg(k); }

    // The largest settings file read; a larger one (or one that is not a regular file) is not read.
    static constexpr qint64 maxFileBytes = 64 * 1024;

    static Settings &shared();

    // The settings file in the user's config folder: $XDG_CONFIG_HOME/otthon/otthon.ini.
    static QString defaultPath();
    // The file the shared record was last loaded from or saved to.
    static QString path();

    // Reads the file (the default one when path is empty) into the shared record. A missing file
    // or setting gives one log line naming what is missing, a file that others may read one line
    // naming the fix; the program keeps running.
    static void load(const QString &path = {});

    // Writes these settings into the file, readable by its owner only, keeping its other lines;
    // without passwordInFile the password's line is removed (it lives in the keyring). False,
    // with the reason, when the file cannot be written; the old file is then as it was.
    static bool save(const Settings &settings, const QString &path, bool passwordInFile, core::WriteError *error);

    // The keys whose values are missing or unusable (a directory host that is not "host[:port]", a
    // local address that is given and is not a host).
    QStringList missing() const;
    bool complete() const { return missing().isEmpty(); }
    bool canLookUp() const;
    // A code is set, and it guards `what` (CommandPin.h's names).
    bool guards(const QString &what) const;
    // The local address when it is one the client may use; empty otherwise.
    QString usableLocalAddress() const;
    // Where the directory server is asked for the home address of this installation.
    QString directoryLookupUrl() const;
};

// True for "host" or "host:port" with a host the home address rules accept and a port 1 to 65535.
bool isDirectoryHost(const QString &text);

} // namespace net
