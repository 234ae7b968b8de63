#include "Document.h"

#include "House.h"

#include <QJsonValue>

#include <cstdlib>

namespace homesim {

static QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// "21.5", "-0.5": the controller's own decimal text with one digit after the point.
static QString tenthsText(int tenths)
{
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    const int t = std::abs(tenths);
    return sign + QString::number(t / 10) + u'.' + QString::number(t % 10);
}

static QJsonValue asText(int tenths)
{
    return tenthsText(tenths);
}

static QJsonValue asNumber(int tenths)
{
    return tenths / 10.0;
}

// Like a real controller, some readings arrive as texts and some as numbers.
static QJsonArray sensorGroup(const House &h)
{
    constexpr int Humidity = 55; // entry 4 carries no sensor here; the client never reads it
    return {
        QJsonArray{"Kulso", asNumber(h.shownTenths(House::Outdoor))},
        QJsonArray{"Nappali", asText(h.shownTenths(House::LivingRoom))},
        QJsonArray{"Vendeg", asText(h.shownTenths(House::GuestRoom))},
        QJsonArray{"Halo", asText(h.shownTenths(House::Bedroom))},
        QJsonArray{"Paratartalom", Humidity},
        QJsonArray{"Legnyomas", asNumber(h.shownTenths(House::Pressure))},
        QJsonArray{"Kapu", flagText(h.gateLocked())},
        QJsonArray{"Riaszto", flagText(h.alarmArmed())},
        QJsonArray{"RiasztoHiba", h.alarmFault() ? 1 : 0},
        QJsonArray{"Eso", flagText(h.raining())},
        QJsonArray{"Medence", asText(h.shownTenths(House::Pool))},
    };
}

static QJsonValue scheduleGroup(const House &h)
{
    if (h.schedule().isEmpty())
        return QJsonValue::Null;
    QJsonArray group;
    for (const ScheduleEntry &e : h.schedule())
        group.append(QJsonArray{e.zone, e.time, e.duration});
    return group;
}

// Lamp "light:D<n>" is entry n - 1: name, command code, state.
static QJsonArray lampGroup(const House &h)
{
    static const char *const names[House::LampCount] = {
        "Halo", "Nappali Spot", "Nappali Kozep", "Nappali Sav", "Vendeg", "Eloszoba", "Terasz"};
    QJsonArray group;
    for (int i = 0; i < House::LampCount; ++i)
        group.append(QJsonArray{names[i], QStringLiteral("D%1").arg(i + 1), flagText(h.lampOn(i))});
    return group;
}

static QJsonArray outputGroup(const House &h)
{
    static const char *const names[House::OutputCount] = {
        "Garazs", "Kerti vilagitas", "Ontozo osszes", "Ontozo mester", "Zona 1", "Zona 2",
        "Zona 3", "Zona 4", "Zona 5", "Zona 6", "Keringeto", "Kazan", "Szellozo",
        "Nyakzuhany", "Ellenaramoltato", "Medence lampa"};
    QJsonArray group;
    for (int i = 0; i < House::OutputCount; ++i)
        group.append(QJsonArray{names[i], QStringLiteral("Q%1").arg(i), flagText(h.outputOn(i))});
    return group;
}

// Heating circuits: name, set temperature, running.
static QJsonArray heatingGroup()
{
    return {QJsonArray{"Nappali", "22.0", "1"}, QJsonArray{"Halo", "20.0", "1"},
            QJsonArray{"Vendeg", "18.0", "0"}};
}

static QJsonArray systemGroup()
{
    return {QJsonArray{"Verzio", "2.4.1"}, QJsonArray{"Modulok", 6}};
}

// The error group is the status word and the failed setting's name, side by side.
static QJsonArray errorGroup(const QString &failedSetting)
{
    if (failedSetting.isEmpty())
        return {"OK", ""};
    return {"HIBA", failedSetting};
}

QJsonArray statusDocument(const House &house, const QString &forcedError)
{
    const QString failed = forcedError.isEmpty() ? house.failedSetting() : forcedError;
    return {sensorGroup(house), scheduleGroup(house), lampGroup(house), outputGroup(house),
            heatingGroup(), systemGroup(), errorGroup(failed)};
}

} // namespace homesim
