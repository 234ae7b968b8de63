#pragma once
/** @brief How a wall panel rests: dimming, the rest screen, the night, going back home, the gate's camera. */

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <utility>

namespace net {

// `time` lies in the hours from `start` (inclusive) to `end` (exclusive), which may wrap midnight; either
// missing, or both the same: no hours.
bool withinHours(const std::optional<QTime> &start, const std::optional<QTime> &end, const QTime &time);

struct DisplaySettings
{
    // The longest wait a rest state takes: a day.
    static constexpr int longestWaitSeconds = 24 * 3600;

    // Seconds without a touch before each rest state; 0: never.
    int dimAfterSeconds = 60;
    int clockAfterSeconds = 300;
    int homeAfterSeconds = 120;
    // The backlight's (or the darkened window's) brightness while dimmed, percent.
    int dimLevel = 30;
    // The night's hours; either missing: no night. They may wrap midnight (22:00 to 06:00).
    std::optional<QTime> nightStart;
    std::optional<QTime> nightEnd;
    // The camera that looks at the gate (1 to 4); 0: none.
    int gateCamera = 0;
    // Rest states on; none written: on in full screen (a kiosk), off in a desktop window.
    std::optional<bool> panelMode;

    static inline const QString dimAfterKey = QStringLiteral("dimAfterSeconds");
    static inline const QString clockAfterKey = QStringLiteral("clockAfterSeconds");
    static inline const QString homeAfterKey = QStringLiteral("homeAfterSeconds");
    static inline const QString dimLevelKey = QStringLiteral("dimLevel");
    static inline const QString nightStartKey = QStringLiteral("nightStart");
    static inline const QString nightEndKey = QStringLiteral("nightEnd");
    static inline const QString gateCameraKey = QStringLiteral("gateCamera");
    static inline const QString panelModeKey = QStringLiteral("panelMode");

    // The values of the settings file; a missing key keeps its default, an unusable one too (its key
    // is then in `unusable`).
    static DisplaySettings fromValues(const QMap<QString, QString> &values, QStringList *unusable = nullptr);
    // Every key with its text as the file holds it (a missing night and panel mode: no line).
    QList<std::pair<QString, std::optional<QString>>> values() const;

    bool hasNight() const { return nightStart && nightEnd && *nightStart != *nightEnd; }
    bool isNight(const QTime &time) const { return withinHours(nightStart, nightEnd, time); }
    bool restsIn(bool fullscreen) const { return panelMode.value_or(fullscreen); }

    bool operator==(const DisplaySettings &) const = default;
};

// "HH:MM" of a day (00:00 to 23:59); none for anything else.
std::optional<QTime> parseClockTime(const QString &text);
// A time as the file writes it ("HH:MM"); none: empty.
QString clockTimeText(const std::optional<QTime> &time);
// A whole number from `lowest` to `highest` (blanks around it allowed); none for anything else.
std::optional<int> parseBoundedNumber(const QString &text, int lowest, int highest);

} // namespace net
