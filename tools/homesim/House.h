#pragma once
/** @brief The simulated house: its readings, switches, irrigation schedule and the commands that change them. */

#include <QJsonValue>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <array>

namespace homesim {

// A reading kept in tenths, so that its random walk stays exact and repeatable.
struct Reading
{
    int tenths;
    int low;  // the walk never leaves [low, high]
    int high;
};

// One irrigation slot as the controller stores it; the duration keeps the JSON type it was given.
struct ScheduleEntry
{
    QString zone;
    QString time;
    QJsonValue duration;

    QString durationText() const;
};

// A failed setting's name as the error group reports it: short and printable, since it may
// echo request text.
QString cleanSettingName(const QString &name);

class House
{
public:
    enum Sensor { Outdoor, LivingRoom, GuestRoom, Bedroom, Pressure, Pool, SensorCount };
    static constexpr int LampCount = 7;     // "light:D1" .. "light:D7"
    static constexpr int OutputCount = 16;  // the output group's entries
    static constexpr int FirstIrrigationOutput = 2;
    static constexpr int IrrigationOutputCount = 8;
    static constexpr int ShowerOutput = 13;
    static constexpr int CounterCurrentOutput = 14;
    static constexpr int PoolLampOutput = 15;

    explicit House(quint32 seed);

    void loadSampleSchedule();
    // One step of every reading's random walk (the noise).
    void drift();
    // The readings move like a real day on top of their walk: outdoor warmest in the afternoon, rooms a
    // little warmer in the evening, the pool slowly warming over days, the air pressure drifting.
    void followDay(qint64 msSinceEpoch);
    // How far the day has moved a sensor from its walk, in tenths, at that moment.
    static int dayTenths(Sensor s, qint64 msSinceEpoch);

    // Applies one command (the text after "dt="). A rejected one is remembered as the failed
    // setting, in place of any earlier one, until a poll answer has reported it.
    bool applyCommand(const QString &command);
    const QString &failedSetting() const { return m_failedSetting; }
    void failureReported() { m_failedSetting.clear(); }

    const Reading &reading(Sensor s) const { return m_readings[s]; }
    // What the controller reports: the walk and the day together.
    int shownTenths(Sensor s) const { return m_readings[s].tenths + m_dayTenths[s]; }
    bool gateLocked() const { return m_gateLocked; }
    bool alarmArmed() const { return m_alarmArmed; }
    bool alarmFault() const { return m_alarmFault; }
    bool raining() const { return m_raining; }
    bool lampOn(int i) const { return m_lamps[i]; }
    bool outputOn(int i) const { return m_outputs[i]; }
    const QList<ScheduleEntry> &schedule() const { return m_schedule; }

    void setRaining(bool on) { m_raining = on; }
    void setAlarmFault(bool on) { m_alarmFault = on; }

private:
    bool switchLight(const QStringList &args);
    bool setPoolDevice(const QStringList &args);
    bool addEntry(const QStringList &args);
    bool deleteEntry(const QStringList &args);
    bool updateEntry(const QStringList &args);
    bool setIrrigationOutputs(const QStringList &args);
    qsizetype findEntry(const QString &hour, const QString &minute, const QString &duration,
                        const QString &zone) const;

    QRandomGenerator m_random;
    std::array<Reading, SensorCount> m_readings;
    std::array<int, SensorCount> m_dayTenths{};
    bool m_gateLocked = true;
    bool m_alarmArmed = false;
    bool m_alarmFault = false;
    bool m_raining = false;
    std::array<bool, LampCount> m_lamps{};
    std::array<bool, OutputCount> m_outputs{};
    QList<ScheduleEntry> m_schedule;
    QString m_failedSetting;
};

} // namespace homesim
