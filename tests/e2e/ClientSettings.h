#pragma once
/** @brief What the end-to-end tests share: the client's path, and its settings for the simulators. */

#include "CamsimProcess.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

inline const QString client = QStringLiteral(OTTHON_BUILD_DIR "/otthon");

// The client's settings for a directory server on that port.
inline QString writeSettings(const QTemporaryDir &dir, quint16 directoryPort)
{
    const QString path = dir.filePath("otthon.ini");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(QStringLiteral("[General]\ndirectoryHost=127.0.0.1:%1\ninstallationId=demo\ncameraUserName=%2\n"
                           "cameraPassword=%3\n")
                .arg(directoryPort)
                .arg(CamsimProcess::user, CamsimProcess::password)
                .toUtf8());
    return path;
}

