/*
 * Finds the VmRSS line in Linux's /proc/self/status and turns its kB into MiB: 123456 kB gives
 * about 120.6.
 */
#include "ResidentMemory.h"

#include <QByteArray>
#include <QFile>

std::optional<double> residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) // "VmRSS:   123456 kB"
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return std::nullopt;
}
