#include "House.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace homesim {

// A controller's schedule table is finite; this also keeps the document small.
constexpr qsizetype MaxScheduleEntries = 64;
// Longest slot the controller accepts, in minutes (a whole day).
constexpr int MaxDurationMinutes = 1440;
// A failed setting's name echoes request text: keep it short and printable.
constexpr qsizetype MaxSettingNameLength = 40;

QString ScheduleEntry::durationText() const
{
    if (duration.isString())
        return duration.toString();
    return QString::number(duration.toInteger());
}

House::House(quint32 seed)
    : m_random(seed)
{
    m_readings[Outdoor] = {125, 95, 155};
    m_readings[LivingRoom] = {215, 200, 230};
    m_readings[GuestRoom] = {200, 185, 215};
    m_readings[Bedroom] = {195, 180, 210};
    m_readings[Pressure] = {10132, 10050, 10200};
    m_readings[Pool] = {260, 245, 275};
    m_outputs[PoolLampOutput] = true;
}

void House::loadSampleSchedule()
{
    // A few slots across the zones: zone 2 starts while zone 1 still runs, one duration is a
    // JSON number and one time is stored with leading zeros, as older controllers keep them.
    m_schedule = {
        {"Z1", "6:0", "20"},   {"Z2", "6:15", "15"}, {"Z3", "7:5", "30"},
        {"Z4", "19:30", 25},   {"Z5", "20:0", "10"}, {"Z6", "05:45", "10"},
    };
}

void House::drift()
{
    for (Reading &r : m_readings)
        r.tenths = std::clamp(r.tenths + int(m_random.bounded(3)) - 1, r.low, r.high);
}

void House::followDay(qint64 msSinceEpoch)
{
    for (int s = 0; s < SensorCount; ++s)
        m_dayTenths[s] = dayTenths(Sensor(s), msSinceEpoch);
}

// A swing over the local day peaking at peakHour, and slower waves over days.
int House::dayTenths(Sensor s, qint64 msSinceEpoch)
{
    constexpr double dayMs = 24.0 * 3600 * 1000;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(msSinceEpoch);
    const double hour = at.time().msecsSinceStartOfDay() / 3600000.0;
    const auto daily = [hour](double amplitude, double peakHour) {
        return amplitude * std::cos(2 * M_PI * (hour - peakHour) / 24);
    };
    const auto slow = [msSinceEpoch](double amplitude, double periodDays) {
        return amplitude * std::sin(2 * M_PI * double(msSinceEpoch) / (periodDays * dayMs));
    };
    switch (s) {
    case Outdoor:
        return int(std::lround(daily(50, 15) + slow(15, 5)));
    case LivingRoom:
    case GuestRoom:
        return int(std::lround(daily(6, 19)));
    case Bedroom:
        return int(std::lround(daily(7, 21)));
    case Pressure:
        return int(std::lround(slow(60, 3)));
    case Pool:
        return int(std::lround(daily(6, 17) + slow(20, 20)));
    default:
        return 0;
    }
}

QString cleanSettingName(const QString &name)
{
    QString clean;
    for (QChar c : name.left(MaxSettingNameLength))
        clean += c.isPrint() ? c : QChar(u'?');
    return clean.isEmpty() ? QStringLiteral("dt") : clean;
}

bool House::applyCommand(const QString &command)
{
    const QStringList parts = command.split(u':');
    const QString &word = parts.first();
    const QStringList args = parts.mid(1);
    bool ok = false;
    QString setting = word;
    if (word == u"light") {
        ok = switchLight(args);
        setting = word + u':' + args.value(0);
    } else if (word == u"Lampsett") {
        ok = setPoolDevice(args);
        setting = word + u':' + args.value(0);
    } else if (word == u"Ontozoadd") {
        ok = addEntry(args);
    } else if (word == u"Ontozodel") {
        ok = deleteEntry(args);
    } else if (word == u"Ontozoup") {
        ok = updateEntry(args);
    } else if (word == u"Ontozosett") {
        ok = setIrrigationOutputs(args);
    }
    if (!ok)
        m_failedSetting = cleanSettingName(setting);
    return ok;
}

bool House::switchLight(const QStringList &args)
{
    if (args.size() != 1)
        return false;
    const QString &device = args.first();
    if (device == u"D8") {
        m_alarmArmed = !m_alarmArmed;
        return true;
    }
    if (device == u"I8") {
        m_gateLocked = !m_gateLocked;
        return true;
    }
    for (int i = 0; i < LampCount; ++i) {
        if (device == u'D' + QString::number(i + 1)) {
            m_lamps[i] = !m_lamps[i];
            return true;
        }
    }
    return false;
}

bool House::setPoolDevice(const QStringList &args)
{
    if (args.size() != 2 || (args[1] != u"0" && args[1] != u"1"))
        return false;
    int output = -1;
    if (args[0] == u"Zuhany")
        output = ShowerOutput;
    else if (args[0] == u"Aramoltato")
        output = CounterCurrentOutput;
    else if (args[0] == u"MedenceLampa")
        output = PoolLampOutput;
    if (output < 0)
        return false;
    m_outputs[output] = args[1] == u"1";
    return true;
}

// Plain decimal digits within [low, high]; a sign, blanks or other letters are refused.
static bool isNumberIn(const QString &text, int low, int high)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    const int value = text.toInt();
    return value >= low && value <= high;
}

static bool isZoneCode(const QString &zone)
{
    return zone.size() == 2 && zone[0] == u'Z' && zone[1] >= u'1' && zone[1] <= u'6';
}

// Hour, minute, duration and zone of a new slot, in the order the commands carry them.
static bool isValidSlot(const QStringList &slot)
{
    return isNumberIn(slot[0], 0, 23) && isNumberIn(slot[1], 0, 59)
           && isNumberIn(slot[2], 0, MaxDurationMinutes) && isZoneCode(slot[3]);
}

static ScheduleEntry entryFromSlot(const QStringList &slot)
{
    return {slot[3], slot[0] + u':' + slot[1], slot[2]};
}

bool House::addEntry(const QStringList &args)
{
    if (args.size() != 4 || !isValidSlot(args) || m_schedule.size() >= MaxScheduleEntries)
        return false;
    m_schedule.append(entryFromSlot(args));
    return true;
}

// The client names a slot by the texts the controller stored, never by its position.
qsizetype House::findEntry(const QString &hour, const QString &minute, const QString &duration,
                           const QString &zone) const
{
    const QString time = hour + u':' + minute;
    for (qsizetype i = 0; i < m_schedule.size(); ++i) {
        const ScheduleEntry &e = m_schedule[i];
        if (e.time == time && e.durationText() == duration && e.zone == zone)
            return i;
    }
    return -1;
}

bool House::deleteEntry(const QStringList &args)
{
    if (args.size() != 4)
        return false;
    const qsizetype i = findEntry(args[0], args[1], args[2], args[3]);
    if (i < 0)
        return false;
    m_schedule.removeAt(i);
    return true;
}

bool House::updateEntry(const QStringList &args)
{
    if (args.size() != 8 || !isValidSlot(args.mid(0, 4)))
        return false;
    const qsizetype i = findEntry(args[4], args[5], args[6], args[7]);
    if (i < 0)
        return false;
    m_schedule[i] = entryFromSlot(args.mid(0, 4));
    return true;
}

bool House::setIrrigationOutputs(const QStringList &args)
{
    // Eight states, then two trailing fields whose meaning the controller keeps to itself.
    if (m_raining || args.size() != IrrigationOutputCount + 2)
        return false;
    for (int i = 0; i < IrrigationOutputCount; ++i) {
        if (args[i] != u"0" && args[i] != u"1")
            return false;
    }
    if (!isNumberIn(args[8], 0, 9999) || !isNumberIn(args[9], 0, 9999))
        return false;
    for (int i = 0; i < IrrigationOutputCount; ++i)
        m_outputs[FirstIrrigationOutput + i] = args[i] == u"1";
    return true;
}

} // namespace homesim
