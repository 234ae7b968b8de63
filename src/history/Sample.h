#pragma once
/** @brief What one status shows, as the history keeps it: readings by name, device states by name. */

#include <QList>
#include <QMap>
#include <QString>

namespace history {

// The readings the pages show, by the names the history keeps them under.
namespace reading {
inline const QString outdoor = QStringLiteral("outdoor");
inline const QString pressure = QStringLiteral("pressure");
inline const QString livingRoom = QStringLiteral("livingRoom");
inline const QString guestRoom = QStringLiteral("guestRoom");
inline const QString bedroom = QStringLiteral("bedroom");
inline const QString pool = QStringLiteral("pool");
// How many readings a sample holds at most: the six above.
inline constexpr int count = 6;
// Whether a value can be a reading of that name at all: finite, and inside a range no such sensor
// leaves (a temperature from -90 to 100 °C, an air pressure from 300 to 1200 hPa). Anything else is a
// broken reading, kept out of the history.
bool isPlausible(const QString &name, double value);
} // namespace reading

// The devices and outputs whose changes the history keeps.
namespace device {
inline const QString gate = QStringLiteral("gate");
inline const QString alarm = QStringLiteral("alarm"); // 0 off, 1 armed, 2 faulty
inline const QString rain = QStringLiteral("rain");
inline const QString shower = QStringLiteral("shower");
inline const QString poolLamp = QStringLiteral("poolLamp");
inline const QString counterCurrent = QStringLiteral("counterCurrent");
inline const QString allZones = QStringLiteral("allZones");
inline const QString master = QStringLiteral("master");
// Zones 1 to 6: "zone1" ...
inline QString zone(int number)
{
    return QStringLiteral("zone%1").arg(number);
}
} // namespace device

struct Sample
{
    qint64 atMs = 0;                // wall clock, milliseconds since the epoch
    QMap<QString, double> readings; // a reading the status did not hold is absent
    QMap<QString, int> states;      // device or zone → its state (0 off, 1 on; the alarm 2 when faulty)
};

// One minute of one reading.
struct MinuteRow
{
    qint64 minute = 0; // minutes since the epoch
    QString key;
    double min = 0;
    double mean = 0;
    double max = 0;
    int count = 0;

    bool operator==(const MinuteRow &) const = default;
};

// A device or zone changed its state (or its state became known).
struct Event
{
    qint64 atMs = 0;
    QString key;
    int value = 0;

    bool operator==(const Event &) const = default;
};

} // namespace history
