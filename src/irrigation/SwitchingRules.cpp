/*
 * Rewrites the switch states in place for one change of a control. The rules are separate checks
 * and not an else chain, so one change can match several: c "1" with v "0" runs both the master
 * rule and the last one.
 */
#include "SwitchingRules.h"

#include "Schedule.h"

namespace irrigation {

using core::JsonValue;

static const JsonValue off = JsonValue::string(QStringLiteral("0"));
static const JsonValue on = JsonValue::string(QStringLiteral("1"));

static void setState(QList<JsonValue> &states, qsizetype i, const JsonValue &value)
{
    // The index can come from the text of c, so one outside the list changes nothing.
    if (i >= 0 && i < states.size())
        states[i] = value;
}

void applySwitchingRules(QList<JsonValue> &states, const QString &c, const QString &v)
{
    while (states.size() < irrigationOutputCount)
        states.append(off);
    const qsizetype control = lenientInteger(c);
    // fill with a size also resizes, so a longer list is cut to eight here.
    if (c == u"0" && v == u"0")
        states.fill(off, irrigationOutputCount);
    if (c == u"0" && v == u"1")
        setState(states, allZonesState, on);
    if (c == u"1" && v == u"0") {
        for (qsizetype i = masterState; i <= lastZoneState; ++i)
            setState(states, i, off);
    }
    // With c "4", states 1 and 4 go on and 2, 3, 5, 6 and 7 go off; c "1" matches no zone, so the
    // master goes on alone.
    if (v == u"1" && c != u"0") {
        setState(states, masterState, on);
        for (qsizetype i = firstZoneState; i <= lastZoneState; ++i)
            setState(states, i, i == control ? on : off);
    }
    if (v == u"0") {
        setState(states, masterState, off);
        setState(states, control, off);
    }
}

bool allZonesOn(const QList<JsonValue> &states)
{
    // An empty list reads as off.
    return stateText(states.value(allZonesState, off)) != u"0";
}

} // namespace irrigation
