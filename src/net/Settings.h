#pragma once
/** @brief The installation's four settings, read from an INI file. */

#include <QString>

namespace net {

struct Settings
{
    QString directoryHost;               // host, with an optional ":port"
    QString installationId;
    QString cameraUserName = QStringLiteral("nuvra");
    QString cameraPassword;              // never logged or shown

    static Settings &shared();

    // The settings file in the user's config folder: $XDG_CONFIG_HOME/otthon/otthon.ini.
    static QString defaultPath();

    // Reads the file (the default one when path is empty) into the shared record. A missing
    // file or setting gives one log line naming what is missing; the program keeps running.
    static void load(const QString &path = {});

    bool canLookUp() const { return !directoryHost.isEmpty() && !installationId.isEmpty(); }
};

} // namespace net
