/*
 * Turns the shared state into one history sample: readings as numbers, device states as small
 * integers. A reading without a usable number is left out, while the six fixed device states are
 * present in every sample.
 */
#include "HistorySample.h"

#include "core/AppState.h"
#include "irrigation/Schedule.h"
#include "irrigation/SwitchingRules.h"

#include <QDateTime>

namespace shell {

static void addReading(history::Sample &sample, const QString &key, const core::JsonValue &value)
{
    bool ok = false;
    const double v = core::valueText(value).value_or(QString()).trimmed().toDouble(&ok);
    if (ok)
        sample.readings.insert(key, v);
}

history::Sample currentSample()
{
    const core::AppState &s = core::AppState::shared();
    history::Sample sample;
    sample.atMs = QDateTime::currentMSecsSinceEpoch();
    addReading(sample, history::reading::outdoor, s.outdoorTemperature);
    addReading(sample, history::reading::pressure, s.airPressure);
    addReading(sample, history::reading::livingRoom, s.livingRoomTemperature);
    addReading(sample, history::reading::guestRoom, s.guestRoomTemperature);
    addReading(sample, history::reading::bedroom, s.bedroomTemperature);
    addReading(sample, history::reading::pool, s.poolTemperature);
    namespace device = history::device;
    // A fault outranks arming: a faulty alarm gives 2 even when armed, otherwise armed gives 1 and
    // disarmed 0.
    sample.states = {{device::gate, s.gateLocked ? 1 : 0},
                     {device::alarm, s.alarmFault ? 2 : s.alarmArmed ? 1 : 0},
                     {device::rain, s.raining ? 1 : 0},
                     {device::shower, s.showerOn ? 1 : 0},
                     {device::poolLamp, s.poolLampOn ? 1 : 0},
                     {device::counterCurrent, s.counterCurrentOn ? 1 : 0}};
    const QList<core::JsonValue> outputs = irrigation::readOutputStates(s.statusDocument);
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        // Zones are numbered from 1: the index firstZoneState gives zone 1, the next one zone 2.
        const QString key = i == irrigation::allZonesState ? device::allZones
                            : i == irrigation::masterState ? device::master
                                                           : device::zone(int(i - irrigation::firstZoneState + 1));
        // Any nonzero output counts as on, so 5 is stored as 1.
        sample.states.insert(key, irrigation::lenientInteger(outputs.at(i)) != 0 ? 1 : 0);
    }
    return sample;
}

} // namespace shell
