#pragma once
/** @brief When the house is worth a warning: how long the gate, the controller's silence, a zone and the
 *  pool's devices may last, the frost's threshold, the chime's quiet hours and volume. */

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <utility>

namespace net {

struct AlertSettings
{
    // The longest a rule waits: a week.
    static constexpr int longestMinutes = 7 * 24 * 60;
    static constexpr double lowestFrost = -40;
    static constexpr double highestFrost = 20;

    // Minutes each condition may last before it is an alert; 0: never an alert.
    int gateMinutes = 10;
    int offlineMinutes = 3;
    int zoneMinutes = 90;
    int poolMinutes = 120;
    // The alarm's fault is one at once.
    bool alarmFault = true;
    // At or below this outdoor temperature, degrees; none: no frost alert (0 degrees is a threshold).
    std::optional<double> frostBelow = 1.0;
    // The chime is silent between these ("HH:MM", may wrap midnight); the banner never is.
    std::optional<QTime> quietStart;
    std::optional<QTime> quietEnd;
    // The chime's loudness, percent; 0: never heard.
    int volume = 70;

    static inline const QString gateKey = QStringLiteral("alertGateMinutes");
    static inline const QString alarmFaultKey = QStringLiteral("alertAlarmFault");
    static inline const QString offlineKey = QStringLiteral("alertOfflineMinutes");
    static inline const QString frostKey = QStringLiteral("alertFrostBelow");
    static inline const QString zoneKey = QStringLiteral("alertZoneMinutes");
    static inline const QString poolKey = QStringLiteral("alertPoolMinutes");
    static inline const QString quietStartKey = QStringLiteral("alertQuietStart");
    static inline const QString quietEndKey = QStringLiteral("alertQuietEnd");
    static inline const QString volumeKey = QStringLiteral("alertVolume");

    // The values of the settings file; a missing key keeps its default, an unusable one too (its key is
    // then in `unusable`).
    static AlertSettings fromValues(const QMap<QString, QString> &values, QStringList *unusable = nullptr);
    // Every key with its text as the file holds it (no frost alert: an empty value; no quiet hours: no line).
    QList<std::pair<QString, std::optional<QString>>> values() const;

    bool isQuiet(const QTime &time) const;

    bool operator==(const AlertSettings &) const = default;
};

// A temperature threshold as the file and the settings screen write it ("1.0", "-2.5"); none for anything
// else or outside the frost's range.
std::optional<double> parseFrost(const QString &text);

} // namespace net
