/*
 * Takes a snapshot of the shared application state as plain numbers under the history's own keys.
 * Readings come from text and may be left out; the device flags are always present, and the
 * irrigation outputs are added from the status document by their position in its list.
 */
#include "StatusSample.h"

#include "core/AppState.h"
#include "core/OutputStates.h"

#include <QDateTime>

namespace history {

static void addReading(Sample &sample, const QString &key, const core::JsonValue &value)
{
    bool ok = false;
    // A missing value becomes empty text, which fails to convert and leaves the key absent instead
    // of recording a 0. The conversion takes a decimal point whatever the locale: "21.5" is read,
    // "21,5" is not.
    const double v = core::valueText(value).value_or(QString()).trimmed().toDouble(&ok);
    if (ok)
        sample.readings.insert(key, v);
}

// The output's key: the all-zones output, the master output, or zone 1 to 6.
static QString outputKey(qsizetype state)
{
    // Zones are numbered from 1, so the output at firstZoneState becomes "zone1".
    return state == core::allZonesState ? device::allZones
           : state == core::masterState ? device::master
                                        : device::zone(int(state - core::firstZoneState + 1));
}

Sample currentSample()
{
    const core::AppState &s = core::AppState::shared();
    Sample sample;
    sample.atMs = QDateTime::currentMSecsSinceEpoch();
    addReading(sample, reading::outdoor, s.outdoorTemperature);
    addReading(sample, reading::pressure, s.airPressure);
    addReading(sample, reading::livingRoom, s.livingRoomTemperature);
    addReading(sample, reading::guestRoom, s.guestRoomTemperature);
    addReading(sample, reading::bedroom, s.bedroomTemperature);
    addReading(sample, reading::pool, s.poolTemperature);
    sample.states = {{device::gate, s.gateLocked ? 1 : 0},
                     {device::alarm, s.alarmFault ? 2 : s.alarmArmed ? 1 : 0},
                     {device::rain, s.raining ? 1 : 0},
                     {device::shower, s.showerOn ? 1 : 0},
                     {device::poolLamp, s.poolLampOn ? 1 : 0},
                     {device::counterCurrent, s.counterCurrentOn ? 1 : 0}};
    const QList<core::JsonValue> outputs = core::irrigationOutputStates(s.statusDocument);
    // An output that cannot be read as an integer counts as off, and any number other than 0 as
    // on.
    for (qsizetype i = 0; i < outputs.size(); ++i)
        sample.states.insert(outputKey(i), core::integerReading(outputs.at(i)).value_or(0) != 0 ? 1 : 0);
    return sample;
}

} // namespace history
