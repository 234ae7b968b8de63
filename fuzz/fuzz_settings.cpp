// The settings reader: any bytes as the settings file a user edits by hand; the panel's and the alerts'
// settings in it stay in range and read back as written.
#include "FuzzSupport.h"

#include "net/Settings.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("otthon.ini"));
    {
        QFile file(path);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the settings file can be written");
        file.write(fuzz::bytes(data, size));
    }
    net::Settings::load(path);
    // The panel's settings are always in their ranges, and read back as they are written.
    const net::DisplaySettings &d = net::Settings::shared().display;
    fuzz::require(d.dimLevel >= 0 && d.dimLevel <= 100 && d.gateCamera >= 0 && d.gateCamera <= 4, "display in range");
    fuzz::require(d.dimAfterSeconds >= 0 && d.clockAfterSeconds >= 0 && d.homeAfterSeconds >= 0, "waits not negative");
    QMap<QString, QString> written;
    for (const auto &[key, value] : d.values())
        if (value)
            written.insert(key, *value);
    fuzz::require(net::DisplaySettings::fromValues(written) == d, "display settings read back as written");

    const net::AlertSettings &a = net::Settings::shared().alerts;
    for (int minutes : {a.gateMinutes, a.offlineMinutes, a.zoneMinutes, a.poolMinutes})
        fuzz::require(minutes >= 0 && minutes <= net::AlertSettings::longestMinutes, "alert minutes in range");
    fuzz::require(a.volume >= 0 && a.volume <= 100, "volume in range");
    fuzz::require(!a.frostBelow || (*a.frostBelow >= net::AlertSettings::lowestFrost && *a.frostBelow <= net::AlertSettings::highestFrost),
                  "frost in range");
    QMap<QString, QString> alertLines;
    for (const auto &[key, value] : a.values())
        if (value)
            alertLines.insert(key, *value);
    fuzz::require(net::AlertSettings::fromValues(alertLines) == a, "alert settings read back as written");
    return 0;
}
